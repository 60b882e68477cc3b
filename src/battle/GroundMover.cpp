// Ground scrolling and wrapping.
#include "battle/GroundMover.h"

#include <cmath>

#include "battle/ParticleEffect.h"
#include "battle/Player.h"
#include "core/EventManager.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"

// Scrolls the ground by shifting its sprites from their remembered start positions. Move begins a
// scroll and turns ticking on, Update carries the progress from 0 to 1, and Settle halts the hero,
// the parallax and the wind, whether the scroll ran out or StopMove cut it short. The static
// movObject is shared between grounds, so the destructor clears it if it points at one of this
// ground's sprites.
GroundMover::~GroundMover() {
    for (engine::Object* s : _groundsSprite)
        if (s == movObject) movObject = nullptr;
}

void GroundMover::RememberStarts() {
    // Starts are taken once for a given number of sprites; reading them again after a scroll would
    // build the current offset into them.
    if (_startX.size() == _groundsSprite.size()) return;
    _startX.clear();
    for (engine::Object* s : _groundsSprite) _startX.push_back(s ? s->localPosition.x : 0);
}

void GroundMover::Move() {
    RememberStarts();
    if (_cameraAnimation) _cameraAnimation->Play("run", false);
    if (_hero) _hero->SetIsMove(true);
    _progress = 0;
    SetTicking(true);
    for (ParticleEffect* p : _paralaxes)
        if (p) p->Play();
    for (ParticleEffect* w : _wind)
        if (w) w->Play();
    EventManager::Move.Raise(true);
    if (!_groundsSprite.empty()) movObject = _groundsSprite.front();
}

void GroundMover::Update() {
    if (_progress >= 1) {
        SetTicking(false); // until the next move
        return;
    }
    const float dt = engine::Time::deltaTime;
    _progress = _diatance > 0 ? _progress + dt / _diatance : 1;
    float width = 0;
    if (!_groundsSprite.empty() && _groundsSprite.front()) {
        engine::Object* first = _groundsSprite.front();
        if (auto* sprite = first->GetComponent<engine::ui::Sprite>()) width = sprite->size.x * first->lossyScale().x;
    }
    _offset += _direction.x * dt;
    if (width > 0) {
        // The offset carries over between scrolls and wraps at the scaled width of the first
        // sprite: with a width of 400, 432 becomes 32, and -10 becomes 390 through the line below.
        _offset = std::fmod(_offset, width);
        if (_offset < 0) _offset += width;
    }
    for (size_t i = 0; i < _groundsSprite.size() && i < _startX.size(); ++i)
        if (_groundsSprite[i]) _groundsSprite[i]->localPosition.x = _startX[i] - _offset;
    if (_progress < 1) return;
    // Settle runs before finishEvent, so a listener that calls Move at once does not have its new
    // scroll halted here.
    Settle();
    finishEvent.Raise();
}

void GroundMover::StopMove() {
    if (_progress >= 1) return;
    _progress = 1;
    Settle();
}

void GroundMover::Settle() {
    if (_hero) _hero->SetIsMove(false);
    EventManager::Move.Raise(false);
    for (ParticleEffect* p : _paralaxes)
        if (p) p->Pause();
    for (ParticleEffect* w : _wind)
        if (w) w->Pause();
}
