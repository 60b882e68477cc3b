// Flip-book frames.
#include "ui/UIAnimation.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace {
// At speedAnimation 2 this becomes 48, so 0.1 seconds into a pass the index is 4.8 cut to 4.
constexpr float kFramesPerSecond = 24;
} // namespace

// An image on the source's own object is not carried over, so the copy looks up its own; an image
// elsewhere stays shared. Playback state and the remembered sprite start fresh.
UIAnimation::UIAnimation(const UIAnimation& o)
    : Cloneable(o), keys(o.keys), speedAnimation(o.speedAnimation), playOnAwake(o.playOnAwake),
      playOnEnable(o.playOnEnable), loop(o.loop), delay(o.delay),
      _image(o._image && o._image->object() == o.object() ? nullptr : o._image) {}

engine::ui::Image* UIAnimation::image() {
    if (!_image && object()) _image = object()->GetComponent<engine::ui::Image>();
    return _image;
}

void UIAnimation::Remember() {
    // Taken once, before a key is first written to the image; a later reading could mistake a
    // frame for the resting sprite.
    if (!_restSprite && image()) _restSprite = image()->sprite;
}

void UIAnimation::Start() {
    Remember();
    if (playOnAwake) Play();
}

void UIAnimation::OnEnable() {
    if (playOnEnable && object()) {
        Remember();
        Play();
    }
}

void UIAnimation::OnDisable() {
    if (_playing) Stop();
}

void UIAnimation::Play() {
    // A second call during playback is ignored, so having both playOnAwake and playOnEnable set
    // does not restart the pass.
    if (_playing || !isActiveAndEnabled() || keys.empty()) return;
    Remember();
    _playing = true;
    _waiting = false;
    _time = 0;
    _frame = 0;
    if (engine::ui::Image* img = image()) {
        // A finished single pass leaves the image disabled, so it has to be enabled again here.
        img->SetEnabled(true);
        img->sprite = keys[0];
    }
}

void UIAnimation::Stop() {
    _playing = false;
    _waiting = false;
    if (engine::ui::Image* img = image(); img && _restSprite) img->sprite = *_restSprite;
}

void UIAnimation::Update() {
    if (!_playing) return;
    engine::ui::Image* img = image();
    _time += engine::Time::unscaledDeltaTime;
    // The last frame shown stays on the image during the pause. Even with a delay of 0 the next
    // pass begins on the following update.
    if (_waiting) {
        if (_time < delay) return;
        _waiting = false;
        _time = 0;
        _frame = 0;
        if (img) img->sprite = keys[0];
        return;
    }
    // A zero or negative speed gives 0, which holds the first frame and never ends the pass.
    const float fps = kFramesPerSecond * (speedAnimation > 0 ? speedAnimation : 0);
    // The frame comes from elapsed time, so a slow update skips keys instead of stretching the
    // pass.
    const int frame = static_cast<int>(_time * fps);
    if (frame < static_cast<int>(keys.size())) {
        _frame = frame;
        if (img) img->sprite = keys[static_cast<size_t>(frame)];
        return;
    }
    if (loop) {
        _waiting = true;
        _time = 0;
        return;
    }
    // A single pass ends hidden, with the image back on its own sprite for next time.
    Stop();
    if (img) img->SetEnabled(false);
}
