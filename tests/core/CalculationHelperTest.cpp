// Letter-notation constants: the number, the suffix value and their product.
#include "core/CalculationHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

TEST(CalculationHelperTest, ReadsNumbersWithLetterSuffixes) {
    struct Case {
        std::string_view text;
        double expected;
    };
    // Each step of the suffix multiplies by a thousand. AP is 1 * 26 + 16 = 42, so 2.03AP is 2.03
    // times 1000 to the power 42, or 2.03e126. Without a leading number the result is 0.
    const Case cases[] = {
        {"1.5A", 1500},     {"2B", 2e6},          {"7", 7},          {"12", 12},         {"3AA", 3e81}, {"1.44A", 1440},
        {"0.208B", 2.08e5}, {"2.03AP", 2.03e126}, {"1.20O", 1.2e45}, {"5.34R", 5.34e54}, {"", 0},       {"A", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(CalculationHelper::GetValueByAlphabetLetter(c.text), c.expected);
    }
}

TEST(CalculationHelperTest, SuffixIsBijectiveBaseTwentySix) {
    struct Case {
        std::string_view text;
        int expected;
    };
    // The letters count from 1 to 26 with no zero digit, so AA follows Z as 27, and ZZ is 26 * 26
    // + 26 = 702.
    const Case cases[] = {{"1A", 1},   {"1Z", 26}, {"1AA", 27}, {"1AB", 28}, {"1AZ", 52},
                          {"1BA", 53}, {"12", 0},  {"", 0},     {"ZZ", 702}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CalculationHelper::CalculateLetterAlphabetValue(c.text), c.expected);
    }
}

TEST(CalculationHelperTest, ResultScalesTheLeadingNumberByThousands) {
    EXPECT_DOUBLE_EQ(CalculationHelper::CalculateAlphabetValueResult("2.5C", 2), 2.5e6);
    EXPECT_DOUBLE_EQ(CalculationHelper::CalculateAlphabetValueResult("42", 0), 42);
}

TEST(CalculationHelperTest, AnEndlessSuffixOverflowsToInfinityWithoutUndefinedArithmetic) {
    // Seven Zs already exceed a 32-bit integer, and a suffix value of 103 exceeds a double, so the
    // long suffix must end at infinity, not at a wrapped number.
    const double v = CalculationHelper::GetValueByAlphabetLetter("1ZZZZZZZZZZZZZZZZZZZZ");
    EXPECT_TRUE(std::isinf(v)) << v;
    EXPECT_GT(v, 0);
}

} // namespace
