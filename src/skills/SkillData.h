// An authored skill object ("SkillObjects"): its member class and the numbers, muzzles,
// projectiles and looks that class reads. Fields a class does not use are left out of its
// record; each class checks the ones it needs.
#pragma once

#include <string>
#include <vector>

#include "battle/EnemyData.h"
#include "engine/Animation.h"
#include "engine/Json.h"

// One gun of a WildGuns volley.
struct ShotData {
    std::string bulletTemplate; // a projectile id of "Battle/Projectiles"
    PointData shotPosition;     // muzzle, battle-view pixels
    std::string effect;         // muzzle flash sprite; empty for none
    template <class V> void Visit(V& v) {
        v("bulletTemplate", bulletTemplate);
        v("shotPosition", shotPosition);
        v("effect", effect, engine::json::optional);
    }
};

// A rectangle in battle-view pixels.
struct BoundsData {
    float x = 0, y = 0, w = 0, h = 0;
    template <class V> void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("w", w);
        v("h", h);
    }
};

struct SkillObjectData {
    std::string _name;  // what catalogue items, heroes and relics call it by
    std::string _class; // the member class: "BulletSkill", "SkillKunai", ...
    // The skill's own look: a sprite with a skeleton of named tracks, shown while it acts.
    std::string _sprite;
    PointData _size{120, 120};
    PointData _position{270, 330}; // where the look stands, battle-view pixels
    std::vector<engine::SkeletonTrackData> _tracks;
    int32_t _hitCount = 1;
    float _betweenHit = 0.3f;
    // The projectile: an id of "Battle/Projectiles", drawn by the kind of shot it is.
    std::string _bullet;
    std::string _bulletKind = "arrow"; // arrow, explosion, topdown, kunai, shuriken
    bool _isAOE = false;
    float _radius = 1; // world units
    bool _isAll = false;
    PointData _shotPosition{140, 380}; // muzzle
    std::string _startEffect;          // sprite of the start effect; empty for none
    std::string _sound;                // cue; empty for none
    BoundsData _targetBounds{300, 380, 220, 90};
    float _animationDelay = 0.5f;
    float _shackeAmplitude = 0;
    int32_t _loops = 1;
    float _loopDelay = 0.5f;
    std::vector<ShotData> _shots;
    float _strenght = 0;
    float _lifeTime = 0;
    PointData _firstShotPos{120, 360};
    PointData _secondShotPos{150, 390};
    std::string _explosion; // sprite of the landing effect of strikes; empty for none
    template <class V> void Visit(V& v) {
        namespace json = engine::json;
        v("_name", _name);
        v("_class", _class);
        v("_sprite", _sprite, json::optional);
        v("_size", _size, json::optional);
        v("_position", _position, json::optional);
        v("_tracks", _tracks, json::optional);
        v("_hitCount", _hitCount, json::optional);
        v("_betweenHit", _betweenHit, json::optional);
        v("_bullet", _bullet, json::optional);
        v("_bulletKind", _bulletKind, json::optional);
        v("_isAOE", _isAOE, json::optional);
        v("_radius", _radius, json::optional);
        v("_isAll", _isAll, json::optional);
        v("_shotPosition", _shotPosition, json::optional);
        v("_startEffect", _startEffect, json::optional);
        v("_sound", _sound, json::optional);
        v("_targetBounds", _targetBounds, json::optional);
        v("_animationDelay", _animationDelay, json::optional);
        v("_shackeAmplitude", _shackeAmplitude, json::optional);
        v("_loops", _loops, json::optional);
        v("_loopDelay", _loopDelay, json::optional);
        v("_shots", _shots, json::optional);
        v("_strenght", _strenght, json::optional);
        v("_lifeTime", _lifeTime, json::optional);
        v("_firstShotPos", _firstShotPos, json::optional);
        v("_secondShotPos", _secondShotPos, json::optional);
        v("_explosion", _explosion, json::optional);
    }
};
