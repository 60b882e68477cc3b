// The frame clock: scaled and unscaled time.
#include "engine/Time.h"

#include <gtest/gtest.h>

// Half a second at scale 0 moves only unscaledTime. The next 0.25 s at scale 2 then adds 0.5 to
// the scaled clock.
TEST(TimeTest, ScaleZeroFreezesScaledTimeOnly) {
    engine::Time::Reset();
    engine::Time::timeScale = 0;
    engine::Time::Advance(0.5f);
    EXPECT_EQ(engine::Time::deltaTime, 0.0f);
    EXPECT_EQ(engine::Time::time, 0.0f);
    EXPECT_DOUBLE_EQ(engine::Time::unscaledTime, 0.5);
    engine::Time::timeScale = 2;
    engine::Time::Advance(0.25f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::time, 0.5f);
    engine::Time::Reset();
}

TEST(TimeTest, TenMinutesOfFramesSumToTenMinutes) {
    engine::Time::Reset();
    // The loop adds 36,000 frames. Summing them in a float would round at every step and could
    // drift past the 0.001 allowed here.
    for (int i = 0; i < 600 * 60; ++i) engine::Time::Advance(1.0f / 60);
    EXPECT_NEAR(engine::Time::time, 600.0f, 0.001f);
    EXPECT_NEAR(engine::Time::unscaledTime, 600.0, 0.001);
    engine::Time::Reset();
}
