// The whole game on a host with in-memory preferences and analytics and a simulated clock
// from a fixed date: the real scenes, no files.
#pragma once

#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "app/common/GameHost.h"
#include "scene/TestHost.h"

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
        scene::HostConfig cfg = TestHostConfig(prefs, sink);
        cfg.autoplay = autoplay;
        return cfg;
    }
};
