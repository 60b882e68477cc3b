// Desktop notifications: through the user's session manager when there is one (the helper
// programs are stand-ins that write down how they were called), else into a file in the
// save directory with one word on stderr.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "notifications/DesktopNotificationService.h"
#include "notifications/PushNotificationManager.h"

namespace {

namespace fs = std::filesystem;

class DesktopNotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "run/systemd");
        fs::create_directories(dir / "save");
        // The user instance of systemd keeps its private socket under this name in the runtime
        // directory. An empty plain file takes its place here.
        std::ofstream(dir / "run/systemd/private") << "";
        for (const char* name : {"systemd-run", "systemctl", "notify-send"}) Tool(name, 0);
    }
    // A stand-in that writes its name and each argument on a line of the log.
    void Tool(const std::string& name, int exitCode) {
        const fs::path p = dir / "bin" / name;
        // The stream truncates, so a second call for the same name swaps in a script with the new
        // exit code, as the fallback test does. The log is opened with >> to gather calls in
        // order, and printf '%s\n' writes an argument unchanged, backslashes included. The
        // temporary stream closes at the end of the statement, so the script is complete before it
        // can be run.
        std::ofstream(p) << "#!/bin/sh\n{ echo \"== $(basename \"$0\")\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                            "done; } >> '"
                         << (dir / "log").string() << "'\nexit " << exitCode << "\n";
        ::chmod(p.c_str(), 0755);
    }
    // Helpers are looked up among the stand-ins only: a machine that has the real ones must
    // not fill in for one a case takes away.
    DesktopNotificationService::Environment Env(bool manager = true) const {
        // The first field is the helper search path and the second the runtime directory, which is
        // withheld when manager is false.
        return {(dir / "bin").string(), manager ? (dir / "run").string() : std::string()};
    }
    std::vector<std::string> Log() const {
        // If no helper has run there is no log file; getline then fails at once and the result is
        // empty.
        std::ifstream in(dir / "log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static LocalNotification Reminder(int32_t delay) {
        LocalNotification n;
        n.title = "Collect Your Idle Rewards";
        n.text = "Do it right now and save the benefits!";
        n.smallIcon = "pig_small";
        n.largeIcon = "pig_large";
        n.delaySeconds = delay;
        // A fixed base instead of the clock makes the expected time exact: a delay of 300 gives
        // 1800000300.
        n.fireTime = 1800000000 + delay;
        return n;
    }
    std::string save() const { return (dir / "save").string(); }
    TempDir dir;
};

// The whole log is compared, so the test also shows that construction and RegisterChannel run no
// helper. The old timer is stopped before the new one starts, because systemd-run refuses a unit
// name that is still in use.
TEST_F(DesktopNotificationServiceTest, WithASessionManagerTheReminderBecomesAUserTimer) {
    DesktopNotificationService s(save(), Env());
    ASSERT_TRUE(s.scheduling());
    s.RegisterChannel(PushNotificationManager::Channel());
    s.Send("idle", Reminder(300));
    const std::string bin = (dir / "bin").string();
    const std::vector<std::string> want{"== systemctl",
                                        "--user",
                                        "--quiet",
                                        "stop",
                                        s.unit() + ".timer",
                                        "== systemd-run",
                                        "--user",
                                        "--quiet",
                                        "--collect",
                                        "--unit=" + s.unit(),
                                        "--on-active=300s",
                                        "--timer-property=AccuracySec=1s",
                                        bin + "/notify-send",
                                        "--app-name=Waveforge",
                                        "--urgency=normal",
                                        "--icon=pig_large",
                                        "Collect Your Idle Rewards",
                                        "Do it right now and save the benefits!"};
    EXPECT_EQ(Log(), want);
    // An accepted timer leaves no pending file, otherwise the same reminder would exist twice.
    EXPECT_FALSE(fs::exists(s.pendingPath()));
    s.CancelAll();
    const auto log = Log();
    // Cancelling adds one more stop call, five lines long: the header, --user, --quiet, stop and
    // the timer's name.
    ASSERT_EQ(log.size(), want.size() + 5);
    EXPECT_EQ(log[want.size()], "== systemctl");
    EXPECT_EQ(log.back(), s.unit() + ".timer");
}

TEST_F(DesktopNotificationServiceTest, TextReachesTheHelperAsOneArgumentAndIsNeverRunAsACommand) {
    DesktopNotificationService s(save(), Env());
    LocalNotification n = Reminder(60);
    // The title mixes command substitution, backquotes and both kinds of quotes. If a shell
    // evaluated it on the way, the file "ran" would appear.
    n.title = "$(touch '" + (dir / "ran").string() + "'); `id` \"q\"";
    s.Send("idle", n);
    const auto log = Log();
    ASSERT_GE(log.size(), 2u);
    // The text is the last argument and the title the one before it. Finding the title whole on a
    // single line shows it was not split at its spaces.
    EXPECT_EQ(log[log.size() - 2], n.title);
    EXPECT_FALSE(fs::exists(dir / "ran"));
}

// Both services talk to the same session manager. With equal unit names, a stop from one would
// cancel the timer of the other.
TEST_F(DesktopNotificationServiceTest, TwoSaveDirectoriesKeepTheirOwnReminders) {
    fs::create_directories(dir / "other");
    DesktopNotificationService a(save(), Env());
    DesktopNotificationService b((dir / "other").string(), Env());
    EXPECT_NE(a.unit(), b.unit());
    // The unit name holds no text of the path.
    EXPECT_EQ(a.unit().find("save"), std::string::npos);
}

TEST_F(DesktopNotificationServiceTest, WithoutASessionManagerTheReminderWaitsInTheSaveDirectory) {
    struct Case {
        const char* what;
        bool manager;
        const char* missing; // a helper the machine lacks
        int runExit;         // how the timer helper ends
    };
    // The three ways into the fallback: no manager to ask, a manager but nothing to show the
    // message with, and both present but systemd-run ending with 1.
    const Case cases[] = {{"no manager", false, nullptr, 0},
                          {"no notification helper", true, "notify-send", 0},
                          {"the timer is refused", true, nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.missing) fs::remove(dir / "bin" / c.missing);
        Tool("systemd-run", c.runExit);
        testing::internal::CaptureStderr();
        {
            DesktopNotificationService s(save(), Env(c.manager));
            s.Send("idle", Reminder(43500));
            // The second reminder replaces the first, so the file must hold 1800004000 and not
            // 1800043500.
            s.Send("idle", Reminder(4000));
            const std::string err = testing::internal::GetCapturedStderr();
            // Said once, however many reminders follow.
            EXPECT_NE(err.find("no user session manager"), std::string::npos) << err;
            // The first and the last match are at the same position, so the message occurs exactly
            // once.
            EXPECT_EQ(err.find("no user session manager"), err.rfind("no user session manager")) << err;
            std::ifstream in(s.pendingPath());
            ASSERT_TRUE(in.good());
            const auto j = nlohmann::json::parse(in);
            EXPECT_EQ(j["channel"], "idle");
            EXPECT_EQ(j["title"], "Collect Your Idle Rewards");
            EXPECT_EQ(j["fireTime"], 1800000000 + 4000);
            s.CancelAll();
            EXPECT_FALSE(fs::exists(s.pendingPath()));
        }
        // Puts back the helper the second case removed. Without it the third case would fall back
        // for the missing helper and never reach the refused timer.
        Tool("notify-send", 0);
    }
}

TEST_F(DesktopNotificationServiceTest, TheWaitingReminderFollowsNoLinkAtItsNames) {
    // Links where the file and a temporary of the old fixed name stand point at files of
    // someone else's; the reminder replaces the links and leaves their targets alone.
    std::ofstream(dir / "theirs") << "keep";
    std::ofstream(dir / "other") << "keep too";
    // This link stays untouched to the end, which shows that the writes go through some other
    // temporary name.
    fs::create_symlink(dir / "theirs", dir / "save" / "pending_notification.json.tmp");
    fs::create_symlink(dir / "other", dir / "save" / "pending_notification.json");
    ::chmod((dir / "theirs").c_str(), 0644);
    testing::internal::CaptureStderr();
    DesktopNotificationService s(save(), Env(false));
    s.Send("idle", Reminder(600));
    // The first send meets the planted link, the second the plain file that took its place.
    s.Send("idle", Reminder(700));
    testing::internal::GetCapturedStderr();
    for (const char* name : {"theirs", "other"}) {
        std::ifstream in(dir / name);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, std::string(name) == "theirs" ? "keep" : "keep too") << name;
    }
    // A chmod through a link would change the target, so the mode set above must still be 0644,
    // while the reminder itself is readable and writable by its owner alone.
    EXPECT_EQ(fs::status(dir / "theirs").permissions() & fs::perms::all, fs::perms(0644));
    EXPECT_FALSE(fs::is_symlink(s.pendingPath()));
    std::ifstream in(s.pendingPath());
    EXPECT_EQ(nlohmann::json::parse(in)["fireTime"], 1800000000 + 700);
    EXPECT_EQ(fs::status(s.pendingPath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Nothing of the writes is left beside it but the planted link.
    std::set<std::string> names;
    // Directory iteration has no fixed order, hence the set.
    for (const auto& e : fs::directory_iterator(dir / "save")) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"pending_notification.json", "pending_notification.json.tmp"}));
}

TEST_F(DesktopNotificationServiceTest, ProgramsAreFoundOnlyInAbsoluteSearchDirectories) {
    const std::string bin = (dir / "bin").string();
    // The relative entry is passed over and the search goes on to the absolute one after it.
    EXPECT_EQ(DesktopNotificationService::FindProgram("systemctl", "relative:" + bin), bin + "/systemctl");
    // The list holds a relative entry and, after the colon, an empty one, which search paths by
    // convention read as the current directory. Neither may give a result.
    EXPECT_FALSE(DesktopNotificationService::FindProgram("systemctl", "bin:").has_value());
    EXPECT_FALSE(DesktopNotificationService::FindProgram("nothing-here", bin).has_value());
}

} // namespace
