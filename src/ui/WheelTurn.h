// The turn of a prize wheel whose prize is drawn before it turns: whole turns and a little
// more, slowing over the last stretch, to stop with the drawn sector under the pointer at the
// top, and the sector tiles placed round the hub as the wheel turns.
#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
}

class WheelTurn {
public:
    static constexpr float kSectorAngle = 45; // sector i is centred at 45 * i degrees

    // Starts a turn that ends `jitter` degrees off the centre of sector `index` after `turns`
    // whole turns from where the wheel rests.
    void Start(int index, float jitter, int turns);
    // One frame of `dt` seconds at `speed` degrees a second; true when the wheel came to rest.
    bool Step(float dt, float speed);

    bool turning() const { return _rPos > 0; }
    float angle() const { return _wheelAngle; }        // the wheel's rotation now, 0 to 360
    float restAngle() const { return _curAngle; }      // where the last turn ended
    float rotateAngle() const { return _rotateAngle; } // the length of the current turn

    // Tile i reaches the pointer when the wheel stands at 45 * i; a tile's object sits at its
    // top-left corner.
    static void Place(const std::vector<engine::Object*>& tiles, engine::Vec2 centre, float radius, engine::Vec2 size,
                      float angle);
    static float Wrap360(float a);

private:
    float _curAngle = 0;
    float _wheelAngle = 0;
    float _rotateAngle = 0;
    float _rPos = 0;
    float _fade = 1;
};
