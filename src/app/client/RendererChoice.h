// The window and the SDL renderer it draws with. Where OpenGL is a software rasteriser (a
// machine without a GPU), SDL's own software renderer draws the same picture for a fraction
// of the processor time and memory, so the window uses that instead. SDL_RENDER_DRIVER
// still chooses, whatever this would pick.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace app::client {

class RendererChoice {
public:
    // Call before SDL_Init. Unless SDL_RENDER_DRIVER is set, asks a short-lived child
    // process which OpenGL the display offers, so that a software one never loads into
    // this process, and settles on SDL's software renderer when it is one. Returns the
    // renderer driver settled on, empty for SDL's own choice.
    static std::string Prepare();
    // Opens a window of `w` x `h` with `windowFlags` and its renderer, with vsync when
    // asked and the driver has it. False with both null and `error` set when either fails.
    static bool Open(const char* title, int w, int h, uint32_t windowFlags, bool vsync, SDL_Window*& window,
                     SDL_Renderer*& renderer, std::string& error);
    // The OpenGL renderer string a window would get, asked of a child process; empty when
    // it cannot tell (no OpenGL, no display, no answer in time). Before SDL_Init only.
    static std::string ProbeGlRenderer();
    // Whether an OpenGL renderer string names a software rasteriser.
    static bool SoftwareGl(std::string_view glRenderer);
    // The OpenGL renderer string of a renderer drawing with OpenGL; empty for any other.
    static std::string GlRendererName(SDL_Renderer* renderer);
};

} // namespace app::client
