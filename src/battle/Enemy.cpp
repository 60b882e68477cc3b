// Approach, attack, hits taken and death of an enemy.
#include "battle/Enemy.h"

#include "balance/DataCalculation.h"
#include "battle/HealthBar.h"
#include "battle/IBullet.h"
#include "battle/LootSpawner.h"
#include "battle/ParticleEffect.h"
#include "battle/WorldUnit.h"
#include "core/MyString.h"
#include "core/Sounds.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "ui/TextGenerator.h"

namespace {
// With no sound chooser set the cue is dropped, and the fight goes on silently.
void Cue(std::string_view cue) {
    if (Sounds::chooseSound) Sounds::chooseSound->Play(cue);
}
} // namespace

// The handler is duplicated through Copy, so the two enemies never share one. Health, the pending
// hit and the animation flags are left at their defaults: the copy has 0 health and refuses damage
// until Action. _boundTo is copied on purpose: it still names the source's object, so the first
// Bind on the copy sees a different object and replaces the part pointers, which until then belong
// to the source.
Enemy::Enemy(const Enemy& o)
    : Cloneable(o), ITarget(o), handler(o.handler ? o.handler->Copy() : nullptr), coinPosition(o.coinPosition),
      isBoss(o.isBoss), isFight(false), _bullet(o._bullet), _animationDelay(o._animationDelay),
      _damagetext(o._damagetext), _healthBar(o._healthBar), _animation(o._animation), _sprite(o._sprite),
      _deathEffect(o._deathEffect), _light(o._light), _lootSpawner(o._lootSpawner), _shotPosition(o._shotPosition),
      _isLongShot(o._isLongShot), _boundTo(o._boundTo) {}

// Runs its body once per object. A repeated call returns early, which also keeps onComplete from
// gaining a second listener. Missing parts stay null, and the code that uses them checks for that.
void Enemy::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _animation = o->GetComponent<engine::SkeletonAnimation>();
    _sprite = o->GetComponent<engine::ui::Sprite>();
    _healthBar = nullptr;
    if (engine::Object* b = o->Find("HealthBar")) {
        _healthBar = b->GetComponent<HealthBar>();
        if (_healthBar) _healthBar->Bind();
    }
    _light = o->Find("Light");
    _deathEffect = ParticleEffect::FindOn(*o, "DeathEffect");
    _lootSpawner = nullptr;
    if (engine::Object* l = o->Find("Loot")) {
        _lootSpawner = l->GetComponent<LootSpawner>();
        if (_lootSpawner) _lootSpawner->Bind();
    }
    _shotPosition = o->Find("ShotPosition");
    _isLongShot = _bullet != nullptr;
    if (_animation) _animation->onComplete += [this](const std::string&) { OnAnimationComplete(); };
}

bool Enemy::shown() const { return object() && object()->activeSelf(); }

engine::Vec2 Enemy::GetPosition() { return object() ? object()->position() : engine::Vec2{}; }

// Starts a fresh fight on a pooled object, so whatever the last fight changed has to be reset
// here. Health is taken from the balance at this moment and does not follow later changes to it.
void Enemy::Action() {
    Bind();
    engine::Object* o = object();
    isFight = true;
    NormalLight();
    _inPosition = false;
    _isAttack = false;
    // A hit left pending by an earlier fight never lands in this one.
    _delay = kNoHit;
    _isLongShot = _bullet != nullptr;
    _health = DataCalculation::EnemyHealth(isBoss);
    if (_healthBar) _healthBar->Full();
    // Die moves the death effect and the loot out to the field. They come back under the enemy
    // here, at its origin, or they would stay where the previous death left them.
    for (engine::Object* part :
         {_deathEffect ? _deathEffect->object() : nullptr, _lootSpawner ? _lootSpawner->object() : nullptr}) {
        if (!part) continue;
        if (part->parent() != o) part->SetParent(o);
        part->localPosition = {};
    }
    if (_deathEffect) _deathEffect->Stop();
    o->SetActive(true);
    if (_animation) _animation->Play("walk", true);
    if (handler) handler->Run(o, _sprite, _isLongShot, isBoss);
    // The layer is read after Run, so a sorting order given to the object there reaches the bar
    // too.
    if (_healthBar) _healthBar->SetLayer(o->sortingOrder);
}

// The pending hit is counted down before the handler is asked for a new attack, so a fresh delay
// loses nothing in the frame that sets it. With a delay of 0.3 and frames of 0.125 it goes 0.175,
// 0.05, -0.075, and the hit lands on the third frame after the attack began.
void Enemy::Update() {
    const float dt = engine::Time::deltaTime;
    // kNoHit is the largest float and serves as a marker, so it must be tested before the
    // subtraction and never counted down.
    if (_delay != kNoHit) {
        _delay -= dt;
        if (_delay < 0) {
            _delay = kNoHit;
            const engine::Vec2 muzzle = _shotPosition ? _shotPosition->position() : GetPosition();
            _shooting = muzzle;
            if (_isLongShot && _bullet && _bullet->BulletObject()) {
                _bullet->BulletObject()->SetPosition(muzzle);
                _bullet->BulletObject()->SetActive(true);
            }
            // A melee enemy passes a null bullet, which is how the handler can tell the two kinds
            // of attack apart.
            if (handler) handler->Attack(_isLongShot ? _bullet : nullptr, _shooting);
        }
    }
    if (handler && handler->EnemyUpdate(dt)) {
        _inPosition = true;
        _isAttack = true;
        if (_animation) _animation->Play("attack", false);
        // A new attack overwrites the delay, so at most one hit is pending at a time.
        _delay = _animationDelay;
    }
    if (_light && _light->activeSelf()) {
        _lightDelay -= dt;
        if (_lightDelay <= 0) NormalLight();
    }
}

// Runs after any finished animation. An enemy still approaching goes back to walking after a
// "hit", while one in position waits for its next attack.
void Enemy::OnAnimationComplete() {
    _isAttack = false;
    if (!_inPosition && _animation) _animation->Play("walk", true);
}

bool Enemy::TakeDamage(double damage) {
    // Stops a dead enemy from dying twice when several hits arrive together, since a second death
    // would pay loot and be counted again.
    if (_health <= 0) return false;
    Cue("enemyHit");
    // An attack under way is not interrupted by the flinch, but the damage still counts.
    if (!_isAttack && _animation) _animation->Play("hit", false);
    _health -= damage;
    const double full = DataCalculation::EnemyHealth(isBoss);
    // The bar takes the share of health left: 120 health after a hit of 30 gives 90 / 120 = 0.75.
    // A full health of zero would divide by zero, so it is shown as empty.
    if (_healthBar) _healthBar->TakeDamage(static_cast<float>(full > 0 ? _health / full : 0));
    if (handler) handler->TakeDamage();
    if (_light) {
        _light->SetActive(true);
        // Each hit restarts the flash at 0.2 seconds of game time, and Update turns it off.
        _lightDelay = 0.2f;
    }
    if (_health <= 0) Die();
    if (_damagetext) {
        // The number rises from above the head.
        const float height = _sprite ? _sprite->size.y : WorldUnit::px;
        const engine::Vec2 feet = GetPosition();
        _damagetext->AddAmount(this, damage, _isCrit, {feet.x, feet.y - height});
    }
    // The crit mark belongs to a single hit and is cleared only after the damage number has read
    // it.
    _isCrit = false;
    return true;
}

void Enemy::Die() {
    engine::Object* o = object();
    engine::Object* field = o->parent();
    // A handler may keep its enemy on the field after death. Then there is no effect, sound, loot
    // or hiding here, and only the fight state ends.
    if (handler && !handler->HideOnDeath()) {
        isFight = false;
        _delay = kNoHit;
        handler->Death();
        return;
    }
    if (_deathEffect && field) {
        // The effect leaves the enemy before the enemy is deactivated, because children of an
        // inactive object are not shown. The loot is moved out below for the same reason.
        _deathEffect->object()->SetParent(field, -1, true);
        _deathEffect->Play();
    }
    Cue("enemyDie");
    if (handler) handler->Death();
    isFight = false;
    _delay = kNoHit;
    if (_lootSpawner && field) {
        _lootSpawner->object()->SetParent(field, -1, true);
        _lootSpawner->Spawn(coinPosition);
    }
    o->SetActive(false);
}

void Enemy::Hide() {
    isFight = false;
    _delay = kNoHit;
    if (object()) object()->SetActive(false);
}

// The bullet lives under another parent, and the effect and loot may still hang under the field
// after a death, so destroying the enemy's object alone would leave them behind.
void Enemy::DestroyEnemy() {
    if (handler) handler->Destroy();
    if (_bullet) _bullet->Destroy();
    _bullet = nullptr;
    if (_deathEffect) _deathEffect->object()->Destroy();
    if (_lootSpawner) _lootSpawner->object()->Destroy();
    if (object()) object()->Destroy();
}

void Enemy::NormalLight() {
    _lightDelay = 0;
    if (_light) _light->SetActive(false);
}
