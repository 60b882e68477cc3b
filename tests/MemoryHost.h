// The whole game on a host with in-memory preferences and analytics and a simulated clock
// from a fixed date: the real scenes, no files.
#pragma once

#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "scene/GameHost.h"

class MemoryHost {
public:
    explicit MemoryHost(bool autoplay = false) : host(Config(autoplay)) {}
    // Starts the host and runs it until the main scene is up (false if it never comes).
    bool StartMain() {
        host.Start();
        for (int i = 0; i < 600 && !host.mainSceneReady(); ++i) host.Frame(1.0f / 60);
        return host.mainSceneReady();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) host.Frame(1.0f / 60);
    }

    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    scene::GameHost host;

private:
    scene::HostConfig Config(bool autoplay) {
        scene::HostConfig cfg;
        cfg.dataDir = WAVEFORGE_DATA_DIR;
        cfg.saveDir = "unused";
        cfg.simulatedClock = true;
        cfg.nowUnixMicros = *engine::clock_util::ParseIso8601("2026-12-22T10:00:00Z");
        cfg.autoplay = autoplay;
        cfg.prefs = &prefs;
        cfg.analytics = &sink;
        return cfg;
    }
};
