// A wall clock that can be moved forward by hand on top of another one, the way a device's
// date can be set ahead: developer tools skip hours and days with it.
#pragma once

#include <memory>

#include "engine/WallClock.h"

namespace engine {

class ShiftedClock final : public IWallClock {
public:
    // The most the clock can be moved ahead in all: about a century.
    static constexpr int64_t kMaxShiftSeconds = 100LL * 366 * 24 * 3600;

    explicit ShiftedClock(std::unique_ptr<IWallClock> inner) : _inner(std::move(inner)) {}
    int64_t NowUnixMicros() const override { return _inner->NowUnixMicros() + _shiftMicros; }
    void Advance(double unscaledSeconds) override { _inner->Advance(unscaledSeconds); }

    // Moves the clock forward; a negative amount does nothing, and the total shift stops at
    // kMaxShiftSeconds. Returns the seconds actually added.
    int64_t Shift(int64_t seconds) {
        const int64_t room = kMaxShiftSeconds - _shiftMicros / 1000000;
        const int64_t s = seconds <= 0 ? 0 : (seconds > room ? room : seconds);
        _shiftMicros += s * 1000000;
        return s;
    }
    int64_t shiftSeconds() const { return _shiftMicros / 1000000; }

private:
    std::unique_ptr<IWallClock> _inner;
    int64_t _shiftMicros = 0;
};

} // namespace engine
