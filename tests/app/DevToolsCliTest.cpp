// The developer tools of the real binary: `waveforge balance` as a balance designer runs it,
// its JSON read back, and --grant in a headless run.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "HeadlessRunTest.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "app/common/GameHost.h"
#include "scene/GameStatics.h"
#include "scene/TestHost.h"

namespace {

// Waveforge fills this by position, so the order of the fields matters: exit code, standard
// output, then the text of err.txt.
struct Output {
    int exitCode = -1;
    std::string out, err;
};

class DevToolsCliTest : public HeadlessRunTest {
protected:
    // The arguments go on as one raw command line, so callers put single quotes around paths
    // themselves.
    Output Balance(const std::string& args) { return Waveforge("balance " + args); }
    Output Waveforge(const std::string& args) {
        // The error text has to be read before the file is removed. The removal matters because
        // several tests use dir as the save directory and then expect exactly one entry in it; a
        // leftover err.txt would make that count 2.
        const CommandResult c = RunHere("", args);
        Output r{c.exitCode, c.out, Read("err.txt")};
        std::filesystem::remove(dir / "err.txt");
        return r;
    }
};

TEST_F(DevToolsCliTest, JsonOfAFreshGameHoldsTheFormulasAtEachLevel) {
    // Out of order and with 10 given twice, so the output has to be sorted and deduplicated:
    // indexes 0, 1 and 2 below are levels 0, 10 and 60.
    Output r = Balance("--json --level 10 --level 0 --level 10 --level 60");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["state"], "fresh");
    // Sorted, each level once.
    ASSERT_EQ(j["levels"].size(), 3u);
    const auto& l0 = j["levels"][0];
    EXPECT_EQ(l0["level"], 0);
    EXPECT_EQ(l0["label"], "NORMAL 1-1");
    EXPECT_EQ(l0["battle"]["enemyCount"], 1);
    EXPECT_DOUBLE_EQ(l0["battle"]["enemyHealth"].get<double>(), 60.0 / 11);
    EXPECT_EQ(l0["battle"]["bossHealth"], 60);
    EXPECT_DOUBLE_EQ(l0["battle"]["enemyDamage"].get<double>(), 10.0 / 9);
    EXPECT_EQ(l0["battle"]["bossDamage"], 10);
    EXPECT_EQ(l0["battle"]["bossTime"], 20);
    EXPECT_EQ(l0["rewards"]["coinsPerKill"], 46);
    // 46 coins times 25 times 720 is 828000, so the idle maximum follows coinsPerKill and both
    // change together.
    EXPECT_EQ(l0["rewards"]["idleCoinsMax"], 46 * 25 * 720);
    EXPECT_EQ(l0["summon"]["pets"]["odds"]["common"], 100);
    EXPECT_EQ(j["levels"][1]["battle"]["enemyCount"], 9);
    EXPECT_EQ(j["levels"][2]["label"], "NORMAL 7-1");
    // Past the boss-health table and with the money blessing's level-50 formula.
    EXPECT_GT(j["levels"][2]["battle"]["bossHealth"].get<double>(), 33936443.0);

    const auto& hero = j["hero"];
    EXPECT_EQ(hero["damage"], 10);
    EXPECT_EQ(hero["health"], 110);
    EXPECT_EQ(hero["recovery"], 7);
    EXPECT_EQ(hero["attacksPerSecond"], 1);
    ASSERT_EQ(hero["powerUps"].size(), 8u);
    EXPECT_EQ(hero["powerUps"][3]["type"], "crch");
    EXPECT_EQ(hero["powerUps"][3]["price"], 15);

    ASSERT_EQ(j["summonLevels"].size(), 10u);
    // The save test below leans on this threshold: 40 copies are past 35 and give summon level 1.
    EXPECT_EQ(j["summonLevels"][1]["copiesFrom"], 35);
    EXPECT_EQ(j["summonLevels"][4]["odds"]["common"], 20.24);
}

TEST_F(DevToolsCliTest, ASaveIsReadAndLeftAsItWas) {
    const std::string save =
        R"({"sLevel":{"wave":2,"level":60},"sPwData":{"pwItemsLvl":[5,3,0,0,0,0,0,0]},"sSummonData":[{"count":40},{"count":0},{"count":110},{"count":0}]})";
    // The temporary stream closes at the end of the statement, so the whole save is on disk before
    // the binary starts.
    std::ofstream(dir / "auto.json") << save;
    Output r = Balance("--json --save-dir '" + dir.path().string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["state"], "save");
    EXPECT_EQ(j["currentLevel"], 60);
    // Against the fresh hero's 10 damage and 110 health, five levels of the first power-up add 50
    // and three of the second add 30, which is 10 a level for both.
    EXPECT_EQ(j["hero"]["damage"], 60);
    EXPECT_EQ(j["hero"]["health"], 140);
    EXPECT_EQ(j["hero"]["powerUps"][0]["level"], 5);
    // The defaults and the save's own level.
    bool hasSaved = false;
    // The saved level is searched for instead of indexed, so the set of default levels can change
    // without breaking this test.
    for (const auto& l : j["levels"]) hasSaved = hasSaved || l["level"] == 60;
    EXPECT_TRUE(hasSaved);
    // Armour and weapon share one summon level by their summed copies.
    EXPECT_EQ(j["levels"][0]["summon"]["weapon"]["summonLevel"], 1);
    EXPECT_EQ(j["levels"][0]["summon"]["pets"]["summonLevel"], 2);
    // Nothing written: the same one file, byte for byte.
    EXPECT_EQ(Read("auto.json"), save);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The figures of a save are the game's own: every pet owned at level 100, a worn weapon,
// mastery and research levels all reach the hero, the coins and the boss time, as they do
// when the game starts on that save.
TEST_F(DevToolsCliTest, ASaveShowsTheFiguresTheGameItselfUses) {
    nlohmann::json save = {
        {"sLevel", {{"wave", 0}, {"level", 1200}}},
        {"sMastery", {{"skillPoint", 0}, {"level", {5, 5, 3, 0, 0, 0, 0, 0, 3}}}},
        {"sResearchData", {{"progress", 0}, {"curentResearch", -1}, {"adCount", 4}, {"level", {3}}}}};
    nlohmann::json kinds = nlohmann::json::array();
    // Four kinds of 43 items each. All of kind 2, the pets, are at level 100; in kind 1 only item
    // 3 has a level, 7, and is worn; everything else stays at 0.
    for (int k = 0; k < 4; ++k) {
        nlohmann::json info = nlohmann::json::array();
        for (int i = 0; i < 43; ++i)
            info.push_back({{"level", k == 2 ? 100 : (k == 1 && i == 3 ? 7 : 0)},
                            {"count", 0},
                            {"isEqip", k == 1 && i == 3},
                            {"cellNumber", 0}});
        kinds.push_back({{"info", info}, {"count", 0}});
    }
    save["sSummonData"] = kinds;
    const std::string text = save.dump();
    std::ofstream(dir / "auto.json") << text;
    Output r = Balance("--json --save-dir '" + dir.path().string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The shortened level is reported on the error stream while the exit code stays 0, so standard
    // output is still plain JSON and parses below.
    EXPECT_NE(r.err.find("the save's level 1200 is past the table's end; showing level 1000"), std::string::npos)
        << r.err;
    const auto j = nlohmann::json::parse(r.out);

    // The same save, started the way the game starts.
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    // The same text goes in under the key "auto", matching the auto.json the tool has just read,
    // so both sides start from identical data.
    prefs.values["auto"] = text;
    scene::HostConfig cfg = TestHostConfig(prefs, sink);
    // With autoplay on, the built-in player could progress during the start-up frames and move the
    // figures away from the save.
    cfg.autoplay = false;
    // Declared outside the block because the host is destroyed before the comparisons run.
    double damage = 0, health = 0, power = 0, coins = 0;
    int bossTime = 0;
    {
        scene::GameHost host(cfg);
        host.Start();
        // At most 600 frames of 1/60 s, ten seconds of game time, and it stops as soon as the main
        // scene is ready.
        for (int i = 0; i < 600 && !host.mainSceneReady(); ++i) host.Frame(1.0f / 60);
        ASSERT_TRUE(host.mainSceneReady());
        damage = DataCalculation::PlayerDamage();
        health = DataCalculation::PlayerHealth();
        power = DataCalculation::TotalPower();
        // Coins and boss time are compared with the row for level 5, so the level is switched
        // first. The hero's figures are read before that, on the level as loaded.
        GameData::level.level = 5;
        coins = DataCalculation::MoneyPerKill(false);
        bossTime = DataCalculation::BossLifeTime();
    }
    // The game state is static and outlives the host, so it is reset here to keep this save out of
    // later tests in the same process.
    scene::ResetGameStatics();
    // Guards the equality checks below: two sides that both ignored the pets would agree with each
    // other and still pass.
    EXPECT_GT(damage, 1000) << "a hundred levels of every pet";
    EXPECT_DOUBLE_EQ(j["hero"]["damage"].get<double>(), damage);
    EXPECT_DOUBLE_EQ(j["hero"]["health"].get<double>(), health);
    EXPECT_DOUBLE_EQ(j["hero"]["totalPower"].get<double>(), power);
    // The default rows and the save's own level, shown at the table's end.
    std::map<int, nlohmann::json> rows;
    // Keyed by level, so rows are found without knowing their position and rbegin gives the
    // highest one.
    for (const auto& l : j["levels"]) rows[l["level"].get<int>()] = l;
    ASSERT_EQ(rows.count(5), 1u);
    ASSERT_EQ(rows.count(200), 1u);
    EXPECT_EQ(rows.rbegin()->first, 1000);
    EXPECT_DOUBLE_EQ(rows[5]["rewards"]["coinsPerKill"].get<double>(), coins);
    EXPECT_EQ(rows[5]["battle"]["bossTime"], bossTime);
    // Dungeon rows stop at the last level a player can reach in each dungeon.
    const auto& far = rows[200]["rewards"];
    EXPECT_EQ(far["goldRush"]["dungeonLevel"], 139);
    EXPECT_EQ(far["bossRush"]["dungeonLevel"], 99);
    EXPECT_EQ(far["lairRaid"]["dungeonLevel"], 99);
    // Still read only.
    EXPECT_EQ(Read("auto.json"), text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(DevToolsCliTest, TextIsATableWithHeaders) {
    Output r = Balance("--level 0 --level 25");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Matched letter for letter against the printed table. The last one is the short form of the
    // 33936443 boss health.
    for (const char* s :
         {"Balance of a fresh game", "enemy hp", "boss kill (s)", "coins/kill", "next price", "legenadry", "33.94m"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
}

TEST_F(DevToolsCliTest, BadArgumentsExitWithTwoAndHugeLevelsAreClamped) {
    // Covers negative, non-numeric, fractional and missing values, an option standing where a
    // value belongs, an unknown option and a save directory that was never created.
    for (const std::string& args :
         std::vector<std::string>{"--level -1", "--level abc", "--level --json", "--data-dir --json", "--level 1.5",
                                  "--level", "--bogus", "--save-dir '" + (dir / "missing").string() + "'"}) {
        SCOPED_TRACE(args);
        Output r = Balance(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("waveforge:"), std::string::npos) << r.err;
        // A failed run prints nothing on standard output, so a script reading it never gets half a
        // result.
        EXPECT_TRUE(r.out.empty());
    }
    // Too large for a 64-bit integer, yet it is clamped like 1200 above and not rejected as
    // malformed.
    Output r = Balance("--json --level 99999999999999999999999");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("showing level 1000"), std::string::npos) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // An explicit --level replaces the default rows, so one argument gives one row.
    ASSERT_EQ(j["levels"].size(), 1u);
    EXPECT_EQ(j["levels"][0]["level"], 1000);
    // Every figure at the last level is still a number (the writer turns infinity into 0).
    for (const auto& [k, v] : j["levels"][0]["battle"].items()) EXPECT_GT(v.get<double>(), 0) << k;
}

TEST_F(DevToolsCliTest, AnUnreadableSaveIsAnErrorAndStaysUntouched) {
    std::ofstream(dir / "auto.json") << "{\"sLevel\":";
    Output r = Balance("--save-dir '" + dir.path().string() + "'");
    // Bad data in a save exits with 1, while bad arguments exit with 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
    EXPECT_EQ(Read("auto.json"), "{\"sLevel\":");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace

namespace {

TEST_F(DevToolsCliTest, GrantsShowInTheSaveAndBadOnesListTheNames) {
    // Both runs share the directory and the clock time, so the second one continues from the save
    // the first one wrote.
    const std::string saveDir = "--save-dir '" + dir.path().string() + "' --now 2026-12-22T10:00:00";
    Output r =
        Waveforge("--headless --seconds 2 " + saveDir + " --grant gems=250 --grant powerGem=3 --grant coins=1.5e6");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sCurrency"]["gems"], 250);
    EXPECT_EQ(save["sCurrency"]["powerGem"], 3);
    // Only a lower bound, since two seconds of play can earn coins on top of the grant.
    EXPECT_GE(save["sCurrency"]["coins"].get<double>(), 1.5e6);
    // Spending stops at what is held.
    r = Waveforge("--headless --seconds 2 " + saveDir + " --grant gems=-1000");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    save = nlohmann::json::parse(Read("auto.json"));
    // 250 held minus 1000 stops at 0 and does not go to -750.
    EXPECT_EQ(save["sCurrency"]["gems"], 0);

    // In order: an unknown name, a fraction of a gem, a value that is not a number, a name without
    // an amount, and no argument at all.
    for (const char* bad : {"--grant gold=5", "--grant gems=2.5", "--grant coins=nan", "--grant gems", "--grant"}) {
        SCOPED_TRACE(bad);
        r = Waveforge(std::string("--headless --seconds 1 ") + bad);
        EXPECT_EQ(r.exitCode, 2);
        // A bare --grant has no name to correct, so the list of names is not required in its
        // message.
        if (std::string(bad) != "--grant") {
            EXPECT_NE(r.err.find("coins, gems, goldRushKey"), std::string::npos) << r.err;
        }
    }
}

} // namespace
