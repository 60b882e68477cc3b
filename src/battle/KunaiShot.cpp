// The wait, the dart and the hit of the seeking blade.
#include "battle/KunaiShot.h"

#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "battle/WorldUnit.h"
#include "core/EventManager.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"

// A copy has listeners of its own.
KunaiShot::KunaiShot(const KunaiShot& o)
    : engine::Cloneable<KunaiShot>(o), IBullet(o), speed(o.speed), _delay(o._delay),
      _shackeAmplitude(o._shackeAmplitude) {}

// Throws a blade in stages: ShotForEnemy shows it and starts the wait (1), Update picks a target
// and starts the dart (2), and Arrive deals the damage and returns it to idle (0). Arrive is
// reached through the EndAnimation handler that Bind adds, so Bind has to run before a dart.
// Remembering the bound object keeps repeated calls from adding that handler twice.
void KunaiShot::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _procAnim = o->GetComponent<ProcAnimation>();
    _animation = o->GetComponent<engine::SkeletonAnimation>();
    _explosion = ParticleEffect::FindOn(*o, "Explosion");
    if (_procAnim)
        _procAnim->EndAnimation += [this] {
            // An end reported outside the dart stage must not count as a hit.
            if (_stage == 2) Arrive();
        };
}

void KunaiShot::AttachParticles() {
    if (_explosion) _explosion->ReturnTo(object());
}

void KunaiShot::ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) {
    Bind();
    engine::Object* o = object();
    AttachParticles();
    o->SetPosition(shooting);
    o->localRotation = 40; // tilted, clockwise on screen
    o->SetActive(true);
    if (_animation) {
        _animation->Play("start", false);
        _animation->Queue("idle", true);
    }
    _base = eBase;
    _damage = damage;
    // Forgets the last throw's target; the new one is chosen only when the delay is over, from the
    // enemies on the field by then.
    _target.reset();
    _stage = 1;
    _wait = _delay;
    _isShot = true;
}

void KunaiShot::Update() {
    if (_stage != 1) return;
    _wait -= engine::Time::deltaTime;
    if (_wait > 0) return;
    Enemy* target = _base ? _base->ShownBossOrLast() : nullptr;
    if (!target) {
        // The stage stays at 1, so the search repeats: with the defaults, first 0.4 s after the
        // shot, then about every 0.1 s.
        _wait = kRetry;
        return;
    }
    _target = target;
    if (_animation) _animation->Play("attack", false);
    _stage = 2;
    if (_procAnim) _procAnim->ClearShot(object()->position(), WorldUnit::Up(target->GetPosition(), 0.5f), speed);
}

void KunaiShot::Arrive() {
    engine::Object* o = object();
    if (_explosion && o->parent()) {
        // Moved out to the parent before the blade is hidden, or the explosion would disappear
        // with it.
        _explosion->object()->SetParent(o->parent(), -1, true);
        _explosion->Play();
    }
    // The target may have gone during the dart; the live reference then gives null and only the
    // damage is skipped.
    if (Enemy* t = _target.get()) t->TakeDamage(_damage);
    if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
    if (_animation) _animation->ClearTracks();
    o->SetActive(false);
    _target.reset();
    _stage = 0;
    _isShot = false;
    // Raised last, when the blade is idle again, so a listener can throw it anew without this
    // method resetting the new throw.
    hitEvent.Raise();
}

IBullet* KunaiShot::Clone(engine::Object* parent) {
    Bind();
    AttachParticles();
    engine::Object* copy = object()->Clone(parent ? parent : object()->parent());
    copy->SetActive(false);
    auto* k = copy->GetComponent<KunaiShot>();
    k->_isShot = false;
    k->_stage = 0;
    k->Bind();
    return k;
}

void KunaiShot::Destroy() {
    // Brings back an explosion left under the parent, so that it does not stay behind when the
    // blade is destroyed.
    AttachParticles();
    if (object()) object()->Destroy();
}
