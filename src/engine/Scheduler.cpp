// Timed tasks kept sorted by due time per clock.
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/Time.h"

namespace engine {

namespace {
struct Task {
    Scheduler::Id id;
    TimeKind kind;
    double due;
    double period; // 0 for a one-shot task
    std::function<void()> fn;
    uint64_t seq; // order of arming: a task armed during a tick waits for the next one
    bool cancelled = false;
};

// Floating frame steps of 1/60 s do not sum to exact seconds; a task this close to due runs.
constexpr double kEpsilon = 1e-6;

std::vector<Task> gTasks;
Scheduler::Id gNextId = 0;
uint64_t gNextSeq = 0;
// The earliest due time on each clock (a bound: cancelling does not raise it) and whether
// cancelled tasks wait to be dropped; most frames then end the tick with two comparisons.
constexpr double kNever = std::numeric_limits<double>::infinity();
double gSoonest[2] = {kNever, kNever};
bool gCancelled = false;
size_t Slot(TimeKind kind) { return kind == TimeKind::scaled ? 0 : 1; }

double Now(TimeKind kind) { return kind == TimeKind::scaled ? static_cast<double>(Time::time) : Time::unscaledTime; }

Scheduler::Id Add(double seconds, double period, TimeKind kind, std::function<void()> fn) {
    Task t{++gNextId, kind, Now(kind) + std::max(0.0, seconds), period, std::move(fn), ++gNextSeq};
    gSoonest[Slot(kind)] = std::min(gSoonest[Slot(kind)], t.due);
    gTasks.push_back(std::move(t));
    return gNextId;
}
} // namespace

Scheduler::Id Scheduler::After(double seconds, TimeKind kind, std::function<void()> fn) {
    return Add(seconds, 0, kind, std::move(fn));
}

Scheduler::Id Scheduler::Every(double seconds, TimeKind kind, std::function<void()> fn) {
    return Add(seconds, std::max(seconds, 1e-3), kind, std::move(fn));
}

void Scheduler::Cancel(Id id) {
    for (auto& t : gTasks)
        if (t.id == id && !t.cancelled) {
            t.cancelled = true;
            gCancelled = true;
        }
}

bool Scheduler::IsPending(Id id) {
    for (auto& t : gTasks)
        if (t.id == id && !t.cancelled) return true;
    return false;
}

size_t Scheduler::Pending() {
    size_t n = 0;
    for (auto& t : gTasks) n += t.cancelled ? 0 : 1;
    return n;
}

void Scheduler::Tick() {
    if (!gCancelled && gSoonest[0] > Now(TimeKind::scaled) + kEpsilon &&
        gSoonest[1] > Now(TimeKind::real) + kEpsilon)
        return; // nothing due
    const uint64_t lastSeq = gNextSeq;
    for (;;) {
        // The due task with the earliest due time (ties: the older task).
        int best = -1;
        for (size_t i = 0; i < gTasks.size(); ++i) {
            const Task& t = gTasks[i];
            if (t.cancelled || t.seq > lastSeq || t.due > Now(t.kind) + kEpsilon) continue;
            if (best < 0 || t.due < gTasks[best].due || (t.due == gTasks[best].due && t.seq < gTasks[best].seq))
                best = static_cast<int>(i);
        }
        if (best < 0) break;
        Task& t = gTasks[static_cast<size_t>(best)];
        std::function<void()> fn = t.fn;
        if (t.period > 0) {
            t.due = Now(t.kind) + t.period;
            t.seq = ++gNextSeq;
        } else {
            t.cancelled = true;
        }
        fn();
    }
    std::erase_if(gTasks, [](const Task& t) { return t.cancelled; });
    gCancelled = false;
    gSoonest[0] = gSoonest[1] = kNever;
    for (const Task& t : gTasks) gSoonest[Slot(t.kind)] = std::min(gSoonest[Slot(t.kind)], t.due);
}

void Scheduler::Reset() {
    gTasks.clear();
    gSoonest[0] = gSoonest[1] = kNever;
    gCancelled = false;
    gNextId = 0;
    gNextSeq = 0;
}

} // namespace engine
