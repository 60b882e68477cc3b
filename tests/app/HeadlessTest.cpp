// Black-box runs of the real headless binary with a temporary save directory.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "HeadlessRunTest.h"

namespace fs = std::filesystem;

namespace {

// The save directory is the temporary directory itself, not a folder inside it, so Read and Write
// take bare names such as auto.json. Start runs the binary to its end; Spawn and Wait split that
// in two, for tests that must send a signal, measure a hang or run a second copy meanwhile.
class HeadlessTest : public HeadlessRunTest {
protected:
    // The output files of spawned runs lie beside the temporary directory, so removing that
    // directory would leave them behind. Counting from 1 to `spawned` matches the numbers Spawn
    // gave out.
    void TearDown() override {
        for (int n = 1; n <= spawned; ++n) fs::remove(OutPath(n));
    }

    // Runs headless with the temporary directory as the save directory; answers what it wrote
    // to either stream.
    CommandResult Start(const std::string& args) {
        // The first argument goes in front of the command, as the test without HOME uses it; here
        // it is empty.
        const CommandResult c = RunHere("", "--headless --save-dir '" + saves + "' " + args);
        // Standard error is appended after standard output, so the order between the two streams
        // is lost. Tests may search this text for a message but not for which stream spoke first.
        return {c.exitCode, c.out + Read("err.txt")};
    }
    // Starts the binary headless with `args` (stdout and stderr to one file) without waiting,
    // under the memory limit of every black-box run.
    pid_t Spawn(const std::vector<std::string>& args) {
        // argv holds bare pointers into the strings of `all`, so `all` must be complete before the
        // loop takes them and must stay alive until execv. The closing null pointer is how execv
        // finds the end of the list.
        std::vector<std::string> all = {WAVEFORGE_BINARY, "--headless"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Each spawn gets a fresh number, so a later run does not overwrite the output of an
        // earlier one. Wait reads the file of the highest number, which is why it serves the last
        // spawned run.
        const std::string out = OutPath(++spawned);
        const CommandLimits limits;
        std::string options = SanitizerOptions(limits);
        const pid_t pid = ::fork();
        // The child leaves through _exit on failure: a plain exit would run the test program's own
        // exit handlers and flush its copied buffers a second time. Status 127 is what a shell
        // gives for a command it could not start.
        if (pid == 0) {
            LimitChild(limits, options);
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) ::_exit(127);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }
    // Waits for the last spawned run for at most `seconds`; one still going is killed and
    // reported with exit code -1, so a hang fails the test instead of stopping the suite.
    CommandResult Wait(pid_t pid, double seconds) {
        CommandResult r;
        int status = 0;
        bool ended = false;
        // Polls twenty times a second: a limit of 60 seconds gives 1200 tries of 50 ms. With
        // WNOHANG waitpid answers 0 while the child still runs, and the pid once it has ended and
        // been collected.
        for (int i = 0; i < seconds * 20 && !ended; ++i) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // After the kill a blocking waitpid collects the child, so no zombie stays and its output
        // file is no longer being written when it is read below.
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the spawned run was stopped at its deadline of " << seconds << " s";
        } else if (WIFSIGNALED(status) && WTERMSIG(status) != SIGTERM) {
            // SIGTERM is left out because tests send it themselves. A run that dies of it still
            // does not get exit code 0 from here: exitCode is set only for a run that exited by
            // itself.
            ADD_FAILURE() << "the spawned run was ended by signal " << WTERMSIG(status);
        } else if (WIFEXITED(status)) {
            r.exitCode = WEXITSTATUS(status);
        }
        r.out = FileText(OutPath(spawned));
        return r;
    }
    // A sibling of the save directory, for example /tmp/x.out1 for /tmp/x. Kept outside, the file
    // does not turn up among the names a test looks for in the directory, and it survives a test
    // that empties it.
    std::string OutPath(int n) const { return saves + ".out" + std::to_string(n); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(saves + "/" + name) << text; }
    // Names in the save directory that start with `prefix`.
    std::vector<std::string> Named(const std::string& prefix) {
        // A directory is listed in no promised order, so callers check that there is exactly one
        // name before they use the first.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(saves))
            if (e.path().filename().string().rfind(prefix, 0) == 0) names.push_back(e.path().filename().string());
        return names;
    }
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // Can be taken from `dir` here because the base class, which owns the directory, is
    // constructed before the members of this one.
    const std::string saves = dir.path().string();
    int spawned = 0;
};

TEST_F(HeadlessTest, HelpListsEveryKeyOfTheWindow) {
    CommandResult r = Start("--help");
    EXPECT_EQ(r.exitCode, 0);
    // Each key is looked for at the start of a line, after the two-space indent and with a blank
    // behind it, so a mention of the key inside another line's text does not count.
    for (const char* key : {"Esc ", "1-6 ", "0, S ", "F3 ", "F11 ", "F12 (with --dev)"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(r.out.find(std::string("\n  ") + key), std::string::npos) << r.out;
    }
}

TEST_F(HeadlessTest, FirstRunWritesTheSaveWithItsKeysInOrder) {
    CommandResult r = Start("--seconds 3 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // ordered_json keeps the keys as they stand in the file. The plain json type sorts them by
    // name and would hide a changed order.
    const auto save = nlohmann::ordered_json::parse(Read("auto.json"));
    std::vector<std::string> keys;
    for (auto& [k, v] : save.items()) keys.push_back(k);
    const std::vector<std::string> expected = {
        "sCurrency", "sLevel",        "sQuestData", "sPwData",         "sSummonData",    "sAdSummon",   "sDateValue",
        "sBoost",    "sSettings",     "sBlessings", "sFirstPurchase",  "sFreePurchases", "sRoulette",   "sDungeData",
        "sFlyBox",   "sBpData",       "sHeroes",    "sCollectionData", "sEventData",     "sIdleRwData", "sRelicData",
        "sMineData", "sResearchData", "sMastery",   "sTutorial",       "sGEData",        "sStats"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 1);
    EXPECT_EQ(save["sDateValue"]["dayInGame"], 0);
    // The mask leaves the nine read, write and execute bits, which must be 0600: the owner may
    // read and write, nobody else anything.
    EXPECT_EQ(fs::status(saves + "/auto.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(saves + "/analytics.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// From the 22nd at 10:00 to the 25th at 09:00 the date moves on by three, yet dayInGame goes from
// 0 to 1: it counts days on which the game was started, not days gone by. sessionCount rises with
// each start.
TEST_F(HeadlessTest, ThreeDaysLaterIsOneNewDayAndASecondSession) {
    ASSERT_EQ(Start("--seconds 2 --now 2026-12-22T10:00:00").exitCode, 0);
    CommandResult r = Start("--seconds 2 --now 2026-12-25T09:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sDateValue"]["dayInGame"], 1);
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 2);
}

// 125 seconds are two whole minutes and five seconds, and the rest is not rounded up: the save and
// the printed line both say 2.
TEST_F(HeadlessTest, MinutesAreCountedOverALongerRun) {
    CommandResult r = Start("--seconds 125 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sDateValue"]["minutesInGame"], 2);
    EXPECT_NE(r.out.find("minutes played 2"), std::string::npos) << r.out;
}

// The text stops in the middle of an object, as a half-written file would. The inner braces close
// the stream, so the text is on disk before the game starts.
TEST_F(HeadlessTest, ACorruptSaveIsKeptAsideAndTheGameStarts) {
    { std::ofstream(saves + "/auto.json") << "{\"sCurrency\":{\"coins\":12"; }
    CommandResult r = Start("--seconds 2 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("kept the unreadable text"), std::string::npos) << r.out;
    // The copy must equal the broken text byte for byte, so that a player could still repair it by
    // hand.
    bool kept = false;
    for (auto& e : fs::directory_iterator(saves)) {
        if (e.path().filename().string().rfind("auto.corrupt-", 0) == 0)
            kept = FileText(e.path()) == "{\"sCurrency\":{\"coins\":12";
    }
    EXPECT_TRUE(kept);
    EXPECT_NO_THROW(nlohmann::json::parse(Read("auto.json")));
}

// Three runs in one directory with the save broken before the second and the third. The long first
// run has to leave a backup for the second to continue from, and the third must still find a
// readable one.
TEST_F(HeadlessTest, ASaveDamagedAgainAfterARestoreStillHoldsTheFirstPlay) {
    ASSERT_EQ(Start("--seconds 125 --now 2026-12-22T10:00:00").exitCode, 0);
    Write("auto.json", "{\"sCurrency\":{\"coins\":12");
    CommandResult r = Start("--seconds 1 --now 2026-12-22T12:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("continuing from the previous save"), std::string::npos) << r.out;
    // A short run saves once or twice: the broken text must not have become the backup.
    Write("auto.json", "garbage");
    r = Start("--seconds 1 --now 2026-12-22T14:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    // The backup is the save on disk before the last one (in a run faster than real time, the
    // first the writer took): the first two sessions are in it, the broken texts are not.
    EXPECT_GE(save["sDateValue"]["sessionCount"].get<int>(), 2) << r.out;
    // One copy is kept for each broken text, and the second does not replace the first.
    EXPECT_EQ(Named("auto.corrupt-").size(), 2u);
}

// Opening a named pipe for reading normally blocks until somebody opens it for writing. A start
// that simply opened the save would hang, which is why this test uses Spawn and Wait with a
// deadline instead of Start.
TEST_F(HeadlessTest, AFifoInPlaceOfTheSaveIsKeptAsideAndTheGameStarts) {
    ASSERT_EQ(mkfifo((saves + "/auto.json").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((saves + "/analytics.jsonl").c_str(), 0600), 0); // reports are only dropped
    const pid_t pid = Spawn({"--seconds", "2", "--save-dir", saves, "--now", "2026-12-22T10:00:00"});
    ASSERT_GT(pid, 0);
    CommandResult r = Wait(pid, 60);
    ASSERT_EQ(r.exitCode, 0) << "the start must not wait on the pipe\n" << r.out;
    EXPECT_NE(r.out.find("not a regular file"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("analytics: could not open"), std::string::npos) << r.out;
    // Session 1 shows that a new game began, and that a regular file now stands where the pipe
    // was.
    EXPECT_EQ(nlohmann::json::parse(Read("auto.json"))["sDateValue"]["sessionCount"], 1);
    const auto kept = Named("auto.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    // symlink_status looks at the entry without opening it. Reading the copy back, as other tests
    // do, would block this test on the pipe.
    EXPECT_EQ(fs::symlink_status(saves + "/" + kept[0]).type(), fs::file_type::fifo);
}

TEST_F(HeadlessTest, ASaveThatCannotBeOpenedIsNotANewGame) {
    // Permissions do not bind root, so a directory stands where the save should be.
    ASSERT_EQ(Start("--seconds 2 --now 2026-12-22T10:00:00").exitCode, 0);
    // The good save becomes the backup, so the second start has something to continue from.
    // Session 2 at the end proves it was used; a new game would say 1.
    fs::rename(saves + "/auto.json", saves + "/auto.bak.json");
    fs::create_directories(saves + "/auto.json/inside");
    CommandResult r = Start("--seconds 2 --now 2026-12-22T11:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("continuing from the previous save"), std::string::npos) << r.out;
    EXPECT_EQ(nlohmann::json::parse(Read("auto.json"))["sDateValue"]["sessionCount"], 2);
    const auto kept = Named("auto.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::is_directory(saves + "/" + kept[0] + "/inside")) << "kept whole";
}

TEST_F(HeadlessTest, ADamagedFieldIsNamedAndTheSaveAsReadOutlivesItsBackup) {
    ASSERT_EQ(Start("--seconds 2 --now 2026-12-22T10:00:00").exitCode, 0);
    nlohmann::json save = nlohmann::json::parse(Read("auto.json"));
    // Two kinds of damage with different outcomes: a number with a fraction is cut to its whole
    // part, 98.7 to 98, while text in place of a number leaves the field at 0.
    save["sLevel"]["level"] = 98.7;
    save["sCurrency"]["gems"] = "lots";
    const std::string damaged = save.dump();
    Write("auto.json", "\xEF\xBB\xBF" + damaged); // a hand edit that also left a byte-order mark
    CommandResult r = Start("--seconds 5 --now 2026-12-22T11:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The line end belongs to the pattern: without it "kept 98" would also match "kept 98.7".
    EXPECT_NE(r.out.find("the save's sLevel.level: 98.7 (not a whole number); kept 98\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"(the save's sCurrency.gems: "lots" (expected an integer); kept 0)"), std::string::npos)
        << r.out;
    EXPECT_EQ(nlohmann::json::parse(Read("auto.json"))["sLevel"]["level"], 98);
    // A second session rather than a first: two bad fields do not cost the player the rest of the
    // save.
    EXPECT_EQ(nlohmann::json::parse(Read("auto.json"))["sDateValue"]["sessionCount"], 2);
    const auto kept = Named("auto.corrupt-");
    ASSERT_EQ(kept.size(), 1u) << r.out;
    // Compared with the byte-order mark included, since the copy must be the file as it was found
    // and not the parsed text written out again.
    EXPECT_EQ(Read(kept[0]), "\xEF\xBB\xBF" + damaged);

    // The repaired save reads cleanly: no word, no copy.
    r = Start("--seconds 1 --now 2026-12-22T12:00:00");
    EXPECT_EQ(r.out.find("the save's"), std::string::npos) << r.out;
    EXPECT_EQ(Named("auto.corrupt-").size(), 1u);
}

// The first copy runs in real time to hold the directory while the second tries it. The second has
// no such flag, so if it were let in it would play its 60 seconds at full speed and return instead
// of holding up the test.
TEST_F(HeadlessTest, ASecondCopyOnTheSameSaveDirectoryExitsWithTwo) {
    // A real-time run that would last a minute, stopped once the second copy has tried.
    const pid_t first = Spawn({"--realtime", "--seconds", "60", "--save-dir", saves, "--now", "2026-12-22T10:00:00"});
    ASSERT_GT(first, 0);
    // Waits up to 30 seconds (600 times 50 ms) for the first save. Once it exists, the first copy
    // is past its start and holds the directory; starting the second copy earlier would make it a
    // race which of them gets in.
    for (int i = 0; i < 600 && !fs::exists(saves + "/auto.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    CommandResult second = Start("--seconds 60 --now 2026-12-22T10:00:00");
    EXPECT_EQ(second.exitCode, 2) << second.out;
    // execv keeps the process number, so the pid that fork returned is the game's own and can be
    // expected in the message.
    EXPECT_NE(second.out.find("is in use by process " + std::to_string(first)), std::string::npos) << second.out;
    kill(first, SIGTERM);
    CommandResult r = Wait(first, 60);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(Read("auto.json"))["sDateValue"]["sessionCount"], 1)
        << "the second copy saved nothing";
    // The lock ends with its process.
    EXPECT_EQ(Start("--seconds 1 --now 2026-12-22T10:00:00").exitCode, 0);
}

// The same exit code as for a directory in use, and the start stops before anything is loaded or
// saved.
TEST_F(HeadlessTest, ALockThatIsADirectoryStopsTheStartWithTwo) {
    fs::create_directory(saves + "/.lock");
    CommandResult r = Start("--seconds 1 --now 2026-12-22T10:00:00");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find(saves + "/.lock is a directory"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(saves + "/auto.json")) << "nothing was played or saved";
}

TEST_F(HeadlessTest, AnAuthoredFolderWithoutRecordsStopsTheStartNamingIt) {
    // Works on a copy of the data, so the real folder stays whole for other tests. The Mastery
    // folder itself remains and only its files go: an empty folder must be reported, not taken for
    // a catalogue with nothing in it.
    const fs::path data = dir / "data";
    fs::copy(WAVEFORGE_DATA_DIR, data, fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(data / "Mastery")) fs::remove(e.path());
    CommandResult r = Start("--seconds 1 --now 2026-12-22T10:00:00 --data-dir '" + data.string() + "'");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("Mastery: asset folder holds no records"), std::string::npos) << r.out;
}

TEST_F(HeadlessTest, AGameKilledAtAnyMomentLeavesASaveThatReads) {
    // A long fast run killed while the writer works, again and again in the same folder.
    for (const int ms : {700, 900, 1150, 1400, 1700, 2100}) {
        SCOPED_TRACE(ms);
        // 864000 simulated seconds are ten days, meant to keep the run busy beyond the longest
        // delay of 2.1 seconds. The directory is not emptied between rounds, so each start also
        // has to cope with what the last kill left.
        const pid_t pid =
            Spawn({"--autoplay", "--seconds", "864000", "--save-dir", saves, "--now", "2026-12-22T10:00:00"});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // SIGKILL cannot be caught, so the game gets no chance to finish a write. Wait is not used
        // here because it counts an end by this signal as a failure.
        kill(pid, SIGKILL);
        int status = 0;
        // Collecting the child first makes sure it has ended before its files are read and the
        // next copy starts in the same directory.
        waitpid(pid, &status, 0);
        if (!fs::exists(saves + "/auto.json")) continue; // killed before its first save
        // With the last argument false a text that does not parse gives a discarded value instead
        // of an exception, so the assertion below fails with its own message.
        const auto save = nlohmann::json::parse(Read("auto.json"), nullptr, false);
        ASSERT_TRUE(save.is_object()) << "the save must read after kill -9";
        if (fs::exists(saves + "/auto.bak.json")) {
            EXPECT_TRUE(nlohmann::json::parse(Read("auto.bak.json"), nullptr, false).is_object());
        }
    }
    // Without this check the test would pass even if each round had been skipped for want of a
    // save.
    EXPECT_TRUE(fs::exists(saves + "/auto.json")) << "two seconds of play save at least once";
}

TEST_F(HeadlessTest, TemporariesOfKilledSavesAreRemovedAtStart) {
    // A large and a tiny leftover, one for the save and one for the backup, with different numbers
    // at the end: they must go whatever process they came from. The leading dot keeps auto.json
    // itself out of the search below.
    Write(".auto.json.tmp-99999", std::string(100000, 'x'));
    Write(".auto.bak.json.tmp-4", "{");
    ASSERT_EQ(Start("--seconds 1 --now 2026-12-22T10:00:00").exitCode, 0);
    EXPECT_TRUE(Named(".auto").empty());
}

TEST_F(HeadlessTest, ASaveThatCannotBeWrittenIsSaidOnceAndEndsWithOne) {
    const struct {
        const char* name;
        // Called inside the loop and not when the table is built, so the second case prepares its
        // directory after the first has been checked.
        std::function<std::string()> saveDir; // prepares and returns the save directory
    } cases[] = {
        {"the save directory is a file",
         [&] {
             Write("file", "x");
             return saves + "/file";
         }},
        {"the backup cannot be replaced",
         [&] {
             EXPECT_EQ(Start("--seconds 1 --now 2026-12-22T10:00:00").exitCode, 0);
             // A folder with something in it cannot be replaced by renaming a file over it, so the
             // save's backup step fails although the directory can be written to.
             fs::create_directories(saves + "/auto.bak.json/blocker");
             return saves;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preparation has to come before `before` is read: in the second case it is what
        // creates the save that must stay unchanged.
        const std::string saveDir = c.saveDir();
        const std::string before = Read("auto.json");
        const pid_t pid = Spawn({"--seconds", "6", "--save-dir", saveDir, "--now", "2026-12-22T11:00:00"});
        CommandResult r = Wait(pid, 60);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        // Counted, not just searched for, so that a warning repeated at each failed attempt would
        // fail the test.
        EXPECT_EQ(Count(r.out, "could not be saved"), 1u) << r.out;
        EXPECT_NE(r.out.find("the last save failed in " + saveDir), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("bytes in"), std::string::npos) << "an old save is not described as this one\n" << r.out;
        EXPECT_EQ(Read("auto.json"), before);
    }
}

TEST_F(HeadlessTest, WithoutHomeTheSavesGoToTheWorkingDirectoryAndItIsSaid) {
    // No --save-dir is given, so the game has to choose a place itself. env -u takes both
    // variables out for this one command, and the relative path lands in the temporary directory
    // the command runs in.
    const CommandResult c =
        RunHere("env -u HOME -u XDG_DATA_HOME ", "--headless --seconds 1 --now 2026-12-22T10:00:00");
    const std::string out = c.out + Read("err.txt");
    ASSERT_EQ(c.exitCode, 0) << out;
    EXPECT_NE(out.find("neither XDG_DATA_HOME nor HOME is set; saving in ./waveforge-save"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(saves + "/waveforge-save/auto.json"));
}

TEST_F(HeadlessTest, TerminationSavesAndExitsCleanly) {
    // A real-time run that would last a minute, stopped after a couple of seconds.
    const pid_t pid = Spawn({"--realtime", "--seconds", "60", "--save-dir", saves, "--now", "2026-12-22T10:00:00"});
    ASSERT_GT(pid, 0);
    // Stop it once it has saved at least once (slow machines and sanitizers start slowly).
    for (int i = 0; i < 600 && !fs::exists(saves + "/auto.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Half a second more, so that the signal arrives during play and not right at the first save.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Exited, not ended by the signal: the game has to catch SIGTERM, save and return by itself.
    // Without a handler the process would die of the signal and this check would fail.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 1);
    // Stopped long before the minute was up: the last stamp is a couple of seconds in.
    EXPECT_LT(save["sDateValue"]["lastSecondToGame"].get<double>() - 63933530400.0, 30.0);
}

TEST_F(HeadlessTest, BadFlagsExitWithTwo) {
    const std::string missing = "'" + saves + "/missing'";
    // A flag without its value, values that are no number or date, a negative seed, and a
    // screenshot asked of a headless run, since Start adds --headless to each row.
    const std::vector<std::string> rows = {"--bogus", "--seconds", "--seconds abc", "--now yesterday", "--seed -3",
                                           // not a value: the next flag, a directory that is not there
                                           "--data-dir --realtime --seconds 1",
                                           "--data-dir " + missing + " --seconds 1",
                                           "--screenshot shot.png --seconds 1"};
    for (const std::string& args : rows) {
        SCOPED_TRACE(args);
        CommandResult r = Start(args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_NE(r.out.find("waveforge:"), std::string::npos);
        // All rows share one directory, so a save written by any of them would show up here at
        // once.
        EXPECT_FALSE(fs::exists(saves + "/auto.json")) << "nothing ran";
    }
}

TEST_F(HeadlessTest, SameSeedAndDateGiveTheSameRunSaveAndAnalytics) {
    const std::string args = "--seconds 300 --seed 7 --report --now 2026-12-22T10:00:00";
    CommandResult a = Start(args);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    // Both files are read before the directory is emptied. The second run must not find the first
    // one's save, or it would be a second session with different numbers.
    const std::string save = Read("auto.json");
    const std::string analytics = Read("analytics.jsonl");
    EXPECT_NE(a.out.find("kills"), std::string::npos) << a.out;
    fs::remove_all(saves);
    // Recreated under the same path because the report prints it; another directory would make the
    // two outputs differ.
    fs::create_directories(saves);
    CommandResult b = Start(args);
    ASSERT_EQ(b.exitCode, 0);
    // The report names the save directory, which is the same path both times.
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(Read("auto.json"), save);
    EXPECT_EQ(Read("analytics.jsonl"), analytics);
}

TEST_F(HeadlessTest, AutoplayClimbsPastTheFirstBossesAndKeepsItsFilesValid) {
    CommandResult r = Start("--autoplay --seconds 7200 --seed 1 --report --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto save = nlohmann::json::parse(Read("auto.json"));
    EXPECT_GE(save["sLevel"]["level"].get<int>(), 10) << r.out;
    EXPECT_NE(r.out.find("level curve"), std::string::npos) << r.out;
    // The built-in player wears the skills it draws, and they fight.
    EXPECT_NE(r.out.find("skills fired by class: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("skills fired by class: none"), std::string::npos) << r.out;
    std::istringstream lines(Read("analytics.jsonl"));
    std::string line;
    // The numbers start at 1 and rise by one per line: `seq` is raised before the comparison, so a
    // lost, doubled or reordered event fails at its own line.
    long seq = 0;
    while (std::getline(lines, line)) {
        const auto e = nlohmann::json::parse(line);
        EXPECT_EQ(e["seq"].get<long>(), ++seq);
        EXPECT_TRUE(e["event_name"].is_string());
        EXPECT_TRUE(e["event_params"].is_array());
    }
    // Also guards the loop above, which would pass without checking anything if the file were
    // empty.
    EXPECT_GT(seq, 50);
}

// A saved MAX does not throw the built-in player's single-level buying off: it goes back
// to x1 through the market's button and keeps buying.
TEST_F(HeadlessTest, AutoplayBuysOneLevelAtATimeWhateverAmountWasSaved) {
    // The other parts of the save are left out and the game has to fill them in. The unnamed
    // stream closes at the end of the statement, so the text is on disk before the start. 3 is the
    // saved MAX, and the 0 expected afterwards is x1.
    std::ofstream(saves + "/auto.json") << R"({"sSettings":{"buyAmount":3},"sCurrency":{"coins":5000}})";
    CommandResult r = Start("--autoplay --seconds 120 --seed 1 --report --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(Read("auto.json"))["sSettings"]["buyAmount"].get<int>(), 0);
    // The blank before the 0 matters: without it "10 power-ups bought" would match as well.
    EXPECT_EQ(r.out.find(" 0 power-ups bought"), std::string::npos) << r.out;
}

// A buy amount the game does not know is dropped at load, and the game says so.
TEST_F(HeadlessTest, AnUnknownSavedBuyAmountIsDroppedWithANote) {
    std::ofstream(saves + "/auto.json") << R"({"sSettings":{"buyAmount":9,"mute":true}})";
    CommandResult r = Start("--seconds 2 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("dropped the buy amount 9"), std::string::npos) << r.out;
    // The unknown 9 becomes 0 while `mute` beside it stays true: one bad value is dropped, not the
    // whole group of settings.
    const auto settings = nlohmann::json::parse(Read("auto.json"))["sSettings"];
    EXPECT_EQ(settings["buyAmount"].get<int>(), 0);
    EXPECT_EQ(settings["mute"].get<bool>(), true);
}

} // namespace
