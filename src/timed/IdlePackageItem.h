// An authored idle-reward package: from which claim level it applies, and what each of its
// entries pays per seconds of the idle pool, up to a most per claim.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumData.h"
#include "core/RewardItem.h"
#include "engine/Json.h"

class IdlePackageItem {
public:
    struct PackageData {
        bool isOther = false; // pays `reward` instead of a summonable item
        RewardItem reward;
        EnumData::SummonType type = EnumData::SummonType::armour;
        int32_t index = 0;
        int32_t maxCount = 0;
        int32_t perSeconds = 0; // seconds of pool per unit
        template <class V> void Visit(V& v) {
            constexpr auto opt = engine::json::optional;
            v("isOther", isOther);
            v("reward", reward, opt);
            v("type", type, opt);
            v("index", index, opt);
            v("maxCount", maxCount);
            v("perSeconds", perSeconds);
        }
    };

    int32_t _index = 0;
    int32_t _level = 0;
    std::vector<PackageData> _packageData;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("level", _level);
        v("packageData", _packageData);
    }

    int32_t level() const { return _level; }
    const std::vector<PackageData>& packageData() const { return _packageData; }
};

// Every package of "IdleRewards", sorted by level (packages of one level keep their index
// order). Throws engine::AssetError naming the package and field when the folder is empty,
// an entry names no item of the summon catalogue, no currency or no hero index, or a count
// is negative.
std::vector<IdlePackageItem> LoadIdlePackages();
