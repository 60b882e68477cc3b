// Idle packages: accrued counts, the bonus contents and their grants.
#include "timed/IdleRewardHandler.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SpriteBase.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/ScrollList.h"
#include "summon/SummonBase.h"
#include "timed/IdleReward.h"
#include "timed/IdleRewardCell.h"

// Turns the saved pool of idle seconds into counted reward tiles and pays them out. Init sorts the
// packages, picks one by the saved level and builds the accrued and bonus lists; Update then
// recounts the accrued list on a timer. GetReward pays one list, saves the present level and
// rebuilds both lists for the package that level selects. The count lives in the tile alone, so an
// entry pays what its tile shows, and one without a tile counts as zero.
int32_t IdleRewardHandler::RwData::count() const { return cell ? cell->count : 0; }

namespace {
// What an entry pays, without its tile.
IdleRewardHandler::RwData Payment(const IdlePackageItem::PackageData& e) {
    IdleRewardHandler::RwData rw;
    if (e.isOther) {
        rw.reward = e.reward;
    } else {
        rw.type = e.type;
        rw.index = e.index;
    }
    return rw;
}

// A hero joins once: its entry counts at most one, and none once the hero is owned, so an
// owned hero never shows as a reward to come.
bool OwnedHero(const RewardItem& r) {
    if (!r._isHero()) return false;
    const auto& heroes = GameData::heroes();
    const auto at = static_cast<size_t>(std::max(0, r._hero));
    return at < heroes.size() && heroes[at].isOpen;
}

// For a hero, a count of 5 becomes 1 while it is not owned and 0 once it is; other entries pass
// through unchanged.
int32_t HeroCap(const IdlePackageItem::PackageData& e, int32_t count) {
    if (!e.isOther || !e.reward._isHero()) return count;
    return OwnedHero(e.reward) ? 0 : std::min(count, 1);
}
} // namespace

void IdleRewardHandler::Init() {
    // A second run would append the bonus entries to _bonusRw again.
    if (_ready) return;
    _ready = true;
    if (_packages.empty()) _packages = LoadIdlePackages();
    // GetCurrentIndex relies on ascending levels. Packages of equal level keep their loaded order,
    // and the later one wins.
    std::stable_sort(_packages.begin(), _packages.end(),
                     [](const IdlePackageItem& a, const IdlePackageItem& b) { return a._level < b._level; });
    _pckIndex = GetCurrentIndex();
    _refresh = kRefreshEvery;
    SetReward();
    FillObtainBonusContent();
}

void IdleRewardHandler::Update() {
    _refresh -= engine::Time::unscaledDeltaTime;
    if (_refresh > 0) return;
    _refresh = kRefreshEvery;
    SetReward();
}

const IdlePackageItem& IdleRewardHandler::current() const {
    static const IdlePackageItem kNone{};
    if (_packages.empty()) return kNone;
    return _packages[static_cast<size_t>(std::clamp(_pckIndex, 0, static_cast<int>(_packages.size()) - 1))];
}

// Picks the last package whose level does not exceed the saved one: levels 0, 10 and 20 with a
// saved level of 15 give index 1, and 0 is the fallback. The live level is not read here, so
// levelling up changes the rates only after GetReward has saved it.
int IdleRewardHandler::GetCurrentIndex() const {
    const int32_t level = GameData::idleRwData.lastLevel;
    int found = 0;
    for (size_t i = 0; i < _packages.size(); ++i)
        if (_packages[i]._level <= level) found = static_cast<int>(i);
    return found;
}

IdleRewardCell* IdleRewardHandler::MakeCell(engine::Object* area, int slot, const IdlePackageItem::PackageData& e,
                                            int32_t count) {
    if (!_cellTemplate || !area) return nullptr;
    engine::Object* obj = _cellTemplate->Clone(area);
    obj->SetActive(true);
    auto* cell = obj->GetComponent<IdleRewardCell>();
    if (!cell) return nullptr;
    // Rows from the area's top-left corner, as many to a row as fit.
    engine::Vec2 origin = area->position();
    float width = _cellWidth * 4 + _cellGap * 3;
    if (auto* list = area->GetComponent<engine::ui::ScrollList>()) width = list->size.x;
    // The last tile of a row needs no gap after it, so one gap is added to the width: at the
    // default sizes (414 + 10) / (96 + 10) = 4 tiles. Slot 5 then lands in column 1 of row 1,
    // offset by 106 and 122.
    const int perRow = std::max(1, static_cast<int>((width + _cellGap) / (_cellWidth + _cellGap)));
    const float x = origin.x + static_cast<float>(slot % perRow) * (_cellWidth + _cellGap);
    const float y = origin.y + static_cast<float>(slot / perRow) * (_cellHeight + _cellGap);
    obj->SetPosition({x, y});
    std::string icon, back;
    if (e.isOther) {
        icon = e.reward.icon();
        back = e.reward.back();
    } else if (const SummonItem* item = SummonBase::Item(e.type, e.index)) {
        icon = item->icon();
        const auto& looks = SpriteBase::rareBack();
        if (auto it = looks.find(item->rare()); it != looks.end()) back = it->second._back;
    }
    if (back.empty()) back = "back_common";
    cell->SetData(icon, back, count);
    return cell;
}

void IdleRewardHandler::SizeArea(engine::Object* area, size_t cells) {
    auto* list = area ? area->GetComponent<engine::ui::ScrollList>() : nullptr;
    if (!list) return;
    // Must match the row formula in MakeCell, or the height will not fit the tiles. The row count
    // rounds up: 9 tiles at 4 per row give (9 + 3) / 4 = 3.
    const int perRow = std::max(1, static_cast<int>((list->size.x + _cellGap) / (_cellWidth + _cellGap)));
    const size_t rows = (cells + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow);
    list->contentHeight = static_cast<float>(rows) * (_cellHeight + _cellGap);
    list->SetOffset(list->scrollOffset);
}

void IdleRewardHandler::SetReward() {
    const int32_t pool = std::clamp(GameData::idleRwData.lastTime, 0, IdleReward::kMaxPool);
    const auto& entries = current()._packageData;
    for (size_t i = 0; i < entries.size(); ++i) {
        const IdlePackageItem::PackageData& e = entries[i];
        // Whole units only: a pool of 7200 with perSeconds 1800 gives 4, which maxCount may then
        // cap. The check also prevents a division by zero.
        const int32_t units = e.perSeconds > 0 ? pool / e.perSeconds : 0;
        if (units < 1) continue;
        const int32_t count = HeroCap(e, std::min(units, e.maxCount));
        const int key = static_cast<int>(i);
        auto it = rewards.find(key);
        if (count < 1) {
            // Only a hero entry drops to nothing: its hero has joined since the tile came.
            if (it != rewards.end()) {
                if (it->second.cell) it->second.cell->object()->Destroy();
                rewards.erase(it);
            }
            continue;
        }
        if (it == rewards.end()) {
            RwData rw = Payment(e);
            rw.cell = MakeCell(_accruedArea, static_cast<int>(rewards.size()), e, count);
            // Nothing is stored without a tile, so the entry is tried again at the next refresh.
            if (!rw.cell) continue;
            rewards.emplace(key, rw);
        } else if (it->second.cell) {
            it->second.cell->SetCount(count);
        }
    }
    SizeArea(_accruedArea, rewards.size());
    if (_emptyNote) _emptyNote->SetActive(rewards.empty());
}

void IdleRewardHandler::FillObtainBonusContent() {
    const auto& entries = current()._packageData;
    for (size_t i = 0; i < entries.size(); ++i) {
        const IdlePackageItem::PackageData& e = entries[i];
        // The bonus is half the entry's cap, rounded down, whatever the pool holds: a maxCount of
        // 5 gives 2.
        const int32_t count = HeroCap(e, e.maxCount / 2);
        if (count < 1 && e.isOther && e.reward._isHero()) continue;
        RwData rw = Payment(e);
        rw.cell = MakeCell(_bonusArea, static_cast<int>(_bonusRw.size()), e, count);
        _bonusRw.push_back(rw);
    }
    SizeArea(_bonusArea, _bonusRw.size());
}

void IdleRewardHandler::Grant(RwData& rw, bool fly) {
    // A hero shown before it joined some other way pays nothing more.
    const int32_t n = rw.reward && OwnedHero(*rw.reward) ? 0 : rw.count();
    if (n > 0) {
        if (rw.reward)
            rw.reward->GetReward(n, false);
        else
            EventManager::SummonItems(rw.type, rw.index, false, n);
    }
    if (!rw.cell) return;
    if (fly)
        rw.cell->Fly();
    else
        rw.cell->object()->Destroy();
    // The cleanup loops in GetReward destroy tiles still attached to an entry; clearing the
    // pointer keeps them off one that is flying.
    rw.cell = nullptr;
}

void IdleRewardHandler::GetReward(bool isMult) {
    if (!isMult) {
        for (auto& [key, rw] : rewards) Grant(rw, true);
        GameData::idleRwData.lastTime = 0;
    } else {
        for (RwData& rw : _bonusRw) Grant(rw, true);
    }
    // Must be saved before GetCurrentIndex reads it on the next line.
    GameData::idleRwData.lastLevel = std::max(0, GameData::level.level);
    _pckIndex = GetCurrentIndex();
    // The bonus tiles a normal claim did not pay are replaced by the new package's.
    for (RwData& rw : _bonusRw)
        if (rw.cell) rw.cell->object()->Destroy();
    // FillObtainBonusContent only appends, and places tiles by the list's size, so it needs an
    // empty list.
    _bonusRw.clear();
    FillObtainBonusContent();
    // The accrued tiles belong to the package they were counted by: after a bonus they go
    // without paying and the pool's counts are rebuilt at once from the package now current.
    for (auto& [key, rw] : rewards)
        if (rw.cell) rw.cell->object()->Destroy();
    rewards.clear();
    SetReward();
}
