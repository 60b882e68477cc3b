// One authored dungeon of "Dungeons": its texts, looks, reward currency, top level and the
// values of its mode driver. `_index` is its DungeonType.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

struct DungeonAsset {
    int32_t _index = 0;
    std::string name; // also the id of its rewarded placement
    std::string description;
    std::string keyIcon, currencySprite, flagIcon, hatSprite;
    std::string cType = "coins"; // a CurrencyType member name
    int32_t _maxLevel = 0;
    int32_t _count = 10;
    int32_t _timeLife = 60;
    int32_t _countInWave = 1;
    float _speed = 0.05f;
    float _comebackSpeed = 0.02f;
    std::string sky, far, ground; // the arena's look
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("name", name);
        v("description", description);
        v("keyIcon", keyIcon);
        v("currencySprite", currencySprite);
        v("flagIcon", flagIcon);
        v("hatSprite", hatSprite);
        v("cType", cType);
        v("_maxLevel", _maxLevel);
        v("_count", _count);
        v("_timeLife", _timeLife);
        v("_countInWave", _countInWave, engine::json::optional);
        v("_speed", _speed, engine::json::optional);
        v("_comebackSpeed", _comebackSpeed, engine::json::optional);
        v("sky", sky);
        v("far", far);
        v("ground", ground);
    }
};
