// The hop, the search and the strike of the seeking star.
#include "battle/ShurikenShot.h"

#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "battle/WorldUnit.h"
#include "core/EventManager.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

// Carries a star through its stages by chaining flights: ShotForEnemy starts the hop, the
// animator's EndAnimation calls Landed, and Landed either hands over to Seek or delivers the hit.
// Seek starts the second flight, or leaves stage 2 for Update to retry. What an arrival means
// depends on _stage alone.
ShurikenShot::ShurikenShot(const ShurikenShot& o)
    : Cloneable(o), IBullet(o), speed(o.speed), _shackeAmplitude(o._shackeAmplitude), _procAnim(o._procAnim),
      _animation(o._animation), _explosion(o._explosion), _trail(o._trail), _boundTo(o._boundTo) {}

void ShurikenShot::Bind() {
    engine::Object* o = object();
    // A second binding to the same object would add another Landed handler and handle one arrival
    // twice. A copy inherits its source's _boundTo, which is not its own object, so it still
    // binds.
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _procAnim = o->GetComponent<ProcAnimation>();
    _animation = o->GetComponent<engine::SkeletonAnimation>();
    _explosion = ParticleEffect::FindOn(*o, "Explosion");
    _trail = ParticleEffect::FindOn(*o, "Trail");
    if (_procAnim) _procAnim->EndAnimation += [this] { Landed(); };
}

void ShurikenShot::AttachParticles() {
    for (ParticleEffect* p : {_explosion, _trail})
        if (p) p->ReturnTo(object());
}

void ShurikenShot::SetSortLayer(int layer) {
    if (object()) object()->sortingOrder = layer;
}

void ShurikenShot::ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) {
    Bind();
    engine::Object* o = object();
    AttachParticles();
    o->SetPosition(shooting);
    o->SetActive(true);
    if (_trail) _trail->Play();
    if (_animation) _animation->Play("start", false);
    _idleIn = engine::Random::Range(0.9f, 1.1f);
    _base = eBase;
    _damage = damage;
    _target.reset();
    _isShot = true;
    _stage = 1;
    // Half a unit is 40 px, so the hop spans about 57 px; at the default speed it flies at 1200
    // px/s for about 0.05 s.
    const engine::Vec2 hop{shooting.x + WorldUnit::Px(0.5f), shooting.y - WorldUnit::Px(0.5f)};
    if (_procAnim) _procAnim->BalisticShot(shooting, hop, 0.3f, 1.5f * speed);
}

void ShurikenShot::Seek() {
    Enemy* target = _base ? _base->ShownBossOrLast() : nullptr;
    if (!target) {
        _stage = 2;
        _wait = kRetry;
        return;
    }
    _target = target;
    if (_animation) _animation->Play("attack", false);
    _stage = 3;
    // The aim point is read once, so the flight does not follow a moving enemy; the damage still
    // goes to _target.
    if (_procAnim) _procAnim->BalisticShot(object()->position(), target->GetPosition(), 0.1f, speed);
}

void ShurikenShot::Landed() {
    if (_stage == 1) {
        Seek();
        return;
    }
    if (_stage != 3) return;
    engine::Object* o = object();
    if (_trail) _trail->Stop();
    if (_explosion && o->parent()) {
        // Moved out before the star is deactivated, or the explosion would be hidden with it.
        _explosion->object()->SetParent(o->parent(), -1, true);
        _explosion->Play();
    }
    if (Enemy* t = _target.get()) t->TakeDamage(_damage);
    if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
    if (_animation) _animation->Play("end", false);
    // Listeners run while isShot() is still true; a shot started from one would be wiped by the
    // resets below.
    hitEvent.Raise();
    o->SetActive(false);
    _target.reset();
    _stage = 0;
    _isShot = false;
}

void ShurikenShot::Update() {
    const float dt = engine::Time::deltaTime;
    if (_idleIn >= 0) {
        _idleIn -= dt;
        if (_idleIn < 0 && _stage != 0 && _animation) _animation->Play("idle", true);
    }
    if (_stage != 2) return;
    _wait -= dt;
    if (_wait <= 0) Seek();
}

IBullet* ShurikenShot::Clone(engine::Object* parent) {
    Bind();
    AttachParticles();
    engine::Object* copy = object()->Clone(parent ? parent : object()->parent());
    copy->SetActive(false);
    auto* s = copy->GetComponent<ShurikenShot>();
    // Until this call the copy's part pointers still lead to the source's parts.
    s->Bind();
    return s;
}

void ShurikenShot::Destroy() {
    AttachParticles();
    if (object()) object()->Destroy();
}
