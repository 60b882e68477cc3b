// Look-up of the rarity looks, built on first use from the authored folder "RareBack".
#pragma once

#include <map>

#include "core/IconBackItem.h"

class SpriteBase {
public:
    // Throws engine::AssetError when the folder is missing or broken.
    static const std::map<EnumData::Rare, IconBackItem>& rareBack();
    static void Reset();
};
