// The bound, the search and the leap.
#include "battle/LeapShot.h"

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

// Runs a projectile through two ballistic jumps: ShotForEnemy starts a bound forward (stage 1),
// Update waits and then sends it at an enemy (stage 2), and Arrive deals the damage and makes it
// idle again (0). Both jumps use the same ProcAnimation, whose EndAnimation event leads to Arrive.
// Bind adds that handler once for an object, so it must run before the first jump.
void LeapShot::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _procAnim = o->GetComponent<ProcAnimation>();
    _animation = o->GetComponent<engine::SkeletonAnimation>();
    _explosion = ParticleEffect::FindOn(*o, "Explosion");
    if (_procAnim)
        _procAnim->EndAnimation += [this] {
            // The forward bound can end too, while the stage is still 1; only the end of the leap
            // is a hit.
            if (_stage == 2) Arrive();
        };
}

void LeapShot::AttachParticles() {
    if (_explosion) _explosion->ReturnTo(object());
}

// Drawn anew for each jump: the defaults give 0.2 to 0.4.
float LeapShot::Height() const { return _height + engine::Random::Range(-_spreadHeight, _spreadHeight); }

void LeapShot::ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) {
    Bind();
    engine::Object* o = object();
    AttachParticles();
    // The layer below is chosen from the spread height, not the one asked for: a shot at 410
    // shifted by 15 starts at 425, past the default line of 420, and draws in front.
    const engine::Vec2 start{shooting.x, shooting.y + engine::Random::Range(-_spread, _spread)};
    o->SetPosition(start);
    // Above the line (higher on screen) draws behind the enemies' front lanes.
    o->sortingOrder = start.y < _yLayerSeparator ? 0 : 2;
    o->SetActive(true);
    if (_animation) {
        _animation->Play("start", false);
        _animation->Queue("idle", true);
    }
    _base = eBase;
    _damage = damage;
    _target.reset();
    _isShot = true;
    _stage = 1;
    _wait = kSeekAfter;
    const engine::Vec2 forward{start.x + WorldUnit::Px(engine::Random::Range(2.0f, 3.0f)), start.y};
    // The bound goes at half speed, 350 by default, and leads 2 to 3 world units ahead without
    // aiming at anyone.
    if (_procAnim) _procAnim->BalisticShot(start, forward, Height(), 0.5f * speed);
}

void LeapShot::Update() {
    if (_stage != 1) return;
    _wait -= engine::Time::deltaTime;
    if (_wait > 0) return;
    Enemy* target = nullptr;
    if (_base) {
        Enemy* boss = _base->boss();
        // A boss that exists but is not shown is passed over in favour of a random shown enemy.
        target = boss && boss->shown() ? boss : _base->RandomShown();
    }
    if (!target) {
        // Staying in stage 1 with a short wait repeats the search until someone is on the field.
        _wait = kRetry;
        return;
    }
    _target = target;
    _stage = 2;
    if (_procAnim) _procAnim->BalisticShot(object()->position(), target->GetPosition(), Height(), speed);
}

void LeapShot::Arrive() {
    engine::Object* o = object();
    if (_explosion && o->parent()) {
        // The explosion leaves for the parent before the projectile is hidden, so it can play on.
        _explosion->object()->SetParent(o->parent(), -1, true);
        _explosion->Play();
    }
    o->SetActive(false);
    // Null when the target died or was removed during the leap; the landing still finishes and
    // frees the projectile.
    if (Enemy* t = _target.get()) t->TakeDamage(_damage);
    if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
    if (_animation) _animation->Play("end", false);
    _target.reset();
    _stage = 0;
    _isShot = false;
}

IBullet* LeapShot::Clone(engine::Object* parent) {
    Bind();
    // An explosion still under the parent would be missing from the copy, so it returns before
    // cloning.
    AttachParticles();
    engine::Object* copy = object()->Clone(parent ? parent : object()->parent());
    copy->SetActive(false);
    auto* l = copy->GetComponent<LeapShot>();
    l->_isShot = false;
    // A copy taken in mid-jump would otherwise begin in the original's stage and search or strike
    // without having been fired.
    l->_stage = 0;
    l->Bind();
    return l;
}

// Leaping projectiles belong to whoever made them and are not destroyed through the pool.
void LeapShot::Destroy() {}
