// The preferences store: round trips, the backup of the previous text, refused keys, failed
// writes that must leave the old save alone, and texts kept aside.
#include "engine/Prefs.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::FilePrefs;
using engine::IPrefs;
using engine::MemoryPrefs;

// A file that cannot be opened reads as an empty string here, the same as an empty file. The
// callers therefore compare with, or search for, text that is not empty, so a missing file fails
// the check.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream is destroyed at the end of the statement, so the bytes are flushed and the
// file is closed before the caller goes on. This goes round the store, which is how tests plant
// files from an earlier run or damage a save behind its back.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Gives the permission bits together with set-id and sticky bits, so a stray special bit also
// fails an equality check. A failed stat gives 0, which cannot pass for the 0600 or 0700 the tests
// expect.
unsigned ModeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Lists one level, dot files included, so comparing the whole set also catches a hidden temporary
// or an unexpected backup. Being a set, it does not depend on the order the directory yields its
// entries.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// --- What both stores promise -----------------------------------------------------------

struct StoreKind {
    // Becomes the last part of the test's name through the lambda given to the instantiation, so
    // it must be unique among the kinds and made of characters gtest accepts there.
    const char* name;
    // Receives the fixture's own temporary directory. A store that keeps nothing on disk can
    // ignore it.
    std::function<std::unique_ptr<IPrefs>(const fs::path&)> make;
};

// Runs the same expectations against each kind of store, with a fresh store and directory per
// test. The directory is declared before the store, so it is built first and outlives it: members
// are destroyed in reverse order.
class PrefsContractTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { prefs = GetParam().make(dir.path()); }
    TempDir dir;
    std::unique_ptr<IPrefs> prefs;
};

TEST_P(PrefsContractTest, RoundTripOfNewAndMissingKeys) {
    EXPECT_FALSE(prefs->Get("auto").has_value());
    EXPECT_FALSE(prefs->Has("auto"));
    ASSERT_TRUE(prefs->Set("auto", R"({"sLevel":{"wave":1}})"));
    EXPECT_EQ(prefs->Get("auto"), R"({"sLevel":{"wave":1}})");
    EXPECT_TRUE(prefs->Has("auto"));
    EXPECT_FALSE(prefs->GetBackup("auto").has_value()) << "nothing was replaced yet";
    EXPECT_FALSE(prefs->Get("other").has_value());

    // An empty text is a stored value, not a missing one; big texts survive whole.
    ASSERT_TRUE(prefs->Set("empty", ""));
    // Get returns an optional, and an optional without a value is not equal to "", so this tells a
    // stored empty text from a missing key.
    EXPECT_EQ(prefs->Get("empty"), "");
    std::string big(300000, 'x');
    // Every seventh byte gets a letter that depends on its position: 'a' at 0, 'h' at 7, 'c' at 28
    // (28 % 26 is 2). A block that was lost, repeated or shifted is then likely to show, which a
    // run of equal bytes would hide.
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(prefs->Set("big", big));
    EXPECT_EQ(prefs->Get("big"), big);
}

// Follows the pair (current, backup) through the writes: (one, none), (two, one), (three, two),
// and still (three, two) after the repeated text. The file store passes only because its factory
// sets the backup interval to 0; with a longer one the third write would leave "one" in the
// backup.
TEST_P(PrefsContractTest, BackupHoldsThePreviousGoodText) {
    ASSERT_TRUE(prefs->Set("auto", "one"));
    ASSERT_TRUE(prefs->Set("auto", "two"));
    EXPECT_EQ(prefs->Get("auto"), "two");
    EXPECT_EQ(prefs->GetBackup("auto"), "one");
    ASSERT_TRUE(prefs->Set("auto", "three"));
    EXPECT_EQ(prefs->GetBackup("auto"), "two");
    // Saving the same text again must not wipe out the one real previous version.
    ASSERT_TRUE(prefs->Set("auto", "three"));
    EXPECT_EQ(prefs->Get("auto"), "three");
    EXPECT_EQ(prefs->GetBackup("auto"), "two");
    // Keys keep their own backups.
    ASSERT_TRUE(prefs->Set("other", "a"));
    EXPECT_FALSE(prefs->GetBackup("other").has_value());
}

TEST_P(PrefsContractTest, InvalidKeysAreRefusedAndStoreNothing) {
    for (const char* key : {"", ".hidden", "../x", "a/b", "/abs", "a b", "auto.bak", "auto.corrupt-1"}) {
        SCOPED_TRACE(key);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(prefs->Set(key, "text"));
        EXPECT_FALSE(prefs->Get(key).has_value());
        EXPECT_FALSE(prefs->GetBackup(key).has_value());
        EXPECT_TRUE(prefs->MoveAside(key, IPrefs::Slot::current, "unreadable").empty());
        // The capture has to be taken back before the next round, since gtest allows one stderr
        // capture at a time. It spans the four calls above, so the prefix is looked for in their
        // joint output.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("waveforge:"), std::string::npos) << "refusals are reported";
    }
    EXPECT_FALSE(prefs->Get("x").has_value()) << "../x must not have landed next to the store";
    // The file store appends ".json" to a key, so an unchecked "../x" would end up at exactly this
    // path, one level above the store's directory.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x.json"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsContractTest,
                         ::testing::Values(StoreKind{"File",
                                                     [](const fs::path& d) -> std::unique_ptr<IPrefs> {
                                                         // Every write refreshes the backup, as
                                                         // the memory store does.
                                                         auto p = std::make_unique<FilePrefs>(d.string());
                                                         p->SetBackupEvery(0);
                                                         return p;
                                                     }},
                                           StoreKind{"Memory",
                                                     [](const fs::path&) -> std::unique_ptr<IPrefs> {
                                                         return std::make_unique<MemoryPrefs>();
                                                     }}),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

// Pins the edges of the rule: 64 characters pass and 65 do not, and a leading dot is refused while
// inner dots are fine. "auto.backup" is accepted although it begins with the refused "auto.bak",
// so the reserved ending must be matched as a whole.
TEST(PrefsKeyTest, ValidKeys) {
    const struct {
        // A std::string and not a char pointer, so that the key with a zero byte arrives with all
        // 3 bytes. As a C string it would end after "a" and look like a valid key.
        std::string key;
        bool valid;
    } cases[] = {
        {"auto", true},
        {"A.b-c_9", true},
        {std::string(64, 'k'), true},
        {std::string(65, 'k'), false},
        {"", false},
        {".hidden", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"a b", false},
        {"caf\xc3\xa9", false},
        {std::string("a\0b", 3), false},
        {"auto.bak", false},       // would be auto's backup file
        {"auto.corrupt-2", false}, // would be one of auto's kept-aside files
        {"auto.backup", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IPrefs::ValidKey(c.key), c.valid);
    }
}

// --- The files on disk -------------------------------------------------------------------

class FilePrefsTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(FilePrefsTest, CreatesAMissingSaveDirectoryPrivately) {
    const fs::path nested = dir / "a/b/save";
    FilePrefs prefs(nested.string());
    ASSERT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(ModeOf(nested), 0700u);
    // The parents made on the way must be private too, not just the last directory, so the store
    // cannot leave the intermediate levels to default permissions.
    EXPECT_EQ(ModeOf(dir / "a"), 0700u);
    EXPECT_TRUE(prefs.Set("auto", "x"));
    EXPECT_EQ(prefs.PathOf("auto"), (nested / "auto.json").string());
}

TEST_F(FilePrefsTest, FilesArePrivateAndNoTemporaryIsLeft) {
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "first"));
    ASSERT_TRUE(prefs.Set("auto", "second"));
    EXPECT_EQ(ReadFile(dir / "auto.json"), "second");
    // No backup interval is set here. The second Set is the first of this run that has a text to
    // replace, and that one makes a backup whatever the cadence.
    EXPECT_EQ(ReadFile(dir / "auto.bak.json"), "first");
    EXPECT_EQ(ModeOf(dir / "auto.json"), 0600u);
    EXPECT_EQ(ModeOf(dir / "auto.bak.json"), 0600u);
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"auto.json", "auto.bak.json"}));
}

TEST_F(FilePrefsTest, TextsWrittenByAnEarlierRunAreRead) {
    WriteFile(dir / "auto.json", "saved");
    WriteFile(dir / "auto.bak.json", "older");
    // Built after the files are in place, and Lock is not called. Taking the lock would clear away
    // leftover temporaries, and the checks on them below would have nothing to look at.
    FilePrefs prefs(dir.path().string());
    EXPECT_EQ(prefs.Get("auto"), "saved");
    EXPECT_EQ(prefs.GetBackup("auto"), "older");
    // Leftovers at the temporaries' names (a crashed save, a link someone put there) are never
    // written through: each write makes a temporary of its own (the lock removes them).
    const std::string pid = std::to_string(::getpid());
    // Uses this process's own id, so a save that reused the name instead of making a fresh one
    // would collide with it. The looser mode 0644 would then also show up on the finished save,
    // which must be 0600.
    const fs::path stale = dir / (".auto.json.tmp-" + pid + "-1");
    WriteFile(stale, "half a sa");
    ::chmod(stale.c_str(), 0644);
    const fs::path target = dir / "elsewhere";
    WriteFile(target, "not a save");
    // Opening this name for writing in the ordinary way would follow the link and overwrite
    // "elsewhere". The last check of the test reads that file to show it did not happen.
    fs::create_symlink(target, dir / (".auto.json.tmp-" + pid + "-2"));
    ASSERT_TRUE(prefs.Set("auto", "new"));
    EXPECT_EQ(ReadFile(dir / "auto.json"), "new");
    EXPECT_EQ(ReadFile(dir / "auto.bak.json"), "saved");
    EXPECT_EQ(ModeOf(dir / "auto.json"), 0600u);
    EXPECT_EQ(ReadFile(stale), "half a sa");
    EXPECT_EQ(ReadFile(target), "not a save");
}

// Runs `fn` in a child process and reports whether it ended within `seconds`: a read that
// blocks for ever must fail the test, not hang it.
bool FinishesWithin(const std::function<void()>& fn, int seconds) {
    // The child works on a copy of the memory, so a failed gtest check inside it would not reach
    // the parent. `fn` has to report through the exit status instead.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Returning from `fn` means success. The child then leaves by _exit, which runs no
        // destructors or exit handlers, so it cannot clean up the directory or finish the test run
        // that the parent still owns.
        fn();
        ::_exit(0);
    }
    // Polls 20 times a second with a pause of 50 ms: a limit of 10 seconds makes 200 rounds. A
    // child that ends early is noticed within about one pause, so the limit costs time only when
    // something hangs.
    for (int i = 0; i < seconds * 20; ++i) {
        int status = 0;
        // A child that ended with another code or by a signal gives false as well, so the caller
        // sees one answer for "too slow" and "wrong result".
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(50000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // By now the child has been killed and waited for, so it is neither left as a zombie nor still
    // using the directory when the fixture goes.
    return false;
}

// Something that is not a regular file stands where a save belongs.
struct NotAFile {
    const char* name;
    // Puts the obstacle at the path it is given, which is where the store would look for the save.
    std::function<void(const fs::path&)> make;
};

class FilePrefsNotAFileTest : public ::testing::TestWithParam<NotAFile> {
protected:
    TempDir dir;
};

TEST_P(FilePrefsNotAFileTest, IsUnreadableAndNeverWrittenOver) {
    const fs::path save = dir / "auto.json";
    GetParam().make(save);
    // symlink_status describes the entry itself. Plain status would follow a link and report a
    // regular file or nothing at all, so a link replaced by a file could go unnoticed in the
    // comparison at the end.
    const auto kind = fs::symlink_status(save).type();
    ASSERT_TRUE(FinishesWithin(
        [&] {
            // The store is built and used inside the child, so a call that blocks, such as opening
            // a pipe nobody writes to, stops the child and not the test run.
            FilePrefs prefs(dir.path().string());
            const IPrefs::Stored s = prefs.Read("auto");
            // Read tells "unreadable" apart from "absent", while Get below has no value in either
            // case. Exit codes 3, 4 and 5 mark which step went wrong, and any of them makes
            // FinishesWithin return false.
            if (s.state != IPrefs::Stored::State::unreadable || s.error.find("auto.json") == std::string::npos)
                ::_exit(3);
            if (prefs.Get("auto").has_value()) ::_exit(4);
            // Saving must fail as well, with the file named in the error. If it went ahead, the
            // rename would put a fresh save in the place of something the store was unable to look
            // at.
            if (prefs.Set("auto", "text") || prefs.lastError().find("auto.json") == std::string::npos) ::_exit(5);
        },
        10))
        << "reading or saving over a " << GetParam().name << " must end, and fail";
    EXPECT_EQ(fs::symlink_status(save).type(), kind) << "what could not be read is left in place";
    // Covers the dangling link too: its target would be "nowhere.json" in this same directory, so
    // writing through the link would add a second name to the listing.
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"auto.json"})) << "no backup, no temporary";
}

// The pipe is the kind that needs the time limit, because a blocking open for reading waits until
// a writer comes. The link to a file points at a regular file that ordinary users can read, so an
// unreadable result there comes from refusing the link and not from a failed read.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FilePrefsNotAFileTest,
    ::testing::Values(NotAFile{"Directory", [](const fs::path& p) { fs::create_directory(p); }},
                      NotAFile{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
                      // A link is not followed, to a file of the system or to nothing.
                      NotAFile{"LinkToAFile", [](const fs::path& p) { fs::create_symlink("/etc/passwd", p); }},
                      NotAFile{"DanglingLink",
                               [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere.json", p); }}),
    [](const ::testing::TestParamInfo<NotAFile>& info) { return info.param.name; });

TEST_F(FilePrefsTest, AMissingKeyIsAbsentAndAnUnopenableOneIsNot) {
    FilePrefs prefs(dir.path().string());
    EXPECT_EQ(prefs.Read("auto").state, IPrefs::Stored::State::absent);
    EXPECT_EQ(prefs.Read("auto", IPrefs::Slot::backup).state, IPrefs::Stored::State::absent);
    // Root may open a file of mode 0, so the permission case cannot be produced for it. The checks
    // for absent keys stand above the skip and run for root as well.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    WriteFile(dir / "auto.json", "saved");
    ::chmod((dir / "auto.json").c_str(), 0);
    const IPrefs::Stored s = prefs.Read("auto");
    EXPECT_EQ(s.state, IPrefs::Stored::State::unreadable);
    EXPECT_NE(s.error.find("Permission denied"), std::string::npos) << s.error;
}

// Before the outside change the save is "two" and the backup "one". The third Set finds a text on
// disk that the store neither wrote nor read, so it is set aside under a name of its own instead
// of being moved into the backup.
TEST_F(FilePrefsTest, ATextSomethingElseWroteNeverBecomesTheBackup) {
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "one"));
    ASSERT_TRUE(prefs.Set("auto", "two"));
    WriteFile(dir / "auto.json", "{damaged"); // behind the store's back, while it runs
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(prefs.Set("auto", "three"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.Get("auto"), "three");
    EXPECT_EQ(prefs.GetBackup("auto"), "one") << "the backup stays a text that reads";
    std::string kept;
    // Set returns just a bool, so the name of the kept text has to be found in the directory. It
    // is then matched against the message on stderr.
    for (const std::string& name : Listing(dir.path()))
        if (name.starts_with("auto.corrupt-")) kept = name;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadFile(dir / kept), "{damaged");
    EXPECT_EQ(ModeOf(dir / kept), 0600u);
    EXPECT_NE(err.find("changed by something else; kept that text as " + kept), std::string::npos) << err;

    // What a store has read is its own: a later run turns it into the backup as usual.
    FilePrefs later(dir.path().string());
    EXPECT_EQ(later.Get("auto"), "three");
    ASSERT_TRUE(later.Set("auto", "four"));
    EXPECT_EQ(later.GetBackup("auto"), "three");
}

TEST_F(FilePrefsTest, TheBackupIsRefreshedAtStartThenOnItsCadenceAndOnRequest) {
    WriteFile(dir / "auto.json", "saved");
    FilePrefs prefs(dir.path().string());
    // An hour is far longer than the test takes, so after the first write the cadence cannot bring
    // another refresh. The change seen after RefreshBackupNext must come from that request.
    prefs.SetBackupEvery(3600);
    ASSERT_EQ(prefs.Get("auto"), "saved");
    ASSERT_TRUE(prefs.Set("auto", "one"));
    EXPECT_EQ(prefs.GetBackup("auto"), "saved") << "the first write of a run keeps the text it found";
    ASSERT_TRUE(prefs.Set("auto", "two"));
    ASSERT_TRUE(prefs.Set("auto", "three"));
    EXPECT_EQ(prefs.GetBackup("auto"), "saved") << "not due yet";
    prefs.RefreshBackupNext("auto");
    ASSERT_TRUE(prefs.Set("auto", "four"));
    EXPECT_EQ(prefs.GetBackup("auto"), "three") << "the text the write replaced, from the store's own copy";
    EXPECT_EQ(ReadFile(dir / "auto.json"), "four");
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"auto.json", "auto.bak.json"}));
}

TEST_F(FilePrefsTest, FailedBackupLeavesTheOldSaveUntouched) {
    FilePrefs prefs(dir.path().string());
    // Saved once only, so there is no backup file yet and its name is free for the directory made
    // next.
    ASSERT_TRUE(prefs.Set("auto", "old"));
    // A backup slot that cannot be replaced (a non-empty directory) makes the save fail.
    fs::create_directories(dir / "auto.bak.json/blocker");
    // A file cannot be renamed over a directory. The save must therefore deal with the backup
    // before it replaces the current text; in the other order this would return false with "new"
    // already in place.
    EXPECT_FALSE(prefs.Set("auto", "new"));
    EXPECT_NE(prefs.lastError().find("auto.bak.json"), std::string::npos) << prefs.lastError();
    EXPECT_EQ(prefs.Get("auto"), "old");
    // "auto.bak.json" is the blocking directory itself here. What the listing shows is that the
    // failed save cleared away its temporaries.
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"auto.json", "auto.bak.json"}));
}

TEST_F(FilePrefsTest, ReadOnlyDirectoryFailsAndKeepsTheOldSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "old"));
    // Mode 0500 lets the store list and enter the directory but not create, rename or remove
    // entries, so a save fails before it can touch the old file. The mode is put back right after
    // the attempt, ahead of the remaining checks, so the directory can be emptied again even when
    // one of them fails.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    EXPECT_FALSE(prefs.Set("auto", "new"));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_NE(prefs.lastError().find("auto.json"), std::string::npos) << prefs.lastError();
    EXPECT_EQ(prefs.Get("auto"), "old");
    EXPECT_FALSE(prefs.GetBackup("auto").has_value());
}

// Both stores live in this one process, so the lock has to conflict between two stores and not
// merely between two processes. That is also why the holder named in the message is this test's
// own process id.
TEST_F(FilePrefsTest, ASecondStoreOnTheDirectoryIsToldWhoHoldsIt) {
    auto first = std::make_unique<FilePrefs>(dir.path().string());
    // Building a store does not take the directory. Holding it is a separate step, and a store
    // that skips it can still read and write.
    first->Lock();
    ASSERT_TRUE(first->locked());
    FilePrefs second(dir.path().string());
    try {
        second.Lock();
        FAIL() << "the directory is already held";
    } catch (const engine::SaveDirInUse& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the save directory " + dir.path().string() + " is in use by process " + std::to_string(::getpid()));
    }
    EXPECT_FALSE(second.locked());
    first.reset(); // a process that ends lets go the same way
    EXPECT_NO_THROW(second.Lock());
    EXPECT_TRUE(second.locked());
    EXPECT_EQ(ModeOf(dir / ".lock"), 0600u);
}

TEST_F(FilePrefsTest, TakingTheDirectoryRemovesTheTemporariesOfKilledSaves) {
    for (const char* name :
         {".auto.json.tmp-4242", ".auto.bak.json.tmp-17", ".other.json.tmp-1", ".auto.json.tmp-4242-31"})
        WriteFile(dir / name, "half");
    WriteFile(dir / "auto.json", "saved");
    WriteFile(dir / "notes.json.tmp-1", "not ours"); // not hidden: not a temporary of a save
    WriteFile(dir / ".auto.json.tmp-", "no process");
    FilePrefs prefs(dir.path().string());
    // Four temporaries, the save and two lookalikes make 7. Taking the lock removes the four and
    // adds ".lock", which leaves the 4 names below. A temporary has a leading dot and digits after
    // "tmp-", with or without a second number. Until the lock is held, such a file could belong to
    // a save another process is still writing.
    EXPECT_EQ(Listing(dir.path()).size(), 7u) << "nothing is removed before the lock is held";
    prefs.Lock();
    EXPECT_EQ(Listing(dir.path()),
              (std::set<std::string>{".lock", "auto.json", "notes.json.tmp-1", ".auto.json.tmp-"}));
    EXPECT_EQ(prefs.Get("auto"), "saved");
}

TEST_F(FilePrefsTest, ADirectoryThatCannotHoldALockIsUsedUnlocked) {
    WriteFile(dir / "file", "x");
    ::testing::internal::CaptureStderr();
    // The path names a regular file, so no lock file can be created beneath it. Unlike a directory
    // held by someone else, this must not throw: Lock prints a warning and returns, and the later
    // Set reports the real cause.
    FilePrefs prefs((dir / "file").string());
    EXPECT_NO_THROW(prefs.Lock());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(prefs.locked());
    EXPECT_NE(err.find("could not lock the save directory"), std::string::npos) << err;
    EXPECT_FALSE(prefs.Set("auto", "text"));
    EXPECT_NE(prefs.lastError().find("Not a directory"), std::string::npos) << prefs.lastError();
}

TEST_F(FilePrefsTest, SomethingElseAtTheLocksNameRefusesTheDirectory) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        // The words expected in the message right after the lock's full path and one space.
        const char* what;
    } rows[] = {
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, "is a directory"},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a pipe"},
        {"a link to a file", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere", p); },
         "is a symbolic link"},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere", p); },
         "is a symbolic link"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh directory per row, since each row leaves its obstacle at ".lock".
        TempDir here;
        // The target of the link row. Locking through the link would open this file, and anything
        // written there, such as a process id, would damage it; its content is checked at the end
        // of each round.
        WriteFile(here / "elsewhere", "someone's file");
        const fs::path lock = here / ".lock";
        row.make(lock);
        FilePrefs prefs(here.path().string());
        try {
            prefs.Lock();
            FAIL() << "a second copy could take the directory the same way";
        } catch (const engine::SaveDirRefused& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(lock.string() + " " + row.what), std::string::npos) << message;
        }
        EXPECT_FALSE(prefs.locked());
        EXPECT_EQ(ReadFile(here / "elsewhere"), "someone's file");
        // Creating the lock file through the dangling link would bring this target into being, so
        // its absence shows the link was not followed.
        EXPECT_FALSE(fs::exists(here / "nowhere"));
    }
}

TEST_F(FilePrefsTest, AReadOnlyFileSystemIsNamedAsTheReasonToPlayUnlocked) {
    // A read-only mount in a mount namespace of a child of its own, where one can be made.
    const fs::path err = dir / "err.txt";
    const fs::path mounted = dir / "ro";
    fs::create_directory(mounted);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child gets its own mount namespace, and marking all mounts private keeps the new one
        // from spreading back to the parent's. Nothing needs unmounting, because the namespace
        // goes when the child ends. This takes privileges many test machines do not give, and code
        // 77 tells the parent to skip.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mounted.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        // Sends the child's messages to a file the parent can read afterwards. The file lies
        // beside the mount point, not under it, since nothing can be written on the read-only
        // mount.
        if (!std::freopen(err.c_str(), "w", stderr)) ::_exit(78);
        FilePrefs prefs(mounted.string());
        prefs.Lock();
        // _exit does not flush stdio buffers, so without this a buffered message could be lost and
        // the parent would read an empty file.
        std::fflush(stderr);
        ::_exit(prefs.locked() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no read-only mount can be made here";
    // 0 means Lock returned without throwing and without holding the directory. 1 means it claimed
    // to hold it, and 78 that stderr could not be redirected.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = ReadFile(err);
    EXPECT_NE(text.find("could not lock the save directory " + mounted.string() + ": Read-only file system"),
              std::string::npos)
        << text;
}

// "auto.corrupt-YYYYMMDDTHHMMSS<suffix>.json"
bool IsKeptAsideName(const std::string& name, const std::string& suffix) {
    const std::string head = "auto.corrupt-", tail = suffix + ".json";
    // The length is compared first: 13 + 15 + 5 = 33 characters without a suffix, 35 with "-2".
    // This keeps the indexing below in range and rules out a name in which head and tail overlap.
    if (name.size() != head.size() + 15 + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return false;
    for (size_t i = 0; i < 15; ++i) {
        const char c = name[head.size() + i];
        // Eight digits, a 'T' at index 8, then six digits.
        if (i == 8 ? c != 'T' : (c < '0' || c > '9')) return false;
    }
    return true;
}

// Builds the same UTC stamp the store puts in its names, so a test can occupy those names in
// advance. Local time would miss them wherever the zone is not UTC.
std::string UtcStampAt(std::time_t t) {
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
    return buf;
}

TEST_F(FilePrefsTest, MoveAsideKeepsWhatWasThereUnderANewName) {
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "good"));
    ASSERT_TRUE(prefs.Set("auto", "{broken"));
    ::testing::internal::CaptureStderr();
    const std::string name = prefs.MoveAside("auto", IPrefs::Slot::current, "the save could not be read");
    const std::string bakName = prefs.MoveAside("auto", IPrefs::Slot::backup, "the backup could not be read");
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(IsKeptAsideName(name, "")) << name;
    // Both calls usually fall in the same second, so the plain name is taken and the second gets
    // "-2". If the clock ticks over in between, the plain form is right as well.
    EXPECT_TRUE(IsKeptAsideName(bakName, "") || IsKeptAsideName(bakName, "-2")) << bakName;
    EXPECT_EQ(err, "waveforge: the save could not be read; kept the unreadable text as " + name +
                       "\nwaveforge: the backup could not be read; kept the unreadable text as " + bakName + "\n");
    EXPECT_EQ(ReadFile(dir / name), "{broken");
    EXPECT_EQ(ReadFile(dir / bakName), "good");
    EXPECT_EQ(ModeOf(dir / name), 0600u);
    EXPECT_EQ(prefs.Read("auto").state, IPrefs::Stored::State::absent) << "the place is free for a good save";
    EXPECT_EQ(prefs.Read("auto", IPrefs::Slot::backup).state, IPrefs::Stored::State::absent);

    // Nothing there: nothing moved, and the reason is given.
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(prefs.MoveAside("auto", IPrefs::Slot::current, "unreadable").empty());
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(prefs.lastError().find("auto.json"), std::string::npos) << prefs.lastError();
}

TEST_F(FilePrefsTest, MoveAsideNeverOverwritesAnEarlierKeptText) {
    FilePrefs prefs(dir.path().string());
    // Occupy this second's and the next second's names, whichever the call lands on.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // Two seconds are covered because the clock may move on between reading `now` and the call.
    // With both plain names taken, the first text must get "-2" either way.
    for (std::time_t t : {now, now + 1}) WriteFile(dir / ("auto.corrupt-" + UtcStampAt(t) + ".json"), "earlier");
    ::testing::internal::CaptureStderr();
    WriteFile(dir / "auto.json", "later");
    const std::string name = prefs.MoveAside("auto", IPrefs::Slot::current, "unreadable");
    WriteFile(dir / "auto.json", "latest");
    const std::string second = prefs.MoveAside("auto", IPrefs::Slot::current, "unreadable");
    ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(IsKeptAsideName(name, "-2")) << name;
    // In the same second the second call has to go past "-2"; in the next one it may end in "-2"
    // again with a different stamp. Only the inequality holds in both cases.
    EXPECT_NE(second, name);
    EXPECT_EQ(ReadFile(dir / name), "later");
    EXPECT_EQ(ReadFile(dir / second), "latest");
    for (std::time_t t : {now, now + 1})
        EXPECT_EQ(ReadFile(dir / ("auto.corrupt-" + UtcStampAt(t) + ".json")), "earlier");
}

TEST_F(FilePrefsTest, KeepCopyLeavesTheSaveInPlaceAndFollowsNoLink) {
    FilePrefs prefs(dir.path().string());
    prefs.SetBackupEvery(0); // every write refreshes the backup, so the last check can see it
    ASSERT_TRUE(prefs.Set("auto", "older"));
    ASSERT_TRUE(prefs.Set("auto", "as read"));
    // Whatever sits at the names a copy could take stays as it is, a link included.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    WriteFile(dir / "target", "not ours");
    for (std::time_t t : {now, now + 1})
        fs::create_symlink(dir / "target", dir / ("auto.corrupt-" + UtcStampAt(t) + ".json"));
    ::testing::internal::CaptureStderr();
    // Unlike MoveAside, this is handed the text to keep and leaves the save where it is.
    const std::string name = prefs.KeepCopy("auto", "as read", "2 fields could not be read");
    const std::string err = ::testing::internal::GetCapturedStderr();

    // A link at the plain name counts as taken, although what it points to is a different file, so
    // the copy goes on to "-2" instead of writing into "target".
    EXPECT_TRUE(IsKeptAsideName(name, "-2")) << name;
    EXPECT_EQ(err, "waveforge: 2 fields could not be read; kept the text as it was read as " + name + "\n");
    EXPECT_EQ(ReadFile(dir / name), "as read");
    EXPECT_EQ(ModeOf(dir / name), 0600u);
    EXPECT_EQ(ReadFile(dir / "target"), "not ours");
    EXPECT_EQ(prefs.Get("auto"), "as read");
    EXPECT_EQ(prefs.GetBackup("auto"), "older");
    // The next save still makes the text it replaces the backup, as after any read.
    ASSERT_TRUE(prefs.Set("auto", "repaired"));
    EXPECT_EQ(prefs.GetBackup("auto"), "as read");
}

// --- The in-memory store -----------------------------------------------------------------

TEST(MemoryPrefsTest, CountsWritesFailsOnRequestAndKeepsAsides) {
    MemoryPrefs prefs;
    prefs.Set("auto", "a");
    prefs.Set("auto", "a");
    prefs.Set("auto", "b");
    // Counts successful Set calls, the repeated "a" among them. The failed write below leaves the
    // count as it is.
    EXPECT_EQ(prefs.writes, 3);
    EXPECT_EQ(prefs.backups.at("auto"), "a");
    // While this is not empty, Set refuses and reports it as the last error, which lets other
    // tests act out a full disk without one.
    prefs.failWrites = "disk full";
    EXPECT_FALSE(prefs.Set("auto", "c"));
    EXPECT_EQ(prefs.lastError(), "disk full");
    EXPECT_EQ(prefs.Get("auto"), "b");
    EXPECT_EQ(prefs.writes, 3);
    prefs.failWrites.clear();

    ::testing::internal::CaptureStderr();
    const std::string first = prefs.MoveAside("auto", IPrefs::Slot::current, "unreadable");
    const std::string second = prefs.MoveAside("auto", IPrefs::Slot::backup, "unreadable");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Both texts come from the same key, so the names must differ or the second would replace the
    // first among the kept ones. The current slot held "b" and the backup "a".
    EXPECT_NE(first, second);
    EXPECT_EQ(prefs.asides.at(first), "b");
    EXPECT_EQ(prefs.asides.at(second), "a");
    EXPECT_NE(err.find("waveforge: unreadable; kept the unreadable text as " + first), std::string::npos) << err;
    EXPECT_FALSE(prefs.Get("auto").has_value());
    EXPECT_FALSE(prefs.GetBackup("auto").has_value());
    EXPECT_EQ(prefs.writes, 3) << "moving aside is not a write of the key";
}

} // namespace
