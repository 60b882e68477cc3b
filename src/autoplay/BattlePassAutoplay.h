// The built-in player's use of the battle pass, through its buttons: whenever something is
// ready it opens the pass, claims every finished pass quest, takes every ready level reward
// of both tracks and the extra chests, and closes it again.
#pragma once

#include <functional>

#include "scene/BattlePassPanels.h"

namespace engine::ui {
class Button;
}

class BattlePassAutoplay {
public:
    using Press = std::function<bool(engine::ui::Button*)>;

    scene::BattlePassRefs _refs; // empty: the scene has no pass
    float _lookEvery = 10;       // real seconds between looks at the pass

    // Called at each of the player's looks at the screen, with the seconds since the last.
    void Think(float dt, const Press& press);

    long visits = 0;

private:
    bool SomethingReady() const;
    float _sinceLook = 0;
};
