// The desktop client's cost: one frame of the busy battle scene (the game's logic plus
// drawing the whole screen) with the renderer the window would choose, and the resident
// memory. Under xvfb-run without a GPU that is SDL's software renderer;
// SDL_RENDER_DRIVER=opengl measures OpenGL (Mesa's llvmpipe there) instead.
#include <benchmark/benchmark.h>

#ifdef WAVEFORGE_HAS_CLIENT

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/client/Renderer.h"
#include "app/client/RendererChoice.h"
#include "app/client/TextCache.h"
#include "core/GameData.h"
#include "engine/Audio.h"
#include "app/common/GameHost.h"

namespace {

constexpr float kFrame = 1.0f / 60;

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_ClientBusyFrame(benchmark::State& state) {
    // The renderer the window would choose; SDL_RENDER_DRIVER=opengl measures OpenGL.
    app::client::RendererChoice::Prepare();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::string error;
    if (!app::client::RendererChoice::Open("bench", 540, 960, 0, false, window, sdl, error)) {
        state.SkipWithError(error.c_str());
        SDL_Quit();
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    {
        app::client::TextCache text(sdl);
        text.Open({});
        app::client::Renderer renderer(sdl, text);
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(sdl, &pw, &ph);
        renderer.SetOutputSize(pw, ph);

        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "waveforge-bench-client";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::SilentAudio audio;
        scene::HostConfig cfg;
        cfg.saveDir = dir.string();
        cfg.dataDir = WAVEFORGE_DATA_DIR;
        cfg.nowUnixMicros = 1'766'400'000'000'000;
        cfg.simulatedClock = true;
        cfg.audio = &audio;
        {
            scene::GameHost host(cfg);
            host.Start();
            while (!host.mainSceneReady()) host.Frame(kFrame);
            // The battle's own busy scene: waves of nine that stay on the field, the hero
            // attacking every frame with triple shots, damage numbers always flying.
            GameData::level.level = 12;
            GameData::boostDamage = -100;
            GameData::boostEvasion = 100;
            GameData::boostTimes = 80;
            GameData::pwData().pwItemsLvl[static_cast<size_t>(powerup::ItemType::tps)] = 1000;
            for (int i = 0; i < 12 * 60; ++i) {
                host.Frame(kFrame);
                if (i % 10 == 0) {
                    renderer.Draw(host.root(), true);
                    renderer.EndFrame();
                }
            }
            const double tick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
            double logic = 0, draw = 0, present = 0;
            for (auto _ : state) {
                const Uint64 t0 = SDL_GetPerformanceCounter();
                host.Frame(kFrame);
                const Uint64 t1 = SDL_GetPerformanceCounter();
                renderer.Draw(host.root(), true);
                renderer.EndFrame();
                const Uint64 t2 = SDL_GetPerformanceCounter();
                SDL_RenderPresent(sdl);
                const Uint64 t3 = SDL_GetPerformanceCounter();
                logic += static_cast<double>(t1 - t0) * tick;
                draw += static_cast<double>(t2 - t1) * tick;
                present += static_cast<double>(t3 - t2) * tick;
            }
            const double n = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
            state.counters["logic_ms"] = logic / n;
            state.counters["draw_ms"] = draw / n;
            state.counters["present_ms"] = present / n;
            state.counters["resident_MiB"] = ResidentMiB();
            state.counters["drawn_per_frame"] = renderer.stats().widgets;
            state.counters["textures"] = static_cast<double>(renderer.stats().textures);
            // What the two caches hold; the rest of the resident memory is the program and its driver.
            state.counters["art_MiB"] = static_cast<double>(renderer.stats().textureBytes) / (1024.0 * 1024.0);
            state.counters["text_MiB"] = static_cast<double>(text.bytes()) / (1024.0 * 1024.0);
            state.SetLabel(std::string(info.name) + " " + std::to_string(pw) + "x" + std::to_string(ph));
            host.Quit();
        }
        std::filesystem::remove_all(dir);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}
BENCHMARK(BM_ClientBusyFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

#endif
