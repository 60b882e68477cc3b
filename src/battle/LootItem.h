// One piece of flying loot: it pops out in an arc, rests a moment, then flies to its
// counter. Presentation only: what it stands for was granted already.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class ProcAnimation;

class LootItem final : public engine::Cloneable<LootItem> {
public:
    bool destroyAfterOverMove = false;
    ProcAnimation* _animation = nullptr; // on the same object
    float _height = 0.6f;                // arc height factor of the pop
    float _speed = 300;                  // pixels per second
    float _delayBetweenAnim = 0.5f;      // seconds from the pop to the flight to the counter
    bool _isUI = false;                  // the destination is already a world point
    engine::Vec2 _startPosition;         // where it rests, under its spawner
    engine::Vec2 _inventPosition;        // where it flies to

    void Bind();
    void Drop(engine::Vec2 start, engine::Vec2 end, engine::Vec2 invent);
    void MoveItem();
    void Over();
    // 0 resting, 1 popping out, 2 flying to the counter.
    int stage() const { return _stage; }

    void Update() override;

private:
    const engine::Object* _boundTo = nullptr;
    int _stage = 0;
    float _wait = 0;
};
