// A screenshot the real binary wrote (see HeadlessRunTest::RunWindow), read back in canvas
// points.
#pragma once

#ifdef WAVEFORGE_HAS_CLIENT

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// A screenshot of the portrait canvas, scaled to whatever size the window had.
class WindowShot {
public:
    using Rgb = std::array<int, 3>;

    explicit WindowShot(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) {
            _error = IMG_GetError();
            return;
        }
        _shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!_shot) _error = SDL_GetError();
    }
    ~WindowShot() {
        if (_shot) SDL_FreeSurface(_shot);
    }
    WindowShot(const WindowShot&) = delete;
    WindowShot& operator=(const WindowShot&) = delete;

    bool ok() const { return _shot != nullptr; }
    const std::string& error() const { return _error; }

    // The picture's size in pixels.
    int width() const { return _shot->w; }
    int height() const { return _shot->h; }
    // The colour of pixel (px, py).
    Rgb Pixel(int px, int py) const {
        const auto* p = static_cast<const uint8_t*>(_shot->pixels) + py * _shot->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }
    // The colour at canvas point (x, y).
    Rgb At(float x, float y) const {
        return Pixel(static_cast<int>(x / 540 * static_cast<float>(_shot->w)),
                     static_cast<int>(y / 960 * static_cast<float>(_shot->h)));
    }
    // How many points of the rectangle, one canvas point apart, `match` accepts (up to `stop`).
    int Count(float x, float y, float w, float h, const std::function<bool(const Rgb&)>& match,
              int stop = 1 << 30) const {
        int n = 0;
        for (float v = y; v < y + h && n < stop; v += 1)
            for (float u = x; u < x + w && n < stop; u += 1) n += match(At(u, v)) ? 1 : 0;
        return n;
    }

    // The share of the rectangle's points, one canvas point apart, that `match` accepts.
    double Share(float x, float y, float w, float h, const std::function<bool(const Rgb&)>& match) const {
        int all = 0;
        for (float v = y; v < y + h; v += 1)
            for (float u = x; u < x + w; u += 1) ++all;
        return all ? static_cast<double>(Count(x, y, w, h, match)) / all : 0;
    }
    // The mean colour of the rectangle's points.
    Rgb Mean(float x, float y, float w, float h) const {
        long sum[3] = {0, 0, 0}, n = 0;
        for (float v = y; v < y + h; v += 1)
            for (float u = x; u < x + w; u += 1, ++n) {
                const Rgb c = At(u, v);
                for (int k = 0; k < 3; ++k) sum[k] += c[static_cast<size_t>(k)];
            }
        if (n == 0) return {0, 0, 0};
        return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
    }

    static bool Gold(const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 150; }

private:
    SDL_Surface* _shot = nullptr;
    std::string _error;
};

#endif
