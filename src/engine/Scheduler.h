// Timed tasks of the main loop: after a delay in scaled or real time, once or repeating,
// cancellable. Due tasks run in due order when the loop calls Tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

enum class TimeKind { scaled, real };

class Scheduler {
public:
    using Id = uint64_t;
    // Runs `fn` once, `seconds` after now on the given clock. A task added while tasks run
    // waits at least until the next Tick.
    static Id After(double seconds, TimeKind kind, std::function<void()> fn);
    // Runs `fn` every `seconds` (first time after one period); the next run is measured from
    // the moment the previous one ran.
    static Id Every(double seconds, TimeKind kind, std::function<void()> fn);
    static void Cancel(Id id);
    static bool IsPending(Id id);
    static size_t Pending();
    static void Tick();
    static void Reset();
};

} // namespace engine
