// Play, stop and the lifetime of battle effects.
#include "battle/ParticleEffect.h"

#include "engine/Object.h"
#include "engine/Time.h"

void ParticleEffect::Play() {
    _playing = true;
    SetTicking(true);
    _emitting = loop;
    _elapsed = 0;
    if (object()) object()->SetActive(true);
}

void ParticleEffect::Stop() {
    _playing = false;
    _emitting = false;
    _elapsed = 0;
    if (object()) object()->SetActive(false);
}

void ParticleEffect::Pause() {
    if (!_playing || !_emitting) return;
    _emitting = false;
    _elapsed = 0;
    SetTicking(true);
}

void ParticleEffect::Update() {
    // Only a lifetime that can end needs counting: a stopped effect, and one that keeps
    // emitting or has no lifetime, rest until played or paused.
    if (!_playing || _emitting || duration <= 0) {
        SetTicking(false);
        return;
    }
    _elapsed += engine::Time::deltaTime;
    if (_elapsed >= duration) Stop();
}

ParticleEffect* ParticleEffect::FindOn(const engine::Object& owner, std::string_view name) {
    engine::Object* child = owner.Find(name);
    return child ? child->GetComponent<ParticleEffect>() : nullptr;
}

void ParticleEffect::ReturnTo(engine::Object* owner) {
    engine::Object* o = object();
    if (!o || !owner) return;
    if (o->parent() != owner) o->SetParent(owner);
    o->localPosition = {};
}
