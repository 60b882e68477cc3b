// The scrolling ground of one location look: a scroll brings the next wave, with the hero
// running in place; the ground sprites wrap so the ground never ends.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

class ParticleEffect;
class Player;
namespace engine {
class SkeletonAnimation;
}

class GroundMover final : public engine::Behaviour {
public:
    // The first ground sprite of the ground that moved last: hits leave their marks on it.
    static inline engine::Object* movObject = nullptr;

    engine::Vec2 _direction{360, 0}; // scroll velocity in pixels per second; x > 0 runs right
    float _diatance = 1.2f;          // seconds one scroll lasts
    std::vector<engine::Object*> _groundsSprite;
    std::vector<ParticleEffect*> _paralaxes;
    std::vector<ParticleEffect*> _wind;
    Player* _hero = nullptr;
    engine::SkeletonAnimation* _cameraAnimation = nullptr;
    engine::Event<> finishEvent;

    ~GroundMover() override;

    void Move();
    // Ends a scroll where it stands, without its finishEvent.
    void StopMove();
    bool moving() const { return _progress < 1; }
    float progress() const { return _progress; }
    float offset() const { return _offset; }

    void Update() override;
    static void Reset() { movObject = nullptr; }

private:
    void RememberStarts();
    void Settle();

    float _progress = 1;
    float _offset = 0;
    std::vector<float> _startX;
};
