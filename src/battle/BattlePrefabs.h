// The battle's templates, built from authored records the way an editor's prefabs would be:
// projectiles, enemies with their health bars, loot and effects, and the hero. Also the
// authored records of the battle field itself.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/EnemyData.h"
#include "engine/Animation.h"

namespace engine {
class Object;
}
class IBullet;

// A projectile kind ("Battle/Projectiles"): the hero's arrow, the enemies' bolts.
struct ProjectileData {
    std::string id;
    std::string sprite;
    PointData size{28, 8};
    float speed = 900; // pixels per second
    float height = 0.12f;
    float spreadHeight = 0.04f;
    float shakeAmplitude = 0;
    float rotationSpeed = 0;
    bool clockWise = false;
    float waveCount = 1;
    float fade = 0;
    bool randomHeight = false;
    bool fixRotate = false;
    std::string explosion = "hit_spark";
    float explosionTime = 0.3f;
    std::string trail;
    std::string shotSound;
    std::string explosionSound;
    template <class V> void Visit(V& v) {
        namespace json = engine::json;
        v("id", id);
        v("sprite", sprite);
        v("size", size);
        v("speed", speed);
        v("height", height);
        v("spreadHeight", spreadHeight);
        v("shakeAmplitude", shakeAmplitude, json::optional);
        v("rotationSpeed", rotationSpeed, json::optional);
        v("clockWise", clockWise, json::optional);
        v("waveCount", waveCount, json::optional);
        v("fade", fade, json::optional);
        v("randomHeight", randomHeight, json::optional);
        v("fixRotate", fixRotate, json::optional);
        v("explosion", explosion, json::optional);
        v("explosionTime", explosionTime, json::optional);
        v("trail", trail, json::optional);
        v("shotSound", shotSound, json::optional);
        v("explosionSound", explosionSound, json::optional);
    }
};

// The enemy handler template ("Battle/Handler"): lanes and positions in battle-view pixels.
struct HandlerData {
    std::vector<PointData> startPosition;
    PointData endPosition;
    PointData longShotPosition;
    float speed = 0.4f;
    float attackDelay = 1.5f;
    float bosslifeTime = 20;
    template <class V> void Visit(V& v) {
        v("startPosition", startPosition);
        v("endPosition", endPosition);
        v("longShotPosition", longShotPosition);
        v("speed", speed);
        v("attackDelay", attackDelay);
        v("bosslifeTime", bosslifeTime);
    }
};

// The battle hero's default look and attack ("Battle/Hero").
struct HeroLookData {
    std::string sprite = "hero";
    PointData size{72, 96};
    PointData position{110, 430}; // feet, in battle-view pixels
    std::vector<engine::SkeletonTrackData> tracks;
    std::string bullet = "arrow";
    float shotDelay = 0.3f; // from the start of the attack animation to the shot, at speed 1
    // How far right the hero aims at ordinary enemies, in battle-view pixels: a wave walks into
    // view before it is shot at. The boss is aimed at wherever it stands.
    float range = 100000;
    float healthBarWidth = 70;
    template <class V> void Visit(V& v) {
        v("sprite", sprite);
        v("size", size);
        v("position", position);
        v("tracks", tracks);
        v("bullet", bullet);
        v("shotDelay", shotDelay);
        v("range", range);
        v("healthBarWidth", healthBarWidth);
    }
};

// One location look ("Battle/Grounds"), by `_index`.
struct GroundLook {
    int32_t _index = 0;
    std::string sky;    // the still backdrop
    std::string far;    // far scenery that scrolls with the ground
    std::string ground; // the ground band
    std::string wind;   // particles blown while scrolling; empty for none
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("sky", sky);
        v("far", far);
        v("ground", ground);
        v("wind", wind, engine::json::optional);
    }
};

// Timings of the field ("Battle/Field").
struct BattleField {
    float _delayBetween = 1.0f;   // seconds between two spawns of a wave
    float _diatance = 1.2f;       // seconds of one scroll
    PointData _direction{360, 0}; // scroll velocity, pixels per second
    float groundTop = 300;        // where the ground band starts, battle-view pixels
    float lootSpeed = 320;
    float lootHeight = 0.8f;
    template <class V> void Visit(V& v) {
        v("_delayBetween", _delayBetween);
        v("_diatance", _diatance);
        v("_direction", _direction);
        v("groundTop", groundTop);
        v("lootSpeed", lootSpeed);
        v("lootHeight", lootHeight);
    }
};

class BattlePrefabs {
public:
    // The authored catalogues, loaded on first use; throw engine::AssetError.
    static const std::vector<ProjectileData>& Projectiles();
    static const ProjectileData* FindProjectile(std::string_view id);
    static const HandlerData& Handler();
    static const HeroLookData& Hero();
    static const std::vector<GroundLook>& Grounds();
    static const BattleField& Field();
    // Reads every battle folder now, so broken data stops the start instead of a battle.
    static void LoadAll();
    static void Reset();

    // Each needed track is there with a length above 0; throws engine::AssetError naming `where`.
    static void CheckTracks(const std::string& where, const std::vector<engine::SkeletonTrackData>& tracks,
                            std::initializer_list<const char*> needed);
    // Checks an enemy entry of a folder; throws engine::AssetError naming folder and field.
    static void CheckEnemy(const std::string& folder, const EnemyTemplate& t);

    // Hidden templates under `parent`.
    static IBullet* Projectile(const ProjectileData& data, engine::Object* parent);
    static engine::Object* EnemyObject(const EnemyTemplate& data, engine::Object* parent);
    static engine::Object* HealthBarObject(engine::Object* parent, float width, float y);
    static engine::Object* Coin(engine::Object* parent);
    static std::shared_ptr<const engine::SkeletonData> Skeleton(std::string name,
                                                                const std::vector<engine::SkeletonTrackData>& tracks);
};
