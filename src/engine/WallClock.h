// The device's wall clock and local time zone behind an interface, so that runs can be
// real-time, simulated (headless fast runs) or pinned by tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int microsecond = 0;
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    // Microseconds since the Unix epoch (UTC).
    virtual int64_t NowUnixMicros() const = 0;
    // Called by the main loop after every frame with the frame's real seconds; only a
    // simulated clock moves on it.
    virtual void Advance(double /*unscaledSeconds*/) {}

    // Local date and time of now in the machine's time zone (TZ honoured).
    LocalDateTime LocalNow() const;
    // Whole days from 0001-01-01 00:00 local time (proleptic Gregorian) to now.
    int32_t DayNumber() const;
    // Seconds, with fraction, from 0001-01-01 00:00 local time to now.
    double SecondsStamp() const;
    // Both from one reading of the clock.
    void DayAndStamp(int32_t& day, double& stamp) const;
};

// The system clock: real-time runs.
class SystemClock final : public IWallClock {
public:
    int64_t NowUnixMicros() const override;
};

// Start instant plus the unscaled time the loop has run: fast headless runs.
class SimulatedClock final : public IWallClock {
public:
    explicit SimulatedClock(int64_t startUnixMicros) : _now(startUnixMicros) {}
    int64_t NowUnixMicros() const override { return _now; }
    void Advance(double unscaledSeconds) override;

private:
    int64_t _now;
    double _carry = 0; // sub-microsecond remainder
};

// A clock the test moves by hand; the loop does not move it.
class ManualClock final : public IWallClock {
public:
    explicit ManualClock(int64_t unixMicros = 0) : _now(unixMicros) {}
    int64_t NowUnixMicros() const override { return _now; }
    void Set(int64_t unixMicros) { _now = unixMicros; }
    void AddSeconds(double s) { _now += static_cast<int64_t>(s * 1e6); }

private:
    int64_t _now;
};

namespace clock_util {
// Local date-time (machine time zone) to Unix microseconds; nullopt for an invalid date.
std::optional<int64_t> LocalToUnixMicros(const LocalDateTime& t);
// Parses "YYYY-MM-DD", "YYYY-MM-DDTHH:MM", "YYYY-MM-DDTHH:MM:SS" (also with a space) as local
// time; a trailing "Z" or "+HH:MM"/"-HH:MM" offset makes it an absolute instant instead.
std::optional<int64_t> ParseIso8601(std::string_view text);
// Local time of a Unix instant.
LocalDateTime UnixMicrosToLocal(int64_t unixMicros);
// Offset of local time from UTC at that instant, in seconds.
int64_t UtcOffsetSeconds(int64_t unixMicros);
// "YYYY-MM-DDTHH:MM:SS" in local time, for file names and reports.
std::string FormatLocal(int64_t unixMicros);
} // namespace clock_util

} // namespace engine
