// The save writer: texts written off the caller's thread, the newest one only while the
// disk is busy, every outcome handed back, and nothing left behind at the end.
#include "engine/SaveWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Prefs.h"

namespace {

using engine::SaveWriter;

// A store whose writes wait at a gate the test opens, and which keeps every text it took.
class GatedPrefs final : public engine::IPrefs {
public:
    Stored Read(std::string_view, Slot) const override { return {}; }
    bool Set(std::string_view key, std::string_view text) override {
        std::unique_lock lock(m);
        ++started;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        written.push_back(std::string(key) + "=" + std::string(text));
        if (!failWith.empty()) {
            _lastError = failWith;
            return false;
        }
        return true;
    }
    std::string MoveAside(std::string_view, Slot, std::string_view) override { return {}; }
    std::string KeepCopyAs(std::string_view, std::string_view, std::string_view) override { return {}; }
    void RefreshBackupNext(std::string_view key) override {
        std::lock_guard lock(m);
        refreshes.push_back(std::string(key));
    }
    void Open() {
        std::lock_guard lock(m);
        open = true;
        changed.notify_all();
    }
    void WaitStarted(int n) {
        std::unique_lock lock(m);
        changed.wait(lock, [&] { return started >= n; });
    }

    std::mutex m;
    std::condition_variable changed;
    bool open = true;
    int started = 0;
    std::string failWith;
    std::vector<std::string> written, refreshes;
};

TEST(SaveWriterTest, WhileTheDiskIsBusyOnlyTheNewestTextWaitsAndAllIsWrittenAtTheEnd) {
    GatedPrefs prefs;
    prefs.open = false;
    {
        SaveWriter writer(prefs, 0);
        EXPECT_TRUE(writer.Wants());
        writer.Submit("auto", "1");
        prefs.WaitStarted(1);
        EXPECT_FALSE(writer.Wants()) << "a write is on its way";
        // Three more come while the first is on the disk: the middle ones are dropped whole.
        writer.Submit("auto", "2");
        writer.Submit("other", "x");
        writer.Submit("auto", "3", true);
        writer.Submit("auto", "4");
        prefs.Open();
        writer.Flush();
        EXPECT_EQ(prefs.written, (std::vector<std::string>{"auto=1", "auto=4", "other=x"}));
        EXPECT_EQ(prefs.refreshes, std::vector<std::string>{"auto"}) << "the request outlives the text it came with";
        EXPECT_EQ(writer.TakeOutcomes().size(), 3u);
        EXPECT_TRUE(writer.TakeOutcomes().empty()) << "each outcome is handed back once";
        writer.Submit("auto", "5");
    }
    EXPECT_EQ(prefs.written.back(), "auto=5") << "what waits when the writer goes is written";
}

TEST(SaveWriterTest, TheGapHoldsBackTextsThatCanWaitAndAFailureIsHandedBack) {
    GatedPrefs prefs;
    prefs.failWith = "disk full";
    SaveWriter writer(prefs, 3600);
    EXPECT_TRUE(writer.Wants()) << "the first text is always wanted";
    writer.Submit("auto", "1");
    writer.Flush();
    EXPECT_FALSE(writer.Wants()) << "the last write began less than the gap ago";
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].error, "disk full");
    // A text handed in anyway (focus lost, quit) is written at once.
    writer.Submit("auto", "2");
    writer.Flush();
    EXPECT_EQ(prefs.written.back(), "auto=2");
}

// A key's first text is never dropped for a newer one, even when both come before the
// thread takes the first: the store needs two texts of a run to keep a backup.
TEST(SaveWriterTest, AKeysFirstTextIsWrittenEvenWhenANewerOneCameBeforeItWasTaken) {
    GatedPrefs prefs;
    prefs.open = false;
    {
        SaveWriter writer(prefs, 0);
        writer.Submit("other", "x");
        prefs.WaitStarted(1); // the thread is busy with another key
        writer.Submit("auto", "1");
        writer.Submit("auto", "2");
        writer.Submit("auto", "3");
        prefs.Open();
        writer.Flush();
    }
    EXPECT_EQ(prefs.written, (std::vector<std::string>{"other=x", "auto=1", "auto=3"}));
}

} // namespace
