// The event battle's rules table: the nights' ghosts, strikes and pace, the stars and the
// night's total.
#include "ghostevent/GhostEventData.h"

#include <gtest/gtest.h>

namespace {

using Battle = ghostevent::GhostEventData;

TEST(GhostEventDataTest, EachNightHasItsGhostsStrikesAndPace) {
    struct Case {
        int level, spawn, damage;
        float speed;
    };
    const Case cases[] = {{0, 3, 5, 0.7f}, {1, 4, 10, 0.75f}, {4, 5, 15, 0.9f}, {7, 6, 25, 1.05f}, {8, 6, 30, 1.1f}};
    Battle d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        d.level = c.level;
        EXPECT_EQ(d.SpawnCount(), c.spawn);
        EXPECT_EQ(d.EnemyDamage(), c.damage);
        EXPECT_NEAR(d.EnemySpeed(), c.speed, 1e-5);
    }
    // A level out of the table is read at its nearest end, never past it.
    d.level = 40;
    EXPECT_EQ(d.SpawnCount(), 6);
    d.level = -3;
    EXPECT_EQ(d.EnemyDamage(), 5);
}

TEST(GhostEventDataTest, StarsAndTotalFollowTheHealthLeft) {
    struct Case {
        int health, score, stars, total;
    };
    // Full health 1000: a star for each fifth left, at most four.
    const Case cases[] = {
        {1000, 0, 4, 10000}, {800, 50, 4, 8050}, {799, 50, 3, 8040},  {600, 0, 3, 6000},
        {599, 0, 2, 5990},   {200, 7, 1, 2007},  {120, 300, 0, 1500}, {0, 90, 0, 90},
    };
    Battle d;
    d._ghostHealth = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        d.baseHealth = c.health;
        d.score = c.score;
        EXPECT_EQ(d.Stars(), c.stars);
        EXPECT_EQ(d.Total(), c.total);
    }
    // A huge saved-looking score does not wrap the total.
    d.score = 2147483000;
    d.baseHealth = 1000;
    EXPECT_EQ(d.Total(), 2147483647);
}

} // namespace
