// The configuration of a whole game run inside a test: the repository's data, a simulated
// clock from a fixed date, the built-in player, and preferences and analytics in memory.
#pragma once

#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "app/common/GameHost.h"

inline scene::HostConfig TestHostConfig(engine::MemoryPrefs& prefs, engine::MemoryAnalyticsSink& sink) {
    scene::HostConfig cfg;
    cfg.dataDir = WAVEFORGE_DATA_DIR;
    cfg.saveDir = "unused";
    cfg.simulatedClock = true;
    cfg.nowUnixMicros = *engine::clock_util::ParseIso8601("2026-12-22T10:00:00Z");
    cfg.autoplay = true;
    cfg.prefs = &prefs;
    cfg.analytics = &sink;
    return cfg;
}
