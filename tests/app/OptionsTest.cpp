// The command line: flags that cannot go together, flags given twice, and --now's forms.
#include "app/common/Options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/WallClock.h"

namespace {

// Splits at whitespace only, with no shell quoting: quote marks stay in the word, and a value
// holding a space would become two arguments.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The --font and --headless pair is tried in both orders, since the refusal must not depend on
// which flag comes first.
TEST(OptionsTest, RefusedCombinationsAndRepeatsSayWhy) {
    const struct {
        const char* args;
        const char* error;
    } rows[] = {
        {"--headless --font f.ttf", "--font draws text in the window and cannot be used with --headless"},
        {"--font f.ttf --headless", "--font draws text in the window and cannot be used with --headless"},
        {"--headless --screenshot s.png", "--screenshot draws the window and cannot be used with --headless"},
        {"--seconds 5 --seconds 10", "--seconds is given twice; it takes one value"},
        {"--now 2026-12-22 --now 2026-12-23", "--now is given twice; it takes one value"},
        {"--save-dir a --save-dir b", "--save-dir is given twice; it takes one value"},
        {"--seed 1 --seed 2", "--seed is given twice; it takes one value"},
        {"--script a.txt --script b.txt", "--script is given twice; it takes one value"},
        {"--font a.ttf --font b.ttf", "--font is given twice; it takes one value"},
        {"--dump-tree a --dump-tree b", "--dump-tree is given twice; it takes one value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args);
        // Fresh for each row, so a message left by the row before cannot satisfy the comparison
        // below.
        std::string error;
        EXPECT_FALSE(app::ParseOptions(Words(row.args), error));
        // The whole text is compared, so rewording a message in the parser means changing its row
        // here too.
        EXPECT_EQ(error, row.error);
    }
}

TEST(OptionsTest, RepeatableFlagsStayRepeatable) {
    std::string error;
    const auto o = app::ParseOptions(Words("--grant coins=5 --grant gems=2 --report --report --headless"), error);
    // An assertion, because the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->grants.size(), 2u);
    EXPECT_TRUE(o->headless);
}

// 20:30 at +02:00 is 20:30 less two hours, or 18:30 UTC, so the east and Z forms must give equal
// microseconds.
TEST(OptionsTest, NowWithAnOffsetIsThatInstantAndTheHelpSaysSo) {
    std::string error;
    const auto local = app::ParseOptions(Words("--now 2026-12-22T18:30:00"), error);
    const auto utc = app::ParseOptions(Words("--now 2026-12-22T18:30:00Z"), error);
    const auto east = app::ParseOptions(Words("--now 2026-12-22T20:30:00+02:00"), error);
    ASSERT_TRUE(local && utc && east) << error;
    EXPECT_EQ(*east->nowUnixMicros, *utc->nowUnixMicros);
    // The form without an offset is held to ParseIso8601's reading of the same text, not to the Z
    // form, so the test assumes no time zone.
    EXPECT_EQ(*local->nowUnixMicros, *engine::clock_util::ParseIso8601("2026-12-22T18:30:00"));
    EXPECT_NE(app::UsageText().find("+02:00"), std::string::npos) << app::UsageText();
}

} // namespace
