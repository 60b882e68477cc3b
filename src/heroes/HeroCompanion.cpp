// The companion's tracks.
#include "heroes/HeroCompanion.h"

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

// Plays the companion's tracks on one skeleton animation. Bind subscribes to track completion
// once, from Awake or from SetCompanion, whichever comes first, and the handler leads back to
// Idle. Dash, Attack and Death do nothing while the figure is hidden, which is how SetCompanion
// leaves it when given no skeleton.
void HeroCompanion::Awake() { Bind(); }

void HeroCompanion::Bind() {
    if (_bound || !_animation) return;
    _bound = true;
    _completeSub = _animation->onComplete.Subscribe([this](const std::string& track) {
        if (track == "death") _animation->unscaledTime = false;
        Idle();
    });
}

void HeroCompanion::OnDestroy() {
    if (_bound && _animation) _animation->onComplete.Unsubscribe(_completeSub);
    _bound = false;
}

void HeroCompanion::Idle() {
    if (_animation) _animation->Play("idle", true);
}

void HeroCompanion::Dash() {
    if (shown() && _animation) _animation->Play("dash", false);
}

void HeroCompanion::Attack() {
    if (shown() && _animation) _animation->Play("attack", false);
}

void HeroCompanion::Death() {
    if (!shown() || !_animation) return;
    // Lets the fall play on while game time is slowed or stopped; the completion handler turns it
    // off again.
    _animation->unscaledTime = true;
    _animation->Play("death", false);
}

void HeroCompanion::SetCompanion(std::shared_ptr<const engine::SkeletonData> skeleton) {
    if (!object()) return;
    if (!skeleton) {
        object()->SetActive(false);
        return;
    }
    Bind();
    // The name is read before the pointer is moved into the animation below.
    if (_sprite) _sprite->id = skeleton->name;
    object()->SetActive(true);
    if (_animation) {
        _animation->SetSkeletonData(std::move(skeleton));
        _animation->SetToSetupPose();
    }
    Idle();
}

bool HeroCompanion::shown() const { return object() && object()->activeSelf(); }
