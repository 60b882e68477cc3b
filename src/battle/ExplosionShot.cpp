// The burst and its release.
#include "battle/ExplosionShot.h"

#include "battle/GroundMover.h"
#include "battle/ParticleEffect.h"
#include "core/EventManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

// Fires an area burst that has no flight: AOEShot places the object near the shot point, plays its
// particles and damages the listed targets within the same call. The burst then stays busy until
// Free hides it, either when Update has run the wait down or when the Move event reports that a
// scroll begins. AOEShot and Clone call Bind first, since it finds the particles and subscribes to
// that event.
void ExplosionShot::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _explosion = ParticleEffect::FindOn(*o, "Explosion");
    _effect = ParticleEffect::FindOn(*o, "Effect");
    _subs.Clear();
    _subs.Add(EventManager::Move, [this](bool moving) {
        if (moving && _isShot) Free(true);
    });
}

void ExplosionShot::AttachParticles() {
    // Free may have left the explosion under the ground, so it comes home before the object is
    // shown again or cloned.
    for (ParticleEffect* p : {_explosion, _effect})
        if (p) p->ReturnTo(object());
}

void ExplosionShot::AOEShot(double damage, engine::Vec2 shooting, engine::Vec2 /*targetPosition*/,
                            const std::vector<ITarget*>& targets) {
    Bind();
    engine::Object* o = object();
    AttachParticles();
    const float dx = engine::Random::Range(-_spread, _spread);
    const float dy = engine::Random::Range(0.0f, _spread);
    engine::Random::value(); // its depth: the canvas has none, the draw keeps runs comparable
    // Screen y grows downward, so the burst lands level with the point or above it: with a spread
    // of 30 and a shot at (100, 400), x falls in 70 to 130 and y in 370 to 400.
    o->SetPosition({shooting.x + dx, shooting.y - dy});
    o->SetActive(true);
    if (_explosion) _explosion->Play();
    if (_effect) _effect->Play();
    _isShot = true;
    _wait = kFreeAfter;
    if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
    // The list as it stands now; a target that has gone since is skipped.
    std::vector<LiveRef<ITarget>> hit(targets.begin(), targets.end());
    for (auto& t : hit)
        if (ITarget* target = t.get()) target->TakeDamage(damage);
}

void ExplosionShot::Free(bool leaveExplosion) {
    _isShot = false;
    engine::Object* o = object();
    // A burst still playing is handed to the ground and scrolls away with it; left as a child, it
    // would vanish when the object is hidden below.
    if (leaveExplosion && _explosion && _explosion->isPlaying()) {
        engine::Object* ground = GroundMover::movObject ? GroundMover::movObject : o->parent();
        if (ground) _explosion->object()->SetParent(ground, -1, true);
    }
    o->SetActive(false);
}

void ExplosionShot::Update() {
    if (!_isShot) return;
    _wait -= engine::Time::deltaTime;
    if (_wait <= 0) Free(false);
}

IBullet* ExplosionShot::Clone(engine::Object* parent) {
    Bind();
    AttachParticles();
    engine::Object* copy = object()->Clone(parent ? parent : object()->parent());
    copy->SetActive(false);
    auto* e = copy->GetComponent<ExplosionShot>();
    // The original may be busy when it is copied, but the copy must start ready to fire.
    e->_isShot = false;
    e->Bind();
    return e;
}

// Bursts belong to whoever made them and are not destroyed through the pool.
void ExplosionShot::Destroy() {}
