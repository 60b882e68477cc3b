// Base of the retained widgets: a size and pivot that, with the object's world position,
// give the screen rectangle used for drawing and hit-testing, plus pointer events.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Vec2.h"

namespace engine::ui {

class Widget : public Behaviour {
public:
    Vec2 size{100, 40};
    Vec2 pivot{0, 0};          // (0,0): the object's position is the top-left corner
    bool raycastTarget = true; // takes pointer presses
    // Pointer events in canvas coordinates, raised by the input router.
    Event<Vec2> onPointerDown;
    Event<Vec2> onPointerUp;
    Event<Vec2> onDrag;

    Rect screenRect() const;
    bool Contains(Vec2 p) const { return screenRect().Contains(p); }

protected:
    Widget() = default;
    Widget(const Widget& o) : Behaviour(o), size(o.size), pivot(o.pivot), raycastTarget(o.raycastTarget) {}
};

inline Rect Widget::screenRect() const {
    if (!object()) return {};
    const Vec2 s = object()->lossyScale();
    const Vec2 p = object()->position();
    const float w = size.x * s.x, h = size.y * s.y;
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

} // namespace engine::ui
