// Wall-clock readings in local time: day numbers and stamps counted from 0001-01-01 local.
#include "engine/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kMicros = 1000000;
constexpr int64_t kSecondsPerDay = 86400;
// Seconds from 0001-01-01 00:00 to 1970-01-01 00:00 in the proleptic Gregorian calendar.
constexpr int64_t kEpochOffset = 62135596800;

// Rounds towards minus infinity, where C++ division truncates towards zero. FloorDiv(-1, 86400)
// has quotient 0 and remainder -1, so it returns -1: the second before the epoch falls in the day
// before it.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The month is tested before the day because DaysInMonth indexes its table with it; && stops at
// month 0 or 13. A leap second written as 60 is refused.
bool ValidFields(const LocalDateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59 && t.microsecond >= 0 && t.microsecond < kMicros;
}

// Days from 1970-01-01 to the given civil date (negative before it).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0 and 1 April (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the year becomes 1969, era 4, yoe 369,
    // doy 306 and doe 135080; 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, through the same March-based eras.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399; a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp 0 is March, so 10 and 11 are January and February, for which the next line adds back the
    // year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// Unix seconds (floored) and the microseconds within that second.
void Split(int64_t unixMicros, int64_t& secs, int64_t& micros) {
    // Flooring keeps micros within 0..999999 before the epoch too: -1 becomes second -1 and 999999
    // microseconds.
    secs = FloorDiv(unixMicros, kMicros);
    micros = unixMicros - secs * kMicros;
}

// Local seconds since 1970-01-01 00:00 local: the offset is the one in force at the instant,
// so the count jumps by an hour across a daylight-saving change, as the calendar does.
int64_t LocalSeconds(int64_t unixSecs) {
    const std::time_t t = static_cast<std::time_t>(unixSecs);
    std::tm tm{};
    if (!::localtime_r(&t, &tm)) return unixSecs;
    return unixSecs + tm.tm_gmtoff;
}

// Accepts exactly `n` decimal digits, no sign or space, and leaves `out` alone on failure.
bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

} // namespace

// --- IWallClock ---------------------------------------------------------------------

LocalDateTime IWallClock::LocalNow() const { return clock_util::UnixMicrosToLocal(NowUnixMicros()); }

int32_t IWallClock::DayNumber() const {
    int32_t day = 0;
    double stamp = 0;
    DayAndStamp(day, stamp);
    return day;
}

double IWallClock::SecondsStamp() const {
    int32_t day = 0;
    double stamp = 0;
    DayAndStamp(day, stamp);
    return stamp;
}

void IWallClock::DayAndStamp(int32_t& day, double& stamp) const {
    int64_t secs = 0, micros = 0;
    Split(NowUnixMicros(), secs, micros);
    // At 1970-01-01 00:00 local the sum is 62135596800, which makes day 719162.
    const int64_t fromYearOne = LocalSeconds(secs) + kEpochOffset;
    day = static_cast<int32_t>(FloorDiv(fromYearOne, kSecondsPerDay));
    // At this size neighbouring doubles lie about 8 microseconds apart, so the fraction is not
    // exact to the microsecond.
    stamp = static_cast<double>(fromYearOne) + static_cast<double>(micros) / 1e6;
}

int64_t SystemClock::NowUnixMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void SimulatedClock::Advance(double unscaledSeconds) {
    // The wall clock never runs backwards, whatever a front-end passes.
    if (!(unscaledSeconds > 0) || !std::isfinite(unscaledSeconds)) return;
    // The fraction is carried over, or every frame would lose its own. Two frames of 16666.67
    // microseconds add 16666, then 16667 with 0.33 left.
    const double total = unscaledSeconds * 1e6 + _carry;
    const double whole = std::floor(total);
    _carry = total - whole;
    _now += static_cast<int64_t>(whole);
}

// --- clock_util ---------------------------------------------------------------------

namespace clock_util {

std::optional<int64_t> LocalToUnixMicros(const LocalDateTime& t) {
    // mktime would quietly turn Feb 30 into Mar 2: invalid fields are refused up front.
    if (!ValidFields(t)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // Lets mktime work out whether daylight-saving time applies on that date.
    tm.tm_isdst = -1;
    const std::time_t r = ::mktime(&tm);
    if (r == static_cast<std::time_t>(-1)) {
        // -1 is also one second before the epoch; mktime then leaves the fields as asked.
        if (tm.tm_year != t.year - 1900 || tm.tm_mon != t.month - 1 || tm.tm_mday != t.day || tm.tm_hour != t.hour ||
            tm.tm_min != t.minute || tm.tm_sec != t.second)
            return std::nullopt;
    }
    // A time skipped by a daylight-saving jump is kept as the instant mktime maps it to.
    return static_cast<int64_t>(r) * kMicros + t.microsecond;
}

std::optional<int64_t> ParseIso8601(std::string_view s) {
    LocalDateTime t;
    // The length test comes first so that s[4] and s[7] can be read.
    if (s.size() < 10 || !Digits(s, 0, 4, t.year) || s[4] != '-' || !Digits(s, 5, 2, t.month) || s[7] != '-' ||
        !Digits(s, 8, 2, t.day))
        return std::nullopt;
    size_t pos = 10;
    if (pos == s.size()) return LocalToUnixMicros(t);

    if (s[pos] != 'T' && s[pos] != ' ') return std::nullopt;
    // The size test guards s[pos + 3]; Digits checks its own range.
    if (!Digits(s, pos + 1, 2, t.hour) || pos + 3 >= s.size() || s[pos + 3] != ':' || !Digits(s, pos + 4, 2, t.minute))
        return std::nullopt;
    pos += 6;
    if (pos < s.size() && s[pos] == ':') {
        if (!Digits(s, pos + 1, 2, t.second)) return std::nullopt;
        pos += 3;
    }
    // No zone suffix means local time, which goes through mktime.
    if (pos == s.size()) return LocalToUnixMicros(t);

    int64_t offset = 0;
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
        offset = 0;
    } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size()) {
        int oh = 0, om = 0;
        if (!Digits(s, pos + 1, 2, oh) || s[pos + 3] != ':' || !Digits(s, pos + 4, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        // Positive east of Greenwich and subtracted below: 12:00+02:00 has offset 7200 and becomes
        // 10:00 UTC.
        offset = (oh * 3600 + om * 60) * (s[pos] == '-' ? -1 : 1);
    } else {
        // Anything else after the time is refused, fractions of a second included.
        return std::nullopt;
    }
    // This path skips LocalToUnixMicros and its check, so the fields are checked here before the
    // day arithmetic.
    if (!ValidFields(t)) return std::nullopt;
    const int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    const int64_t secs = days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second - offset;
    return secs * kMicros;
}

LocalDateTime UnixMicrosToLocal(int64_t unixMicros) {
    int64_t secs = 0, micros = 0;
    Split(unixMicros, secs, micros);
    const int64_t local = LocalSeconds(secs);
    // Floored so that inDay stays within 0..86399 for times before 1970 as well.
    const int64_t days = FloorDiv(local, kSecondsPerDay);
    const int64_t inDay = local - days * kSecondsPerDay;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    t.microsecond = static_cast<int>(micros);
    return t;
}

int64_t UtcOffsetSeconds(int64_t unixMicros) {
    int64_t secs = 0, micros = 0;
    Split(unixMicros, secs, micros);
    return LocalSeconds(secs) - secs;
}

std::string FormatLocal(int64_t unixMicros) {
    const LocalDateTime t = UnixMicrosToLocal(unixMicros);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

} // namespace clock_util

} // namespace engine
