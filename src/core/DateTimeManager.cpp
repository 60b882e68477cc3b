// Start sequence, tick, minute counter, day changes and time away.
#include "core/DateTimeManager.h"

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

#include <cmath>

DateTimeManager::~DateTimeManager() { engine::Scheduler::Cancel(_tick); }

void DateTimeManager::Start() {
    setListnersEvent.Raise();
    SetOffLineTime();
    CheckDate();
    OneSecond();
    SafeMath::Increment(GameData::dateValue.sessionCount);
}

double DateTimeManager::SecondsToMidnight() {
    constexpr double kDay = 86400;
    return kDay - std::fmod(engine::Services::clock().SecondsStamp(), kDay);
}

void DateTimeManager::SetOffLineTime() {
    const double now = engine::Services::clock().SecondsStamp();
    const double last = GameData::dateValue.lastSecondToGame;
    if (last == 0) return; // first start of a new game
    const double away = now - last;
    // Truncation toward zero; a stamp from a damaged save cannot overflow the count.
    setTimeOffline.Raise(SafeMath::ToInt(away));
}

void DateTimeManager::CheckDate() {
    int32_t day = 0;
    double stamp = 0;
    engine::Services::clock().DayAndStamp(day, stamp);
    DateValue& dv = GameData::dateValue;
    if (dv.lastDayInGame == 0) {
        dayInGameEvent.Raise();
        dv.lastDayInGame = day;
        dv.itsNewDay = true;
    }
    // A saved day far from today must not wrap the difference.
    if (static_cast<int64_t>(day) - dv.lastDayInGame >= 1) {
        SafeMath::Increment(dv.dayInGame);
        dv.lastDayInGame = day;
        dv.itsNewDay = true;
        dayInGameEvent.Raise();
    }
    dv.lastSecondToGame = stamp;
}

void DateTimeManager::OneSecond() {
    // A one-second wait on real time: the time scale never slows the tick. Each second
    // counts from when the last one was due, not from the frame that ran it, or the part of
    // that frame past the second would be lost every time; the seconds a long hitch took
    // are not paid back.
    const double now = engine::Time::unscaledTime;
    _tickDue = _tickDue >= 0 && _tickDue + 1 > now ? _tickDue + 1 : now + 1;
    _tick = engine::Scheduler::After(_tickDue - now, engine::TimeKind::real, [this] {
        everySecondEvent.Raise();
        CheckDate();
        OneSecond();
    });
}

void DateTimeManager::Update() {
    const float now = engine::Time::time;
    if (now - minutesTimer < 60.0f) return;
    // The minute keeps what its frame ran past it, or every minute would last a frame too
    // long; after a hitch of more than a minute the next one counts from this frame.
    minutesTimer = now - minutesTimer >= 120.0f ? now : minutesTimer + 60.0f;
    SafeMath::Increment(GameData::dateValue.minutesInGame);
    SafeMath::Increment(GameData::dateValue.minutesPerDay);
    minutesInGameEvent.Raise(GameData::dateValue.minutesInGame);
}

void DateTimeManager::OnApplicationPause(bool pause) {
    if (pause)
        CheckDate();
    else
        SetOffLineTime();
}
