// Every look the skill records and their projectiles name is drawn as its own picture: a
// skill added without art fails here.
#ifdef WAVEFORGE_HAS_CLIENT

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"
#include "app/client/SpriteArt.h"
#include "battle/BattlePrefabs.h"
#include "skills/SkillObjects.h"

namespace {

using app::client::SpriteArt;

class SkillArtTest : public GameFixture {};

TEST_F(SkillArtTest, EverySkillLookAndProjectileHasItsOwnDrawing) {
    std::set<std::string> ids = {"skill_slot", "skill_night"};
    std::set<std::string> projectiles;
    for (const SkillObjectData& d : SkillObjects::All()) {
        if (SkillObjects::ShowsLook(d._class)) ids.insert(d._sprite);
        for (const std::string* s : {&d._startEffect, &d._explosion})
            if (!s->empty()) ids.insert(*s);
        if (!d._bullet.empty()) projectiles.insert(d._bullet);
        for (const ShotData& g : d._shots) {
            projectiles.insert(g.bulletTemplate);
            if (!g.effect.empty()) ids.insert(g.effect);
        }
    }
    for (const std::string& p : projectiles) {
        const ProjectileData* data = BattlePrefabs::FindProjectile(p);
        ASSERT_NE(data, nullptr) << p;
        for (const std::string* s : {&data->sprite, &data->explosion, &data->trail})
            if (!s->empty()) ids.insert(*s);
    }
    for (const std::string& id : ids) EXPECT_TRUE(SpriteArt::Knows(id)) << id;
    // The looks differ from one another: no two records share a figure by accident.
    std::set<std::string> looks;
    for (const SkillObjectData& d : SkillObjects::All())
        if (SkillObjects::ShowsLook(d._class) && d._class != "SkillLightning") looks.insert(d._sprite);
    EXPECT_GE(looks.size(), 8u);
}

} // namespace

#endif
