// The pre-run panel of a dungeon: level choice up to the highest unlocked level, the reward
// of the chosen level, the entries left, and the start button, which starts the run with a
// key or, without one, shows the dungeon's rewarded placement first.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "dungeons/DungeHandler.h"
#include "engine/Behaviour.h"

class BlackBack;
class RewardAdService;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class StartDungeonPanel final : public engine::Behaviour {
public:
    int _maxLevel = 0;
    int _chooseLevel = 0;
    int _dungeIndex = 0;
    EnumData::DungeonType _curType = EnumData::DungeonType::goldRush;
    std::string _dName;
    std::string _adRewardId;
    engine::ui::Button* _levelUp = nullptr;
    engine::ui::Button* _levelDown = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Image* _levelStatus = nullptr;
    std::string _topLevelSprite = "icon_flag", _clearedLevelSprite = "icon_check";
    engine::ui::Text* _nameLevelText = nullptr;
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _descriptionText2 = nullptr;
    engine::ui::Text* _rewardText = nullptr;
    engine::ui::Text* _clearRewardText = nullptr;
    engine::ui::Image* _rewardIcon = nullptr;
    engine::ui::Image* _clearRewardIcon = nullptr;
    engine::ui::Text* _keyCountText = nullptr;
    engine::ui::Image* _keyImage = nullptr;
    engine::ui::Button* _startButton = nullptr;
    engine::ui::Text* _startLabel = nullptr;
    std::string _keySprite = "icon_key", _adSprite = "icon_gift";
    std::string _buttonSprite = "button_green", _adButtonSprite = "button_blue";
    engine::ui::Text* _runTitle = nullptr; // on the cover shown during the run
    RewardAdService* _adService = nullptr;
    DungeHandler* _handler = nullptr;
    engine::Object* _panel = nullptr;
    BlackBack* _modal = nullptr; // the panel's place on the backdrop, when it has one

    void Init();
    void SetData(const DungeHandler::DungeData& data, int index);
    void ChangeLevel(bool up);
    void SetInteractableLevelButton();
    void SetButtonStatus();
    void WatchAD();
    void AdFinished(const std::string& adID);
    void StartDungeon();
    void Close() { Show(false); }

    enum class Action { none, start, watch };
    Action action() const { return _action; }

private:
    void Show(bool show);
    void ShowLevel();
    void SetRewards(int level, int clearLevel);
    int unlocked() const;

    Action _action = Action::none;
    bool _init = false;
};
