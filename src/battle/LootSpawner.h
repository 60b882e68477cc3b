// Drops a handful of loot items around a point and sends them to a destination.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class LootItem;

class LootSpawner final : public engine::Cloneable<LootSpawner> {
public:
    std::vector<LootItem*> _items;
    engine::Vec2 _minPoint{-40, -30}, _maxPoint{40, 10}; // landing rectangle around the spawner
    engine::Object* _target = nullptr;                   // optional destination object
    float _delay = 0;                                    // real seconds between items; 0 all at once
    engine::Vec2 _itemPosition;                          // destination, screen point
    bool _destroAfterMove = false;

    // Takes the loot items among its children; a copy binds its own.
    void Bind();
    void Spawn(engine::Vec2 itemPosition);
    void Spawn();
    void Spawn(engine::Object* point);
    // Fills the list with `count` copies of `item` under `parent` (the spawner when null).
    void CreateLoot(const engine::Object& item, int count, engine::Object* parent);
    int pending() const { return static_cast<int>(_items.size()) - _next; }

    void Update() override;

private:
    void DropOne();

    const engine::Object* _boundTo = nullptr;
    int _next = 0; // next item to drop; the size of _items when nothing waits
    float _wait = 0;
};
