// What the hub asks of a dungeon's mode driver: start a run, and hear how it ended.
#pragma once

#include "engine/Event.h"

class IDunge {
public:
    virtual ~IDunge() = default;
    // Raised once per run: true for a win, false for a defeat.
    engine::Event<bool> OverDungeonEvent;
    // Set when the run is over: the defeat came from the countdown, not from the hero's fall.
    bool outOfTime = false;
    virtual void StartDungeon() = 0;

protected:
    void RaiseOver(bool win, bool timeUp = false) {
        outOfTime = !win && timeUp;
        OverDungeonEvent.Raise(win);
    }
};
