// The battle pass's ladder, badge and countdown.
#include "battlepass/BattlePassHandler.h"

#include <algorithm>
#include <cstdio>

#include "battlepass/BPExtraRewardItem.h"
#include "battlepass/BPQuestItem.h"
#include "battlepass/BPRewardItem.h"
#include "battlepass/BattlePassItem.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "ui/NotificationItem.h"

namespace {
// Checks the authored pass, turns pass points into completed levels and keeps the screen in line
// with the save. Init brings the saved values into range before the levels and quests read them,
// then spends the points already held. After that each BPCoinsChange event runs ChangeState, which
// completes levels and calls SetUI for the bar, the extra reward, the scroll position and the
// badge. A claimed tile comes back through its level's receiveRewardEvent and updates only the
// badge.
void CheckTile(const BattlePassHandler::TileData& t, const std::string& at) {
    if (t._count < 1) throw engine::AssetError(at + "._count must be at least 1");
    if (t._item.icon().empty()) throw engine::AssetError(at + "._item: no icon");
}

// Level k still has its normal or its premium reward to take.
bool Unclaimed(const BattlePassData& bp, size_t k) {
    // A level past the end of a track has nothing to take there; ClampState makes both tracks
    // cover the ladder.
    return (k < bp.isReceivedNormal.size() && !bp.isReceivedNormal[k]) ||
           (k < bp.isReceivedPrem.size() && !bp.isReceivedPrem[k]);
}
} // namespace

BattlePassHandler::PassData BattlePassHandler::LoadData() {
    auto files = engine::LoadCatalog<PassData>(engine::Services::assets(), "BattlePass");
    // The settings come from a single pass, so an empty folder and a second pass are both refused.
    if (files.size() != 1) throw engine::AssetError("BattlePass: one pass expected");
    PassData d = files.front();
    const std::string where = "BattlePass: ";
    // SetUI divides by this price, and at 0 ChangeState would complete the whole ladder for
    // nothing.
    if (d._countForLvUp < 1) throw engine::AssetError(where + "_countForLvUp must be at least 1");
    if (d._extraRewardCount < 1) throw engine::AssetError(where + "_extraRewardCount must be at least 1");
    if (d._items.empty()) throw engine::AssetError(where + "_items: at least one level expected");
    if (d._extraReward.icon().empty()) throw engine::AssetError(where + "_extraReward: no icon");
    for (size_t i = 0; i < d._items.size(); ++i) {
        // Names the place in the message, as in "BattlePass: _items[2]._premItem._count must be at
        // least 1".
        const std::string at = where + "_items[" + std::to_string(i) + "]";
        CheckTile(d._items[i]._normItem, at + "._normItem");
        CheckTile(d._items[i]._premItem, at + "._premItem");
    }
    for (size_t i = 0; i < d._quests.size(); ++i) {
        const BPQuestHandler::QuestData& q = d._quests[i];
        const std::string at = where + "_quests[" + std::to_string(i) + "].";
        // Compared as a number, since the field may hold a value that is no enumerator. The check
        // takes summon as the highest kind, so one added after it would be refused.
        const auto type = static_cast<int32_t>(q.type);
        if (type < 0 || type > static_cast<int32_t>(EnumData::BpQestType::summon))
            throw engine::AssetError(at + "type: no such quest kind");
        if (q.description.empty()) throw engine::AssetError(at + "description must not be empty");
        if (q.rwCount < 1) throw engine::AssetError(at + "rwCount must be at least 1");
        if (q.targetCount < 1) throw engine::AssetError(at + "targetCount must be at least 1");
    }
    return d;
}

// The pending callback holds this and would otherwise run on a destroyed handler.
BattlePassHandler::~BattlePassHandler() { engine::Scheduler::Cancel(_timer); }

std::string BattlePassHandler::ReportText() {
    const BattlePassData* bp = GameData::bpData.get();
    if (!bp) return {};
    return "battle pass: level " + std::to_string(bp->indexComplete) + ", " + std::to_string(BPRewardItem::claimed) +
           " level rewards, " + std::to_string(BPQuestItem::claimed) + " pass quests claimed, " +
           std::to_string(BPExtraRewardItem::claimed) + " extra chests\n";
}

void BattlePassHandler::ResetStats() {
    // These counters are static and outlive any handler or tile, so a new run has to clear them
    // here.
    BPRewardItem::claimed = 0;
    BPQuestItem::claimed = 0;
    BPExtraRewardItem::claimed = 0;
}

void BattlePassHandler::ClampState() {
    BattlePassData& bp = *GameData::bpData;
    const size_t n = _items.size();
    // Both tracks are as long as the ladder (a longer saved track keeps its flags).
    const size_t len = std::max({n, bp.isReceivedNormal.size(), bp.isReceivedPrem.size()});
    // Levels added to the ladder since the save was written start as not taken.
    bp.isReceivedNormal.resize(len, false);
    bp.isReceivedPrem.resize(len, false);
    // Copied after the tracks are lengthened; only the four numbers are compared below, so a
    // longer ladder alone prints nothing.
    const BattlePassData before = bp;
    // The upper bound is n itself, not n - 1, because n means that every level is complete.
    bp.indexComplete = std::clamp(bp.indexComplete, 0, static_cast<int32_t>(n));
    // No player earns this many points in years; a larger saved figure would make one press
    // of the extra reward open chests for minutes.
    bp.bpCoins = std::clamp(bp.bpCoins, 0, kMaxSavedPoints);
    bp.recevedExtra = std::max(bp.recevedExtra, 0);
    bp.dayCount = std::clamp(bp.dayCount, 0, 7);
    if (before.indexComplete != bp.indexComplete || before.bpCoins != bp.bpCoins ||
        before.recevedExtra != bp.recevedExtra || before.dayCount != bp.dayCount)
        std::fprintf(stderr,
                     "waveforge: battle pass: saved values out of range held to them (levels %d to %d, points %d to "
                     "%d, extra rewards %d to %d, days %d to %d)\n",
                     before.indexComplete, bp.indexComplete, before.bpCoins, bp.bpCoins, before.recevedExtra,
                     bp.recevedExtra, before.dayCount, bp.dayCount);
}

void BattlePassHandler::Init() {
    if (_init) return;
    _init = true;
    _subs.Add(EventManager::BPCoinsChange, [this](int, bool) { ChangeState(); });
    // Has to come before the quests' Init, which would create a missing save itself, without the
    // bonus.
    if (!GameData::bpData) {
        GameData::bpData = std::make_shared<BattlePassData>();
        GameData::bpData->bpCoins = 20; // the start bonus: the first level at once
    }
    // Reads the save without a null check, so it must follow the creation above.
    ClampState();
    for (size_t i = 0; i < _items.size(); ++i) {
        BattlePassItem* item = _items[i];
        // Such a level is not set up, but it keeps its place in the ladder and still costs points.
        if (!item || !item->_normItem) {
            std::fprintf(stderr, "waveforge: battle pass: level %zu has no normal reward tile\n", i + 1);
            continue;
        }
        item->Init(static_cast<int>(i));
        item->receiveRewardEvent += [this](const RewardItem&, int) { SetNotification(); };
    }
    if (_passTab) _passTab->onClick += [this] { ChangeWindow(true); };
    if (_questTab) _questTab->onClick += [this] { ChangeWindow(false); };
    if (_quests) _quests->Init();
    // A new day shortens the week the countdowns show.
    if (_clock) _clock->dayInGameEvent += [this] { SetTimeTexts(); };
    ChangeWindow(true);
    // Runs after the tiles are set up, so that levels bought with saved points can open theirs.
    ChangeState();
    SetTimeTexts();
    // The first refresh comes after one second, the later ones every 60.
    SetOverBPTime(1);
}

void BattlePassHandler::ChangeState() {
    BattlePassData* bp = GameData::bpData.get();
    if (!bp) return;
    // One gain may complete several levels: at a price of 20, 45 points complete two and leave 5.
    const int32_t n = levels();
    // Past the last level the points stay for the extra rewards.
    while (bp->bpCoins >= _countForLvUp && bp->indexComplete < n) {
        // The number of completed levels is also the index of the next one: with 2 complete this
        // is _items[2], the third. An empty slot is still paid for and counted.
        BattlePassItem* item = _items[static_cast<size_t>(bp->indexComplete)];
        ++bp->indexComplete;
        bp->bpCoins -= _countForLvUp;
        if (item) item->SetComplete();
    }
    SetUI();
}

void BattlePassHandler::SetUI() {
    const BattlePassData* bp = GameData::bpData.get();
    if (!bp) return;
    const bool allDone = bp->indexComplete >= levels();
    if (_levelText) _levelText->SetText(std::to_string(bp->indexComplete));
    if (allDone) {
        // With no next level to buy there is no target to show, only the points held.
        if (_barText) _barText->SetText(std::to_string(bp->bpCoins));
        if (_bar) _bar->SetFill(1);
        if (_extra) {
            _extra->Activate(true);
            _extra->SetData(_extraRewardCount);
        }
    } else {
        if (_barText) _barText->SetText(std::to_string(bp->bpCoins) + "/" + std::to_string(_countForLvUp));
        if (_bar) _bar->SetFill(static_cast<float>(bp->bpCoins) / static_cast<float>(_countForLvUp));
        if (_extra) _extra->Activate(false);
    }
    SetContentPosition();
    SetNotification();
}

// Finds the first completed level with a reward still to take. It gives 0 when nothing is left, so
// the list then goes to its start.
int BattlePassHandler::GetContentPosition() const {
    const BattlePassData* bp = GameData::bpData.get();
    if (!bp) return 0;
    const int32_t upTo = std::min(bp->indexComplete, levels());
    for (int32_t i = 0; i < upTo; ++i)
        if (Unclaimed(*bp, static_cast<size_t>(i))) return i;
    return 0;
}

void BattlePassHandler::SetContentPosition() {
    if (!_scroll || _items.empty()) return;
    const float i = static_cast<float>(GetContentPosition());
    // The position falls by two level shares per index: with 20 levels, index 5 gives 1 - 10/20 =
    // 0.5, and from index 10 on it stays at 0. The empty check above also keeps the division from
    // a zero count.
    _scroll->SetVerticalNormalizedPosition(std::clamp(1 - 2 * i / static_cast<float>(levels()), 0.0f, 1.0f));
}

void BattlePassHandler::SetNotification() {
    const BattlePassData* bp = GameData::bpData.get();
    bool on = false;
    if (bp && bp->indexComplete >= levels())
        on = bp->recevedExtra == 0;
    else if (bp && bp->indexComplete > 0) {
        // Levels not yet completed have unset flags too, so the search must end at indexComplete.
        // One reward left is enough.
        for (int32_t i = 0; i < bp->indexComplete && !on; ++i) on = Unclaimed(*bp, static_cast<size_t>(i));
    }
    if (_notification) _notification->SetNotification(on);
}

void BattlePassHandler::ChangeWindow(bool isPass) {
    _passShown = isPass;
    if (_passPanel) _passPanel->SetActive(isPass);
    if (_questPanel) _questPanel->SetActive(!isPass);
    if (_passTab) _passTab->sprite = isPass ? "button_tab_open" : "button_tab";
    if (_questTab) _questTab->sprite = isPass ? "button_tab" : "button_tab_open";
}

std::string BattlePassHandler::WeekLeftText() {
    const int32_t days = GameData::bpData ? GameData::bpData->DaysLeft() : 7;
    // The cast drops the started hour: 19000 seconds are 5.27 hours and show as 5h.
    const int hours = static_cast<int>(DateTimeManager::SecondsToMidnight() / 3600);
    return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

void BattlePassHandler::SetTimeTexts() {
    const std::string text = WeekLeftText();
    if (_timeText) _timeText->SetText(text);
    if (_entryTimeText) _entryTimeText->SetText(text);
}

void BattlePassHandler::SetOverBPTime(float sec) {
    // Real time, so that the countdown runs while the game is frozen.
    _timer = engine::Scheduler::After(sec, engine::TimeKind::real, [this] {
        // This timer has fired, so its id is dropped before the next one is set. Each call plans a
        // single run, and the callback keeps the chain going.
        _timer = 0;
        SetTimeTexts();
        SetOverBPTime(60);
    });
}
