// The trajectory animator of every flying thing: a straight or arched flight from one point
// to another at a given speed, optionally spinning, on scaled game time.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

class ProcAnimation final : public engine::Cloneable<ProcAnimation> {
public:
    engine::Event<> EndAnimation; // once per flight, when it arrives

    // Authored.
    float _waveCount = 1;       // half-waves of the vertical offset over a flight
    float _fade = 0;            // how much the offset shrinks towards the end
    bool _randomHeight = false; // arc up or down at random per flight
    bool _fixRotate = false;    // never turn along the path

    // The current flight.
    engine::Vec2 _startPosition, _endPositon;
    float _shotHeight = 0;
    float _speedShot = 0; // progress per second
    float _progress = 1;  // 1 while idle
    int _rHeight = 1;
    float _speedRotation = 0; // degrees per second, 0 = no spin
    bool _isClock = false;

    ProcAnimation() = default;
    ProcAnimation(const ProcAnimation& o);

    // A flight lasts dist / speedShot seconds, its arc peaking at dist * shotHeight. Two equal
    // points (or no speed) make a flight that ends on the next step.
    void BalisticShot(engine::Vec2 startPosition, engine::Vec2 endPosition, float shotHeight, float speedShot);
    void ClearShot(engine::Vec2 startPosition, engine::Vec2 endPosition, float speed) {
        BalisticShot(startPosition, endPosition, 0, speed);
    }
    void Rotate(float speed, bool isClosck);
    bool flying() const { return _progress < 1; }
    // Stops the flight where it is, without arriving.
    void Stop() { _progress = 1; }

    void Update() override;
    void Step(float dt);

    // Where a flight stands at progress p (what Step places the object at).
    engine::Vec2 PointAt(float p) const;

private:
    bool _instant = false;
    bool _placed = false; // _placedAt is where this flight last put the object
    engine::Vec2 _placedAt;
};
