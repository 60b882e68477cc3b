// Turns the idle pool into item counts by the current package's rates, keeps the tiles of
// what has accrued and of the bonus, and grants either list.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "timed/IdlePackageItem.h"

namespace engine {
class Object;
namespace ui {
class ScrollList;
}
} // namespace engine
class IdleRewardCell;

class IdleRewardHandler final : public engine::Behaviour {
public:
    struct RwData {
        std::optional<RewardItem> reward; // set for entries that pay a reward
        EnumData::SummonType type = EnumData::SummonType::armour;
        int32_t index = -1; // the summon item, for the others
        IdleRewardCell* cell = nullptr;
        int32_t count() const;
    };

    static constexpr float kRefreshEvery = 5; // real seconds between tile refreshes

    // Authored: the tile template and the two areas the tiles go in (scroll lists or plain
    // objects), laid out in rows from their top-left corner.
    engine::Object* _cellTemplate = nullptr;
    engine::Object* _accruedArea = nullptr;
    engine::Object* _bonusArea = nullptr;
    engine::Object* _emptyNote = nullptr; // shown while nothing has accrued
    float _cellWidth = 96, _cellHeight = 112, _cellGap = 10;
    // Filled from "IdleRewards" by Init unless authoring has set them.
    std::vector<IdlePackageItem> _packages;

    void Awake() override { Init(); }
    void Update() override;

    // Once: loads and sorts the packages, picks the current one, builds both lists.
    void Init();
    int GetCurrentIndex() const;
    void SetReward();
    void FillObtainBonusContent();
    // Grants the accrued list (false; empties the pool) or the bonus list (true), then
    // re-picks the package from the current level.
    void GetReward(bool isMult);

    int currentIndex() const { return _pckIndex; }
    const IdlePackageItem& current() const;
    // The entries that have accrued at least one unit, by their place in the package; and
    // the bonus contents, one per entry.
    std::map<int, RwData> rewards;
    std::vector<RwData> _bonusRw;

private:
    IdleRewardCell* MakeCell(engine::Object* area, int slot, const IdlePackageItem::PackageData& e, int32_t count);
    void Grant(RwData& rw, bool fly);
    void SizeArea(engine::Object* area, size_t cells);

    bool _ready = false;
    int _pckIndex = 0;
    float _refresh = 0;
};
