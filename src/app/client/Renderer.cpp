// The tree walk and the drawing of each kind of widget.
#include "app/client/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/client/SpriteArt.h"
#include "app/client/TextCache.h"
#include "battle/ParticleEffect.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace app::client {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

// Past this the least recently drawn art goes; it is redrawn when needed again.
constexpr size_t kArtBudget = 20u << 20;
// Upper limit, in pixels, for either side of a cached bitmap. A larger widget still fills its
// rectangle: the copy stretches the bitmap over it.
constexpr int kMaxTexture = 2048;

// The comparisons are strict, so rectangles that merely share an edge do not overlap and the
// widget is culled.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The clamp comes before the cast because converting a float outside 0..255 to uint8_t is
// undefined. Fractions are cut off: 255 at k 0.75 gives 191.
Color Mod(Color c, float k, float alpha = 1) {
    auto m = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * k, 0.0f, 255.0f)); };
    return {m(c.r), m(c.g), m(c.b), static_cast<uint8_t>(std::clamp(c.a * alpha, 0.0f, 255.0f))};
}

constexpr std::string_view kDisabledButton = "button_grey";

// The label and icons of a disabled button: grey and a little faded, like its face.
Color Greyed(Color c) {
    // The weights add up to 10, so the sum stays a whole-number average before it is darkened to
    // 60%. White gives 255, then 153, and comes back as 153, 153, 161 with alpha 204.
    const uint8_t grey = static_cast<uint8_t>((c.r * 3 + c.g * 6 + c.b) / 10 * 0.6f);
    return {grey, grey, static_cast<uint8_t>(std::min(255, grey + 8)), static_cast<uint8_t>(c.a * 0.8f)};
}

// A slider drawn over the slider just before it (a health bar's health over its damage
// trail) shows no track of its own.
bool StackedSlider(const engine::Object& o, const ui::Slider& s) {
    // Looks one sibling back and no further. The rectangles must match exactly, so a bar that is
    // even slightly inset keeps its own track.
    const engine::Object* parent = o.parent();
    const int i = o.GetSiblingIndex();
    if (!parent || i == 0) return false;
    const engine::Object* prev = parent->child(static_cast<size_t>(i - 1));
    const auto* ps = prev ? prev->GetComponent<ui::Slider>() : nullptr;
    return ps && ps->screenRect() == s.screenRect();
}

} // namespace

// Neither the SDL renderer nor the text cache is owned here; both must outlive this object.
Renderer::Renderer(SDL_Renderer* renderer, TextCache& text) : _r(renderer), _text(text) {}

Renderer::~Renderer() {
    // Frees the art textures alone; text textures belong to the TextCache. This has to happen
    // before SDL_DestroyRenderer, which frees the renderer's textures itself.
    for (auto& [k, t] : _art)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// A new scale changes the pixel sizes in the art keys, so art is redrawn at the new size on
// demand. Bitmaps of the old size stay in the cache until EndFrame evicts them.
void Renderer::SetOutputSize(int pixelW, int pixelH) {
    _lb = Letterbox(pixelW, pixelH);
    Invalidate();
}

void Renderer::SetClip(const Rect& c) {
    // Recorded like any drawing, so it applies when the frame is played back, in order.
    const Rect p = _lb.ToPixels(c);
    // The start is rounded down and the end up, so partly covered pixels stay inside the clip. A
    // span from 10.4 to 30.6 becomes start 10, width 21.
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    Cmd cmd;
    cmd.kind = Cmd::Kind::clip;
    cmd.src[0] = x0;
    cmd.src[1] = y0;
    cmd.src[2] = std::max(0, static_cast<int>(std::ceil(p.x + p.w)) - x0);
    cmd.src[3] = std::max(0, static_cast<int>(std::ceil(p.y + p.h)) - y0);
    _cmds.push_back(cmd);
}

// Finds or draws the bitmap for an id at a pixel size, keyed like "knob@33x33". The pointer stays
// good while more art is added, since unordered_map does not move its elements; entries are erased
// in EndFrame, after the recorded commands have been played.
const Renderer::Tex* Renderer::Art(const std::string& id, float w, float h) {
    // Drawn at the size it shows on screen (crisp on HiDPI), whatever the object's scale.
    const int pw = std::clamp(static_cast<int>(std::lround(w * _lb.scale())), 1, kMaxTexture);
    const int ph = std::clamp(static_cast<int>(std::lround(h * _lb.scale())), 1, kMaxTexture);
    std::string key = id;
    key.push_back('@');
    key.append(std::to_string(pw)).push_back('x');
    key.append(std::to_string(ph));
    auto it = _art.find(key);
    if (it == _art.end()) {
        const SpriteArt::Bitmap bmp = SpriteArt::Draw(id, pw, ph);
        Tex t;
        t.texture = SDL_CreateTexture(_r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bmp.w, bmp.h);
        // A failed creation is cached too, with a null texture: callers get null and skip the
        // drawing, and the bitmap is not redrawn on each frame until the entry is evicted.
        if (t.texture) {
            SDL_UpdateTexture(t.texture, nullptr, bmp.pixels.data(), bmp.w * 4);
            SDL_SetTextureBlendMode(t.texture, bmp.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        }
        t.w = bmp.w;
        t.h = bmp.h;
        t.opaque = bmp.opaque;
        t.bytes = static_cast<size_t>(bmp.w) * static_cast<size_t>(bmp.h) * 4;
        _artBytes += t.bytes;
        it = _art.emplace(std::move(key), t).first;
    }
    // Stamped while recording, so art stays fresh even on frames that Draw then decides not to
    // execute.
    it->second.lastUsed = _frame;
    return it->second.texture ? &it->second : nullptr;
}

// Records one textured rectangle. `dst` is in canvas points and `pivot` is a fraction of it,
// turned below into the pixel offset that SDL rotates around. Fully transparent or empty
// rectangles leave no command, so they do not affect the frame's hash either.
void Renderer::Copy(const Tex& t, Rect dst, Color color, float rotation, Vec2 pivot, bool flip, const SDL_Rect* src,
                    bool additive) {
    if (color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    Rect p = _lb.ToPixels(dst);
    // Art is drawn at its on-screen size rounded to whole pixels; placed on whole pixels
    // at exactly that size it is copied pixel for pixel instead of resampled (blurred, and
    // the software renderer's slow path) to a fraction of a pixel less.
    const float sw = static_cast<float>(src ? src->w : t.w), sh = static_cast<float>(src ? src->h : t.h);
    // Rounding a size to whole pixels moves it by at most half a pixel; the extra 0.001 absorbs
    // float error. A 63.7 pixel wide widget has 64 pixel art and is placed at 64. Anything further
    // off is meant to be stretched and keeps its exact rectangle.
    if (rotation == 0 && std::fabs(p.w - sw) <= 0.501f && std::fabs(p.h - sh) <= 0.501f)
        p = {std::round(p.x), std::round(p.y), sw, sh};
    Cmd c;
    c.kind = Cmd::Kind::copy;
    c.texture = t.texture;
    c.color = color;
    // Blending is skipped for opaque art at full alpha. At alpha 254 or less even opaque art must
    // blend, or its fade would not show.
    c.blend = additive ? SDL_BLENDMODE_ADD : (t.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    c.dst[0] = p.x;
    c.dst[1] = p.y;
    c.dst[2] = p.w;
    c.dst[3] = p.h;
    if (src) {
        c.hasSrc = true;
        c.src[0] = src->x;
        c.src[1] = src->y;
        c.src[2] = src->w;
        c.src[3] = src->h;
    }
    c.rotation = rotation;
    c.flip = flip;
    c.cx = pivot.x * p.w;
    c.cy = pivot.y * p.h;
    _cmds.push_back(c);
    // Counts recorded drawings, not widgets: an interactive slider can add three, a text with a
    // shadow two. Clip commands are not counted.
    ++_stats.widgets;
}

void Renderer::FillRect(Rect r, Color color) {
    if (color.a == 0 || r.w <= 0 || r.h <= 0) return;
    const Rect p = _lb.ToPixels(r);
    Cmd c;
    c.kind = Cmd::Kind::fill;
    c.color = color;
    c.dst[0] = p.x;
    c.dst[1] = p.y;
    c.dst[2] = p.w;
    c.dst[3] = p.h;
    _cmds.push_back(c);
    ++_stats.widgets;
}

void Renderer::Line(Vec2 a, Vec2 b, float width, Color color) {
    if (color.a == 0 || width <= 0) return;
    // The stroke width travels as the width of a rectangle so that ToPixels scales it along with
    // the start point.
    const Rect pa = _lb.ToPixels({a.x, a.y, width, 0}), pb = _lb.ToPixels({b.x, b.y, 0, 0});
    Cmd c;
    c.kind = Cmd::Kind::line;
    c.color = color;
    // For a line, `dst` holds the two end points, not a position and size.
    c.dst[0] = pa.x;
    c.dst[1] = pa.y;
    c.dst[2] = pb.x;
    c.dst[3] = pb.y;
    c.fill = pa.w; // the width in pixels
    _cmds.push_back(c);
    ++_stats.widgets;
}

// Records a pie-shaped share of the art, `fill` being the part of a full turn. The tint is kept in
// the command and goes into the vertices when it is executed.
void Renderer::Radial(const Tex& t, Rect dst, Color color, float fill) {
    if (fill <= 0) return;
    const Rect p = _lb.ToPixels(dst);
    Cmd c;
    c.kind = Cmd::Kind::radial;
    c.texture = t.texture;
    c.color = color;
    c.dst[0] = p.x;
    c.dst[1] = p.y;
    c.dst[2] = p.w;
    c.dst[3] = p.h;
    c.fill = fill;
    _cmds.push_back(c);
    ++_stats.widgets;
}

// Folds each field of the commands into one number by xor and multiply, so their order counts as
// well as their content. A field added to Cmd that affects drawing must be mixed in here, or a
// change in it alone would leave the old frame on screen.
uint64_t Renderer::Hash(const std::vector<Cmd>& cmds) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    // Floats are compared by bit pattern. 0 and -0 therefore differ, which costs at most a
    // needless redraw.
    auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return static_cast<uint64_t>(u);
    };
    for (const Cmd& c : cmds) {
        // The fields are shifted to separate bits: kind in 0 to 7, flip in 8, hasSrc in 9 and the
        // blend mode from 10 up.
        mix(static_cast<uint64_t>(c.kind) | static_cast<uint64_t>(c.flip) << 8 | static_cast<uint64_t>(c.hasSrc) << 9 |
            static_cast<uint64_t>(c.blend) << 10);
        // Alpha is widened before the shift because 255 << 24 does not fit a 32-bit int.
        mix(static_cast<uint64_t>(c.color.r) | c.color.g << 8 | c.color.b << 16 |
            static_cast<uint64_t>(c.color.a) << 24);
        // Textures are told apart by address. New pixels uploaded into an existing texture would
        // not count as a change; Art avoids this by making a new texture for each new key.
        mix(reinterpret_cast<uintptr_t>(c.texture));
        for (int v : c.src) mix(static_cast<uint64_t>(static_cast<uint32_t>(v)));
        for (float v : c.dst) mix(bits(v));
        mix(bits(c.rotation));
        mix(bits(c.cx));
        mix(bits(c.cy));
        mix(bits(c.fill));
    }
    return h | 1; // never 0, which means "draw whatever comes"
}

// Plays back one command. Coordinates are already output pixels, and each kind reads `src`, `dst`
// and `fill` in its own way, as set by the method that recorded it.
void Renderer::Execute(const Cmd& c) {
    const SDL_FRect d{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
    switch (c.kind) {
    case Cmd::Kind::clip: {
        const SDL_Rect r{c.src[0], c.src[1], c.src[2], c.src[3]};
        // The clip stays in force for the commands that follow, until the next clip command
        // replaces it.
        SDL_RenderSetClipRect(_r, &r);
        return;
    }
    case Cmd::Kind::fill:
        SDL_SetRenderDrawBlendMode(_r, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(_r, &d);
        return;
    case Cmd::Kind::copy: {
        // Tint, alpha and blend mode are stored on the texture, which many commands may share.
        // They are set for each copy so that one widget's tint does not carry over to the next.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.blend));
        const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
        if (c.rotation == 0 && !c.flip) {
            SDL_RenderCopyF(_r, c.texture, c.hasSrc ? &src : nullptr, &d);
        } else {
            const SDL_FPoint center{c.cx, c.cy};
            SDL_RenderCopyExF(_r, c.texture, c.hasSrc ? &src : nullptr, &d, c.rotation, &center,
                              c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        return;
    }
    case Cmd::Kind::line: {
        // A quad around the segment, half the width to each side.
        const float dx = c.dst[2] - c.dst[0], dy = c.dst[3] - c.dst[1];
        const float len = std::sqrt(dx * dx + dy * dy);
        // A segment of no length has no direction, and dividing by its length would spoil the
        // corners.
        if (len <= 0) return;
        // The segment's normal, scaled to half the width. A level line from (0, 0) to (10, 0) with
        // width 4 gives (0, 2), so the quad spans y from -2 to 2.
        const float nx = -dy / len * c.fill / 2, ny = dx / len * c.fill / 2;
        const SDL_Color col{c.color.r, c.color.g, c.color.b, c.color.a};
        const SDL_Vertex v[4] = {{{c.dst[0] + nx, c.dst[1] + ny}, col, {0, 0}},
                                 {{c.dst[0] - nx, c.dst[1] - ny}, col, {0, 0}},
                                 {{c.dst[2] - nx, c.dst[3] - ny}, col, {0, 0}},
                                 {{c.dst[2] + nx, c.dst[3] + ny}, col, {0, 0}}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_r, nullptr, v, 4, order, 6);
        return;
    }
    case Cmd::Kind::radial:
        break;
    }
    // A fan from the centre, clockwise from twelve o'clock, over the filled share.
    const float px = c.dst[0], py = c.dst[1], pw = c.dst[2], ph = c.dst[3];
    const float cx = px + pw / 2, cy = py + ph / 2;
    const SDL_Color col{c.color.r, c.color.g, c.color.b, c.color.a};
    // A full turn gets 48 slices of 7.5 degrees and a quarter turn 12. The minimum of three keeps
    // a sliver such as 0.02, which would round down to none, visible.
    const int steps = std::max(3, static_cast<int>(48 * c.fill));
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<size_t>(steps) * 3);
    auto at = [&](float a) {
        // The point on the rectangle's edge in direction a.
        const float dx = std::sin(a), dy = -std::cos(a);
        const float k = std::min(std::fabs(dx) > 1e-4f ? (pw / 2) / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-4f ? (ph / 2) / std::fabs(dy) : 1e9f);
        const float x = cx + dx * k, y = cy + dy * k;
        // The texture coordinate is the point's relative place in the rectangle, so the art is
        // uncovered by the sweep and not bent around it.
        return SDL_Vertex{{x, y}, col, {(x - px) / pw, (y - py) / ph}};
    };
    const float total = 2 * static_cast<float>(M_PI) * std::min(1.0f, c.fill);
    for (int i = 0; i < steps; ++i) {
        v.push_back(SDL_Vertex{{cx, cy}, col, {0.5f, 0.5f}});
        v.push_back(at(total * static_cast<float>(i) / static_cast<float>(steps)));
        v.push_back(at(total * static_cast<float>(i + 1) / static_cast<float>(steps)));
    }
    // The tint is already in the vertices, so modulation left on this shared texture by an earlier
    // copy is set back to neutral.
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_RenderGeometry(_r, c.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Records the whole tree, hashes the commands and plays them only if the hash changed or `force`
// is set. Recording touches no pixels, so returning early leaves the target as it was.
bool Renderer::Draw(const engine::Object* root, bool force) {
    _stats.widgets = 0;
    _cmds.clear();
    const Rect canvas{0, 0, Letterbox::kCanvasWidth, Letterbox::kCanvasHeight};
    // Without bars the clear paints the canvas colour itself: one full-screen pass fewer.
    int ow = 0, oh = 0;
    // Bars are judged against the real output size. The half-pixel tolerance keeps a viewport of
    // 1079.6 in a 1080 pixel output from counting as having one.
    SDL_GetRendererOutputSize(_r, &ow, &oh);
    const Rect& vp = _lb.viewport();
    const bool bars =
        vp.x > 0 || vp.y > 0 || vp.w + 0.5f < static_cast<float>(ow) || vp.h + 0.5f < static_cast<float>(oh);
    // Recorded before the clip and the tree, so it lies beneath everything. The clear then has the
    // bar colour, and the clip that follows keeps widgets from drawing onto the bars.
    if (bars) FillRect(canvas, SpriteArt::kClear);
    SetClip(canvas);
    if (root) {
        Ctx ctx;
        ctx.clip = canvas;
        Walk(*root, ctx);
    }
    const uint64_t h = Hash(_cmds);
    if (!force && h == _lastHash) return false;
    // Stored just before executing, so the next call compares against what was really drawn.
    _lastHash = h;
    SDL_RenderSetClipRect(_r, nullptr);
    const Color clear = bars ? SpriteArt::kLetterbox : SpriteArt::kClear;
    SDL_SetRenderDrawColor(_r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_r);
    for (const Cmd& c : _cmds) Execute(c);
    // Leaves no clip behind for whatever is drawn next.
    SDL_RenderSetClipRect(_r, nullptr);
    return true;
}

// Draws an object, then its children over it. `ctx` is passed by value, so changes made for one
// subtree cannot leak into its siblings. An inactive object hides its whole subtree.
void Renderer::Walk(const engine::Object& o, Ctx ctx) {
    if (!o.activeSelf()) return;
    ctx.rotation += o.localRotation;
    // Widgets draw with `ctx` but write into `childCtx`. A list's clip and scroll, or a button's
    // press, thus affect the children and not the widget itself.
    Ctx childCtx = ctx;
    for (auto& b : o.behaviours()) {
        auto* w = dynamic_cast<ui::Widget*>(b.get());
        // A disabled widget is skipped but the children are still walked; a disabled list
        // therefore neither clips nor scrolls them.
        if (w && w->enabled()) DrawWidget(o, *w, ctx, childCtx);
    }
    if (o.childCount() == 0) return;
    const bool clipped = !(childCtx.clip == ctx.clip);
    if (clipped) SetClip(childCtx.clip);
    // Nothing can show through an empty clip, so the subtree is not walked at all.
    if (childCtx.clip.w > 0 && childCtx.clip.h > 0) {
        std::vector<engine::Object*> order;
        engine::ui::Pointer::ChildrenInDrawOrder(o, order);
        for (engine::Object* c : order) Walk(*c, childCtx);
    }
    // Playback has one current clip, so the outer one must be put back before the next sibling
    // draws.
    if (clipped) SetClip(ctx.clip);
}

// Tries the widget kinds in turn; the first match draws and returns. Buttons and lists update
// `childCtx` before or regardless of the visibility test, because children may need it even where
// the widget itself lies outside the clip.
void Renderer::DrawWidget(const engine::Object& o, ui::Widget& w, const Ctx& ctx, Ctx& childCtx) {
    Rect r = w.screenRect();
    r.x += ctx.offset.x;
    // Scrolling down by 30 raises the content by 30, hence the minus.
    r.y += ctx.offset.y - ctx.shift;
    const bool visible = Overlaps(r, ctx.clip);

    if (auto* s = dynamic_cast<ui::Sprite*>(&w)) {
        if (!visible || s->id.empty()) return;
        SpriteArt::Pose pose;
        if (auto* anim = o.GetComponent<engine::SkeletonAnimation>(); anim && anim->isPlaying())
            pose = SpriteArt::PoseFor(anim->currentTrack(), anim->trackTime(), anim->Duration(anim->currentTrack()),
                                      s->id);
        // Overrides the alpha, and for a burst the scale, of a skeleton pose; its offset and
        // rotation are kept.
        if (auto* fx = o.GetComponent<ParticleEffect>(); fx && fx->isPlaying()) {
            // A burst swells and fades over its lifetime; a looping one shimmers.
            if (fx->loop || fx->duration <= 0) {
                // Swings between 0.5 and 1. The changing alpha also changes the hash, so the frame
                // keeps being redrawn while a looping effect plays.
                pose.alpha = 0.75f + 0.25f * std::sin(engine::Time::time * 18);
            } else {
                // Halfway through, k is 0.5: scale 0.95 and alpha 0.75. At the end the scale is
                // 1.3 and the alpha 0, which Copy drops.
                const float k = std::clamp(fx->elapsed() / fx->duration, 0.0f, 1.0f);
                pose.scale = {0.6f + 0.7f * k, 0.6f + 0.7f * k};
                pose.alpha = 1 - k * k;
            }
        }
        // Mirrors the pose's sideways offset and rotation to match the way the sprite faces.
        // Left-facing art that is also flipped gives +1 again.
        const float facing = (SpriteArt::FacesLeft(s->id) ? -1.0f : 1.0f) * (s->flipX ? -1.0f : 1.0f);
        // Uses the widget's own size, not the scaled rectangle, so an object whose scale is
        // animated reuses one texture instead of filling the cache with a new one per step.
        const Tex* t = Art(s->id, s->size.x, s->size.y);
        if (!t) return;
        Rect d = r;
        d.w *= pose.scale.x;
        d.h *= pose.scale.y;
        // Scales around the pivot. With pivot 0.5, going from 100 to 80 wide moves the left edge
        // by 10; with pivot 1 the right edge stays put.
        d.x = r.x + s->pivot.x * (r.w - d.w) + pose.offset.x * facing;
        d.y = r.y + s->pivot.y * (r.h - d.h) + pose.offset.y;
        Copy(*t, d, Mod(s->color, 1, pose.alpha), ctx.rotation + pose.rotation * facing, s->pivot, s->flipX, nullptr,
             SpriteArt::Additive(s->id));
        return;
    }
    if (auto* img = dynamic_cast<ui::Image*>(&w)) {
        if (!visible) return;
        // An image with no art is a flat rectangle; its fill amount and rotation play no part.
        if (img->sprite.empty()) {
            FillRect(r, img->color);
            return;
        }
        const Tex* t = Art(img->sprite, img->size.x, img->size.y);
        if (!t) return;
        const float fill = img->fillMethod == ui::FillMethod::none ? 1.0f : std::clamp(img->fillAmount, 0.0f, 1.0f);
        // A complete ring takes the ordinary copy below, which also handles rotation and flipping.
        if (img->fillMethod == ui::FillMethod::radial360 && fill < 1) {
            Radial(*t, r, img->color, fill);
            return;
        }
        if (fill <= 0) return;
        // Source and destination are cut by the same share, so a partial fill uncovers the art
        // without squeezing it.
        SDL_Rect src{0, 0, t->w, t->h};
        Rect d = r;
        if (img->fillMethod == ui::FillMethod::horizontal) {
            // At least one texture pixel is kept, so a tiny fill never asks for an empty source. A
            // 200 pixel texture at 0.25 uses 50.
            src.w = std::max(1, static_cast<int>(std::lround(t->w * fill)));
            d.w = r.w * fill;
        } else if (img->fillMethod == ui::FillMethod::vertical) {
            src.h = std::max(1, static_cast<int>(std::lround(t->h * fill)));
            // Vertical fills rise from the bottom. At 0.3 of a 100 pixel texture the source is
            // rows 70 to 99, and the destination starts lower to match.
            src.y = t->h - src.h;
            d.h = r.h * fill;
            d.y = r.y + r.h - d.h;
        }
        Copy(*t, d, ctx.greyed ? Greyed(img->color) : img->color, ctx.rotation, img->pivot, img->flipX, &src,
             SpriteArt::Additive(img->sprite));
        return;
    }
    if (auto* text = dynamic_cast<ui::Text*>(&w)) {
        if (!visible) return;
        // The wrapping width leaves out the object's scale, which Label applies to the finished
        // texture. Scaling a text therefore does not move its line breaks.
        const int wrap = text->wrap ? static_cast<int>(text->size.x * _lb.scale()) : 0;
        Label(text->text, text->fontSize, text->bold, text->color, wrap, text->align, r, o.lossyScale(), ctx.greyed);
        return;
    }
    if (auto* chart = dynamic_cast<ui::Chart*>(&w)) {
        if (!visible) return;
        // The chart's own layout, moved with its subtree (a pressed button, a scrolled list).
        const Rect home = chart->screenRect();
        // ToCanvas and plotRect work in the chart's unmoved layout, so the same shift is added to
        // the results of both.
        const Vec2 shift{r.x - home.x, r.y - home.y};
        auto at = [&](Vec2 p) { return chart->ToCanvas(p) + shift; };
        Rect a = chart->plotRect();
        a.x += shift.x;
        a.y += shift.y;
        const int fs = chart->fontSize;
        const float lh = static_cast<float>(fs) + 6;
        constexpr ui::Align right = ui::Align::right, center = ui::Align::center, left = ui::Align::left;
        for (const ui::Chart::Tick& t : chart->yTicks) {
            // One line across the plot per tick, with the label right-aligned and centred on it in
            // height.
            const float y = at({chart->xMin, t.value}).y;
            FillRect({a.x, y, a.w, 1}, chart->gridColor);
            Label(t.text, fs, false, chart->labelColor, 0, right, {r.x, y - lh / 2, chart->leftMargin - 8, lh}, {1, 1},
                  false);
        }
        for (const ui::Chart::Tick& t : chart->xTicks) {
            // The label box is centred on the tick. Label does not cut text to its box, so a
            // longer one spills evenly to both sides.
            const float x = at({t.value, chart->yMin}).x;
            FillRect({x - 1, a.y + a.h, 2, 6}, chart->axisColor);
            Label(t.text, fs, false, chart->labelColor, 0, center, {x - 40, a.y + a.h + 6, 80, lh}, {1, 1}, false);
        }
        // The axes come after the grid so that they cover the ends of its lines.
        FillRect({a.x - 1, a.y, 2, a.h + 1}, chart->axisColor);
        FillRect({a.x - 1, a.y + a.h - 1, a.w + 1, 2}, chart->axisColor);
        // The value axis's title sits at its top, right of the axis, clear of its labels.
        Label(chart->yTitle, fs, true, chart->labelColor, 0, left, {a.x + 8, r.y, a.w - 8, chart->topMargin}, {1, 1},
              false);
        Label(chart->xTitle, fs, true, chart->labelColor, 0, center, {a.x, r.y + r.h - lh, a.w, lh}, {1, 1}, false);
        // The line, with a square at each point so that the joins show no notch.
        const float lw = chart->lineWidth;
        // Written as i + 1 < size because size() - 1 would wrap around for an empty chart. A
        // single point gives no line, just its square.
        for (size_t i = 0; i + 1 < chart->points.size(); ++i)
            Line(at(chart->points[i]), at(chart->points[i + 1]), lw, chart->lineColor);
        for (const Vec2& p : chart->points) {
            const Vec2 c = at(p);
            FillRect({c.x - lw, c.y - lw, 2 * lw, 2 * lw}, chart->lineColor);
        }
        return;
    }
    if (auto* b = dynamic_cast<ui::Button*>(&w)) {
        const bool disabled = !b->interactable;
        // Set before the visibility test and matched by the 2 points added to the face below, so
        // label and face sink together.
        if (b->pressed && !disabled) childCtx.offset.y += 2;
        if (disabled) childCtx.greyed = true;
        if (!visible) return;
        // A disabled button of the kit's shapes takes the grey face, whatever its colour;
        // other art (item backs, slots) is dimmed.
        const std::string& sprite = b->sprite.empty() ? std::string(SpriteArt::kDefaultButton) : b->sprite;
        // A prefix test: rfind starting at 0 can match at the very beginning of the name and
        // nowhere else.
        const bool kitButton = sprite.rfind("button", 0) == 0;
        const Tex* t = Art(disabled && kitButton ? std::string(kDisabledButton) : sprite, b->size.x, b->size.y);
        if (!t) return;
        Rect d = r;
        Color c = Color::White();
        if (disabled) {
            c = kitButton ? Color{200, 200, 206, 230} : Color{150, 150, 162, 230};
        } else if (b->pressed) {
            c = {214, 214, 214, 255};
            d.y += 2;
        }
        Copy(*t, d, c, ctx.rotation, b->pivot, false);
        return;
    }
    if (auto* s = dynamic_cast<ui::Slider*>(&w)) {
        if (!visible) return;
        // The look is picked from the names of the slider's object and its grandparent, so
        // renaming either can change the colours. A missing grandparent counts as an empty name.
        const engine::Object* owner = o.parent() ? o.parent()->parent() : nullptr;
        const SpriteArt::BarLook look = SpriteArt::SliderLook(o.name(), owner ? owner->name() : std::string(),
                                                              s->interactable, StackedSlider(o, *s));
        const float t = std::clamp(s->normalizedValue(), 0.0f, 1.0f);
        if (s->interactable) {
            // The track fills the middle 40% of the height. In a slider 20 high it runs from 6 to
            // 14, while the knob is 22 and reaches past the slider by 1 above and below.
            const Rect track{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.4f};
            if (const Tex* back = Art("bar_back", track.w, track.h)) Copy(*back, track, Color::White(), 0, {}, false);
            if (const Tex* fill = Art("slider_fill", track.w, track.h); fill && t > 0) {
                SDL_Rect src{0, 0, std::max(1, static_cast<int>(fill->w * t)), fill->h};
                Copy(*fill, {track.x, track.y, track.w * t, track.h}, look.fill, 0, {}, false, &src);
            }
            // The knob's centre follows the value, so at 0 and 1 half of it hangs over the end.
            const float k = r.h * 1.1f;
            if (const Tex* knob = Art("knob", k, k))
                Copy(*knob, {r.x + r.w * t - k / 2, r.y + (r.h - k) / 2, k, k}, look.knob, 0, {}, false);
            return;
        }
        if (look.showTrack) {
            // The dark border is a rectangle one point larger on each side, drawn first; the track
            // and then the fill go over it.
            FillRect({r.x - 1, r.y - 1, r.w + 2, r.h + 2}, {10, 6, 14, 230});
            FillRect(r, look.track);
        }
        FillRect({r.x, r.y, r.w * t, r.h}, look.fill);
        return;
    }
    if (auto* tg = dynamic_cast<ui::Toggle*>(&w)) {
        if (!visible) return;
        const float alpha = tg->interactable ? 1.0f : 0.6f;
        if (const Tex* pill = Art("pill", r.w, r.h))
            Copy(*pill, r, Mod(SpriteArt::ToggleColor(tg->isOn()), 1, alpha), 0, {}, false);
        // Leaves 3 points around the knob. In a 60 by 30 toggle it is 24 wide and starts at 3 when
        // off, at 33 when on.
        const float k = r.h - 6;
        const float x = tg->isOn() ? r.x + r.w - k - 3 : r.x + 3;
        if (const Tex* knob = Art("knob", k, k))
            Copy(*knob, {x, r.y + 3, k, k}, Mod(Color::White(), 1, alpha), 0, {}, false);
        return;
    }
    if (auto* list = dynamic_cast<ui::ScrollList*>(&w)) {
        // Intersected with the clip from above, so an inner list cannot draw outside an outer one.
        // The scroll offsets add up in the same way.
        childCtx.clip = engine::ui::Pointer::Intersect(ctx.clip, r);
        childCtx.shift = ctx.shift + list->scrollOffset;
        // With nothing to scroll there is no indicator, and the division by maxOffset() below is
        // avoided.
        if (visible && list->maxOffset() > 0) {
            // A slim position indicator on the right edge.
            const float view = r.h * r.h / std::max(r.h, list->contentHeight);
            // A list 200 high with 800 of content has a 50 high indicator, which travels 150: half
            // scrolled, it starts at 75.
            const float y = r.y + (r.h - view) * (list->scrollOffset / list->maxOffset());
            FillRect({r.x + r.w - 5, y, 3, view}, {255, 255, 255, 70});
        }
    }
}

void Renderer::Label(const std::string& s, int fontSize, bool bold, Color color, int wrapPx, ui::Align how, Rect r,
                     Vec2 scale, bool greyed) {
    if (s.empty() || color.a == 0 || !_text.ready()) return;
    // Glyphs are made at their on-screen pixel size, no smaller than 4, so they stay crisp at high
    // scales.
    const int px = std::max(4, static_cast<int>(std::lround(fontSize * _lb.scale())));
    const TextCache::Entry& e = _text.Get(s, px, bold, color, wrapPx, how);
    if (!e.texture) return;
    // Turns the texture's pixels back into canvas points, then applies the object's scale.
    const float tw = static_cast<float>(e.w) / _lb.scale() * scale.x,
                th = static_cast<float>(e.h) / _lb.scale() * scale.y;
    float x = r.x + (r.w - tw) / 2;
    if (how == ui::Align::left) x = r.x;
    if (how == ui::Align::right) x = r.x + r.w - tw;
    const Rect d{x, r.y + (r.h - th) / 2, tw, th};
    // A temporary wrapper for Copy, which records the SDL texture and not this struct. It is
    // marked as not opaque so that the glyphs blend.
    Tex t{e.texture, e.w, e.h, false, 0, 0};
    // A soft shadow keeps texts readable over the busy battlefield.
    if (fontSize >= 14) {
        // The offset grows with the font: size 28 puts the shadow 1.2 to the right and 2 down. Its
        // black tint blots out the colour the glyphs were made with.
        const float off = std::max(1.0f, fontSize / 14.0f);
        Copy(t, {d.x + off * 0.6f, d.y + off, d.w, d.h}, {0, 0, 0, static_cast<uint8_t>(color.a * 0.55f)}, 0, {},
             false);
    }
    // The colour was already given to the text cache, so plain white leaves it unchanged. Greyed
    // white darkens it instead of replacing it.
    Copy(t, d, greyed ? Greyed({255, 255, 255, color.a}) : Color{255, 255, 255, color.a}, 0, {}, false);
}

// Draws at once in output pixels, outside the recorded commands, so it belongs after Draw and
// before presenting. The text is not part of the hash: a new text alone does not make Draw
// repaint.
void Renderer::DrawOverlay(const std::string& text) {
    if (!_text.ready() || text.empty()) return;
    SDL_RenderSetClipRect(_r, nullptr);
    const TextCache::Entry& e = _text.Get(text, 14, false, {255, 255, 120, 255}, 0, engine::ui::Align::left);
    if (!e.texture) return;
    // The cache may hand out a texture that a widget also draws, so tint and alpha are reset
    // first.
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, 255);
    SDL_SetRenderDrawBlendMode(_r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_r, 0, 0, 0, 160);
    // Leaves 4 pixels beside the text and 2 above and below it.
    const SDL_Rect back{4, 4, e.w + 8, e.h + 4};
    SDL_RenderFillRect(_r, &back);
    const SDL_Rect d{8, 6, e.w, e.h};
    SDL_RenderCopy(_r, e.texture, nullptr, &d);
}

// Call once per frame, after Draw: evicting earlier would free textures that recorded commands
// still point to.
void Renderer::EndFrame() {
    ++_frame;
    _text.EndFrame();
    // Eviction starts above 20 MiB and stops at 15, so the cache is not trimmed again on the very
    // next bitmap.
    if (_artBytes > kArtBudget) {
        // Art not drawn for a while goes first.
        for (auto it = _art.begin(); it != _art.end() && _artBytes > kArtBudget * 3 / 4;) {
            // Anything drawn within the last 30 frames is kept, even if the total then stays over
            // budget. The rest goes in map order, not strictly oldest first.
            if (_frame - it->second.lastUsed > 30) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                // Subtracts exactly what Art added, failed textures included, so the total stays
                // in step with the map.
                _artBytes -= it->second.bytes;
                it = _art.erase(it);
            } else {
                ++it;
            }
        }
    }
    _stats.textures = _art.size() + _text.size();
    // The byte count covers art alone, while the texture count above includes the cached texts.
    _stats.textureBytes = _artBytes;
}

} // namespace app::client
