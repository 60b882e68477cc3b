// The authored skill objects: every record builds, names resolve, broken records and
// catalogue items that name a wrong object stop the start with a message naming them.
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "core/MyString.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "skills/ISkill.h"
#include "skills/SkillBase.h"
#include "skills/SkillObjects.h"
#include "summon/GearObject.h"
#include "summon/SummonBase.h"

namespace {

class SkillObjectsTest : public GameFixture {};

// The set at the end counts distinct classes, not records, so two records of one class count once.
// A new class in the authored data needs the 14 below raised with it.
TEST_F(SkillObjectsTest, EveryAuthoredRecordBuildsAnObjectOfItsClass) {
    std::set<std::string> classes;
    for (const SkillObjectData& d : SkillObjects::All()) {
        SCOPED_TRACE(d._name);
        ISkill* skill = SkillObjects::Create(Scene(), d._name);
        // ASSERT rather than EXPECT, because the lines below dereference the pointer: a null must
        // end the test here instead of crashing it.
        ASSERT_NE(skill, nullptr);
        auto* base = dynamic_cast<SkillBase*>(skill);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->className(), d._class);
        EXPECT_EQ(skill->GetObject()->name(), d._name);
        EXPECT_TRUE(SkillObjects::Knows(d._name));
        classes.insert(d._class);
    }
    // Every member of the family is authored at least once.
    EXPECT_EQ(classes.size(), 14u);
}

// The rule holds for each part, not for the whole object: hero_night_archer appears twice, its
// "Blast" see-through and its "Look" opaque. An alpha of 160 out of 255 is about 63% opacity, the
// most an effect may have, while a fighter must have exactly 255.
TEST_F(SkillObjectsTest, FieldEffectsAreSeeThroughAndFightersAreNot) {
    struct Case {
        const char* name;
        const char* part;
        bool seeThrough;
    };
    const Case cases[] = {
        {"crashing_tide", "Look", true},      {"crashing_tide", "Explosion", true},
        {"earthshaker", "Look", true},        {"starfall", "Look", true},
        {"spark_jolt", "Look", true},         {"hero_night_archer", "Blast", true},
        {"shadow_clones", "Look", false},     {"inferno_ring", "Look", false},
        {"wrath_of_the_deep", "Look", false}, {"hero_night_archer", "Look", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.part);
        ISkill* skill = SkillObjects::Create(Scene(), c.name);
        // The part is looked up by name, so renaming a part in the builders fails here even when
        // its colour is right.
        engine::Object* part = skill->GetObject()->Find(c.part);
        ASSERT_NE(part, nullptr);
        const auto* sprite = part->GetComponent<engine::ui::Sprite>();
        ASSERT_NE(sprite, nullptr);
        if (c.seeThrough)
            EXPECT_LE(sprite->color.a, 160);
        else
            EXPECT_EQ(sprite->color.a, 255);
    }
}

// Asking and building differ: Knows answers false quietly, so it can be used as a test beforehand,
// while Create throws for the same name.
TEST_F(SkillObjectsTest, AnUnknownNameIsAnAssetError) {
    EXPECT_FALSE(SkillObjects::Knows("no_such_skill"));
    EXPECT_THROW(SkillObjects::Create(Scene(), "no_such_skill"), engine::AssetError);
}

// Follows each catalogue item to its record by _object, then checks the texts by the record's
// class: a raven has no owned or speed text, a hero's cry shows its equip effect, and the others
// show an attack bonus and a time in seconds.
TEST_F(SkillObjectsTest, CatalogueItemsNameCatalogueClassesAndTakeTheirTexts) {
    // Binding comes before the walk, which expects a SkillObject behind each item's summonObj().
    SkillObjects::BindCatalogue();
    std::set<std::string> classes;
    for (SummonItem& item : SummonBase::items(EnumData::SummonType::skills)) {
        const SkillObjectData* d = SkillObjects::Find(item._object);
        ASSERT_NE(d, nullptr) << item._object;
        EXPECT_TRUE(SkillObjects::CatalogueClass(d->_class));
        classes.insert(d->_class);
        auto* texts = dynamic_cast<SkillObject*>(item.summonObj());
        ASSERT_NE(texts, nullptr);
        if (d->_class == "SkillRaven") {
            EXPECT_EQ(texts->GetOwnedInfo(), "");
            EXPECT_EQ(texts->GetSpeed(), "");
        } else if (d->_class == "SkillForHero") {
            // The expected text is worked out from the item's own _index, so an object bound to
            // the wrong item shows up wherever the two effects differ.
            EXPECT_EQ(texts->GetEquipInfo(),
                      MyString::Suffixation(DataCalculation::EquipEffect(EnumData::SummonType::skills, item._index)) +
                          "%");
        } else {
            // With a start position of 0, rfind can match only at the very beginning, so this is a
            // "starts with" check; a text holding "ATK " further on gives npos and fails.
            EXPECT_EQ(texts->GetOwnedInfo().rfind("ATK ", 0), 0u);
            EXPECT_NE(texts->GetSpeed().find(" sec"), std::string::npos);
        }
    }
    // Every class that can be a catalogue skill is one.
    EXPECT_EQ(classes.size(), 12u);
}

// Broken records, each in a data set of its own.
class SkillObjectsDataTest : public GameFixture {
protected:
    // The memory assets go in after the base set-up, so they are the ones in force when a test
    // body begins. They hold a single projectile, "arrow".
    void SetUp() override {
        GameFixture::SetUp();
        mem.Add("Battle/Projectiles", "p.json",
                R"([{"id":"arrow","sprite":"arrow","size":{"x":30,"y":8},"speed":900,"height":0,"spreadHeight":0}])");
        engine::Services::SetAssets(&mem);
    }
    engine::MemoryAssets mem;
};

// Each row breaks one rule, and the error must hold "record: field" somewhere in its text; the
// wording around it is free. The record without a name can only be reported by the field, so its
// fragment is "_name" alone.
TEST_F(SkillObjectsDataTest, BrokenRecordsNameTheRecordAndTheField) {
    struct Row {
        const char* what;
        const char* json;
        const char* message;
    };
    // The projectile "arrow" exists in each row's data and "rock" does not. So the row with "rock"
    // fails on _bullet, while the rows with "arrow" get past that check and fail on _bulletKind.
    const Row rows[] = {
        {"unknown class", R"({"_name":"a","_class":"Fireball"})", "a: _class"},
        {"no hits", R"({"_name":"a","_class":"Skill","_sprite":"look","_hitCount":0})", "a: _hitCount"},
        {"negative delay", R"({"_name":"a","_class":"Skill","_sprite":"look","_betweenHit":-1})", "a: _betweenHit"},
        {"missing projectile", R"({"_name":"a","_class":"BulletSkill","_bullet":"rock"})", "a: _bullet"},
        {"area shot as an arrow", R"({"_name":"a","_class":"BulletSkill","_bullet":"arrow","_isAOE":true})",
         "a: _bulletKind"},
        {"kunai thrown as shuriken",
         R"({"_name":"a","_class":"SkillKunai","_bullet":"arrow","_bulletKind":"shuriken","_isAll":true})",
         "a: _bulletKind"},
        {"guns without a gun", R"({"_name":"a","_class":"WildGuns","_sprite":"look"})", "a: _shots"},
        {"a cry without time", R"({"_name":"a","_class":"SkillForHero"})", "a: _lifeTime"},
        {"a name twice",
         R"([{"_name":"a","_class":"Skill","_sprite":"look"},{"_name":"a","_class":"SkillRaven","_sprite":"look"}])",
         "a: _name"},
        {"no name", R"({"_class":"Skill","_sprite":"look"})", "_name"},
        {"a figure without a look", R"({"_name":"a","_class":"SkillRaven"})", "a: _sprite"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Reset makes All() read again; otherwise it could answer from the records of the row
        // before.
        SkillObjects::Reset();
        // Almost all rows name their record "a", and a name given twice is itself an error, so
        // each row gets an asset set of its own.
        engine::MemoryAssets one;
        one.Add("Battle/Projectiles", "p.json",
                R"([{"id":"arrow","sprite":"arrow","size":{"x":30,"y":8},"speed":900,"height":0,"spreadHeight":0}])");
        one.Add("SkillObjects", "s.json", r.json);
        engine::Services::SetAssets(&one);
        try {
            SkillObjects::All();
            ADD_FAILURE() << "no error";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
        }
    }
}

// The two rows fail at different checks: "nothing_here" has no record at all, while "archer" has a
// valid one whose class may not stand in the catalogue. Both the skill objects and the summon
// items are reset, since both are loaded afresh from the changed data.
TEST_F(SkillObjectsDataTest, ACatalogueItemMayNotNameAnUnknownOrANeverEndingSkill) {
    struct Row {
        const char* object;
        const char* message;
    };
    const Row rows[] = {{"nothing_here", "no skill object"}, {"archer", "cannot be a catalogue skill"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.object);
        SkillObjects::Reset();
        SummonBase::Reset();
        engine::MemoryAssets one;
        one.Add("SkillObjects", "s.json", R"([{"_name":"archer","_class":"SkillArcher","_sprite":"look"}])");
        engine::FileAssets real{WAVEFORGE_DATA_DIR};
        // The other summon tables are copied unchanged from the real data, so the skills table is
        // the only one altered and the error can be put down to it.
        for (const char* f : {"Summon/Armour", "Summon/Weapon", "Summon/Pets", "Battle/Projectiles", "RareBack"})
            for (const engine::AssetText& t : real.Folder(f)) one.Add(f, t.file, t.text);
        std::string skills = real.Folder("Summon/Skills").front().text;
        // The loop runs at most once, since its step sets the position to npos: only the first
        // mention is replaced, and a text without one stays as it is. The length 14 is the 12
        // characters of pebble_storm plus its two quotes.
        for (size_t at = skills.find("\"pebble_storm\""); at != std::string::npos; at = std::string::npos)
            skills.replace(at, 14, std::string("\"") + r.object + "\"");
        one.Add("Summon/Skills", "s.json", skills);
        engine::Services::SetAssets(&one);
        try {
            SkillObjects::BindCatalogue();
            ADD_FAILURE() << "no error";
        } catch (const engine::AssetError& e) {
            // The message must point at item 0, so pebble_storm has to stay the first item of the
            // authored skills. The later items name objects absent from this set too, so the check
            // must stop at the first bad item.
            EXPECT_NE(std::string(e.what()).find("item 0: _object"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
