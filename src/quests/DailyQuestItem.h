// One row of a daily quest list: its goal and progress, its reward and the button that
// takes it, directly or through the row's placement.
#pragma once

#include <cstdint>
#include <string>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Vec2.h"
#include "quests/DailyQuest.h"

class LootSpawner;
class NotificationItem;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace quests {

class DailyQuestItem final : public engine::Behaviour {
public:
    DailyQuest::QuestType qType = DailyQuest::QuestType::kill;
    DailyQuest* dailyQuestManager = nullptr;
    bool isEvent = false;

    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _rewardCountText = nullptr;
    engine::ui::Text* _completeText = nullptr; // "COMPLETE", shown while claimable
    engine::ui::Image* _progressBar = nullptr;
    engine::ui::Image* _rewardIcon = nullptr;
    engine::ui::Button* _rewardButton = nullptr;
    engine::ui::Text* _rewardButtonText = nullptr;
    std::string _normalSprite = "button_green";
    std::string _adSprite = "button_blue";
    engine::Object* _inProgressBack = nullptr;
    engine::Object* _completeBack = nullptr;
    engine::Object* _bonusCompleteBack = nullptr;
    engine::Object* _doneMarker = nullptr; // the reward is taken
    NotificationItem* _notification = nullptr;
    engine::Object* _adMarker = nullptr;   // a bonus quest
    engine::Object* _freeMarker = nullptr; // any other
    LootSpawner* _gemLoot = nullptr;
    engine::Vec2 _gemTarget;

    int32_t _reward = 0;
    std::string _description;
    bool _adReward = false;
    std::string _adIndex;
    int _index = 0;
    int32_t _maxCount = 1;
    bool _isComplete = false; // moved up once since the game started
    bool _atBottom = false;   // moved down since its reward was taken
    RewardItem _rwItem;

    void SetData(DailyQuest::QuestType type, const std::string& description, int maxCount, int reward, bool adReward,
                 int itemIndex, const RewardItem& rwItem);
    void SetData();
    void SetComplete(bool isComplete);
    void GetReward(bool isAD);
    void GetAdReward();
    void CompleteAd(const std::string& adId);
    void SetSibling();

    // The row's description as it reads for a counter.
    static std::string DescriptionText(const std::string& description, int count, int maxCount, bool bonus);

    ~DailyQuestItem() override;

private:
    ::DailyQuest* Saved();
    bool _wired = false;
    uint64_t _siblingTask = 0;
};

} // namespace quests
