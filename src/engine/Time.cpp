// Storage of the frame clock.
#include "engine/Time.h"

namespace engine {

namespace {
// Scaled time summed in double: a float sum of 1/60 s frames loses about a second per ten
// minutes once the total dwarfs the step.
double scaledTotal = 0;
} // namespace

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
float Time::time = 0;
double Time::unscaledTime = 0;
long Time::frameCount = 0;
int Time::targetFrameRate = -1;

void Time::Advance(float unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * (timeScale > 0 ? timeScale : 0.0f);
    scaledTotal += deltaTime;
    time = static_cast<float>(scaledTotal);
    unscaledTime += unscaledDt;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = 0;
    scaledTotal = 0;
    unscaledTime = 0;
    frameCount = 0;
    targetFrameRate = -1;
}

} // namespace engine
