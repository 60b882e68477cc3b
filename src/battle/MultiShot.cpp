// The volley's entries and their arrivals.
#include "battle/MultiShot.h"

#include <string>

#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "core/EventManager.h"
#include "engine/Object.h"

// Shot launches the entries together and counts landings; the end event of each animation calls
// Arrive, and the volley is free once the count reaches the number of entries. On arrival the
// effects move to the volley's parent, so hiding the entry does not hide them. AttachParticles
// brings them back before the next flight, a clone or destruction.
void MultiShot::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _shotPosition = o->Find("ShotPosition");
    for (size_t i = 0; i < _data.size(); ++i) {
        Entry& e = _data[i];
        // Cleared first, so an entry without its child has no animation and Shot skips it.
        e.animation = nullptr;
        e.trail = e.explosion = nullptr;
        engine::Object* child = o->Find("Entry" + std::to_string(i));
        if (!child) continue;
        e.animation = child->GetComponent<ProcAnimation>();
        e.trail = ParticleEffect::FindOn(*child, "Trail");
        e.explosion = ParticleEffect::FindOn(*child, "Explosion");
        // The handler keeps the index, so the entries must not be reordered or removed after
        // binding.
        if (e.animation) e.animation->EndAnimation += [this, i] { Arrive(i); };
    }
}

void MultiShot::AttachParticles() {
    for (Entry& e : _data) {
        if (!e.animation) continue;
        for (ParticleEffect* p : {e.trail, e.explosion})
            if (p) p->ReturnTo(e.animation->object());
    }
}

void MultiShot::Shot(double damage, engine::Vec2 /*shooting*/, engine::Vec2 targetPosition, ITarget* target) {
    Bind();
    engine::Object* o = object();
    const engine::Vec2 from = _shotPosition ? _shotPosition->position() : o->position();
    AttachParticles();
    o->SetActive(true);
    _target = target;
    _damage = damage;
    _arrived = 0;
    _isShot = true;
    for (Entry& e : _data) {
        if (!e.animation) {
            // A missing entry counts as landed, or the volley would stay busy: with one of three
            // missing, two arrivals complete it.
            ++_arrived;
            continue;
        }
        engine::Object* eo = e.animation->object();
        eo->SetPosition(from);
        eo->SetActive(true);
        if (e.trail) e.trail->Play();
        e.animation->BalisticShot(from, targetPosition, e.height, e.speed);
    }
    if (_arrived >= _data.size()) _isShot = false;
}

void MultiShot::Arrive(size_t i) {
    Entry& e = _data[i];
    engine::Object* eo = e.animation->object();
    engine::Object* field = object()->parent();
    if (e.trail && field) {
        e.trail->object()->SetParent(field, -1, true);
        e.trail->Pause();
    }
    if (e.isDamager) {
        if (e.explosion && field) {
            e.explosion->object()->SetParent(field, -1, true);
            e.explosion->Play();
        }
        // Each damaging entry deals the full amount, so 10 with three of them totals 30. Without a
        // live target the explosion and shake still happen.
        if (ITarget* t = _target.get()) t->TakeDamage(_damage);
        if (_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_shackeAmplitude);
    }
    eo->SetActive(false);
    eo->localPosition = _shotPosition ? _shotPosition->localPosition : engine::Vec2{};
    if (++_arrived >= _data.size()) {
        _isShot = false;
        _target.reset();
    }
}

IBullet* MultiShot::Clone(engine::Object* parent) {
    Bind();
    // Effects still lying under the parent would be left out of the copy.
    AttachParticles();
    engine::Object* copy = object()->Clone(parent ? parent : object()->parent());
    copy->SetActive(false);
    auto* m = copy->GetComponent<MultiShot>();
    // The copy starts free even if the source is in flight.
    m->_isShot = false;
    m->Bind();
    return m;
}

void MultiShot::Destroy() {
    AttachParticles();
    if (object()) object()->Destroy();
}
