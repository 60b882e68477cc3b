// The whole game for a benchmark: the repository's data, seed 1, a simulated clock from a
// fixed date, and preferences and analytics in memory.
#pragma once

#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "app/common/GameHost.h"

inline scene::HostConfig BenchHostConfig(engine::MemoryPrefs& prefs, engine::MemoryAnalyticsSink& sink, bool autoplay) {
    scene::HostConfig cfg;
    cfg.dataDir = WAVEFORGE_DATA_DIR;
    cfg.saveDir = "unused";
    cfg.seed = 1;
    cfg.nowUnixMicros = *engine::clock_util::ParseIso8601("2026-12-22T10:00:00Z");
    cfg.simulatedClock = true;
    cfg.autoplay = autoplay;
    cfg.prefs = &prefs;
    cfg.analytics = &sink;
    return cfg;
}
