// The game's one clock: a tick every real second, minutes of play, new calendar days,
// session count, and the time spent away so timed systems can credit it.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Scheduler.h"

class DateTimeManager final : public engine::Behaviour {
public:
    engine::Event<> setListnersEvent;
    engine::Event<int32_t> minutesInGameEvent;
    engine::Event<> dayInGameEvent;
    engine::Event<int32_t> setTimeOffline;
    engine::Event<> everySecondEvent;
    float minutesTimer = 0;

    ~DateTimeManager() override;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

    // Seconds from now to the next local midnight, from the wall clock.
    static double SecondsToMidnight();

    void SetOffLineTime();
    void CheckDate();
    void OneSecond();

private:
    engine::Scheduler::Id _tick = 0;
    double _tickDue = -1; // real time the pending tick is due at; negative before the first
};
