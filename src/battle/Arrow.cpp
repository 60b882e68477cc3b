// Flight, arrival and cancellation of the single-target projectile.
#include "battle/Arrow.h"

#include "battle/GroundMover.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "core/EventManager.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"

// Can be called repeatedly: the _boundTo test keeps a second EndAnimation handler from being
// added, which would make one flight arrive twice. Comparing objects instead of using a flag lets
// a copy that carries its original's _boundTo still find its own parts.
void Arrow::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _procAnim = o->GetComponent<ProcAnimation>();
    _explosion = ParticleEffect::FindOn(*o, "Explosion");
    _trail = ParticleEffect::FindOn(*o, "Trail");
    if (_procAnim) _procAnim->EndAnimation += [this] { Arrive(); };
    // A defeat cancels every shot in the air.
    _subs.Clear();
    _subs.Add(EventManager::PlayerDie, [this] { Cancel(); });
}

// Arrive leaves both effects under another parent, so they must come home before the next shot, a
// copy or destruction.
void Arrow::AttachParticles() {
    for (ParticleEffect* p : {_explosion, _trail})
        if (p) p->ReturnTo(object());
}

void Arrow::Shot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition, ITarget* target) {
    Bind();
    engine::Object* o = object();
    if (!o || !_procAnim) return;
    o->SetPosition(shooting);
    if (!_shotSound.empty()) engine::Services::audio().PlayCue(_shotSound);
    AttachParticles();
    if (_explosion) _explosion->Stop();
    if (_trail) _trail->Play();
    o->SetActive(true);
    _target = target;
    _damage = damage;
    // The spread varies the arc per shot: 0.12 with a spread of 0.04 gives 0.08 to 0.16 of the
    // distance.
    _procAnim->BalisticShot(shooting, targetPosition, _height + engine::Random::Range(-_spreadHeight, _spreadHeight),
                            speed);
    _procAnim->Rotate(_rotationSpeed, _isClockWise);
    _isShot = true;
}

// The effects leave the arrow before it is deactivated, or they would be hidden along with it.
void Arrow::Arrive() {
    engine::Object* o = object();
    _isShot = false;
    engine::Object* field = o->parent();
    if (_explosion) {
        // The explosion stays where it hit and scrolls away with the ground.
        engine::Object* ground = GroundMover::movObject ? GroundMover::movObject : field;
        if (ground) _explosion->object()->SetParent(ground, -1, true);
        _explosion->Play();
    }
    if (_trail && field) {
        _trail->object()->SetParent(field, -1, true);
        _trail->Pause();
    }
    if (!_explosionSound.empty()) engine::Services::audio().PlayCue(_explosionSound);
    o->SetActive(false);
    // The target is looked up only now; one that has gone since the shot gives null and takes no
    // damage.
    if (ITarget* t = _target.get()) t->TakeDamage(_damage);
    _target.reset();
    if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
}

void Arrow::Cancel() {
    _damage = 0;
    _isShot = false;
    _target.reset();
    if (_procAnim) _procAnim->Stop();
    if (object()) object()->SetActive(false);
}

// The effects return first so that the copy includes them. Without a parent argument the copy
// becomes a sibling of this arrow.
IBullet* Arrow::Clone(engine::Object* parent) {
    Bind();
    AttachParticles();
    engine::Object* o = object();
    engine::Object* copy = o->Clone(parent ? parent : o->parent());
    copy->SetActive(false);
    Arrow* a = copy->GetComponent<Arrow>();
    a->_isShot = false;
    a->_target.reset();
    a->Bind();
    return a;
}

// Effects still lying on the ground are fetched back so that they go with the arrow.
void Arrow::Destroy() {
    AttachParticles();
    if (object()) object()->Destroy();
}
