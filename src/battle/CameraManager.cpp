// Shake amplitude and its decay; the offset is a smooth noise of real time, so shaking
// never draws from the game's random numbers.
#include "battle/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    // Four waves of unrelated frequencies, their phases kept within one turn so that float
    // sines stay exact however long the game runs.
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    constexpr float kRates[4] = {53, 7, 47, 11};
    for (int i = 0; i < 4; ++i) {
        _phase[i] += kRates[i] * engine::Time::unscaledDeltaTime;
        if (_phase[i] >= kTurn) _phase[i] = std::fmod(_phase[i], kTurn);
    }
    const float a = _amplitude * _pixelsPerAmplitude;
    _camera->localPosition = {_rest.x + a * std::sin(_phase[0]) * std::cos(_phase[1]),
                              _rest.y + a * std::cos(_phase[2]) * std::sin(_phase[3])};
    if (_amplitude <= 0) SetTicking(false); // back at rest until the next shake
}
