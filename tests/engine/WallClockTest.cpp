// The wall clock in local time: day numbers at local midnights in zones west and east of
// UTC and across daylight-saving changes, stamps, date conversion and parsing.
#include "engine/WallClock.h"

#include "engine/Loop.h"
#include "engine/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using engine::LocalDateTime;
using engine::ManualClock;
namespace cu = engine::clock_util;

// Switches the process time zone for one test and puts the old one back.
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the same variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // A variable that was not set before is removed again rather than set to an empty string,
    // since the C library treats an empty TZ differently from a missing one. The tzset call makes
    // the restored zone take effect.
    ~ScopedTz() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another test's zone.
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    // Stays empty when TZ was not set at all, which the destructor tells apart from a TZ that was
    // set to an empty string.
    std::optional<std::string> _old;
};

// Microseconds of a UTC date-time, worked out by the C library rather than by our code.
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0) {
    // Zeroing the struct also clears the daylight-saving flag and the fields not filled below. The
    // C struct counts years from 1900 and months from 0, so 2026-12-22 goes in as 126, 11, 22.
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm ignores the process time zone, so the tables can be built before or after a ScopedTz
    // without changing their values. The microseconds are added after scaling and also count
    // forwards before 1970: 1969-12-31 23:00:00.25 is -3600 * 1000000 + 250000 = -3599750000.
    return static_cast<int64_t>(::timegm(&tm)) * 1000000 + us;
}

// One instant, together with everything the clock should report for it in the given zone. The rows
// come in pairs around a midnight or a clock change, so that an error of one second or one hour
// lands on the wrong day.
struct DayCase {
    const char* tz;
    int64_t instant;
    int32_t day;       // days from 0001-01-01 of the local date
    const char* local; // the local date-time at that instant
    int microsecond;
};

// Day numbers by date: 2026-12-22 is 739971, 1970-01-01 is 719162.
const DayCase kDayCases[] = {
    {"UTC", Utc(2026, 12, 22), 739971, "2026-12-22T00:00:00", 0},
    {"UTC", Utc(2026, 12, 21, 23, 59, 59, 999999), 739970, "2026-12-21T23:59:59", 999999},
    {"UTC", Utc(1970, 1, 1), 719162, "1970-01-01T00:00:00", 0},
    {"UTC", Utc(1969, 12, 31, 23, 0, 0, 250000), 719161, "1969-12-31T23:00:00", 250000},
    // West of UTC: local midnight comes five hours after UTC's in winter.
    {"America/New_York", Utc(2026, 12, 22, 5), 739971, "2026-12-22T00:00:00", 0},
    {"America/New_York", Utc(2026, 12, 22, 4, 59, 59, 999999), 739970, "2026-12-21T23:59:59", 999999},
    {"America/New_York", Utc(1970, 1, 1, 4), 719161, "1969-12-31T23:00:00", 0},
    // The spring change (2026-03-08): the day starts on standard time and ends on summer time.
    {"America/New_York", Utc(2026, 3, 8, 5), 739682, "2026-03-08T00:00:00", 0},
    {"America/New_York", Utc(2026, 3, 8, 6, 59, 59), 739682, "2026-03-08T01:59:59", 0},
    {"America/New_York", Utc(2026, 3, 8, 7), 739682, "2026-03-08T03:00:00", 0},
    {"America/New_York", Utc(2026, 3, 9, 3, 59, 59), 739682, "2026-03-08T23:59:59", 0},
    {"America/New_York", Utc(2026, 3, 9, 4), 739683, "2026-03-09T00:00:00", 0},
    // The autumn change (2026-11-01): midnight on summer time, the next one on standard time.
    {"America/New_York", Utc(2026, 11, 1, 3, 59, 59), 739919, "2026-10-31T23:59:59", 0},
    {"America/New_York", Utc(2026, 11, 1, 4), 739920, "2026-11-01T00:00:00", 0},
    {"America/New_York", Utc(2026, 11, 2, 4, 59, 59), 739920, "2026-11-01T23:59:59", 0},
    {"America/New_York", Utc(2026, 11, 2, 5), 739921, "2026-11-02T00:00:00", 0},
    // East of UTC by a half-hour offset.
    {"Asia/Kolkata", Utc(2026, 12, 21, 18, 30), 739971, "2026-12-22T00:00:00", 0},
    {"Asia/Kolkata", Utc(2026, 12, 21, 18, 29, 59, 999999), 739970, "2026-12-21T23:59:59", 999999},
    {"Asia/Kolkata", Utc(1969, 12, 31, 20), 719162, "1970-01-01T01:30:00", 0},
    {"Asia/Kolkata", Utc(1969, 12, 31, 18, 29, 59), 719161, "1969-12-31T23:59:59", 0},
};

// Runs each row through the clock's day number, its formatted text, its split fields and its
// seconds stamp, so the four readings have to agree with each other as well as with the table.
TEST(WallClockTest, DayNumbersAndStampsFollowLocalMidnight) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.local);
        // Made inside the loop, so each row's zone is undone before the next row sets its own.
        ScopedTz tz(c.tz);
        ManualClock clock(c.instant);
        EXPECT_EQ(clock.DayNumber(), c.day);
        EXPECT_EQ(cu::FormatLocal(c.instant), c.local);

        const LocalDateTime t = clock.LocalNow();
        EXPECT_EQ(t.microsecond, c.microsecond);
        // Built from the local clock fields, not from elapsed time. At 03:00 on 2026-03-08 in New
        // York this gives 10800, though only two real hours have passed since midnight.
        const double intoDay = t.hour * 3600.0 + t.minute * 60.0 + t.second + c.microsecond / 1e6;
        // A stamp in 2026 is about 6.4e10 seconds, where neighbouring doubles lie about 7.6e-6
        // apart. The tolerance leaves room for a few of those steps, so microseconds cannot be
        // checked exactly here.
        EXPECT_NEAR(clock.SecondsStamp() - static_cast<double>(c.day) * 86400.0, intoDay, 2e-5);

        int32_t day = 0;
        double stamp = 0;
        // The combined call has to give the same pair as the two separate calls, so callers may
        // use either.
        clock.DayAndStamp(day, stamp);
        EXPECT_EQ(day, c.day);
        EXPECT_DOUBLE_EQ(stamp, clock.SecondsStamp());
    }
}

TEST(WallClockTest, StampsCountLocalTimeSoTheyJumpWithTheLocalClock) {
    ScopedTz tz("America/New_York");
    // One real hour across the spring change, 01:30 to 03:30 on the local clock.
    ManualClock before(Utc(2026, 3, 8, 6, 30));
    ManualClock after(Utc(2026, 3, 8, 7, 30));
    // 06:30 UTC is 01:30 on standard time and 07:30 UTC is 03:30 on summer time, so the stamps
    // differ by 7200 while 3600 real seconds pass. Code that subtracts two stamps measures local
    // clock time.
    EXPECT_NEAR(after.SecondsStamp() - before.SecondsStamp(), 7200.0, 1e-4);
    EXPECT_EQ(after.DayNumber(), before.DayNumber());
}

// Offsets are seconds to add to UTC to get local time, so they are negative in the west. New York
// gives -18000 in January and -14400 in July, which shows that the offset depends on the instant
// and not just on the zone.
TEST(WallClockTest, UtcOffsetIsTheOneInForceAtTheInstant) {
    const struct {
        const char* tz;
        int64_t instant;
        int64_t offset;
    } cases[] = {
        {"UTC", Utc(2026, 7, 1), 0},
        {"America/New_York", Utc(2026, 1, 15), -5 * 3600},
        {"America/New_York", Utc(2026, 7, 1), -4 * 3600},
        {"Asia/Kolkata", Utc(2026, 7, 1), 5 * 3600 + 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        ScopedTz tz(c.tz);
        EXPECT_EQ(cu::UtcOffsetSeconds(c.instant), c.offset);
    }
}

TEST(WallClockTest, LocalDateTimesConvertBothWays) {
    ScopedTz tz("America/New_York");
    // The last row is one second before 1970 in UTC. mktime returns -1 for that moment and also
    // for a failure, so a conversion that took every -1 as an error would refuse a valid date.
    const struct {
        LocalDateTime local;
        int64_t instant;
    } cases[] = {
        {{2026, 12, 22, 0, 0, 0, 0}, Utc(2026, 12, 22, 5)},
        {{2026, 7, 1, 12, 30, 15, 500}, Utc(2026, 7, 1, 16, 30, 15, 500)},
        {{2024, 2, 29, 23, 59, 59, 999999}, Utc(2024, 3, 1, 4, 59, 59, 999999)},
        {{1969, 12, 31, 18, 59, 59, 0}, Utc(1969, 12, 31, 23, 59, 59)}, // mktime's -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cu::FormatLocal(c.instant));
        // The result is an optional, and an empty one never equals a number, so a refused date
        // fails here too.
        EXPECT_EQ(cu::LocalToUnixMicros(c.local), c.instant);
        // The way back is checked field by field, so a failure names the part that went wrong.
        const LocalDateTime back = cu::UnixMicrosToLocal(c.instant);
        EXPECT_EQ(back.year, c.local.year);
        EXPECT_EQ(back.month, c.local.month);
        EXPECT_EQ(back.day, c.local.day);
        EXPECT_EQ(back.hour, c.local.hour);
        EXPECT_EQ(back.minute, c.local.minute);
        EXPECT_EQ(back.second, c.local.second);
        EXPECT_EQ(back.microsecond, c.local.microsecond);
    }
}

// mktime would quietly turn 2026-02-30 into 2 March. These rows make sure that such fields are
// refused instead: days past the month's end, zero months and days, hour 24, minute or second 60,
// and microseconds outside 0 to 999999.
TEST(WallClockTest, InvalidLocalDatesAreRefused) {
    ScopedTz tz("UTC");
    const LocalDateTime cases[] = {
        {2026, 2, 29, 0, 0, 0, 0}, {2026, 2, 30, 0, 0, 0, 0}, {2100, 2, 29, 0, 0, 0, 0}, {2026, 4, 31, 0, 0, 0, 0},
        {2026, 0, 10, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0, 0}, {2026, 1, 0, 0, 0, 0, 0},  {2026, 1, 1, 24, 0, 0, 0},
        {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, -1}, {2026, 1, 1, 0, 0, 0, 1000000},
        {0, 1, 1, 0, 0, 0, 0},     {2026, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":"
                                          << t.minute << ":" << t.second << "." << t.microsecond);
        EXPECT_FALSE(cu::LocalToUnixMicros(t).has_value());
    }
    // 2000 is a leap year because it divides by 400, while 2100 in the table above is not. A
    // simple test for division by 4 or by 100 would get one of the two wrong.
    EXPECT_TRUE(cu::LocalToUnixMicros({2000, 2, 29, 0, 0, 0, 0}).has_value());
}

TEST(WallClockTest, ParsesTheAcceptedFormats) {
    // New York, so that local and absolute readings differ.
    ScopedTz tz("America/New_York");
    // Text without a zone is read as local time, so 18:41 in December becomes 23:41 UTC. With Z or
    // an offset the local zone plays no part: 18:41+05:30 is 13:11 UTC, and 23:30-01:00 on 31
    // December falls in the next year.
    const struct {
        const char* text;
        int64_t instant;
    } cases[] = {
        {"2026-12-22", Utc(2026, 12, 22, 5)},
        {"2026-12-22T18:41", Utc(2026, 12, 22, 23, 41)},
        {"2026-12-22 18:41", Utc(2026, 12, 22, 23, 41)},
        {"2026-12-22T18:41:07", Utc(2026, 12, 22, 23, 41, 7)},
        {"2026-12-22 18:41:07", Utc(2026, 12, 22, 23, 41, 7)},
        {"2026-07-01T12:00:00", Utc(2026, 7, 1, 16)},
        {"2026-12-22T18:41:07Z", Utc(2026, 12, 22, 18, 41, 7)},
        {"2026-12-22T18:41Z", Utc(2026, 12, 22, 18, 41)},
        {"2026-12-22T18:41+05:30", Utc(2026, 12, 22, 13, 11)},
        {"2026-12-31T23:30:00-01:00", Utc(2027, 1, 1, 0, 30)},
        {"2026-12-22 00:00:00-00:00", Utc(2026, 12, 22)},
        {"2024-02-29T00:00:00Z", Utc(2024, 2, 29)},
        {"1969-12-31T23:59:59Z", Utc(1969, 12, 31, 23, 59, 59)},
        {"0001-01-01T00:00:00Z", Utc(1, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty result compares unequal to the expected instant, so a refusal counts as a
        // failure.
        EXPECT_EQ(cu::ParseIso8601(c.text), c.instant);
    }
}

TEST(WallClockTest, RefusesEverythingElse) {
    ScopedTz tz("UTC");
    // Near misses of the accepted formats: missing or unpadded digits, stray spaces or a trailing
    // newline, lower-case letters, fractions, offsets without a colon or out of range, a zone on a
    // bare date, and well-formed text that names an impossible date or time.
    for (const char* text : {
             "",
             "2026",
             "2026-12",
             "2026-12-2",
             "2026-1-22",
             "26-12-22",
             "2026/12/22",
             "+2026-12-22",
             " 2026-12-22",
             "2026-12-22 ",
             "2026-12-22T",
             "2026-12-22X18:41",
             "2026-12-22t18:41",
             "2026-12-22T18",
             "2026-12-22T18:4",
             "2026-12-22T1841",
             "2026-12-22T18:41:",
             "2026-12-22T18:41:7",
             "2026-12-22T18:41:07.5",
             "2026-12-22T18:41:07z",
             "2026-12-22T18:41:07+0530",
             "2026-12-22T18:41:07+05",
             "2026-12-22T18:41:07+05:60",
             "2026-12-22T18:41:07+24:00",
             "2026-12-22T18:41:07Z+01:00",
             "2026-12-22T18:41:07ZZ",
             "2026-12-22Z",
             "2026-02-30",
             "2026-02-29T10:00Z",
             "2026-13-01",
             "2026-00-10",
             "2026-12-00",
             "2026-12-22T24:00",
             "2026-12-22T23:60",
             "2026-12-22T23:59:60",
             "0000-01-01",
             "2026-12-22T18:41:07\n",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(cu::ParseIso8601(text).has_value());
    }
}

TEST(WallClockTest, SimulatedClockAddsFrameTimeWithoutDrift) {
    engine::SimulatedClock clock(Utc(2026, 12, 22, 10));
    // A frame is 16666.67 microseconds. Cutting the fraction off each time would lose about 40
    // microseconds over these 60 frames.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_NEAR(clock.NowUnixMicros(), Utc(2026, 12, 22, 10, 0, 1), 1);
    // A day of 60 Hz frames stays on the microsecond too.
    for (int i = 0; i < 60 * 86400; ++i) clock.Advance(1.0 / 60.0);
    // Over the 5,184,000 frames of the day, dropping two thirds of a microsecond per frame would
    // put the clock about 3.5 seconds behind.
    EXPECT_NEAR(clock.NowUnixMicros(), Utc(2026, 12, 23, 10, 0, 1), 1);
    // Half microseconds are carried, never dropped; nothing runs the clock backwards.
    const int64_t before = clock.NowUnixMicros();
    // Three steps of 0.4 add up to 1.2 microseconds, so the clock shows one more. Rounding each
    // step by itself would show none.
    clock.Advance(0.4e-6);
    clock.Advance(0.4e-6);
    clock.Advance(0.4e-6);
    EXPECT_EQ(clock.NowUnixMicros(), before + 1);
    // A negative step is ignored as a whole: the reading stays where it was.
    clock.Advance(-5);
    EXPECT_EQ(clock.NowUnixMicros(), before + 1);
}

TEST(WallClockTest, TheLoopMovesOnlyASimulatedClock) {
    engine::Loop::ResetEngine();
    engine::SimulatedClock sim(Utc(2026, 12, 22, 10));
    // The services get the address of a local clock, so the clock has to live for as long as
    // frames run on it.
    engine::Services::SetClock(&sim);
    for (int i = 0; i < 60; ++i) engine::Loop::Frame(1.0f / 60.0f);
    EXPECT_NEAR(sim.NowUnixMicros(), Utc(2026, 12, 22, 10, 0, 1), 1);

    ManualClock manual(Utc(2026, 12, 22, 10));
    engine::Services::SetClock(&manual);
    // The same loop call that moved the simulated clock leaves this one exactly on its starting
    // instant, so a test with a manual clock decides by itself when time passes.
    engine::Loop::Frame(1.0f);
    EXPECT_EQ(manual.NowUnixMicros(), Utc(2026, 12, 22, 10));
    engine::Loop::ResetEngine();
}

} // namespace
