// The preferences store: round trips, the backup of the previous text, refused keys, failed
// writes that must leave the old save alone, and texts kept aside.
#include "engine/Prefs.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

unsigned ModeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// --- What both stores promise -----------------------------------------------------------

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<IPrefs>(const fs::path&)> make;
};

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
    EXPECT_EQ(prefs->Get("empty"), "");
    std::string big(300000, 'x');
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(prefs->Set("big", big));
    EXPECT_EQ(prefs->Get("big"), big);
}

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
        EXPECT_TRUE(prefs->KeepAside(key, "text", "unreadable").empty());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("waveforge:"), std::string::npos) << "refusals are reported";
    }
    EXPECT_FALSE(prefs->Get("x").has_value()) << "../x must not have landed next to the store";
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x.json"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsContractTest,
                         ::testing::Values(StoreKind{"File",
                                                     [](const fs::path& d) -> std::unique_ptr<IPrefs> {
                                                         return std::make_unique<FilePrefs>(d.string());
                                                     }},
                                           StoreKind{"Memory",
                                                     [](const fs::path&) -> std::unique_ptr<IPrefs> {
                                                         return std::make_unique<MemoryPrefs>();
                                                     }}),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

TEST(PrefsKeyTest, ValidKeys) {
    const struct {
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
    EXPECT_EQ(ModeOf(dir / "a"), 0700u);
    EXPECT_TRUE(prefs.Set("auto", "x"));
    EXPECT_EQ(prefs.PathOf("auto"), (nested / "auto.json").string());
}

TEST_F(FilePrefsTest, FilesArePrivateAndNoTemporaryIsLeft) {
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "first"));
    ASSERT_TRUE(prefs.Set("auto", "second"));
    EXPECT_EQ(ReadFile(dir / "auto.json"), "second");
    EXPECT_EQ(ReadFile(dir / "auto.bak.json"), "first");
    EXPECT_EQ(ModeOf(dir / "auto.json"), 0600u);
    EXPECT_EQ(ModeOf(dir / "auto.bak.json"), 0600u);
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"auto.json", "auto.bak.json"}));
}

TEST_F(FilePrefsTest, TextsWrittenByAnEarlierRunAreRead) {
    WriteFile(dir / "auto.json", "saved");
    WriteFile(dir / "auto.bak.json", "older");
    FilePrefs prefs(dir.path().string());
    EXPECT_EQ(prefs.Get("auto"), "saved");
    EXPECT_EQ(prefs.GetBackup("auto"), "older");
    // A leftover temporary of a crashed save, mode and all, is simply reused.
    const fs::path stale = dir / (".auto.json.tmp-" + std::to_string(::getpid()));
    WriteFile(stale, "half a sa");
    ::chmod(stale.c_str(), 0644);
    ASSERT_TRUE(prefs.Set("auto", "new"));
    EXPECT_EQ(ReadFile(dir / "auto.json"), "new");
    EXPECT_EQ(ReadFile(dir / "auto.bak.json"), "saved");
    EXPECT_EQ(ModeOf(dir / "auto.json"), 0600u);
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(FilePrefsTest, KeyThatIsADirectoryFailsCleanly) {
    fs::create_directory(dir / "stuck.json");
    FilePrefs prefs(dir.path().string());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Get("stuck").has_value());
    EXPECT_FALSE(prefs.Set("stuck", "text"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("stuck.json"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(dir / "stuck.json"));
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"stuck.json"})) << "the temporary is removed";
}

TEST_F(FilePrefsTest, FailedBackupLeavesTheOldSaveUntouched) {
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "old"));
    // A backup slot that cannot be replaced (a non-empty directory) makes the save fail.
    fs::create_directories(dir / "auto.bak.json/blocker");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Set("auto", "new"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("auto.bak.json"), std::string::npos) << err;
    EXPECT_EQ(prefs.Get("auto"), "old");
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"auto.json", "auto.bak.json"}));
}

TEST_F(FilePrefsTest, ReadOnlyDirectoryFailsAndKeepsTheOldSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "old"));
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Set("auto", "new"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_NE(err.find("auto.json"), std::string::npos) << err;
    EXPECT_EQ(prefs.Get("auto"), "old");
    EXPECT_FALSE(prefs.GetBackup("auto").has_value());
}

// "auto.corrupt-YYYYMMDDTHHMMSS<suffix>.json"
bool IsKeptAsideName(const std::string& name, const std::string& suffix) {
    const std::string head = "auto.corrupt-", tail = suffix + ".json";
    if (name.size() != head.size() + 15 + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return false;
    for (size_t i = 0; i < 15; ++i) {
        const char c = name[head.size() + i];
        if (i == 8 ? c != 'T' : (c < '0' || c > '9')) return false;
    }
    return true;
}

std::string UtcStampAt(std::time_t t) {
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
    return buf;
}

TEST_F(FilePrefsTest, KeepAsideStoresTheTextUnderANewName) {
    FilePrefs prefs(dir.path().string());
    ASSERT_TRUE(prefs.Set("auto", "good"));
    ::testing::internal::CaptureStderr();
    const std::string name = prefs.KeepAside("auto", "{broken", "the save could not be read");
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(IsKeptAsideName(name, "")) << name;
    EXPECT_EQ(err, "waveforge: the save could not be read; kept the unreadable text as " + name + "\n");
    EXPECT_EQ(ReadFile(dir / name), "{broken");
    EXPECT_EQ(ModeOf(dir / name), 0600u);
    EXPECT_EQ(prefs.Get("auto"), "good") << "keeping a text aside touches no key";
}

TEST_F(FilePrefsTest, KeepAsideNeverOverwritesAnEarlierKeptText) {
    FilePrefs prefs(dir.path().string());
    // Occupy this second's and the next second's names, whichever the call lands on.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    for (std::time_t t : {now, now + 1}) WriteFile(dir / ("auto.corrupt-" + UtcStampAt(t) + ".json"), "earlier");
    ::testing::internal::CaptureStderr();
    const std::string name = prefs.KeepAside("auto", "later", "unreadable");
    const std::string second = prefs.KeepAside("auto", "latest", "unreadable");
    ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(IsKeptAsideName(name, "-2")) << name;
    EXPECT_NE(second, name);
    EXPECT_EQ(ReadFile(dir / name), "later");
    EXPECT_EQ(ReadFile(dir / second), "latest");
    for (std::time_t t : {now, now + 1})
        EXPECT_EQ(ReadFile(dir / ("auto.corrupt-" + UtcStampAt(t) + ".json")), "earlier");
}

// --- The in-memory store -----------------------------------------------------------------

TEST(MemoryPrefsTest, CountsWritesAndKeepsAsides) {
    MemoryPrefs prefs;
    prefs.Set("auto", "a");
    prefs.Set("auto", "a");
    prefs.Set("auto", "b");
    EXPECT_EQ(prefs.writes, 3);
    EXPECT_EQ(prefs.backups.at("auto"), "a");

    ::testing::internal::CaptureStderr();
    const std::string first = prefs.KeepAside("auto", "{x", "unreadable");
    const std::string second = prefs.KeepAside("auto", "{y", "unreadable");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(first, second);
    EXPECT_EQ(prefs.asides.at(first), "{x");
    EXPECT_EQ(prefs.asides.at(second), "{y");
    EXPECT_NE(err.find("waveforge: unreadable; kept the unreadable text as " + first), std::string::npos) << err;
    EXPECT_EQ(prefs.Get("auto"), "b");
    EXPECT_EQ(prefs.writes, 3) << "keeping aside is not a write of the key";
}

} // namespace
