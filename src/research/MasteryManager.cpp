// Mastery levels, bonuses and the reset.
#include "research/MasteryManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/Object.h"
#include "core/GameData.h"
#include "research/MasteryInfo.h"
#include "research/MasteryObject.h"
#include "research/ResearchObject.h"

// Keeps the bonuses matching the saved mastery levels. Start-up adds the amount of each held
// level, Enhance adds one more, and Reset and OnDestroy take amounts out again, so a level must
// not change without its bonus. Queries read levels through LevelOf, and CanEnhance builds on
// IsReady and IsFull to drive buying, node badges and the entry badge.
void MasteryManager::Init() {
    if (_ready) return;
    _ready = true;
    if (_base.empty()) _base = LoadMasteryItems();
    auto& levels = GameData::mastery.level;
    // Only grows the list, so levels saved for a larger tree are kept.
    if (levels.size() < _base.size()) levels.resize(_base.size(), 0);
    for (const MasteryItem& item : _base) {
        const int level = LevelOf(item._index);
        for (int l = 1; l <= level; ++l) item.GetValue(true, l == 1);
    }
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type != EnumData::CurrencyType::skillPoint && type != EnumData::CurrencyType::gems) return;
        for (MasteryObject* node : _objects) node->SetNotification();
        if (_info) _info->SetInteractable();
        RefreshBadge();
    });
    resetEvent += [this] { RefreshBadge(); };
    _subs.Add(EventManager::GemsChange, [this](int, bool) {
        if (_info) _info->SetInteractable();
    });
    // Points into _base, so _base must not be resized after this.
    _curItem = GetCurItem();
    // A node's Init may hand itself to its panel, so the panel is set up first.
    if (_info) _info->init();
    for (MasteryObject* node : _objects) node->Init();
    RefreshBadge();
}

void MasteryManager::RefreshBadge() {
    if (!_entryBadge) return;
    bool on = false;
    for (size_t i = 0; i < _base.size() && !on; ++i) on = CanEnhance(static_cast<int>(i));
    SetBadge(_entryBadge, on);
}

void MasteryManager::OnDestroy() {
    if (!_ready) return;
    for (const MasteryItem& item : _base) item.Remove(LevelOf(item._index));
}

int MasteryManager::LevelOf(int index) const {
    const auto& levels = GameData::mastery.level;
    if (index < 0 || index >= static_cast<int>(_base.size()) || index >= static_cast<int>(levels.size())) return 0;
    // A saved 7 with a top level of 5 reads as 5, and -2 reads as 0.
    return std::clamp(levels[static_cast<size_t>(index)], 0, _base[static_cast<size_t>(index)]._lvCount);
}

bool MasteryManager::IsFull(int index) const {
    return index >= 0 && index < static_cast<int>(_base.size()) &&
           LevelOf(index) >= _base[static_cast<size_t>(index)]._lvCount;
}

bool MasteryManager::IsReady(int index) const {
    if (index < 0 || index >= static_cast<int>(_base.size())) return false;
    for (int32_t need : _base[static_cast<size_t>(index)]._needItems)
        if (!IsFull(need)) return false;
    return true;
}

bool MasteryManager::CanEnhance(int index) const {
    // IsReady comes first because it rejects an index outside _base, which the price lookup relies
    // on.
    return IsReady(index) && !IsFull(index) && GameData::mastery.skillPoint >= _base[static_cast<size_t>(index)]._price;
}

bool MasteryManager::Enhance(int index) {
    if (!CanEnhance(index)) return false;
    const MasteryItem& item = _base[static_cast<size_t>(index)];
    EventManager::AddCurrency(EnumData::CurrencyType::skillPoint, -item._price, false);
    const int level = LevelOf(index) + 1;
    GameData::mastery.level[static_cast<size_t>(index)] = level;
    item.GetValue(true, level == 1);
    ++levelsBought;
    // A level that maxes this item may unlock others, so the nodes are all redrawn.
    for (MasteryObject* node : _objects) node->SetData();
    RefreshBadge();
    return true;
}

bool MasteryManager::CheckResetRady() const {
    // The last levelled item in list order decides alone; stop items before it do not matter here.
    for (int i = static_cast<int>(_base.size()) - 1; i >= 0; --i)
        if (LevelOf(i) > 0) return !_base[static_cast<size_t>(i)]._stopTrigger;
    return false;
}

void MasteryManager::Reset() {
    if (!CheckResetRady() || GameData::currency.gems < kResetGems) return;
    EventManager::AddGems(-kResetGems, false);
    int64_t refund = 0;
    // Walks from the end: with levels 3, 2, 1, 4, prices of 2 and a stop item at index 1, indexes
    // 3 and 2 return 8 + 2 = 10 points and the first two keep their levels.
    for (int i = static_cast<int>(_base.size()) - 1; i >= 0; --i) {
        const MasteryItem& item = _base[static_cast<size_t>(i)];
        const int level = LevelOf(i);
        if (item._stopTrigger && level > 0) break;
        if (level == 0) continue;
        item.Remove(level);
        refund += static_cast<int64_t>(level) * item._price;
        GameData::mastery.level[static_cast<size_t>(i)] = 0;
    }
    // Paid once after the loop, when the cleared levels are already stored.
    if (refund > 0) EventManager::AddCurrency(EnumData::CurrencyType::skillPoint, static_cast<double>(refund), false);
    resetEvent.Raise();
}

const MasteryItem* MasteryManager::GetCurItem() const {
    for (int i = static_cast<int>(_base.size()) - 1; i >= 0; --i)
        if (LevelOf(i) > 0) return &_base[static_cast<size_t>(i)];
    return _base.empty() ? nullptr : &_base.front();
}
