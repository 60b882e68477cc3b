// The daily quest list: its saved progress, its counting and its daily reset.
#include "quests/DailyQuest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "quests/DailyQuestItem.h"
#include "ui/NotificationItem.h"

namespace quests {

namespace {
// Counts game events toward a list of daily quests, stores the counts in the save and keeps the
// rows and the badge in step. Init fits the saved list to the authored one, fills the rows and
// subscribes; an event then finds its quests with GetIndex and hands their positions to
// ChangeData. saved() picks the event's list or the main one, and a position names the same quest
// there and in _questData. The day event clears the progress and puts the rows back in order.
constexpr double kDay = 86400;
}

// The enum's number indexes the names, so their order must follow QuestType; a number out of range
// gives "unknown".
const char* DailyQuest::TypeName(QuestType type) {
    static constexpr const char* kNames[kQuestTypeCount] = {"questComplete", "levelComplete", "watchAd",  "summon",
                                                            "kill",          "bossRush",      "goldRush", "blesing",
                                                            "roulette",      "finishGame"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kQuestTypeCount ? kNames[i] : "unknown";
}

// The timer's callback holds this object, so it must not outlive it.
DailyQuest::~DailyQuest() { engine::Scheduler::Cancel(_timer); }

// Event mode dereferences gEData(), so the event's record must exist before Init or any counting.
std::vector<::DailyQuest>& DailyQuest::saved() {
    return _isEvent ? GameData::gEData()->dQuest : GameData::questData.daily;
}

void DailyQuest::Init() {
    if (_init) return;
    _init = true;
    std::vector<::DailyQuest>& s = saved();
    // Another number of quests than the saved one: the saved progress no longer fits.
    if (s.size() != _questData.size()) {
        if (!s.empty())
            std::fprintf(stderr,
                         "waveforge: the saved %s daily quests (%zu) do not fit the list of %zu; they start over\n",
                         _isEvent ? "event" : "main", s.size(), _questData.size());
        s.assign(_questData.size(), {});
    }
    // Rows get their manager and position before an event or the first Tick can refresh them.
    SetItemData();
    _subs.Add(EventManager::WaveComplete, [this] { LevelComplete(); });
    _subs.Add(EventManager::EnemyDeath, [this](bool) { AddKills(); });
    _subs.Add(EventManager::Summon, [this] { Summon(); });
    _subs.Add(EventManager::QuestEvent, [this](EnumData::BpQestType t) { DungeComplete(t); });
    if (_adService) _subs.Add(_adService->completeEvent, [this](const std::string& id) { WatchAd(id); });
    if (_clock) _subs.Add(_clock->dayInGameEvent, [this] { ClearDailyQuest(); });
    _timer = engine::Scheduler::Every(1, engine::TimeKind::scaled, [this] { Tick(); });
    Tick();
    SetNotification();
}

void DailyQuest::Tick() {
    if (_timeCounter) {
        const double now = engine::Services::clock().SecondsStamp();
        // Time left to the next multiple of 86400: a stamp of 90000 is 3600 into its day, which
        // leaves 82800 seconds, or 23 hours.
        _timeCounter->SetText(MyString::GetHMS(kDay - std::fmod(now, kDay)));
    }
    const bool blessed = std::any_of(GameData::blessings.begin(), GameData::blessings.end(),
                                     [](const BlessingData& b) { return b.overTime > 1; });
    // Adds one per Tick however many blessings run, so these quests measure how long a blessing
    // lasts, not how many were taken.
    if (blessed) ChangeData(GetIndex(QuestType::blesing));
}

void DailyQuest::SetItemData() {
    for (size_t i = 0; i < _questData.size(); ++i) {
        const DailyQData& q = _questData[i];
        if (!q.item) continue;
        q.item->dailyQuestManager = this;
        q.item->isEvent = _isEvent;
        q.item->SetData(q.type, q.description, q.count, q.rwCount, q.ad, static_cast<int>(i), q.rwItem);
    }
    _dataIsSet = true;
    PlaceRows();
}

// Several quests may share a type, and one event then advances them all; with none the list is
// empty and ChangeData does nothing.
std::vector<int> DailyQuest::GetIndex(QuestType type) const {
    std::vector<int> at;
    for (size_t i = 0; i < _questData.size(); ++i)
        if (_questData[i].type == type) at.push_back(static_cast<int>(i));
    return at;
}

void DailyQuest::ChangeData(const std::vector<int>& positions) {
    std::vector<::DailyQuest>& s = saved();
    for (int i : positions) {
        if (i < 0 || static_cast<size_t>(i) >= s.size()) continue;
        // A saved counter is held to 0 and up; counting past the target goes on.
        s[static_cast<size_t>(i)].count = SafeMath::Add(std::max(s[static_cast<size_t>(i)].count, 0), 1);
        if (DailyQuestItem* row = _questData[static_cast<size_t>(i)].item) row->SetData();
    }
    if (!positions.empty()) SetNotification();
}

void DailyQuest::LevelComplete() {
    // WaveComplete is raised for other waves too; only one that finds level.wave at 4 counts as a
    // level.
    if (GameData::level.wave == 4) ChangeData(GetIndex(QuestType::levelComplete));
}
void DailyQuest::Summon() { ChangeData(GetIndex(QuestType::summon)); }
void DailyQuest::AddKills() { ChangeData(GetIndex(QuestType::kill)); }
void DailyQuest::WatchAd(const std::string&) { ChangeData(GetIndex(QuestType::watchAd)); }
void DailyQuest::SpinRoulette() { ChangeData(GetIndex(QuestType::roulette)); }
void DailyQuest::FinishGame() { ChangeData(GetIndex(QuestType::finishGame)); }

void DailyQuest::DungeComplete(EnumData::BpQestType type) {
    if (type == EnumData::BpQestType::bossRush) ChangeData(GetIndex(QuestType::bossRush));
    if (type == EnumData::BpQestType::goldRush) ChangeData(GetIndex(QuestType::goldRush));
}

void DailyQuest::QuestComplete() {
    if (!_isEvent) ++claimed;
    ChangeData(GetIndex(QuestType::questComplete));
    // This comes back to DungeComplete here, which ignores the daily type, so a claim does not
    // count twice.
    EventManager::QuestEvent.Raise(EnumData::BpQestType::daily);
    // Needed even after ChangeData, which leaves the badge alone when the list has no
    // questComplete quest.
    SetNotification();
}

void DailyQuest::SetNotification() {
    if (!_notification) return;
    const std::vector<::DailyQuest>& s = saved();
    bool any = false;
    // The badge lights for a target reached but not yet claimed: 10 of 10 lights it until complete
    // is set.
    for (size_t i = 0; i < _questData.size() && i < s.size(); ++i)
        any = any || (!s[i].complete && s[i].count >= _questData[i].count);
    _notification->SetNotification(any);
}

void DailyQuest::ClearDailyQuest() {
    if (_isEvent) {
        const std::shared_ptr<GhostEventData>& ev = GameData::gEData();
        // An event that is over keeps its last day's list.
        if (!ev || ev->dQuest.empty() || engine::Services::clock().SecondsStamp() > ev->eventTime) return;
    } else if (GameData::questData.daily.empty()) {
        return;
    }
    for (::DailyQuest& q : saved()) q = {};
    // Matters only for a call made before Init, which fills the rows before it subscribes to the
    // day event.
    if (!_dataIsSet) SetItemData();
    // Flags and sibling order are restored for the whole list before the next loop refreshes any
    // row, so no row is refreshed in a half-reset list.
    for (DailyQData& q : _questData)
        if (q.item) {
            q.item->_isComplete = false;
            q.item->_atBottom = false;
            if (q.item->object()) q.item->object()->SetSiblingIndex(q.item->_index);
        }
    for (DailyQData& q : _questData)
        if (q.item) q.item->SetData();
    PlaceRows();
    SetNotification();
}

// Places rows by sibling index, not list position, so it must run again after the order changes.
// With a spacing of 120, sibling 2 sits at y 240; a spacing of zero or less leaves the rows where
// they are.
void DailyQuest::PlaceRows() {
    if (_rowSpacing <= 0) return;
    for (DailyQData& q : _questData)
        if (q.item && q.item->object())
            q.item->object()->localPosition.y = _rowSpacing * static_cast<float>(q.item->object()->GetSiblingIndex());
}

} // namespace quests
