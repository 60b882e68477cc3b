// Frame time of the main loop: scaled and unscaled deltas, the global time scale and the
// target frame rate. One clock per process, advanced by the loop.
#pragma once

namespace engine {

class Time {
public:
    static float deltaTime;         // scaled seconds of this frame
    static float unscaledDeltaTime; // real seconds of this frame
    static float timeScale;         // 0 freezes the game, 2 doubles its speed
    static float time;              // scaled seconds since start
    static double unscaledTime;     // real seconds since start
    static long frameCount;
    static int targetFrameRate;

    // Starts a new frame of `unscaledDt` real seconds.
    static void Advance(float unscaledDt);
    static void Reset();
};

} // namespace engine
