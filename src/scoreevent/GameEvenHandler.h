// The score event: a ladder of milestones fed by rewarded placements. Every placement the
// player takes adds a point; the event's own bonus ("Get_AdEvent_Item", three a day with a
// cooldown between them) adds a second one. Each reached milestone pays once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Scheduler.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class DateTimeManager;
class RewardAdService;

namespace scoreevent {

class EventRewardUIItem;
class ScoreItem;

class GameEvenHandler final : public engine::Behaviour {
public:
    static constexpr const char* ADID = "Get_AdEvent_Item";
    static constexpr int32_t kAdsPerDay = 3;

    struct EventData {
        EventRewardUIItem* item = nullptr;
        int32_t score = 0; // the threshold
        ScoreItem* scoreItem = nullptr;
    };
    // One authored milestone.
    struct MilestoneData {
        int32_t score = 1;
        RewardItem _reward;
        int32_t _count = 1;
        template <class V> void Visit(V& v) {
            v("score", score);
            v("_reward", _reward);
            v("_count", _count);
        }
    };
    // The authored ladder, as the "Events/Score" folder holds it.
    struct Settings {
        int32_t _reainingTime = 600;
        std::vector<MilestoneData> _milestones;
        template <class V> void Visit(V& v) {
            v("_reainingTime", _reainingTime);
            v("_milestones", _milestones);
        }
    };
    // Read and checked strictly; throws engine::AssetError naming the field.
    static Settings LoadData();

    // Authored configuration.
    std::vector<EventData> _data; // thresholds ascending
    int32_t _reainingTime = 600;  // the cooldown after each use of the event's own bonus

    // Scene references (any may be null).
    RewardAdService* _ads = nullptr;
    DateTimeManager* _clock = nullptr;
    engine::ui::Button* _adButton = nullptr;
    engine::ui::Text* _countText = nullptr;    // "(n/3)" or the cooldown
    engine::ui::Text* _totalText = nullptr;    // the points collected
    engine::ui::Text* _timeText = nullptr;     // "TIME LEFT 3d 5h"
    engine::ui::Text* _iconTimeText = nullptr; // "3d 5h" on the entry button
    engine::ui::Image* _progressBar = nullptr; // the points against the last milestone
    engine::Object* _eventIcon = nullptr;      // the entry button

    ~GameEvenHandler() override;

    // Set-up: the ladder's looks from the save, the bonus button, the placement listener and
    // the once-a-second loop; once.
    void Init();
    // The clock's new day and time away; before the clock's first events.
    void InitTimeEvents();
    void AddPoint();
    void SetRady(int index);
    void SetReceived(int index);
    void GetReward(int index);
    void GetAdItem(const std::string& adID);
    void SetCountText();
    void ReloadAd();
    void SetRemainingTime(int sec);

    int32_t level() const { return _level; }
    int32_t lastScore() const { return _data.empty() ? 0 : _data.back().score; }
    // The run report's line: points, milestones claimed, own bonuses taken.
    std::string ReportText() const;
    static inline long bonusesTaken = 0;

private:
    void ClampState();
    void SetTotalText();
    void Loop(bool first);
    int32_t _level = 0;
    bool _init = false;
    bool _timeEvents = false;
    engine::Scheduler::Id _loop = 0;
    engine::Subscription _subs;
};

} // namespace scoreevent
