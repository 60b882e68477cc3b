// Window, event loop, frame pacing and the screenshot run.
#include "app/client/Client.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/client/AudioDevice.h"
#include "app/client/Letterbox.h"
#include "app/client/Renderer.h"
#include "app/client/RendererChoice.h"
#include "app/client/SpritePng.h"
#include "app/client/RichText.h"
#include "app/client/SpriteArt.h"
#include "app/client/TextCache.h"
#include "app/client/SdlClipboard.h"
#include "app/client/XdgUrlOpener.h"
#include "engine/Documents.h"
#include "notifications/DesktopNotificationService.h"
#include "app/common/Script.h"
#include "core/SpriteBase.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/Pointer.h"
#include "devtools/DevPanel.h"
#include "app/common/GameHost.h"
#include "scene/MainScreen.h"
#include "ui/RectSizeForText.h"

namespace app::client {

namespace {

// Runs the game in an SDL window. Run reads the script and opens the window; Play builds the
// services and the game host, then enters one of two loops: Screenshot steps simulated time at a
// fixed rate, Interactive paces itself by the performance counter. In both, due script lines act
// first, then the game advances, then the picture is drawn. Real and scripted keys share one
// handler. Exit codes are 0 for success, 1 for a failed start or write, 2 for a refused save
// directory and 3 for a script error.
constexpr double kStep = 1.0 / 60.0;
// Frames a second while the window is not focused (still drawn, it may be in view) and
// while it is hidden (the game keeps counting, nothing is drawn). Both stay above the 10 a
// second below which a frame's time is cut short.
constexpr int kUnfocusedRate = 15;
constexpr int kHiddenRate = 12;

// Cleans up on each return from Run. A library is quit only if its own start succeeded, and SDL
// goes last because the other two build on it.
struct SdlSession {
    bool ttf = false, img = false;
    ~SdlSession() {
        if (img) IMG_Quit();
        if (ttf) TTF_Quit();
        SDL_Quit();
    }
};

// Key names as the game and scripts know them: "Escape", a printable key's own lower-case
// character ("1", "s"), otherwise SDL's name ("F3").
std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return "Escape";
    // Space and DEL fall outside this range, so space goes by SDL's name for it. Keys such as F3
    // have codes far above 127 and also reach the name lookup.
    if (key > ' ' && key < 127) return std::string(1, static_cast<char>(key));
    return SDL_GetKeyName(key);
}

// The window's first size: the canvas, shrunk to fit a small display.
void InitialSize(int& w, int& h) {
    w = static_cast<int>(Letterbox::kCanvasWidth);
    h = static_cast<int>(Letterbox::kCanvasHeight);
    SDL_Rect usable;
    // With 800 usable points the factor is 760 / 960 = 0.79, and the window opens at about 427 by
    // 760. A failed query or a height of 100 or less keeps the full canvas size, so the factor can
    // never reach zero or below.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 100 && usable.h < h + 40) {
        const float k = static_cast<float>(usable.h - 40) / static_cast<float>(h);
        w = static_cast<int>(static_cast<float>(w) * k);
        h = static_cast<int>(static_cast<float>(h) * k);
    }
}

// Made for a single run: Run fills the members, Play and its loops use them.
class Client {
public:
    explicit Client(const Options& o) : _options(o) {}

    int Run() {
        const bool shot = !_options.screenshot.empty();
        RendererChoice::Prepare();
        // Declared before the first start that can fail, so its destructor covers the early
        // returns too. On the normal path it runs after the window is destroyed.
        SdlSession session;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "waveforge: cannot start the window: %s\n", SDL_GetError());
            return 1;
        }
        // TTF_Init gives 0 for success, while IMG_Init gives a mask of the formats that are ready.
        // Neither failure stops the start.
        session.ttf = TTF_Init() == 0;
        session.img = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        if (!_options.script.empty()) {
            // Read whole before the window opens: a line that cannot be understood stops here.
            ScriptRules rules;
            rules.window = true;
            // Accepts a key name SDL can resolve, because the key hook in Play turns the name into
            // a key code with the same lookup.
            rules.extraKey = [](std::string_view name) {
                return SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
            };
            std::string error;
            _scriptText = LoadScript(_options.script, rules, error);
            if (!_scriptText) {
                std::fprintf(stderr, "waveforge: %s\n", error.c_str());
                return 3;
            }
        }

        int w = 0, h = 0;
        InitialSize(w, h);
        // A screenshot ignores the display's size, and the high-DPI flag is left out below, so the
        // window is asked for at 540 by 960 on a small or dense screen as well.
        if (shot) {
            w = static_cast<int>(Letterbox::kCanvasWidth);
            h = static_cast<int>(Letterbox::kCanvasHeight);
        }
        const Uint32 flags = SDL_WINDOW_RESIZABLE | (shot ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
        // Vsync paces a real display; a screenshot run goes as fast as it can.
        std::string error;
        if (!RendererChoice::Open("Waveforge", w, h, flags, !shot, _window, _sdl, error)) {
            std::fprintf(stderr, "waveforge: %s\n", error.c_str());
            return 1;
        }
        SDL_SetWindowMinimumSize(_window, 270, 480);
        SetWindowIcon(_window);
        int rc = Play(shot);
        // The renderer refers to the text cache, and both were given the SDL renderer, so they go
        // first and in this order. As members they would otherwise outlive it, since this object
        // is destroyed only after Run returns.
        _renderer.reset();
        _text.reset();
        SDL_DestroyRenderer(_sdl);
        SDL_DestroyWindow(_window);
        return rc;
    }

private:
    int Play(bool shot) {
        _text = std::make_unique<TextCache>(_sdl);
        if (!_text->Open(_options.font))
            std::fprintf(stderr, "waveforge: no font found%s; texts are not drawn\n",
                         _options.font.empty() ? " (install fonts-dejavu-core or pass --font)" : "");
        _renderer = std::make_unique<Renderer>(_sdl, *_text);
        UpdateOutputSize();
        // A static hook that captures this object, so each return below clears it before the text
        // cache goes. A text of size 20 is measured at 80 and the result divided by 4.
        RectSizeForText::measure = [this](const engine::ui::Text& t) {
            // Measured at a large size and scaled: canvas points, independent of the window.
            return _text->Measure(t.text, t.fontSize * 4, t.bold) / 4.0f;
        };

        // The host is given the addresses of these locals. They are declared ahead of it because
        // locals are destroyed in reverse order, which makes the host go first.
        AudioDevice audio;
        audio.Open();
        XdgUrlOpener opener;
        SdlClipboard clipboard;
        engine::FileDocuments documents(engine::DocumentsDir());

        scene::HostConfig cfg;
        cfg.saveDir = ResolveSaveDir(_options);
        cfg.dataDir = ResolveDataDir(_options);
        cfg.seed = _options.seed;
        cfg.nowUnixMicros = _options.nowUnixMicros;
        cfg.simulatedClock = shot;
        cfg.autoplay = _options.autoplay;
        cfg.tutorial = TutorialModeOf(_options);
        cfg.dev = _options.dev;
        cfg.grants = _options.grants;
        cfg.audio = &audio;
        cfg.urlOpener = &opener;
        cfg.clipboard = &clipboard;
        cfg.documents = &documents;
        // The idle reminder reaches the desktop; screenshot and scripted runs (checks, mostly)
        // keep theirs in memory.
        std::optional<DesktopNotificationService> reminders;
        // emplace builds the service inside the optional and returns a reference to it, so the
        // address holds as long as reminders does. In the other runs the config keeps its default.
        if (!shot && _options.script.empty()) cfg.notifications = &reminders.emplace(cfg.saveDir);
        scene::GameHost host(cfg);
        try {
            host.Start();
        } catch (const engine::AssetError& e) {
            std::fprintf(stderr, "waveforge: authored data is broken: %s\n", e.what());
            RectSizeForText::measure = nullptr;
            return 1;
        } catch (const engine::SaveDirRefused& e) {
            std::fprintf(stderr, "waveforge: %s\n", e.what());
            RectSizeForText::measure = nullptr;
            return 2;
        }
        std::map<std::string, engine::Color, std::less<>> rarity;
        // A colour that does not parse leaves its background out of the map, and if two rarities
        // share a background the later colour wins.
        for (const auto& [rare, look] : SpriteBase::rareBack()) {
            engine::Color c;
            if (RichText::ParseHex(look._color, c)) rarity[look._back] = c;
        }
        SpriteArt::SetRarityColors(std::move(rarity));

        if (_scriptText) {
            ScriptPlayer::Hooks hooks;
            hooks.key = [this, &host](std::string_view name) {
                // Zero-filled, so the repeat flag is 0 and Key does not drop the press.
                SDL_KeyboardEvent k{};
                k.type = SDL_KEYDOWN;
                k.keysym.sym = SDL_GetKeyFromName(std::string(name).c_str());
                Key(k, host);
            };
            hooks.screenshot = [this, &host](const std::string& file, std::string&) {
                // Script lines act before their frame, so this draws the game as the previous
                // frame left it, along with what earlier lines have changed since.
                _renderer->Draw(host.root(), true);
                return SavePng(file);
            };
            _script.emplace(std::move(*_scriptText), _pointer, std::move(hooks));
        }
        int rc = shot ? Screenshot(host) : Interactive(host, opener);
        if (_options.report && !shot && _frames.count > 0)
            std::printf("window frames: %ld, mean %.3f ms, worst %.3f ms at %.1f s of play, %ld over 8 ms\n",
                        _frames.count, _frames.totalMs / static_cast<double>(_frames.count), _frames.worstMs,
                        _frames.worstAt, _frames.over8ms);
        if (_script) {
            // Lines left when the run ran its length did not get their turn.
            if (_ranOut) _script->End();
            // Asked after End, so that a failure raised there counts too. A script failure
            // replaces whatever code the run returned.
            if (_script->failed()) {
                std::fprintf(stderr, "waveforge: %s\n", _script->error().c_str());
                rc = 3;
            }
        }
        // Written before Quit, so the dump shows the tree as play left it. A failed dump gives 1
        // only when the code is still 0, which keeps a script's 3.
        if (!_options.dumpTree.empty() && !WriteTreeDump(host.root(), _options.dumpTree) && rc == 0) rc = 1;
        host.Quit();
        RectSizeForText::measure = nullptr;
        return rc;
    }

    // Scripted play: the lines due at `playTime` act before that frame. False ends the run.
    bool PlayScript(double playTime, scene::GameHost& host) {
        if (!_script) return true;
        // The player gets a null root until the main scene is ready.
        _script->Frame(playTime, host.mainSceneReady() ? host.root() : nullptr);
        // Without --seconds the script's end is the end of the run. With it the run goes on to its
        // full time, even when the script is over.
        return !_script->failed() && !(_options.seconds < 0 && _script->over(playTime));
    }

    int Screenshot(scene::GameHost& host) {
        // A script without --seconds plays to its end; otherwise a few seconds of battle.
        const double seconds = _options.seconds >= 0 ? _options.seconds : (_script ? -1 : 5.0);
        // Adding a half rounds to the nearest frame: 2.5 seconds gives 150 frames, and 0.51 gives
        // 30.6 and so 31. The limitless -1 arises only with a script, which then ends the loop.
        const long frames = seconds < 0 ? -1 : static_cast<long>(seconds * 60.0 + 0.5);
        for (long f = 0; frames < 0 || f < frames; ++f) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) return 0;
            if (!PlayScript(static_cast<double>(f) / 60.0, host)) break;
            // A fixed step instead of measured time, so each frame advances the game equally
            // however fast the machine is.
            host.Frame(static_cast<float>(kStep));
            // Drawing now and then keeps the art and text caches as a real run has them.
            if (f % 30 == 0) {
                _renderer->Draw(host.root(), true);
                _renderer->EndFrame();
            }
        }
        // The loop stops one frame short of the end: 150 frames offer the script the times 0 to
        // 149 / 60, and this call offers 2.5. A true result makes Play close the script with End.
        _ranOut = frames >= 0 && PlayScript(static_cast<double>(frames) / 60.0, host);
        _renderer->Draw(host.root(), true);
        return SavePng(_options.screenshot) ? 0 : 1;
    }

    bool SavePng(const std::string& path) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_sdl, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!s) return false;
        // Read before the present below, because SDL leaves the back buffer's content undefined
        // after presenting. The surface and the read name the same pixel format, so the bytes fit
        // as they come.
        bool ok = SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0;
        ok = ok && IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "waveforge: cannot write %s: %s\n", path.c_str(), SDL_GetError());
        SDL_FreeSurface(s);
        SDL_RenderPresent(_sdl);
        return ok;
    }

    int Interactive(scene::GameHost& host, XdgUrlOpener& opener) {
        const Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        const Uint64 started = last;
        double overlayTimer = 0, frameMs = 0, reapTimer = 0, playTime = 0;
        std::string overlay;
        bool running = true;
        // Read from the window at the start, because focus events tell only of changes.
        _focused = (SDL_GetWindowFlags(_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
        while (running) {
            // Worked out anew each frame, since focus, hiding and the game's target can change. At
            // 60 frames and 1,000,000,000 ticks a second it is 16,666,666 ticks.
            const Uint64 frameTicks = freq / static_cast<Uint64>(FrameRate());
            SDL_Event e;
            while (SDL_PollEvent(&e)) running = Handle(e, host) && running;
            if (!running) break;

            const Uint64 now = SDL_GetPerformanceCounter();
            // A long stall (a dragged window, a debugger) counts as one short frame, not a leap.
            const double dt = std::min(0.1, static_cast<double>(now - last) / static_cast<double>(freq));
            last = now;
            if (!PlayScript(playTime, host)) break;
            // Adds up the capped steps, so a stall of 3 seconds adds 0.1. Scripts follow this
            // time, while --seconds is held against the real clock.
            playTime += dt;
            const Uint64 work = SDL_GetPerformanceCounter();
            host.Frame(static_cast<float>(dt));
            if (!_hidden) {
                const Uint64 t0 = SDL_GetPerformanceCounter();
                // An unchanged picture is not drawn or presented again.
                const bool drawn = _renderer->Draw(host.root(), _showOverlay);
                if (drawn && _showOverlay) _renderer->DrawOverlay(overlay);
                _renderer->EndFrame();
                // A moving average that starts at 0: a first draw of 10 ms shows as 1 ms, a second
                // as 1.9 ms. Passes that left the picture unchanged count as well.
                frameMs = frameMs * 0.9 + 0.1 * 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - t0) /
                                              static_cast<double>(freq);
                if (drawn) SDL_RenderPresent(_sdl);
            }
            // What the frame itself cost (the game and the drawing, not the wait for the next).
            const double workMs =
                1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - work) / static_cast<double>(freq);
            // The start (data, scene building, first textures) is not a frame of play.
            if (host.mainSceneReady() && playTime > 2) _frames.Add(workMs, playTime);
            overlayTimer += dt;
            if (overlayTimer > 0.5) {
                overlayTimer = 0;
                char buf[96];
                std::snprintf(buf, sizeof buf, "%.2f ms draw  %zu textures", frameMs, _renderer->stats().textures);
                overlay = buf;
            }
            reapTimer += dt;
            if (reapTimer > 2) {
                reapTimer = 0;
                opener.Reap();
            }
            if (_options.seconds >= 0 &&
                static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(freq) >=
                    _options.seconds) {
                // Play time has moved on since the script was last offered it, so lines that came
                // due during this frame get their turn here.
                _ranOut = PlayScript(playTime, host);
                break;
            }
            // Sleep until the next frame is due; input wakes us early and is handled at once.
            for (;;) {
                const Uint64 t = SDL_GetPerformanceCounter();
                // Counted from the start of this frame, so the work already done comes off the
                // wait, and events handled meanwhile do not push the next frame back.
                const Uint64 due = last + frameTicks;
                if (t >= due) break;
                // Rounded down to whole milliseconds: with 6.4 ms left it waits 6. The last
                // fraction is spent yielding, as a wait of a full millisecond would overshoot.
                const int ms = static_cast<int>((due - t) * 1000 / freq);
                if (ms <= 0) {
                    SDL_Delay(0);
                    continue;
                }
                if (SDL_WaitEventTimeout(&e, ms)) {
                    running = Handle(e, host);
                    // Leaves only the waiting loop; the condition of the outer loop then ends the
                    // run.
                    if (!running) break;
                }
            }
        }
        return 0;
    }

    // The frames of the window's run, for --report: how many, and the slowest with when.
    struct FrameTimes {
        long count = 0;
        double totalMs = 0, worstMs = 0, worstAt = 0;
        long over8ms = 0;
        void Add(double ms, double at) {
            ++count;
            totalMs += ms;
            // A frame of exactly 8 ms is not over. Below, of equally slow frames the first keeps
            // its time.
            over8ms += ms > 8 ? 1 : 0;
            if (ms > worstMs) {
                worstMs = ms;
                worstAt = at;
            }
        }
    } _frames;

    int FrameRate() const {
        const int fps = engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : 60;
        // The rates are upper limits: a target of 60 becomes 12 hidden and 15 unfocused, while a
        // target of 10 stays 10 in both. Hidden is tested first, so it wins whatever the focus
        // flag says.
        if (_hidden) return std::min(fps, kHiddenRate);
        return _focused ? fps : std::min(fps, kUnfocusedRate);
    }

    // Needed after each size change, because mouse and finger positions are mapped through the
    // renderer's letterbox.
    void UpdateOutputSize() {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(_sdl, &pw, &ph);
        _renderer->SetOutputSize(pw, ph);
    }

    // Mouse positions come in window points. On a display with two pixels to a point, 100 becomes
    // pixel 200 before the letterbox turns it into a canvas position.
    engine::Vec2 ToCanvas(float windowX, float windowY) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        SDL_GetRendererOutputSize(_sdl, &pw, &ph);
        return _renderer->letterbox().ToCanvas(Letterbox::PointsToPixels({windowX, windowY}, ww, wh, pw, ph));
    }

    int FingerId(SDL_FingerID id, bool create) {
        auto it = _fingers.find(id);
        if (it != _fingers.end()) return it->second;
        // A move or release of a finger whose press was not seen gets -1, which the caller drops.
        if (!create) return -1;
        // Pointer ids: 0 is the mouse, fingers count from 1.
        int n = 1;
        // Takes the lowest free number: with 1 and 2 down, lifting 1 lets the next finger be 1
        // again.
        for (;; ++n) {
            bool used = false;
            for (auto& [k, v] : _fingers) used = used || v == n;
            if (!used) break;
        }
        _fingers[id] = n;
        return n;
    }

    bool Handle(const SDL_Event& e, scene::GameHost& host) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id. Without the test a finger
            // would press twice, as itself and as pointer 0.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                _pointer.Press(0, ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so hovering moves no pointer.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                _pointer.Move(0, ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                _pointer.Release(0, ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The wheel event's own x and y are scroll amounts, so the cursor's position has to be
            // asked for.
            SDL_GetMouseState(&mx, &my);
            _pointer.Wheel(ToCanvas(static_cast<float>(mx), static_cast<float>(my)), e.wheel.preciseY);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pw = 0, ph = 0;
            SDL_GetRendererOutputSize(_sdl, &pw, &ph);
            // SDL gives finger positions as fractions of the window, so they scale straight to
            // pixels: 0.5 on an output 1080 wide is pixel 540.
            const engine::Vec2 p = _renderer->letterbox().ToCanvas(
                {e.tfinger.x * static_cast<float>(pw), e.tfinger.y * static_cast<float>(ph)});
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN)
                _pointer.Press(id, p);
            else if (e.type == SDL_FINGERMOTION)
                _pointer.Move(id, p);
            else {
                _pointer.Release(id, p);
                // Frees the number for the next finger, after the release has used it.
                _fingers.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            Key(e.key, host);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                UpdateOutputSize();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                // Unchanged pictures are not presented again, so the renderer must be told that
                // the window's content needs restoring.
                _renderer->Invalidate();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The release may happen over another window and not be reported here, which would
                // leave a press held.
                _pointer.CancelAll();
                _focused = false;
                host.Focus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _focused = true;
                host.Focus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                _hidden = true;
                host.Pause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                // A window also reports being shown without having been hidden. The flag is tested
                // before it is cleared, so the game is resumed only after a pause.
                if (_hidden) host.Pause(false);
                _hidden = false;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
        return true;
    }

    void Key(const SDL_KeyboardEvent& k, scene::GameHost& host) {
        // A key held down acts once.
        if (k.repeat) return;
        const SDL_Keycode key = k.keysym.sym;
        // The game's own keys go by name, as a script's do.
        if (scene::PressKey(host.root(), KeyName(key))) return;
        if (key == SDLK_F3) {
            // The client's own keys come after the game's, so a key the game has taken does not
            // reach them.
            _showOverlay = !_showOverlay;
        } else if (key == SDLK_F12) {
            engine::Object* root = host.root();
            // Does nothing while there is no root or no panel in it.
            if (auto* dev = root ? root->GetComponentInChildren<devtools::DevPanel>(true) : nullptr) dev->Toggle();
        } else if (key == SDLK_F11) {
            _fullscreen = !_fullscreen;
            SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
    }

    // Held by reference, so the caller's options must last as long as this object.
    const Options& _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<TextCache> _text;
    std::unique_ptr<Renderer> _renderer;
    engine::ui::Pointer _pointer;
    // SDL's finger ids with the pointer numbers given to them; an entry lasts from press to
    // release.
    std::map<SDL_FingerID, int> _fingers;
    bool _hidden = false;
    bool _focused = true;
    bool _showOverlay = false;
    bool _fullscreen = false;
    // Filled by Run before the window opens, then moved into the player by Play.
    std::optional<Script> _scriptText;
    // Empty in a run without a script, which PlayScript then never ends.
    std::optional<ScriptPlayer> _script;
    bool _ranOut = false; // the run lasted its --seconds
};

} // namespace

// The object lasts for this one expression, within the life of the options it refers to.
int Run(const app::Options& options) { return Client(options).Run(); }

} // namespace app::client
