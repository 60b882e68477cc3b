// The rivals' progress, the ranking, the claim and the checks on what the save holds.
#include "ghostevent/LeaderBordManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analytics/GameAnalitic.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/LeaderItem.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

namespace {
// Held to [0, kMaxScore]; not a number or infinite counts as nothing.
float SaneScore(float s) {
    // The finite test is needed because a value that is not a number is not below 0 either and
    // would pass the second test. Infinity gives 0 here, not kMaxScore.
    if (!std::isfinite(s) || s < 0) return 0;
    return std::min(s, LeaderBordManager::kMaxScore);
}
} // namespace

LeaderBordManager::Settings LeaderBordManager::LoadSettings() {
    auto files = engine::LoadCatalog<Settings>(engine::Services::assets(), "Events/Ghost/Leaderboard");
    if (files.size() != 1) throw engine::AssetError("Events/Ghost/Leaderboard: one settings record expected");
    Settings s = files.front();
    const std::string where = "Events/Ghost/Leaderboard: ";
    if (s._spread < 0) throw engine::AssetError(where + "_spread must not be negative");
    // Every interval lasts at least a second, so a long absence replays in finite steps.
    if (s._secondsToUpdate - s._spread < 1)
        throw engine::AssetError(where + "_secondsToUpdate less _spread must be at least 1");
    // The same limit caps the credit in UpdateTime and Advance, so an accepted head start is not
    // cut short there.
    if (s._startTime < 0 || s._startTime > kMaxReplaySeconds)
        throw engine::AssetError(where + "_startTime must lie in 0 to " + std::to_string(kMaxReplaySeconds));
    if (s._rewards.empty()) throw engine::AssetError(where + "_rewards: at least one tier expected");
    // The position the next tier must start at. Tiers have to follow each other from 1 without gap
    // or overlap: after tiers 1 to 1 and 2 to 5, the third must start at 6. TierOf relies on this
    // and compares last positions alone.
    int32_t next = 1;
    for (size_t i = 0; i < s._rewards.size(); ++i) {
        const RewardsData& t = s._rewards[i];
        const std::string at = where + "_rewards[" + std::to_string(i) + "].";
        if (t.minPos != next) throw engine::AssetError(at + "minPos must be " + std::to_string(next));
        if (t.maxPos != 0 && t.maxPos < t.minPos) throw engine::AssetError(at + "maxPos must be 0 or at least minPos");
        if (t.rewards.empty()) throw engine::AssetError(at + "rewards: at least one reward expected");
        for (size_t k = 0; k < t.rewards.size(); ++k) {
            const std::string r = at + "rewards[" + std::to_string(k) + "].";
            if (t.rewards[k].count < 1) throw engine::AssetError(r + "count must be at least 1");
            if (t.rewards[k].item.icon().empty()) throw engine::AssetError(r + "item: no icon");
        }
        next = t.lastPos() + 1;
    }
    return s;
}

std::vector<PlayerItem> LeaderBordManager::LoadLeaders() {
    auto items = engine::LoadIndexedCatalog<PlayerItem>(engine::Services::assets(), "Events/Leaders");
    if (items.size() < 2) throw engine::AssetError("Events/Leaders: the player and at least one rival expected");
    for (const PlayerItem& p : items) {
        const std::string at = "Events/Leaders: slot " + std::to_string(p._index) + ": ";
        if (p._icon.empty()) throw engine::AssetError(at + "_icon must not be empty");
        if (p._name.empty()) throw engine::AssetError(at + "_name must not be empty");
        // Slot 0 is the player, whose score comes from the pass points, so the rate checks below
        // are for rivals.
        if (p._index == 0) continue; // the player: no rate
        if (p._scorePerDay < 1 || p._scorePerDay > 1000000)
            throw engine::AssetError(at + "_scorePerDay must lie in 1 to 1000000");
        // Held to the rate itself, so that the rate less its spread cannot fall below 0.
        if (p._spread < 0 || p._spread > p._scorePerDay)
            throw engine::AssetError(at + "_spread must lie in 0 to _scorePerDay");
    }
    return items;
}

// Checks settings and cast together, which neither loader can do alone. Slot 1 is the one tested
// because UpdateTime takes its score below 1 as the sign that the rivals have not gained yet; a
// first gain smaller than a point would let the head start be given again.
void LeaderBordManager::CheckCast(const Settings& settings, const std::vector<PlayerItem>& leaders) {
    if (leaders.size() < 2) throw engine::AssetError("Events/Leaders: the player and at least one rival expected");
    const PlayerItem& first = leaders[1];
    // Lowest rate times shortest interval, as a share of a day. A rate of 1000 less 200 over 240
    // seconds gives about 2.2 points and passes; a lowest rate of 100 gives about 0.28 and is
    // refused.
    const double slowest = static_cast<double>(first._scorePerDay - first._spread) *
                           static_cast<double>(settings._secondsToUpdate - settings._spread) / 86400.0;
    if (slowest < 1)
        throw engine::AssetError("Events/Leaders: slot 1: its slowest interval must give at least one point");
}

double LeaderBordManager::SecondsToEventEnd() {
    const double end = GameData::gEData()->eventTime;
    // With no usable end time the answer is infinity, which is not below 0, so callers do not take
    // the event for finished. They test for a finite value to tell this case apart.
    if (end == 0 || !std::isfinite(end)) return std::numeric_limits<double>::infinity();
    // Both times count in days, so half a day ahead gives 43200 seconds. After the end the result
    // is negative.
    return (end - GhostEventData::NowOADate()) * 86400.0;
}

// An interval of 300 with a spread of 60 is meant to span 240 to 360, the same range ClampState
// accepts from the save. The two must be changed together.
int32_t LeaderBordManager::DrawInterval() { return _secondsToUpdate + _random.Range(-_spread, _spread + 1); }

void LeaderBordManager::ClampState() {
    std::vector<LeaderData>& saved = GameData::gEData()->leaders;
    const size_t n = _leaders.size();
    // Noted before the resize, so that a first start with no saved slots is not reported as a save
    // with slots missing.
    const bool fresh = saved.empty();
    const size_t before = saved.size();
    if (before > n)
        std::fprintf(stderr, "waveforge: ghost leaderboard: %zu saved slots beyond the cast of %zu dropped\n",
                     before - n, n);
    saved.resize(n);
    const int32_t shortest = _secondsToUpdate - _spread, longest = _secondsToUpdate + _spread;
    int held = 0;
    for (size_t j = 0; j < n; ++j) {
        LeaderData& d = saved[j];
        // A copy to compare with after the repairs; the count at the end of the loop covers slots
        // the save really held.
        const LeaderData was = d;
        d.score = SaneScore(d.score);
        if (j == 0) continue; // the player's score is the pass points
        // A new slot, and one whose interval the authored settings cannot give, start an
        // interval afresh; the first gain comes at the next update. Its length is drawn
        // then (0 until), so that a board the event has not reached yet takes nothing from
        // the game's one random sequence.
        if (j >= before || (d.time != 0 && (d.time < shortest || d.time > longest))) {
            d.time = 0;
            d.timeToUpdate = 0;
        }
        // Comes after the reset above because the interval is the upper bound: a timer of 500 in
        // an interval of 300 becomes 300, and with an interval of 0 the timer is 0 as well.
        d.timeToUpdate = std::clamp(d.timeToUpdate, 0, d.time);
        if (j < before && (was.score != d.score || was.time != d.time || was.timeToUpdate != d.timeToUpdate)) ++held;
    }
    if (!fresh && before < n)
        std::fprintf(stderr, "waveforge: ghost leaderboard: %zu slots missing from the save start afresh\n",
                     n - before);
    if (held > 0)
        std::fprintf(stderr, "waveforge: ghost leaderboard: %d saved rivals held to sane scores and timers\n", held);
}

void LeaderBordManager::Init() {
    if (_init) return;
    _init = true;
    // The cast must be known before ClampState, which cuts or fills the saved slots to its size.
    _leaders = _leaderAssets.empty() ? LoadLeaders() : _leaderAssets;
    // Each session its own draws, the same for the same seed and save.
    _random = engine::RandomStream(engine::Random::seed() ^ 0x6C656164657273ull ^
                                   (static_cast<uint64_t>(GameData::dateValue.sessionCount) << 32));
    ClampState();
    if (_clock) {
        _subs.Add(_clock->everySecondEvent, [this] { UpdateTime(1); });
        // Time away arrives as one sum and takes the same path as the one-second ticks, so
        // UpdateTime has to cope with large values.
        _subs.Add(_clock->setTimeOffline, [this](int32_t away) { UpdateTime(away); });
    }
    _subs.Add(EventManager::CurrencyChange, [this](EventManager::CurrencyType type, bool) {
        if (type == EventManager::CurrencyType::ghostPassPoint) AddLeaderPoint();
    });
    if (_claimButton) {
        _claimButton->onClick += [this] { GetReward(); };
        // Hidden until UpdateTime finds the event over with the reward not yet taken and calls
        // ShowClaim.
        _claimButton->object()->SetActive(false);
    }
    _sort.resize(_leaders.size());
    // Starts in slot order, which settles the first ties: at equal scores the player, slot 0,
    // ranks ahead of the rivals. It has to be filled before AddLeaderPoint below, which ranks by
    // it.
    for (size_t i = 0; i < _sort.size(); ++i) _sort[i] = static_cast<int>(i);
    for (RewardsData& t : _rewards)
        if (t.rObject) t.rObject->SetData(t.rewards, t.minPos, t.maxPos);
    const bool received = GameData::gEData()->receivedLeaderReward;
    if (_entryButton) _entryButton->interactable = !received;
    if (_notification) _notification->SetNotification(false);
    // Copies the pass points into slot 0 and draws the first ranking, so the board is right before
    // any clock tick.
    AddLeaderPoint();
    SetTimeText(SecondsToEventEnd());
}

// Cuts to whole points, so 12.9 counts as 12 both on the board and in the ranking. A slot outside
// the saved list scores 0.
int LeaderBordManager::ScoreOf(int slot) const {
    const std::vector<LeaderData>& saved = GameData::gEData()->leaders;
    return slot >= 0 && static_cast<size_t>(slot) < saved.size()
               ? static_cast<int>(SaneScore(saved[static_cast<size_t>(slot)].score))
               : 0;
}

// Advances the rivals by the seconds given, shows the claim after the end and ranks again if
// someone gained. Until Init has run it does nothing.
void LeaderBordManager::UpdateTime(int seconds) {
    if (!_init) return;
    const std::vector<LeaderData>& saved = GameData::gEData()->leaders;
    if (saved.size() < _leaders.size()) return; // another part replaced the record: nothing to advance
    // A clock that went backwards counts as no time passed.
    seconds = std::max(seconds, 0);
    // The head start is given until the rivals' first gain has happened.
    if (saved.size() > 1 && saved[1].score < 1) seconds = _startTime;
    // Read once, so that the claim, the credit and the time text all judge the same moment.
    const double left = SecondsToEventEnd();
    if (left < 0 && !GameData::gEData()->receivedLeaderReward) ShowClaim();
    // While the event runs the rivals gain for the seconds given; an absence that spans the
    // end is credited up to the end, and nothing after it. No stretch of the event is longer
    // than the event itself.
    const double upToEnd = left >= 0 ? seconds : seconds + std::floor(left);
    // For 600 seconds away and an end 200.5 seconds ago, the floor gives -201 and the rivals are
    // credited with 399. If the end was 900 seconds ago the sum is negative and the credit is 0.
    const int credit = static_cast<int>(std::clamp(upToEnd, 0.0, static_cast<double>(kMaxReplaySeconds)));
    // An infinite remainder means no end time is set, and the rivals stand still until there is
    // one. The loop starts at 1 to leave out the player.
    if (std::isfinite(left) && credit > 0)
        for (size_t j = 1; j < _leaders.size(); ++j) Advance(credit, static_cast<int>(j));
    // _isChange is set when an interval has been completed, so most one-second ticks need no new
    // ranking.
    if (_isChange) {
        UpdateLeaders();
        _isChange = false;
    }
    SetTimeText(left);
}

void LeaderBordManager::SetLeaderTime(int second, int index) { Advance(SecondsToEventEnd() < 0 ? 0 : second, index); }

// Lets one rival live through the given seconds. An index of 0, the player, or one outside the
// save or the cast is ignored.
void LeaderBordManager::Advance(int second, int index) {
    std::vector<LeaderData>& saved = GameData::gEData()->leaders;
    if (index < 1 || static_cast<size_t>(index) >= saved.size() || static_cast<size_t>(index) >= _leaders.size())
        return;
    LeaderData& d = saved[static_cast<size_t>(index)];
    const PlayerItem& rival = _leaders[static_cast<size_t>(index)];
    int32_t s = std::clamp(second, 0, kMaxReplaySeconds);
    // An interval of 0 is the mark ClampState leaves for a slot that starts afresh; its length is
    // drawn here, and the loop then uses it for the first gain.
    if (d.time == 0) d.time = DrawInterval();
    // Each interval replayed with its own rate and length.
    while (d.timeToUpdate - s <= 0) {
        // The gain is worked out from the interval just finished, so it must come before d.time is
        // replaced by the next one.
        d.score = SaneScore(d.score + rival.ClaclulateScore(d.time, _random));
        // Kept because the timer is overwritten below, while the seconds used up are those that
        // were left on the old one.
        const int32_t old = d.timeToUpdate;
        d.time = DrawInterval();
        d.timeToUpdate = d.time;
        _isChange = true;
        // With 40 seconds on the timer and 100 to spend, the first gain leaves 60. If the next
        // interval is 50, a second gain leaves 10, and a third interval of 70 ends the loop with
        // 60 still to run. Intervals of at least a second make the loop end.
        s -= old;
    }
    d.timeToUpdate -= s;
}

void LeaderBordManager::AddLeaderPoint() {
    std::vector<LeaderData>& saved = GameData::gEData()->leaders;
    // Before ClampState has sized the save there is no slot to write to.
    if (saved.empty()) return;
    // Slot 0 mirrors the pass points and is overwritten at each change, so a score set there by
    // other means does not last.
    saved[0].score = SaneScore(static_cast<float>(GameData::GetCurrency(EventManager::CurrencyType::ghostPassPoint)));
    UpdateLeaders();
}

void LeaderBordManager::UpdateLeaders() {
    // Best first by whole points; equal scores keep the order the last ranking left.
    std::stable_sort(_sort.begin(), _sort.end(), [this](int a, int b) { return ScoreOf(a) > ScoreOf(b); });
    for (size_t i = 0; i < _items.size(); ++i) {
        LeaderItem* row = _items[i];
        if (!row) continue;
        // Rows beyond the cast are hidden. With fewer rows than slots the lower places are not
        // listed, but they still count in the ranking.
        const bool shown = i < _sort.size();
        row->object()->SetActive(shown);
        if (!shown) continue;
        const int slot = _sort[i];
        const PlayerItem& p = _leaders[static_cast<size_t>(slot)];
        row->SetData(p._icon, p.pName(), ScoreOf(slot));
        row->SetPosition(static_cast<int>(i) + 1, slot == 0);
    }
    // GetPlayerPosition counts from 0, while the texts and the tiers count from 1.
    const int position = GetPlayerPosition() + 1;
    if (_playerItem && !_leaders.empty()) {
        _playerItem->SetData(_leaders[0]._icon, _leaders[0].pName(), ScoreOf(0));
        _playerItem->SetPosition(position, true);
    }
    if (_positionText) _positionText->SetText(std::to_string(position));
    // Below the last tier this is -1, which equals no index, so no tier is marked as current.
    const int tier = TierOf(position);
    for (size_t t = 0; t < _rewards.size(); ++t)
        if (_rewards[t].rObject) _rewards[t].rObject->SetCurrent(static_cast<int>(t) == tier);
}

int LeaderBordManager::GetPlayerPosition() const {
    const auto it = std::find(_sort.begin(), _sort.end(), 0);
    // 100 is returned while _sort does not hold the player, as before Init has filled it.
    return it == _sort.end() ? 100 : static_cast<int>(it - _sort.begin());
}

// Returns the first tier whose last position is not above the given one's place. With tiers ending
// at 1, 3 and 10, position 2 gives index 1 and position 11 gives -1.
int LeaderBordManager::TierOf(int position) const {
    // A tier authored as one position (maxPos 0) pays that position.
    for (size_t t = 0; t < _rewards.size(); ++t)
        if (_rewards[t].lastPos() >= position) return static_cast<int>(t);
    return -1;
}

void LeaderBordManager::GetReward() {
    ::GhostEventData& ge = *GameData::gEData();
    // Both conditions are checked again here, so the reward is paid once and not before the end,
    // whatever state the button is in.
    if (ge.receivedLeaderReward || !EventOver()) return;
    // Gains not yet ranked, such as those made through SetLeaderTime, must count before the
    // position is read.
    if (_isChange) {
        UpdateLeaders();
        _isChange = false;
    }
    const int tier = TierOf(GetPlayerPosition() + 1);
    // A place below the last tier pays nothing, but the claim is still closed and marked as
    // received below.
    if (tier >= 0) {
        for (const LeaderRewardsObject::RewardData& r : _rewards[static_cast<size_t>(tier)].rewards)
            r.item.GetReward(r.count);
        GameAnalitic::GELeaderRewrad(tier);
    }
    if (_claimButton) _claimButton->object()->SetActive(false);
    ge.receivedLeaderReward = true;
    if (_notification) _notification->SetNotification(false);
    if (_entryButton) _entryButton->interactable = false;
}

void LeaderBordManager::ShowClaim() {
    // UpdateTime calls this on each update after the end, so the current state is tested first and
    // nothing is switched on twice.
    if (_claimButton && !_claimButton->object()->activeSelf()) _claimButton->object()->SetActive(true);
    if (_notification && !_notification->isOn()) _notification->SetNotification(true);
}

void LeaderBordManager::SetTimeText(double secondsLeft) {
    if (!_timeText) return;
    // The case without an end time is taken first: infinity is not negative and would otherwise go
    // to RemainingText.
    if (!std::isfinite(secondsLeft))
        _timeText->SetText("");
    else if (secondsLeft < 0)
        _timeText->SetText(MyString::SetColorText(GhostEventManager::kOverText));
    else
        _timeText->SetText(GhostEventManager::RemainingText(secondsLeft));
}

std::string LeaderBordManager::ReportText() const {
    // Empty before Init or without a cast, when there is no ranking to report.
    if (!_init || _leaders.empty()) return {};
    const bool claimed = GameData::gEData()->receivedLeaderReward;
    const int position = GetPlayerPosition() + 1;
    const double left = SecondsToEventEnd();
    std::string state = !std::isfinite(left) ? "event not opened" : left < 0 ? "event over" : "event running";
    return "ghost leaderboard: position " + std::to_string(position) + " of " + std::to_string(_leaders.size()) +
           " with " + std::to_string(ScoreOf(0)) + " points, " + state + ", tier " +
           (claimed ? "claimed" : "not claimed") + "\n";
}

} // namespace ghostevent
