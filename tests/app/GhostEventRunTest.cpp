// The ghost event through the real binary: opened by its lock, the built-in player defending
// one night a day on successive days, the end after nine days with the records kept, and a
// damaged event record held to its ranges.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

namespace {

class GhostEventRunTest : public HeadlessRunTest {
protected:
    void SetUp() override { WriteVeteranSave(dir / "save"); }
    void Write(const nlohmann::json& save) { std::ofstream(dir / "save/auto.json") << save.dump(); }
    nlohmann::json Event() { return Save()["sGEData"]; }
    CommandResult Play(const std::string& now, int seconds) {
        return Run(now, "--autoplay --report --seconds " + std::to_string(seconds));
    }
};

TEST_F(GhostEventRunTest, TheBuiltInPlayerDefendsOneNightADayUntilTheEventEnds) {
    CommandResult run = Play("2026-12-22T10:00:00", 180);
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    const double end = Event()["eventTime"].get<double>();
    // 2026-12-22 10:00 is 46378 and ten twenty-fourths: nine days on.
    EXPECT_NEAR(end, 46378 + 10.0 / 24 + 9, 1.0 / 24);
    EXPECT_EQ(Event()["level"], 1);
    ASSERT_EQ(Event()["records"].size(), 9u);
    const int first = Event()["records"][0];
    EXPECT_GT(first, 0);
    EXPECT_NE(run.out.find("ghost event: day 1 of 9, highest night unlocked DAY 2; records"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("ghost event nights this run: 1 won, 0 lost"), std::string::npos) << run.out;

    // Later the same day the second night has not come yet.
    run = Play("2026-12-22T20:00:00", 120);
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Event()["level"], 1);
    EXPECT_EQ(Event()["records"][1], 0);
    EXPECT_NE(run.out.find("ghost event nights this run: 0 won, 0 lost"), std::string::npos) << run.out;

    // The next day it has, and the one after that the third.
    for (const char* day : {"2026-12-23T11:00:00", "2026-12-24T11:00:00"}) {
        SCOPED_TRACE(day);
        run = Play(day, 180);
        ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    }
    EXPECT_EQ(Event()["level"], 3);
    EXPECT_GT(Event()["records"][2], 0);
    EXPECT_EQ(Event()["eventTime"].get<double>(), end) << "set once and kept";

    // Ten days after the opening the event is over: the night still open is played once,
    // and its win opens nothing further; nothing is reset.
    const nlohmann::json before = Event();
    run = Play("2027-01-01T12:00:00", 300);
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    EXPECT_NE(run.out.find("ghost event: over, highest night unlocked DAY 4"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ghost event nights this run: 1 won, 0 lost"), std::string::npos) << run.out;
    EXPECT_EQ(Event()["level"], 3);
    EXPECT_EQ(Event()["eventTime"].get<double>(), end);
    EXPECT_EQ(Event()["records"][0], first) << "the records are never reset";
    for (int i = 0; i < 3; ++i) EXPECT_GE(Event()["records"][i], before["records"][i]);
}

TEST_F(GhostEventRunTest, ADamagedEventRecordIsHeldAndTheScreenStillOpens) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    nlohmann::json save = Save();
    save["sGEData"]["level"] = 40;
    save["sGEData"]["weapon"] = -7;
    save["sGEData"]["records"] = std::vector<int>(30, 5);
    save["sGEData"]["eventTime"] = 1e300;
    Write(save);
    std::ofstream(dir / "open.txt")
        << "1 press GhostEventButton\n1.2 press Presentation/Ok\n"
           "1.4 expect GhostStart active true\n1.4 expect GhostWeapon1/Equipped active true\n1.5 press GhostStart\n"
           "3 expect GhostLeave active true\n";
    const CommandResult run = Run("2026-12-22T10:00:00", "--script open.txt");
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("the save held a ghost event out of range"), std::string::npos) << Read("err.txt");
    const nlohmann::json ev = Event();
    EXPECT_EQ(ev["level"], 8);
    EXPECT_EQ(ev["weapon"], 0);
    EXPECT_EQ(ev["records"].size(), 9u);
    EXPECT_EQ(ev["records"][0], 5);
    EXPECT_NEAR(ev["eventTime"].get<double>(), 46378 + 10.0 / 24 + 9, 0.01);
}

} // namespace
