// The battle field's length unit in canvas pixels. Distances that read as "half a body" or
// "two to three steps" are written in units; the canvas has y pointing down, so "up" is -y.
#pragma once

#include "engine/Vec2.h"

class WorldUnit {
public:
    static constexpr float px = 80.0f;
    static constexpr float Px(float units) { return units * px; }
    // A point `units` higher on screen.
    static constexpr engine::Vec2 Up(engine::Vec2 p, float units) { return {p.x, p.y - units * px}; }
};
