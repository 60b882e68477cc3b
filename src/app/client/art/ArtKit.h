// The drawing kit every piece of the game's art shares: colours, paints, the canvas that
// composites signed distance fields with anti-aliased coverage, and the glyphs and shapes
// that several subjects draw. Every drawing is laid out in fractions of its box, so a sprite
// drawn at any size keeps its proportions.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/client/SpriteArt.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

namespace app::client::art {

constexpr float kPi = 3.14159265358979f;

// A colour with channels nominally in 0..1 and straight alpha: r, g and b are not multiplied by a.
// The default is fully transparent, which is how a canvas starts.
struct F4 {
    float r = 0, g = 0, b = 0, a = 0;
};
inline F4 C(engine::Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
inline F4 C(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
// Clamping t makes the gradients hold their end colours outside their span. Alpha is blended like
// the other channels, so a clean fade-out needs the same r, g and b at both ends.
inline F4 Mix(F4 x, F4 y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
// k below 1 darkens, above 1 brightens up to the channel limit; alpha is left as it was.
inline F4 Shade(F4 c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}
// Scales the alpha already there rather than replacing it: 0.5 applied to an alpha of 0.8 gives
// 0.4.
inline F4 Alpha(F4 c, float a) { return {c.r, c.g, c.b, c.a * a}; }
// The white target borrows the colour's own alpha, so lightening leaves the opacity unchanged.
inline F4 Lighten(F4 c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }

using Paint = std::function<F4(float, float)>;
// A paint receives the pixel centre in canvas coordinates. The paints made here capture their
// values by copy, so they can outlive the call that built them.
inline Paint Solid(F4 c) {
    return [c](float, float) { return c; };
}
// y0 and y1 are canvas pixels, not offsets within the shape: from 10 to 30, a pixel at y = 15 is a
// quarter of the way to the bottom colour. y1 must exceed y0; to reverse the gradient, swap the
// colours, since a negative span collapses to a hard step.
inline Paint VGrad(F4 top, F4 bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(1e-3f, y1 - y0)); };
}
inline Paint HGrad(F4 left, F4 right, float x0, float x1) {
    return [=](float x, float) { return Mix(left, right, (x - x0) / std::max(1e-3f, x1 - x0)); };
}
// The centre need not be that of the painted shape; moving it up and left gives a round body a
// highlight.
inline Paint RGrad(F4 inner, F4 outer, float cx, float cy, float r) {
    return [=](float x, float y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / std::max(1e-3f, r)); };
}

inline float Len(float x, float y) { return std::sqrt(x * x + y * y); }

// A float pixel buffer painted in call order, later shapes over earlier ones. The shape methods
// describe themselves as a signed distance in pixels, negative inside, and pass it to Fill, which
// turns distance into coverage and blends through Over. Done converts the result to packed bytes.
class Canvas {
public:
    Canvas(int w_, int h_)
        : w(std::max(1, w_)), h(std::max(1, h_)), px(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    // Must stay declared before px: members are initialised in declaration order, and the buffer
    // is sized from the clamped w and h. Sizes below 1 become 1, so there is at least one pixel.
    const int w, h;
    std::vector<F4> px;
    bool standIn = false; // drawn as the stand-in for an id without art
    float W() const { return static_cast<float>(w); }
    float H() const { return static_cast<float>(h); }
    // The shorter side. Measures taken from it keep circles round in a box that is not square,
    // whereas X and Y stretch with it.
    float M() const { return static_cast<float>(std::min(w, h)); }
    // Fractions of the box to pixels.
    float X(float f) const { return f * W(); }
    float Y(float f) const { return f * H(); }

    // Source-over blending with straight alpha. Half coverage of opaque white over opaque black
    // gives grey at alpha 1; over an empty pixel it gives pure white at alpha 0.5, so edges pick
    // up no dark fringe.
    void Over(F4& d, F4 c, float cov) {
        const float a = c.a * cov;
        if (a <= 0) return;
        const float oa = a + d.a * (1 - a);
        if (oa <= 0) return;
        // The weighted sum is divided by the new alpha to return to straight colour.
        d.r = (c.r * a + d.r * d.a * (1 - a)) / oa;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / oa;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / oa;
        // Written last because the three lines above still need the old alpha.
        d.a = oa;
    }
    // Fills where the field is negative, within the bounds, with anti-aliased edges.
    template <class D> void Fill(float x0, float y0, float x1, float y1, D sdf, const Paint& paint) {
        // One extra pixel on each side makes room for the soft edge, and clamping to the canvas
        // lets shapes hang over the border.
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
                  iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        const int ix1 = std::min(w, static_cast<int>(std::ceil(x1)) + 1),
                  iy1 = std::min(h, static_cast<int>(std::ceil(y1)) + 1);
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) {
                // Sampled at pixel centres, hence the half.
                const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
                // A ramp one pixel wide around the edge: distance -0.5 or less is full coverage, 0
                // is half, 0.5 or more is none. This holds only if the field is measured in
                // pixels.
                const float cov = std::clamp(0.5f - sdf(fx, fy), 0.0f, 1.0f);
                // The paint is evaluated for covered pixels only.
                if (cov > 0)
                    Over(px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)], paint(fx, fy),
                         cov);
            }
    }

    // --- Shapes (pixel coordinates); `grow` widens the shape, for outlines ----------------
    void Rect(float x, float y, float rw, float rh, const Paint& p) {
        Fill(
            x, y, x + rw, y + rh,
            [=](float px_, float py_) {
                // Each term is the signed distance to the nearer of two opposite sides, and the
                // larger one decides. For x = 10 and rw = 20, a point at 12.5 gives dx = max(-2.5,
                // -17.5) = -2.5.
                const float dx = std::max(x - px_, px_ - (x + rw)), dy = std::max(y - py_, py_ - (y + rh));
                return std::max(dx, dy);
            },
            p);
    }
    void RoundRect(float x, float y, float rw, float rh, float r, const Paint& p, float grow = 0) {
        // Capping the radius at half the shorter side turns an oversized one into a pill instead
        // of a broken shape.
        r = std::min({r, rw / 2, rh / 2});
        // hx and hy are the half sizes of the inner box that remains once the corner radius is
        // taken off.
        const float cx = x + rw / 2, cy = y + rh / 2, hx = rw / 2 - r, hy = rh / 2 - r;
        Fill(
            x - grow, y - grow, x + rw + grow, y + rh + grow,
            [=](float px_, float py_) {
                // The absolute values fold all four corners into one.
                const float qx = std::fabs(px_ - cx) - hx, qy = std::fabs(py_ - cy) - hy;
                // Distance to the inner box, less the radius. For a 40 by 20 box with r = 5, the
                // inner half sizes are 15 and 5; a point 20 right of the centre has qx = 5 and qy
                // = -5, giving 5 - 5 = 0, right on the edge.
                return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r - grow;
            },
            p);
    }
    void Circle(float cx, float cy, float r, const Paint& p, float grow = 0) {
        Fill(
            cx - r - grow, cy - r - grow, cx + r + grow, cy + r + grow,
            [=](float px_, float py_) { return Len(px_ - cx, py_ - cy) - r - grow; }, p);
    }
    void Ellipse(float cx, float cy, float rx, float ry, const Paint& p, float grow = 0) {
        // Keeps the divisions in the field finite for a flat or zero radius.
        rx = std::max(rx, 0.01f);
        ry = std::max(ry, 0.01f);
        // The field is an approximation: distance in the unit circle scaled by the smaller radius.
        // It is exact along the short axis and too small along the long one: with radii 20 and 10,
        // a point 2 px beyond the long end measures 1.
        const float k = std::min(rx, ry);
        Fill(
            cx - rx - grow, cy - ry - grow, cx + rx + grow, cy + ry + grow,
            [=](float px_, float py_) { return (Len((px_ - cx) / rx, (py_ - cy) / ry) - 1) * k - grow; }, p);
    }
    // The band is centred on r, half its thickness to either side: r = 30 with thick = 4 covers 28
    // to 32.
    void Ring(float cx, float cy, float r, float thick, const Paint& p) {
        Fill(
            cx - r - thick, cy - r - thick, cx + r + thick, cy + r + thick,
            [=](float px_, float py_) { return std::fabs(Len(px_ - cx, py_ - cy) - r) - thick / 2; }, p);
    }
    void Capsule(float ax, float ay, float bx, float by, float thick, const Paint& p, float grow = 0) {
        // thick is the full width while grow is added per side. The round ends reach this far past
        // both end points, which callers must allow for.
        const float r = thick / 2 + grow;
        Fill(
            std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
            [=](float px_, float py_) {
                const float pax = px_ - ax, pay = py_ - ay, bax = bx - ax, bay = by - ay;
                const float len2 = bax * bax + bay * bay;
                // Projects the point onto the segment and clamps it to the ends; a segment of zero
                // length falls back to t = 0 and draws a disc. From (0, 0) to (10, 0) with thick =
                // 4, the point (12, 0) clamps to t = 1 and lies 2 - 2 = 0 from the edge.
                const float t = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0;
                return Len(pax - bax * t, pay - bay * t) - r;
            },
            p);
    }
    void Poly(const std::vector<engine::Vec2>& v, const Paint& p, float grow = 0) {
        // Fewer than three points enclose no area and draw nothing.
        if (v.size() < 3) return;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto& q : v) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
        // The field holds v by reference, which is fine because Fill has finished with it before
        // Poly returns.
        Fill(
            x0 - grow, y0 - grow, x1 + grow, y1 + grow,
            [&v, grow](float px_, float py_) {
                float d = 1e9f;
                bool inside = false;
                // j trails i and starts at the last point, so the outline closes itself; callers
                // need not repeat the first point.
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                    const float wx = px_ - v[i].x, wy = py_ - v[i].y;
                    const float len2 = ex * ex + ey * ey;
                    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
                    // Distance to the nearest edge, without a sign; the crossing test below
                    // supplies it.
                    d = std::min(d, Len(wx - ex * t, wy - ey * t));
                    // Even-odd test with a ray to the right, so winding direction does not matter.
                    // The unequal comparisons skip horizontal edges, which also keeps the divisor
                    // from being zero.
                    if ((v[i].y > py_) != (v[j].y > py_) &&
                        px_ < (v[j].x - v[i].x) * (py_ - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                        inside = !inside;
                }
                // Subtracting grow moves the edge outward by that many pixels and rounds the outer
                // corners.
                return (inside ? -d : d) - grow;
            },
            p);
    }
    // A polyline of capsules (bows, arcs, swirls).
    void Arc(float cx, float cy, float r, float a0, float a1, float thick, const Paint& p) {
        // About one segment per 3 px of arc, at least four: r = 30 over half a turn gives 31.
        // Neighbouring capsules overlap at their round ends and blend separately, so a translucent
        // paint builds up at the joints.
        const int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) * r / 3));
        for (int i = 0; i < steps; ++i) {
            // Angles are in radians and, with y pointing down, increase clockwise on screen: 0 is
            // right, half pi is down, and pi to two pi is the upper half.
            const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
            const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(steps);
            Capsule(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1), thick,
                    p);
        }
    }
    // Star polygon with `points` tips.
    std::vector<engine::Vec2> Star(float cx, float cy, float outer, float inner, int points, float turn = -kPi / 2) {
        std::vector<engine::Vec2> v;
        for (int i = 0; i < points * 2; ++i) {
            // Vertices are evenly spaced, with tips at even i and notches between them. Four
            // points make eight vertices 45 degrees apart, and the default turn puts the first tip
            // at the top.
            const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points);
            const float r = i % 2 == 0 ? outer : inner;
            v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return v;
    }

    SpriteArt::Bitmap Done() const {
        SpriteArt::Bitmap b;
        b.w = w;
        b.h = h;
        b.pixels.resize(px.size());
        // Assumed opaque until one pixel falls short of 255 after rounding.
        b.opaque = true;
        for (size_t i = 0; i < px.size(); ++i) {
            const F4& c = px[i];
            // Clamps, then rounds to the nearest byte: 0.5 becomes 128.
            auto q = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            const uint32_t a = q(c.a);
            if (a != 255) b.opaque = false;
            // Alpha in the top byte, then red, green and blue, still with straight alpha: opaque
            // red is 0xFFFF0000.
            b.pixels[i] = (a << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
        }
        return b;
    }
};

// Trailing number of an id ("enemy_melee_3" -> 3), or 0.
inline int Suffix(std::string_view id) {
    size_t i = id.size();
    while (i > 0 && id[i - 1] >= '0' && id[i - 1] <= '9') --i;
    int n = 0;
    // Reads at most six digits from the start of the number, which keeps n from overflowing:
    // "a_1234567" gives 123456.
    for (size_t k = i; k < id.size() && k < i + 6; ++k) n = n * 10 + (id[k] - '0');
    return n;
}

// Depends on the bytes alone, so colours and positions derived from it repeat between runs. The
// cast keeps characters above 127 from sign-extending, and the multiplication wraps as unsigned
// arithmetic does.
inline uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Hue in turns, with saturation and value in 0..1; expects h of zero or more, and whole turns
// wrap.
inline F4 Hue(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6;
    // c is the strength of the leading channel, x that of the second, and m the grey added to all
    // three. For h = 0.5 and s = v = 1, the scaled hue is 3, so c = x = 1 and m = 0, and the
    // branches give cyan.
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Opaque through C's default alpha; `inline` lets the including files share a single definition.
inline const F4 kInk = C(28, 20, 36); // outlines
inline const F4 kSkin = C(250, 214, 172);
inline const F4 kWood = C(140, 92, 52);
inline const F4 kSteel = C(200, 208, 220);
inline const F4 kGold = C(255, 196, 48);

// A skull at (cx, cy) of radius r.
void Skull(Canvas& c, float cx, float cy, float r, F4 bone, F4 eyes);
// Glyphs shared by icons and tiles.
void Heart(Canvas& c, float cx, float cy, float s, F4 col);
void Sword(Canvas& c, float x0, float y0, float x1, float y1, float s);
void Bolt(Canvas& c, float cx, float cy, float s, F4 col);
void Check(Canvas& c, float cx, float cy, float s, F4 col);
void Arrowhead(Canvas& c, float cx, float cy, float s, bool up, F4 col);
void ShotArrow(Canvas& c, float x0, float y, float x1, float s);
// A rounded tile in a colour with a glyph: power-up and blessing icons.
void Tile(Canvas& c, F4 col);
// The stand-in for an id without art: a tile in a colour of its own.
void Unknown(Canvas& c, std::string_view id);
// Whether `id` begins with `p`.
bool Starts(std::string_view id, std::string_view p);
// Catalogues run from common to exotic, so an item's place sets how grand it is drawn (0..6).
int Grade(int n, int count);
// Rarity colours, used for trims and gems of the items themselves.
F4 GradeColor(int grade);
// Shapes over a dark outline: icons read at small sizes against any back.
void InkPoly(Canvas& c, const std::vector<engine::Vec2>& v, const Paint& p, float ol);
void InkCapsule(Canvas& c, float ax, float ay, float bx, float by, float thick, const Paint& p, float ol);
// A tool's grip: from (x0,y0) to (x1,y1), with wraps.
void Grip(Canvas& c, float x0, float y0, float x1, float y1, float s, F4 col);

} // namespace app::client::art
