// The authored look of one rarity: background sprite, colour and display name.
#pragma once

#include <string>

#include "core/EnumData.h"

struct IconBackItem {
    EnumData::Rare _rare = EnumData::Rare::common;
    std::string _back;
    std::string _color; // "#RRGGBB"
    std::string _rareName;
    template <class V> void Visit(V& v) {
        v("_rare", _rare);
        v("_back", _back);
        v("_color", _color);
        v("_rareName", _rareName);
    }
};
