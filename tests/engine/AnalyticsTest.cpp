// The analytics sinks: the JSON Lines file (shape, numbering, rotation, failure) and memory.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDir.h"
#include "engine/Analytics.h"
#include "engine/WallClock.h"

namespace {

using engine::AnalyticsParam;
using engine::JsonlFileSink;

// Reads through a fresh stream each time, so it sees what has reached the file rather than what a
// sink still holds in memory. A missing file gives an empty list, because the loop ends at the
// first failed read. A last line without a newline still counts as one, which the cut-short test
// relies on.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// gtest builds the fixture anew for each test, so no log, rotated copy or clock change carries
// over from one test to the next. The sinks take the clock from here, which makes their timestamps
// exact values to compare with.
class AnalyticsTest : public ::testing::Test {
protected:
    std::string Path() const { return (dir.path() / "analytics.jsonl").string(); }
    TempDir dir;
    // Microseconds since the epoch. The non-zero last six digits would expose a timestamp cut down
    // to whole seconds or milliseconds.
    engine::ManualClock clock{1'766'400'000'123'456};
};

TEST_F(AnalyticsTest, ALineHasTheExportShapeWithKindsAndOrderKept) {
    // Line needs no sink and no file: the number and the time are passed in, so the whole text can
    // be compared at once. That pins the order of the keys as well as their values.
    const std::string line =
        JsonlFileSink::Line(7, "player_state", 1'766'400'000'123'456,
                            {AnalyticsParam::String("State", "Boss_Spawn"), AnalyticsParam::Int("Level_Id", 0),
                             AnalyticsParam::Double("Hero_Helth", 110.0)});
    // The value's key carries its kind. A zero integer is still written out, and 110.0 keeps its
    // ".0", so a reader can tell a double from an integer.
    EXPECT_EQ(line, R"({"seq":7,"event_name":"player_state","event_timestamp":1766400000123456,"event_params":[)"
                    R"({"key":"State","value":{"string_value":"Boss_Spawn"}},)"
                    R"({"key":"Level_Id","value":{"int_value":0}},)"
                    R"({"key":"Hero_Helth","value":{"double_value":110.0}}]})");
}

TEST_F(AnalyticsTest, EveryLineIsValidJsonWhateverTheText) {
    struct Row {
        std::string text;
        std::string readsBack;
    };
    // Valid text must come back unchanged, while bytes that are not UTF-8 become U+FFFD (ef bf
    // bd). The cut sequence e2 82 yields two of them, one for each stray byte. The NUL row passes
    // its length, 3 + 1 + 4 = 8, because a string built from the bare literal would stop at the
    // NUL.
    const Row rows[] = {
        {"quote \" and \\ backslash", "quote \" and \\ backslash"},
        {"tab\tnew\nline", "tab\tnew\nline"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"bad \xff byte", "bad \xef\xbf\xbd byte"},
        {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Row& r : rows) {
        const std::string line = JsonlFileSink::Line(1, r.text, 0, {AnalyticsParam::String("k", r.text)});
        // parse throws on malformed JSON, which fails the test. The same text goes in as the event
        // name and as a parameter value, so both ways into the line are checked for escaping.
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["event_name"].get<std::string>(), r.readsBack);
        EXPECT_EQ(j["event_params"][0]["value"]["string_value"].get<std::string>(), r.readsBack);
    }
    // Whole numbers keep a decimal part, so 3 becomes "3.0". The last two entries are infinity and
    // NaN, which JSON has no number for, so null takes their place and the line stays parseable.
    const struct {
        double v;
        const char* text;
    } reals[] = {{0.1, "0.1"}, {-2.5, "-2.5"}, {1e21, "1e+21"}, {3, "3.0"}, {1.0 / 0.0, "null"}, {0.0 / 0.0, "null"}};
    for (const auto& r : reals) {
        const std::string line = JsonlFileSink::Line(1, "e", 0, {AnalyticsParam::Double("d", r.v)});
        // The closing brace is part of the search, so the number must end there: 0.1 written as
        // 0.10000000000000001 would not match.
        EXPECT_NE(line.find(std::string("\"double_value\":") + r.text + "}"), std::string::npos) << line;
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

TEST_F(AnalyticsTest, TheFileIsAppendedAndNumberedOnAcrossSessions) {
    {
        // The inner scope destroys the first sink before the second opens the same path, as two
        // runs of the game would. The session writes four lines: resume, event, error, pause.
        JsonlFileSink sink(Path(), clock);
        sink.ResumeSession();
        sink.LogEvent("Wave_Complete", {AnalyticsParam::Int("Play_Time", 3)});
        clock.AddSeconds(2);
        sink.LogError("boom", "at somewhere");
        sink.PauseSession();
    }
    {
        JsonlFileSink sink(Path(), clock);
        // The count is picked up from the file before the new sink has logged anything: the last
        // line there has number 4, so the next report gets 5.
        EXPECT_EQ(sink.seq(), 4);
        sink.ResumeSession();
    }
    const auto lines = Lines(Path());
    ASSERT_EQ(lines.size(), 5u);
    std::vector<std::string> names;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto j = nlohmann::json::parse(lines[i]);
        // Numbers start at 1 and follow the line position across both sessions, so line index 4,
        // written by the second sink, must hold 5.
        EXPECT_EQ(j["seq"].get<int>(), static_cast<int>(i) + 1);
        names.push_back(j["event_name"].get<std::string>());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"session_resume", "Wave_Complete", "error", "session_pause",
                                               "session_resume"}));
    const auto error = nlohmann::json::parse(lines[2]);
    // The clock was moved on by two seconds before the error, so the seconds part goes from ...000
    // to ...002 while the microseconds stay 123456.
    EXPECT_EQ(error["event_timestamp"].get<int64_t>(), 1'766'400'002'123'456);
    EXPECT_EQ(error["event_params"][0]["key"], "message");
    EXPECT_EQ(error["event_params"][0]["value"]["string_value"], "boom");
    EXPECT_EQ(error["event_params"][1]["key"], "stack_trace");
    // A report without parameters still carries an empty event_params array, so readers need not
    // handle an absent key.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event_params"].size(), 0u);
}

TEST_F(AnalyticsTest, AFileCutShortMidLineGetsItsEndBeforeTheNextLine) {
    {
        // The second record stops inside a key and has no newline, as when a process dies while
        // writing. The scope closes the stream, so the text is on disk before the sink looks at
        // it.
        std::ofstream out(Path());
        out << R"({"seq":1,"event_name":"a","event_timestamp":0,"event_params":[]})"
            << "\n"
            << R"({"seq":2,"event_name":"b","event_ti)";
    }
    JsonlFileSink sink(Path(), clock);
    sink.LogEvent("c", {});
    const auto lines = Lines(Path());
    // Three lines mean that the broken record was ended first. Without that newline the new record
    // would be glued to the fragment, giving two lines and losing both records.
    ASSERT_EQ(lines.size(), 3u);
    const auto j = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(j["event_name"], "c");
    // The fragment is not valid JSON, yet its number 2 still counts, so the new line gets 3 and no
    // number is used twice.
    EXPECT_EQ(j["seq"].get<int>(), 3);
}

TEST_F(AnalyticsTest, AtTheSizeLimitTheFileRotatesKeepingOneOlderFile) {
    // A tick line takes 118 to 120 bytes with its newline, so three fit into 400 bytes and a
    // fourth does not. Thirty reports therefore rotate the file many times, which is what puts the
    // limit of one older file to the test.
    JsonlFileSink sink(Path(), clock, 400);
    for (int i = 0; i < 30; ++i) sink.LogEvent("tick", {AnalyticsParam::Int("i", i)});
    struct stat st {};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    EXPECT_LE(st.st_size, 400);
    const auto current = Lines(Path());
    const auto older = Lines(Path() + ".1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    // The numbering runs on through the rotation.
    EXPECT_EQ(nlohmann::json::parse(older.back())["seq"].get<int>() + 1,
              nlohmann::json::parse(current.front())["seq"].get<int>());
    // The last report is the thirtieth, so it must be in the current file with number 30: rotation
    // neither drops a report nor restarts the count.
    EXPECT_EQ(nlohmann::json::parse(current.back())["seq"].get<int>(), 30);
    // Only one older file is kept.
    EXPECT_NE(::stat((Path() + ".2").c_str(), &st), 0);
}

TEST_F(AnalyticsTest, TheFileIsPrivateLikeTheSaves) {
    {
        JsonlFileSink sink(Path(), clock);
        sink.ResumeSession();
    }
    struct stat st {};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // One that an older version left readable to everyone is made private when opened.
    ASSERT_EQ(::chmod(Path().c_str(), 0644), 0);
    {
        JsonlFileSink sink(Path(), clock);
        sink.ResumeSession();
    }
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // One line from each sink: tightening the mode keeps the earlier content and does not replace
    // the file.
    EXPECT_EQ(Lines(Path()).size(), 2u);
}

TEST_F(AnalyticsTest, ASinkOnAFullDiskSaysSoOnceAndDropsReports) {
    // The system's always-full device stands for a full disk.
    struct stat st {};
    // The device is not present on every system, so the test skips itself there. Writes to it fail
    // with "no space left", while opening it works, which sets this case apart from those where
    // the open fails.
    if (::stat("/dev/full", &st) != 0) GTEST_SKIP() << "no full device here";
    JsonlFileSink sink("/dev/full", clock);
    testing::internal::CaptureStderr();
    sink.LogEvent("a", {});
    sink.LogEvent("b", {});
    sink.ResumeSession();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sink.failed());
    // Each message ends in one newline, so counting newlines counts messages. Three reports fail
    // here, two events and a session resume, but only the first may speak.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(AnalyticsTest, ALinkAtThePathIsNeverFollowed) {
    const std::string target = (dir.path() / "elsewhere").string();
    { std::ofstream(target) << "someone else's\n"; }
    // The target starts out readable by everyone. A sink makes the file it opens private, so
    // following the link would show up as a changed mode even if nothing were written.
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    ASSERT_EQ(::symlink(target.c_str(), Path().c_str()), 0);
    testing::internal::CaptureStderr();
    {
        JsonlFileSink sink(Path(), clock);
        for (int i = 0; i < 3; ++i) sink.LogEvent("a", {});
        EXPECT_TRUE(sink.failed());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("analytics: could not open"), std::string::npos) << err;
    // Neither the three events nor a newline may have reached the target through the link.
    EXPECT_EQ(Lines(target), std::vector<std::string>{"someone else's"});
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "the target's mode is left alone";
}

TEST_F(AnalyticsTest, ASequenceNumberOutOfAnySaneRangeCountsAsAbsent) {
    struct Case {
        const char* last;
        int64_t next;
    };
    // Each row is the last line of an existing log and the number expected next. Adding one to the
    // largest 64-bit value would overflow, the second value does not fit into 64 bits at all, and
    // the third is negative, so these start over at 1. The plain 41 leads to 42.
    const Case cases[] = {
        {R"({"seq":9223372036854775807,"event_name":"x"})", 1},
        {R"({"seq":99999999999999999999,"event_name":"x"})", 1},
        {R"({"seq":-5,"event_name":"x"})", 1},
        {R"({"seq":41,"event_name":"x"})", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        std::filesystem::remove(Path());
        { std::ofstream(Path()) << c.last << "\n"; }
        JsonlFileSink sink(Path(), clock);
        sink.LogEvent("a", {});
        // A bad number in the old log is no reason to stop: the sink goes on recording and just
        // counts from the start.
        EXPECT_FALSE(sink.failed());
        EXPECT_EQ(nlohmann::json::parse(Lines(Path()).back())["seq"].get<int64_t>(), c.next);
    }
}

TEST_F(AnalyticsTest, WhileTheDiskIsNearlyFullReportsStopAndGoOnOnceThereIsRoom) {
    // A reserve larger than any disk: the one this test runs on is "nearly full".
    JsonlFileSink sink(Path(), clock, JsonlFileSink::kMaxBytes, int64_t{1} << 60);
    testing::internal::CaptureStderr();
    // Five reports are dropped but one message is printed, so a long session on a full disk does
    // not flood stderr.
    for (int i = 0; i < 5; ++i) sink.LogEvent("a", {});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("nearly full"), std::string::npos) << err;
    EXPECT_TRUE(Lines(Path()).empty()) << "the room is the save's";
    EXPECT_FALSE(sink.failed()) << "a full disk is not for ever";
    sink.SetReserve(0);
    testing::internal::CaptureStderr();
    // The sink does not look at the free space on each report, so lowering the reserve need not
    // take effect at once. Running one report past the recheck interval makes sure that a recheck
    // happens and that a line is written.
    for (int i = 0; i < JsonlFileSink::kRecheckEvery + 1; ++i) sink.LogEvent("b", {});
    err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Lines(Path()).empty());
    EXPECT_EQ(nlohmann::json::parse(Lines(Path()).back())["event_name"], "b");
}

TEST_F(AnalyticsTest, ASinkOnADirectoryThatIsNotThereFailsQuietlyAfterOneLine) {
    // The sink does not create the missing parent folder. The capture begins after construction
    // and still holds the message, so the failure is reported while logging, not while
    // constructing.
    JsonlFileSink sink((dir.path() / "missing" / "analytics.jsonl").string(), clock);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) sink.LogEvent("a", {});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sink.failed());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("analytics"), std::string::npos);
}

// Off, the sink leaves the files exactly as they are: no line, no rotation, nothing held open
// (a rotation that came due while off would have moved the file aside).
TEST_F(AnalyticsTest, WhileRecordingIsOffNothingIsWrittenOrRotatedAndOnAgainCountsOn) {
    JsonlFileSink sink(Path(), clock, 400);
    // Two lines of 120 bytes leave room under the limit of 400. The fifty reports that follow
    // would force a rotation if they were recorded, so an unchanged file and the absence of ".1"
    // prove that they were not.
    for (int i = 0; i < 2; ++i) sink.LogEvent("before", {AnalyticsParam::Int("i", i)});
    const std::string before = dir.Read("analytics.jsonl");
    sink.SetRecording(false);
    EXPECT_FALSE(sink.recording());
    for (int i = 0; i < 50; ++i) sink.LogEvent("off", {AnalyticsParam::Int("i", i)});
    sink.LogError("boom", "trace");
    sink.PauseSession();
    sink.ResumeSession();
    EXPECT_EQ(dir.Read("analytics.jsonl"), before);
    EXPECT_FALSE(std::filesystem::exists(Path() + ".1"));

    sink.SetRecording(true);
    sink.LogEvent("after", {});
    const auto lines = Lines(Path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines.back())["event_name"], "after");
    // Reports dropped while off use up no numbers: two lines before, then number 3. The third line
    // brings the file to 324 bytes, so all three are still in the current file.
    EXPECT_EQ(nlohmann::json::parse(lines.back())["seq"].get<int>(), 3);
}

TEST_F(AnalyticsTest, RemovingTheRecordsDeletesTheLogAndItsOlderCopyAndStartsTheCountOver) {
    JsonlFileSink sink(Path(), clock, 400);
    // Enough reports to rotate, so that both the log and its older copy exist before the removal.
    for (int i = 0; i < 30; ++i) sink.LogEvent("tick", {AnalyticsParam::Int("i", i)});
    ASSERT_TRUE(std::filesystem::exists(Path() + ".1"));
    std::string why;
    ASSERT_TRUE(sink.RemoveRecords(why)) << why;
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".1"));
    // Nothing left to remove is no failure.
    EXPECT_TRUE(sink.RemoveRecords(why)) << why;
    // The sink had the file open: the next line goes into a new file, not the deleted one.
    sink.LogEvent("fresh", {});
    const auto lines = Lines(Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["seq"].get<int>(), 1);
}

TEST_F(AnalyticsTest, RemovingTheRecordsTakesALinkAwayButNeverWhatItPointsAt) {
    const std::string target = (dir.path() / "elsewhere").string();
    { std::ofstream(target) << "someone else's\n"; }
    ASSERT_EQ(::symlink(target.c_str(), (Path() + ".1").c_str()), 0);
    // Each of the two names holds something that is not a plain log: a directory at the log's own
    // name and a link at the older copy's.
    std::filesystem::create_directory(Path());
    JsonlFileSink sink(Path(), clock);
    std::string why;
    // The directory makes the call fail with a reason, but it does not end the work early: the
    // link at the other name is still removed, as the check below shows.
    EXPECT_FALSE(sink.RemoveRecords(why));
    EXPECT_NE(why.find("not a log file"), std::string::npos) << why;
    EXPECT_TRUE(std::filesystem::is_directory(Path())) << "a directory at the name is left alone";
    EXPECT_FALSE(std::filesystem::is_symlink(Path() + ".1"));
    EXPECT_EQ(Lines(target), std::vector<std::string>{"someone else's"});
}

TEST(MemoryAnalyticsSink, KeepsReportsInOrder) {
    engine::MemoryAnalyticsSink sink;
    sink.LogEvent("a", {AnalyticsParam::Int("x", 1)});
    sink.LogError("m", "s");
    sink.PauseSession();
    sink.LogEvent("a", {});
    // Errors and session changes are kept as ordinary events under the same names that the file
    // sink writes, so tests can look for them in one list. Repeated names are kept too.
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"a", "error", "session_pause", "a"}));
    EXPECT_EQ(sink.Named("a").size(), 2u);
    // The error message is the first parameter, in the same place as in the file sink's line.
    EXPECT_EQ(sink.Named("error")[0]->params[0].text, "m");
}

} // namespace
