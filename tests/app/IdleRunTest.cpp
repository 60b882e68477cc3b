// Black-box runs of the real binary: the idle pool across restarts, hours and days away,
// the clock set back and years forward, collected through its buttons.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

namespace {

class IdleRunTest : public HeadlessRunTest {
protected:
    nlohmann::json Idle() { return Save()["sIdleRwData"]; }
};

TEST_F(IdleRunTest, ThePoolIsRightToTheSecondAcrossRestartsAndClockChanges) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 5").exitCode, 0) << Read("err.txt");
    const int first = Idle()["lastTime"];
    EXPECT_GE(first, 4);
    EXPECT_LE(first, 5);

    // Three hours later: the pool holds them, and the panel collects them.
    ASSERT_EQ(Run("2026-12-22T13:00:00", Example("idle_collect.txt") + " --seconds 3").exitCode, 0) << Read("err.txt");
    nlohmann::json idle = Idle();
    EXPECT_LE(idle["lastTime"].get<int>(), 3);
    EXPECT_GE(idle["timeToGet"].get<int>(), 297);
    EXPECT_LE(idle["timeToGet"].get<int>(), 300);
    // The claim reported the whole pool: every second from the first start at 10:00 to 13:00,
    // played or away.
    int claimed = -1;
    std::istringstream events(Read("save/analytics.jsonl"));
    for (std::string line; std::getline(events, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event_name"] != "idle_reward_get" || e["event_params"][0]["value"]["string_value"] != "Normal") continue;
        claimed = e["event_params"][4]["value"]["int_value"];
    }
    EXPECT_GE(claimed, 3 * 3600);
    EXPECT_LE(claimed, 3 * 3600 + 1);

    // The clock set back an hour: only the seconds played count.
    const int pool = idle["lastTime"];
    const int toGet = idle["timeToGet"];
    ASSERT_EQ(Run("2026-12-22T12:00:00", "--seconds 4").exitCode, 0) << Read("err.txt");
    idle = Idle();
    EXPECT_GE(idle["lastTime"].get<int>(), pool + 3);
    EXPECT_LE(idle["lastTime"].get<int>(), pool + 4);
    EXPECT_LE(toGet - idle["timeToGet"].get<int>(), 4);

    // Three days away: twelve hours at most, and the cooldowns long over.
    ASSERT_EQ(Run("2026-12-25T12:00:00", "--seconds 2").exitCode, 0) << Read("err.txt");
    idle = Idle();
    EXPECT_EQ(idle["lastTime"], 43200);
    EXPECT_LT(idle["timeToGet"].get<int>(), -200000);

    // Years forward: still the cap, and the cooldowns stop at the smallest count.
    ASSERT_EQ(Run("2099-01-01T00:00:00", "--seconds 2").exitCode, 0) << Read("err.txt");
    idle = Idle();
    EXPECT_EQ(idle["lastTime"], 43200);
    EXPECT_LT(idle["timeToGet"].get<int>(), -2000000000);
    EXPECT_LE(idle["timeToObtain"].get<int>(), 0);
}

TEST_F(IdleRunTest, TheFreeGiftsComeBackEachNewDay) {
    WriteVeteranSave(dir / "save"); // the shop opens at a later level
    std::ofstream(dir / "take.txt") << "0 press ShopTab\n0 press Gift0/Free\n0 press Gift0/Watch\n"
                                       "0 expect Gift0/Watch/Label text 10:00\n0 expect Gift0/Free active false\n";
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--script take.txt").exitCode, 0) << Read("err.txt");
    auto gifts = Save()["sFreePurchases"];
    EXPECT_EQ(gifts[0]["isBuy"], true);
    EXPECT_EQ(gifts[0]["adCount"], 2);
    EXPECT_GT(gifts[0]["reload"].get<int>(), 590);

    // The next day: a free take and three placement takes again, no cooldown.
    std::ofstream(dir / "next.txt") << "0 press ShopTab\n0 expect Gift0/Free active true\n"
                                       "0 expect Gift0/Watch/Label text 3/3\n";
    ASSERT_EQ(Run("2026-12-23T09:00:00", "--script next.txt").exitCode, 0) << Read("err.txt");
    gifts = Save()["sFreePurchases"];
    EXPECT_EQ(gifts[0]["isBuy"], false);
    EXPECT_EQ(gifts[0]["adCount"], 3);
}

} // namespace
