// Choosing the renderer: SDL's accelerated one, unless OpenGL turns out to be drawn by the
// processor, where SDL's software renderer costs less for the same picture.
#include "app/client/RendererChoice.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace app::client {

namespace {

constexpr int kProbeTimeoutMs = 5000;

bool Is(const char* hint, const char* value) { return hint && SDL_strcasecmp(hint, value) == 0; }

// In the child: open a hidden OpenGL window and write its renderer string to `fd`.
[[noreturn]] void ProbeChild(int fd) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO); // a driver's complaints are the parent's to tell
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        if (SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL))
            name = RendererChoice::GlRendererName(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
    }
    size_t done = 0;
    while (done < name.size()) {
        const ssize_t n = ::write(fd, name.data() + done, name.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::_exit(0); // no clean-up: the display connection goes with the process
}

} // namespace

std::string RendererChoice::ProbeGlRenderer() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        ProbeChild(fds[1]);
    }
    ::close(fds[1]);
    std::string name;
    bool answered = false;
    const Uint64 until = SDL_GetTicks64() + kProbeTimeoutMs;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= until) break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(until - now));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[256];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            answered = n == 0;
            break;
        }
        name.append(buf, static_cast<size_t>(n));
        if (name.size() > 4096) break;
    }
    ::close(fds[0]);
    if (!answered) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return answered ? name : std::string();
}

namespace {

SDL_Renderer* Create(SDL_Window* window, Uint32 flags) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    // A driver without vsync (or not accelerated at all) is still a renderer.
    return r ? r : SDL_CreateRenderer(window, -1, 0);
}

} // namespace

bool RendererChoice::SoftwareGl(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer"})
        if (lower.find(soft) != std::string::npos) return true;
    return false;
}

std::string RendererChoice::GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    if (SDL_strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* s = get ? get(GL_RENDERER) : nullptr;
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

std::string RendererChoice::Prepare() {
    // Mesa's software OpenGL starts a drawing thread per core, and with more of them a
    // phone-sized picture costs more processor time, not less; this bounds it where OpenGL
    // is chosen anyway. An explicit setting still wins.
    ::setenv("LP_NUM_THREADS", "1", 0);
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::string driver = asked ? asked : "";
    if (driver.empty() && SoftwareGl(ProbeGlRenderer())) {
        driver = "software";
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // SDL's software renderer would otherwise present through a hidden OpenGL texture,
    // which costs as much as drawing with OpenGL in the first place.
    if (Is(driver.c_str(), "software")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return driver;
}

bool RendererChoice::Open(const char* title, int w, int h, uint32_t windowFlags, bool vsync, SDL_Window*& window,
                          SDL_Renderer*& renderer, std::string& error) {
    renderer = nullptr;
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, windowFlags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const bool software = Is(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "software");
    renderer = Create(window, software ? SDL_RENDERER_SOFTWARE
                                       : SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}

} // namespace app::client
