// Black-box runs of the real headless binary with a temporary save directory.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/waveforge-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    RunResult Start(const std::string& args) {
        const std::string cmd = std::string("TZ=UTC '") + WAVEFORGE_BINARY + "' --headless --save-dir '" + dir + "' " + args + " 2>&1";
        RunResult r;
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir + "/" + name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir;
};

TEST_F(HeadlessTest, HelpListsEveryKeyOfTheWindow) {
    RunResult r = Start("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* key : {"Esc ", "1-6 ", "0, S ", "F3 ", "F11 ", "F12 (with --dev)"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(r.out.find(std::string("\n  ") + key), std::string::npos) << r.out;
    }
}

TEST_F(HeadlessTest, FirstRunWritesTheSaveWithItsKeysInOrder) {
    RunResult r = Start("--seconds 3 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::ordered_json::parse(Read("auto.json"));
    std::vector<std::string> keys;
    for (auto& [k, v] : save.items()) keys.push_back(k);
    const std::vector<std::string> expected = {
        "sCurrency", "sLevel", "sQuestData", "sPwData", "sSummonData", "sAdSummon", "sDateValue", "sBoost", "sSettings",
        "sBlessings", "sFirstPurchase", "sFreePurchases", "sRoulette", "sDungeData", "sFlyBox", "sBpData", "sHeroes",
        "sCollectionData", "sEventData", "sIdleRwData", "sRelicData", "sMineData", "sResearchData", "sMastery",
        "sTutorial", "sGEData"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 1);
    EXPECT_EQ(save["sDateValue"]["dayInGame"], 0);
    EXPECT_EQ(fs::status(dir + "/auto.json").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(HeadlessTest, ThreeDaysLaterIsOneNewDayAndASecondSession) {
    ASSERT_EQ(Start("--seconds 2 --now 2026-12-22T10:00:00").exitCode, 0);
    RunResult r = Start("--seconds 2 --now 2026-12-25T09:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sDateValue"]["dayInGame"], 1);
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 2);
}

TEST_F(HeadlessTest, MinutesAreCountedOverALongerRun) {
    RunResult r = Start("--seconds 125 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sDateValue"]["minutesInGame"], 2);
    EXPECT_NE(r.out.find("minutes played 2"), std::string::npos) << r.out;
}

TEST_F(HeadlessTest, ACorruptSaveIsKeptAsideAndTheGameStarts) {
    {
        std::ofstream(dir + "/auto.json") << "{\"sCurrency\":{\"coins\":12";
    }
    RunResult r = Start("--seconds 2 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("kept the unreadable text"), std::string::npos) << r.out;
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("auto.corrupt-", 0) == 0) {
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            kept = ss.str() == "{\"sCurrency\":{\"coins\":12";
        }
    }
    EXPECT_TRUE(kept);
    EXPECT_NO_THROW(nlohmann::json::parse(Read("auto.json")));
}

TEST_F(HeadlessTest, TerminationSavesAndExitsCleanly) {
    // A real-time run that would last a minute, stopped after a couple of seconds.
    std::vector<std::string> args = {WAVEFORGE_BINARY, "--headless", "--realtime", "--seconds", "60", "--save-dir", dir,
                                     "--now", "2026-12-22T10:00:00"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Stop it once it has saved at least once (slow machines and sanitizers start slowly).
    for (int i = 0; i < 600 && !fs::exists(dir + "/auto.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 1);
    // Stopped long before the minute was up: the last stamp is a couple of seconds in.
    EXPECT_LT(save["sDateValue"]["lastSecondToGame"].get<double>() - 63933530400.0, 30.0);
}

TEST_F(HeadlessTest, BadFlagsExitWithTwo) {
    for (const char* args : {"--bogus", "--seconds", "--seconds abc", "--now yesterday", "--seed -3"}) {
        SCOPED_TRACE(args);
        RunResult r = Start(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.out.find("waveforge:"), std::string::npos);
    }
}

TEST_F(HeadlessTest, SameSeedAndDateGiveTheSameRunSaveAndAnalytics) {
    const std::string args = "--seconds 300 --seed 7 --report --now 2026-12-22T10:00:00";
    RunResult a = Start(args);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    const std::string save = Read("auto.json");
    const std::string analytics = Read("analytics.jsonl");
    EXPECT_NE(a.out.find("kills"), std::string::npos) << a.out;
    fs::remove_all(dir);
    fs::create_directories(dir);
    RunResult b = Start(args);
    ASSERT_EQ(b.exitCode, 0);
    // The report names the save directory, which is the same path both times.
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(Read("auto.json"), save);
    EXPECT_EQ(Read("analytics.jsonl"), analytics);
}

TEST_F(HeadlessTest, AutoplayClimbsPastTheFirstBossesAndKeepsItsFilesValid) {
    RunResult r = Start("--autoplay --seconds 7200 --seed 1 --report --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_GE(save["sLevel"]["level"].get<int>(), 10) << r.out;
    EXPECT_NE(r.out.find("level curve"), std::string::npos) << r.out;
    std::istringstream lines(Read("analytics.jsonl"));
    std::string line;
    long seq = 0;
    while (std::getline(lines, line)) {
        const auto e = nlohmann::json::parse(line);
        EXPECT_EQ(e["seq"].get<long>(), ++seq);
        EXPECT_TRUE(e["event_name"].is_string());
        EXPECT_TRUE(e["event_params"].is_array());
    }
    EXPECT_GT(seq, 50);
}

} // namespace
