// The fall, the shadow and the impact of a strike from above.
#include "battle/TopDownShot.h"

#include "battle/GroundMover.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "battle/WorldUnit.h"
#include "core/EventManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

// Runs a strike from AOEShot through the fall to Arrive, which the animator's EndAnimation
// triggers and which deals the damage. Arrive hides the strike but leaves it busy, and Free
// releases it later from a scheduled call, or at once when the ground starts moving. The shadow
// and particles leave the strike's object while it is in use, so AttachParts gathers them again
// before a new shot or a clone.
TopDownShot::TopDownShot(const TopDownShot& o)
    : Cloneable(o), IBullet(o), speed(o.speed), _height(o._height), _spreadHeight(o._spreadHeight),
      _isDiagonal(o._isDiagonal), _shackeAmplitude(o._shackeAmplitude), _procAnim(o._procAnim), _shadow(o._shadow),
      _explosion(o._explosion), _effect(o._effect), _boundTo(o._boundTo) {}

// The scheduled call captures this, so it must not outlive the strike.
TopDownShot::~TopDownShot() { engine::Scheduler::Cancel(_release); }

void TopDownShot::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _procAnim = o->GetComponent<ProcAnimation>();
    _shadow = o->Find("Shadow");
    _explosion = ParticleEffect::FindOn(*o, "Explosion");
    _effect = ParticleEffect::FindOn(*o, "Effect");
    if (_procAnim) _procAnim->EndAnimation += [this] { Arrive(); };
    _subs.Clear();
    _subs.Add(EventManager::Move, [this](bool moving) {
        // Scrolling that starts in mid-fall drops the strike without damage, since Free clears the
        // targets and stops the flight without an arrival.
        if (moving && _isShot) Free();
    });
}

void TopDownShot::AttachParts() {
    engine::Object* o = object();
    if (_shadow && _shadow->parent() != o) _shadow->SetParent(o);
    for (ParticleEffect* p : {_explosion, _effect})
        if (p) p->ReturnTo(o);
}

void TopDownShot::AOEShot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition,
                          const std::vector<ITarget*>& targets) {
    Bind();
    engine::Object* o = object();
    AttachParts();
    // Riding the ground: the strike scrolls away with it.
    if (GroundMover::movObject && o->parent() != GroundMover::movObject) o->SetParent(GroundMover::movObject);
    const float startX = _isDiagonal ? shooting.x : targetPosition.x;
    const engine::Vec2 start{startX, shooting.y};
    o->SetPosition(start);
    o->SetActive(true);
    if (_shadow) {
        // As a sibling of the strike, the shadow stays at the target's height instead of falling
        // along.
        _shadow->SetParent(o->parent());
        _shadow->SetPosition({startX, targetPosition.y});
        _shadow->localScale = {1, 1};
        _shadow->SetActive(true);
    }
    // Held as live references, so a target that is gone by the impact is skipped.
    _targets.assign(targets.begin(), targets.end());
    _damage = damage;
    _isShot = true;
    _falling = true;
    // A release still pending from the previous shot would otherwise free this one in mid-fall.
    engine::Scheduler::Cancel(_release);
    if (_procAnim)
        _procAnim->BalisticShot(start, targetPosition, _height + engine::Random::Range(-_spreadHeight, _spreadHeight),
                                speed);
}

void TopDownShot::Update() {
    // At the default speed the scale drops by 0.07 * 600 / 80 = 0.525 per second, reaching zero
    // after about 1.9 s. The flight itself runs on scaled time, so the two drift apart when the
    // time scale is not 1.
    if (_falling && _shadow) {
        // The shadow shrinks by 0.07 of the speed, counted in field units, per real second.
        const float shrink = 0.07f * (speed / WorldUnit::px) * engine::Time::unscaledDeltaTime;
        const float s = _shadow->localScale.x - shrink;
        _shadow->localScale = {s > 0 ? s : 0, s > 0 ? s : 0};
        if (_isDiagonal) _shadow->SetPosition({object()->position().x, _shadow->position().y});
    }
}

void TopDownShot::Arrive() {
    engine::Object* o = object();
    _falling = false;
    engine::Object* ground = o->parent();
    for (ParticleEffect* p : {_explosion, _effect}) {
        if (!p || !ground) continue;
        // The effects move to the ground before the strike is deactivated, so they keep playing
        // after it is hidden.
        p->object()->SetParent(ground, -1, true);
        p->Play();
    }
    o->SetActive(false);
    for (auto& t : _targets)
        if (ITarget* target = t.get()) target->TakeDamage(_damage);
    _targets.clear();
    if (_shadow) _shadow->SetActive(false);
    if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
    // isShot() stays true during this wait, which keeps the strike reserved while its effects
    // play.
    _release = engine::Scheduler::After(kFreeAfter, engine::TimeKind::scaled, [this] { Free(); });
}

void TopDownShot::Free() {
    // Free can come from the ground's movement before the timer fires, so the pending call is
    // dropped here.
    engine::Scheduler::Cancel(_release);
    _release = 0;
    _isShot = false;
    _falling = false;
    _targets.clear();
    if (_procAnim) _procAnim->Stop();
    if (_shadow) _shadow->SetActive(false);
    if (object()) object()->SetActive(false);
}

IBullet* TopDownShot::Clone(engine::Object* parent) {
    Bind();
    AttachParts();
    engine::Object* copy = object()->Clone(parent ? parent : object()->parent());
    copy->SetActive(false);
    auto* t = copy->GetComponent<TopDownShot>();
    t->_isShot = false;
    t->_falling = false;
    t->_targets.clear();
    // Points the copy at its own parts and gives it its own arrival and ground handlers.
    t->Bind();
    return t;
}
