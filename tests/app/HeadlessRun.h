// Runs of the real binary in a temporary directory: headless at a given time, and the files
// a run leaves (its output, its save).
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "Command.h"
#include "TempDir.h"
#ifdef WAVEFORGE_HAS_CLIENT
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>
#endif

class HeadlessRun : public ::testing::Test {
protected:
    // One headless run at `now`; answers the exit status.
    int Run(const std::string& now, const std::string& args) {
        const std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC '" + WAVEFORGE_BINARY +
                                "' --headless --save-dir save --now " + now + " " + args + " >out.txt 2>err.txt";
        return RunCommand(cmd).exitCode;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    nlohmann::json Save() { return nlohmann::json::parse(Read("save/auto.json")); }
    // The --script argument for an example of tests/scripts.
    static std::string Example(const std::string& name) {
        return std::string("--script '") + WAVEFORGE_SCRIPTS_DIR + "/" + name + "'";
    }
#ifdef WAVEFORGE_HAS_CLIENT
    // One run in the offscreen window at `now` (seed 1); answers the exit status.
    int RunWindow(const std::string& now, const std::string& args) {
        const std::string cmd =
            "cd '" + dir.path().string() +
            "' && TZ=UTC SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
            "SDL_FRAMEBUFFER_ACCELERATION=0 '" +
            WAVEFORGE_BINARY + "' --save-dir save --now " + now + " --seed 1 " + args + " >out.txt 2>err.txt";
        return RunCommand(cmd).exitCode;
    }
    // A screenshot of the portrait canvas, read at canvas points.
    struct Picture {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
        explicit operator bool() const { return surface != nullptr; }
        std::array<int, 3> At(float x, float y) const {
            SDL_Surface* s = surface.get();
            const int px = static_cast<int>(x / 540 * static_cast<float>(s->w));
            const int py = static_cast<int>(y / 960 * static_cast<float>(s->h));
            const auto* p = static_cast<const uint8_t*>(s->pixels) + py * s->pitch + px * 4;
            return {p[0], p[1], p[2]};
        }
    };
    // The PNG `name` of the run's directory; empty when it cannot be read.
    Picture Load(const std::string& name) {
        Picture pic;
        if (SDL_Surface* raw = IMG_Load((dir / name).c_str())) {
            pic.surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(raw);
        }
        return pic;
    }
#endif
    TempDir dir;
};
