// One frame of the main loop: time, the wall clock, background scene loading, behaviour
// updates, due timed tasks, late updates and deferred destroys. Front-ends deliver input
// before calling Frame and draw after it.
#pragma once

namespace engine {

class Loop {
public:
    static void Frame(float unscaledDt);
    // Returns every engine static (time, scheduler, scenes, services) to its start state.
    static void ResetEngine();
};

} // namespace engine
