// One pass quest's tile: its task, progress, timer, the points it pays and its claim.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;

class BPQuestItem final : public engine::Behaviour {
public:
    engine::ui::Image* _back = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _rwCountText = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Text* _barText = nullptr;
    engine::ui::Text* _timerText = nullptr;
    engine::ui::Button* _claimButton = nullptr;
    engine::Object* _doneMark = nullptr;
    NotificationItem* _badge = nullptr;

    static inline long claimed = 0; // pass quests claimed this run, for the report

    void SetData(int index, const std::string& description, int rwCount, int targetCount, const std::string& backSprite,
                 bool isWeekly);
    void SetUI();
    void SetTimer(const std::string& overTime);
    void GetReward();

    bool isWeekly() const { return _isWeekly; }
    bool claimable() const;

private:
    int _index = 0;
    std::string _description;
    int _rwCount = 0;
    int _targetCount = 1;
    bool _isWeekly = false;
    bool _wired = false;
};
