// A new player's first start through a script: every step of the first block, saving held
// back while it runs, and the block never again after a restart.
#include "HeadlessRunTest.h"
#include "WindowShot.h"

namespace {

class TutorialRunTest : public HeadlessRunTest {
protected:
    void SetUp() override { skipTutorial = false; }
    CommandResult Play(const std::string& script) {
        std::ofstream(dir / "play.txt") << script;
        return Run("2026-12-22T10:00:00", "--script play.txt");
    }
};

// The first block's five steps: three hints, the Power tab's spotlight, the last hint.
constexpr const char* kFirstBlock = R"(1 expect Tutorial/Mascot active true
1 expect Message text "Welcome to the forge! Your hero fights on his own: every enemy he beats drops coins."
1 expect Tutorial/Mascot/PressToContinue active true
1 press Tutorial/Mascot
1.1 expect Message text "Four waves, then the boss arrives with its timer. Beat it in time and the level rises."
1.1 expect Tutorial/Mascot/PressToContinue active false
1.7 press Tutorial/Mascot
1.7 expect Tutorial/Cover active true
1.7 expect Tutorial/Cover/Finger active false
2.2 expect Tutorial/Cover/Hole active true
2.2 press Tutorial/Cover/Hole
2.2 expect Tutorial/Cover active false
2.2 expect Message text "Spend coins here in the Power tab. Press a price to grow, or hold it to keep buying."
2.8 press Tutorial/Mascot
3.4 press Tutorial/Mascot
3.4 expect Tutorial/Mascot active false
)";

TEST_F(TutorialRunTest, FirstStartWalksTheFirstBlockOnce) {
    // Stopped in the middle of the block: nothing of it was saved.
    ASSERT_EQ(Play("1 press Tutorial/Mascot\n").exitCode, 0) << Read("err.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "save/auto.json"));

    ASSERT_EQ(Play(kFirstBlock).exitCode, 0) << Read("err.txt");
    const auto save = Save();
    ASSERT_EQ(save["sTutorial"].size(), 5u);
    EXPECT_TRUE(save["sTutorial"][0]["isComplete"]);
    for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(save["sTutorial"][i]["isComplete"]) << i;
    const std::string events = Read("save/analytics.jsonl");
    for (int step = 0; step < 5; ++step)
        EXPECT_NE(
            events.find(R"({"key":"source","value":{"string_value":"hello"}},{"key":"index","value":{"int_value":)" +
                        std::to_string(step) + "}}"),
            std::string::npos)
            << step;

    // After a restart the game plays on at once.
    ASSERT_EQ(Play("1 expect Tutorial/Mascot active false\n1 expect Tutorial/Cover active false\n").exitCode, 0)
        << Read("err.txt");
}

TEST_F(TutorialRunTest, SkipTutorialAndOldSavesLeaveTheGameFree) {
    struct Case {
        const char* what;
        const char* save; // auto.json before the run, or empty for a new game
        std::string flags;
    };
    const Case cases[] = {
        {"--skip-tutorial", "", " --skip-tutorial"},
        {"a level-25 save from before the tutorial", R"({"sLevel":{"wave":0,"level":25,"difficulty":0}})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "save");
        std::filesystem::create_directories(dir / "save");
        if (*c.save) std::ofstream(dir / "save/auto.json") << c.save;
        std::ofstream(dir / "play.txt") << "1 expect Tutorial/Mascot active false\n1 press PowerUpsTab\n";
        ASSERT_EQ(Run("2026-12-22T10:00:00", "--script play.txt" + c.flags).exitCode, 0) << Read("err.txt");
        const auto save = Save();
        EXPECT_TRUE(save["sTutorial"][0]["isComplete"]);
    }
}

#ifdef WAVEFORGE_HAS_CLIENT
// The mascot with its bubble, then the Power tab's spotlight, then the battle once the block
// is over.
TEST_F(TutorialRunTest, TheMascotAndTheHoleAreDrawnInTheWindow) {
    std::ofstream(dir / "shot.txt")
        << "2 screenshot mascot.png\n2 press Tutorial/Mascot\n2.6 press Tutorial/Mascot\n"
           "3.2 expect Tutorial/Cover/Hole active true\n3.2 screenshot hole.png\n"
           "3.2 press Tutorial/Cover/Hole\n3.8 press Tutorial/Mascot\n4.4 press Tutorial/Mascot\n"
           "4.5 expect Tutorial/Mascot active false\n4.5 screenshot free.png\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt").exitCode, 0) << Read("err.txt");
    const WindowShot mascot((dir / "mascot.png").string()), hole((dir / "hole.png").string()),
        free((dir / "free.png").string());
    ASSERT_TRUE(mascot.ok()) << mascot.error();
    ASSERT_TRUE(hole.ok()) << hole.error();
    ASSERT_TRUE(free.ok()) << free.error();
    auto cream = [](const WindowShot::Rgb& c) { return c[0] > 235 && c[1] > 230 && c[2] > 200; };
    auto coal = [](const WindowShot::Rgb& c) { return c[0] < 50 && c[1] < 50 && c[2] < 60; };
    auto ink = [](const WindowShot::Rgb& c) { return c[0] < 90 && c[1] < 80 && c[2] < 110; };
    // The bubble, its dark letters, the coal figure and "Tap to continue" in gold.
    EXPECT_GT(mascot.Count(200, 460, 300, 20, cream), 200);
    EXPECT_GE(mascot.Count(200, 500, 300, 80, ink), 20);
    EXPECT_GT(mascot.Count(40, 600, 100, 100, coal), 1500);
    EXPECT_GE(mascot.Count(230, 652, 220, 30, WindowShot::Gold), 20);
    EXPECT_LT(free.Count(200, 460, 300, 20, cream), 100);
    // The hole: the attack row as it is, the screen around it darkened, a gold frame between.
    const auto sum = [](const WindowShot::Rgb& c) { return c[0] + c[1] + c[2]; };
    EXPECT_LT(sum(hole.At(270, 200)) + 120, sum(free.At(270, 200)));
    EXPECT_LT(sum(hole.At(270, 900)) + 60, sum(free.At(270, 900)));
    EXPECT_LT(std::abs(sum(hole.At(200, 640)) - sum(free.At(200, 640))), 30);
    EXPECT_GT(hole.Share(30, 615, 480, 3, WindowShot::Gold), 0.8) << "the frame along the row's top";
}
#endif

// The built-in player follows the holes: the first block, and the idle block that its first
// press on the piggy bank raises, both run to their end rather than being cut short by the
// player closing the panel in the same look.
TEST_F(TutorialRunTest, TheBuiltInPlayerWalksTheFirstBlocksToTheirEnd) {
    const CommandResult r = Run("2026-12-22T10:00:00", "--autoplay --report --seconds 30");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    const size_t line = r.out.find("tutorial: ");
    ASSERT_NE(line, std::string::npos) << r.out;
    const std::string report = r.out.substr(line, r.out.find('\n', line) - line);
    EXPECT_NE(report.find("hello at"), std::string::npos) << report;
    EXPECT_NE(report.find("getReward at"), std::string::npos) << report;
    EXPECT_EQ(report.find("ended early"), std::string::npos) << report;
}

} // namespace
