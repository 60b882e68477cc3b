// The built-in player's quest habits, through the buttons: it claims the main quest as soon
// as the banner's button turns into a claim, and opens the daily list to take every reward
// that is ready, the bonus quests through their placement buttons, then closes it again.
#pragma once

#include <functional>

#include "scene/QuestPanels.h"

class RayLockerBack;
namespace engine::ui {
class Button;
}

class QuestAutoplay {
public:
    using Press = std::function<bool(engine::ui::Button*)>;

    scene::QuestRefs _refs;             // empty: the scene has no quests
    RayLockerBack* _backdrop = nullptr; // a panel on it: the list waits until it closes

    void Think(const Press& press);

    long mainClaimed = 0;
    long dailyClaimed = 0;
    long bonusClaimed = 0; // of the daily ones, taken through a placement
};
