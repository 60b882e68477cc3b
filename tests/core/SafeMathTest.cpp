// Arithmetic held at the ends of its range: sums, products and narrowing casts.
#include "core/SafeMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the integer arithmetic and the conversions from double in SafeMath, which stop at the
// nearest end of the range where plain operations would overflow or turn infinite. Each table row
// feeds the same input to several functions, so they are compared on the same edge values.
constexpr int32_t kMax = SafeMath::kIntMax;
constexpr int32_t kMin = SafeMath::kIntMin;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SafeMathTest, IntegersStopAtTheEndsOfTheRange) {
    struct Case {
        int32_t a, b, sum, difference, product;
    };
    // The lowest value has no positive counterpart: kMin times -1 is 2147483648, one past kMax,
    // and so is 0 minus kMin. Both stop at kMax. Results that fit stay exact, such as kMax + kMin
    // = -1.
    const Case cases[] = {
        {kMax, 1, kMax, kMax - 1, kMax},
        {kMin, -1, kMin, kMin + 1, kMax},
        {kMax, kMax, kMax, 0, kMax},
        {kMin, kMin, kMin, 0, kMax},
        {kMax, kMin, -1, kMax, kMin},
        {kMin, 1, kMin + 1, kMin, kMin},
        {-3, 4, 1, -7, -12},
        {0, kMin, kMin, kMax, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(SafeMath::Add(c.a, c.b), c.sum);
        EXPECT_EQ(SafeMath::Sub(c.a, c.b), c.difference);
        EXPECT_EQ(SafeMath::Mul(c.a, c.b), c.product);
    }
    int32_t counter = kMax - 1;
    SafeMath::Increment(counter);
    // The first call reached the limit; this one must leave it there.
    SafeMath::Increment(counter);
    EXPECT_EQ(counter, kMax);
}

TEST(SafeMathTest, RealsNarrowWithinTheirRange) {
    struct Case {
        double v;
        int32_t asInt;
        double finite;
        float asFloat;
    };
    constexpr double kTop = SafeMath::kDoubleMax;
    constexpr float kFloatTop = SafeMath::kFloatMax;
    // Narrowing to int cuts toward zero, so -2.9 gives -2. The limits differ by target: 3e9 is too
    // large for an int but fits a float, and 1e300 fits neither.
    const Case cases[] = {
        {2.9, 2, 2.9, 2.9f},
        {-2.9, -2, -2.9, -2.9f},
        {3e9, kMax, 3e9, 3e9f},
        {-3e9, kMin, -3e9, -3e9f},
        {1e300, kMax, 1e300, kFloatTop},
        {kInf, kMax, kTop, kFloatTop},
        {-kInf, kMin, -kTop, -kFloatTop},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(SafeMath::ToInt(c.v), c.asInt);
        EXPECT_EQ(SafeMath::Finite(c.v), c.finite);
        EXPECT_EQ(SafeMath::ToFloat(c.v), c.asFloat);
    }
    // The second argument replaces NaN; without it the result is 0.
    EXPECT_EQ(SafeMath::Finite(kNaN, 7), 7);
}

} // namespace
