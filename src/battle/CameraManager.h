// Camera shake: hits and deaths set a noise amplitude that dies away.
#pragma once

#include "engine/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class CameraManager final : public engine::Behaviour {
public:
    static constexpr float kFallPerSecond = 4;

    engine::Object* _camera = nullptr; // the object that shakes (the battle field)
    float _pixelsPerAmplitude = 2.5f;

    void Start() override;
    void Update() override;
    void AddCameraNoise(float strength);
    float amplitude() const { return _amplitude; }

private:
    engine::Subscription _subs;
    float _amplitude = 0;
    engine::Vec2 _rest;
    bool _haveRest = false;
    float _phase[4] = {0, 0, 0, 1}; // the last wave starts a radian ahead
};
