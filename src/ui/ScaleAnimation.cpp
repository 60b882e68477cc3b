// Pulse and spin.
#include "ui/ScaleAnimation.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"

// Drives an object's scale along a triangle wave and adds a steady spin, both advanced in Update
// while _playing is set. Play restarts the wave from the minimum scale. Stop and OnDisable both
// restore unit scale and zero rotation, but only Stop clears _playing, so a disabled animation
// carries on from the same _time when updates resume.
float ScaleAnimation::PingPong(float t) {
    const float m = std::fmod(std::fabs(t), 2.0f);
    return m <= 1 ? m : 2 - m;
}

void ScaleAnimation::Start() {
    if (_playOnAwake) Play();
}

void ScaleAnimation::Play() {
    _playing = true;
    _time = 0;
}

void ScaleAnimation::Stop() {
    _playing = false;
    ResetLook();
}

void ScaleAnimation::OnDisable() { ResetLook(); }

void ScaleAnimation::ResetLook() {
    if (!object()) return;
    object()->localScale = {1, 1};
    object()->localRotation = 0;
}

void ScaleAnimation::Update() {
    if (!_playing) return;
    const float dt = engine::Time::unscaledDeltaTime;
    _time += dt;
    if (_isScaled) {
        // With the range 0.9 to 1.1, a phase of 1.5 folds back to 0.5 and gives scale 1.0.
        const float s = _minMaxScale.x + (_minMaxScale.y - _minMaxScale.x) * PingPong(_time * _speedScale);
        object()->localScale = {s, s};
    }
    if (_isRotate) object()->localRotation = std::fmod(object()->localRotation + _speedRotate * dt, 360.0f);
}
