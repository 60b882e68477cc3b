// The hero of the event battle: a tap on the field strikes every ghost within the radius of
// the tap, and the hero leaps there when it hit one. A press of the mouse and a touch reach
// it the same way, through the field's pointer.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Image;
}
} // namespace engine

namespace ghostevent {

class GhostEventManager;

class GhostHero final : public engine::Behaviour {
public:
    GhostEventManager* _manager = nullptr;
    engine::SkeletonAnimation* _animation = nullptr;
    engine::ui::Image* _body = nullptr;     // mirrored to face the strike
    engine::Object* _touchEffect = nullptr; // played where the finger lands

    // Binds the animation's return to idle; once, when the screen is made.
    void Init();
    // A press on the field at canvas point `p`: a strike while the battle runs.
    void Tap(engine::Vec2 p);
    // A strike at `pos`, in field units. Answers how many ghosts it hit.
    int Attack(engine::Vec2 pos);

    engine::Vec2 worldPosition() const { return _position; }

private:
    engine::Vec2 _position;
    bool _init = false;
};

} // namespace ghostevent
