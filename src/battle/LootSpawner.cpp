// Loot drops, at once or one by one in real time.
#include "battle/LootSpawner.h"

#include "battle/LootItem.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

// Spawn rewinds an index over the bound items, and DropOne sends the next one from the spawner to
// a random landing point. Without a delay one loop drops them all; with one, the first goes at
// once and Update releases the rest. Bind and CreateLoot leave the index at the end, so a fresh
// list waits for Spawn.
void LootSpawner::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _items.clear();
    for (auto& c : o->children())
        if (auto* item = c->GetComponent<LootItem>()) {
            item->Bind();
            _items.push_back(item);
        }
    _next = static_cast<int>(_items.size());
}

void LootSpawner::DropOne() {
    LootItem* item = _items[static_cast<size_t>(_next++)];
    // Either flag is enough, and the item keeps it for later drops.
    item->destroyAfterOverMove = item->destroyAfterOverMove || _destroAfterMove;
    const engine::Vec2 at = object()->position();
    const engine::Vec2 land{at.x + engine::Random::Range(_minPoint.x, _maxPoint.x),
                            at.y + engine::Random::Range(_minPoint.y, _maxPoint.y)};
    item->Drop(at, land, _itemPosition);
}

void LootSpawner::Spawn(engine::Vec2 itemPosition) {
    Bind();
    _itemPosition = itemPosition;
    _next = 0;
    _wait = 0;
    SetTicking(true);
    if (_delay > 0) {
        if (!_items.empty()) DropOne();
        _wait = _delay;
        return;
    }
    while (_next < static_cast<int>(_items.size())) DropOne();
}

void LootSpawner::Spawn() {
    if (_target) Spawn(_target->position());
}

void LootSpawner::Spawn(engine::Object* point) {
    _target = point;
    _destroAfterMove = true;
    Spawn();
}

void LootSpawner::CreateLoot(const engine::Object& item, int count, engine::Object* parent) {
    // Binding now keeps the Bind inside a later Spawn from replacing the copies with the child
    // items.
    Bind();
    // The new pieces replace the list. Pieces sent before fly on by themselves, and those
    // that were destroyed on arrival must not be dropped again.
    _items.clear();
    for (int i = 0; i < count; ++i) {
        engine::Object* copy = item.Clone(parent ? parent : object());
        copy->SetActive(false);
        if (auto* loot = copy->GetComponent<LootItem>()) {
            loot->Bind();
            _items.push_back(loot);
        }
    }
    _next = static_cast<int>(_items.size());
}

void LootSpawner::Update() {
    if (_next >= static_cast<int>(_items.size()) || _delay <= 0) {
        SetTicking(false); // until the next drop
        return;
    }
    _wait -= engine::Time::unscaledDeltaTime;
    while (_wait <= 0 && _next < static_cast<int>(_items.size())) {
        DropOne();
        // Adding keeps the overrun: with a delay of 0.1 and 0.05 left, a 0.3 s frame drops three
        // items and leaves 0.05.
        _wait += _delay;
    }
}
