// The waves of the event battle: a wave of ghosts around the shrine, the next one a pause
// after the last ghost of a wave is gone. Also the field's units: ghosts walk in field
// units around the shrine, drawn at so many canvas pixels per unit about the field's centre.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
}

namespace ghostevent {

class GhostEnemy;
class GhostEventManager;

class GhostEnemySpawner final : public engine::Behaviour {
public:
    // An authored ghost kind.
    struct GhostKind {
        int32_t _index = 0;
        int32_t _health = 10;
        int32_t _score = 10;
        std::string name;
        std::string sprite;
        template <class V> void Visit(V& v) {
            v("_index", _index);
            v("_health", _health);
            v("_score", _score);
            v("name", name);
            v("sprite", sprite);
        }
    };
    // Makes a ghost of a kind under `field`; the scene authors its look.
    using Prefab = std::function<GhostEnemy*(engine::Object& field, const GhostKind& kind)>;

    GhostEventManager* _manager = nullptr;
    std::vector<GhostKind> _enemies;
    float _minDistance = 1.9f;
    float _maxDistance = 2.3f;
    float _attackDistance = 0.55f;
    float _spawnDelay = 1.5f;
    engine::Vec2 _basePosition{0, 0};
    engine::Object* _field = nullptr; // where ghosts are made
    Prefab _prefab;
    engine::Vec2 _fieldCentre{270, 480}; // canvas point of the field's origin
    float _pixelsPerUnit = 100;

    // The first wave of a level in half a second, the field cleared.
    void StartSpawn();
    void Spawn();
    void RemoveEnemy(GhostEnemy* enemy);
    // Every ghost gone and no wave coming.
    void DestroyEnemies();
    void Update() override;

    const std::vector<GhostEnemy*>& enemies() const { return _live; }
    float spawnTimer() const { return _timer; }

    engine::Vec2 ToCanvas(engine::Vec2 world) const;
    engine::Vec2 ToWorld(engine::Vec2 canvas) const;

private:
    std::vector<GhostEnemy*> _live;
    float _timer = 0;
};

} // namespace ghostevent
