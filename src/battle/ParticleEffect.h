// A particle effect as the battle sees it: played, it shows for its authored lifetime and
// then hides; stopped, it hides at once. The client draws its sprite.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

class ParticleEffect final : public engine::Cloneable<ParticleEffect> {
public:
    float duration = 0.4f; // seconds of scaled time; 0 or less plays until stopped
    bool loop = false;     // keeps showing while playing (trails, wind)

    void Play();
    void Stop();
    // Stops emitting but keeps what is shown: a looping effect then hides after one lifetime.
    void Pause();
    bool isPlaying() const { return _playing; }
    // Scaled seconds of the lifetime so far: since playing, or since a looping effect was
    // paused. It does not move while the effect can only be stopped from outside.
    float elapsed() const { return _elapsed; }

    void Update() override;

    // The effect on the child of `owner` named `name`, if any.
    static ParticleEffect* FindOn(const engine::Object& owner, std::string_view name);
    // Puts the effect back under `owner` at its origin: a shot's effects stay behind where
    // they played, and come home before the next flight.
    void ReturnTo(engine::Object* owner);

private:
    bool _playing = false;
    bool _emitting = false;
    float _elapsed = 0;
};
