// An authored relic and its type: what the search reveals, the panels show and the
// catalogue indexes, with the effect object that works while the relic is equipped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumData.h"
#include "engine/Json.h"

class IRelic;
class RelicEffect;

// What an effect object is made of: its class and, for the relics that fire a skill, the
// skill object by name and the skill item whose damage it may borrow (-1 for none).
struct RelicEffectData {
    std::string _class;
    std::string _skill;
    int32_t _item = -1;
    float _speed = 0; // shots per second of the animal relic
    template <class V> void Visit(V& v) {
        constexpr auto opt = engine::json::optional;
        v("_class", _class);
        v("_skill", _skill, opt);
        v("_item", _item, opt);
        v("_speed", _speed, opt);
    }
};

struct RelicTypeItem {
    EnumData::RelicType _type = EnumData::RelicType::book;
    std::string _icon;
    std::string _name;
    template <class V> void Visit(V& v) {
        v("_type", _type);
        v("_icon", _icon);
        v("_name", _name);
    }
    EnumData::RelicType type() const { return _type; }
    const std::string& icon() const { return _icon; }
    const std::string& tName() const { return _name; }
};

class RelicItem {
public:
    int32_t _index = 0;
    int32_t _rare = 0;
    EnumData::RelicType _type = EnumData::RelicType::book;
    std::string _icon;
    std::string _name;
    std::string _description;
    RelicEffectData _relic;
    bool _forSkills = false;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_rare", _rare);
        v("_type", _type);
        v("_icon", _icon);
        v("_name", _name);
        v("_description", _description);
        v("_relic", _relic);
        v("_forSkills", _forSkills);
    }

    int index() const { return _index; }
    int rare() const { return _rare; }
    EnumData::RelicType type() const { return _type; }
    const std::string& icon() const { return _icon; }
    const std::string& rName() const { return _name; }
    bool forSkills() const { return _forSkills; }
    // The authored text followed by what the effect does at its current level.
    std::string description() const;
    // Null until the catalogue has made the effect.
    IRelic* relic() const;
    RelicEffect* effect() const { return _effect.get(); }
    void SetEffect(std::shared_ptr<RelicEffect> effect) { _effect = std::move(effect); }

private:
    std::shared_ptr<RelicEffect> _effect;
};
