// The ghost event's leaderboard: the player against a cast of simulated rivals who gain
// score in chunks at irregular intervals, also while the game is closed; the player's score
// is the event's pass points. Once the event is over the player claims the tier of their
// final position, once.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Subscription.h"
#include "ghostevent/LeaderRewardsObject.h"
#include "ghostevent/PlayerItem.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class DateTimeManager;
class NotificationItem;

namespace ghostevent {

class LeaderItem;

class LeaderBordManager final : public engine::Behaviour {
public:
    // A saved score above this is damaged: no rival earns it in nine days, and its truncation
    // must fit an int.
    static constexpr float kMaxScore = 1.0e9f;
    // The event lasts nine days: no absence during it is longer.
    static constexpr int32_t kMaxReplaySeconds = 9 * 86400;

    struct RewardsData {
        int32_t minPos = 1;
        int32_t maxPos = 0; // 0: the single position minPos
        LeaderRewardsObject* rObject = nullptr;
        std::vector<LeaderRewardsObject::RewardData> rewards;
        template <class V> void Visit(V& v) {
            v("minPos", minPos);
            v("maxPos", maxPos);
            v("rewards", rewards);
        }
        // The last position the tier pays.
        int32_t lastPos() const { return maxPos != 0 ? maxPos : minPos; }
    };
    // The authored settings, as the "Events/Ghost/Leaderboard" folder holds them.
    struct Settings {
        int32_t _secondsToUpdate = 1800;
        int32_t _spread = 0;
        int32_t _startTime = 0;
        std::vector<RewardsData> _rewards;
        template <class V> void Visit(V& v) {
            v("_secondsToUpdate", _secondsToUpdate);
            v("_spread", _spread);
            v("_startTime", _startTime);
            v("_rewards", _rewards);
        }
    };
    // Read and checked strictly; throw engine::AssetError naming the file and field.
    static Settings LoadSettings();
    static std::vector<PlayerItem> LoadLeaders();
    // The head start lasts until rival slot 1 has a whole point: its slowest interval must
    // give one, or every second would grant the head start again.
    static void CheckCast(const Settings& settings, const std::vector<PlayerItem>& leaders);

    // Authored configuration.
    int32_t _secondsToUpdate = 1800; // mean interval between a rival's gains
    int32_t _spread = 0;             // ± deviation of the interval
    int32_t _startTime = 0;          // the rivals' head start, in seconds of gains
    std::vector<LeaderItem*> _items; // the displayed rows, top down
    std::vector<RewardsData> _rewards;
    std::vector<PlayerItem> _leaderAssets; // the cast by slot; empty: loaded at Init

    // Scene references (any may be null).
    DateTimeManager* _clock = nullptr;
    LeaderItem* _playerItem = nullptr;
    engine::ui::Text* _positionText = nullptr;
    engine::ui::Text* _timeText = nullptr;
    engine::ui::Button* _claimButton = nullptr;
    NotificationItem* _notification = nullptr; // the claim's badge
    engine::ui::Button* _entryButton = nullptr;

    void Init();
    void UpdateTime(int seconds);
    // Advances rival `index` by `second`, or by nothing once the event is over.
    void SetLeaderTime(int second, int index);
    void AddLeaderPoint();
    void UpdateLeaders();
    // 0-based; 100 when the player is not ranked.
    int GetPlayerPosition() const;
    void GetReward();
    // The tier that pays 1-based `position`, or -1.
    int TierOf(int position) const;

    // Seconds until the event's end; +infinity before it has ever opened.
    static double SecondsToEventEnd();
    static bool EventOver() { return SecondsToEventEnd() < 0; }

    const std::vector<int>& sort() const { return _sort; }
    const std::vector<PlayerItem>& leaders() const { return _leaders; }
    // The run report's line: final position and the tier taken.
    std::string ReportText() const;

private:
    void ClampState();
    // Replays `second` of rival `index`'s gains, interval by interval.
    void Advance(int second, int index);
    int32_t DrawInterval();
    void SetTimeText(double secondsLeft);
    void ShowClaim();
    int ScoreOf(int slot) const;

    std::vector<PlayerItem> _leaders;
    // The rivals draw from a sequence of their own, seeded from the game's seed: the board
    // never moves what the battle and the other features draw.
    engine::RandomStream _random;
    std::vector<int> _sort;
    bool _isChange = false;
    bool _init = false;
    engine::Subscription _subs;
};

} // namespace ghostevent
