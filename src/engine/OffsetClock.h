// A wall clock that starts at a chosen instant and then runs at real speed: real-time runs
// started with a pinned date.
#pragma once

#include <chrono>

#include "engine/WallClock.h"

namespace engine {

class OffsetClock final : public IWallClock {
public:
    explicit OffsetClock(int64_t startUnixMicros) : _start(startUnixMicros), _origin(std::chrono::steady_clock::now()) {}
    int64_t NowUnixMicros() const override {
        const auto elapsed = std::chrono::steady_clock::now() - _origin;
        return _start + std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    }

private:
    int64_t _start;
    std::chrono::steady_clock::time_point _origin;
};

} // namespace engine
