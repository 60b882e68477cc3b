// The transition's picture steps and fade.
#include "battle/BetweenLevelScreen.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

// Showing takes effect at once, while hiding only starts the fade that Update carries out. Showing
// again during a fade cancels it and restores the colour.
void BetweenLevelScreen::Show(bool isShow) {
    SetTicking(true);
    if (isShow) {
        if (_back) {
            _back->color = _startColor;
            _back->object()->SetActive(true);
        }
        _fading = false;
        _progress = 1;
        _stepping = !_keys.empty();
        _frame = 0;
        _frameTime = 0;
        if (_picture && _stepping) _picture->sprite = _keys.front();
        return;
    }
    _fading = true;
    _progress = 1;
}

void BetweenLevelScreen::Update() {
    if (_stepping && _picture) {
        _frameTime += engine::Time::unscaledDeltaTime;
        // A long frame can advance several pictures, and the leftover time carries over. The last
        // picture stays; the sequence does not loop.
        while (_frameTime >= kFrameSeconds && _stepping) {
            _frameTime -= kFrameSeconds;
            if (_frame + 1 < static_cast<int>(_keys.size()))
                _picture->sprite = _keys[static_cast<size_t>(++_frame)];
            else
                _stepping = false;
        }
    }
    if (!_fading) {
        // Ticking stops only when neither the steps nor the fade has work left.
        if (!_stepping) SetTicking(false); // until it is shown or hidden again
        return;
    }
    _progress -= kFadePerSecond * engine::Time::deltaTime;
    if (_progress <= 0) {
        _progress = 0;
        _fading = false;
        _stepping = false;
        if (_back) {
            _back->object()->SetActive(false);
            _back->color = _startColor;
        }
        return;
    }
    // Progress runs from 1 down to 0, so the colour starts at _startColor and moves toward
    // _endColor.
    if (_back) _back->color = engine::Color::Lerp(_endColor, _startColor, _progress);
}
