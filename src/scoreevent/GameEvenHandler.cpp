// The score event's ladder, its own bonus with the daily uses and cooldown, and its timers.
#include "scoreevent/GameEvenHandler.h"

#include <algorithm>
#include <cstdio>

#include "battlepass/BattlePassHandler.h"
#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "scoreevent/EventRewardUIItem.h"
#include "scoreevent/ScoreItem.h"

namespace scoreevent {

namespace {
// A day holds 86400 s: a longer cooldown would outlast its three daily uses.
constexpr int32_t kMaxCooldown = 86400;
} // namespace

// Reads the catalog and throws an AssetError at the first rule broken, naming the field. The rest
// of the class leans on what is checked here: at least one milestone, and scores that strictly
// rise, so the last milestone holds the highest score.
GameEvenHandler::Settings GameEvenHandler::LoadData() {
    auto files = engine::LoadCatalog<Settings>(engine::Services::assets(), "Events/Score");
    if (files.size() != 1) throw engine::AssetError("Events/Score: one score event expected");
    Settings s = files.front();
    const std::string where = "Events/Score: ";
    if (s._reainingTime < 0 || s._reainingTime > kMaxCooldown)
        throw engine::AssetError(where + "_reainingTime must lie in 0 to " + std::to_string(kMaxCooldown));
    if (s._milestones.empty()) throw engine::AssetError(where + "_milestones: at least one milestone expected");
    // Starting from 0 makes the first score at least 1. Scores of 5, 12, 12 fail at
    // _milestones[2], since 12 is not above 12.
    int32_t last = 0;
    for (size_t i = 0; i < s._milestones.size(); ++i) {
        const MilestoneData& m = s._milestones[i];
        const std::string at = where + "_milestones[" + std::to_string(i) + "].";
        // Points come one at a time: each one can ready one milestone.
        if (m.score <= last) throw engine::AssetError(at + "score must be above the milestone before it and 0");
        if (m.score > 1000000) throw engine::AssetError(at + "score must be at most 1000000");
        if (m._count < 1) throw engine::AssetError(at + "_count must be at least 1");
        if (m._reward.icon().empty()) throw engine::AssetError(at + "_reward: no icon");
        last = m.score;
    }
    return s;
}

// The pending timer captures this, so it must not outlive the handler.
GameEvenHandler::~GameEvenHandler() { engine::Scheduler::Cancel(_loop); }

// Brings saved values into the ranges of the loaded ladder: with a last score of 50, a saved 70
// becomes 50. The claim flags only grow, new ones starting as false, so Init can index them for
// each milestone. Growing them is not reported, a clamped number is.
void GameEvenHandler::ClampState() {
    GameEventData& d = GameData::gameEventData;
    const GameEventData before = d;
    if (d.isReceived.size() < _data.size()) d.isReceived.resize(_data.size(), false);
    d.score = std::clamp(d.score, 0, lastScore());
    d.adCount = std::clamp(d.adCount, 0, kAdsPerDay);
    d.remainingTime = std::clamp(d.remainingTime, 0, _reainingTime);
    if (before.score != d.score || before.adCount != d.adCount || before.remainingTime != d.remainingTime)
        std::fprintf(stderr,
                     "waveforge: score event: saved values out of range held to them (points %d to %d, bonuses "
                     "left %d to %d, cooldown %d to %d)\n",
                     before.score, d.score, before.adCount, d.adCount, before.remainingTime, d.remainingTime);
}

// Runs once, as a second pass would add the handlers again. ClampState comes first because the
// loop below reads isReceived by milestone index.
void GameEvenHandler::Init() {
    if (_init) return;
    _init = true;
    ClampState();
    const GameEventData& d = GameData::gameEventData;
    // Counts the milestones reached, which also makes it the index of the next one. With scores
    // 10, 20, 30 and 20 points saved, it ends at 2.
    _level = 0;
    for (size_t i = 0; i < _data.size(); ++i) {
        const EventData& e = _data[i];
        const int index = static_cast<int>(i);
        if (e.item) {
            e.item->Init(index);
            e.item->getRwEvent += [this](int32_t k) { GetReward(k); };
        }
        if (e.scoreItem) {
            e.scoreItem->SetScore(e.score);
            e.scoreItem->SetState(false);
        }
        // This must follow the item's Init, which locks the item and turns its button off.
        if (d.score >= e.score) {
            SetRady(index);
            _level = index + 1;
        }
        // Only restores the look of a claimed reward; nothing is granted again, since the item's
        // ReceiveReward is not involved.
        if (d.isReceived[i]) SetReceived(index);
    }
    if (_adButton)
        _adButton->onClick += [this] {
            if (_ads) _ads->ShowReward(ADID);
        };
    // Each completed ad adds a point whatever its id. One with this event's ADID gets a second in
    // GetAdItem, so 7 points become 9.
    if (_ads)
        _subs.Add(_ads->completeEvent, [this](const std::string& id) {
            AddPoint();
            GetAdItem(id);
        });
    SetTotalText();
    SetCountText();
    Loop(true);
}

// Without a clock it returns before setting the flag, so a later call can still subscribe.
void GameEvenHandler::InitTimeEvents() {
    if (_timeEvents || !_clock) return;
    _timeEvents = true;
    _subs.Add(_clock->dayInGameEvent, [this] { ReloadAd(); });
    _subs.Add(_clock->setTimeOffline, [this](int32_t away) { SetRemainingTime(away); });
}

// Each run books the next one a second later. The first run passes 0, so starting up costs the
// cooldown nothing but still refreshes the button and its text.
void GameEvenHandler::Loop(bool first) {
    const std::string left = BattlePassHandler::WeekLeftText();
    if (_timeText) _timeText->SetText("TIME LEFT " + left);
    if (_iconTimeText) _iconTimeText->SetText(left);
    SetRemainingTime(first ? 0 : 1);
    // Real time: the cooldown runs while the game is frozen.
    _loop = engine::Scheduler::After(1, engine::TimeKind::real, [this] {
        // This timer has fired, so its id is dropped before Loop stores the next one.
        _loop = 0;
        Loop(false);
    });
}

void GameEvenHandler::SetTotalText() {
    const int32_t score = GameData::gameEventData.score;
    if (_totalText) _totalText->SetText(std::to_string(score));
    // The casts keep the fraction: 15 of 60 points fills 0.25, where whole-number division would
    // give 0.
    if (_progressBar && lastScore() > 0)
        _progressBar->SetFill(static_cast<float>(score) / static_cast<float>(lastScore()));
}

// Stops at the last score. One check per point is enough, because scores strictly rise: with
// milestones at 3 and 5, going from 2 to 3 readies index 0 and moves _level to 1, and 5 readies
// index 1.
void GameEvenHandler::AddPoint() {
    GameEventData& d = GameData::gameEventData;
    if (_data.empty() || d.score >= lastScore()) return;
    ++d.score;
    SetTotalText();
    if (static_cast<size_t>(_level) < _data.size() && d.score >= _data[static_cast<size_t>(_level)].score) {
        SetRady(_level);
        ++_level;
    }
}

void GameEvenHandler::SetRady(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _data.size()) return;
    const EventData& e = _data[static_cast<size_t>(index)];
    if (e.item) e.item->SetUnlock();
    if (e.scoreItem) e.scoreItem->SetState(true);
}

void GameEvenHandler::SetReceived(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _data.size()) return;
    const EventData& e = _data[static_cast<size_t>(index)];
    if (e.item) e.item->SetReceived();
    if (e.scoreItem) e.scoreItem->SetState(true);
    if (static_cast<size_t>(index) + 1 == _data.size() && _eventIcon) _eventIcon->SetActive(false);
}

// Reached through the item's getRwEvent, after the item has granted the reward and marked itself,
// so only the saved flag and the entry icon are left to update.
void GameEvenHandler::GetReward(int index) {
    std::vector<bool>& received = GameData::gameEventData.isReceived;
    if (index < 0 || static_cast<size_t>(index) >= received.size()) return;
    received[static_cast<size_t>(index)] = true;
    // The ladder is done once its last reward is taken: the entry goes.
    if (static_cast<size_t>(index) + 1 == _data.size() && _eventIcon) _eventIcon->SetActive(false);
}

void GameEvenHandler::GetAdItem(const std::string& adID) {
    if (adID != ADID) return;
    AddPoint(); // the event's own bonus counts twice
    GameEventData& d = GameData::gameEventData;
    // With no uses left the points still count, but no cooldown starts. Otherwise one use goes and
    // the full cooldown begins: with 2 left and a setting of 600, it becomes 1 left and 600
    // seconds.
    if (d.adCount > 0) {
        --d.adCount;
        d.remainingTime = _reainingTime;
        ++bonusesTaken;
    }
    SetCountText();
}

// Shows the countdown only while a use remains to wait for. With 2 uses and 90 seconds left, the
// time shows and the button is off; at 0 seconds the count returns and the button is on. With no
// uses, the count shows and the button stays off.
void GameEvenHandler::SetCountText() {
    const GameEventData& d = GameData::gameEventData;
    if (d.remainingTime <= 0 || d.adCount <= 0) {
        if (_countText) _countText->SetText("(" + std::to_string(d.adCount) + "/" + std::to_string(kAdsPerDay) + ")");
        if (_adButton) _adButton->interactable = d.adCount > 0;
    } else {
        if (_countText) _countText->SetText(MyString::GetMS(d.remainingTime));
        if (_adButton) _adButton->interactable = false;
    }
}

// Refills the uses but leaves a running cooldown, which still holds the button off.
void GameEvenHandler::ReloadAd() {
    GameData::gameEventData.adCount = kAdsPerDay;
    SetCountText();
}

// Shared by the one-second loop and the time spent offline. With 30 seconds left, 45 away gives 0,
// and -20 leaves 30.
void GameEvenHandler::SetRemainingTime(int sec) {
    GameEventData& d = GameData::gameEventData;
    // The cooldown never grows: time away from a clock set back counts as none.
    d.remainingTime = std::max(d.remainingTime - std::max(sec, 0), 0);
    SetCountText();
}

std::string GameEvenHandler::ReportText() const {
    // Before Init, _level has not been worked out from the saved score, so the report is empty.
    if (!_init) return {};
    const GameEventData& d = GameData::gameEventData;
    const long claimed = std::count(d.isReceived.begin(), d.isReceived.end(), true);
    return "score event: " + std::to_string(d.score) + " of " + std::to_string(lastScore()) + " points, " +
           std::to_string(_level) + " of " + std::to_string(_data.size()) + " milestones reached, " +
           std::to_string(claimed) + " claimed, " + std::to_string(bonusesTaken) + " event bonuses taken\n";
}

} // namespace scoreevent
