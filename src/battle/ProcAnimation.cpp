// Flight along a sine-offset line, facing its motion.
#include "battle/ProcAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

ProcAnimation::ProcAnimation(const ProcAnimation& o)
    : Cloneable(o), _waveCount(o._waveCount), _fade(o._fade), _randomHeight(o._randomHeight), _fixRotate(o._fixRotate),
      _startPosition(o._startPosition), _endPositon(o._endPositon), _shotHeight(o._shotHeight),
      _speedShot(o._speedShot), _progress(o._progress), _rHeight(o._rHeight), _speedRotation(o._speedRotation),
      _isClock(o._isClock), _instant(o._instant) {}

void ProcAnimation::BalisticShot(engine::Vec2 startPosition, engine::Vec2 endPosition, float shotHeight,
                                 float speedShot) {
    _startPosition = startPosition;
    _endPositon = endPosition;
    const float dist = engine::Vec2::Distance(startPosition, endPosition);
    _shotHeight = dist * shotHeight;
    // Nothing to cross (or nothing to cross it with): the flight ends at the next step
    // instead of dividing by zero or hanging in the air.
    _instant = !(dist > 1e-4f) || !(speedShot > 0);
    _speedShot = _instant ? 0 : speedShot / dist;
    _progress = 0;
    _placed = false;
    SetTicking(true);
    if (_randomHeight) _rHeight = engine::Random::Range(0, 2) == 0 ? 1 : -1;
}

void ProcAnimation::Rotate(float speed, bool isClosck) {
    _speedRotation = speed;
    _isClock = isClosck;
    SetTicking(true);
}

engine::Vec2 ProcAnimation::PointAt(float p) const {
    const float q = p < 0 ? 0 : (p > 1 ? 1 : p);
    const float wave = std::sin(p * std::numbers::pi_v<float> * _waveCount) * _shotHeight * (1 - p * _fade) *
                       static_cast<float>(_rHeight);
    const engine::Vec2 line = _startPosition + (_endPositon - _startPosition) * q;
    return {line.x, line.y - wave}; // up is -y on the canvas
}

void ProcAnimation::Update() { Step(engine::Time::deltaTime); }

void ProcAnimation::Step(float dt) {
    engine::Object* o = object();
    if (!o) return;
    bool arrived = false;
    if (_progress < 1) {
        const bool turn = !_fixRotate && _speedRotation <= 0;
        // After the first step the object stands where the flight put it: no walk up the tree.
        const engine::Vec2 old = !turn ? engine::Vec2{} : _placed ? _placedAt : o->position();
        _progress = _instant ? 1 : _progress + _speedShot * dt;
        const engine::Vec2 now = _instant ? _endPositon : PointAt(_progress);
        o->SetPosition(now);
        _placedAt = now;
        _placed = true;
        if (turn) {
            const engine::Vec2 d = now - old;
            // Rotation is clockwise on screen; the sprite's rest pose points right.
            if (d.x != 0 || d.y != 0) o->localRotation = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        }
        arrived = _progress >= 1;
        if (arrived) _instant = false;
    }
    if (_speedRotation > 0) o->localRotation += (_isClock ? 1.0f : -1.0f) * _speedRotation * dt;
    // Nothing moves until the next flight or spin.
    if (_progress >= 1 && !(_speedRotation > 0)) SetTicking(false);
    if (arrived) EndAnimation.Raise();
}
