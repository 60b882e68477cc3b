// One authored perk: the bonus it raises and its looks before and after a hero reaches it.
#pragma once

#include <cstdint>
#include <string>

#include "core/EnumData.h"

class HeroPerkItem {
public:
    int32_t _index = 0;
    EnumData::PerkType _type = EnumData::PerkType::atk;
    std::string _disableIcon;
    std::string _enableIcon;
    std::string _description;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_type", _type);
        v("_disableIcon", _disableIcon);
        v("_enableIcon", _enableIcon);
        v("_description", _description);
    }

    // Adds this perk at `value` to its run-time bonus.
    void GetValue(int value) const;
    // The perk as the slot tooltip and the level-up pop-up read it: "Attack 10%".
    std::string Describe(int value) const;
};
