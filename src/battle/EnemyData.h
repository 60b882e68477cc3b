// An authored enemy entry of a location folder ("Enemy/Level_0", "Enemy/BossRush", ...): whether
// it is the boss, and the template the enemy is built from.
#pragma once

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// A point of authored data, in canvas pixels.
struct PointData {
    float x = 0;
    float y = 0;
    template <class V> void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
    engine::Vec2 vec() const { return {x, y}; }
};

// The look and rhythm of one kind of enemy.
struct EnemyTemplate {
    std::string name;
    std::string sprite;                            // sprite id the client draws
    PointData size{64, 72};                        // sprite size; the object stands on its feet
    float _animationDelay = 0.3f;                  // from the start of the attack animation to the hit
    std::vector<engine::SkeletonTrackData> tracks; // "walk", "attack", "hit"
    std::string bullet;                            // projectile id for a ranged enemy, empty for melee
    PointData shotPosition{-20, -40};              // muzzle, from the feet
    float healthBarWidth = 56;
    int loot = 3; // coins that fly to the counter
    std::string deathEffect = "death_puff";
    template <class V> void Visit(V& v) {
        v("name", name);
        v("sprite", sprite);
        v("size", size);
        v("_animationDelay", _animationDelay);
        v("tracks", tracks);
        v("bullet", bullet, engine::json::optional);
        v("shotPosition", shotPosition, engine::json::optional);
        v("healthBarWidth", healthBarWidth, engine::json::optional);
        v("loot", loot, engine::json::optional);
        v("deathEffect", deathEffect, engine::json::optional);
    }
};

struct EnemyData {
    bool _isBoss = false;
    EnemyTemplate _enemy;
    template <class V> void Visit(V& v) {
        v("_isBoss", _isBoss);
        v("_enemy", _enemy);
    }
};
