// What the hub asks of a dungeon's mode driver: start a run, and hear how it ended.
#pragma once

#include "engine/Event.h"

class IDunge {
public:
    virtual ~IDunge() = default;
    // Raised once per run: true for a win, false for a defeat.
    engine::Event<bool> OverDungeonEvent;
    virtual void StartDungeon() = 0;
};
