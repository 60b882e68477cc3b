/*
 * Fires a set of guns in rotation, with projectiles pooled per gun. SetBase builds the pool,
 * Attack arms the opening delay, and Update counts that delay down and then the gap between shots.
 * Shoot moves the turn on and ends the use after the last volley. _rows, _effects and the shot
 * data share one gun index, so they must stay the same length and order.
 */
#include "skills/WildGuns.h"

#include "battle/BattlePrefabs.h"
#include "battle/Enemy.h"
#include "battle/IBullet.h"
#include "battle/ParticleEffect.h"
#include "battle/WorldUnit.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "skills/SkillStats.h"

void WildGuns::SetBase(EnemyBase* eBase) {
    _enemyBase = eBase;
    // The pool is built once; later calls only change the enemy base.
    if (!_rows.empty()) return;
    engine::Object* pool = object()->Find("Pool");
    if (!pool) pool = object()->CreateChild("Pool");
    for (const ShotData& gun : _data->_shots) {
        std::vector<IBullet*> row;
        if (const ProjectileData* p = BattlePrefabs::FindProjectile(gun.bulletTemplate))
            for (int c = 0; c < _data->_loops; ++c) {
                row.push_back(BattlePrefabs::Projectile(*p, pool));
                _bullets.push_back(row.back());
            }
        // Pushed even when no projectile was found, so later guns keep their index. Coming before
        // the flash, it also makes the first gun's child "Flash1".
        _rows.push_back(std::move(row));
        ParticleEffect* flash = nullptr;
        if (!gun.effect.empty()) {
            engine::Object* o = object()->CreateChild("Flash" + std::to_string(_rows.size()));
            o->SetActive(false);
            o->localPosition = gun.shotPosition.vec();
            auto* s = o->AddComponent<engine::ui::Sprite>();
            s->id = gun.effect;
            s->size = {40, 40};
            flash = o->AddComponent<ParticleEffect>();
            flash->duration = 0.15f;
        }
        // A gun without an effect stores null, which Shoot checks before playing.
        _effects.push_back(flash);
    }
}

void WildGuns::Attack() {
    SkillStats::Used(_data->_class);
    PlayTrack("start", false);
    ShowLook(true);
    PlaySound(_data->_sound);
    _wait = _data->_animationDelay;
    _loopsLeft = 0;
    _gun = 0;
}

void WildGuns::MoveHero(bool isMove) {
    SkillBase::MoveHero(isMove);
    // Either test means a use is under way: _wait covers the opening delay, _loopsLeft the
    // volleys.
    if (isMove && (_loopsLeft > 0 || _wait >= 0)) PlayTrack("idle", true);
}

void WildGuns::Update() {
    if (_isMoved) return;
    const float dt = engine::Time::deltaTime;
    if (_wait >= 0) {
        if (!CountDown(_wait, dt)) return;
        // Negative means no delay is pending; 0 would pass the test above and restart the volleys.
        _wait = -1;
        PlayTrack("attack", false);
        _loopsLeft = _data->_loops;
        _between = 0;
    }
    if (_loopsLeft <= 0 || _rows.empty()) return;
    if (!CountDown(_between, dt)) return;
    Shoot();
    _between = _data->_betweenHit;
}

void WildGuns::Shoot() {
    const int guns = static_cast<int>(_rows.size());
    const int before = _gun;
    // With three guns the turns run 1, 2, 0, so landing on 0 closes a volley. A single gun closes
    // one with every shot.
    _gun = (_gun + 1) % guns;
    // The column is the first idle one of the gun that fired before; the projectile comes
    // from the new gun's row in that column.
    const auto& prev = _rows[static_cast<size_t>(before)];
    const auto& next = _rows[static_cast<size_t>(_gun)];
    // Stays at this value when the whole row is in flight, which fails the bounds check below, and
    // no shot leaves.
    size_t column = prev.size();
    for (size_t c = 0; c < prev.size(); ++c)
        if (!prev[c]->isShot()) {
            column = c;
            break;
        }
    Enemy* target = FirstTarget();
    if (target && column < next.size() && !next[column]->isShot()) {
        const engine::Vec2 muzzle = _data->_shots[static_cast<size_t>(_gun)].shotPosition.vec();
        next[column]->Shot(HitDamage(), muzzle, WorldUnit::Up(target->GetPosition(), 0.5f), target);
        if (ParticleEffect* flash = _effects[static_cast<size_t>(_gun)]) flash->Play();
    }
    // Reached even when nothing was fired, so a use without a target still runs out its volleys
    // and completes.
    if (_gun != 0) return;
    // Back at the first gun: the volley is over.
    if (--_loopsLeft > 0) {
        PlayTrack("attack", false);
        return;
    }
    RaiseComplete();
    PlayTrack("end", false);
}
