// The real binary started on saves whose every number stands at the end of its range, with
// the built-in player for a simulated minute and a half: it must exit cleanly (the sanitizer
// build aborts on any overflow), report no infinite number, and leave a save that reads.
#include <filesystem>
#include <fstream>
#include <string>

#include "ExtremeSave.h"
#include "HeadlessRunTest.h"

namespace {

using namespace extreme;

using ExtremeSaveRunTest = HeadlessRunTest;

TEST_F(ExtremeSaveRunTest, TheGamePlaysOnFromASaveAtTheEndsOfEveryRange) {
    for (const Values& c : kCases) {
        SCOPED_TRACE(testing::Message() << "integers " << c.integer << ", reals " << c.real);
        std::filesystem::remove_all(dir / "save"); // each case starts from its own save only
        std::filesystem::create_directories(dir / "save");
        std::ofstream(dir / "save/auto.json") << SaveText(c);
        const CommandResult r = Run("2026-12-22T10:00:00", "--autoplay --report --seconds 90 --seed 3");
        const std::string out = r.out + Read("err.txt");
        ASSERT_EQ(r.exitCode, 0) << out;
        EXPECT_FALSE(ShowsNoNumber(out)) << out;
        EXPECT_EQ(out.find("kept the unreadable text"), std::string::npos) << out;
        const auto save = Save();
        const int64_t sessions = save["sDateValue"]["sessionCount"];
        EXPECT_EQ(sessions, c.integer == kIntMax ? kIntMax : c.integer + 1);
        EXPECT_GE(save["sLevel"]["level"].get<int64_t>(), 0);
    }
}

} // namespace
