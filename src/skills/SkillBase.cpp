/*
 * Supplies the steps from which the skills build a use. Awake finds the authored children and
 * listens for the hero's walk, and SetBase stores the enemy set and builds the projectile pool.
 * During a use a skill counts its timers down with CountDown, picks a target, takes the damage
 * from HitDamage and either strikes directly or hands it to an idle projectile; RaiseComplete then
 * tells the driver. The record in _data is read unchecked, so it must be set before SetBase or the
 * first use.
 */
#include "skills/SkillBase.h"

#include <cmath>

#include "battle/Arrow.h"
#include "battle/BattlePrefabs.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/ExplosionShot.h"
#include "battle/IBullet.h"
#include "battle/KunaiShot.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "battle/ShurikenShot.h"
#include "battle/WorldUnit.h"
#include "core/EventManager.h"
#include "core/Sounds.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "skills/SkillStats.h"

namespace {

engine::Object* HiddenChild(engine::Object* parent, const std::string& name) {
    engine::Object* o = parent->CreateChild(name);
    o->SetActive(false);
    return o;
}

void AddSprite(engine::Object* o, const std::string& id, engine::Vec2 size) {
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->id = id;
    s->size = size;
}

ParticleEffect* AddEffect(engine::Object* parent, const char* name, const std::string& sprite, engine::Vec2 size,
                          float duration, bool loop) {
    engine::Object* o = HiddenChild(parent, name);
    AddSprite(o, sprite, size);
    auto* p = o->AddComponent<ParticleEffect>();
    p->duration = duration;
    p->loop = loop;
    return p;
}

// A projectile of one of the seeking or area kinds, drawn with the look of `data`.
IBullet* BuildShot(const std::string& kind, const ProjectileData& data, engine::Object* parent) {
    if (kind == "arrow") return BattlePrefabs::Projectile(data, parent);
    engine::Object* o = HiddenChild(parent, data.id);
    AddSprite(o, data.sprite, data.size.vec());
    const std::string explosion = data.explosion.empty() ? std::string("hit_spark") : data.explosion;
    AddEffect(o, "Explosion", explosion, {48, 48}, data.explosionTime, false);
    if (kind == "explosion") {
        AddEffect(o, "Effect", data.sprite, data.size.vec(), data.explosionTime, false);
        o->GetComponent<engine::ui::Sprite>()->id.clear(); // the burst is all effect
        auto* x = o->AddComponent<ExplosionShot>();
        x->_shackeAmplitude = data.shakeAmplitude;
        x->Bind();
        return x;
    }
    o->AddComponent<ProcAnimation>();
    o->AddComponent<engine::SkeletonAnimation>(
        BattlePrefabs::Skeleton(data.id, {{"start", 0.2f}, {"idle", 0.5f}, {"attack", 0.2f}, {"end", 0.2f}}));
    if (kind == "kunai") {
        auto* k = o->AddComponent<KunaiShot>();
        k->speed = data.speed;
        k->_shackeAmplitude = data.shakeAmplitude;
        k->Bind();
        return k;
    }
    // Any kind other than the three tested above is built as a shuriken. Its trail is as high as
    // the projectile but 1.6 times as wide: 32 for a width of 20.
    if (!data.trail.empty()) AddEffect(o, "Trail", data.trail, {data.size.x * 1.6f, data.size.y}, 0.25f, true);
    auto* s = o->AddComponent<ShurikenShot>();
    s->speed = data.speed;
    s->_shackeAmplitude = data.shakeAmplitude;
    s->Bind();
    return s;
}

} // namespace

void SkillBase::Awake() {
    engine::Object* o = object();
    if (engine::Object* look = o->Find("Look")) _animation = look->GetComponent<engine::SkeletonAnimation>();
    _startEffectObj = ParticleEffect::FindOn(*o, "StartEffect");
    _explosionObj = ParticleEffect::FindOn(*o, "Explosion");
    _subs.Add(EventManager::Move, [this](bool moving) { MoveHero(moving); });
    if (_animation)
        _animation->onComplete += [this](const std::string& track) {
            // HidesAfter is asked when the track ends, not when the listener is added, so an
            // override can answer from the state of that moment, as Skill does with its pending
            // landings.
            if (HidesAfter(track)) ShowLook(false);
        };
}

void SkillBase::OnDestroy() {
    // Effects a shot left on the ground come home, so they go with the skill.
    for (IBullet* b : _bullets) {
        if (auto* a = dynamic_cast<Arrow*>(b)) {
            for (ParticleEffect* p : {a->_explosion, a->_trail})
                if (p) p->ReturnTo(a->object());
        } else if (auto* x = dynamic_cast<ExplosionShot*>(b)) {
            for (ParticleEffect* p : {x->_explosion, x->_effect})
                if (p) p->ReturnTo(x->object());
        }
    }
    if (_explosionObj) _explosionObj->ReturnTo(object());
    // Only the list is emptied; the projectiles themselves are objects under the "Pool" child.
    _bullets.clear();
}

bool SkillBase::lookShown() const { return _animation && _animation->object()->activeSelf(); }

void SkillBase::SetBase(EnemyBase* eBase) {
    _enemyBase = eBase;
    // A later call swaps the enemy set but keeps the projectiles. If the pool came out empty, the
    // call tries to build it again.
    if (_bullets.empty()) BuildPool();
}

void SkillBase::BuildPool() {
    const int n = PoolSize();
    // A skill without a projectile keeps an empty pool, and FreeBullet then returns null.
    if (n <= 0 || _data->_bullet.empty()) return;
    const ProjectileData* p = BattlePrefabs::FindProjectile(_data->_bullet);
    if (!p) return; // checked when the records load
    engine::Object* pool = object()->Find("Pool");
    if (!pool) pool = object()->CreateChild("Pool");
    for (int i = 0; i < n; ++i) {
        IBullet* b = BuildShot(_data->_bulletKind, *p, pool);
        b->BulletObject()->SetPosition(Muzzle());
        _bullets.push_back(b);
    }
}

// Each call asks the provider anew and reports the result to SkillStats, so call it once per hit
// and keep the value. An area shot makes one call and shares the number among its whole list.
double SkillBase::HitDamage() {
    const double d = _damage ? _damage(_item) : 0.0;
    SkillStats::Hit(_data->_class, d);
    return d;
}

Enemy* SkillBase::RandomTarget() {
    if (!_enemyBase) return nullptr;
    Enemy* picked = _enemyBase->RandomShown();
    if (picked) _currentEnemy = picked;
    if (Enemy* b = _enemyBase->boss(); b && b->shown()) _currentEnemy = b;
    // With nobody shown this is the previous target, which may be hidden by now, or null if it is
    // gone or there never was one; callers must test it.
    return _currentEnemy.get();
}

Enemy* SkillBase::FirstTarget() {
    if (!_enemyBase) return nullptr;
    if (Enemy* b = _enemyBase->boss(); b && b->shown()) return b;
    for (Enemy* e : _enemyBase->enemies())
        if (e->shown()) return e;
    return nullptr;
}

void SkillBase::StrikeAll() {
    if (!_enemyBase) return;
    // The list as it stands before the first hit: a kill may hide an enemy mid-strike.
    std::vector<LiveRef<Enemy>> hit;
    for (Enemy* e : _enemyBase->enemies())
        if (e->shown()) hit.emplace_back(e);
    for (Enemy* b : _enemyBase->_bosses)
        if (b->shown()) hit.emplace_back(b);
    // The second shown test passes over enemies that an earlier hit of this strike has hidden, and
    // no damage is rolled or reported for them.
    for (auto& ref : hit)
        if (Enemy* e = ref.get(); e && e->shown()) e->TakeDamage(HitDamage());
}

std::vector<ITarget*> SkillBase::AreaList(ITarget* target, engine::Vec2 centre, bool activeOnly) {
    std::vector<ITarget*> list;
    // Callers multiply by size - 1, so they rely on a target being here: with an empty list the
    // unsigned subtraction would wrap to a huge number.
    if (target) list.push_back(target);
    if (!_enemyBase) return list;
    const float r = WorldUnit::Px(_data->_radius);
    auto consider = [&](Enemy* e) {
        if (activeOnly && !e->shown()) return;
        const engine::Vec2 p = e->GetPosition();
        // The edge itself is outside: with a radius of 100, an enemy offset by (60, 80) is at
        // distance 100 and left out, while one at (60, 79) is at about 99.2 and taken.
        if (std::hypot(p.x - centre.x, p.y - centre.y) < r) list.push_back(e);
    };
    for (Enemy* e : _enemyBase->enemies()) consider(e);
    for (Enemy* b : _enemyBase->_bosses) consider(b);
    return list;
}

IBullet* SkillBase::FreeBullet() {
    for (IBullet* b : _bullets)
        if (!b->isShot()) return b;
    return nullptr;
}

bool SkillBase::CountDown(float& seconds) { return CountDown(seconds, engine::Time::deltaTime); }

bool SkillBase::CountDown(float& seconds, float dt) {
    // Nothing falls due in a frozen frame (the hero's death, a tutorial hint), not even a
    // hit due at once: a skill used then waits for the game to go on.
    if (!(dt > 0)) return false;
    // The overrun is not carried into the next interval, because callers overwrite the timer once
    // it is due. Intervals thus round up to whole frames: 0.04 s at 1/60 s a frame takes three
    // frames, or 0.05 s.
    seconds -= dt;
    return seconds <= 1e-4f;
}

void SkillBase::RaiseComplete() {
    SkillStats::Completed(_data->_class);
    _complete.Raise();
}

void SkillBase::PlaySound(const std::string& cue) {
    if (!cue.empty() && Sounds::chooseSound) Sounds::chooseSound->Play(cue);
}

void SkillBase::PlayStartEffect(float seconds) {
    if (!_startEffectObj) return;
    _startEffectObj->Play();
    // A negative value means that no stop is pending, which is what TickEffects tests first.
    // Playing the effect again during its run starts the countdown afresh.
    _effectStop = seconds > 0 ? seconds : -1;
}

void SkillBase::TickEffects() {
    if (_effectStop < 0) return;
    if (CountDown(_effectStop)) {
        _effectStop = -1;
        if (_startEffectObj) _startEffectObj->Stop();
    }
}

void SkillBase::ShowLook(bool shown) {
    if (_animation) _animation->object()->SetActive(shown);
}

void SkillBase::PlayTrack(const char* track, bool loop) {
    if (_animation) _animation->Play(track, loop);
}

void SkillBase::QueueTrack(const char* track, bool loop, float delay) {
    if (_animation) _animation->Queue(track, loop, delay);
}
