// The event pass's levels, badge and scroll position.
#include "ghostevent/GhostBattlePassHandler.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostBPExtraRewardItem.h"
#include "ghostevent/GhostBPRewardItem.h"
#include "ghostevent/GhostBattlePassItem.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

namespace {
// `at` is the path to the list, extended with the slot's place, so an error reads like
// "Events/Ghost/Pass: _items[2]._normItem[0].count must be at least 1".
void CheckSlots(const std::vector<GhostBattlePassHandler::SlotData>& slots, const std::string& at, bool needOne) {
    if (needOne && slots.empty()) throw engine::AssetError(at + ": at least one reward expected");
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string s = at + "[" + std::to_string(i) + "].";
        if (slots[i].count < 1) throw engine::AssetError(s + "count must be at least 1");
        if (slots[i].item.icon().empty()) throw engine::AssetError(s + "item: no icon");
    }
}

// A level beyond the end of the track is not reported as unclaimed. ClampState makes the tracks at
// least as long as the ladder, so the levels shown are all covered.
bool Unclaimed(const std::vector<bool>& track, size_t k) { return k < track.size() && !track[k]; }
} // namespace

// Returns the pass only when every check holds; the first failure throws engine::AssetError.
GhostBattlePassHandler::PassData GhostBattlePassHandler::LoadData() {
    auto files = engine::LoadCatalog<PassData>(engine::Services::assets(), "Events/Ghost/Pass");
    if (files.size() != 1) throw engine::AssetError("Events/Ghost/Pass: one pass expected");
    PassData d = files.front();
    const std::string where = "Events/Ghost/Pass: ";
    // At 0 each level's threshold would be 0 points, and ChangeState would open the whole ladder
    // at once.
    if (d._countForLvUp < 1) throw engine::AssetError(where + "_countForLvUp must be at least 1");
    if (d._extraRewardCount < 1) throw engine::AssetError(where + "_extraRewardCount must be at least 1");
    if (d._items.empty()) throw engine::AssetError(where + "_items: at least one level expected");
    if (d._extraReward.icon().empty()) throw engine::AssetError(where + "_extraReward: no icon");
    for (size_t i = 0; i < d._items.size(); ++i) {
        const std::string at = where + "_items[" + std::to_string(i) + "].";
        CheckSlots(d._items[i]._normItem, at + "_normItem", true);
        CheckSlots(d._items[i]._premItem, at + "_premItem", true);
        CheckSlots(d._items[i]._plusItem, at + "_plusItem", true);
    }
    if (d._ladder.empty()) throw engine::AssetError(where + "_ladder: at least one step expected");
    CheckSlots(d._ladder, where + "_ladder", true);
    return d;
}

// Brings the saved record into a state the rest of the class can index without further checks,
// creating it if there is none. `_items` must be filled by then, as its size sets the track length
// and the highest level count.
void GhostBattlePassHandler::ClampState() {
    auto& ptr = GameData::gEData()->bpData;
    const size_t n = _items.size();
    if (!ptr) ptr = std::make_shared<BattlePassData>();
    BattlePassData& bp = *ptr;
    // The three tracks are at least as long as the ladder; a longer saved track keeps its flags.
    for (std::vector<bool>* track : {&bp.isReceivedNormal, &bp.isReceivedPrem, &bp.isReceivedPlus})
        if (track->size() < n) track->resize(n, false);
    const BattlePassData before = bp;
    // A negative count would become a huge index into `_items` in ChangeState.
    bp.indexComplete = std::clamp(bp.indexComplete, 0, static_cast<int32_t>(n));
    bp.bpCoins = std::clamp(bp.bpCoins, 0, kMaxSavedPoints);
    // A negative count would add to the extra reward's surplus: -2 at 100 points a step would be
    // worth 200 points nobody earned.
    bp.recevedExtra = std::max(bp.recevedExtra, 0);
    if (before.indexComplete != bp.indexComplete || before.bpCoins != bp.bpCoins ||
        before.recevedExtra != bp.recevedExtra)
        std::fprintf(stderr,
                     "waveforge: event pass: saved values out of range held to them (levels %d to %d, points %d to "
                     "%d, extra rewards %d to %d)\n",
                     before.indexComplete, bp.indexComplete, before.bpCoins, bp.bpCoins, before.recevedExtra,
                     bp.recevedExtra);
}

// The order matters: the record is repaired before the tiles read it, and the extra reward gets
// its numbers before ChangeState may show it.
void GhostBattlePassHandler::Init() {
    if (_init) return;
    _init = true;
    _subs.Add(EventManager::BPCoinsChange, [this](int, bool) { ChangeState(); });
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type == EnumData::CurrencyType::ghostPassPoint) ChangeState();
    });
    ClampState();
    for (size_t i = 0; i < _items.size(); ++i) {
        GhostBattlePassItem* item = _items[i];
        if (!item) continue;
        item->Init(static_cast<int>(i), _countForLvUp);
        // Claiming a tile changes neither points nor levels, so the badge needs this event to
        // follow claims.
        item->receiveRewardEvent += [this](const RewardItem&, int) { SetNotification(); };
    }
    SetState();
    // The extra reward counts from the points at which the last level opens. With 10 levels of 100
    // points, level 9 opens at 900, so the first extra is due at 1000.
    if (_extra) _extra->SetData(_extraRewardCount, _countForLvUp, SafeMath::Mul(_countForLvUp, levels() - 1));
    ChangeState();
    // SetUI refreshes the extra reward only once all levels are reached; this fills in its labels
    // and bar before that too.
    if (_extra) _extra->SetUI();
}

void GhostBattlePassHandler::SetState() {
    for (GhostBattlePassItem* item : _items)
        if (item) item->SetState();
}

// Opens every level the points now cover, then redraws. At 100 points a level, 250 points pass the
// thresholds 0, 100 and 200 and stop at 300, leaving `indexComplete` at 3. It only ever goes up
// here, so a drop in points closes no level.
void GhostBattlePassHandler::ChangeState() {
    BattlePassData* bp = GameData::gEData()->bpData.get();
    if (!bp) return;
    const int32_t n = levels();
    // Level k is reached at k levels' worth of points in all; level 0 at once.
    while (bp->indexComplete < n &&
           static_cast<int64_t>(bp->bpCoins) >= static_cast<int64_t>(bp->indexComplete) * _countForLvUp) {
        GhostBattlePassItem* item = _items[static_cast<size_t>(bp->indexComplete)];
        // Raised before SetComplete, so code run from there already sees the level as reached.
        ++bp->indexComplete;
        if (item) item->SetComplete();
    }
    SetUI();
}

void GhostBattlePassHandler::SetUI() {
    const BattlePassData* bp = GameData::gEData()->bpData.get();
    if (!bp) return;
    if (_levelText) _levelText->SetText(std::to_string(bp->indexComplete));
    if (_pointsText) _pointsText->SetText(std::to_string(bp->bpCoins));
    SetContentPosition();
    SetNotification();
    if (_extra) {
        const bool allDone = bp->indexComplete >= levels();
        _extra->Activate(allDone);
        if (allDone) _extra->SetUI();
    }
}

// The first reached level with a normal or premium reward still to claim, or 0 when there is none,
// which sends the list back to the top.
int GhostBattlePassHandler::GetContentPosition() const {
    const BattlePassData* bp = GameData::gEData()->bpData.get();
    if (!bp) return 0;
    const int32_t upTo = std::min(bp->indexComplete, levels());
    for (int32_t i = 0; i < upTo; ++i) {
        const auto k = static_cast<size_t>(i);
        if (Unclaimed(bp->isReceivedNormal, k) || Unclaimed(bp->isReceivedPrem, k)) return i;
    }
    return 0;
}

void GhostBattlePassHandler::SetContentPosition() {
    if (!_scroll || _items.empty()) return;
    const float i = static_cast<float>(GetContentPosition());
    // The list runs from 1 at the top to 0 at the bottom, and moves two levels' share for each
    // level. With 20 levels, level 5 gives 0.5, halfway down, and from level 10 on the list rests
    // at the bottom.
    _scroll->SetVerticalNormalizedPosition(std::clamp(1 - 2 * i / static_cast<float>(levels()), 0.0f, 1.0f));
}

// Asks the tiles themselves, whose ready flags Init and RewardRady set, where SetNotification
// reads the saved tracks.
bool GhostBattlePassHandler::anyReady() const {
    for (const GhostBattlePassItem* item : _items) {
        if (!item) continue;
        for (const GhostBPRewardItem* tile : {item->_normItem, item->_premItem, item->_plusItem})
            if (tile && tile->ready()) return true;
    }
    return _extra && _extra->ready();
}

void GhostBattlePassHandler::SetNotification() {
    const BattlePassData* bp = GameData::gEData()->bpData.get();
    bool on = false;
    if (bp && bp->indexComplete >= levels()) {
        on = bp->recevedExtra == 0;
    } else if (bp) {
        // While levels remain to be reached, one unclaimed reward on any of the three tracks of a
        // reached level lights the badge, and the scan stops there.
        for (int32_t i = 0; i < bp->indexComplete && !on; ++i) {
            const auto k = static_cast<size_t>(i);
            on = Unclaimed(bp->isReceivedNormal, k) || Unclaimed(bp->isReceivedPrem, k) ||
                 Unclaimed(bp->isReceivedPlus, k);
        }
    }
    if (_notification) _notification->SetNotification(on);
}

} // namespace ghostevent
