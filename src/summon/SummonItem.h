// One authored summon item: a weapon, an armour, a pet or a skill of one rarity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumData.h"

class ISummonObject;

class SummonItem {
public:
    using SummonType = EnumData::SummonType;

    int32_t _index = 0;
    SummonType _type = SummonType::armour;
    std::vector<EnumData::PetClass> _class;
    std::string _icon;
    // The behaviour behind the item: "weapon", "armour" or "pet"; a skill names its skill object.
    std::string _object;
    int32_t _rare = 0;
    float _speed = 0;
    std::string _name;
    std::string _description;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_type", _type);
        v("_class", _class);
        v("_icon", _icon);
        v("_object", _object);
        v("_rare", _rare);
        v("_speed", _speed);
        v("_name", _name);
        v("_description", _description);
    }

    int index() const { return _index; }
    SummonType type() const { return _type; }
    EnumData::Rare rare() const { return static_cast<EnumData::Rare>(_rare); }
    const std::string& icon() const { return _icon; }
    const std::string& itemName() const { return _name; }
    const std::string& description() const { return _description; }
    const std::vector<EnumData::PetClass>& pClass() const { return _class; }
    bool isGear() const { return _type == SummonType::armour || _type == SummonType::weapon; }
    // The rarity's background sprite.
    std::string back() const;
    bool ClassBelong(EnumData::PetClass c) const;
    // Null until the catalogue has loaded the item.
    ISummonObject* summonObj() const { return _summonObj.get(); }
    void SetSummonObj(std::shared_ptr<ISummonObject> obj) { _summonObj = std::move(obj); }

    // The equipped effect at the item's current level, in single precision.
    double damage() const { return DamageCalculation(); }
    float speed() const { return SpeedCalculation(); }
    double DamageCalculation() const;
    float SpeedCalculation() const;
    void ActivateRelic(bool active);

private:
    std::shared_ptr<ISummonObject> _summonObj;
};
