// One authored summon item: a weapon, an armour, a pet or a skill of one rarity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumData.h"

#include "engine/Json.h"

class IRelic;
class ISummonObject;

// A relic the item lists, as the relic catalogue links it: whether its multipliers are
// meant for skills (true) or for pets (false).
struct RelicLink {
    IRelic* relic = nullptr;
    bool forSkills = false;
};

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
    // The relics that react to this pet or skill, by relic index.
    std::vector<int32_t> _relics;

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
        v("_relics", _relics, engine::json::optional);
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
    // Tells every listed relic that this pet was equipped (true) or removed (false), or
    // that this skill starts a use (true) or has finished it (false).
    void ActivateRelic(bool active);
    // Set by the relic catalogue once it has built the relics' effect objects.
    const std::vector<RelicLink>& relics() const { return _relicLinks; }
    void SetRelics(std::vector<RelicLink> links) { _relicLinks = std::move(links); }

private:
    // The product of the non-zero multipliers of the listed relics meant for this kind.
    float RelicMultiplier(bool speed) const;

    std::shared_ptr<ISummonObject> _summonObj;
    std::vector<RelicLink> _relicLinks;
};
