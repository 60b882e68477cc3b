// A picture of the real window: runs the binary offscreen in `dir` with a script whose
// `screenshot` line writes `png`, then reads the picture's colours by canvas points.
#pragma once

#ifdef WAVEFORGE_HAS_CLIENT

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <string>

#include "Command.h"

class WindowShot {
public:
    WindowShot() = default;
    WindowShot(const WindowShot&) = delete;
    WindowShot& operator=(const WindowShot&) = delete;
    ~WindowShot() {
        if (_shot) SDL_FreeSurface(_shot);
    }

    // Plays `script` (in `dir`) at `now` and loads `png`; false with `error` set when the run
    // or the picture failed.
    bool Take(const std::filesystem::path& dir, const std::string& script, const std::string& png,
              const std::string& now, std::string& error) {
        const std::string cmd =
            "cd '" + dir.string() +
            "' && TZ=UTC SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
            "SDL_FRAMEBUFFER_ACCELERATION=0 '" +
            WAVEFORGE_BINARY + "' --save-dir save --now " + now + " --seed 1 --script '" + script +
            "' >out.txt 2>err.txt";
        if (RunCommand(cmd).exitCode != 0) {
            error = "the run failed";
            return false;
        }
        SDL_Surface* raw = IMG_Load((dir / png).c_str());
        if (!raw) {
            error = IMG_GetError();
            return false;
        }
        _shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return _shot != nullptr;
    }
    // The colour at a point of the 540 x 960 canvas.
    std::array<int, 3> At(float x, float y) const {
        const int px = static_cast<int>(x / 540 * static_cast<float>(_shot->w));
        const int py = static_cast<int>(y / 960 * static_cast<float>(_shot->h));
        const auto* p = static_cast<const uint8_t*>(_shot->pixels) + py * _shot->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }
    // Whether some point of the stretch has the colour (a single point may fall on an outline).
    template <class Is> bool Any(float x0, float y0, float x1, float y1, Is&& is) const {
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1)
                if (is(At(x, y))) return true;
        return false;
    }

private:
    SDL_Surface* _shot = nullptr;
};

#endif
