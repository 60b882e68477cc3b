// Window runs of the real binary with the offscreen video driver, and the pictures they
// write read back in canvas points (the picture is the 540 x 960 portrait canvas, scaled).
#pragma once

#ifdef WAVEFORGE_HAS_CLIENT

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// The shell command of a window run in `dir` with `args`; output goes to out.txt and err.txt.
inline std::string WindowCommand(const std::filesystem::path& dir, const std::string& args) {
    return "cd '" + dir.string() +
           "' && TZ=UTC SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
           "SDL_FRAMEBUFFER_ACCELERATION=0 '" +
           WAVEFORGE_BINARY + "' " + args + " >out.txt 2>err.txt";
}

class WindowShot {
public:
    explicit WindowShot(const std::filesystem::path& png) {
        SDL_Surface* raw = IMG_Load(png.c_str());
        if (!raw) {
            error = IMG_GetError();
            return;
        }
        _shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!_shot) error = SDL_GetError();
    }
    ~WindowShot() {
        if (_shot) SDL_FreeSurface(_shot);
    }
    WindowShot(const WindowShot&) = delete;
    WindowShot& operator=(const WindowShot&) = delete;

    bool ok() const { return _shot != nullptr; }
    // The colour at a canvas point.
    std::array<int, 3> At(float x, float y) const {
        const int px = static_cast<int>(x / 540 * static_cast<float>(_shot->w));
        const int py = static_cast<int>(y / 960 * static_cast<float>(_shot->h));
        const auto* p = static_cast<const uint8_t*>(_shot->pixels) + py * _shot->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }
    std::string error;

private:
    SDL_Surface* _shot = nullptr;
};

#endif
