// Every member of the skill family fired by a skill button at a seeded set of three enemies:
// how many hits it asks for, whom they reach and for how much, when the use ends and when
// the button is charged again.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "skills/SkillFixture.h"
#include "skills/SkillButton.h"

namespace {

struct Case {
    const char* name;
    const char* record;
    int evaluations;  // provider evaluations of one use
    double damage;    // damage the three enemies take from one use
    int targets;      // enemies hit (-1: any of one to three, the draw decides)
    double completes; // seconds from the use to its end; < 0: never
    double slack;     // how far the end may lie from that (flights)
};

// Distances: the muzzle stands at (140, 380), the enemies at x 600 on lanes 400..460; a
// radius of 1.5 units (120 px) holds all three.
const Case kCases[] = {
    {"five single shots", R"({"_name":"k","_class":"BulletSkill","_hitCount":5,"_betweenHit":0.3,"_bullet":"stone"})",
     5, 5, -1, 1.2, 0.02},
    {"area shots list the target twice",
     R"({"_name":"k","_class":"BulletSkill","_hitCount":2,"_betweenHit":0.3,"_bullet":"burst",
         "_bulletKind":"explosion","_isAOE":true,"_radius":1.5})",
     2, 8, 3, 0.3, 0.02},
    {"seeking shots", R"({"_name":"k","_class":"BulletSkill","_hitCount":2,"_betweenHit":0.3,"_bullet":"blade",
         "_bulletKind":"kunai","_isAll":true})",
     2, 2, 1, 0.3, 0.02},
    {"area on a fixed stretch",
     R"({"_name":"k","_class":"SkillFixTarget","_hitCount":3,"_betweenHit":0.2,"_bullet":"burst",
         "_bulletKind":"explosion","_isAOE":true,"_radius":1.5,"_targetBounds":{"x":590,"y":400,"w":20,"h":60}})",
     3, 12, 3, 0.4, 0.02},
    {"dragon: first breath after 0.7 s",
     R"({"_name":"k","_class":"SkillDragon","_sprite":"look","_hitCount":2,"_betweenHit":0.3,"_bullet":"burst",
         "_bulletKind":"explosion","_isAOE":true,"_radius":1.5,"_targetBounds":{"x":590,"y":400,"w":20,"h":60}})",
     2, 8, 3, 1.0, 0.02},
    {"explosions at the first in line",
     R"({"_name":"k","_class":"ExplosionSkill","_hitCount":2,"_betweenHit":0.4,"_bullet":"burst",
         "_bulletKind":"explosion","_isAOE":true,"_radius":1.5})",
     2, 8, 3, 0.4, 0.02},
    {"strikes on everyone",
     R"({"_name":"k","_class":"Skill","_sprite":"look","_hitCount":2,"_betweenHit":0.5,"_animationDelay":0.2})", 6, 6,
     3, 0.7, 0.02},
    {"bolts one by one",
     R"({"_name":"k","_class":"SkillLightning","_sprite":"look","_hitCount":3,"_betweenHit":0.25,"_animationDelay":0.1})",
     3, 3, -1, 0.75, 0.02},
    {"kunai end with their last hit",
     R"({"_name":"k","_class":"SkillKunai","_hitCount":3,"_animationDelay":0.2,"_bullet":"blade",
         "_bulletKind":"kunai","_isAll":true})",
     3, 3, 1, 1.3, 0.3},
    {"shuriken end with their last hit",
     R"({"_name":"k","_class":"SkillShuriken","_hitCount":3,"_betweenHit":0.2,"_bullet":"blade",
         "_bulletKind":"shuriken","_isAll":true})",
     3, 3, 1, 2.0, 0.6},
    {"a companion's bursts",
     R"({"_name":"k","_class":"SkillCompanion","_sprite":"look","_hitCount":2,"_betweenHit":0.2,"_loops":2,"_loopDelay":0.5,
         "_bullet":"stone"})",
     4, 4, -1, 1.4, 0.02},
    {"guns in turn",
     R"({"_name":"k","_class":"WildGuns","_sprite":"look","_animationDelay":0.3,"_betweenHit":0.2,"_loops":2,
         "_shots":[{"bulletTemplate":"stone","shotPosition":{"x":100,"y":360}},
                   {"bulletTemplate":"stone","shotPosition":{"x":100,"y":400}}]})",
     4, 4, 1, 0.9, 0.02},
    {"ravens sweep once", R"({"_name":"k","_class":"SkillRaven","_sprite":"look","_animationDelay":0.4})", 3, 3, 3, 0.4,
     0.02},
    {"the night archer never ends", R"({"_name":"k","_class":"SkillArcher","_sprite":"look","_animationDelay":0.4})", 3,
     3, 3, -1, 0},
    {"a battle cry", R"({"_name":"k","_class":"SkillForHero","_strenght":2,"_lifeTime":1})", 0, 0, 0, 1.0, 0.02},
    {"the companion hero's shots",
     R"({"_name":"k","_class":"SimonaSkill","_hitCount":3,"_betweenHit":0.3,"_bullet":"stone"})", 3, 3, -1, 1.6, 0.02},
};

class SkillFamilyTest : public SkillFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SkillFamilyTest, OneUseHitsEndsAndRecharges) {
    const Case& c = GetParam();
    // Charging at half a use a second: the first use two seconds after equipping.
    SkillButton& button = Equip(c.record, 0.5f);
    EXPECT_FALSE(button.ready());
    std::optional<double> used, completed, usedAgain;
    double damageOfOne = -1;
    int evaluationsOfOne = -1, targetsOfOne = -1;
    double t = 0;
    while (t < 14) {
        Step(kFrame);
        t += kFrame;
        if (!used && Uses() == 1) used = t;
        if (!completed && Completions() == 1) completed = t;
        if (!usedAgain && Uses() == 2) {
            usedAgain = t;
            break;
        }
        // A second after the end (or after the use, for one that never ends) every flight
        // has landed, and the next use is still a second away.
        const bool settled = completed ? t >= *completed + 1 : (used && c.completes < 0 && t >= *used + 1.5);
        if (settled && damageOfOne < 0) {
            damageOfOne = DamageTaken();
            evaluationsOfOne = evaluations;
            targetsOfOne = TargetsHit();
        }
    }
    ASSERT_TRUE(used);
    EXPECT_NEAR(*used, 2.0, 2 * kFrame);
    if (c.completes < 0) {
        // Never complete: used once, the button never charges again.
        EXPECT_FALSE(completed);
        EXPECT_FALSE(usedAgain);
        EXPECT_FALSE(button.ready());
    } else {
        ASSERT_TRUE(completed);
        EXPECT_NEAR(*completed - *used, c.completes, c.slack + 2 * kFrame);
        // The cooldown counts from the end of the use.
        ASSERT_TRUE(usedAgain);
        EXPECT_NEAR(*usedAgain - *completed, 2.0, 2 * kFrame);
    }
    EXPECT_EQ(evaluationsOfOne, c.evaluations);
    EXPECT_DOUBLE_EQ(damageOfOne, c.damage);
    if (c.targets >= 0)
        EXPECT_EQ(targetsOfOne, c.targets);
    else
        EXPECT_TRUE(targetsOfOne >= 1 && targetsOfOne <= 3) << targetsOfOne;
}

INSTANTIATE_TEST_SUITE_P(Members, SkillFamilyTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

} // namespace
