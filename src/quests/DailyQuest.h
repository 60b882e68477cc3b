// The daily quests: an authored list of small goals whose counters run through the day,
// each paying its reward once, the whole list starting over at every new day. A bonus
// quest pays through a rewarded placement. The ghost event's daily list is the same
// component with `_isEvent` set: its progress lives in the event's record and stops
// resetting once the event is over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumData.h"
#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Subscription.h"

class DateTimeManager;
class NotificationItem;
class RewardAdService;
struct DailyQuest; // a quest's saved progress
namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

// In a namespace of its own: the saved progress of a quest already carries the global name.
namespace quests {

class DailyQuestItem;

class DailyQuest final : public engine::Behaviour {
public:
    enum class QuestType : int32_t {
        questComplete = 0,
        levelComplete = 1,
        watchAd = 2,
        summon = 3,
        kill = 4,
        bossRush = 5,
        goldRush = 6,
        blesing = 7,
        roulette = 8,
        finishGame = 9,
    };
    static constexpr int kQuestTypeCount = 10;
    static const char* TypeName(QuestType type);

    struct DailyQData {
        DailyQuestItem* item = nullptr; // the row that shows the quest (scene)
        QuestType type = QuestType::kill;
        int32_t count = 1;
        int32_t rwCount = 1;
        RewardItem rwItem;
        bool ad = false;
        std::string description;
        template <class V> void Visit(V& v) {
            v("type", type);
            v("count", count);
            v("rwCount", rwCount);
            v("rwItem", rwItem);
            v("ad", ad);
            v("description", description);
        }
    };

    RewardAdService* _adService = nullptr;
    DateTimeManager* _clock = nullptr;
    bool _isEvent = false;
    std::vector<DailyQData> _questData;
    engine::ui::Text* _timeCounter = nullptr;
    NotificationItem* _notification = nullptr;
    bool _dataIsSet = false;
    float _rowSpacing = 0; // the rows' pitch in the list; 0 leaves their places alone

    // Rewards taken from the main list since the process started, for the run report.
    static inline long claimed = 0;

    // Sets up the saved progress, the rows and the listeners. Runs from the scene's
    // initialisation (before the clock's first new day) or at the object's start.
    void Init();
    void Start() override { Init(); }
    ~DailyQuest() override;

    void ClearDailyQuest();
    void LevelComplete();
    void Summon();
    void DungeComplete(EnumData::BpQestType type);
    void WatchAd(const std::string& adId);
    void SpinRoulette();
    void FinishGame();
    void AddKills();
    void QuestComplete();
    std::vector<int> GetIndex(QuestType type) const;
    void ChangeData(const std::vector<int>& positions);
    void SetItemData();
    void SetNotification();
    // The timer step: the countdown to the new day, and the blessing quests' second.
    void Tick();

    // The saved progress of this list: the main list's or the event's.
    std::vector<::DailyQuest>& saved();
    // Puts the rows back in their places after one of them moved.
    void PlaceRows();

private:
    bool _init = false;
    uint64_t _timer = 0;
    engine::Subscription _subs;
};

} // namespace quests
