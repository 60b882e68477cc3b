// The built-in player's use of the skill bar, through its buttons: with one or two skills
// it turns automatic use off and fires each charged skill by hand while enemies are on the
// field (saving none for later); from three skills on it hands them back to automatic use,
// as pressing that many in time is what a player stops doing.
#pragma once

#include <functional>

#include "scene/SkillPanels.h"

class EnemyBase;
namespace engine::ui {
class Button;
}

class SkillAutoplay {
public:
    using Press = std::function<bool(engine::ui::Button*)>;
    static constexpr int kAutomaticFrom = 3;

    scene::SkillBarRefs _refs; // empty: the scene has no skill bar
    EnemyBase* _enemies = nullptr;

    void Think(const Press& press);

    long byHand = 0; // skills fired by a press
    long switchPresses = 0;
};
