// Loading and checking the idle-reward packages.
#include "timed/IdlePackageItem.h"

#include <algorithm>

#include "engine/AssetCatalog.h"
#include "engine/Services.h"
#include "summon/SummonBase.h"

namespace {
// One claim grants an item count one by one: keep it bounded.
constexpr int32_t kMostPerClaim = 1000;
// Hero indexes are small; a wild one would grow the saved hero list to it.
constexpr int32_t kMostHeroIndex = 999;

// The order of the tests matters: the range check stops an unknown kind before it is used for the
// catalogue lookup.
bool IsItem(EnumData::SummonType type, int32_t index) {
    return Idx(type) >= 0 && Idx(type) < SummonBase::kKinds && SummonBase::Item(type, index);
}
} // namespace

std::vector<IdlePackageItem> LoadIdlePackages() {
    auto packages = engine::LoadIndexedCatalog<IdlePackageItem>(engine::Services::assets(), "IdleRewards");
    for (const IdlePackageItem& p : packages) {
        const std::string at = "IdleRewards: package " + std::to_string(p._index) + ".";
        if (p._level < 0) throw engine::AssetError(at + "level: must be 0 or more");
        for (size_t i = 0; i < p._packageData.size(); ++i) {
            const IdlePackageItem::PackageData& e = p._packageData[i];
            const std::string entry = at + "packageData[" + std::to_string(i) + "].";
            if (e.maxCount < 0 || e.maxCount > kMostPerClaim)
                throw engine::AssetError(entry + "maxCount: must lie in 0.." + std::to_string(kMostPerClaim));
            if (e.perSeconds < 0) throw engine::AssetError(entry + "perSeconds: must be 0 or more");
            if (e.isOther) {
                // A reward is paid by the count: a currency or a summon item, nothing that
                // grants once whatever the count.
                const auto kind = e.reward.rwType();
                if (kind == EnumData::RewardType::currency) {
                    if (Idx(e.reward.cType()) < 0 ||
                        Idx(e.reward.cType()) > Idx(EnumData::CurrencyType::ghostQuestPoint))
                        throw engine::AssetError(entry + "reward._cType: " + std::to_string(Idx(e.reward.cType())) +
                                                 " is no currency");
                } else if (kind == EnumData::RewardType::summon) {
                    if (!IsItem(e.reward._sItem._type, e.reward._sItem._index))
                        throw engine::AssetError(entry + "reward._sItem: no such summon item");
                } else if (kind == EnumData::RewardType::hero) {
                    // A hero joins once, whatever the count.
                    if (e.reward._hero < 0 || e.reward._hero > kMostHeroIndex)
                        throw engine::AssetError(entry + "reward._hero: must lie in 0.." +
                                                 std::to_string(kMostHeroIndex));
                } else {
                    throw engine::AssetError(entry + "reward._rwType: only currencies, summon items and heroes can be "
                                                     "paid from the pool");
                }
            } else {
                if (!IsItem(e.type, e.index))
                    throw engine::AssetError(entry + "type, index: " + std::to_string(Idx(e.type)) + ", " +
                                             std::to_string(e.index) + " is no summon item");
            }
        }
    }
    std::stable_sort(packages.begin(), packages.end(),
                     [](const IdlePackageItem& a, const IdlePackageItem& b) { return a._level < b._level; });
    return packages;
}
