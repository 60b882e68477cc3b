// Shake amplitude and its decay; the offset is a smooth noise of real time, so shaking
// never draws from the game's random numbers.
#include "battle/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/Object.h"
#include "engine/Time.h"

void CameraManager::Start() {
    _subs.Add(EventManager::ShakeCamera, [this](float strength) { AddCameraNoise(strength); });
}

void CameraManager::AddCameraNoise(float strength) {
    _amplitude = std::max(_amplitude, strength);
    SetTicking(true);
}

void CameraManager::Update() {
    if (_camera && !_haveRest) {
        _rest = _camera->localPosition;
        _haveRest = true;
    }
    _amplitude = std::max(0.0f, _amplitude - kFallPerSecond * engine::Time::unscaledDeltaTime);
    if (!_camera) {
        SetTicking(false);
        return;
    }
    const double t = engine::Time::unscaledTime;
    const float a = _amplitude * _pixelsPerAmplitude;
    _camera->localPosition = {_rest.x + a * static_cast<float>(std::sin(t * 53.0) * std::cos(t * 7.0)),
                              _rest.y + a * static_cast<float>(std::cos(t * 47.0) * std::sin(t * 11.0 + 1.0))};
    if (_amplitude <= 0) SetTicking(false); // back at rest until the next shake
}
