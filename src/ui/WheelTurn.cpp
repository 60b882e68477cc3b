// A prize wheel's turn.
#include "ui/WheelTurn.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}

float WheelTurn::Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

void WheelTurn::Start(int index, float jitter, int turns) {
    _fade = 1;
    _rotateAngle = jitter - (_curAngle - kSectorAngle * static_cast<float>(index)) + 360.0f * static_cast<float>(turns);
    // With a single authored turn the wheel could be asked to turn backwards and would never
    // stop; it turns forwards to the same place instead.
    while (_rotateAngle <= 0) _rotateAngle += 360;
    _rPos = _rotateAngle;
}

bool WheelTurn::Step(float dt, float speed) {
    if (!(_rPos > 0)) return false;
    const float step = std::min(dt * speed * _fade, _rPos);
    _rPos -= step;
    _wheelAngle = Wrap360(_wheelAngle + step);
    if (_rPos < 0.4f * _rotateAngle) _fade = std::max(_rPos / (0.4f * _rotateAngle), 0.05f);
    if (_rPos > 0) return false;
    _rPos = 0;
    _curAngle = _wheelAngle;
    return true;
}

void WheelTurn::Place(const std::vector<engine::Object*>& tiles, engine::Vec2 centre, float radius, engine::Vec2 size,
                      float angle) {
    if (radius <= 0) return;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        const float a = (angle - kSectorAngle * static_cast<float>(i)) * kPi / 180.0f;
        tiles[i]->SetPosition(
            {centre.x + radius * std::sin(a) - size.x / 2, centre.y - radius * std::cos(a) - size.y / 2});
    }
}
