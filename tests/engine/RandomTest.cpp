// Uniform random numbers: the bounds of integer and float ranges, and one sequence per seed.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using engine::Random;

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    // Mixes raw, integer and float draws, so the comparison also covers how the three kinds share
    // one sequence.
    auto draw = [] {
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            // A double holds 53 bits exactly; dropping 11 bits of a 64-bit draw keeps the
            // conversion from rounding.
            out.push_back(static_cast<double>(Random::Next() >> 11));
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(-1.0f, 1.0f));
        }
        return out;
    };
    Random::InitState(42);
    EXPECT_EQ(Random::seed(), 42u);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    const struct {
        int lo, hi;
    } cases[] = {{0, 1}, {0, 3}, {-5, -2}, {-2, 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    Random::InitState(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.lo << ", " << c.hi << ")");
        std::vector<int> seen;
        // No range here has more than four values, so 2000 draws missing one of them is
        // practically impossible. The fixed seed keeps the outcome the same on each run.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
        }
        // For example, [-5, -2) must yield exactly -5, -4 and -3.
        EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(c.hi) - c.lo) << "every value comes up";
    }
    // The full int span, and empty or reversed ranges, which answer the lower bound.
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295, too large for an int, so the width has to be computed in a
        // wider or unsigned type.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 4), 5);
}

TEST(RandomTest, IntegerDrawsAreEvenlySpread) {
    Random::InitState(11);
    int counts[10] = {};
    for (int i = 0; i < 100000; ++i) ++counts[Random::Range(0, 10)];
    // Each count has a standard deviation of about 95, so a tolerance of 500 leaves ample room for
    // chance but catches a real bias.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(RandomTest, FloatRangesStayInsideTheClosedRange) {
    const struct { float lo, hi; } cases[] = {{0, 1}, {-0.5f, 0.5f}, {0.8f, 1.2f}, {100, 250}};
    Random::InitState(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.lo << ", " << c.hi << "]");
        // Starts the wrong way round so that draws inside the range pull both values towards the
        // true extremes.
        float lowest = c.hi, highest = c.lo;
        for (int i = 0; i < 100000; ++i) {
            const float v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        const float span = c.hi - c.lo;
        // A thousandth of the span should receive about 100 of the 100000 draws. For 100 to 250,
        // the lowest must be below 100.15.
        EXPECT_LT(lowest, c.lo + span * 1e-3f) << "draws reach down to the lower bound";
        EXPECT_GT(highest, c.hi - span * 1e-3f) << "and up to the upper bound";
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

} // namespace
