// An attention pulse and spin for icons and buttons, on unscaled time.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class ScaleAnimation final : public engine::Cloneable<ScaleAnimation> {
public:
    bool _isScaled = true;
    engine::Vec2 _minMaxScale{0.9f, 1.1f};
    float _speedScale = 1; // the pulse's period is 2 / _speedScale seconds
    bool _isRotate = false;
    float _speedRotate = 90; // degrees per second
    bool _playOnAwake = true;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    bool playing() const { return _playing; }
    // The triangle wave between 0 and 1 with period 2.
    static float PingPong(float t);

private:
    void ResetLook();
    bool _playing = false;
    float _time = 0;
};
