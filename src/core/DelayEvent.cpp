// Periodic scene events.
#include "core/DelayEvent.h"

#include "engine/Time.h"

// Each frame adds its time to every entry's own counter, and a counter that reaches its delay
// raises the start event. Stop zeroes all counters before it raises any stop event.
void DelayEvent::Stop() {
    _started = false;
    for (auto& e : _entries) e.elapsed = 0;
    for (auto& e : _entries) e.stopEvent->Raise();
}

void DelayEvent::OnEnable() {
    if (_playOnAwake) Play();
}

void DelayEvent::OnDisable() {
    if (_playOnAwake) Stop();
}

void DelayEvent::Update() {
    const float scale = engine::Time::timeScale;
    if (!_started || scale <= 0) return;
    // Dividing undoes the time scale: 0.01 at scale 0.5 gives 0.02.
    const float step = _unscaledTime ? engine::Time::deltaTime / scale : engine::Time::deltaTime;
    for (auto& e : _entries) {
        e.elapsed += step;
        if (e.elapsed >= e.delay) {
            e.elapsed = 0;
            e.startEvent->Raise();
        }
    }
}
