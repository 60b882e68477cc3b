// Waves of ghosts around the shrine.
#include "ghostevent/GhostEnemySpawner.h"

#include <algorithm>

#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostPowerHit.h"

namespace ghostevent {

namespace {
// Runs the waves on one timer: StartSpawn arms it, Update counts it down and calls Spawn as it
// runs out, and RemoveEnemy arms it again once the last live ghost is gone. A timer at or below
// zero means no wave is pending. _live lists the ghosts on the field, and a kill is scored only
// while its ghost is still in that list.
constexpr float kFirstWave = 0.5f;

// A direction drawn evenly over the unit disc; none at all when the draw lands on its centre.
engine::Vec2 RandomDirection() {
    engine::Vec2 p;
    // Points of the square outside the circle are drawn again; keeping them would favour the
    // diagonals.
    do {
        p = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    } while (p.Length() > 1);
    const float len = p.Length();
    return len <= 1e-5f ? engine::Vec2{} : p / len;
}
} // namespace

// The y axis turns over: field y grows upwards, canvas y downwards. With the default centre and
// scale, (1, 1) lands on (370, 380).
engine::Vec2 GhostEnemySpawner::ToCanvas(engine::Vec2 w) const {
    return {_fieldCentre.x + w.x * _pixelsPerUnit, _fieldCentre.y - w.y * _pixelsPerUnit};
}

engine::Vec2 GhostEnemySpawner::ToWorld(engine::Vec2 c) const {
    return {(c.x - _fieldCentre.x) / _pixelsPerUnit, (_fieldCentre.y - c.y) / _pixelsPerUnit};
}

void GhostEnemySpawner::StartSpawn() {
    DestroyEnemies();
    // Set after the clearing, which zeroes the timer.
    _timer = kFirstWave;
}

void GhostEnemySpawner::DestroyEnemies() {
    for (GhostEnemy* e : _live) {
        // Marked dead first, so that a strike still playing does the shrine no damage.
        e->Vanish();
        if (e->object()) e->object()->Destroy();
    }
    _live.clear();
    _timer = 0;
}

void GhostEnemySpawner::Update() {
    if (_timer <= 0) return;
    _timer -= engine::Time::unscaledDeltaTime;
    if (_timer <= 0) Spawn();
}

void GhostEnemySpawner::Spawn() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (!data || !_field || !_prefab || _enemies.empty()) return;
    const int count = data->SpawnCount();
    for (int i = 0; i < count; ++i) {
        const float r = engine::Random::Range(_minDistance, _maxDistance);
        const engine::Vec2 d = RandomDirection();
        const GhostKind& kind =
            _enemies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_enemies.size())))];
        GhostEnemy* e = _prefab(*_field, kind);
        if (!e) continue;
        // The kind and manager go in before Spawn, which copies _health into the current health
        // and needs the manager to place the ghost.
        e->_index = kind._index;
        e->_health = kind._health;
        e->_score = kind._score;
        e->SetData(_manager);
        _live.push_back(e);
        // Start and target share one direction. With d (1, 0), r 2 and the default base and attack
        // distance, the ghost walks from (2, 0) towards (0.55, 0) and stands after 80% of the way,
        // at x 0.84.
        e->Spawn(d * r, _basePosition + d * _attackDistance);
    }
}

void GhostEnemySpawner::RemoveEnemy(GhostEnemy* enemy) {
    const auto it = std::find(_live.begin(), _live.end(), enemy);
    if (it == _live.end()) return;
    _live.erase(it);
    if (enemy->object()) enemy->object()->Destroy();
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (!data) return;
    if (GhostPowerHit* power = _manager->powerHit()) power->SetScore(enemy->_score);
    SafeMath::Increment(data->finishEnemy);
    data->CollectScore(enemy->_score);
    // Comes after CollectScore, since it displays data->score.
    if (GhostFinishManager* finish = _manager->fManager()) finish->SetScore();
    if (_live.empty()) {
        SafeMath::Increment(data->wave);
        // Held above zero because Update takes a zero timer as no wave pending; a delay of 0 would
        // end the waves.
        _timer = std::max(_spawnDelay, 1e-3f);
    }
}

} // namespace ghostevent
