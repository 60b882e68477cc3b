// Draws the object tree with SDL_Renderer: every active object in drawing order, each of
// its widgets by kind (sprites, images with fills, texts, buttons, sliders, toggles,
// scroll lists with clipping), inside the letterboxed canvas. It only reads the tree.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/client/Letterbox.h"
#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {
class Object;
}

namespace app::client {

class TextCache;

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, TextCache& text);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The drawable size in pixels; call when the window changes.
    void SetOutputSize(int pixelW, int pixelH);
    const Letterbox& letterbox() const { return _lb; }

    // Draws the frame (no present). A frame that would come out exactly as the last one is
    // not drawn again unless forced, and the answer is false: nothing to present then, so
    // a still screen costs next to nothing.
    bool Draw(const engine::Object* root, bool force = false);
    // The next Draw draws whatever it finds (after the window was exposed or resized).
    void Invalidate() { _lastHash = 0; }
    // A line of text in the top-left corner (the frame-time overlay).
    void DrawOverlay(const std::string& text);
    void EndFrame();

    struct Stats {
        int widgets = 0;
        size_t textures = 0;
        size_t textureBytes = 0;
    };
    const Stats& stats() const { return _stats; }

private:
    struct Ctx {
        engine::Rect clip;   // canvas points
        float shift = 0;     // scroll offset of the lists above
        engine::Vec2 offset; // a pressed button's subtree sinks a little
        float rotation = 0;  // degrees, summed down the tree
        bool greyed = false; // inside a disabled button: its label and icons are dimmed too
    };
    // Drawing is recorded first, so an unchanged frame can be told by its hash.
    struct Cmd {
        enum class Kind : uint8_t { copy, fill, radial, clip, line } kind = Kind::copy;
        bool flip = false, hasSrc = false;
        int blend = 0; // SDL_BlendMode
        engine::Color color;
        SDL_Texture* texture = nullptr;
        int src[4] = {0, 0, 0, 0}; // texture pixels, or the clip rectangle
        float dst[4] = {0, 0, 0, 0};
        float rotation = 0, cx = 0, cy = 0, fill = 0;
    };
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };

    void Walk(const engine::Object& o, Ctx ctx);
    void DrawWidget(const engine::Object& o, engine::ui::Widget& w, const Ctx& ctx, Ctx& childCtx);
    void SetClip(const engine::Rect& canvasClip);
    const Tex* Art(const std::string& id, float w, float h);
    // `dst` in canvas points; `src` in texture pixels (null: all).
    void Copy(const Tex& t, engine::Rect dst, engine::Color color, float rotation, engine::Vec2 pivot, bool flip,
              const SDL_Rect* src = nullptr, bool additive = false);
    void FillRect(engine::Rect r, engine::Color c);
    // A straight stroke `width` points wide from `a` to `b`, in canvas points.
    void Line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);
    // A string laid out in `r` (canvas points) as a Text widget lays out its own, shadow
    // included; `wrapPx` is the wrapping width in pixels (0: one line).
    void Label(const std::string& s, int fontSize, bool bold, engine::Color color, int wrapPx, engine::ui::Align align,
               engine::Rect r, engine::Vec2 scale, bool greyed);
    void Radial(const Tex& t, engine::Rect dst, engine::Color color, float fill);
    void Execute(const Cmd& c);
    static uint64_t Hash(const std::vector<Cmd>& cmds);

    SDL_Renderer* _r;
    TextCache& _text;
    Letterbox _lb;
    std::unordered_map<std::string, Tex> _art;
    size_t _artBytes = 0;
    uint64_t _frame = 0;
    Stats _stats;
    std::vector<Cmd> _cmds;
    uint64_t _lastHash = 0;
};

} // namespace app::client
