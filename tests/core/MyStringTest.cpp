// Display texts: suffixed numbers, clock formats, colour markers and value placeholders.
#include "core/MyString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Services.h"

namespace {

// Pins the texts MyString produces for numbers, times, colours and placeholders, mostly as tables
// whose rows run under SCOPED_TRACE so that a failure names its value. The chosen notation and the
// loaded colours are static and outlive a test, so the tests that change them call MyString::Reset
// before and after. Colour tests share a fixture that points engine::Services at the repository's
// data or at JSON held in memory; the first colour lookup then loads the table.
TEST(MyStringTest, SuffixationFollowsTheCounterRules) {
    struct Case {
        double value;
        std::string_view expected;
    };
    // The suffix is chosen before the scaled value is rounded: 999999 becomes 999.999k and then
    // reads 1000k, not 1m. Counting the minus sign moves negatives up one digit early, so -100 has
    // four characters, is divided by 1000 and reads -0.1k, while -99.5 stays plain.
    const Case cases[] = {
        {0, "0"},
        {3, "3"},
        {12.5, "12.5"},
        {0.125, "0.12"}, // ties go to even
        {0.375, "0.38"},
        {100, "100"},
        {999.99, "999.99"},
        {999.995, "1k"}, // the two-decimal text already has four digits
        {1000, "1k"},
        {1234.5, "1.23k"},
        {1200, "1.2k"},
        {168e6, "168m"},
        {474.65, "474.65"},
        {999999, "1000k"},
        {123456789, "123.46m"},
        {25e6, "25m"}, // whole values read whole, as below a thousand,
        {1e12, "1t"},
        {1.5e15, "1.5aa"},
        {1e18, "1ab"},
        {1e92, "100az"},
        {1e93, "1e+93"},                                     // past the last suffix
        {1.7976931348623157e308, "1.7976931348623157e+308"}, // the largest double, where coins stop
        {-1.7976931348623157e308, "-1.7976931348623157e+308"},
        {-1234.5, "-1.23k"},
        {-999.5, "-1k"}, // the minus sign counts as a digit
        {-100, "-0.1k"},
        {-99.5, "-99.5"},
        {-0.001, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MyString::Suffixation(c.value), c.expected);
    }
}

TEST(MyStringTest, SuffixTableRunsFromThousandsToTenToTheNinety) {
    EXPECT_EQ(MyString::_unit.size(), 31u);
    // Index i stands for 10 to the power 3i: t at 4 is 1e12, aa at 5 is 1e15 and az at 30 is 1e90.
    // So 1e92 still reads 100az, while 1e93 would need index 31 and falls back to exponent form.
    EXPECT_EQ(MyString::_unit[0], "");
    EXPECT_EQ(MyString::_unit[4], "t");
    EXPECT_EQ(MyString::_unit[5], "aa");
    EXPECT_EQ(MyString::_unit[30], "az");
}

// Every notation on the same values: below a thousand they agree; from a thousand (after
// rounding to cents) letters take a suffix and the others three significant digits.
TEST(MyStringTest, NotationTable) {
    using N = MyString::Notation;
    struct Case {
        double value;
        std::string_view letters, scientific, engineering;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Scientific keeps one digit before the point, engineering an exponent divisible by three:
    // 123456 gives 1.23e5 and 123e3. Rounding comes before the exponent is settled, so 999500
    // reads 1e6 and not 10e5 or 1000e3. NaN reads 0 in each notation, while infinities keep their
    // name and sign.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {-0.001, "0", "0", "0"},
        {12.5, "12.5", "12.5", "12.5"},
        {999.99, "999.99", "999.99", "999.99"},
        {999.995, "1k", "1e3", "1e3"}, // a thousand once rounded to cents
        {1000, "1k", "1e3", "1e3"},
        {1234.5, "1.23k", "1.23e3", "1.23e3"},
        {12345, "12.35k", "1.23e4", "12.3e3"},
        {123456, "123.46k", "1.23e5", "123e3"},
        {999499, "999.5k", "9.99e5", "999e3"},
        {999500, "999.5k", "1e6", "1e6"}, // the three digits carry into the next power
        {1.5e14, "150t", "1.5e14", "150e12"},
        {1.23e15, "1.23aa", "1.23e15", "1.23e15"},
        {9.996e17, "999.6aa", "1e18", "1e18"},
        {1e93, "1e+93", "1e93", "1e93"}, // past the last letter
        {1.7976931348623157e308, "1.7976931348623157e+308", "1.8e308", "180e306"},
        {-1234.5, "-1.23k", "-1.23e3", "-1.23e3"},
        {-99.5, "-99.5", "-99.5", "-99.5"},
        {-999.5, "-1k", "-999.5", "-999.5"}, // letters count the minus sign as a digit
        {-4.56e16, "-45.6aa", "-4.56e16", "-45.6e15"},
        {std::nan(""), "0", "0", "0"},
        {inf, "inf", "inf", "inf"},
        {-inf, "-inf", "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MyString::Format(c.value, N::letters), c.letters);
        EXPECT_EQ(MyString::Format(c.value, N::scientific), c.scientific);
        EXPECT_EQ(MyString::Format(c.value, N::engineering), c.engineering);
    }
}

TEST(MyStringTest, SuffixationFollowsTheChosenNotationAndTellsTheScreen) {
    MyString::Reset();
    int told = 0;
    // The handler holds a reference to a local, so no notation change may reach it once this test
    // has returned.
    MyString::notationChanged += [&told] { ++told; };
    EXPECT_EQ(MyString::Suffixation(2.5e15), "2.5aa");
    MyString::SetNotation(MyString::Notation::scientific);
    // The same value again: the kept answer of the old notation must not come back.
    EXPECT_EQ(MyString::Suffixation(2.5e15), "2.5e15");
    MyString::SetNotation(MyString::Notation::scientific);
    EXPECT_EQ(told, 1) << "choosing the same notation again changes nothing";
    MyString::SetNotation(static_cast<MyString::Notation>(7)); // not a notation: letters
    EXPECT_EQ(MyString::notation(), MyString::Notation::letters);
    EXPECT_EQ(MyString::Suffixation(2.5e15), "2.5aa");
    // One call for the switch to scientific, none for the repeat, one for the fall back to
    // letters.
    EXPECT_EQ(told, 2);
    MyString::Reset();
}

TEST(MyStringTest, ClockFormats) {
    // Each format drops the units above its largest one: GetHM loses the day, and GetMS(3700),
    // which is 61 min 40 s, reads 01:40. Fractions are cut, not rounded, so 59.9 stays 00:59.
    const double span = 86400 + 2 * 3600 + 3 * 60 + 4; // 1 d 2 h 3 min 4 s
    EXPECT_EQ(MyString::GetDH(span), "01d02h");
    EXPECT_EQ(MyString::GetHM(span), "02:03");
    EXPECT_EQ(MyString::GetHMS(span), "02:03:04");
    EXPECT_EQ(MyString::GetMS(span), "03:04");
    EXPECT_EQ(MyString::GetMS(3700), "01:40");
    EXPECT_EQ(MyString::GetMS(59.9), "00:59");
    EXPECT_EQ(MyString::GetDH(123 * 86400.0 + 5 * 3600), "123d05h");
    EXPECT_EQ(MyString::GetHMS(-30), "00:00:00");
    // 1e300 fits no integer type, so spans this large must be capped before they are split into
    // days and hours.
    EXPECT_EQ(MyString::GetDH(1e300), MyString::GetDH(9e15));
}

// Both sides of each limit are checked: 3599 is the last whole second shown as minutes and
// seconds, 3600 brings in hours, and 86400 switches to days and hours.
TEST(MyStringTest, AutoTimePicksTheFormatBySize) {
    EXPECT_EQ(MyString::GetAutoTime(0), "00:00");
    EXPECT_EQ(MyString::GetAutoTime(3599), "59:59");
    EXPECT_EQ(MyString::GetAutoTime(3600), "01:00:00");
    EXPECT_EQ(MyString::GetAutoTime(86399), "23:59:59");
    EXPECT_EQ(MyString::GetAutoTime(86400), "01d00h");
}

TEST(MyStringTest, ValuePlaceholdersTakeTheShortestFloatText) {
    EXPECT_EQ(MyString::SetValueInText({1.5f, 10.0f, 0.1f}, "a value_0 b value_1 c value_0 value_2"),
              "a 1.5 b 10 c 1.5 0.1");
    // A marker ends with its index, so two may touch without a separator.
    EXPECT_EQ(MyString::SetValueInText({2}, "value_0value_0"), "22");
}

TEST(MyStringTest, FloatTextDropsTheNoiseOfFloatArithmetic) {
    // 1.4f is slightly below 1.4, so (1.4f - 1) * 100 lands just under 40; rounding to two
    // decimals and dropping trailing zeros gives 40. Ties go to even here too (1234.5 at 0
    // decimals is 1234), and a negative that rounds to zero loses its sign.
    const struct {
        float value;
        int decimals;
        const char* shown;
    } rows[] = {
        {(1.4f - 1) * 100, 2, "40"},  {(2.1f - 1) * 100, 2, "110"},
        {(1.31f - 1) * 100, 2, "31"}, {(1.305f - 1) * 100, 2, "30.5"},
        {(1.09f - 1) * 100, 2, "9"},  {0.125f, 2, "0.12"},
        {1234.5f, 0, "1234"},         {-0.001f, 2, "0"},
        {-2.5f, 2, "-2.5"},           {16777216.0f, 2, "16777216"},
        {std::nanf(""), 2, "0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(MyString::FloatText(r.value, r.decimals), r.shown);
    }
}

// A marker that cannot be filled stays as written and the scan goes on behind it, so a later
// value_0 still becomes 7. With an empty list even index 0 is past the end.
TEST(MyStringTest, MalformedValuePlaceholdersStayAndTheRestIsReplaced) {
    EXPECT_EQ(MyString::SetValueInText({7}, "value_x value_0"), "value_x 7");
    EXPECT_EQ(MyString::SetValueInText({7}, "value_3 value_0"), "value_3 7"); // past the values
    EXPECT_EQ(MyString::SetValueInText({7}, "end value_"), "end value_");
    EXPECT_EQ(MyString::SetValueInText({}, "value_0"), "value_0");
}

// Both asset sources are members because Services is handed their address; TearDown resets
// Services before they are destroyed.
class MyStringColorTest : public ::testing::Test {
protected:
    void SetUp() override { MyString::Reset(); }
    void TearDown() override {
        MyString::Reset();
        engine::Services::Reset();
    }
    void UseRepositoryData() { engine::Services::SetAssets(&files); }
    // Only registers the text. Loading waits for ColorInit or the first lookup, so broken JSON
    // does not fail here.
    void UseColors(std::string json) {
        memory.Add("Colors", "colors.json", std::move(json));
        engine::Services::SetAssets(&memory);
    }
    engine::FileAssets files{WAVEFORGE_DATA_DIR};
    engine::MemoryAssets memory;
};

TEST_F(MyStringColorTest, AuthoredColoursCoverTheIdsTheGameUses) {
    UseRepositoryData();
    MyString::ColorInit();
    ASSERT_TRUE(MyString::colors.has_value());
    for (std::string_view id :
         {"gold", "green", "red", "blue", "purple", "orange", "white", "gray", "yellow", "ghost"}) {
        SCOPED_TRACE(id);
        auto it = MyString::colors->find(id);
        // ASSERT, because the lines below dereference the iterator.
        ASSERT_NE(it, MyString::colors->end());
        ASSERT_EQ(it->second.size(), 6u);
        EXPECT_EQ(it->second.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
    EXPECT_EQ(MyString::colors->at("white"), "FFFFFF");
}

TEST_F(MyStringColorTest, ColorTextWrapsInATag) {
    UseColors(R"([{"_id": "gold", "_color": {"r": 255, "g": 200, "b": 10}}])");
    EXPECT_FALSE(MyString::colors.has_value());
    // Each component becomes two upper-case hex digits: 255 is FF, 200 is C8 and 10 is 0A, with
    // the leading zero kept.
    EXPECT_EQ(MyString::ColorText("500 coins", "gold"), "<color=#FFC80A>500 coins</color>");
    EXPECT_EQ(MyString::ColorText("plain", "nope"), "plain");
}

TEST_F(MyStringColorTest, MarkersAreReplacedLeftmostFirst) {
    UseColors(R"([{"_id": "gold", "_color": {"r": 255, "g": 0, "b": 0}},
                  {"_id": "ghost", "_color": {"r": 0, "g": 0, "b": 255}}])");
    // A marker runs from color_ and its id to the next &. The space after the id and the & itself
    // are swallowed, so neither shows up in the tagged text.
    EXPECT_EQ(MyString::SetColorText("Get color_gold 500 coins& and color_ghost a ghost& now"),
              "Get <color=#FF0000>500 coins</color> and <color=#0000FF>a ghost</color> now");
    EXPECT_EQ(MyString::SetColorText("no markers"), "no markers");
    EXPECT_EQ(MyString::SetColorText("color_nope hidden& x"), "hidden x"); // unknown id: plain text
}

TEST_F(MyStringColorTest, MalformedMarkersEndTheReplacement) {
    UseColors(R"([{"_id": "gold", "_color": {"r": 1, "g": 2, "b": 3}}])");
    // The second marker has no closing &, so it and the rest stay as written, while the
    // replacement already made is kept.
    EXPECT_EQ(MyString::SetColorText("color_gold a& color_gold open"), "<color=#010203>a</color> color_gold open");
    EXPECT_EQ(MyString::SetColorText("color_gold"), "color_gold");
}

TEST_F(MyStringColorTest, BrokenColourFilesFailWhenLoaded) {
    UseColors(
        R"([{"_id": "red", "_color": {"r": 1, "g": 2, "b": 3}}, {"_id": "red", "_color": {"r": 1, "g": 2, "b": 3}}])");
    EXPECT_THROW(MyString::ColorInit(), engine::AssetError);
    // A failed load leaves the table unset, so nothing half read is visible and the next ColorInit
    // reads again without a Reset.
    EXPECT_FALSE(MyString::colors.has_value());

    memory = engine::MemoryAssets{};
    // 256 is one more than two hex digits can hold.
    UseColors(R"({"_id": "red", "_color": {"r": 256, "g": 0, "b": 0}})");
    EXPECT_THROW(MyString::ColorInit(), engine::AssetError);

    memory = engine::MemoryAssets{};
    UseColors(R"({"_id": "red"})");
    EXPECT_THROW(MyString::ColorInit(), engine::AssetError);
}

TEST_F(MyStringColorTest, ColoursLoadOnceUntilReset) {
    // A single object is accepted in place of an array.
    UseColors(R"({"_id": "red", "_color": {"r": 255, "g": 0, "b": 0}})");
    EXPECT_EQ(MyString::ColorText("x", "red"), "<color=#FF0000>x</color>");
    // The file changes behind the loaded table: red stays FF0000 until Reset drops the table and
    // the next lookup reads 00FF00.
    memory.Add("Colors", "colors.json", R"({"_id": "red", "_color": {"r": 0, "g": 255, "b": 0}})");
    EXPECT_EQ(MyString::ColorText("x", "red"), "<color=#FF0000>x</color>");
    MyString::Reset();
    EXPECT_EQ(MyString::ColorText("x", "red"), "<color=#00FF00>x</color>");
}

} // namespace
