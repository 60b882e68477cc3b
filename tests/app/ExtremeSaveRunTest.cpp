// The real binary started on saves whose every number stands at the end of its range, with
// the built-in player for a simulated minute and a half: it must exit cleanly (the sanitizer
// build aborts on any overflow), report no infinite number, and leave a save that reads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ExtremeSave.h"
#include "TempDir.h"

namespace {

using namespace extreme;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ExtremeSaveRunTest, TheGamePlaysOnFromASaveAtTheEndsOfEveryRange) {
    for (const Values& c : kCases) {
        SCOPED_TRACE(testing::Message() << "integers " << c.integer << ", reals " << c.real);
        TempDir dir;
        std::ofstream(dir / "auto.json") << SaveText(c);
        const std::string command = std::string("TZ=UTC '") + WAVEFORGE_BINARY + "' --headless --autoplay --report" +
                                    " --seconds 90 --seed 3 --now 2026-12-22T10:00:00 --save-dir '" +
                                    dir.path().string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        const std::string out = ReadFile(dir / "out.txt");
        ASSERT_TRUE(WIFEXITED(status)) << out;
        ASSERT_EQ(WEXITSTATUS(status), 0) << out;
        EXPECT_FALSE(ShowsNoNumber(out)) << out;
        EXPECT_EQ(out.find("kept the unreadable text"), std::string::npos) << out;
        const auto save = nlohmann::json::parse(ReadFile(dir / "auto.json"));
        const int64_t sessions = save["sDateValue"]["sessionCount"];
        EXPECT_EQ(sessions, c.integer == kIntMax ? kIntMax : c.integer + 1);
        EXPECT_GE(save["sLevel"]["level"].get<int64_t>(), 0);
    }
}

} // namespace
