// Battle templates from authored records, and the records' catalogues.
#include "battle/BattlePrefabs.h"

#include <optional>

#include "battle/Arrow.h"
#include "battle/Enemy.h"
#include "battle/HealthBar.h"
#include "battle/LootItem.h"
#include "battle/LootSpawner.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace {

// An empty optional means "not loaded yet". The accessors hand out references and pointers into
// these, so what they return stays valid only until Reset.
std::optional<std::vector<ProjectileData>> gProjectiles;
std::optional<HandlerData> gHandler;
std::optional<HeroLookData> gHero;
std::optional<std::vector<GroundLook>> gGrounds;
std::optional<BattleField> gField;

// For folders that hold a single settings record. Both none and several are errors, so a stray
// second file is reported rather than one of the two being picked silently.
template <class T> T LoadOne(const char* folder) {
    auto items = engine::LoadCatalog<T>(engine::Services::assets(), folder);
    if (items.size() != 1)
        throw engine::AssetError(std::string(folder) + ": expected exactly one record, found " +
                                 std::to_string(items.size()));
    return std::move(items.front());
}

// Always throws, so code after a failed check does not run.
void Fail(const std::string& where, const std::string& what) { throw engine::AssetError(where + ": " + what); }

engine::ui::Sprite* AddSprite(engine::Object* o, const std::string& id, engine::Vec2 size, engine::Vec2 pivot) {
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->id = id;
    s->size = size;
    s->pivot = pivot;
    return s;
}

// Templates and effects start inactive; whoever uses one has to activate it.
engine::Object* Hidden(engine::Object* parent, std::string name) {
    engine::Object* o = parent->CreateChild(std::move(name));
    o->SetActive(false);
    return o;
}

// Builds a hidden child centred on its own position, with duration in seconds. The parent's Bind
// has to run after this if it is to find the effect.
ParticleEffect* Effect(engine::Object* parent, const char* name, const std::string& sprite, engine::Vec2 size,
                       float duration, bool loop) {
    engine::Object* o = Hidden(parent, name);
    AddSprite(o, sprite, size, {0.5f, 0.5f});
    auto* p = o->AddComponent<ParticleEffect>();
    p->duration = duration;
    p->loop = loop;
    return p;
}

} // namespace

const std::vector<ProjectileData>& BattlePrefabs::Projectiles() {
    if (!gProjectiles) {
        // Records are checked in a local list and stored only once they have passed. A throw
        // therefore leaves the cache empty, and the next call loads and fails again instead of
        // serving bad data. The other accessors follow the same order.
        auto items = engine::LoadCatalog<ProjectileData>(engine::Services::assets(), "Battle/Projectiles");
        for (auto& p : items) {
            const std::string where = "Battle/Projectiles: " + p.id;
            if (p.id.empty()) Fail("Battle/Projectiles", "id: empty");
            // Written as a negated comparison so that NaN fails too; "speed <= 0" would let it
            // through. The same form is used for the other float checks here.
            if (!(p.speed > 0)) Fail(where, "speed must be above 0");
            if (p.sprite.empty()) Fail(where, "sprite: empty");
        }
        gProjectiles = std::move(items);
    }
    return *gProjectiles;
}

// A linear search that returns null for an unknown id; if two records share an id, the first wins.
// The pointer leads into the cached list, so it must not be kept across Reset.
const ProjectileData* BattlePrefabs::FindProjectile(std::string_view id) {
    for (auto& p : Projectiles())
        if (p.id == id) return &p;
    return nullptr;
}

const HandlerData& BattlePrefabs::Handler() {
    if (!gHandler) {
        HandlerData h = LoadOne<HandlerData>("Battle/Handler");
        if (h.startPosition.empty()) Fail("Battle/Handler", "startPosition: no lane");
        if (!(h.speed > 0)) Fail("Battle/Handler", "speed must be above 0");
        if (!(h.attackDelay > 0)) Fail("Battle/Handler", "attackDelay must be above 0");
        gHandler = std::move(h);
    }
    return *gHandler;
}

const HeroLookData& BattlePrefabs::Hero() {
    if (!gHero) {
        HeroLookData h = LoadOne<HeroLookData>("Battle/Hero");
        CheckTracks("Battle/Hero", h.tracks, {"idle", "dash", "attack", "death"});
        // This loads the projectile catalogue if it is not loaded yet, so an error in
        // Battle/Projectiles can surface from here.
        if (!FindProjectile(h.bullet)) Fail("Battle/Hero", "bullet: no projectile \"" + h.bullet + "\"");
        if (!(h.shotDelay >= 0)) Fail("Battle/Hero", "shotDelay must not be negative");
        if (!(h.range > 0)) Fail("Battle/Hero", "range must be above 0");
        gHero = std::move(h);
    }
    return *gHero;
}

const std::vector<GroundLook>& BattlePrefabs::Grounds() {
    if (!gGrounds) {
        // Grounds are loaded through the indexed loader because a location is looked up by its
        // _index.
        auto items = engine::LoadIndexedCatalog<GroundLook>(engine::Services::assets(), "Battle/Grounds");
        if (items.empty()) Fail("Battle/Grounds", "no ground");
        gGrounds = std::move(items);
    }
    return *gGrounds;
}

const BattleField& BattlePrefabs::Field() {
    if (!gField) {
        BattleField f = LoadOne<BattleField>("Battle/Field");
        if (!(f._delayBetween >= 0)) Fail("Battle/Field", "_delayBetween must not be negative");
        if (!(f._diatance > 0)) Fail("Battle/Field", "_diatance must be above 0");
        if (!(f.lootSpeed > 0)) Fail("Battle/Field", "lootSpeed must be above 0");
        gField = std::move(f);
    }
    return *gField;
}

// Tracks beyond the needed names are ignored. The search does not stop at the first match, so when
// a needed name occurs twice both durations are checked.
void BattlePrefabs::CheckTracks(const std::string& where, const std::vector<engine::SkeletonTrackData>& tracks,
                                std::initializer_list<const char*> needed) {
    for (const char* name : needed) {
        bool found = false;
        for (auto& t : tracks)
            if (t.name == name) {
                found = true;
                if (!(t.duration > 0)) Fail(where, std::string("tracks.") + name + ": duration must be above 0");
            }
        if (!found) Fail(where, std::string("tracks: no \"") + name + "\" track");
    }
}

void BattlePrefabs::CheckEnemy(const std::string& folder, const EnemyTemplate& t) {
    const std::string where = folder + ": " + (t.name.empty() ? std::string("(unnamed)") : t.name);
    if (t.sprite.empty()) Fail(where, "sprite: empty");
    if (!(t.size.x > 0 && t.size.y > 0)) Fail(where, "size: must be above 0");
    if (!(t._animationDelay >= 0)) Fail(where, "_animationDelay must not be negative");
    CheckTracks(where, t.tracks, {"walk", "attack", "hit"});
    // An empty bullet is allowed and means no projectile; only a name that matches no record is an
    // error.
    if (!t.bullet.empty() && !FindProjectile(t.bullet)) Fail(where, "bullet: no projectile \"" + t.bullet + "\"");
    // EnemyObject builds one coin object per unit of loot, so this also caps the objects made for
    // one enemy at 20.
    if (t.loot < 0 || t.loot > 20) Fail(where, "loot must lie in 0..20");
}

void BattlePrefabs::LoadAll() {
    Projectiles();
    Handler();
    Hero();
    Grounds();
    Field();
}

// Templates already built keep working, since the builders copy the values they need out of the
// records. References taken from the accessors do not survive this.
void BattlePrefabs::Reset() {
    gProjectiles.reset();
    gHandler.reset();
    gHero.reset();
    gGrounds.reset();
    gField.reset();
}

// The tracks are copied into shared data, so the skeleton does not depend on the record it came
// from.
std::shared_ptr<const engine::SkeletonData>
BattlePrefabs::Skeleton(std::string name, const std::vector<engine::SkeletonTrackData>& tracks) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = std::move(name);
    data->tracks = tracks;
    return data;
}

// The caller's parent owns the object; the returned pointer is its Arrow. Optional effects are
// left out when their sprite name is empty, so a projectile may have no explosion or trail child.
IBullet* BattlePrefabs::Projectile(const ProjectileData& data, engine::Object* parent) {
    engine::Object* o = Hidden(parent, data.id);
    AddSprite(o, data.sprite, data.size.vec(), {0.5f, 0.5f});
    auto* anim = o->AddComponent<ProcAnimation>();
    anim->_waveCount = data.waveCount;
    anim->_fade = data.fade;
    anim->_randomHeight = data.randomHeight;
    anim->_fixRotate = data.fixRotate;
    auto* arrow = o->AddComponent<Arrow>();
    arrow->speed = data.speed;
    arrow->_height = data.height;
    arrow->_spreadHeight = data.spreadHeight;
    arrow->_shackeAmplitude = data.shakeAmplitude;
    arrow->_rotationSpeed = data.rotationSpeed;
    arrow->_isClockWise = data.clockWise;
    arrow->_shotSound = data.shotSound;
    arrow->_explosionSound = data.explosionSound;
    if (!data.explosion.empty()) Effect(o, "Explosion", data.explosion, {36, 36}, data.explosionTime, false);
    // The trail is stretched along the flight: a 28 by 8 projectile gets one 44.8 by 8, looping
    // every 0.25 seconds.
    if (!data.trail.empty()) Effect(o, "Trail", data.trail, {data.size.x * 1.6f, data.size.y}, 0.25f, true);
    // Bind looks up the animation and effects among the behaviours and children, so it must follow
    // their creation.
    arrow->Bind();
    return arrow;
}

// Unlike the other parts, the bar is created active, so it shows as soon as its parent does. y is
// relative to that parent, and negative values lie above its origin.
engine::Object* BattlePrefabs::HealthBarObject(engine::Object* parent, float width, float y) {
    engine::Object* o = parent->CreateChild("HealthBar");
    o->localPosition = {0, y};
    auto* bar = o->AddComponent<HealthBar>();
    for (const char* name : {"Damage", "Health"}) {
        auto* s = o->CreateChild(name)->AddComponent<engine::ui::Slider>();
        s->size = {width, 7};
        s->pivot = {0.5f, 0.5f};
        // The sliders only display a value: they take no input and do not block taps meant for
        // what lies beneath.
        s->interactable = false;
        s->raycastTarget = false;
        // Starts full, without raising a change event during construction.
        s->SetValueWithoutNotify(1);
    }
    bar->Bind();
    return o;
}

engine::Object* BattlePrefabs::Coin(engine::Object* parent) {
    engine::Object* o = Hidden(parent, "Coin");
    AddSprite(o, "coin", {18, 18}, {0.5f, 0.5f});
    auto* anim = o->AddComponent<ProcAnimation>();
    anim->_fixRotate = true;
    auto* item = o->AddComponent<LootItem>();
    // Speed and height come from the field record, so the first coin may load Battle/Field and
    // throw if it is broken.
    item->_speed = Field().lootSpeed;
    item->_height = Field().lootHeight;
    item->Bind();
    return o;
}

// Expects a template that has passed CheckEnemy; nothing is checked again here. The origin is the
// point between the feet, and the child positions below are measured from it.
engine::Object* BattlePrefabs::EnemyObject(const EnemyTemplate& t, engine::Object* parent) {
    engine::Object* o = Hidden(parent, t.name.empty() ? t.sprite : t.name);
    const engine::Vec2 size = t.size.vec();
    AddSprite(o, t.sprite, size, {0.5f, 1.0f}); // stands on its feet
    o->AddComponent<engine::SkeletonAnimation>(Skeleton(t.sprite, t.tracks));
    auto* enemy = o->AddComponent<Enemy>();
    enemy->_animationDelay = t._animationDelay;
    // With the feet at 0 the body reaches up to -size.y, so the bar sits 10 pixels above the head:
    // an enemy 80 high gets its bar at -90.
    HealthBarObject(o, t.healthBarWidth, -size.y - 10);
    engine::Object* light = Hidden(o, "Light");
    // Same size and pivot as the body, so the flash covers it exactly.
    AddSprite(light, "hit_flash", size, {0.5f, 1.0f});
    // A square sized from the width alone: an enemy 60 wide gets a 72 by 72 effect, whatever its
    // height.
    Effect(o, "DeathEffect", t.deathEffect, {size.x * 1.2f, size.x * 1.2f}, 0.5f, false);
    engine::Object* loot = o->CreateChild("Loot");
    loot->AddComponent<LootSpawner>();
    // With loot 0 the spawner still exists but has no coins under it.
    for (int i = 0; i < t.loot; ++i) Coin(loot);
    engine::Object* muzzle = o->CreateChild("ShotPosition");
    muzzle->localPosition = t.shotPosition.vec();
    // Bind comes last, once the health bar, light, effect, coins and muzzle are in place.
    enemy->Bind();
    return o;
}
