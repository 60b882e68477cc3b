// The pass quests' counters, resets and timers.
#include "battlepass/BPQuestHandler.h"

#include "battlepass/BPQuestItem.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"

#include <algorithm>

namespace {
// Turns game events into the saved quest counters of GameData::bpData and keeps the tiles in step
// with them. A quest's place in _data is also its place in bp.quests and the index its tile holds,
// so the saved list is lengthened before it is indexed. Events end in AddQuestPoint, which counts
// and redraws the tiles concerned. The clock's day change runs UpdateDailyQuest, which clears
// counters, and its every-second event runs UpdateTime.
BattlePassData& Pass() {
    if (!GameData::bpData) GameData::bpData = std::make_shared<BattlePassData>();
    return *GameData::bpData;
}
} // namespace

BPQuestHandler::~BPQuestHandler() = default;

void BPQuestHandler::Init() {
    if (_init) return;
    _init = true;
    BattlePassData& bp = Pass();
    // Only lengthened: entries past the authored quests stay in the save untouched.
    if (bp.quests.size() < _data.size()) bp.quests.resize(_data.size());
    // A saved counter is never negative; one past its target is simply complete.
    for (DailyQuest& q : bp.quests) q.count = std::max(q.count, 0);
    for (size_t i = 0; i < _data.size(); ++i) {
        const QuestData& d = _data[i];
        if (d.item)
            d.item->SetData(static_cast<int>(i), d.description, d.rwCount, d.targetCount, d.backSprite, d.isWeekly);
    }
    _subs.Add(EventManager::EnemyDeath, [this](bool) { KillEnemyEvent(); });
    _subs.Add(EventManager::Summon, [this] { SummonEvent(); });
    _subs.Add(EventManager::QuestEvent, [this](EnumData::BpQestType type) {
        using T = EnumData::BpQestType;
        // Kills, summons and logins reach AddQuestPoint by their own routes; letting them through
        // here as well could count one event twice.
        if (type == T::bossRush || type == T::goldRush || type == T::daily || type == T::idleReward)
            AddQuestPoint(type);
    });
    if (_clock) {
        _clock->dayInGameEvent += [this] { UpdateDailyQuest(); };
        _clock->everySecondEvent += [this] {
            _starting = false;
            UpdateTime();
        };
    }
    // Comes after the tiles have their data and the saved list its length, since counting writes
    // to both.
    LoginEvent();
    _starting = _clock != nullptr;
    UpdateTime();
}

void BPQuestHandler::UpdateDailyQuest() {
    BattlePassData& bp = Pass();
    if (bp.quests.size() < _data.size()) bp.quests.resize(_data.size());
    bp.dayCount = std::clamp(bp.dayCount, 0, 7);
    // The week is judged on the count before this day is added. At 7 the weekly quests are
    // cleared, the count drops to 0 and then rises to 1 below; six more day changes bring it back
    // to 7 and the seventh clears again.
    const bool weekOver = bp.dayCount >= 7;
    bool anyWeekly = false;
    for (size_t i = 0; i < _data.size(); ++i) {
        anyWeekly = anyWeekly || _data[i].isWeekly;
        if (!_data[i].isWeekly || weekOver) bp.quests[i] = DailyQuest{};
    }
    if (weekOver && anyWeekly) bp.dayCount = 0;
    // The day change of a start comes after the start was counted: the start that opens a
    // new day (or week) counts for it.
    if (_starting)
        for (int i : IndexForType(EnumData::BpQestType::login))
            if (!_data[static_cast<size_t>(i)].isWeekly || weekOver)
                SafeMath::Increment(bp.quests[static_cast<size_t>(i)].count);
    Refresh();
    bp.dayCount = std::min(bp.dayCount + 1, 7);
    UpdateTime();
}

void BPQuestHandler::UpdateTime() {
    const double seconds = DateTimeManager::SecondsToMidnight();
    const int32_t days = GameData::bpData ? GameData::bpData->DaysLeft() : 7;
    const std::string daily = MyString::GetHMS(seconds);
    const std::string weekly = "d" + std::to_string(days) + ":" + MyString::GetHM(seconds);
    for (const QuestData& d : _data)
        if (d.item) d.item->SetTimer(d.isWeekly ? weekly : daily);
}

void BPQuestHandler::AddQuestPoint(EnumData::BpQestType type) {
    BattlePassData& bp = Pass();
    if (bp.quests.size() < _data.size()) bp.quests.resize(_data.size());
    // Counting goes on past the target and after the claim.
    for (int i : IndexForType(type)) {
        SafeMath::Increment(bp.quests[static_cast<size_t>(i)].count);
        if (BPQuestItem* item = _data[static_cast<size_t>(i)].item) item->SetUI();
    }
}

// Gives indices because each one addresses both _data and bp.quests. Several quests may share a
// kind, such as a daily and a weekly one, and one event then counts for all of them.
std::vector<int> BPQuestHandler::IndexForType(EnumData::BpQestType type) const {
    std::vector<int> out;
    for (size_t i = 0; i < _data.size(); ++i)
        if (_data[i].type == type) out.push_back(static_cast<int>(i));
    return out;
}

// Asks the tiles, so a quest without one is never reported.
bool BPQuestHandler::anyClaimable() const {
    for (const QuestData& d : _data)
        if (d.item && d.item->claimable()) return true;
    return false;
}

void BPQuestHandler::Refresh() {
    for (const QuestData& d : _data)
        if (d.item) d.item->SetUI();
}
