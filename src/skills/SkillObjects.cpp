/*
 * Loads the authored skill records on first need, checks each one, and builds a skill's scene
 * object from its record. Records() fills two lists together: shared const records, which live
 * skills keep hold of, and plain copies for callers that want to walk them all. Lookups by name go
 * through the shared list, so the first one triggers the load and can throw for a bad record it
 * was not even asking about. BindCatalogue() then matches the summon catalogue against the
 * records, and Reset() drops both lists so that the next lookup loads afresh.
 */
#include "skills/SkillObjects.h"

#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "battle/BattlePrefabs.h"
#include "battle/ParticleEffect.h"
#include "engine/Animation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Sprite.h"
#include "skills/BulletSkill.h"
#include "skills/ExplosionSkill.h"
#include "skills/SimonaSkill.h"
#include "skills/Skill.h"
#include "skills/SkillArcher.h"
#include "skills/SkillCompanion.h"
#include "skills/SkillDragon.h"
#include "skills/SkillFixTarget.h"
#include "skills/SkillForHero.h"
#include "skills/SkillKunai.h"
#include "skills/SkillLightning.h"
#include "skills/SkillRaven.h"
#include "skills/SkillShuriken.h"
#include "skills/WildGuns.h"
#include "summon/GearObject.h"
#include "summon/SummonBase.h"

namespace {

constexpr const char* kFolder = "SkillObjects";

// Unset means not loaded yet, which an empty vector could not tell apart from a folder without
// records.
std::optional<std::vector<std::shared_ptr<const SkillObjectData>>> gRecords;
// The same records by value, filled and dropped together with gRecords.
std::vector<SkillObjectData> gPlain;

// How each member fires, for the checks.
enum class Fires { nothing, single, area, seeking, modeOfRecord };

// Ties the class name written in a record to the shot check it must pass and to the function that
// adds its component.
struct MemberInfo {
    const char* cls;
    Fires fires;
    SkillBase* (*add)(engine::Object*);
};

// Gives every member the same signature, so the table can hold plain function pointers.
template <class T> SkillBase* Add(engine::Object* o) { return o->AddComponent<T>(); }

// A class absent from this table is refused by Check(). ShowsLook(), IsFighter() and
// CatalogueClass() compare the same names as strings, so a new member has to be considered there
// as well. WildGuns counts as firing nothing here because its projectiles come from _shots, which
// Check() tests separately.
constexpr MemberInfo kMembers[] = {
    {"BulletSkill", Fires::modeOfRecord, Add<BulletSkill>},
    {"SkillFixTarget", Fires::modeOfRecord, Add<SkillFixTarget>},
    {"SkillDragon", Fires::modeOfRecord, Add<SkillDragon>},
    {"ExplosionSkill", Fires::area, Add<ExplosionSkill>},
    {"Skill", Fires::nothing, Add<Skill>},
    {"SkillLightning", Fires::nothing, Add<SkillLightning>},
    {"SkillKunai", Fires::seeking, Add<SkillKunai>},
    {"SkillShuriken", Fires::seeking, Add<SkillShuriken>},
    {"SkillCompanion", Fires::single, Add<SkillCompanion>},
    {"WildGuns", Fires::nothing, Add<WildGuns>},
    {"SkillRaven", Fires::nothing, Add<SkillRaven>},
    {"SkillArcher", Fires::nothing, Add<SkillArcher>},
    {"SkillForHero", Fires::nothing, Add<SkillForHero>},
    {"SimonaSkill", Fires::modeOfRecord, Add<SimonaSkill>},
};

// Null for an unknown class. Check() turns that into an error, which is why Create() can use the
// result untested.
const MemberInfo* Member(const std::string& cls) {
    for (const MemberInfo& m : kMembers)
        if (cls == m.cls) return &m;
    return nullptr;
}

// Always throws, so the checks after a call can rely on the tested condition.
void Fail(const SkillObjectData& d, const std::string& what) {
    throw engine::AssetError(std::string(kFolder) + ": " + (d._name.empty() ? "(unnamed)" : d._name) + ": " + what);
}

bool Finite(float v) { return std::isfinite(v); }

} // namespace

namespace SkillObjects {

// These classes must name a _sprite. The others may leave it empty, though Create() still gives
// them a hidden "Look" child.
bool ShowsLook(const std::string& cls) {
    for (const char* c :
         {"SkillDragon", "Skill", "SkillLightning", "SkillCompanion", "WildGuns", "SkillRaven", "SkillArcher"})
        if (cls == c) return true;
    return false;
}

} // namespace SkillObjects

namespace {

void CheckProjectile(const SkillObjectData& d, const std::string& id, const char* field) {
    if (id.empty()) Fail(d, std::string(field) + ": empty");
    if (!BattlePrefabs::FindProjectile(id)) Fail(d, std::string(field) + ": no projectile \"" + id + "\"");
}

// Stops at the first bad field. The name comes first so that later messages can say which record
// is at fault, and the class before the shot rules that depend on it.
void Check(const SkillObjectData& d) {
    if (d._name.empty()) Fail(d, "_name: empty");
    const MemberInfo* m = Member(d._class);
    if (!m) Fail(d, "_class: unknown member \"" + d._class + "\"");
    if (d._hitCount < 1 || d._hitCount > 100) Fail(d, "_hitCount: outside 1..100");
    if (d._loops < 1 || d._loops > 100) Fail(d, "_loops: outside 1..100");
    const std::pair<const char*, float> times[] = {
        {"_betweenHit", d._betweenHit}, {"_animationDelay", d._animationDelay},   {"_loopDelay", d._loopDelay},
        {"_radius", d._radius},         {"_shackeAmplitude", d._shackeAmplitude}, {"_lifeTime", d._lifeTime},
        {"_strenght", d._strenght}};
    // NaN compares false with everything, so the sign test alone would let it through.
    for (const auto& [name, v] : times)
        if (!Finite(v) || v < 0) Fail(d, std::string(name) + ": not a finite non-negative number");
    // Written as a negated "above 0" so that NaN fails too; the duration test below does the same.
    if (!(d._size.x > 0 && d._size.y > 0)) Fail(d, "_size: must be above 0");
    for (const auto& t : d._tracks)
        if (!(t.duration > 0)) Fail(d, "_tracks." + t.name + ": duration must be above 0");
    const std::string& kind = d._bulletKind;
    if (kind != "arrow" && kind != "explosion" && kind != "kunai" && kind != "shuriken")
        Fail(d, "_bulletKind: unknown kind \"" + kind + "\"");
    // The kind of shot must be able to do what the member asks of it, or the skill would
    // fire nothing at all.
    Fires fires = m->fires;
    // _isAOE wins over _isAll: a record with both set is held to the area rule and needs
    // "explosion", while one with neither is a single shot and needs "arrow".
    if (fires == Fires::modeOfRecord) fires = d._isAOE ? Fires::area : d._isAll ? Fires::seeking : Fires::single;
    switch (fires) {
    case Fires::single:
        CheckProjectile(d, d._bullet, "_bullet");
        if (kind != "arrow") Fail(d, "_bulletKind: single shots fly as \"arrow\"");
        break;
    case Fires::area:
        CheckProjectile(d, d._bullet, "_bullet");
        if (kind != "explosion") Fail(d, "_bulletKind: area shots burst as \"explosion\"");
        break;
    case Fires::seeking:
        CheckProjectile(d, d._bullet, "_bullet");
        if (kind != "kunai" && kind != "shuriken") Fail(d, "_bulletKind: seeking shots are \"kunai\" or \"shuriken\"");
        if (d._class == "SkillKunai" && kind != "kunai") Fail(d, "_bulletKind: SkillKunai throws \"kunai\"");
        if (d._class == "SkillShuriken" && kind != "shuriken")
            Fail(d, "_bulletKind: SkillShuriken throws \"shuriken\"");
        break;
    // Members that fire nothing end here, so their _bullet may stay empty.
    default:
        break;
    }
    if (d._class == "WildGuns") {
        if (d._shots.empty()) Fail(d, "_shots: no gun");
        for (const ShotData& s : d._shots) CheckProjectile(d, s.bulletTemplate, "_shots.bulletTemplate");
    }
    // The general test above lets 0 pass, but a cry of no length would give no bonus time.
    if (d._class == "SkillForHero" && !(d._lifeTime > 0)) Fail(d, "_lifeTime: must be above 0");
    if (SkillObjects::ShowsLook(d._class) && d._sprite.empty())
        Fail(d, "_sprite: empty, and a " + d._class + " shows itself");
    if (d._class == "SkillFixTarget" || d._class == "SkillDragon") {
        if (!(d._targetBounds.w >= 0 && d._targetBounds.h >= 0)) Fail(d, "_targetBounds: negative size");
    }
}

// Everything is built in locals and stored only once the whole folder has passed. A throw
// therefore leaves gRecords unset, and the next call starts the load again.
const std::vector<std::shared_ptr<const SkillObjectData>>& Records() {
    if (!gRecords) {
        auto items = engine::LoadCatalog<SkillObjectData>(engine::Services::assets(), kFolder);
        std::set<std::string> names;
        std::vector<std::shared_ptr<const SkillObjectData>> records;
        for (const SkillObjectData& d : items) {
            Check(d);
            // Record() returns the first match, so a second record of the same name could never be
            // reached.
            if (!names.insert(d._name).second) Fail(d, "_name: used twice");
            records.push_back(std::make_shared<const SkillObjectData>(d));
        }
        gPlain = std::move(items);
        gRecords = std::move(records);
    }
    return *gRecords;
}

// Hands out a share in the record, so a skill that keeps it can go on reading it after Reset(). An
// unknown name gives null.
std::shared_ptr<const SkillObjectData> Record(const std::string& name) {
    for (const auto& r : Records())
        if (r->_name == name) return r;
    return nullptr;
}

// Looks and effects start inactive, to be shown when a use calls for them.
engine::Object* Hidden(engine::Object* parent, const char* name, const std::string& sprite, engine::Vec2 size) {
    engine::Object* o = parent->CreateChild(name);
    o->SetActive(false);
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->id = sprite;
    s->size = size;
    return o;
}

// Effects that sweep the field (waves, quakes, bolts, falling stars, blasts) are drawn see-
// through, so the hero and the boss stay in sight under them; fighters keep their full look.
constexpr uint8_t kEffectAlpha = 150;

bool IsFighter(const std::string& cls) {
    return cls == "SkillCompanion" || cls == "SkillDragon" || cls == "WildGuns" || cls == "SkillArcher";
}

void SeeThrough(engine::Object* o) {
    if (auto* s = o->GetComponent<engine::ui::Sprite>()) s->color.a = kEffectAlpha;
}

// Used when a record lists no tracks, and always for the archer's blast. With "start" at 0.4 s,
// SkillDragon queues "attack" 0.3 s after it to meet its first hit at 0.7 s.
const std::vector<engine::SkeletonTrackData> kDefaultTracks = {
    {"start", 0.4f}, {"attack", 0.5f}, {"idle", 0.6f}, {"end", 0.4f}};

} // namespace

namespace SkillObjects {

// The call to Records() is made for its side effect: it fills gPlain.
const std::vector<SkillObjectData>& All() {
    Records();
    return gPlain;
}

// The local share ends on return, but the pointer stays good because gRecords holds the record. Do
// not keep it across Reset().
const SkillObjectData* Find(const std::string& name) {
    auto r = Record(name);
    return r.get();
}

bool Knows(const std::string& name) { return Record(name) != nullptr; }

bool CatalogueClass(const std::string& cls) {
    // SkillArcher never reports an end, so its button would never charge again; SimonaSkill
    // has no catalogue side.
    return Member(cls) && cls != "SkillArcher" && cls != "SimonaSkill";
}

// Throws for an unknown name before anything is added to the parent. The children carry the names
// that the member headers give for their fields. The caller still has to supply the enemy set and
// the damage provider; without a provider each hit does 0.
ISkill* Create(engine::Object& parent, const std::string& name) {
    std::shared_ptr<const SkillObjectData> data = Record(name);
    if (!data) throw engine::AssetError(std::string(kFolder) + ": no skill object \"" + name + "\"");
    const SkillObjectData& d = *data;
    engine::Object* o = parent.CreateChild(d._name);
    engine::Object* look = Hidden(o, "Look", d._sprite, d._size.vec());
    look->localPosition = d._position.vec();
    if (!IsFighter(d._class)) SeeThrough(look);
    look->AddComponent<engine::SkeletonAnimation>(
        BattlePrefabs::Skeleton(d._name, d._tracks.empty() ? kDefaultTracks : d._tracks));
    if (!d._startEffect.empty()) {
        engine::Object* e = Hidden(o, "StartEffect", d._startEffect, {d._size.x * 1.2f, d._size.y * 1.2f});
        e->localPosition = d._shotPosition.vec();
        e->AddComponent<ParticleEffect>()->duration = 0;
    }
    if (!d._explosion.empty()) {
        if (d._class == "SkillArcher") {
            engine::Object* b = Hidden(o, "Blast", d._explosion, {d._size.x * 1.5f, d._size.y});
            SeeThrough(b);
            // Offset from the figure by its full width and half its height: with the default
            // position (270, 330) and size 120 by 120, the blast sits at (390, 390).
            b->localPosition = {d._position.x + d._size.x, d._position.y + d._size.y * 0.5f};
            // The suffix gives the blast a skeleton name apart from the look's, and the record's
            // own _tracks do not apply to it.
            b->AddComponent<engine::SkeletonAnimation>(BattlePrefabs::Skeleton(d._name + "_blast", kDefaultTracks));
        } else {
            engine::Object* e = Hidden(o, "Explosion", d._explosion, {d._size.x * 2, d._size.y});
            SeeThrough(e);
            // The centre of the target bounds; the defaults give (300 + 110, 380 + 45) = (410,
            // 425).
            e->localPosition = {d._targetBounds.x + d._targetBounds.w / 2, d._targetBounds.y + d._targetBounds.h / 2};
            e->AddComponent<ParticleEffect>()->duration = 0.5f;
        }
    }
    // Made whether or not the record has an _explosion, unlike the blast.
    if (d._class == "SkillArcher") {
        engine::Object* night = Hidden(o, "Night", "skill_night", {540, 520});
        night->localPosition = {270, 260};
    }
    SkillBase* skill = Member(d._class)->add(o);
    // The skill shares ownership of its record, and data() and className() read through this
    // pointer, so it must be set before either is called.
    skill->_data = data;
    return skill;
}

// Throws at the first item whose record is unknown or whose class cannot serve a skill button;
// items before it have already been given their style.
void BindCatalogue() {
    for (SummonItem& item : SummonBase::items(EnumData::SummonType::skills)) {
        const std::string where = "Summon/Skills: item " + std::to_string(item._index) + ": _object: ";
        const SkillObjectData* d = Find(item._object);
        if (!d) throw engine::AssetError(where + "no skill object \"" + item._object + "\"");
        if (!CatalogueClass(d->_class))
            throw engine::AssetError(where + "\"" + item._object + "\" is a " + d->_class +
                                     ", which cannot be a catalogue skill");
        // An item whose summon object is null or of another type is checked like the rest but gets
        // no style.
        if (auto* texts = dynamic_cast<SkillObject*>(item.summonObj())) {
            if (d->_class == "SkillRaven" || d->_class == "SkillArcher")
                texts->SetStyle(SkillObject::Style::noOwned);
            else if (d->_class == "SkillForHero")
                texts->SetStyle(SkillObject::Style::buff);
            else
                texts->SetStyle(SkillObject::Style::standard);
        }
    }
}

// Skills already created keep their records alive through _data; pointers from Find() and into
// All() must be fetched again.
void Reset() {
    gRecords.reset();
    gPlain.clear();
}

} // namespace SkillObjects
