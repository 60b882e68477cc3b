// The shrine the ghosts walk at: its full health, the health left in this level, and the
// strikes it takes.
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace ghostevent {

class GhostEventManager;

class GhostBase final : public engine::Behaviour {
public:
    GhostEventManager* _manager = nullptr;
    engine::ui::Text* _healthText = nullptr; // "left/full"
    engine::ui::Image* _healthBar = nullptr;

    int health() const;    // full
    int curHealth() const; // left in this level
    // A ghost's strike: the health goes down (to 0 at the least), the stars follow, and at 0 the
    // level is lost. A strike that lands after the level's end changes nothing.
    void SetDamage(int damage);
    // Shows the health left.
    void Refresh();
};

} // namespace ghostevent
