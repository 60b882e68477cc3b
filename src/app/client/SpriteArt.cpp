// The procedural look of the game. Shapes are signed distance fields composited with
// anti-aliased coverage; every drawing is laid out in fractions of its box, so a sprite
// drawn at any size keeps its proportions.
#include "app/client/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app::client {

namespace {

constexpr float kPi = 3.14159265358979f;

struct F4 {
    float r = 0, g = 0, b = 0, a = 0;
};
F4 C(engine::Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
F4 C(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
F4 Mix(F4 x, F4 y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
F4 Shade(F4 c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
F4 Alpha(F4 c, float a) { return {c.r, c.g, c.b, c.a * a}; }
F4 Lighten(F4 c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }

using Paint = std::function<F4(float, float)>;
Paint Solid(F4 c) {
    return [c](float, float) { return c; };
}
Paint VGrad(F4 top, F4 bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(1e-3f, y1 - y0)); };
}
Paint HGrad(F4 left, F4 right, float x0, float x1) {
    return [=](float x, float) { return Mix(left, right, (x - x0) / std::max(1e-3f, x1 - x0)); };
}
Paint RGrad(F4 inner, F4 outer, float cx, float cy, float r) {
    return [=](float x, float y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / std::max(1e-3f, r)); };
}

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

class Canvas {
public:
    Canvas(int w_, int h_)
        : w(std::max(1, w_)), h(std::max(1, h_)), px(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    const int w, h;
    std::vector<F4> px;
    bool standIn = false; // drawn as the stand-in for an id without art
    float W() const { return static_cast<float>(w); }
    float H() const { return static_cast<float>(h); }
    float M() const { return static_cast<float>(std::min(w, h)); }
    // Fractions of the box to pixels.
    float X(float f) const { return f * W(); }
    float Y(float f) const { return f * H(); }

    void Over(F4& d, F4 c, float cov) {
        const float a = c.a * cov;
        if (a <= 0) return;
        const float oa = a + d.a * (1 - a);
        if (oa <= 0) return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / oa;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / oa;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / oa;
        d.a = oa;
    }
    // Fills where the field is negative, within the bounds, with anti-aliased edges.
    template <class D> void Fill(float x0, float y0, float x1, float y1, D sdf, const Paint& paint) {
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
                  iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        const int ix1 = std::min(w, static_cast<int>(std::ceil(x1)) + 1),
                  iy1 = std::min(h, static_cast<int>(std::ceil(y1)) + 1);
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) {
                const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
                const float cov = std::clamp(0.5f - sdf(fx, fy), 0.0f, 1.0f);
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
                const float dx = std::max(x - px_, px_ - (x + rw)), dy = std::max(y - py_, py_ - (y + rh));
                return std::max(dx, dy);
            },
            p);
    }
    void RoundRect(float x, float y, float rw, float rh, float r, const Paint& p, float grow = 0) {
        r = std::min({r, rw / 2, rh / 2});
        const float cx = x + rw / 2, cy = y + rh / 2, hx = rw / 2 - r, hy = rh / 2 - r;
        Fill(
            x - grow, y - grow, x + rw + grow, y + rh + grow,
            [=](float px_, float py_) {
                const float qx = std::fabs(px_ - cx) - hx, qy = std::fabs(py_ - cy) - hy;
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
        rx = std::max(rx, 0.01f);
        ry = std::max(ry, 0.01f);
        const float k = std::min(rx, ry);
        Fill(
            cx - rx - grow, cy - ry - grow, cx + rx + grow, cy + ry + grow,
            [=](float px_, float py_) { return (Len((px_ - cx) / rx, (py_ - cy) / ry) - 1) * k - grow; }, p);
    }
    void Ring(float cx, float cy, float r, float thick, const Paint& p) {
        Fill(
            cx - r - thick, cy - r - thick, cx + r + thick, cy + r + thick,
            [=](float px_, float py_) { return std::fabs(Len(px_ - cx, py_ - cy) - r) - thick / 2; }, p);
    }
    void Capsule(float ax, float ay, float bx, float by, float thick, const Paint& p, float grow = 0) {
        const float r = thick / 2 + grow;
        Fill(
            std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
            [=](float px_, float py_) {
                const float pax = px_ - ax, pay = py_ - ay, bax = bx - ax, bay = by - ay;
                const float len2 = bax * bax + bay * bay;
                const float t = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0;
                return Len(pax - bax * t, pay - bay * t) - r;
            },
            p);
    }
    void Poly(const std::vector<engine::Vec2>& v, const Paint& p, float grow = 0) {
        if (v.size() < 3) return;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto& q : v) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
        Fill(
            x0 - grow, y0 - grow, x1 + grow, y1 + grow,
            [&v, grow](float px_, float py_) {
                float d = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                    const float wx = px_ - v[i].x, wy = py_ - v[i].y;
                    const float len2 = ex * ex + ey * ey;
                    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
                    d = std::min(d, Len(wx - ex * t, wy - ey * t));
                    if ((v[i].y > py_) != (v[j].y > py_) &&
                        px_ < (v[j].x - v[i].x) * (py_ - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                        inside = !inside;
                }
                return (inside ? -d : d) - grow;
            },
            p);
    }
    // A polyline of capsules (bows, arcs, swirls).
    void Arc(float cx, float cy, float r, float a0, float a1, float thick, const Paint& p) {
        const int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) * r / 3));
        for (int i = 0; i < steps; ++i) {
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
        b.opaque = true;
        for (size_t i = 0; i < px.size(); ++i) {
            const F4& c = px[i];
            auto q = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            const uint32_t a = q(c.a);
            if (a != 255) b.opaque = false;
            b.pixels[i] = (a << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
        }
        return b;
    }
};

// Trailing number of an id ("enemy_melee_3" -> 3), or 0.
int Suffix(std::string_view id) {
    size_t i = id.size();
    while (i > 0 && id[i - 1] >= '0' && id[i - 1] <= '9') --i;
    int n = 0;
    for (size_t k = i; k < id.size() && k < i + 6; ++k) n = n * 10 + (id[k] - '0');
    return n;
}

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

F4 Hue(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6;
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

const F4 kInk = C(28, 20, 36); // outlines
const F4 kSkin = C(250, 214, 172);
const F4 kWood = C(140, 92, 52);
const F4 kSteel = C(200, 208, 220);
const F4 kGold = C(255, 196, 48);

// The looks of the four (and more, repeating) locations.
struct Place {
    F4 skyTop, skyBottom, hills, hillsFar, grass, dirtTop, dirtBottom, accent;
    bool night;
};
Place PlaceOf(int n) {
    switch (n % 4) {
    case 0:
        return {C(96, 170, 240), C(206, 236, 252), C(88, 150, 96), C(140, 188, 170), C(98, 184, 72), C(132, 92, 60),
                C(88, 60, 42),   C(250, 236, 120), false};
    case 1:
        return {C(84, 132, 150), C(178, 206, 196), C(60, 104, 88), C(110, 150, 140), C(74, 128, 84), C(82, 86, 64),
                C(54, 58, 44),   C(200, 230, 200), false};
    case 2:
        return {C(246, 140, 92),  C(255, 222, 156), C(196, 130, 80),
                C(230, 170, 120), C(230, 194, 120), C(206, 164, 96),
                C(168, 124, 70),  C(255, 240, 170), false};
    default:
        return {C(26, 28, 76), C(92, 62, 126),   C(44, 40, 80), C(70, 60, 110), C(108, 106, 122), C(92, 90, 104),
                C(58, 56, 70), C(230, 230, 255), true};
    }
}

// ---------------------------------------------------------------------------------------
void Sky(Canvas& c, int n) {
    const Place pl = PlaceOf(n);
    c.Rect(0, 0, c.W(), c.H(), VGrad(pl.skyTop, pl.skyBottom, 0, c.H()));
    const float u = c.H();
    if (pl.night) {
        c.Circle(c.X(0.78f), u * 0.22f, u * 0.09f,
                 RGrad(C(255, 255, 240), C(220, 220, 255), c.X(0.76f), u * 0.2f, u * 0.1f));
        for (int i = 0; i < 40; ++i) {
            const uint32_t h = Hash("star" + std::to_string(i));
            c.Circle(c.W() * static_cast<float>(h % 1000) / 1000.0f,
                     u * 0.7f * static_cast<float>((h / 1000) % 1000) / 1000.0f,
                     0.6f + static_cast<float>(h % 3) * 0.4f, Solid(C(255, 255, 255, 200)));
        }
    } else {
        const float sunR = u * (n % 4 == 2 ? 0.16f : 0.1f);
        c.Circle(c.X(0.8f), u * 0.25f, sunR * 2.2f,
                 RGrad(Alpha(pl.accent, 0.45f), Alpha(pl.accent, 0), c.X(0.8f), u * 0.25f, sunR * 2.2f));
        c.Circle(c.X(0.8f), u * 0.25f, sunR, Solid(Lighten(pl.accent, 0.3f)));
        // Clouds: clusters of soft circles.
        const float cl[3][3] = {{0.18f, 0.22f, 1.0f}, {0.52f, 0.14f, 0.8f}, {0.36f, 0.42f, 0.65f}};
        for (auto& k : cl) {
            const float cx = c.X(k[0]), cy = u * k[1], s = u * 0.07f * k[2];
            const F4 white = C(255, 255, 255, 215);
            for (int i = -2; i <= 2; ++i)
                c.Circle(cx + static_cast<float>(i) * s * 0.9f, cy + std::fabs(static_cast<float>(i)) * s * 0.25f,
                         s * (1.2f - 0.15f * std::fabs(static_cast<float>(i))), Solid(white));
        }
    }
}

// A band of hills that repeats exactly across its width, so two tiles scroll seamlessly.
void Far(Canvas& c, int n) {
    const Place pl = PlaceOf(n);
    auto ridge = [&](float base, float amp, int k1, int k2, float ph) {
        return [=, &c](float x) {
            const float t = 2 * kPi * x / c.W();
            return base - amp * (0.6f * std::sin(static_cast<float>(k1) * t + ph) +
                                 0.4f * std::sin(static_cast<float>(k2) * t + ph * 2));
        };
    };
    auto back = ridge(c.H() * 0.45f, c.H() * 0.22f, 2, 5, 0.7f);
    auto front = ridge(c.H() * 0.7f, c.H() * 0.18f, 3, 7, 2.1f);
    c.Fill(
        0, 0, c.W(), c.H(), [&](float x, float y) { return back(x) - y; },
        VGrad(pl.hillsFar, Mix(pl.hillsFar, pl.hills, 0.5f), 0, c.H()));
    c.Fill(
        0, 0, c.W(), c.H(), [&](float x, float y) { return front(x) - y; },
        VGrad(pl.hills, Shade(pl.hills, 0.8f), c.H() * 0.4f, c.H()));
    // Trees (or rocks at night) along the front ridge, placed at whole fractions of the width.
    for (int i = 0; i < 9; ++i) {
        const float x = c.W() * (static_cast<float>(i) + 0.37f) / 9.0f;
        const float y = front(x);
        const float s = c.H() * (0.12f + 0.05f * static_cast<float>(Hash(std::to_string(i + n * 13)) % 3));
        if (pl.night || n % 4 == 2)
            c.Ellipse(x, y, s * 0.7f, s * 0.4f, Solid(Shade(pl.hills, 0.7f)));
        else
            c.Poly({{x, y - s * 2}, {x + s * 0.8f, y + 2}, {x - s * 0.8f, y + 2}}, Solid(Shade(pl.hills, 0.7f)));
    }
}

void Ground(Canvas& c, int n) {
    const Place pl = PlaceOf(n);
    const float grass = std::max(8.0f, c.H() * 0.08f);
    c.Rect(0, 0, c.W(), c.H(), VGrad(pl.dirtTop, pl.dirtBottom, grass, c.H()));
    if (n % 4 == 3) {
        // Stone tiles: mortar lines that meet at the tile edges.
        const float th = c.H() / 5;
        for (int row = 0; row < 5; ++row) {
            const float y = grass + static_cast<float>(row) * th;
            c.Rect(0, y - 1.5f, c.W(), 3, Solid(C(40, 38, 50, 180)));
            const int cols = 6;
            for (int k = 0; k < cols; ++k) {
                const float x = c.W() * (static_cast<float>(k) + (row % 2 ? 0.5f : 0)) / static_cast<float>(cols);
                c.Rect(x - 1.5f, y, 3, th, Solid(C(40, 38, 50, 160)));
            }
        }
    } else {
        // Pebbles and streaks, evenly spaced so the tile wraps.
        for (int i = 0; i < 30; ++i) {
            const uint32_t h = Hash("peb" + std::to_string(i + 100 * n));
            const float x = c.W() * (static_cast<float>(i) + 0.5f) / 30.0f;
            const float y = grass + (c.H() - grass) * (0.1f + 0.85f * static_cast<float>(h % 1000) / 1000.0f);
            const float r = 1.5f + static_cast<float>(h % 4);
            c.Ellipse(x, y, r * 1.4f, r, Solid(Alpha(Shade(pl.dirtTop, n % 4 == 2 ? 0.85f : 1.25f), 0.7f)));
        }
        if (n % 4 == 2)
            for (int i = 0; i < 4; ++i) {
                const float y = grass + (c.H() - grass) * (0.2f + 0.2f * static_cast<float>(i));
                c.Fill(
                    0, y - 6, c.W(), y + 6,
                    [&](float x, float py) {
                        return std::fabs(py - (y + 3 * std::sin(2 * kPi * 4 * x / c.W()))) - 1.2f;
                    },
                    Solid(Alpha(C(255, 240, 200), 0.35f)));
            }
    }
    // The top edge: a grass (or sand, or stone) lip with tufts.
    c.Rect(0, 0, c.W(), grass, VGrad(Lighten(pl.grass, 0.15f), pl.grass, 0, grass));
    const int tufts = 36;
    for (int i = 0; i < tufts; ++i) {
        const float x = c.W() * (static_cast<float>(i) + 0.5f) / static_cast<float>(tufts);
        c.Poly({{x - 5, grass}, {x, grass + 7 + static_cast<float>(i % 3) * 2}, {x + 5, grass}},
               Solid(Shade(pl.grass, 0.85f)));
    }
    c.Rect(0, 0, c.W(), 2, Solid(Lighten(pl.grass, 0.45f)));
}

// ---------------------------------------------------------------------------------------
// The heroes of the roster share one figure: their own tunic, hair, band and weapon.
enum class HeroWeapon { bow, staff, daggers, gun };
struct HeroPalette {
    F4 tunic, hair, band, glow;
    HeroWeapon weapon;
};

HeroPalette HeroLook(int n) {
    switch (n) {
    case 1: // the fire mage
        return {C(214, 74, 40), C(250, 204, 90), C(255, 190, 60), C(255, 150, 40), HeroWeapon::staff};
    case 2: // the frost hunter
        return {C(110, 196, 236), C(236, 242, 252), C(50, 110, 200), C(200, 240, 255), HeroWeapon::bow};
    case 3: // the blade for hire
        return {C(76, 44, 98), C(32, 28, 44), C(206, 40, 64), C(230, 230, 240), HeroWeapon::daggers};
    case 4: // the grove keeper
        return {C(66, 140, 58), C(176, 176, 166), C(124, 84, 44), C(140, 236, 90), HeroWeapon::staff};
    case 5: // the tinkerer
        return {C(192, 120, 48), C(94, 54, 30), C(80, 204, 232), C(255, 230, 90), HeroWeapon::gun};
    case 6: // the storm singer
        return {C(56, 188, 170), C(152, 92, 204), C(250, 250, 255), C(170, 240, 255), HeroWeapon::staff};
    default:
        return {C(SpriteArt::kHeroColor), C(120, 72, 40), C(SpriteArt::kHeroColor), C(230, 60, 60), HeroWeapon::bow};
    }
}

void Hero(Canvas& c, const HeroPalette& pal) {
    const F4 tunic = pal.tunic;
    const F4 tunicDark = Shade(tunic, 0.7f);
    const float s = c.M();
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    const float ol = std::max(1.0f, s * 0.035f);
    c.Ellipse(X(0.5f), Y(0.965f), X(0.34f), Y(0.03f), Solid(C(0, 0, 0, 70)));
    // Cape behind the body.
    c.Poly({{X(0.36f), Y(0.40f)}, {X(0.58f), Y(0.40f)}, {X(0.30f), Y(0.86f)}, {X(0.12f), Y(0.82f)}}, Solid(kInk), ol);
    c.Poly({{X(0.36f), Y(0.40f)}, {X(0.58f), Y(0.40f)}, {X(0.30f), Y(0.86f)}, {X(0.12f), Y(0.82f)}},
           VGrad(tunicDark, Shade(tunic, 0.5f), Y(0.4f), Y(0.86f)));
    if (pal.weapon == HeroWeapon::bow) {
        // Quiver.
        c.Capsule(X(0.30f), Y(0.36f), X(0.40f), Y(0.62f), X(0.12f), Solid(kInk), ol);
        c.Capsule(X(0.30f), Y(0.36f), X(0.40f), Y(0.62f), X(0.12f), Solid(kWood));
        for (float f : {0.27f, 0.31f, 0.35f})
            c.Capsule(X(f), Y(0.36f), X(f - 0.03f), Y(0.27f), X(0.03f), Solid(pal.glow));
    }
    // Legs and boots.
    for (float f : {0.43f, 0.58f}) {
        c.Capsule(X(f), Y(0.72f), X(f), Y(0.92f), X(0.13f), Solid(kInk), ol);
        c.Capsule(X(f), Y(0.72f), X(f), Y(0.92f), X(0.13f), VGrad(C(70, 60, 90), C(92, 56, 36), Y(0.72f), Y(0.92f)));
    }
    // Body.
    std::vector<engine::Vec2> body = {
        {X(0.33f), Y(0.44f)}, {X(0.67f), Y(0.44f)}, {X(0.72f), Y(0.78f)}, {X(0.28f), Y(0.78f)}};
    c.Poly(body, Solid(kInk), ol);
    c.Poly(body, VGrad(Lighten(tunic, 0.15f), tunicDark, Y(0.44f), Y(0.78f)));
    c.Rect(X(0.3f), Y(0.62f), X(0.41f), Y(0.05f), Solid(C(110, 70, 40)));
    c.RoundRect(X(0.46f), Y(0.615f), X(0.09f), Y(0.06f), 1, Solid(kGold));
    // The arm forward, holding the weapon.
    c.Capsule(X(0.55f), Y(0.5f), X(0.78f), Y(0.55f), X(0.11f), Solid(kInk), ol);
    c.Capsule(X(0.55f), Y(0.5f), X(0.78f), Y(0.55f), X(0.11f), Solid(kSkin));
    switch (pal.weapon) {
    case HeroWeapon::bow: {
        c.Arc(X(0.68f), Y(0.55f), Y(0.24f), -1.15f, 1.15f, X(0.075f), Solid(kInk));
        c.Arc(X(0.68f), Y(0.55f), Y(0.24f), -1.15f, 1.15f, X(0.045f), Solid(C(170, 110, 60)));
        const float by = Y(0.24f) * std::sin(1.15f), bx = X(0.68f) + Y(0.24f) * std::cos(1.15f);
        c.Capsule(bx, Y(0.55f) - by, bx, Y(0.55f) + by, std::max(1.0f, s * 0.015f), Solid(C(240, 240, 230)));
        break;
    }
    case HeroWeapon::staff:
        c.Capsule(X(0.8f), Y(0.2f), X(0.8f), Y(0.92f), X(0.06f), Solid(kInk), ol);
        c.Capsule(X(0.8f), Y(0.2f), X(0.8f), Y(0.92f), X(0.06f), Solid(kWood));
        c.Circle(X(0.8f), Y(0.17f), s * 0.16f,
                 RGrad(Alpha(pal.glow, 0.7f), Alpha(pal.glow, 0), X(0.8f), Y(0.17f), s * 0.16f));
        c.Circle(X(0.8f), Y(0.17f), s * 0.07f, Solid(kInk), ol);
        c.Circle(X(0.8f), Y(0.17f), s * 0.07f, RGrad(C(255, 255, 255), pal.glow, X(0.79f), Y(0.16f), s * 0.07f));
        break;
    case HeroWeapon::daggers:
        for (float y : {0.5f, 0.62f}) {
            c.Poly({{X(0.76f), Y(y - 0.02f)}, {X(0.98f), Y(y)}, {X(0.76f), Y(y + 0.02f)}}, Solid(kInk), ol);
            c.Poly({{X(0.76f), Y(y - 0.02f)}, {X(0.98f), Y(y)}, {X(0.76f), Y(y + 0.02f)}}, Solid(pal.glow));
        }
        break;
    case HeroWeapon::gun:
        c.RoundRect(X(0.7f), Y(0.48f), X(0.28f), Y(0.08f), 2, Solid(kInk), ol);
        c.RoundRect(X(0.7f), Y(0.48f), X(0.28f), Y(0.08f), 2,
                    VGrad(C(200, 200, 210), C(110, 110, 124), Y(0.48f), Y(0.56f)));
        c.Circle(X(0.97f), Y(0.52f), s * 0.04f, Solid(pal.glow));
        break;
    }
    // Head, hair, eye.
    const float hr = s * 0.22f;
    c.Circle(X(0.52f), Y(0.28f), hr, Solid(kInk), ol);
    c.Circle(X(0.52f), Y(0.28f), hr, RGrad(Lighten(kSkin, 0.2f), Shade(kSkin, 0.92f), X(0.56f), Y(0.24f), hr));
    c.Ellipse(X(0.47f), Y(0.2f), hr * 1.02f, hr * 0.62f, Solid(pal.hair));
    c.Poly({{X(0.33f), Y(0.2f)}, {X(0.42f), Y(0.22f)}, {X(0.30f), Y(0.36f)}}, Solid(pal.hair));
    c.Circle(X(0.6f), Y(0.29f), s * 0.035f, Solid(kInk));
    c.Circle(X(0.61f), Y(0.28f), s * 0.012f, Solid(C(255, 255, 255)));
    c.Ellipse(X(0.56f), Y(0.36f), s * 0.04f, s * 0.02f, Solid(C(230, 120, 110, 160)));
    // The band keeps the hero's colour on the head too.
    c.Capsule(X(0.36f), Y(0.22f), X(0.66f), Y(0.2f), s * 0.06f, Solid(pal.band));
}

void Hero(Canvas& c) { Hero(c, HeroLook(0)); }

F4 LocationAccent(int n) {
    static const F4 k[] = {C(240, 230, 200), C(120, 200, 120), C(255, 200, 90),
                           C(150, 170, 255), C(255, 140, 200), C(250, 250, 250)};
    return k[static_cast<size_t>(n) % 6];
}

void Melee(Canvas& c, int n) {
    const F4 body = C(SpriteArt::kMeleeColor);
    const F4 acc = LocationAccent(n);
    const float s = c.M(), ol = std::max(1.0f, s * 0.04f);
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    c.Ellipse(X(0.5f), Y(0.965f), X(0.38f), Y(0.03f), Solid(C(0, 0, 0, 70)));
    for (float f : {0.38f, 0.62f}) {
        c.Capsule(X(f), Y(0.75f), X(f), Y(0.93f), X(0.16f), Solid(kInk), ol);
        c.Capsule(X(f), Y(0.75f), X(f), Y(0.93f), X(0.16f), Solid(Shade(body, 0.55f)));
    }
    // Club, raised behind the head (the brute faces left).
    c.Capsule(X(0.24f), Y(0.62f), X(0.1f), Y(0.2f), X(0.1f), Solid(kInk), ol);
    c.Capsule(X(0.24f), Y(0.62f), X(0.1f), Y(0.2f), X(0.1f), Solid(kWood));
    c.Circle(X(0.1f), Y(0.18f), X(0.11f), Solid(kInk), ol);
    c.Circle(X(0.1f), Y(0.18f), X(0.11f), Solid(Shade(kWood, 0.8f)));
    c.Ellipse(X(0.52f), Y(0.6f), X(0.36f), Y(0.25f), Solid(kInk), ol);
    c.Ellipse(X(0.52f), Y(0.6f), X(0.36f), Y(0.25f),
              RGrad(Lighten(body, 0.2f), Shade(body, 0.75f), X(0.45f), Y(0.5f), X(0.4f)));
    c.Rect(X(0.2f), Y(0.66f), X(0.64f), Y(0.05f), Solid(Alpha(acc, 0.9f)));
    // Head with horns, glowing eyes and tusks.
    const float hr = s * 0.24f;
    for (float dir : {-1.0f, 1.0f}) {
        std::vector<engine::Vec2> horn = {{X(0.45f) + dir * hr * 0.5f, Y(0.24f)},
                                          {X(0.45f) + dir * hr * 1.1f, Y(0.04f)},
                                          {X(0.45f) + dir * hr * 0.9f, Y(0.3f)}};
        c.Poly(horn, Solid(kInk), ol);
        c.Poly(horn, Solid(acc));
    }
    c.Circle(X(0.45f), Y(0.32f), hr, Solid(kInk), ol);
    c.Circle(X(0.45f), Y(0.32f), hr, RGrad(Lighten(body, 0.25f), body, X(0.42f), Y(0.28f), hr));
    for (float f : {0.36f, 0.5f}) {
        c.Circle(X(f), Y(0.3f), s * 0.055f, Solid(C(255, 230, 90)));
        c.Circle(X(f) - s * 0.015f, Y(0.3f), s * 0.025f, Solid(kInk));
    }
    c.Capsule(X(0.34f), Y(0.41f), X(0.52f), Y(0.41f), s * 0.03f, Solid(kInk));
    for (float f : {0.36f, 0.5f})
        c.Poly({{X(f) - s * 0.02f, Y(0.41f)}, {X(f) + s * 0.02f, Y(0.41f)}, {X(f), Y(0.35f)}}, Solid(C(250, 250, 235)));
}

void Ranged(Canvas& c, int n) {
    const F4 robe = C(SpriteArt::kRangedColor);
    const F4 acc = LocationAccent(n);
    const float s = c.M(), ol = std::max(1.0f, s * 0.04f);
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    c.Ellipse(X(0.5f), Y(0.965f), X(0.34f), Y(0.03f), Solid(C(0, 0, 0, 70)));
    std::vector<engine::Vec2> cloak = {{X(0.5f), Y(0.12f)}, {X(0.82f), Y(0.95f)}, {X(0.18f), Y(0.95f)}};
    c.Poly(cloak, Solid(kInk), ol);
    c.Poly(cloak, VGrad(Lighten(robe, 0.2f), Shade(robe, 0.7f), Y(0.12f), Y(0.95f)));
    c.Rect(X(0.3f), Y(0.62f), X(0.42f), Y(0.04f), Solid(acc));
    // Hood and a dark face with glowing eyes.
    c.Circle(X(0.48f), Y(0.3f), s * 0.27f, Solid(kInk), ol);
    c.Circle(X(0.48f), Y(0.3f), s * 0.27f, Solid(robe));
    c.Ellipse(X(0.42f), Y(0.33f), s * 0.17f, s * 0.15f, Solid(C(30, 16, 44)));
    for (float f : {0.36f, 0.46f}) c.Circle(X(f), Y(0.33f), s * 0.04f, Solid(C(120, 255, 230)));
    // Crossbow aimed left.
    c.Capsule(X(0.06f), Y(0.52f), X(0.5f), Y(0.52f), s * 0.07f, Solid(kInk), ol);
    c.Capsule(X(0.06f), Y(0.52f), X(0.5f), Y(0.52f), s * 0.07f, Solid(kWood));
    c.Arc(X(0.2f), Y(0.52f), s * 0.2f, kPi * 0.6f, kPi * 1.4f, s * 0.05f, Solid(kSteel));
}

void Boss(Canvas& c, int n) {
    const F4 body = Shade(C(SpriteArt::kMeleeColor), 0.85f);
    const F4 acc = LocationAccent(n);
    const float s = c.M(), ol = std::max(1.5f, s * 0.03f);
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    c.Ellipse(X(0.5f), Y(0.97f), X(0.42f), Y(0.025f), Solid(C(0, 0, 0, 80)));
    c.Ellipse(X(0.5f), Y(0.55f), X(0.5f), Y(0.45f),
              RGrad(Alpha(acc, 0.35f), Alpha(acc, 0), X(0.5f), Y(0.55f), X(0.5f)));
    for (float f : {0.36f, 0.64f}) {
        c.Capsule(X(f), Y(0.74f), X(f), Y(0.94f), X(0.17f), Solid(kInk), ol);
        c.Capsule(X(f), Y(0.74f), X(f), Y(0.94f), X(0.17f), Solid(C(60, 40, 50)));
    }
    std::vector<engine::Vec2> torso = {
        {X(0.2f), Y(0.38f)}, {X(0.8f), Y(0.38f)}, {X(0.86f), Y(0.78f)}, {X(0.14f), Y(0.78f)}};
    c.Poly(torso, Solid(kInk), ol);
    c.Poly(torso, VGrad(Lighten(body, 0.15f), Shade(body, 0.7f), Y(0.38f), Y(0.78f)));
    // Armour plates and a gold belt.
    c.RoundRect(X(0.3f), Y(0.44f), X(0.4f), Y(0.16f), s * 0.03f, Solid(C(70, 64, 80)));
    c.RoundRect(X(0.33f), Y(0.46f), X(0.34f), Y(0.12f), s * 0.03f, Solid(C(110, 104, 124)));
    c.Rect(X(0.16f), Y(0.66f), X(0.68f), Y(0.05f), Solid(kGold));
    // Arms with a great axe on the left.
    c.Capsule(X(0.2f), Y(0.42f), X(0.08f), Y(0.68f), X(0.14f), Solid(kInk), ol);
    c.Capsule(X(0.2f), Y(0.42f), X(0.08f), Y(0.68f), X(0.14f), Solid(body));
    c.Capsule(X(0.06f), Y(0.08f), X(0.1f), Y(0.9f), X(0.05f), Solid(kWood));
    c.Poly({{X(0.08f), Y(0.1f)}, {X(-0.02f), Y(0.02f)}, {X(-0.04f), Y(0.3f)}, {X(0.09f), Y(0.24f)}}, Solid(kSteel));
    c.Capsule(X(0.8f), Y(0.42f), X(0.9f), Y(0.68f), X(0.14f), Solid(kInk), ol);
    c.Capsule(X(0.8f), Y(0.42f), X(0.9f), Y(0.68f), X(0.14f), Solid(body));
    // Head, horns, crown, eyes.
    const float hr = s * 0.2f;
    for (float dir : {-1.0f, 1.0f}) {
        std::vector<engine::Vec2> horn = {{X(0.5f) + dir * hr * 0.6f, Y(0.2f)},
                                          {X(0.5f) + dir * hr * 1.6f, Y(0.0f) + 2},
                                          {X(0.5f) + dir * hr * 1.0f, Y(0.26f)}};
        c.Poly(horn, Solid(kInk), ol);
        c.Poly(horn, Solid(C(240, 230, 210)));
    }
    c.Circle(X(0.5f), Y(0.26f), hr, Solid(kInk), ol);
    c.Circle(X(0.5f), Y(0.26f), hr, RGrad(Lighten(body, 0.2f), body, X(0.46f), Y(0.22f), hr));
    c.Poly({{X(0.38f), Y(0.14f)},
            {X(0.42f), Y(0.05f)},
            {X(0.46f), Y(0.12f)},
            {X(0.5f), Y(0.03f)},
            {X(0.54f), Y(0.12f)},
            {X(0.58f), Y(0.05f)},
            {X(0.62f), Y(0.14f)}},
           Solid(kGold));
    for (float f : {0.43f, 0.57f}) c.Circle(X(f), Y(0.26f), s * 0.035f, Solid(C(255, 160, 40)));
    c.Capsule(X(0.42f), Y(0.34f), X(0.58f), Y(0.34f), s * 0.025f, Solid(kInk));
}

// ---------------------------------------------------------------------------------------
void Coin(Canvas& c) {
    const float r = c.M() / 2 - 0.5f, cx = c.W() / 2, cy = c.H() / 2;
    c.Circle(cx, cy, r, Solid(C(150, 96, 16)));
    c.Circle(cx, cy, r * 0.86f, RGrad(C(255, 240, 140), C(240, 170, 30), cx - r * 0.3f, cy - r * 0.3f, r * 1.2f));
    c.Ring(cx, cy, r * 0.58f, std::max(1.0f, r * 0.12f), Solid(C(214, 140, 20)));
    c.Ellipse(cx - r * 0.35f, cy - r * 0.4f, r * 0.22f, r * 0.12f, Solid(C(255, 255, 255, 170)));
}

void Gem(Canvas& c) {
    const float w = c.W(), h = c.H();
    std::vector<engine::Vec2> g = {
        {w * 0.5f, h * 0.06f}, {w * 0.92f, h * 0.36f}, {w * 0.5f, h * 0.95f}, {w * 0.08f, h * 0.36f}};
    c.Poly(g, Solid(C(70, 20, 80)), std::max(1.0f, c.M() * 0.04f));
    c.Poly(g, VGrad(C(255, 150, 230), C(200, 40, 150), 0, h));
    c.Poly({{w * 0.5f, h * 0.06f}, {w * 0.92f, h * 0.36f}, {w * 0.5f, h * 0.42f}, {w * 0.08f, h * 0.36f}},
           Solid(C(255, 200, 245)));
    c.Poly({{w * 0.32f, h * 0.2f}, {w * 0.44f, h * 0.16f}, {w * 0.3f, h * 0.32f}}, Solid(C(255, 255, 255, 200)));
}

void Arrow(Canvas& c) {
    const float h = c.H(), w = c.W();
    c.Capsule(w * 0.08f, h / 2, w * 0.8f, h / 2, std::max(1.5f, h * 0.28f), Solid(C(190, 140, 90)));
    c.Poly({{w * 0.72f, h * 0.1f}, {w, h / 2}, {w * 0.72f, h * 0.9f}}, Solid(kSteel));
    c.Poly({{0, h * 0.05f}, {w * 0.22f, h * 0.4f}, {w * 0.22f, h * 0.6f}, {0, h * 0.95f}, {w * 0.08f, h / 2}},
           Solid(C(230, 60, 60)));
}

void Bolt(Canvas& c) {
    const float w = c.W(), h = c.H();
    c.Ellipse(w / 2, h / 2, w / 2, h / 2, RGrad(C(255, 220, 255, 255), C(160, 60, 255, 0), w * 0.62f, h / 2, w / 2));
    c.Ellipse(w * 0.6f, h / 2, w * 0.22f, h * 0.28f, Solid(C(255, 255, 255, 240)));
}

void Spark(Canvas& c, F4 core, F4 edge) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Circle(cx, cy, r, RGrad(Alpha(edge, 0.6f), Alpha(edge, 0), cx, cy, r));
    c.Poly(c.Star(cx, cy, r * 0.95f, r * 0.3f, 8, -kPi / 2), Solid(Alpha(edge, 0.9f)));
    c.Poly(c.Star(cx, cy, r * 0.55f, r * 0.18f, 4, -kPi / 4), Solid(core));
}

void Trail(Canvas& c) {
    c.Fill(
        0, 0, c.W(), c.H(), [&](float, float y) { return std::fabs(y - c.H() / 2) - c.H() * 0.25f; },
        HGrad(C(255, 255, 255, 0), C(255, 255, 240, 150), 0, c.W()));
}

void Puff(Canvas& c) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    for (int i = 0; i < 7; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 7;
        c.Circle(cx + std::cos(a) * r * 0.45f, cy + std::sin(a) * r * 0.45f, r * 0.38f, Solid(C(230, 226, 240, 170)));
    }
    c.Circle(cx, cy, r * 0.4f, Solid(C(255, 250, 255, 210)));
}

void Flash(Canvas& c) {
    c.Ellipse(c.W() / 2, c.H() * 0.55f, c.W() * 0.45f, c.H() * 0.45f,
              RGrad(C(255, 255, 255, 210), C(255, 255, 255, 0), c.W() / 2, c.H() * 0.55f, c.W() * 0.5f));
}

void Wind(Canvas& c) {
    for (int i = 0; i < 6; ++i) {
        const float y = c.H() * (0.15f + 0.14f * static_cast<float>(i));
        const float x = c.W() * (static_cast<float>((i * 37) % 10) / 10.0f);
        c.Capsule(x, y, x + c.W() * 0.18f, y, 2.5f,
                  HGrad(C(255, 255, 255, 0), C(255, 255, 255, 110), x, x + c.W() * 0.18f));
    }
}

// ---------------------------------------------------------------------------------------
F4 ButtonColor(std::string_view id) {
    struct K {
        std::string_view key;
        F4 color;
    };
    static const K kKeys[] = {{"go", C(76, 186, 76)},     {"green", C(76, 186, 76)},     {"close", C(220, 72, 64)},
                              {"red", C(220, 72, 64)},    {"boss", C(236, 96, 44)},      {"orange", C(240, 140, 40)},
                              {"gold", C(244, 184, 44)},  {"yellow", C(244, 184, 44)},   {"purple", C(150, 92, 214)},
                              {"grey", C(120, 120, 134)}, {"tab_open", C(244, 184, 44)}, {"tab", C(70, 62, 112)},
                              {"speed", C(150, 92, 214)}, {"blue", C(60, 132, 232)}};
    for (const K& k : kKeys)
        if (id.find(k.key) != std::string_view::npos) return k.color;
    return C(60, 132, 232);
}

void Button(Canvas& c, F4 base) {
    const float w = c.W(), h = c.H(), r = std::min(h * 0.32f, 18.0f), drop = std::max(2.0f, h * 0.07f);
    c.RoundRect(0, drop, w, h - drop, r, Solid(Shade(base, 0.55f)));
    c.RoundRect(0, 0, w, h - drop, r, Solid(Shade(base, 0.5f)));
    c.RoundRect(1.5f, 1.5f, w - 3, h - drop - 3, r - 1, VGrad(Lighten(base, 0.25f), base, 0, h - drop));
    c.RoundRect(4, 3, w - 8, (h - drop) * 0.42f, r * 0.7f, Solid(C(255, 255, 255, 50)));
}

void Panel(Canvas& c) {
    const float r = std::min(c.M() * 0.08f, 22.0f);
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(20, 16, 34, 245)));
    c.RoundRect(3, 3, c.W() - 6, c.H() - 6, r - 2, VGrad(C(64, 58, 104), C(40, 36, 68), 0, c.H()));
    c.RoundRect(3, 3, c.W() - 6, std::min(40.0f, c.H() * 0.2f), r - 2, Solid(C(255, 255, 255, 18)));
}

void Row(Canvas& c, bool highlight) {
    const float r = std::min(c.H() * 0.25f, 12.0f);
    if (highlight) {
        c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(255, 200, 60, 40)));
        c.Fill(
            0, 0, c.W(), c.H(),
            [&](float x, float y) {
                const float cx = c.W() / 2, cy = c.H() / 2, hx = c.W() / 2 - r, hy = c.H() / 2 - r;
                const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
                const float d = Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
                return std::fabs(d + 1.5f) - 1.5f;
            },
            Solid(C(255, 204, 70)));
        return;
    }
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(34, 30, 56, 240)));
    c.RoundRect(2, 2, c.W() - 4, c.H() - 4, r - 1, VGrad(C(84, 76, 126), C(66, 60, 102), 0, c.H()));
}

void Bar(Canvas& c, F4 top, F4 bottom, bool back) {
    const float r = c.H() / 2;
    if (back) {
        c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(14, 10, 22, 230)));
        c.RoundRect(1, 1, c.W() - 2, c.H() - 2, r - 1, Solid(C(44, 38, 64, 255)));
        return;
    }
    c.RoundRect(0, 0, c.W(), c.H(), r, VGrad(top, bottom, 0, c.H()));
    c.RoundRect(2, 1, c.W() - 4, c.H() * 0.4f, r * 0.6f, Solid(C(255, 255, 255, 70)));
}

void Skull(Canvas& c, float cx, float cy, float r, F4 bone, F4 eyes) {
    c.Circle(cx, cy - r * 0.15f, r, Solid(bone));
    c.RoundRect(cx - r * 0.55f, cy + r * 0.4f, r * 1.1f, r * 0.6f, r * 0.2f, Solid(bone));
    for (float d : {-0.4f, 0.4f}) c.Circle(cx + d * r, cy - r * 0.1f, r * 0.28f, Solid(eyes));
    c.Poly({{cx, cy + r * 0.15f}, {cx - r * 0.12f, cy + r * 0.38f}, {cx + r * 0.12f, cy + r * 0.38f}}, Solid(eyes));
}

void Difficulty(Canvas& c, int n) {
    static const F4 k[] = {C(90, 200, 90), C(240, 210, 60), C(245, 140, 40), C(225, 60, 50), C(160, 70, 220)};
    const F4 col = k[static_cast<size_t>(std::clamp(n, 0, 4))];
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2 - 1;
    c.Circle(cx, cy, r, Solid(kInk));
    c.Circle(cx, cy, r - 2, RGrad(Lighten(col, 0.3f), Shade(col, 0.8f), cx - r * 0.3f, cy - r * 0.3f, r * 1.3f));
    Skull(c, cx, cy, r * 0.5f, C(250, 250, 245), kInk);
}

void Badge(Canvas& c) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2 - 0.5f;
    c.Circle(cx, cy, r, Solid(C(120, 10, 20)));
    c.Circle(cx, cy, r * 0.85f, RGrad(C(255, 110, 100), C(220, 30, 40), cx - r * 0.3f, cy - r * 0.3f, r * 1.2f));
    c.Capsule(cx, cy - r * 0.45f, cx, cy + r * 0.08f, r * 0.24f, Solid(C(255, 255, 255)));
    c.Circle(cx, cy + r * 0.42f, r * 0.13f, Solid(C(255, 255, 255)));
}

void Banner(Canvas& c) {
    const float w = c.W(), h = c.H();
    for (float dir : {-1.0f, 1.0f}) {
        const float x = w / 2 + dir * w * 0.42f;
        c.Poly({{x, h * 0.3f},
                {x + dir * w * 0.1f, h * 0.3f},
                {x + dir * w * 0.06f, h * 0.52f},
                {x + dir * w * 0.1f, h * 0.74f},
                {x, h * 0.74f}},
               Solid(C(140, 20, 24)));
    }
    c.RoundRect(w * 0.08f, h * 0.2f, w * 0.84f, h * 0.6f, h * 0.12f, Solid(kInk));
    c.RoundRect(w * 0.08f + 3, h * 0.2f + 3, w * 0.84f - 6, h * 0.6f - 6, h * 0.1f,
                VGrad(C(250, 90, 70), C(170, 24, 30), h * 0.2f, h * 0.8f));
    // Crossed swords behind a skull.
    for (float dir : {-1.0f, 1.0f}) {
        c.Capsule(w / 2 - dir * h * 0.34f, h * 0.18f, w / 2 + dir * h * 0.34f, h * 0.86f, h * 0.07f, Solid(kSteel));
        c.Capsule(w / 2 + dir * h * 0.2f, h * 0.66f, w / 2 + dir * h * 0.42f, h * 0.56f, h * 0.07f, Solid(kGold));
    }
    Skull(c, w / 2, h * 0.5f, h * 0.22f, C(255, 250, 240), C(120, 10, 20));
    c.Poly(c.Star(w * 0.25f, h * 0.5f, h * 0.12f, h * 0.05f, 5), Solid(kGold));
    c.Poly(c.Star(w * 0.75f, h * 0.5f, h * 0.12f, h * 0.05f, 5), Solid(kGold));
}

void Portal(Canvas& c, int frame) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Circle(cx, cy, r * 0.9f, RGrad(C(140, 220, 255, 160), C(40, 20, 90, 0), cx, cy, r * 0.9f));
    const float turn = static_cast<float>(frame) * kPi / 4;
    for (int i = 0; i < 3; ++i) {
        const float rr = r * (0.3f + 0.2f * static_cast<float>(i));
        const float a = turn * (i % 2 ? -1.0f : 1.0f) + static_cast<float>(i);
        c.Arc(cx, cy, rr, a, a + kPi * 1.2f, r * 0.08f, Solid(C(230, 250, 255, 230)));
    }
    c.Poly(c.Star(cx, cy, r * 0.22f, r * 0.08f, 4, turn), Solid(C(255, 255, 255)));
}

void Emblem(Canvas& c, float cx, float cy, float s) {
    c.Circle(cx, cy, s * 1.4f, RGrad(C(180, 120, 255, 90), C(180, 120, 255, 0), cx, cy, s * 1.4f));
    for (float dir : {-1.0f, 1.0f}) {
        c.Capsule(cx - dir * s * 0.8f, cy - s * 0.8f, cx + dir * s * 0.6f, cy + s * 0.6f, s * 0.14f, Solid(kSteel));
        c.Capsule(cx + dir * s * 0.4f, cy + s * 0.75f, cx + dir * s * 0.75f, cy + s * 0.4f, s * 0.12f, Solid(kGold));
        c.Capsule(cx + dir * s * 0.6f, cy + s * 0.6f, cx + dir * s * 0.85f, cy + s * 0.85f, s * 0.1f, Solid(kWood));
    }
    std::vector<engine::Vec2> shield = {{cx - s * 0.55f, cy - s * 0.55f},
                                        {cx + s * 0.55f, cy - s * 0.55f},
                                        {cx + s * 0.5f, cy + s * 0.1f},
                                        {cx, cy + s * 0.7f},
                                        {cx - s * 0.5f, cy + s * 0.1f}};
    c.Poly(shield, Solid(kInk), s * 0.05f);
    c.Poly(shield, VGrad(C(70, 140, 250), C(30, 60, 160), cy - s * 0.55f, cy + s * 0.7f));
    c.Poly(c.Star(cx, cy - s * 0.02f, s * 0.3f, s * 0.12f, 5), Solid(kGold));
}

void LoadingBack(Canvas& c) {
    c.Rect(0, 0, c.W(), c.H(), VGrad(C(46, 28, 92), C(14, 10, 32), 0, c.H()));
    c.Circle(c.W() / 2, c.H() * 0.38f, c.W() * 0.6f,
             RGrad(C(120, 80, 200, 80), C(120, 80, 200, 0), c.W() / 2, c.H() * 0.38f, c.W() * 0.6f));
    Emblem(c, c.W() / 2, c.H() * 0.36f, c.W() * 0.2f);
}

// ---------------------------------------------------------------------------------------
void Icon(Canvas& c, std::string_view name) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.05f);
    if (name == "powerup") {
        std::vector<engine::Vec2> arrow = {{cx, h * 0.1f},         {w * 0.85f, h * 0.5f},  {w * 0.64f, h * 0.5f},
                                           {w * 0.64f, h * 0.88f}, {w * 0.36f, h * 0.88f}, {w * 0.36f, h * 0.5f},
                                           {w * 0.15f, h * 0.5f}};
        c.Poly(arrow, Solid(kInk), ol);
        c.Poly(arrow, VGrad(C(150, 255, 120), C(40, 170, 60), h * 0.1f, h * 0.88f));
    } else if (name == "equipment") {
        std::vector<engine::Vec2> shield = {{w * 0.2f, h * 0.22f},
                                            {w * 0.8f, h * 0.22f},
                                            {w * 0.76f, h * 0.6f},
                                            {cx, h * 0.92f},
                                            {w * 0.24f, h * 0.6f}};
        c.Poly(shield, Solid(kInk), ol);
        c.Poly(shield, VGrad(C(90, 150, 240), C(40, 70, 170), h * 0.2f, h * 0.9f));
        c.Capsule(w * 0.25f, h * 0.1f, w * 0.75f, h * 0.75f, s * 0.11f, Solid(kInk), ol * 0.5f);
        c.Capsule(w * 0.25f, h * 0.1f, w * 0.75f, h * 0.75f, s * 0.09f, Solid(kSteel));
        c.Capsule(w * 0.6f, h * 0.78f, w * 0.84f, h * 0.58f, s * 0.09f, Solid(kGold));
        c.Capsule(w * 0.75f, h * 0.75f, w * 0.88f, h * 0.9f, s * 0.08f, Solid(kWood));
    } else if (name == "heroes") {
        c.Circle(cx, h * 0.5f, s * 0.34f, Solid(kInk), ol);
        c.Circle(cx, h * 0.5f, s * 0.34f, VGrad(C(230, 234, 245), C(140, 150, 170), h * 0.16f, h * 0.84f));
        c.RoundRect(w * 0.28f, h * 0.44f, w * 0.44f, h * 0.12f, s * 0.04f, Solid(kInk));
        c.Capsule(cx, h * 0.1f, cx, h * 0.22f, s * 0.1f, Solid(C(230, 60, 60)));
        c.Rect(w * 0.22f, h * 0.72f, w * 0.56f, h * 0.12f, Solid(C(140, 150, 170)));
    } else if (name == "summon") {
        c.Circle(cx, cy, s * 0.4f, Solid(kInk), ol);
        c.Circle(cx, cy, s * 0.4f, RGrad(C(230, 160, 255), C(110, 40, 190), cx - s * 0.12f, cy - s * 0.12f, s * 0.5f));
        c.Poly(c.Star(cx, cy, s * 0.26f, s * 0.1f, 5), Solid(C(255, 240, 150)));
    } else if (name == "dungeon") {
        c.RoundRect(w * 0.14f, h * 0.18f, w * 0.72f, h * 0.72f, s * 0.3f, Solid(kInk));
        c.RoundRect(w * 0.18f, h * 0.22f, w * 0.64f, h * 0.66f, s * 0.28f,
                    VGrad(C(150, 146, 160), C(90, 86, 100), h * 0.2f, h * 0.9f));
        c.RoundRect(w * 0.32f, h * 0.42f, w * 0.36f, h * 0.46f, s * 0.17f, Solid(C(30, 20, 30)));
        c.Circle(w * 0.5f, h * 0.56f, s * 0.06f, Solid(C(255, 170, 60)));
    } else if (name == "shop") {
        c.Ellipse(cx, h * 0.6f, s * 0.36f, s * 0.3f, Solid(kInk), ol);
        c.Ellipse(cx, h * 0.6f, s * 0.36f, s * 0.3f,
                  RGrad(C(255, 220, 120), C(200, 130, 40), cx - s * 0.1f, h * 0.5f, s * 0.45f));
        c.Poly({{w * 0.36f, h * 0.18f}, {w * 0.64f, h * 0.18f}, {w * 0.56f, h * 0.34f}, {w * 0.44f, h * 0.34f}},
               Solid(C(200, 130, 40)));
        c.Capsule(w * 0.4f, h * 0.34f, w * 0.6f, h * 0.34f, s * 0.06f, Solid(C(150, 60, 40)));
        c.Circle(cx, h * 0.62f, s * 0.1f, Solid(C(255, 245, 200)));
    } else if (name == "settings") {
        std::vector<engine::Vec2> gear;
        for (int i = 0; i < 32; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 32;
            const float r = (i / 2) % 2 == 0 ? s * 0.42f : s * 0.32f;
            gear.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        c.Poly(gear, Solid(kInk), ol);
        c.Poly(gear, VGrad(C(220, 224, 236), C(130, 136, 156), h * 0.1f, h * 0.9f));
        c.Circle(cx, cy, s * 0.13f, Solid(C(50, 44, 70)));
    } else if (name == "sound") {
        const F4 white = C(240, 240, 255);
        c.Rect(w * 0.14f, h * 0.38f, w * 0.18f, h * 0.24f, Solid(white));
        c.Poly({{w * 0.3f, h * 0.38f}, {w * 0.52f, h * 0.16f}, {w * 0.52f, h * 0.84f}, {w * 0.3f, h * 0.62f}},
               Solid(white));
        c.Arc(w * 0.5f, h * 0.5f, s * 0.2f, -0.8f, 0.8f, s * 0.07f, Solid(white));
        c.Arc(w * 0.5f, h * 0.5f, s * 0.34f, -0.8f, 0.8f, s * 0.07f, Solid(white));
    } else if (name == "music") {
        c.Circle(w * 0.36f, h * 0.72f, s * 0.14f, Solid(C(240, 240, 255)));
        c.Capsule(w * 0.48f, h * 0.72f, w * 0.48f, h * 0.18f, s * 0.07f, Solid(C(240, 240, 255)));
        c.Capsule(w * 0.48f, h * 0.2f, w * 0.74f, h * 0.32f, s * 0.1f, Solid(C(240, 240, 255)));
    } else if (name == "idle") {
        // The idle reward: a piggy bank with a coin dropping in.
        const F4 pink = C(250, 150, 180), dark = C(200, 90, 130);
        c.Ellipse(cx, h * 0.6f, s * 0.38f, s * 0.28f, Solid(kInk), ol);
        c.Ellipse(cx, h * 0.6f, s * 0.38f, s * 0.28f,
                  RGrad(Lighten(pink, 0.3f), pink, cx - s * 0.1f, h * 0.5f, s * 0.4f));
        c.Ellipse(w * 0.86f, h * 0.62f, s * 0.08f, s * 0.1f, Solid(dark));
        c.Poly({{w * 0.3f, h * 0.4f}, {w * 0.36f, h * 0.26f}, {w * 0.44f, h * 0.38f}}, Solid(dark));
        c.Rect(w * 0.3f, h * 0.8f, w * 0.1f, h * 0.12f, Solid(dark));
        c.Rect(w * 0.6f, h * 0.8f, w * 0.1f, h * 0.12f, Solid(dark));
        c.Circle(w * 0.7f, h * 0.52f, s * 0.04f, Solid(kInk));
        c.Capsule(w * 0.42f, h * 0.36f, w * 0.58f, h * 0.36f, s * 0.03f, Solid(dark));
        c.Circle(cx, h * 0.18f, s * 0.13f, Solid(kInk), ol);
        c.Circle(cx, h * 0.18f, s * 0.13f, Solid(kGold));
    } else if (name == "gift") {
        // A free gift: a wrapped box with a ribbon and a bow.
        const F4 wrap = C(90, 170, 240), ribbon = C(240, 70, 90);
        c.RoundRect(w * 0.16f, h * 0.36f, w * 0.68f, h * 0.54f, s * 0.05f, Solid(kInk), ol);
        c.RoundRect(w * 0.16f, h * 0.36f, w * 0.68f, h * 0.54f, s * 0.05f,
                    VGrad(Lighten(wrap, 0.3f), wrap, h * 0.36f, h * 0.9f));
        c.Rect(w * 0.12f, h * 0.3f, w * 0.76f, h * 0.14f, Solid(Shade(wrap, 0.8f)));
        c.Rect(w * 0.44f, h * 0.3f, w * 0.12f, h * 0.6f, Solid(ribbon));
        c.Ellipse(w * 0.38f, h * 0.22f, s * 0.13f, s * 0.08f, Solid(ribbon));
        c.Ellipse(w * 0.62f, h * 0.22f, s * 0.13f, s * 0.08f, Solid(ribbon));
        c.Circle(cx, h * 0.25f, s * 0.06f, Solid(Shade(ribbon, 0.8f)));
    } else if (name == "video") {
        // A rewarded placement: a play mark on a small screen.
        c.RoundRect(w * 0.1f, h * 0.2f, w * 0.8f, h * 0.6f, s * 0.1f, Solid(kInk), ol);
        c.RoundRect(w * 0.1f, h * 0.2f, w * 0.8f, h * 0.6f, s * 0.1f,
                    VGrad(C(250, 250, 255), C(200, 206, 226), h * 0.2f, h * 0.8f));
        c.Poly({{w * 0.4f, h * 0.34f}, {w * 0.66f, cy}, {w * 0.4f, h * 0.66f}}, Solid(C(230, 60, 60)));
    } else if (name == "battlepass") {
        // The battle pass: a pennant on its pole with a star.
        const F4 cloth = C(230, 80, 110);
        c.Capsule(w * 0.24f, h * 0.1f, w * 0.24f, h * 0.9f, s * 0.05f, Solid(kWood));
        std::vector<engine::Vec2> flag = {{w * 0.27f, h * 0.14f}, {w * 0.86f, h * 0.3f}, {w * 0.27f, h * 0.62f}};
        c.Poly(flag, Solid(kInk), ol);
        c.Poly(flag, VGrad(Lighten(cloth, 0.3f), cloth, h * 0.14f, h * 0.62f));
        c.Poly(c.Star(w * 0.45f, h * 0.37f, s * 0.13f, s * 0.055f, 5), Solid(kGold));
    } else if (name == "bppoint") {
        // A pass point: a pink token with a pennant cut in it.
        c.Circle(cx, cy, s * 0.42f, Solid(kInk), ol);
        c.Circle(cx, cy, s * 0.42f, RGrad(C(255, 170, 200), C(200, 60, 110), cx - s * 0.12f, cy - s * 0.12f, s * 0.5f));
        c.Poly({{w * 0.4f, h * 0.28f}, {w * 0.7f, h * 0.4f}, {w * 0.4f, h * 0.52f}}, Solid(C(255, 240, 245)));
        c.Capsule(w * 0.4f, h * 0.26f, w * 0.4f, h * 0.74f, s * 0.04f, Solid(C(255, 240, 245)));
    } else {
        c.standIn = true;
        c.Poly({{cx, h * 0.12f}, {w * 0.86f, cy}, {cx, h * 0.88f}, {w * 0.14f, cy}},
               Solid(Hue(static_cast<float>(Hash(name) % 360) / 360.0f, 0.55f, 0.9f)));
    }
}

// --- Glyphs shared by icons and tiles ---------------------------------------------------
void Heart(Canvas& c, float cx, float cy, float s, F4 col) {
    c.Circle(cx - s * 0.26f, cy - s * 0.12f, s * 0.28f, Solid(col));
    c.Circle(cx + s * 0.26f, cy - s * 0.12f, s * 0.28f, Solid(col));
    c.Poly({{cx - s * 0.52f, cy - s * 0.02f}, {cx + s * 0.52f, cy - s * 0.02f}, {cx, cy + s * 0.55f}}, Solid(col));
}

void Sword(Canvas& c, float x0, float y0, float x1, float y1, float s) {
    c.Capsule(x0, y0, x1, y1, s * 0.16f, Solid(kSteel));
    c.Capsule(x0, y0, x0 + (x1 - x0) * 0.5f, y0 + (y1 - y0) * 0.5f, s * 0.05f, Solid(C(255, 255, 255, 160)));
    const float dx = x1 - x0, dy = y1 - y0, len = std::max(1e-3f, Len(dx, dy));
    const float nx = -dy / len, ny = dx / len;
    c.Capsule(x1 - nx * s * 0.28f, y1 - ny * s * 0.28f, x1 + nx * s * 0.28f, y1 + ny * s * 0.28f, s * 0.12f,
              Solid(kGold));
    c.Capsule(x1, y1, x1 + dx / len * s * 0.3f, y1 + dy / len * s * 0.3f, s * 0.12f, Solid(kWood));
}

void Bolt(Canvas& c, float cx, float cy, float s, F4 col) {
    c.Poly({{cx + s * 0.12f, cy - s * 0.6f},
            {cx - s * 0.34f, cy + s * 0.08f},
            {cx - s * 0.02f, cy + s * 0.08f},
            {cx - s * 0.14f, cy + s * 0.6f},
            {cx + s * 0.34f, cy - s * 0.1f},
            {cx + s * 0.02f, cy - s * 0.1f}},
           Solid(col));
}

void Check(Canvas& c, float cx, float cy, float s, F4 col) {
    c.Capsule(cx - s * 0.4f, cy, cx - s * 0.1f, cy + s * 0.3f, s * 0.18f, Solid(col));
    c.Capsule(cx - s * 0.1f, cy + s * 0.3f, cx + s * 0.42f, cy - s * 0.3f, s * 0.18f, Solid(col));
}

void Arrowhead(Canvas& c, float cx, float cy, float s, bool up, F4 col) {
    const float d = up ? -1.0f : 1.0f;
    c.Poly({{cx, cy + d * s * 0.5f},
            {cx + s * 0.45f, cy},
            {cx + s * 0.18f, cy},
            {cx + s * 0.18f, cy - d * s * 0.5f},
            {cx - s * 0.18f, cy - d * s * 0.5f},
            {cx - s * 0.18f, cy},
            {cx - s * 0.45f, cy}},
           Solid(col));
}

void ShotArrow(Canvas& c, float x0, float y, float x1, float s) {
    c.Capsule(x0, y, x1 - s * 0.2f, y, s * 0.08f, Solid(C(240, 220, 180)));
    c.Poly({{x1, y}, {x1 - s * 0.24f, y - s * 0.13f}, {x1 - s * 0.24f, y + s * 0.13f}}, Solid(kSteel));
    c.Poly({{x0, y - s * 0.1f}, {x0 + s * 0.14f, y}, {x0, y + s * 0.1f}}, Solid(C(240, 80, 80)));
}

// A rounded tile in a colour with a glyph: power-up and blessing icons.
void Tile(Canvas& c, F4 col) {
    const float r = std::min(c.M() * 0.2f, 14.0f);
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(Shade(col, 0.45f)));
    c.RoundRect(2, 2, c.W() - 4, c.H() - 4, r - 1, VGrad(Lighten(col, 0.25f), Shade(col, 0.85f), 0, c.H()));
}

void PowerIcon(Canvas& c, std::string_view kind) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.8f;
    const F4 white = C(255, 255, 255);
    if (kind == "atk") {
        Tile(c, C(214, 80, 80));
        Sword(c, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.2f, cy + s * 0.2f, s);
    } else if (kind == "hp") {
        Tile(c, C(80, 150, 220));
        Heart(c, cx, cy, s * 0.85f, C(240, 60, 80));
    } else if (kind == "hpr") {
        Tile(c, C(110, 190, 90));
        Heart(c, cx, cy, s * 0.8f, C(240, 60, 80));
        c.Capsule(cx - s * 0.16f, cy - s * 0.02f, cx + s * 0.16f, cy - s * 0.02f, s * 0.09f, Solid(white));
        c.Capsule(cx, cy - s * 0.18f, cx, cy + s * 0.14f, s * 0.09f, Solid(white));
    } else if (kind == "crch") {
        Tile(c, C(220, 150, 70));
        c.Ring(cx, cy, s * 0.34f, s * 0.08f, Solid(white));
        c.Ring(cx, cy, s * 0.16f, s * 0.07f, Solid(C(230, 60, 60)));
        c.Circle(cx, cy, s * 0.05f, Solid(C(230, 60, 60)));
    } else if (kind == "crpw") {
        Tile(c, C(100, 200, 190));
        c.Poly(c.Star(cx, cy, s * 0.45f, s * 0.2f, 8), Solid(C(255, 220, 80)));
        c.Poly(c.Star(cx, cy, s * 0.24f, s * 0.1f, 8, 0.2f), Solid(white));
    } else if (kind == "spd") {
        Tile(c, C(150, 110, 220));
        Bolt(c, cx, cy, s, C(255, 230, 90));
    } else if (kind == "dbs" || kind == "tps") {
        Tile(c, C(90, 130, 200));
        const int n = kind == "dbs" ? 2 : 3;
        for (int i = 0; i < n; ++i) {
            const float y = cy + (static_cast<float>(i) - (n - 1) / 2.0f) * s * 0.26f;
            ShotArrow(c, cx - s * 0.42f, y, cx + s * 0.42f, s);
        }
    } else {
        Tile(c, Hue(static_cast<float>(Hash(kind) % 360) / 360.0f, 0.5f, 0.85f));
    }
}

void BlessIcon(Canvas& c, std::string_view kind) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.8f;
    if (kind == "money") {
        Tile(c, C(230, 180, 60));
        c.Circle(cx, cy, s * 0.36f, Solid(C(150, 96, 16)));
        c.Circle(cx, cy, s * 0.3f, RGrad(C(255, 240, 140), C(240, 170, 30), cx - s * 0.1f, cy - s * 0.1f, s * 0.4f));
        c.Ring(cx, cy, s * 0.18f, s * 0.05f, Solid(C(214, 140, 20)));
    } else if (kind == "strength") {
        Tile(c, C(210, 70, 70));
        Sword(c, cx - s * 0.34f, cy - s * 0.34f, cx + s * 0.2f, cy + s * 0.2f, s);
        Sword(c, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.2f, cy + s * 0.2f, s);
    } else {
        Tile(c, C(110, 90, 220));
        c.Poly(c.Star(cx, cy, s * 0.42f, s * 0.18f, 5), Solid(C(255, 240, 150)));
    }
    c.Ring(cx, cy, c.M() * 0.46f, 2, Solid(C(255, 255, 255, 90)));
}

std::map<std::string, engine::Color, std::less<>>& RarityColors() {
    static std::map<std::string, engine::Color, std::less<>> colors;
    return colors;
}

void RarityBack(Canvas& c, std::string_view id) {
    // The authored colours when the client has them; the usual rarity colours otherwise.
    // The rim grows richer with the rarity: a bevel, then a fine inner line, corner studs,
    // a gold line, a shine, corner gems, and a second rim in the rarity's light.
    struct K {
        std::string_view key;
        engine::Color color;
        int rank;
    };
    static constexpr K kDefaults[] = {{"uncommon", {95, 191, 74, 255}, 1}, {"common", {154, 163, 173, 255}, 0},
                                      {"rare", {60, 141, 235, 255}, 2},    {"epic", {162, 77, 224, 255}, 3},
                                      {"leg", {240, 160, 32, 255}, 4},     {"mythic", {232, 68, 58, 255}, 5},
                                      {"exotic", {46, 216, 200, 255}, 6}};
    engine::Color col{154, 163, 173, 255};
    int rank = 0;
    for (const K& k : kDefaults)
        if (id.find(k.key) != std::string_view::npos) {
            col = k.color;
            rank = k.rank;
            break;
        }
    auto& m = RarityColors();
    if (auto it = m.find(id); it != m.end()) col = it->second;
    const F4 base = C(col);
    const float w = c.W(), h = c.H(), s = c.M();
    const float r = std::min(s * 0.16f, 14.0f), rim = std::max(2.0f, s * (0.035f + 0.006f * static_cast<float>(rank)));
    c.RoundRect(0, 0, w, h, r, Solid(Shade(base, 0.45f)));
    c.RoundRect(rim, rim, w - 2 * rim, h - 2 * rim, r - rim / 2,
                RGrad(Lighten(base, 0.3f), Shade(base, 0.8f), w / 2, h * 0.35f, s * 0.8f));
    // A line just inside the rim, traced as the outline of a smaller rounded box.
    auto line = [&](float inset, float thick, F4 col_) {
        const float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset, rr = std::max(1.0f, r - inset / 2);
        c.Fill(
            x0 - thick, y0 - thick, x1 + thick, y1 + thick,
            [=](float x, float y) {
                const float qx = std::fabs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - rr),
                            qy = std::fabs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - rr);
                const float d = Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - rr;
                return std::fabs(d) - thick / 2;
            },
            Solid(col_));
    };
    if (rank >= 1) line(rim + s * 0.04f, std::max(1.0f, s * 0.02f), Alpha(Lighten(base, 0.55f), 0.8f));
    const float in = rim + s * 0.07f;
    const std::pair<float, float> corners[] = {{in, in}, {w - in, in}, {in, h - in}, {w - in, h - in}};
    if (rank >= 2)
        for (auto [x, y] : corners) c.Circle(x, y, s * 0.03f, Solid(Lighten(base, 0.6f)));
    if (rank >= 3) line(rim / 2, std::max(1.0f, rim * 0.45f), C(255, 210, 90, 230));
    if (rank >= 4)
        c.Poly({{w * 0.12f, h * 0.62f}, {w * 0.62f, h * 0.12f}, {w * 0.74f, h * 0.12f}, {w * 0.12f, h * 0.74f}},
               Solid(C(255, 255, 255, 40)));
    if (rank >= 5)
        for (auto [x, y] : corners) {
            c.Poly(c.Star(x, y, s * 0.08f, s * 0.03f, 4), Solid(kGold));
            c.Circle(x, y, s * 0.025f, Solid(Lighten(base, 0.3f)));
        }
    if (rank >= 6) {
        line(rim + s * 0.1f, std::max(1.0f, s * 0.025f), Alpha(Hue(0.85f, 0.4f, 1.0f), 0.8f));
        c.Poly(c.Star(w / 2, rim + s * 0.02f, s * 0.07f, s * 0.03f, 5), Solid(C(255, 250, 220)));
    }
}

void Unknown(Canvas& c, std::string_view id) {
    c.standIn = true;
    const F4 col = Hue(static_cast<float>(Hash(id) % 360) / 360.0f, 0.5f, 0.85f);
    const float r = std::min(c.M() * 0.2f, 12.0f);
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(Shade(col, 0.5f)));
    c.RoundRect(2, 2, c.W() - 4, c.H() - 4, r - 1, VGrad(Lighten(col, 0.2f), col, 0, c.H()));
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.25f;
    c.Poly({{cx, cy - s}, {cx + s, cy}, {cx, cy + s}, {cx - s, cy}}, Solid(C(255, 255, 255, 160)));
}

bool Starts(std::string_view id, std::string_view p) { return id.substr(0, p.size()) == p; }

// Research and mastery: node backs, connectors and the icons of every kind of bonus.
bool IsTreeArt(std::string_view id) {
    return Starts(id, "res_") || Starts(id, "mas_") || id == "node_frame" || id == "line" || id == "line_done" ||
           id == "icon_firefly" || id == "icon_clock" || id == "icon_research" || id == "icon_mastery";
}

void Axe(Canvas& c, float cx, float cy, float s) {
    c.Capsule(cx - s * 0.3f, cy + s * 0.34f, cx + s * 0.16f, cy - s * 0.26f, s * 0.08f, Solid(kWood));
    c.Poly({{cx + s * 0.02f, cy - s * 0.4f},
            {cx + s * 0.4f, cy - s * 0.22f},
            {cx + s * 0.28f, cy + s * 0.04f},
            {cx + s * 0.1f, cy - s * 0.12f}},
           Solid(kSteel));
}

void Firefly(Canvas& c, float cx, float cy, float s) {
    c.Circle(cx, cy, s * 0.42f, RGrad(C(255, 250, 150, 200), C(255, 230, 80, 0), cx, cy, s * 0.42f));
    c.Ellipse(cx - s * 0.14f, cy - s * 0.12f, s * 0.14f, s * 0.08f, Solid(C(220, 240, 255, 200)));
    c.Ellipse(cx + s * 0.14f, cy - s * 0.12f, s * 0.14f, s * 0.08f, Solid(C(220, 240, 255, 200)));
    c.Circle(cx, cy + s * 0.04f, s * 0.12f, Solid(C(255, 240, 110)));
}

void Clock(Canvas& c, float cx, float cy, float s) {
    c.Circle(cx, cy, s * 0.4f, Solid(kInk));
    c.Circle(cx, cy, s * 0.35f, Solid(C(240, 240, 250)));
    c.Capsule(cx, cy, cx, cy - s * 0.24f, s * 0.05f, Solid(kInk));
    c.Capsule(cx, cy, cx + s * 0.16f, cy + s * 0.06f, s * 0.05f, Solid(kInk));
}

void TreeArt(Canvas& c, std::string_view id) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.8f;
    const F4 white = C(255, 255, 255);
    if (id == "line" || id == "line_done") {
        c.Rect(0, 0, c.W(), c.H(), Solid(id == "line" ? C(90, 84, 120) : C(255, 206, 90)));
        return;
    }
    if (id == "node_frame") {
        c.RoundRect(0, 0, c.W(), c.H(), c.M() * 0.18f, Solid(C(255, 214, 90)));
        c.RoundRect(4, 4, c.W() - 8, c.H() - 8, c.M() * 0.15f, Solid(C(0, 0, 0, 0)));
        return;
    }
    if (id == "res_node") return; // the button itself: its back and icon are drawn over it
    if (Starts(id, "res_back")) {
        const bool locked = id == "res_back_locked";
        const F4 col = locked ? C(70, 70, 84) : Hue(0.62f - 0.07f * static_cast<float>(Suffix(id)), 0.45f, 0.7f);
        c.RoundRect(0, 0, c.W(), c.H(), c.M() * 0.16f, Solid(Shade(col, 0.5f)));
        c.RoundRect(3, 3, c.W() - 6, c.H() - 6, c.M() * 0.14f, VGrad(Lighten(col, 0.2f), col, 0, c.H()));
        return;
    }
    if (id == "icon_firefly" || id == "res_firefly") {
        if (id == "res_firefly") Tile(c, C(60, 90, 70));
        Firefly(c, cx, cy, s);
    } else if (id == "icon_clock" || id == "res_speed") {
        if (id == "res_speed") Tile(c, C(100, 90, 180));
        Clock(c, cx, cy, s);
    } else if (id == "icon_research") {
        c.RoundRect(c.W() * 0.22f, c.H() * 0.16f, c.W() * 0.56f, c.H() * 0.7f, s * 0.06f, Solid(C(120, 80, 40)));
        c.Rect(c.W() * 0.3f, c.H() * 0.22f, c.W() * 0.42f, c.H() * 0.56f, Solid(C(245, 235, 210)));
        Firefly(c, cx, cy, s * 0.6f);
    } else if (id == "icon_mastery") {
        c.Poly(c.Star(cx, cy, s * 0.5f, s * 0.22f, 6), Solid(C(255, 210, 90)));
        c.Circle(cx, cy, s * 0.16f, Solid(C(150, 80, 220)));
    } else if (id == "res_atk") {
        Tile(c, C(214, 80, 80));
        Sword(c, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.2f, cy + s * 0.2f, s);
    } else if (id == "res_hp") {
        Tile(c, C(80, 150, 220));
        Heart(c, cx, cy, s * 0.85f, C(240, 60, 80));
    } else if (id == "res_axe_spd") {
        Tile(c, C(170, 130, 70));
        Axe(c, cx - s * 0.08f, cy, s);
        Bolt(c, cx + s * 0.28f, cy + s * 0.2f, s * 0.5f, C(255, 230, 90));
    } else if (id == "res_axe_lim") {
        Tile(c, C(120, 110, 90));
        Axe(c, cx - s * 0.12f, cy, s * 0.9f);
        c.Capsule(cx + s * 0.18f, cy + s * 0.24f, cx + s * 0.42f, cy + s * 0.24f, s * 0.07f, Solid(white));
        c.Capsule(cx + s * 0.3f, cy + s * 0.12f, cx + s * 0.3f, cy + s * 0.36f, s * 0.07f, Solid(white));
    } else if (Starts(id, "mas_")) {
        std::string_view kind = id.substr(4);
        const bool off = kind.size() > 4 && kind.substr(kind.size() - 4) == "_off";
        if (off) kind = kind.substr(0, kind.size() - 4);
        const F4 col = Hue(static_cast<float>(Hash(kind) % 360) / 360.0f, off ? 0.1f : 0.5f, off ? 0.45f : 0.8f);
        Tile(c, col);
        const F4 mark = off ? C(150, 150, 160) : C(255, 240, 170);
        if (kind == "atk")
            Sword(c, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.2f, cy + s * 0.2f, s);
        else if (kind == "hp")
            Heart(c, cx, cy, s * 0.85f, off ? C(150, 120, 130) : C(240, 60, 80));
        else if (kind == "spd")
            Bolt(c, cx, cy, s, mark);
        else if (kind == "time")
            Clock(c, cx, cy, s);
        else if (kind == "gold" || kind == "reward")
            c.Circle(cx, cy, s * 0.3f, Solid(mark)), c.Ring(cx, cy, s * 0.18f, s * 0.05f, Solid(Shade(col, 0.6f)));
        else if (kind == "evade")
            c.Capsule(cx - s * 0.3f, cy + s * 0.2f, cx + s * 0.3f, cy - s * 0.2f, s * 0.1f, Solid(mark));
        else if (kind == "heal")
            c.Capsule(cx - s * 0.26f, cy, cx + s * 0.26f, cy, s * 0.1f, Solid(mark)),
                c.Capsule(cx, cy - s * 0.26f, cx, cy + s * 0.26f, s * 0.1f, Solid(mark));
        else
            c.Poly(c.Star(cx, cy, s * 0.4f, s * 0.18f, kind == "skill" ? 4 : 5), Solid(mark));
    } else {
        Unknown(c, id);
    }
}

} // namespace

engine::Color SpriteArt::Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return engine::Color::Clear();
    const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

void SpriteArt::SetRarityColors(std::map<std::string, engine::Color, std::less<>> backs) {
    RarityColors() = std::move(backs);
}

// --- The mine: cells, items, tools and rooms ------------------------------------------

void Rock(Canvas& c, F4 base, uint32_t seed) {
    const float w = c.W(), h = c.H();
    c.RoundRect(1, 1, w - 2, h - 2, c.M() * 0.12f, VGrad(Lighten(base, 0.12f), Shade(base, 0.7f), 0, h));
    for (int i = 0; i < 5; ++i) {
        const uint32_t k = Hash(std::to_string(seed + static_cast<uint32_t>(i)));
        c.Circle(w * (0.15f + static_cast<float>(k % 70) / 100.0f),
                 h * (0.15f + static_cast<float>((k / 70) % 70) / 100.0f), c.M() * 0.05f, Solid(Shade(base, 0.55f)));
    }
}

void Pickaxe(Canvas& c, F4 head) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.Capsule(w * 0.25f, h * 0.85f, w * 0.7f, h * 0.3f, s * 0.1f, Solid(kWood));
    c.Poly({{w * 0.3f, h * 0.18f}, {w * 0.62f, h * 0.12f}, {w * 0.92f, h * 0.4f}, {w * 0.66f, h * 0.3f}}, Solid(head));
}

void Bomb(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.Circle(w * 0.45f, h * 0.58f, s * 0.34f, RGrad(C(110, 110, 130), C(20, 20, 30), w * 0.35f, h * 0.48f, s * 0.4f));
    c.Capsule(w * 0.62f, h * 0.3f, w * 0.78f, h * 0.14f, s * 0.05f, Solid(kWood));
    c.Poly(c.Star(w * 0.8f, h * 0.12f, s * 0.12f, s * 0.05f, 6), Solid(C(255, 200, 60)));
}

void Shears(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.Poly({{w * 0.2f, h * 0.1f}, {w * 0.32f, h * 0.1f}, {w * 0.6f, h * 0.62f}, {w * 0.5f, h * 0.68f}}, Solid(kSteel));
    c.Poly({{w * 0.8f, h * 0.1f}, {w * 0.68f, h * 0.1f}, {w * 0.4f, h * 0.62f}, {w * 0.5f, h * 0.68f}},
           Solid(Shade(kSteel, 0.85f)));
    c.Ring(w * 0.34f, h * 0.8f, s * 0.12f, s * 0.05f, Solid(C(220, 60, 60)));
    c.Ring(w * 0.66f, h * 0.8f, s * 0.12f, s * 0.05f, Solid(C(220, 60, 60)));
}

void Firefly(Canvas& c) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Circle(cx, cy, r, RGrad(C(230, 255, 120, 200), C(200, 255, 80, 0), cx, cy, r));
    c.Ellipse(cx - r * 0.3f, cy - r * 0.25f, r * 0.28f, r * 0.16f, Solid(C(220, 240, 255, 180)));
    c.Ellipse(cx + r * 0.3f, cy - r * 0.25f, r * 0.28f, r * 0.16f, Solid(C(220, 240, 255, 180)));
    c.Circle(cx, cy + r * 0.1f, r * 0.3f, Solid(C(250, 255, 170)));
}

void Crate(Canvas& c, F4 band) {
    const float w = c.W(), h = c.H();
    c.RoundRect(w * 0.12f, h * 0.22f, w * 0.76f, h * 0.62f, c.M() * 0.06f,
                VGrad(C(190, 130, 70), C(120, 76, 36), 0, h));
    c.Rect(w * 0.12f, h * 0.46f, w * 0.76f, h * 0.1f, Solid(band));
}

void MineArt(Canvas& c, std::string_view id) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const F4 dirt = C(120, 82, 52), stone = C(128, 128, 140);
    if (id == "icon_mine") {
        // The mine's entry: a pickaxe on a heap of ore.
        c.Ellipse(cx, h * 0.8f, w * 0.42f, h * 0.16f, Solid(C(110, 80, 56)));
        c.Circle(w * 0.35f, h * 0.76f, s * 0.06f, Solid(C(220, 255, 110)));
        Pickaxe(c, kGold);
    } else if (id == "firefly")
        Firefly(c);
    else if (id == "mine_cell_open")
        c.RoundRect(1, 1, w - 2, h - 2, s * 0.1f, VGrad(C(64, 46, 36), C(44, 30, 24), 0, h));
    else if (id == "mine_cell_locked") {
        Rock(c, C(78, 58, 44), 7);
        c.Capsule(w * 0.3f, h * 0.3f, w * 0.5f, h * 0.55f, s * 0.03f, Solid(C(40, 28, 20)));
    } else if (id == "mine_back")
        c.RoundRect(0, 0, w, h, s * 0.04f, Solid(C(26, 18, 14)));
    else if (id == "mine_select")
        c.Fill(
            0, 0, w, h,
            [&](float x, float y) {
                return std::min({x, y, w - x, h - y}) - s * 0.06f;
            },
            Solid(C(255, 220, 80, 230)));
    else if (id == "mine_rays" || id == "mine_ready_glow") {
        const F4 glow = id == "mine_rays" ? C(255, 230, 120) : C(120, 255, 140);
        c.Circle(cx, cy, s / 2, RGrad(Alpha(glow, 0.8f), Alpha(glow, 0), cx, cy, s / 2));
    } else if (id == "mine_no_use") {
        c.Ring(cx, cy, s * 0.4f, s * 0.1f, Solid(C(230, 50, 50)));
        c.Capsule(w * 0.25f, h * 0.25f, w * 0.75f, h * 0.75f, s * 0.1f, Solid(C(230, 50, 50)));
    } else if (Starts(id, "mine_dirt"))
        Rock(c, dirt, Hash(id));
    else if (Starts(id, "mine_stone"))
        Rock(c, stone, Hash(id));
    else if (Starts(id, "mine_ore_firefly")) {
        Rock(c, C(86, 80, 70), 3);
        const int dots = id == "mine_ore_firefly_big" ? 5 : 3;
        for (int i = 0; i < dots; ++i)
            c.Circle(w * (0.25f + 0.12f * static_cast<float>(i)), h * (0.35f + 0.15f * static_cast<float>(i % 2)),
                     s * 0.08f, Solid(C(220, 255, 110)));
    } else if (id == "mine_ore_gem") {
        Rock(c, stone, 11);
        c.Poly({{cx, h * 0.25f}, {w * 0.7f, cy}, {cx, h * 0.75f}, {w * 0.3f, cy}}, Solid(C(240, 90, 200)));
    } else if (id == "mine_blast") {
        // A bomb's blow: a fiery star with a hot core.
        c.Circle(cx, cy, s / 2, RGrad(C(255, 170, 60, 220), C(255, 90, 30, 0), cx, cy, s / 2));
        c.Poly(c.Star(cx, cy, s * 0.48f, s * 0.2f, 10, -kPi / 2), Solid(C(255, 120, 40, 230)));
        c.Poly(c.Star(cx, cy, s * 0.3f, s * 0.14f, 7, 0), Solid(C(255, 214, 90)));
        c.Circle(cx, cy, s * 0.12f, Solid(C(255, 250, 220)));
    } else if (id == "mine_dust") {
        // A dug cell: a cloud of dust with flying pebbles.
        for (int i = 0; i < 6; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 6;
            c.Circle(cx + std::cos(a) * s * 0.22f, cy + std::sin(a) * s * 0.22f, s * 0.2f,
                     Solid(C(170, 136, 100, 170)));
        }
        c.Circle(cx, cy, s * 0.22f, Solid(C(196, 164, 124, 200)));
        for (int i = 0; i < 5; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 5 + 0.4f;
            c.Circle(cx + std::cos(a) * s * 0.42f, cy + std::sin(a) * s * 0.42f, s * 0.05f, Solid(C(96, 70, 48)));
        }
    } else if (id == "mine_axe")
        Pickaxe(c, kSteel);
    else if (id == "mine_bomb")
        Bomb(c);
    else if (id == "mine_shears")
        Shears(c);
    else if (id == "mine_axe_cache")
        Crate(c, kSteel);
    else if (id == "mine_bomb_crate")
        Crate(c, C(40, 40, 50));
    else if (id == "mine_shears_bundle")
        Crate(c, C(220, 60, 60));
    else if (id == "mine_chest") {
        Crate(c, kGold);
        c.Circle(cx, h * 0.52f, s * 0.07f, Solid(C(255, 240, 160)));
    } else if (Starts(id, "mine_room")) {
        // Rooms are dressed stone; each part has its own accent.
        const F4 accent = Hue(static_cast<float>(Hash(id) % 360) / 360.0f, 0.5f, 0.9f);
        c.Rect(0, 0, w, h, Solid(C(96, 92, 110)));
        for (int row = 0; row < 3; ++row)
            c.Rect(0, h * (0.32f * static_cast<float>(row + 1)), w, s * 0.04f, Solid(C(60, 56, 72)));
        c.Circle(cx, cy, s * 0.18f, Solid(accent));
    } else
        Unknown(c, id);
}

// --- Gear: weapons, armour, pets and skills, their rarity backs, and the dungeon icons -----

namespace {

// Catalogues run from common to exotic, so an item's place sets how grand it is drawn (0..6).
int Grade(int n, int count) { return std::clamp(n * 7 / std::max(1, count), 0, 6); }

// Rarity colours, used for trims and gems of the items themselves.
F4 GradeColor(int grade) {
    static const F4 k[] = {C(154, 163, 173), C(95, 191, 74), C(60, 141, 235), C(162, 77, 224),
                           C(240, 160, 32),  C(232, 68, 58), C(46, 216, 200)};
    return k[std::clamp(grade, 0, 6)];
}

// Shapes over a dark outline: icons read at small sizes against any back.
void InkPoly(Canvas& c, const std::vector<engine::Vec2>& v, const Paint& p, float ol) {
    c.Poly(v, Solid(kInk), ol);
    c.Poly(v, p);
}
void InkCapsule(Canvas& c, float ax, float ay, float bx, float by, float thick, const Paint& p, float ol) {
    c.Capsule(ax, ay, bx, by, thick, Solid(kInk), ol);
    c.Capsule(ax, ay, bx, by, thick, p);
}

// A tool's grip: from (x0,y0) to (x1,y1), with wraps.
void Grip(Canvas& c, float x0, float y0, float x1, float y1, float s, F4 col) {
    c.Capsule(x0, y0, x1, y1, s * 0.1f, Solid(kInk), s * 0.025f);
    c.Capsule(x0, y0, x1, y1, s * 0.1f, Solid(col));
    for (int i = 1; i < 4; ++i) {
        const float t = static_cast<float>(i) / 4;
        c.Circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, s * 0.035f, Solid(Shade(col, 0.6f)));
    }
}

enum class WeaponShape { Club, Dagger, Axe, Spear, Sword, Sickle, Mace, Bow, Staff, Hammer, Trident, Scythe };

void Weapon(Canvas& c, int n) {
    // One shape per item, matched to its name; metal, trim and gem vary by item and grade.
    using W = WeaponShape;
    static constexpr W kShapes[32] = {W::Club,   W::Dagger,  W::Axe,   W::Spear, W::Dagger, W::Sword,  W::Sword,
                                      W::Sickle, W::Mace,    W::Spear, W::Bow,   W::Staff,  W::Sword,  W::Hammer,
                                      W::Sickle, W::Spear,   W::Axe,   W::Sword, W::Axe,    W::Hammer, W::Bow,
                                      W::Dagger, W::Trident, W::Axe,   W::Sword, W::Scythe, W::Sword,  W::Scythe,
                                      W::Hammer, W::Spear,   W::Staff, W::Sword};
    const W shape = kShapes[n];
    const int grade = Grade(n, 32);
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.035f);
    const F4 trim = GradeColor(grade);
    const F4 gem = Hue(static_cast<float>(n) * 0.618f, 0.7f, 0.95f);
    const F4 metal = grade == 0 ? Mix(kSteel, kWood, 0.25f * static_cast<float>(n % 3))
                                : Mix(kSteel, trim, 0.12f * static_cast<float>(grade));
    const F4 grip = Hue(0.05f + 0.09f * static_cast<float>(n % 5), 0.55f, 0.45f + 0.05f * static_cast<float>(n % 3));
    auto X = [&](float f) { return w * f; };
    auto Y = [&](float f) { return h * f; };
    auto both = [&](const std::vector<engine::Vec2>& v, const Paint& p) { InkPoly(c, v, p, ol); };
    // Most weapons lie on the diagonal, grip at the bottom left.
    switch (shape) {
    case W::Club:
        Grip(c, X(0.22f), Y(0.82f), X(0.5f), Y(0.5f), s, kWood);
        c.Capsule(X(0.45f), Y(0.55f), X(0.74f), Y(0.24f), s * 0.24f, Solid(kInk), ol);
        c.Capsule(X(0.45f), Y(0.55f), X(0.74f), Y(0.24f), s * 0.24f,
                  VGrad(Lighten(kWood, 0.2f), Shade(kWood, 0.8f), 0, h));
        for (float f : {0.5f, 0.62f}) c.Circle(X(f + 0.06f), Y(1.02f - f), s * 0.03f, Solid(Shade(kWood, 0.5f)));
        break;
    case W::Dagger:
    case W::Sword: {
        const bool dagger = shape == W::Dagger;
        const float tip = dagger ? 0.62f : 0.84f, wide = (dagger ? 0.09f : 0.07f) + 0.01f * static_cast<float>(n % 3);
        // Blade along the diagonal from the guard at (0.36, 0.64).
        const float gx = X(0.36f), gy = Y(0.64f), tx = X(0.36f + tip * 0.7f), ty = Y(0.64f - tip * 0.7f);
        const float nx = s * wide * 0.7f, ny = s * wide * 0.7f;
        std::vector<engine::Vec2> blade = {{gx - nx, gy - ny},
                                           {tx - nx * 0.6f, ty - ny * 0.6f},
                                           {tx + s * 0.02f, ty - s * 0.02f},
                                           {tx + nx * 0.6f, ty + ny * 0.6f},
                                           {gx + nx, gy + ny}};
        if (n % 2 == 1 && !dagger) blade.insert(blade.begin() + 2, {tx - s * 0.1f, ty - s * 0.06f}); // a notched tip
        both(blade, HGrad(Lighten(metal, 0.35f), Shade(metal, 0.8f), gx - nx, gx + nx));
        c.Capsule(gx, gy, (gx + tx) / 2, (gy + ty) / 2, s * 0.02f, Solid(Alpha(Lighten(metal, 0.6f), 0.8f)));
        c.Capsule(gx - s * 0.17f, gy - s * 0.17f, gx + s * 0.17f, gy + s * 0.17f, s * 0.08f, Solid(kInk), ol);
        c.Capsule(gx - s * 0.17f, gy - s * 0.17f, gx + s * 0.17f, gy + s * 0.17f, s * 0.08f,
                  Solid(grade >= 2 ? kGold : trim));
        Grip(c, gx - s * 0.2f, gy + s * 0.2f, gx - s * 0.04f, gy + s * 0.04f, s, grip);
        c.Circle(gx - s * 0.22f, gy + s * 0.22f, s * 0.055f, Solid(grade >= 1 ? gem : kSteel));
        break;
    }
    case W::Axe: {
        Grip(c, X(0.2f), Y(0.88f), X(0.62f), Y(0.18f), s, grip);
        const bool twin = n >= 16;
        for (float dir : {1.0f, -1.0f}) {
            if (dir < 0 && !twin) break;
            const float bx = X(0.55f), by = Y(0.3f);
            std::vector<engine::Vec2> head = {{bx, by - s * 0.1f},
                                              {bx + dir * s * 0.3f, by - s * 0.22f},
                                              {bx + dir * s * 0.36f, by + s * 0.06f},
                                              {bx + dir * s * 0.26f, by + s * 0.24f},
                                              {bx, by + s * 0.1f}};
            both(head, RGrad(Lighten(metal, 0.3f), Shade(metal, 0.75f), bx, by, s * 0.4f));
            c.Arc(bx + dir * s * 0.04f, by, s * 0.28f, dir > 0 ? -0.6f : kPi - 0.6f, dir > 0 ? 0.7f : kPi + 0.7f,
                  s * 0.035f, Solid(trim));
        }
        break;
    }
    case W::Spear:
    case W::Trident: {
        Grip(c, X(0.14f), Y(0.9f), X(0.66f), Y(0.34f), s, grip);
        const float hx = X(0.66f), hy = Y(0.34f);
        auto point = [&](float ox, float oy, float len) {
            std::vector<engine::Vec2> p = {{hx + ox - s * 0.07f, hy + oy},
                                           {hx + ox + s * 0.02f, hy + oy - s * 0.09f},
                                           {hx + ox + len, hy + oy - len},
                                           {hx + ox + s * 0.09f, hy + oy + s * 0.02f}};
            both(p, Solid(metal));
        };
        if (shape == W::Trident) {
            c.Capsule(hx - s * 0.14f, hy - s * 0.02f, hx + s * 0.02f, hy + s * 0.14f, s * 0.06f, Solid(metal));
            point(-s * 0.12f, -s * 0.0f, s * 0.16f);
            point(s * 0.02f, s * 0.12f, s * 0.16f);
            point(-s * 0.04f, s * 0.04f, s * 0.26f);
        } else {
            point(-s * 0.02f, s * 0.02f, s * (0.18f + 0.03f * static_cast<float>(n % 4)));
            // Glaives and pikes carry a pennant or barbs.
            if (n % 3 != 0)
                c.Poly({{hx - s * 0.06f, hy + s * 0.06f},
                        {hx - s * 0.24f, hy + s * 0.02f},
                        {hx - s * 0.1f, hy + s * 0.16f}},
                       Solid(trim));
        }
        c.Ring(hx - s * 0.06f, hy + s * 0.06f, s * 0.045f, s * 0.03f, Solid(grade >= 2 ? kGold : trim));
        break;
    }
    case W::Sickle:
    case W::Scythe: {
        // A curved blade sweeping back from the top of the grip.
        const bool scythe = shape == W::Scythe;
        const float ax = X(scythe ? 0.62f : 0.5f), ay = Y(scythe ? 0.12f : 0.42f);
        Grip(c, X(scythe ? 0.3f : 0.24f), Y(0.92f), ax, ay, s, grip);
        const float r = s * (scythe ? 0.36f : 0.3f), cxx = ax - r * 0.9f, cyy = ay + r * 0.45f;
        const float a0 = -0.45f, a1 = scythe ? -2.2f : -2.6f;
        c.Arc(cxx, cyy, r, a0, a1, s * 0.13f, Solid(kInk));
        c.Arc(cxx, cyy, r, a0, a1, s * 0.09f, HGrad(Lighten(metal, 0.3f), Shade(metal, 0.8f), cxx - r, cxx + r));
        c.Arc(cxx, cyy, r - s * 0.03f, a0 - 0.2f, a1 + 0.4f, s * 0.025f, Solid(Lighten(metal, 0.6f)));
        c.Circle(ax, ay, s * 0.055f, Solid(kInk), ol);
        c.Circle(ax, ay, s * 0.055f, Solid(trim));
        break;
    }
    case W::Mace:
    case W::Hammer: {
        Grip(c, X(0.2f), Y(0.86f), X(0.58f), Y(0.36f), s, grip);
        const float hx = X(0.62f), hy = Y(0.3f);
        if (shape == W::Mace) {
            c.Poly(c.Star(hx, hy, s * 0.26f, s * 0.16f, 8, static_cast<float>(n)), Solid(kInk), ol);
            c.Poly(c.Star(hx, hy, s * 0.26f, s * 0.16f, 8, static_cast<float>(n)), Solid(metal));
            c.Circle(hx, hy, s * 0.12f, RGrad(Lighten(metal, 0.5f), metal, hx - s * 0.04f, hy - s * 0.04f, s * 0.14f));
        } else {
            // A block head square to the grip, longer on the grander hammers.
            const float ux = 0.6f, uy = -0.8f, vx = 0.8f, vy = 0.6f;
            const float len = s * (0.2f + 0.02f * static_cast<float>(grade)), thick = s * 0.13f;
            const std::vector<engine::Vec2> head = {{hx - vx * len - ux * thick, hy - vy * len - uy * thick},
                                                    {hx + vx * len - ux * thick, hy + vy * len - uy * thick},
                                                    {hx + vx * len + ux * thick, hy + vy * len + uy * thick},
                                                    {hx - vx * len + ux * thick, hy - vy * len + uy * thick}};
            both(head, VGrad(Lighten(metal, 0.3f), Shade(metal, 0.7f), hy - len, hy + len));
            c.Capsule(hx - vx * len * 0.8f, hy - vy * len * 0.8f, hx + vx * len * 0.8f, hy + vy * len * 0.8f, s * 0.04f,
                      Solid(trim));
        }
        c.Circle(hx, hy, s * 0.05f, Solid(gem));
        break;
    }
    case W::Bow: {
        const float cxx = X(0.38f), cyy = Y(0.5f), r = s * 0.38f;
        c.Arc(cxx, cyy, r, -1.2f, 1.2f, s * 0.1f, Solid(kInk));
        c.Arc(cxx, cyy, r, -1.2f, 1.2f, s * 0.065f, Solid(n == 10 ? kWood : Mix(kWood, trim, 0.5f)));
        const float bx = cxx + r * std::cos(1.2f), by = r * std::sin(1.2f);
        c.Capsule(bx, cyy - by, bx, cyy + by, std::max(1.0f, s * 0.02f), Solid(C(240, 240, 230)));
        ShotArrow(c, X(0.14f), cyy, X(0.9f), s * 0.9f);
        c.Circle(cxx + r, cyy, s * 0.05f, Solid(gem));
        break;
    }
    case W::Staff: {
        Grip(c, X(0.28f), Y(0.92f), X(0.56f), Y(0.3f), s, grip);
        const float ox = X(0.6f), oy = Y(0.22f);
        c.Circle(ox, oy, s * 0.26f, RGrad(Alpha(gem, 0.6f), Alpha(gem, 0), ox, oy, s * 0.26f));
        c.Arc(ox, oy, s * 0.15f, kPi * 0.2f, kPi * 1.8f, s * 0.05f, Solid(trim));
        c.Circle(ox, oy, s * 0.1f, Solid(kInk), ol);
        c.Circle(ox, oy, s * 0.1f, RGrad(Lighten(gem, 0.6f), gem, ox - s * 0.03f, oy - s * 0.03f, s * 0.12f));
        break;
    }
    }
    // The grandest carry a glint.
    if (grade >= 4) c.Poly(c.Star(X(0.8f), Y(0.16f), s * 0.1f, s * 0.03f, 4), Solid(C(255, 255, 240, 230)));
}

void Armour(Canvas& c, int n) {
    enum K { Chest, Helm, Shield, Boots };
    static constexpr K kKinds[32] = {Chest, Chest, Boots, Helm,   Shield, Chest, Helm,   Chest, Boots,  Chest, Shield,
                                     Boots, Helm,  Chest, Shield, Boots,  Chest, Shield, Helm,  Shield, Chest, Boots,
                                     Helm,  Chest, Helm,  Chest,  Helm,   Boots, Shield, Chest, Chest,  Shield};
    const int grade = Grade(n, 32);
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.035f), cx = w / 2;
    const F4 trim = grade >= 3 ? kGold : GradeColor(grade);
    const F4 base = grade == 0 ? Hue(0.06f + 0.03f * static_cast<float>(n), 0.45f, 0.6f)
                               : Mix(Hue(static_cast<float>(n) * 0.13f, 0.5f, 0.8f), GradeColor(grade), 0.5f);
    const Paint body = VGrad(Lighten(base, 0.25f), Shade(base, 0.7f), h * 0.1f, h * 0.9f);
    auto both = [&](const std::vector<engine::Vec2>& v, const Paint& p) { InkPoly(c, v, p, ol); };
    const float mark = static_cast<float>(n % 4);
    switch (kKinds[n]) {
    case Chest: {
        both({{w * 0.2f, h * 0.22f},
              {w * 0.38f, h * 0.14f},
              {cx, h * 0.26f},
              {w * 0.62f, h * 0.14f},
              {w * 0.8f, h * 0.22f},
              {w * 0.86f, h * 0.46f},
              {w * 0.72f, h * 0.46f},
              {w * 0.7f, h * 0.86f},
              {w * 0.3f, h * 0.86f},
              {w * 0.28f, h * 0.46f},
              {w * 0.14f, h * 0.46f}},
             body);
        c.Capsule(cx, h * 0.3f, cx, h * 0.8f, s * 0.03f, Solid(Shade(base, 0.6f)));
        for (int i = 0; i < 1 + n % 3; ++i) {
            const float y = h * (0.5f + 0.1f * static_cast<float>(i));
            c.Capsule(w * 0.32f, y, w * 0.68f, y, s * 0.03f, Solid(Alpha(trim, 0.9f)));
        }
        if (grade >= 2) c.Poly(c.Star(cx, h * 0.4f, s * 0.09f, s * 0.04f, 4 + n % 3), Solid(trim));
        break;
    }
    case Helm: {
        const float cy = h * 0.5f, r = s * 0.32f;
        if (n % 2 == 0)
            c.Poly({{cx - s * 0.04f, cy - r},
                    {cx + s * 0.04f, cy - r},
                    {cx + s * 0.2f, h * 0.06f},
                    {cx - s * 0.1f, h * 0.08f}},
                   Solid(GradeColor(grade)));
        c.Circle(cx, cy, r, Solid(kInk), ol);
        c.Circle(cx, cy, r, RGrad(Lighten(base, 0.35f), Shade(base, 0.75f), cx - r * 0.3f, cy - r * 0.4f, r * 1.4f));
        c.RoundRect(cx - r * 0.8f, cy + r * 0.15f, r * 1.6f, r * 0.75f, r * 0.2f, Solid(kInk), ol);
        c.RoundRect(cx - r * 0.8f, cy + r * 0.15f, r * 1.6f, r * 0.75f, r * 0.2f, body);
        c.Rect(cx - r * 0.6f, cy + r * 0.3f, r * 1.2f, r * 0.12f, Solid(kInk));
        c.Capsule(cx, cy + r * 0.4f, cx, cy + r * 0.85f, r * 0.14f, Solid(Shade(base, 0.5f)));
        if (n % 3 == 0)
            for (float d : {-1.0f, 1.0f})
                c.Poly({{cx + d * r * 0.7f, cy - r * 0.5f},
                        {cx + d * r * 1.3f, cy - r * 1.2f},
                        {cx + d * r * 0.95f, cy - r * 0.1f}},
                       Solid(C(240, 234, 220)));
        if (grade >= 4)
            c.Poly({{cx - r * 0.6f, cy - r * 0.8f},
                    {cx - r * 0.4f, cy - r * 1.3f},
                    {cx, cy - r * 0.95f},
                    {cx + r * 0.4f, cy - r * 1.3f},
                    {cx + r * 0.6f, cy - r * 0.8f}},
                   Solid(kGold));
        c.Capsule(cx - r * 0.9f, cy + r * 0.1f, cx + r * 0.9f, cy + r * 0.1f, s * 0.04f, Solid(trim));
        break;
    }
    case Shield: {
        const bool round = n % 2 == 0;
        if (round) {
            c.Circle(cx, h * 0.5f, s * 0.38f, Solid(kInk), ol);
            c.Circle(cx, h * 0.5f, s * 0.38f, body);
            c.Ring(cx, h * 0.5f, s * 0.33f, s * 0.05f, Solid(trim));
        } else {
            both({{w * 0.18f, h * 0.14f},
                  {w * 0.82f, h * 0.14f},
                  {w * 0.8f, h * 0.56f},
                  {cx, h * 0.92f},
                  {w * 0.2f, h * 0.56f}},
                 body);
            c.Capsule(cx, h * 0.18f, cx, h * 0.84f, s * 0.05f, Solid(trim));
            c.Capsule(w * 0.22f, h * 0.42f, w * 0.78f, h * 0.42f, s * 0.05f, Solid(trim));
        }
        const F4 boss = Hue(0.1f * mark + 0.5f, 0.6f, 0.95f);
        c.Circle(cx, h * 0.46f, s * (0.07f + 0.015f * static_cast<float>(grade)), Solid(kInk), ol);
        c.Circle(cx, h * 0.46f, s * (0.07f + 0.015f * static_cast<float>(grade)), Solid(grade >= 2 ? boss : kSteel));
        break;
    }
    case Boots:
        for (float d : {-1.0f, 1.0f}) {
            const float x = cx + d * s * 0.17f - s * 0.06f;
            std::vector<engine::Vec2> boot = {{x - s * 0.1f, h * 0.2f},   {x + s * 0.1f, h * 0.2f},
                                              {x + s * 0.1f, h * 0.66f},  {x + s * 0.24f, h * 0.72f},
                                              {x + s * 0.24f, h * 0.84f}, {x - s * 0.12f, h * 0.84f}};
            both(boot, body);
            c.Rect(x - s * 0.1f, h * 0.24f, s * 0.2f, h * 0.07f, Solid(trim));
            c.Rect(x - s * 0.12f, h * 0.8f, s * 0.36f, h * 0.04f, Solid(Shade(base, 0.4f)));
            if (grade >= 3)
                c.Poly({{x + s * 0.1f, h * 0.3f}, {x + s * 0.26f, h * 0.2f}, {x + s * 0.12f, h * 0.42f}},
                       Solid(C(250, 250, 255)));
            if (n % 2) c.Circle(x, h * 0.5f, s * 0.035f, Solid(trim));
        }
        break;
    }
}

enum class Creature {
    Frog,
    Mouse,
    Crab,
    Bug,
    Imp,
    Wisp,
    Tortoise,
    Hood,
    Knight,
    Skull,
    Dragon,
    Golem,
    Jinn,
    Owl,
    Hound,
    Pumpkin,
    Slime
};

// Two eyes with a shine.
void Eyes(Canvas& c, float cx, float cy, float gap, float r, F4 iris) {
    for (float d : {-1.0f, 1.0f}) {
        c.Circle(cx + d * gap, cy, r, Solid(C(255, 255, 255)));
        c.Circle(cx + d * gap, cy + r * 0.1f, r * 0.62f, Solid(iris));
        c.Circle(cx + d * gap - r * 0.25f, cy - r * 0.25f, r * 0.22f, Solid(C(255, 255, 255)));
    }
}

// Every pet's creature and body colour, by catalogue index.
struct PetLook {
    Creature kind;
    uint8_t r, g, b;
};
const PetLook& PetLookOf(int n) {
    using P = Creature;
    static constexpr PetLook kLooks[43] = {
        {P::Frog, 96, 190, 80},      {P::Mouse, 120, 96, 80},  {P::Mouse, 170, 170, 184},  {P::Crab, 228, 96, 64},
        {P::Bug, 120, 120, 90},      {P::Imp, 176, 120, 64},   {P::Slime, 220, 190, 150},  {P::Wisp, 255, 210, 110},
        {P::Tortoise, 110, 150, 80}, {P::Hood, 130, 90, 60},   {P::Knight, 170, 180, 196}, {P::Skull, 236, 230, 210},
        {P::Bug, 130, 200, 90},      {P::Slime, 250, 230, 90}, {P::Dragon, 240, 120, 50},  {P::Wisp, 130, 220, 160},
        {P::Golem, 180, 130, 90},    {P::Bug, 70, 120, 200},   {P::Jinn, 230, 190, 120},   {P::Imp, 190, 60, 110},
        {P::Owl, 110, 130, 200},     {P::Wisp, 240, 90, 60},   {P::Hound, 190, 150, 70},   {P::Bug, 130, 110, 150},
        {P::Jinn, 90, 150, 240},     {P::Hood, 70, 60, 110},   {P::Dragon, 90, 170, 70},   {P::Golem, 150, 120, 190},
        {P::Jinn, 240, 80, 40},      {P::Bug, 250, 190, 50},   {P::Pumpkin, 250, 140, 40}, {P::Hood, 220, 224, 236},
        {P::Dragon, 50, 140, 200},   {P::Hood, 180, 60, 60},   {P::Golem, 200, 140, 60},   {P::Skull, 170, 240, 200},
        {P::Jinn, 200, 150, 250},    {P::Bug, 90, 210, 150},   {P::Hound, 240, 240, 255},  {P::Imp, 120, 60, 200},
        {P::Owl, 255, 120, 40},      {P::Wisp, 170, 150, 255}, {P::Golem, 110, 150, 70}};
    return kLooks[std::clamp(n, 0, 42)];
}

void Pet(Canvas& c, int n) {
    using P = Creature;
    const PetLook& look = PetLookOf(n);
    const int grade = Grade(n, 43);
    const F4 body = C(look.r, look.g, look.b);
    const F4 dark = Shade(body, 0.65f);
    const F4 iris = Hue(0.1f + static_cast<float>(n) * 0.37f, 0.7f, 0.5f);
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.035f), cx = w / 2, cy = h * 0.55f;
    const Paint fur = RGrad(Lighten(body, 0.3f), dark, cx - s * 0.1f, cy - s * 0.15f, s * 0.5f);
    auto blob = [&](float x, float y, float rx, float ry, const Paint& p) {
        c.Ellipse(x, y, rx, ry, Solid(kInk), ol);
        c.Ellipse(x, y, rx, ry, p);
    };
    auto both = [&](const std::vector<engine::Vec2>& v, const Paint& p) { InkPoly(c, v, p, ol); };
    const float r = s * 0.3f;
    switch (look.kind) {
    case P::Frog:
        for (float d : {-1.0f, 1.0f}) blob(cx + d * r * 0.55f, cy - r * 0.7f, r * 0.38f, r * 0.38f, fur);
        blob(cx, cy, r * 1.2f, r * 0.85f, fur);
        Eyes(c, cx, cy - r * 0.7f, r * 0.55f, r * 0.26f, kInk);
        c.Arc(cx, cy - r * 0.1f, r * 0.6f, 0.4f, kPi - 0.4f, s * 0.03f, Solid(kInk));
        break;
    case P::Mouse:
        for (float d : {-1.0f, 1.0f}) {
            blob(cx + d * r * 0.8f, cy - r * 0.8f, r * 0.45f, r * 0.45f, fur);
            c.Circle(cx + d * r * 0.8f, cy - r * 0.8f, r * 0.25f, Solid(C(240, 170, 180)));
        }
        blob(cx, cy, r, r * 0.9f, fur);
        Eyes(c, cx, cy - r * 0.15f, r * 0.38f, r * 0.2f, kInk);
        c.Circle(cx, cy + r * 0.25f, r * 0.12f, Solid(C(240, 120, 140)));
        if (n == 2) c.Capsule(cx + r, cy + r * 0.2f, cx + r * 1.5f, cy + r * 0.1f, s * 0.04f, Solid(kSteel)); // its key
        break;
    case P::Crab:
        for (float d : {-1.0f, 1.0f}) {
            c.Capsule(cx + d * r * 0.8f, cy, cx + d * r * 1.2f, cy - r * 0.8f, s * 0.06f, Solid(dark));
            blob(cx + d * r * 1.2f, cy - r * 0.9f, r * 0.3f, r * 0.24f, fur);
            c.Capsule(cx + d * r * 0.35f, cy - r * 0.6f, cx + d * r * 0.35f, cy - r * 1.0f, s * 0.03f, Solid(kInk));
            c.Circle(cx + d * r * 0.35f, cy - r * 1.0f, r * 0.13f, Solid(kInk));
        }
        blob(cx, cy + r * 0.2f, r * 1.0f, r * 0.6f, fur);
        c.Arc(cx, cy + r * 0.1f, r * 0.3f, 0.5f, kPi - 0.5f, s * 0.025f, Solid(kInk));
        break;
    case P::Bug:
        for (float d : {-1.0f, 1.0f}) {
            c.Ellipse(cx + d * r * 0.9f, cy - r * 0.3f, r * 0.6f, r * 0.32f, Solid(C(220, 240, 255, 170)));
            c.Capsule(cx + d * r * 0.2f, cy - r * 0.7f, cx + d * r * 0.55f, cy - r * 1.3f, s * 0.025f, Solid(kInk));
            c.Circle(cx + d * r * 0.55f, cy - r * 1.3f, r * 0.1f, Solid(dark));
        }
        blob(cx, cy + r * 0.2f, r * 0.65f, r * 0.85f, fur);
        blob(cx, cy - r * 0.45f, r * 0.5f, r * 0.42f, Solid(dark));
        Eyes(c, cx, cy - r * 0.45f, r * 0.24f, r * 0.16f, iris);
        if (n % 2 == 1) c.Capsule(cx, cy - r * 0.05f, cx, cy + r * 1.0f, s * 0.025f, Solid(kInk)); // wing cases
        if (n == 29)
            c.Poly({{cx - r * 0.4f, cy - r * 0.8f},
                    {cx - r * 0.25f, cy - r * 1.15f},
                    {cx, cy - r * 0.9f},
                    {cx + r * 0.25f, cy - r * 1.15f},
                    {cx + r * 0.4f, cy - r * 0.8f}},
                   Solid(kGold));
        if (n == 37)
            for (float d : {-1.0f, 1.0f})
                c.Capsule(cx + d * r * 0.6f, cy, cx + d * r * 1.3f, cy - r * 0.4f, s * 0.05f, Solid(kSteel));
        break;
    case P::Imp:
        for (float d : {-1.0f, 1.0f})
            both({{cx + d * r * 0.45f, cy - r * 0.7f},
                  {cx + d * r * 0.95f, cy - r * 1.45f},
                  {cx + d * r * 0.85f, cy - r * 0.45f}},
                 Solid(Shade(body, 0.5f)));
        blob(cx, cy, r, r * 0.95f, fur);
        Eyes(c, cx, cy - r * 0.15f, r * 0.38f, r * 0.22f, C(230, 40, 40));
        c.Poly({{cx - r * 0.4f, cy + r * 0.35f}, {cx + r * 0.4f, cy + r * 0.35f}, {cx, cy + r * 0.6f}}, Solid(kInk));
        if (n == 39)
            c.Poly({{cx - r, cy - r * 0.6f},
                    {cx - r * 0.2f, cy - r * 1.6f},
                    {cx, cy - r * 0.8f},
                    {cx + r * 0.2f, cy - r * 1.6f},
                    {cx + r, cy - r * 0.6f}},
                   Solid(C(140, 60, 230)));
        break;
    case P::Wisp: {
        const F4 glow = Lighten(body, 0.4f);
        c.Circle(cx, cy, r * 1.5f, RGrad(Alpha(body, 0.5f), Alpha(body, 0), cx, cy, r * 1.5f));
        both({{cx, cy - r * 1.5f},
              {cx + r * 0.9f, cy + r * 0.1f},
              {cx + r * 0.6f, cy + r * 0.8f},
              {cx - r * 0.6f, cy + r * 0.8f},
              {cx - r * 0.9f, cy + r * 0.1f}},
             VGrad(glow, body, cy - r * 1.5f, cy + r * 0.8f));
        blob(cx, cy + r * 0.25f, r * 0.85f, r * 0.6f, RGrad(glow, body, cx, cy, r));
        Eyes(c, cx, cy + r * 0.15f, r * 0.32f, r * 0.17f, kInk);
        if (n == 7)
            c.RoundRect(cx - r * 0.6f, cy + r * 0.8f, r * 1.2f, r * 0.5f, r * 0.1f,
                        Solid(C(240, 230, 210))); // the candle
        if (n == 15) c.Capsule(cx - r, cy + r * 1.0f, cx + r, cy + r * 1.0f, s * 0.06f, Solid(kGold));
        break;
    }
    case P::Tortoise:
        blob(cx + r * 1.0f, cy + r * 0.05f, r * 0.42f, r * 0.36f, Solid(Lighten(body, 0.2f)));
        for (float d : {-0.6f, 0.6f})
            c.Capsule(cx + d * r, cy + r * 0.4f, cx + d * r, cy + r * 0.8f, s * 0.1f, Solid(Lighten(body, 0.2f)));
        blob(cx - r * 0.1f, cy, r * 1.0f, r * 0.7f, Solid(C(120, 84, 50)));
        for (float d : {-0.45f, 0.0f, 0.45f}) c.Circle(cx - r * 0.1f + d * r, cy - r * 0.1f, r * 0.22f, Solid(body));
        c.Circle(cx + r * 1.1f, cy - r * 0.05f, r * 0.08f, Solid(kInk));
        break;
    case P::Hood: {
        both({{cx, cy - r * 1.4f}, {cx + r * 1.1f, cy + r * 1.2f}, {cx - r * 1.1f, cy + r * 1.2f}}, fur);
        c.Circle(cx, cy - r * 0.3f, r * 0.7f, Solid(kInk), ol);
        c.Circle(cx, cy - r * 0.3f, r * 0.7f, fur);
        if (n == 33) {
            c.Ellipse(cx, cy - r * 0.2f, r * 0.5f, r * 0.55f, Solid(C(250, 240, 220)));
            for (float d : {-1.0f, 1.0f})
                c.Ellipse(cx + d * r * 0.2f, cy - r * 0.3f, r * 0.12f, r * 0.06f, Solid(kInk));
        } else {
            c.Ellipse(cx, cy - r * 0.2f, r * 0.5f, r * 0.5f, Solid(C(20, 12, 30)));
            for (float d : {-1.0f, 1.0f})
                c.Circle(cx + d * r * 0.2f, cy - r * 0.25f, r * 0.1f, Solid(Lighten(iris, 0.6f)));
        }
        if (n == 25 || n == 31) {
            c.Capsule(cx + r * 1.1f, cy - r * 1.2f, cx + r * 0.9f, cy + r * 1.3f, s * 0.04f, Solid(kWood));
            c.Arc(cx + r * 0.5f, cy - r * 1.1f, r * 0.6f, -kPi * 0.95f, -kPi * 0.05f, s * 0.05f, Solid(kSteel));
        }
        break;
    }
    case P::Knight: {
        c.Circle(cx, cy, r, Solid(kInk), ol);
        c.Circle(cx, cy, r, fur);
        c.Rect(cx - r * 0.7f, cy - r * 0.15f, r * 1.4f, r * 0.2f, Solid(kInk));
        c.Capsule(cx, cy - r * 1.0f, cx, cy - r * 1.5f, s * 0.08f, Solid(C(220, 50, 50)));
        c.Capsule(cx, cy + r * 0.1f, cx, cy + r * 0.8f, s * 0.03f, Solid(dark));
        break;
    }
    case P::Skull:
        if (n == 35) c.Circle(cx, cy, r * 1.5f, RGrad(Alpha(body, 0.6f), Alpha(body, 0), cx, cy, r * 1.5f));
        Skull(c, cx, cy, r * 0.95f, body, n == 35 ? C(60, 200, 120) : kInk);
        if (n == 11)
            for (float d : {-1.0f, 1.0f})
                c.Capsule(cx + d * r * 1.1f, cy + r * 0.6f, cx + d * r * 1.4f, cy - r * 0.6f, s * 0.06f, Solid(body));
        break;
    case P::Dragon: {
        for (float d : {-1.0f, 1.0f}) {
            both({{cx + d * r * 0.5f, cy - r * 0.2f},
                  {cx + d * r * 1.5f, cy - r * 1.1f},
                  {cx + d * r * 1.35f, cy + r * 0.1f},
                  {cx + d * r * 0.8f, cy + r * 0.3f}},
                 Solid(Shade(body, 0.75f)));
            both({{cx + d * r * 0.3f, cy - r * 0.7f},
                  {cx + d * r * 0.55f, cy - r * 1.35f},
                  {cx + d * r * 0.65f, cy - r * 0.55f}},
                 Solid(C(250, 240, 210)));
        }
        blob(cx, cy, r * 0.85f, r * 0.8f, fur);
        blob(cx, cy + r * 0.45f, r * 0.5f, r * 0.3f, Solid(Lighten(body, 0.35f)));
        for (float d : {-1.0f, 1.0f}) c.Circle(cx + d * r * 0.15f, cy + r * 0.42f, r * 0.06f, Solid(kInk));
        Eyes(c, cx, cy - r * 0.2f, r * 0.35f, r * 0.18f, C(250, 200, 40));
        break;
    }
    case P::Golem: {
        c.RoundRect(cx - r, cy - r * 1.0f, r * 2, r * 1.9f, r * 0.25f, Solid(kInk), ol);
        c.RoundRect(cx - r, cy - r * 1.0f, r * 2, r * 1.9f, r * 0.25f, fur);
        c.Rect(cx - r * 0.8f, cy - r * 0.35f, r * 1.6f, r * 0.36f, Solid(Shade(body, 0.4f)));
        for (float d : {-1.0f, 1.0f})
            c.Circle(cx + d * r * 0.4f, cy - r * 0.17f, r * 0.12f, Solid(n == 42 ? C(190, 255, 120) : C(255, 200, 80)));
        if (n == 16)
            for (float y : {0.3f, 0.55f})
                c.Capsule(cx - r * 0.8f, cy + r * y, cx + r * 0.8f, cy + r * y, s * 0.03f, Solid(kInk));
        if (n == 42)
            for (float d : {-1.0f, 0.0f, 1.0f})
                c.Circle(cx + d * r * 0.7f, cy - r * 1.05f, r * 0.35f, Solid(C(70, 160, 70)));
        if (n == 27) c.Poly(c.Star(cx, cy + r * 0.45f, r * 0.3f, r * 0.12f, 5), Solid(kGold));
        if (n == 34) c.Ring(cx, cy + r * 0.45f, r * 0.25f, s * 0.04f, Solid(kGold));
        break;
    }
    case P::Jinn: {
        // A wisp of a body rising from a swirl.
        c.Arc(cx, cy + r * 0.8f, r * 0.5f, 0, kPi * 1.5f, s * 0.12f, Solid(dark));
        blob(cx, cy - r * 0.15f, r * 0.8f, r * 0.75f, fur);
        Eyes(c, cx, cy - r * 0.25f, r * 0.3f, r * 0.16f, kInk);
        c.Arc(cx, cy + r * 0.05f, r * 0.3f, 0.4f, kPi - 0.4f, s * 0.03f, Solid(kInk));
        if (n == 24 || n == 36) c.Ellipse(cx, cy + r * 1.2f, r * 0.9f, r * 0.25f, Solid(kGold)); // its lamp
        if (n == 18)
            c.Capsule(cx - r * 0.8f, cy - r * 0.85f, cx + r * 0.8f, cy - r * 0.85f, s * 0.1f, Solid(C(250, 245, 230)));
        if (n == 28) c.Poly(c.Star(cx, cy - r * 1.05f, r * 0.5f, r * 0.2f, 5), Solid(C(255, 210, 80)));
        break;
    }
    case P::Owl:
        for (float d : {-1.0f, 1.0f}) {
            both({{cx + d * r * 0.5f, cy - r * 0.7f},
                  {cx + d * r * 0.9f, cy - r * 1.3f},
                  {cx + d * r * 0.95f, cy - r * 0.45f}},
                 Solid(dark));
            both({{cx + d * r * 0.7f, cy - r * 0.1f},
                  {cx + d * r * 1.5f, cy + r * 0.2f},
                  {cx + d * r * 0.8f, cy + r * 0.9f}},
                 Solid(dark));
        }
        blob(cx, cy, r * 0.95f, r * 1.0f, fur);
        for (float d : {-1.0f, 1.0f})
            c.Circle(cx + d * r * 0.38f, cy - r * 0.25f, r * 0.34f, Solid(Lighten(body, 0.5f)));
        Eyes(c, cx, cy - r * 0.25f, r * 0.38f, r * 0.22f, C(250, 190, 30));
        c.Poly({{cx - r * 0.14f, cy + r * 0.1f}, {cx + r * 0.14f, cy + r * 0.1f}, {cx, cy + r * 0.4f}},
               Solid(C(250, 180, 40)));
        if (n == 40) c.Poly(c.Star(cx, cy - r * 1.15f, r * 0.45f, r * 0.18f, 3), Solid(C(255, 220, 60)));
        break;
    case P::Hound: {
        for (float d : {-1.0f, 1.0f})
            both({{cx + d * r * 0.3f, cy - r * 0.7f},
                  {cx + d * r * 0.85f, cy - r * 1.35f},
                  {cx + d * r * 0.95f, cy - r * 0.3f}},
                 fur);
        if (n == 38)
            for (float d : {-1.0f, 1.0f}) {
                c.Capsule(cx + d * r * 0.4f, cy - r * 0.8f, cx + d * r * 0.9f, cy - r * 1.6f, s * 0.045f, Solid(kGold));
                c.Capsule(cx + d * r * 0.7f, cy - r * 1.2f, cx + d * r * 1.3f, cy - r * 1.3f, s * 0.045f, Solid(kGold));
            }
        blob(cx, cy, r * 0.95f, r * 0.85f, fur);
        blob(cx, cy + r * 0.35f, r * 0.45f, r * 0.32f, Solid(Lighten(body, 0.45f)));
        c.Circle(cx, cy + r * 0.22f, r * 0.12f, Solid(kInk));
        Eyes(c, cx, cy - r * 0.2f, r * 0.38f, r * 0.17f, iris);
        if (n == 22) c.Ring(cx + r * 0.55f, cy - r * 0.6f, r * 0.2f, s * 0.035f, Solid(kGold)); // a cog
        break;
    }
    case P::Pumpkin:
        c.Capsule(cx, cy - r * 0.8f, cx + r * 0.2f, cy - r * 1.2f, s * 0.07f, Solid(C(80, 130, 50)));
        for (float d : {-0.45f, 0.45f, 0.0f}) blob(cx + d * r, cy, r * 0.6f, r * 0.85f, fur);
        for (float d : {-1.0f, 1.0f})
            c.Poly(
                {{cx + d * r * 0.5f, cy - r * 0.35f}, {cx + d * r * 0.15f, cy - r * 0.05f}, {cx + d * r * 0.55f, cy}},
                Solid(C(255, 230, 90)));
        c.Poly({{cx - r * 0.5f, cy + r * 0.3f}, {cx + r * 0.5f, cy + r * 0.3f}, {cx, cy + r * 0.6f}},
               Solid(C(255, 230, 90)));
        c.Poly({{cx - r * 0.7f, cy - r * 1.2f},
                {cx - r * 0.5f, cy - r * 1.6f},
                {cx - r * 0.2f, cy - r * 1.3f},
                {cx, cy - r * 1.6f},
                {cx + r * 0.2f, cy - r * 1.3f}},
               Solid(kGold));
        break;
    case P::Slime:
        both({{cx - r * 1.1f, cy + r * 0.8f},
              {cx - r * 0.9f, cy - r * 0.3f},
              {cx - r * 0.2f, cy - r * 1.0f},
              {cx + r * 0.2f, cy - r * 1.0f},
              {cx + r * 0.9f, cy - r * 0.3f},
              {cx + r * 1.1f, cy + r * 0.8f}},
             fur);
        Eyes(c, cx, cy - r * 0.1f, r * 0.38f, r * 0.2f, kInk);
        if (n == 6)
            for (float d : {-0.5f, 0.5f})
                c.Capsule(cx + d * r - r * 0.15f, cy + r * 0.4f, cx + d * r + r * 0.15f, cy + r * 0.55f, s * 0.025f,
                          Solid(kInk)); // stitches
        if (n == 13) c.Ellipse(cx + r * 0.4f, cy - r * 1.05f, r * 0.3f, r * 0.14f, Solid(C(90, 180, 70)));
        break;
    }
    // Rarer pets shine.
    if (grade >= 3)
        c.Poly(c.Star(w * 0.84f, h * 0.14f, s * (0.06f + 0.015f * static_cast<float>(grade)), s * 0.03f, 4),
               Solid(C(255, 255, 230, 230)));
}

// A pet's projectile in the pet's own colour, shaped by its creature; it flies to the right.
void PetShot(Canvas& c, int n) {
    using P = Creature;
    const PetLook& look = PetLookOf(n);
    const F4 body = C(look.r, look.g, look.b), glow = Lighten(body, 0.55f);
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    switch (look.kind) {
    case P::Frog:
    case P::Slime: // a droplet
        c.Poly({{cx + w * 0.45f, cy}, {cx, cy - h * 0.38f}, {cx, cy + h * 0.38f}}, Solid(Shade(body, 0.8f)));
        c.Circle(cx - w * 0.05f, cy, s * 0.36f,
                 RGrad(glow, Shade(body, 0.75f), cx - s * 0.15f, cy - s * 0.12f, s * 0.4f));
        c.Circle(cx - w * 0.14f, cy - h * 0.12f, s * 0.09f, Solid(C(255, 255, 255, 210)));
        break;
    case P::Dragon:
    case P::Wisp: // a fireball with its tail behind
        c.Capsule(w * 0.08f, cy, cx, cy, s * 0.2f, Solid(Alpha(body, 0.55f)));
        c.Circle(cx + w * 0.1f, cy, s * 0.34f, RGrad(C(255, 250, 210), body, cx + w * 0.1f, cy, s * 0.36f));
        break;
    case P::Golem:
    case P::Crab:
    case P::Tortoise: { // a pebble, outlined
        static constexpr float kCorners[6][2] = {{-0.4f, -0.1f}, {-0.15f, -0.4f}, {0.3f, -0.3f},
                                                 {0.42f, 0.1f},  {0.1f, 0.4f},    {-0.3f, 0.3f}};
        for (const float k : {1.0f, 0.8f}) {
            std::vector<engine::Vec2> v;
            for (const auto& p : kCorners) v.push_back({cx + w * p[0] * k, cy + h * p[1] * k});
            c.Poly(v,
                   k == 1.0f ? Solid(kInk) : RGrad(glow, Shade(body, 0.6f), cx - s * 0.1f, cy - s * 0.1f, s * 0.45f));
        }
        break;
    }
    case P::Bug:
    case P::Mouse: // a dart
        c.Capsule(w * 0.06f, cy, w * 0.7f, cy, std::max(1.0f, h * 0.16f), Solid(Shade(body, 0.85f)));
        c.Poly({{w * 0.98f, cy}, {w * 0.66f, cy - h * 0.34f}, {w * 0.66f, cy + h * 0.34f}}, Solid(glow));
        break;
    case P::Hood:
    case P::Skull:
    case P::Imp: // a hex orb
        c.Circle(cx, cy, s * 0.44f, Solid(Alpha(body, 0.45f)));
        c.Circle(cx, cy, s * 0.3f, Solid(C(40, 20, 60)));
        c.Ring(cx, cy, s * 0.3f, std::max(1.0f, s * 0.08f), Solid(glow));
        break;
    default: // a spinning star
        c.Poly(c.Star(cx, cy, s * 0.48f, s * 0.2f, 5), Solid(kInk));
        c.Poly(c.Star(cx, cy, s * 0.4f, s * 0.16f, 5), RGrad(C(255, 255, 240), glow, cx, cy, s * 0.4f));
        break;
    }
}

void SkillEmblem(Canvas& c, int n) {
    static constexpr uint8_t kDisc[16][3] = {{150, 130, 110}, {90, 200, 160},  {250, 210, 60},  {200, 150, 90},
                                             {120, 200, 250}, {90, 210, 130},  {150, 120, 255}, {240, 110, 40},
                                             {220, 70, 60},   {120, 220, 220}, {80, 60, 120},   {170, 120, 70},
                                             {40, 140, 230},  {250, 80, 30},   {250, 220, 120}, {30, 70, 150}};
    const F4 disc = C(kDisc[n][0], kDisc[n][1], kDisc[n][2]);
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const F4 white = C(255, 255, 255), glow = Lighten(disc, 0.6f);
    c.Circle(cx, cy, s * 0.47f, Solid(kInk));
    c.Circle(cx, cy, s * 0.44f,
             RGrad(Lighten(disc, 0.25f), Shade(disc, 0.55f), cx - s * 0.1f, cy - s * 0.12f, s * 0.55f));
    c.Ring(cx, cy, s * 0.4f, std::max(1.0f, s * 0.025f), Solid(Alpha(glow, 0.7f)));
    const float k = s * 0.8f;
    switch (n) {
    case 0: // stones flung in a storm
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 1.3f;
            c.Circle(cx + std::cos(a) * k * 0.24f, cy + std::sin(a) * k * 0.24f,
                     k * (0.08f + 0.02f * static_cast<float>(i % 2)), Solid(C(110, 96, 84)));
        }
        c.Arc(cx, cy, k * 0.32f, 0, kPi * 1.4f, k * 0.04f, Solid(Alpha(white, 0.7f)));
        break;
    case 1: // a winged step
        c.Poly({{cx - k * 0.2f, cy - k * 0.3f},
                {cx + k * 0.02f, cy - k * 0.3f},
                {cx + k * 0.02f, cy + k * 0.1f},
                {cx + k * 0.3f, cy + k * 0.2f},
                {cx + k * 0.3f, cy + k * 0.32f},
                {cx - k * 0.2f, cy + k * 0.32f}},
               Solid(white));
        for (int i = 0; i < 3; ++i)
            c.Capsule(cx - k * 0.45f, cy - k * 0.15f + static_cast<float>(i) * k * 0.15f, cx - k * 0.28f,
                      cy - k * 0.15f + static_cast<float>(i) * k * 0.15f, k * 0.05f, Solid(glow));
        break;
    case 2:
        Bolt(c, cx, cy, k * 0.8f, C(255, 250, 200));
        break;
    case 3:
        for (int i = 0; i < 3; ++i) {
            const float x = cx + (static_cast<float>(i) - 1) * k * 0.25f,
                        y0 = cy - k * 0.35f + static_cast<float>(i % 2) * k * 0.1f;
            c.Capsule(x, y0, x, y0 + k * 0.5f, k * 0.05f, Solid(C(240, 220, 180)));
            c.Poly({{x, y0 + k * 0.62f}, {x - k * 0.08f, y0 + k * 0.46f}, {x + k * 0.08f, y0 + k * 0.46f}},
                   Solid(kSteel));
        }
        break;
    case 4: // a snowflake
        for (int i = 0; i < 3; ++i) {
            const float a = static_cast<float>(i) * kPi / 3;
            c.Capsule(cx - std::cos(a) * k * 0.4f, cy - std::sin(a) * k * 0.4f, cx + std::cos(a) * k * 0.4f,
                      cy + std::sin(a) * k * 0.4f, k * 0.07f, Solid(white));
        }
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3;
            c.Circle(cx + std::cos(a) * k * 0.4f, cy + std::sin(a) * k * 0.4f, k * 0.06f, Solid(glow));
        }
        break;
    case 5:
        Heart(c, cx, cy - k * 0.05f, k * 0.6f, C(250, 80, 110));
        c.Arc(cx, cy + k * 0.55f, k * 0.3f, -kPi * 0.8f, -kPi * 0.2f, k * 0.06f, Solid(white));
        break;
    case 6:
        Bolt(c, cx - k * 0.15f, cy, k * 0.6f, white);
        Bolt(c, cx + k * 0.18f, cy + k * 0.05f, k * 0.5f, C(230, 210, 255));
        break;
    case 7: // a falling rock on fire
        c.Capsule(cx + k * 0.35f, cy - k * 0.35f, cx - k * 0.05f, cy + k * 0.05f, k * 0.28f,
                  Solid(C(255, 200, 60, 200)));
        c.Circle(cx - k * 0.1f, cy + k * 0.1f, k * 0.2f, Solid(C(90, 50, 40)));
        c.Circle(cx - k * 0.16f, cy + k * 0.05f, k * 0.06f, Solid(C(255, 140, 40)));
        break;
    case 8: // a shout
        c.Poly({{cx - k * 0.4f, cy - k * 0.12f},
                {cx - k * 0.1f, cy - k * 0.2f},
                {cx - k * 0.1f, cy + k * 0.2f},
                {cx - k * 0.4f, cy + k * 0.12f}},
               Solid(white));
        for (float rr : {0.18f, 0.3f, 0.42f}) c.Arc(cx - k * 0.1f, cy, k * rr, -0.7f, 0.7f, k * 0.05f, Solid(white));
        break;
    case 9: // a whirl
        for (int i = 0; i < 3; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 3;
            c.Arc(cx, cy, k * (0.16f + 0.1f * static_cast<float>(i)), a, a + kPi, k * 0.06f,
                  Solid(Alpha(white, 0.95f - 0.2f * static_cast<float>(i))));
        }
        break;
    case 10: // three shadows of one figure
        for (int i = 2; i >= 0; --i) {
            const float x = cx + (static_cast<float>(i) - 1) * k * 0.22f;
            const F4 col = i == 1 ? C(230, 220, 255) : C(40, 24, 70, 220);
            c.Circle(x, cy - k * 0.2f, k * 0.1f, Solid(col));
            c.Poly({{x, cy - k * 0.1f}, {x + k * 0.14f, cy + k * 0.3f}, {x - k * 0.14f, cy + k * 0.3f}}, Solid(col));
        }
        break;
    case 11: // ground split by a blow
        c.Rect(cx - k * 0.42f, cy + k * 0.1f, k * 0.84f, k * 0.24f, Solid(C(120, 80, 50)));
        c.Poly({{cx - k * 0.05f, cy - k * 0.4f},
                {cx + k * 0.12f, cy - k * 0.05f},
                {cx - k * 0.02f, cy + k * 0.05f},
                {cx + k * 0.1f, cy + k * 0.34f},
                {cx - k * 0.1f, cy + k * 0.05f},
                {cx + k * 0.02f, cy - k * 0.05f}},
               Solid(C(255, 220, 120)));
        break;
    case 12: // a wave
        c.Arc(cx, cy + k * 0.05f, k * 0.3f, kPi * 0.9f, kPi * 2.1f, k * 0.12f, Solid(white));
        c.Circle(cx + k * 0.12f, cy - k * 0.05f, k * 0.1f, Solid(disc));
        c.Rect(cx - k * 0.42f, cy + k * 0.2f, k * 0.84f, k * 0.1f, Solid(glow));
        break;
    case 13: // a ring of flames
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            const float fx = cx + std::cos(a) * k * 0.3f, fy = cy + std::sin(a) * k * 0.3f;
            c.Poly({{fx, fy - k * 0.16f}, {fx + k * 0.07f, fy + k * 0.04f}, {fx - k * 0.07f, fy + k * 0.04f}},
                   Solid(C(255, 210, 80)));
        }
        c.Ring(cx, cy, k * 0.3f, k * 0.05f, Solid(C(255, 120, 40)));
        break;
    case 14:
        c.Poly(c.Star(cx - k * 0.08f, cy + k * 0.08f, k * 0.28f, k * 0.12f, 5), Solid(C(255, 240, 150)));
        c.Poly(c.Star(cx + k * 0.26f, cy - k * 0.26f, k * 0.12f, k * 0.05f, 5), Solid(white));
        c.Capsule(cx + k * 0.15f, cy - k * 0.02f, cx + k * 0.4f, cy - k * 0.27f, k * 0.03f, Solid(Alpha(white, 0.6f)));
        break;
    default: // a trident rising from the deep
        c.Capsule(cx, cy + k * 0.4f, cx, cy - k * 0.2f, k * 0.07f, Solid(C(120, 220, 230)));
        c.Capsule(cx - k * 0.22f, cy - k * 0.05f, cx + k * 0.22f, cy - k * 0.05f, k * 0.07f, Solid(C(120, 220, 230)));
        for (float d : {-0.22f, 0.0f, 0.22f})
            c.Poly({{cx + d * k, cy - k * 0.42f},
                    {cx + d * k + k * 0.07f, cy - k * 0.15f},
                    {cx + d * k - k * 0.07f, cy - k * 0.15f}},
                   Solid(C(120, 220, 230)));
        c.Arc(cx, cy + k * 0.45f, k * 0.3f, kPi * 1.1f, kPi * 1.9f, k * 0.06f, Solid(glow));
        break;
    }
}

// The summoned catalogues' ids: "weapon_07" and the like, with the number of items of each.
bool GearArt(Canvas& c, std::string_view id) {
    struct K {
        std::string_view prefix;
        int count;
        void (*draw)(Canvas&, int);
    };
    static constexpr K kKinds[] = {
        {"weapon_", 32, Weapon}, {"armour_", 32, Armour}, {"pet_", 43, Pet}, {"skill_", 16, SkillEmblem}};
    for (const K& k : kKinds) {
        if (!Starts(id, k.prefix)) continue;
        const std::string_view num = id.substr(k.prefix.size());
        if (num.size() != 2 || num[0] < '0' || num[0] > '9' || num[1] < '0' || num[1] > '9') return false;
        const int n = Suffix(id);
        if (n >= k.count) return false;
        k.draw(c, n);
        return true;
    }
    return false;
}

// ---- Relics: seven kinds of keepsake, each relic in its own colours and marks --------

// A relic of a type (0 book .. 6 potion) in a hue, with `marks` small signs of its own.
void RelicShape(Canvas& c, int type, F4 col, int marks) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.04f);
    const F4 dark = Shade(col, 0.6f), light = Lighten(col, 0.4f);
    switch (type) {
    case 0: { // a bound book with a clasp
        c.RoundRect(w * 0.2f, h * 0.16f, w * 0.62f, h * 0.7f, s * 0.06f, Solid(kInk), ol);
        c.RoundRect(w * 0.2f, h * 0.16f, w * 0.62f, h * 0.7f, s * 0.06f, VGrad(light, dark, h * 0.16f, h * 0.86f));
        c.Rect(w * 0.74f, h * 0.2f, w * 0.06f, h * 0.62f, Solid(C(245, 235, 210)));
        c.Rect(w * 0.2f, h * 0.16f, w * 0.08f, h * 0.7f, Solid(Shade(col, 0.45f)));
        c.Circle(w * 0.52f, h * 0.5f, s * 0.11f, Solid(kGold));
        break;
    }
    case 1: { // a cut crystal
        std::vector<engine::Vec2> gem = {{w * 0.5f, h * 0.08f},
                                         {w * 0.8f, h * 0.36f},
                                         {w * 0.64f, h * 0.9f},
                                         {w * 0.36f, h * 0.9f},
                                         {w * 0.2f, h * 0.36f}};
        InkPoly(c, gem, VGrad(light, dark, h * 0.08f, h * 0.9f), ol);
        c.Poly({{w * 0.5f, h * 0.08f}, {w * 0.6f, h * 0.36f}, {w * 0.5f, h * 0.9f}, {w * 0.4f, h * 0.36f}},
               Solid(Alpha(C(255, 255, 255), 0.35f)));
        break;
    }
    case 2: { // a speckled egg
        c.Ellipse(w * 0.5f, h * 0.54f, w * 0.3f, h * 0.38f, Solid(kInk), ol);
        c.Ellipse(w * 0.5f, h * 0.54f, w * 0.3f, h * 0.38f, RGrad(light, dark, w * 0.42f, h * 0.4f, s * 0.45f));
        for (int i = 0; i < 4; ++i)
            c.Circle(w * (0.38f + 0.08f * static_cast<float>(i)), h * (0.62f - 0.1f * static_cast<float>(i % 2)),
                     s * 0.035f, Solid(Shade(col, 0.45f)));
        break;
    }
    case 3: { // a carrot with its leaves
        InkPoly(c, {{w * 0.3f, h * 0.3f}, {w * 0.7f, h * 0.3f}, {w * 0.5f, h * 0.94f}},
                VGrad(light, dark, h * 0.3f, h * 0.94f), ol);
        for (float dx : {-0.12f, 0.0f, 0.12f})
            InkCapsule(c, w * 0.5f, h * 0.3f, w * (0.5f + dx), h * 0.08f, s * 0.08f, Solid(C(80, 190, 70)), ol * 0.6f);
        break;
    }
    case 4: { // a folding fan
        for (int i = 0; i < 5; ++i) {
            const float a = kPi * (1.15f + 0.175f * static_cast<float>(i));
            InkPoly(c,
                    {{w * 0.5f, h * 0.84f},
                     {w * 0.5f + s * 0.46f * std::cos(a - 0.14f), h * 0.84f + s * 0.6f * std::sin(a - 0.14f)},
                     {w * 0.5f + s * 0.46f * std::cos(a + 0.14f), h * 0.84f + s * 0.6f * std::sin(a + 0.14f)}},
                    Solid(i % 2 ? light : col), ol * 0.6f);
        }
        c.Circle(w * 0.5f, h * 0.84f, s * 0.06f, Solid(kGold));
        break;
    }
    case 5: { // a long feather
        c.Ellipse(w * 0.5f, h * 0.46f, w * 0.16f, h * 0.38f, Solid(kInk), ol);
        c.Ellipse(w * 0.5f, h * 0.46f, w * 0.16f, h * 0.38f, HGrad(light, dark, w * 0.34f, w * 0.66f));
        c.Capsule(w * 0.5f, h * 0.12f, w * 0.5f, h * 0.94f, s * 0.035f, Solid(C(245, 235, 210)));
        break;
    }
    default: { // a round flask
        c.Circle(w * 0.5f, h * 0.62f, s * 0.3f, Solid(kInk), ol);
        c.Rect(w * 0.42f, h * 0.14f, w * 0.16f, h * 0.24f, Solid(kInk));
        c.Circle(w * 0.5f, h * 0.62f, s * 0.3f, Solid(C(220, 230, 240, 200)));
        c.Circle(w * 0.5f, h * 0.68f, s * 0.24f, RGrad(light, dark, w * 0.44f, h * 0.6f, s * 0.3f));
        c.Rect(w * 0.44f, h * 0.16f, w * 0.12f, h * 0.2f, Solid(C(220, 230, 240)));
        c.Rect(w * 0.4f, h * 0.1f, w * 0.2f, h * 0.07f, Solid(kWood));
        break;
    }
    }
    // Its own marks: small stars along the top edge, one per mark.
    for (int i = 0; i < marks; ++i)
        c.Poly(c.Star(w * (0.2f + 0.2f * static_cast<float>(i)), h * 0.1f, s * 0.07f, s * 0.03f, 4), Solid(kGold));
}

// "relic_00" .. "relic_27": four relics per type, each in its own hue and with its place
// in the type as its marks; "relic_type_book" and the like: the type in grey.
bool RelicArt(Canvas& c, std::string_view id) {
    static constexpr std::string_view kTypes[] = {"book", "crystal", "egg", "carrot", "fan", "feather", "potion"};
    if (Starts(id, "relic_type_")) {
        for (int t = 0; t < 7; ++t)
            if (id.substr(11) == kTypes[t]) {
                RelicShape(c, t, C(170, 170, 190), 0);
                return true;
            }
        return false;
    }
    if (Starts(id, "relic_") && id.size() == 8 && id[6] >= '0' && id[6] <= '9' && id[7] >= '0' && id[7] <= '9') {
        const int n = Suffix(id);
        if (n >= 28) return false;
        RelicShape(c, n / 4, Hue(0.09f * static_cast<float>(n) + 0.27f * static_cast<float>(n % 4), 0.7f, 0.92f),
                   n % 4 + 1);
        return true;
    }
    const float w = c.W(), h = c.H(), s = c.M();
    if (id == "relic_cell" || id == "relic_slot" || id == "relic_back")
        Tile(c, C(70, 62, 110));
    else if (id == "relic_cell_locked")
        Tile(c, C(54, 54, 64));
    else if (id == "relic_cell_ready" || id == "relic_back_equipped")
        Tile(c, C(90, 150, 110));
    else if (id == "relic_cell_set")
        Tile(c, C(150, 110, 200));
    else if (id == "relic_slot_empty") {
        c.Ring(w / 2, h / 2, s * 0.36f, s * 0.06f, Solid(C(255, 255, 255, 120)));
        c.Capsule(w / 2, h * 0.36f, w / 2, h * 0.64f, s * 0.08f, Solid(C(255, 255, 255, 140)));
        c.Capsule(w * 0.36f, h / 2, w * 0.64f, h / 2, s * 0.08f, Solid(C(255, 255, 255, 140)));
    } else if (id == "relic_unowned")
        c.RoundRect(0, 0, w, h, s * 0.12f, Solid(C(20, 16, 30, 170)));
    else if (id == "relic_glow")
        c.Circle(w / 2, h / 2, s / 2, RGrad(C(255, 230, 140, 220), C(255, 200, 80, 0), w / 2, h / 2, s / 2));
    else if (id == "icon_relics")
        RelicShape(c, 1, C(120, 200, 255), 0);
    else if (id == "lock") { // a padlock over what is not found or not open yet
        const float ol = std::max(1.0f, s * 0.05f);
        c.Arc(w / 2, h * 0.42f, s * 0.2f, kPi, 2 * kPi, s * 0.09f, Solid(kInk));
        c.Arc(w / 2, h * 0.42f, s * 0.2f, kPi, 2 * kPi, s * 0.05f, Solid(kSteel));
        c.RoundRect(w * 0.22f, h * 0.42f, w * 0.56f, h * 0.44f, s * 0.08f, Solid(kInk), ol);
        c.RoundRect(w * 0.22f, h * 0.42f, w * 0.56f, h * 0.44f, s * 0.08f,
                    VGrad(kGold, Shade(kGold, 0.7f), h * 0.42f, h * 0.86f));
        c.Circle(w / 2, h * 0.6f, s * 0.06f, Solid(kInk));
    } else
        return false;
    return true;
}

void Key(Canvas& c, F4 col) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.04f);
    const float bx = w * 0.32f, by = h * 0.36f;
    c.Capsule(bx, by, w * 0.8f, h * 0.76f, s * 0.13f, Solid(kInk), ol);
    c.Circle(bx, by, s * 0.24f, Solid(kInk), ol);
    c.Capsule(bx, by, w * 0.8f, h * 0.76f, s * 0.13f, Solid(Shade(col, 0.85f)));
    for (float t : {0.62f, 0.78f}) {
        const float x = bx + (w * 0.8f - bx) * t, y = by + (h * 0.76f - by) * t;
        c.Capsule(x, y, x + s * 0.12f, y - s * 0.12f, s * 0.09f, Solid(kInk), ol * 0.5f);
        c.Capsule(x, y, x + s * 0.12f, y - s * 0.12f, s * 0.09f, Solid(Shade(col, 0.85f)));
    }
    c.Circle(bx, by, s * 0.24f,
             RGrad(Lighten(col, 0.45f), Shade(col, 0.75f), bx - s * 0.08f, by - s * 0.08f, s * 0.3f));
    c.Circle(bx, by, s * 0.09f, Solid(kInk));
    c.Ellipse(bx - s * 0.08f, by - s * 0.12f, s * 0.07f, s * 0.04f, Solid(C(255, 255, 255, 170)));
}

bool DungeonIcon(Canvas& c, std::string_view name) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.04f);
    if (name == "key_gold")
        Key(c, C(255, 200, 61));
    else if (name == "key_boss")
        Key(c, C(240, 80, 120));
    else if (name == "key_lair")
        Key(c, C(91, 212, 91));
    else if (name == "key")
        Key(c, kSteel);
    else if (name == "flag") {
        InkCapsule(c, w * 0.26f, h * 0.1f, w * 0.26f, h * 0.92f, s * 0.08f, Solid(kWood), ol);
        std::vector<engine::Vec2> flag = {{w * 0.3f, h * 0.14f},
                                          {w * 0.86f, h * 0.24f},
                                          {w * 0.7f, h * 0.36f},
                                          {w * 0.86f, h * 0.5f},
                                          {w * 0.3f, h * 0.56f}};
        InkPoly(c, flag, VGrad(C(250, 90, 70), C(180, 30, 40), h * 0.14f, h * 0.56f), ol);
        c.Poly(c.Star(w * 0.5f, h * 0.35f, s * 0.1f, s * 0.045f, 5), Solid(kGold));
        c.Circle(w * 0.26f, h * 0.1f, s * 0.06f, Solid(kGold));
    } else if (name == "ad") {
        // Watching a placement: a little screen with a play mark.
        c.RoundRect(w * 0.1f, h * 0.18f, w * 0.8f, h * 0.56f, s * 0.1f, Solid(kInk));
        c.RoundRect(w * 0.14f, h * 0.22f, w * 0.72f, h * 0.48f, s * 0.07f,
                    VGrad(C(120, 200, 255), C(40, 100, 200), h * 0.22f, h * 0.7f));
        c.Poly({{w * 0.42f, h * 0.32f}, {w * 0.64f, h * 0.46f}, {w * 0.42f, h * 0.6f}}, Solid(C(255, 255, 255)));
        c.Capsule(w * 0.36f, h * 0.84f, w * 0.64f, h * 0.84f, s * 0.08f, Solid(kInk));
        c.Capsule(w * 0.5f, h * 0.74f, w * 0.5f, h * 0.84f, s * 0.06f, Solid(kInk));
    } else if (name == "shovel") {
        InkCapsule(c, w * 0.7f, h * 0.12f, w * 0.42f, h * 0.56f, s * 0.08f, Solid(kWood), ol);
        c.Capsule(w * 0.62f, h * 0.08f, w * 0.82f, h * 0.18f, s * 0.08f, Solid(kInk));
        std::vector<engine::Vec2> blade = {{w * 0.42f, h * 0.48f},
                                           {w * 0.56f, h * 0.6f},
                                           {w * 0.36f, h * 0.9f},
                                           {w * 0.14f, h * 0.86f},
                                           {w * 0.2f, h * 0.62f}};
        InkPoly(c, blade, VGrad(Lighten(kSteel, 0.3f), Shade(kSteel, 0.7f), h * 0.48f, h * 0.9f), ol);
    } else
        return false;
    return true;
}

// The roulette's wheel parts, the lock marker and the flying bonus boxes.
bool BonusArt(Canvas& c, std::string_view id) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.05f);
    if (id == "icon_roulette") {
        c.Circle(cx, cy, s * 0.44f, Solid(kInk), ol);
        for (int i = 0; i < 8; ++i) {
            const float a0 = i * 0.785398f, a1 = a0 + 0.785398f;
            c.Poly({{cx, cy},
                    {cx + s * 0.42f * std::sin(a0), cy - s * 0.42f * std::cos(a0)},
                    {cx + s * 0.42f * std::sin(a1), cy - s * 0.42f * std::cos(a1)}},
                   Solid(i % 2 ? C(255, 200, 70) : C(220, 70, 90)));
        }
        c.Circle(cx, cy, s * 0.1f, Solid(C(255, 245, 220)));
        c.Poly({{cx - s * 0.1f, h * 0.02f}, {cx + s * 0.1f, h * 0.02f}, {cx, h * 0.2f}}, Solid(C(255, 255, 255)), ol);
    } else if (id == "roulette_disc") {
        c.Circle(cx, cy, s * 0.5f - 1, RGrad(C(90, 60, 140), C(40, 24, 70), cx, cy, s * 0.5f));
        c.Ring(cx, cy, s * 0.48f, s * 0.025f, Solid(C(255, 210, 100)));
        for (int i = 0; i < 16; ++i) {
            const float a = i * 0.392699f;
            c.Circle(cx + s * 0.48f * std::sin(a), cy - s * 0.48f * std::cos(a), s * 0.012f, Solid(C(255, 245, 200)));
        }
    } else if (Starts(id, "roulette_sector")) {
        const F4 base = id == "roulette_sector_a" ? C(200, 60, 90) : C(230, 160, 50);
        c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
        c.Circle(cx, cy, s * 0.46f, RGrad(Lighten(base, 0.3f), base, cx - s * 0.15f, cy - s * 0.15f, s * 0.6f));
    } else if (id == "roulette_hub") {
        c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
        c.Circle(cx, cy, s * 0.44f, RGrad(C(255, 240, 170), C(210, 150, 40), cx - s * 0.1f, cy - s * 0.1f, s * 0.5f));
        c.Poly(c.Star(cx, cy, s * 0.26f, s * 0.11f, 5), Solid(C(255, 255, 255)));
    } else if (id == "roulette_pointer") {
        std::vector<engine::Vec2> tip = {{w * 0.1f, h * 0.05f}, {w * 0.9f, h * 0.05f}, {cx, h * 0.95f}};
        c.Poly(tip, Solid(kInk), ol);
        c.Poly(tip, VGrad(C(255, 255, 255), C(200, 210, 230), 0, h));
    } else if (id == "icon_lock") {
        c.Capsule(w * 0.34f, h * 0.46f, w * 0.34f, h * 0.3f, s * 0.08f, Solid(kSteel));
        c.Capsule(w * 0.66f, h * 0.46f, w * 0.66f, h * 0.3f, s * 0.08f, Solid(kSteel));
        c.Ring(cx, h * 0.3f, s * 0.16f, s * 0.08f, Solid(kSteel));
        c.RoundRect(w * 0.18f, h * 0.44f, w * 0.64f, h * 0.48f, s * 0.08f, Solid(kInk));
        c.RoundRect(w * 0.22f, h * 0.48f, w * 0.56f, h * 0.4f, s * 0.06f,
                    VGrad(C(255, 214, 90), C(200, 140, 30), h * 0.48f, h * 0.88f));
        c.Circle(cx, h * 0.64f, s * 0.06f, Solid(kInk));
    } else if (Starts(id, "flybox")) {
        const bool gems = id == "flybox_gem";
        const F4 body = gems ? C(150, 60, 200) : C(190, 120, 40);
        c.Ellipse(w * 0.3f, h * 0.2f, s * 0.16f, s * 0.1f, Solid(C(255, 255, 255, 200)));
        c.Ellipse(w * 0.7f, h * 0.2f, s * 0.16f, s * 0.1f, Solid(C(255, 255, 255, 200)));
        c.RoundRect(w * 0.14f, h * 0.3f, w * 0.72f, h * 0.6f, s * 0.08f, Solid(kInk));
        c.RoundRect(w * 0.18f, h * 0.34f, w * 0.64f, h * 0.52f, s * 0.06f,
                    VGrad(Lighten(body, 0.3f), Shade(body, 0.7f), h * 0.34f, h * 0.86f));
        c.Rect(w * 0.45f, h * 0.34f, w * 0.1f, h * 0.52f, Solid(C(255, 220, 90)));
        c.Rect(w * 0.18f, h * 0.5f, w * 0.64f, h * 0.08f, Solid(C(255, 220, 90)));
        if (gems)
            c.Poly({{cx, h * 0.4f}, {w * 0.6f, h * 0.54f}, {cx, h * 0.7f}, {w * 0.4f, h * 0.54f}},
                   Solid(C(255, 170, 240)));
        else
            c.Circle(cx, h * 0.56f, s * 0.1f, Solid(C(255, 230, 120)));
    } else
        return false;
    return true;
}
} // namespace

namespace {

// The roster's shots, the companion spirit and the hero skill marks.
bool HeroArt(Canvas& c, std::string_view id) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    if (id.substr(0, 5) == "hero_" && id.size() == 6 && id[5] >= '0' && id[5] <= '9') {
        Hero(c, HeroLook(id[5] - '0'));
    } else if (id == "hero_ember") {
        c.Circle(cx, cy, s / 2, RGrad(C(255, 200, 80, 200), C(255, 80, 20, 0), cx, cy, s / 2));
        c.Circle(cx, cy, s * 0.26f,
                 RGrad(C(255, 255, 210), C(255, 120, 30), cx - s * 0.05f, cy - s * 0.05f, s * 0.26f));
    } else if (id == "hero_frost") {
        c.Poly({{0, cy}, {w * 0.7f, h * 0.1f}, {w, cy}, {w * 0.7f, h * 0.9f}}, Solid(C(40, 90, 160)), 1);
        c.Poly({{0, cy}, {w * 0.7f, h * 0.1f}, {w, cy}, {w * 0.7f, h * 0.9f}},
               HGrad(C(200, 240, 255), C(110, 190, 250), 0, w));
    } else if (id == "hero_dagger") {
        c.Rect(0, h * 0.38f, w * 0.3f, h * 0.24f, Solid(C(90, 50, 40)));
        c.Rect(w * 0.28f, h * 0.2f, w * 0.06f, h * 0.6f, Solid(kGold));
        c.Poly({{w * 0.34f, h * 0.3f}, {w, cy}, {w * 0.34f, h * 0.7f}}, Solid(kSteel));
    } else if (id == "hero_thorn") {
        c.Capsule(0, cy, w * 0.7f, cy, h * 0.2f, Solid(C(110, 70, 36)));
        c.Poly({{w * 0.6f, h * 0.15f}, {w, cy}, {w * 0.6f, h * 0.85f}}, Solid(C(80, 170, 60)));
        c.Poly({{w * 0.25f, cy}, {w * 0.35f, 0}, {w * 0.42f, cy}}, Solid(C(120, 200, 80)));
    } else if (id == "hero_spark") {
        c.Circle(cx, cy, s / 2, RGrad(C(255, 250, 160, 220), C(255, 210, 40, 0), cx, cy, s / 2));
        c.Poly(c.Star(cx, cy, s * 0.45f, s * 0.14f, 6), Solid(C(255, 255, 220)));
    } else if (id == "hero_storm") {
        c.Arc(w * 0.45f, cy, h * 0.4f, -2.4f, 2.4f, h * 0.14f, Solid(C(200, 250, 255, 220)));
        c.Arc(w * 0.62f, cy, h * 0.28f, -2.4f, 2.4f, h * 0.12f, Solid(C(120, 220, 240, 220)));
        c.Circle(w * 0.86f, cy, h * 0.2f, Solid(C(255, 255, 255)));
    } else if (id == "companion_wisp") {
        const F4 glow = C(170, 240, 255);
        c.Poly({{cx - s * 0.1f, cy}, {cx + s * 0.1f, cy}, {cx - s * 0.05f, h * 0.98f}}, Solid(Alpha(glow, 0.6f)));
        c.Circle(cx, cy * 0.9f, s * 0.48f, RGrad(Alpha(glow, 0.6f), Alpha(glow, 0), cx, cy * 0.9f, s * 0.48f));
        c.Circle(cx, cy * 0.9f, s * 0.3f, Solid(C(40, 90, 120)), std::max(1.0f, s * 0.03f));
        c.Circle(cx, cy * 0.9f, s * 0.3f, RGrad(C(255, 255, 255), glow, cx - s * 0.08f, cy * 0.8f, s * 0.3f));
        for (float dx : {-0.1f, 0.1f}) c.Circle(cx + s * dx, cy * 0.88f, s * 0.05f, Solid(kInk));
    } else if (id.substr(0, 7) == "hskill_") {
        const int n = id.size() == 8 && id[7] >= '0' && id[7] <= '9' ? id[7] - '0' : 0;
        const HeroPalette pal = HeroLook(n);
        Tile(c, pal.tunic);
        c.Circle(cx, cy, s * 0.36f, RGrad(Alpha(pal.glow, 0.9f), Alpha(pal.glow, 0), cx, cy, s * 0.36f));
        c.Poly(c.Star(cx, cy, s * 0.34f, s * 0.14f, 4 + n % 3), Solid(C(255, 250, 220)));
    } else if (id == "icon_lock") {
        c.Arc(cx, h * 0.42f, s * 0.22f, kPi, 2 * kPi, s * 0.1f, Solid(C(190, 190, 200)));
        c.RoundRect(w * 0.2f, h * 0.42f, w * 0.6f, h * 0.5f, s * 0.08f, Solid(kInk), 1);
        c.RoundRect(w * 0.2f, h * 0.42f, w * 0.6f, h * 0.5f, s * 0.08f,
                    VGrad(C(250, 210, 90), C(200, 140, 30), h * 0.42f, h * 0.92f));
        c.Circle(cx, h * 0.64f, s * 0.07f, Solid(kInk));
    } else if (id == "power_gem") {
        std::vector<engine::Vec2> g = {{cx, h * 0.04f}, {w * 0.94f, cy}, {cx, h * 0.96f}, {w * 0.06f, cy}};
        c.Poly(g, Solid(C(20, 40, 90)), std::max(1.0f, s * 0.04f));
        c.Poly(g, VGrad(C(140, 230, 255), C(40, 100, 230), 0, h));
        c.Poly({{cx, h * 0.04f}, {w * 0.94f, cy}, {cx, cy}}, Solid(C(210, 245, 255, 200)));
    } else
        return false;
    return true;
}

// --- Skills in battle: their figures, projectiles, bursts and glows, and the skill slot ---

// A soft round glow of `col`.
void Glow(Canvas& c, F4 col, float scale = 1) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2 * scale;
    c.Ellipse(cx, cy, c.W() / 2 * scale, c.H() / 2 * scale, RGrad(Alpha(col, 0.75f), Alpha(col, 0), cx, cy, r * 1.2f));
}

// A burst: a starred flash of `edge` around a `core`, with rays.
void Burst(Canvas& c, F4 core, F4 edge, int points) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Ellipse(cx, cy, c.W() / 2, c.H() / 2, RGrad(Alpha(edge, 0.55f), Alpha(edge, 0), cx, cy, r));
    c.Poly(c.Star(cx, cy, r * 0.92f, r * 0.42f, points, -kPi / 2), Solid(Alpha(edge, 0.85f)));
    c.Poly(c.Star(cx, cy, r * 0.55f, r * 0.28f, points, -kPi / 2 + kPi / points), Solid(core));
}

// A stick figure in a cloak: the skill's fighters beside the hero.
void Cloaked(Canvas& c, F4 cloak, F4 skin, F4 trim, bool bow) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.03f);
    InkPoly(c, {{w * 0.5f, h * 0.2f}, {w * 0.78f, h * 0.95f}, {w * 0.22f, h * 0.95f}},
            VGrad(Lighten(cloak, 0.2f), Shade(cloak, 0.6f), h * 0.2f, h * 0.95f), ol);
    c.Rect(w * 0.3f, h * 0.62f, w * 0.4f, h * 0.05f, Solid(trim));
    c.Circle(w * 0.5f, h * 0.2f, s * 0.14f, Solid(kInk), ol);
    c.Circle(w * 0.5f, h * 0.2f, s * 0.14f, Solid(skin));
    c.Poly({{w * 0.34f, h * 0.16f}, {w * 0.5f, h * 0.02f}, {w * 0.66f, h * 0.16f}}, Solid(Shade(cloak, 0.8f)));
    c.Circle(w * 0.45f, h * 0.2f, s * 0.025f, Solid(trim));
    c.Circle(w * 0.55f, h * 0.2f, s * 0.025f, Solid(trim));
    if (bow) {
        c.Arc(w * 0.62f, h * 0.5f, s * 0.3f, -kPi * 0.45f, kPi * 0.45f, s * 0.05f, Solid(kWood));
        c.Capsule(w * 0.62f + s * 0.3f * std::cos(-kPi * 0.45f), h * 0.5f + s * 0.3f * std::sin(-kPi * 0.45f),
                  w * 0.62f + s * 0.3f * std::cos(kPi * 0.45f), h * 0.5f + s * 0.3f * std::sin(kPi * 0.45f), s * 0.015f,
                  Solid(C(240, 240, 240)));
    } else {
        c.Capsule(w * 0.55f, h * 0.5f, w * 0.9f, h * 0.42f, s * 0.06f, Solid(Shade(trim, 0.9f)));
    }
}

void Dragon(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.03f);
    const F4 scale = C(200, 50, 40), belly = C(255, 180, 90);
    // Wings behind, body, neck and head facing right.
    InkPoly(c, {{w * 0.35f, h * 0.4f}, {w * 0.15f, h * 0.02f}, {w * 0.55f, h * 0.3f}}, Solid(Shade(scale, 0.75f)), ol);
    InkPoly(c, {{w * 0.45f, h * 0.42f}, {w * 0.5f, h * 0.0f}, {w * 0.7f, h * 0.34f}}, Solid(Shade(scale, 0.85f)), ol);
    c.Ellipse(w * 0.42f, h * 0.62f, w * 0.3f, h * 0.22f, Solid(kInk), ol);
    c.Ellipse(w * 0.42f, h * 0.62f, w * 0.3f, h * 0.22f,
              VGrad(Lighten(scale, 0.2f), Shade(scale, 0.7f), h * 0.4f, h * 0.84f));
    c.Ellipse(w * 0.45f, h * 0.7f, w * 0.18f, h * 0.1f, Solid(belly));
    InkCapsule(c, w * 0.6f, h * 0.55f, w * 0.78f, h * 0.3f, s * 0.16f, Solid(scale), ol);
    c.Ellipse(w * 0.84f, h * 0.28f, w * 0.13f, h * 0.1f, Solid(kInk), ol);
    c.Ellipse(w * 0.84f, h * 0.28f, w * 0.13f, h * 0.1f, Solid(scale));
    c.Circle(w * 0.86f, h * 0.24f, s * 0.03f, Solid(C(255, 240, 80)));
    c.Poly({{w * 0.8f, h * 0.19f}, {w * 0.76f, h * 0.05f}, {w * 0.85f, h * 0.18f}}, Solid(belly));
    InkCapsule(c, w * 0.15f, h * 0.7f, w * 0.02f, h * 0.5f, s * 0.08f, Solid(scale), ol);
    for (float x : {0.3f, 0.52f}) InkCapsule(c, w * x, h * 0.8f, w * x, h * 0.96f, s * 0.08f, Solid(scale), ol);
}

void Guns(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.03f);
    // Three barrels rising from a barnacled rock of the deep.
    c.Ellipse(w * 0.4f, h * 0.85f, w * 0.38f, h * 0.14f, Solid(kInk), ol);
    c.Ellipse(w * 0.4f, h * 0.85f, w * 0.38f, h * 0.14f, VGrad(C(70, 120, 130), C(30, 60, 70), h * 0.7f, h));
    for (int i = 0; i < 3; ++i) {
        const float y = h * (0.25f + 0.25f * static_cast<float>(i));
        InkCapsule(c, w * 0.2f, y + h * 0.1f, w * 0.8f, y, s * 0.13f,
                   HGrad(C(80, 90, 100), C(150, 160, 170), w * 0.2f, w * 0.8f), ol);
        c.Circle(w * 0.82f, y, s * 0.05f, Solid(kInk));
    }
    for (float x : {0.25f, 0.45f, 0.6f}) c.Circle(w * x, h * 0.88f, s * 0.03f, Solid(C(220, 230, 210)));
}

void Bolts(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    std::vector<engine::Vec2> zig = {{w * 0.55f, 0}, {w * 0.25f, h * 0.45f}, {w * 0.5f, h * 0.45f},
                                     {w * 0.3f, h},  {w * 0.8f, h * 0.38f},  {w * 0.52f, h * 0.38f},
                                     {w * 0.75f, 0}};
    c.Poly(zig, Solid(C(160, 200, 255, 140)), s * 0.12f);
    c.Poly(zig, Solid(C(250, 250, 255)));
}

void Wave(Canvas& c, F4 water) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.Fill(
        0, h * 0.3f, w, h, [&](float x, float y) { return h * 0.55f + std::sin(x / w * 3 * kPi) * h * 0.12f - y; },
        VGrad(Lighten(water, 0.3f), Shade(water, 0.6f), h * 0.3f, h));
    for (int i = 0; i < 3; ++i) {
        const float x = w * (0.2f + 0.3f * static_cast<float>(i));
        c.Arc(x, h * 0.5f, s * 0.18f, kPi * 1.0f, kPi * 1.9f, s * 0.05f, Solid(C(240, 250, 255, 220)));
    }
}

void Quake(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    for (int i = 0; i < 7; ++i) {
        const float x = w * (0.08f + 0.14f * static_cast<float>(i)), k = (i % 2 == 0) ? 0.6f : 0.4f;
        c.Poly({{x - w * 0.06f, h}, {x, h * (1 - k)}, {x + w * 0.06f, h}},
               VGrad(C(180, 140, 90), C(90, 60, 40), h * (1 - k), h));
    }
    c.Capsule(w * 0.05f, h * 0.92f, w * 0.95f, h * 0.96f, s * 0.06f, Solid(C(40, 26, 20)));
}

void Stars(Canvas& c, F4 col, int count) {
    const float w = c.W(), h = c.H(), s = c.M();
    for (int i = 0; i < count; ++i) {
        const float fx = 0.1f + 0.8f * std::fmod(0.37f * static_cast<float>(i) + 0.11f, 1.0f);
        const float fy = 0.1f + 0.8f * std::fmod(0.61f * static_cast<float>(i) + 0.23f, 1.0f);
        const float r = s * (0.05f + 0.03f * static_cast<float>(i % 3));
        c.Capsule(w * fx - r * 2, h * fy - r * 3, w * fx, h * fy, r * 0.5f, Solid(Alpha(col, 0.35f)));
        c.Poly(c.Star(w * fx, h * fy, r, r * 0.42f, 5), Solid(col));
    }
}

void Ravens(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    for (int i = 0; i < 6; ++i) {
        const float x = w * (0.1f + 0.15f * static_cast<float>(i)),
                    y = h * (0.3f + 0.4f * std::fmod(0.53f * static_cast<float>(i), 1.0f));
        const float r = s * 0.12f;
        c.Poly({{x - r * 1.6f, y - r * 0.6f}, {x, y}, {x + r * 1.6f, y - r * 0.6f}, {x, y + r * 0.5f}},
               Solid(C(30, 24, 44)));
        c.Circle(x + r * 0.3f, y + r * 0.05f, r * 0.08f, Solid(C(255, 60, 60)));
    }
}

void Shard(Canvas& c, F4 col, bool round) {
    const float w = c.W(), h = c.H(), s = c.M();
    if (round) {
        c.Circle(w / 2, h / 2, s * 0.45f, Solid(kInk));
        c.Circle(w / 2, h / 2, s * 0.4f, RGrad(Lighten(col, 0.5f), Shade(col, 0.7f), w * 0.4f, h * 0.4f, s * 0.5f));
        return;
    }
    c.Poly({{0, h * 0.5f}, {w * 0.25f, 0}, {w, h * 0.5f}, {w * 0.25f, h}}, Solid(Shade(col, 0.7f)));
    c.Poly({{w * 0.1f, h * 0.5f}, {w * 0.3f, h * 0.2f}, {w * 0.9f, h * 0.5f}, {w * 0.3f, h * 0.8f}},
           Solid(Lighten(col, 0.3f)));
}

void Spinner(Canvas& c, F4 col) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Poly(c.Star(cx, cy, r * 0.98f, r * 0.3f, 4, -kPi / 4), Solid(kInk));
    c.Poly(c.Star(cx, cy, r * 0.9f, r * 0.26f, 4, -kPi / 4), VGrad(Lighten(col, 0.4f), Shade(col, 0.7f), 0, c.H()));
    c.Circle(cx, cy, r * 0.14f, Solid(kInk));
}

void Slot(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.RoundRect(0, 0, w, h, s * 0.18f, Solid(C(16, 12, 28, 230)));
    c.RoundRect(s * 0.04f, s * 0.04f, w - s * 0.08f, h - s * 0.08f, s * 0.15f,
                VGrad(C(90, 80, 130, 230), C(50, 42, 78, 230), 0, h));
    c.RoundRect(s * 0.12f, s * 0.12f, w - s * 0.24f, h - s * 0.24f, s * 0.1f, Solid(C(24, 20, 40, 200)));
}

bool SkillArt(Canvas& c, std::string_view name) {
    if (name == "slot")
        Slot(c);
    else if (name == "bolt")
        Bolts(c);
    else if (name == "tide")
        Wave(c, C(60, 150, 230));
    else if (name == "quake")
        Quake(c);
    else if (name == "dragon")
        Dragon(c);
    else if (name == "starfall")
        Stars(c, C(255, 240, 150), 9);
    else if (name == "deep_guns")
        Guns(c);
    else if (name == "shadow_clone")
        Cloaked(c, C(60, 50, 90, 220), C(150, 140, 190), C(170, 120, 255), false);
    else if (name == "night_archer")
        Cloaked(c, C(40, 60, 110), C(230, 210, 190), C(200, 220, 255), true);
    else if (name == "ravens")
        Ravens(c);
    else if (name == "night")
        c.Rect(0, 0, c.W(), c.H(), VGrad(C(10, 12, 40, 150), C(30, 20, 60, 90), 0, c.H()));
    else if (name == "arrow_blast" || name == "fire_burst")
        Burst(c, C(255, 250, 210), C(255, 140, 40), 7);
    else if (name == "frost_burst" || name == "frost")
        Burst(c, C(240, 255, 255), C(110, 200, 255), 6);
    else if (name == "shadow_spark")
        Burst(c, C(230, 210, 255), C(130, 70, 220), 5);
    else if (name == "spirit_burst")
        Burst(c, C(230, 255, 240), C(80, 230, 170), 8);
    else if (name == "splash")
        Burst(c, C(230, 250, 255), C(60, 150, 230), 9);
    else if (name == "rubble")
        Burst(c, C(220, 190, 140), C(120, 90, 60), 6);
    else if (name == "muzzle_flash")
        Burst(c, C(255, 255, 220), C(255, 190, 70), 5);
    else if (name == "meteor") {
        Glow(c, C(255, 120, 30));
        Shard(c, C(150, 70, 40), true);
    } else if (name == "arrowrain") {
        for (int i = 0; i < 5; ++i) {
            const float x = c.W() * (0.15f + 0.17f * static_cast<float>(i));
            c.Capsule(x, c.H() * 0.05f, x + c.W() * 0.05f, c.H() * 0.8f, c.M() * 0.04f, Solid(kWood));
            c.Poly({{x + c.W() * 0.02f, c.H() * 0.95f}, {x + c.W() * 0.09f, c.H() * 0.76f}, {x, c.H() * 0.78f}},
                   Solid(kSteel));
        }
    } else if (name == "dragonfire") {
        Glow(c, C(255, 90, 20));
        Burst(c, C(255, 240, 160), C(255, 120, 30), 5);
    } else if (name == "pebble")
        Shard(c, C(150, 140, 130), true);
    else if (name == "waterblade")
        Shard(c, C(90, 180, 240), false);
    else if (name == "whirl")
        Spinner(c, C(200, 230, 240));
    else if (name == "whirl_trail")
        Trail(c);
    else if (name == "shadow_bolt")
        Shard(c, C(140, 90, 220), false);
    else if (name == "cannon")
        Shard(c, C(60, 60, 70), true);
    else if (name == "harpoon") {
        c.Capsule(0, c.H() / 2, c.W() * 0.8f, c.H() / 2, c.M() * 0.3f, Solid(kWood));
        c.Poly({{c.W(), c.H() / 2}, {c.W() * 0.72f, 0}, {c.W() * 0.72f, c.H()}}, Solid(kSteel));
    } else if (name == "spirit_orb") {
        Glow(c, C(80, 230, 170));
        Shard(c, C(150, 255, 210), true);
    } else if (name == "dust")
        Puff(c);
    else if (name == "haste_aura")
        Glow(c, C(120, 230, 255));
    else if (name == "war_aura")
        Glow(c, C(255, 90, 60));
    else if (name == "fire_glow")
        Glow(c, C(255, 150, 40));
    else if (name == "wind_swirl") {
        for (int i = 0; i < 3; ++i)
            c.Arc(c.W() / 2, c.H() / 2, c.M() * (0.2f + 0.12f * static_cast<float>(i)),
                  kPi * 0.2f * static_cast<float>(i), kPi * (1.2f + 0.2f * static_cast<float>(i)), c.M() * 0.04f,
                  Solid(C(220, 240, 255, 200)));
    } else if (name == "star_glow")
        Glow(c, C(255, 240, 150));
    else
        return false;
    return true;
}

} // namespace

namespace {

void DrawId(Canvas& c, std::string_view id) {
    const int n = Suffix(id);
    if (id == "white" || id == "transition_back")
        c.Rect(0, 0, c.W(), c.H(), Solid(C(255, 255, 255)));
    else if (Starts(id, "sky"))
        Sky(c, n);
    else if (Starts(id, "far"))
        Far(c, n);
    else if (Starts(id, "ground"))
        Ground(c, n);
    else if (id == "wind")
        Wind(c);
    else if (id == "hero")
        Hero(c);
    else if (Starts(id, "enemy_ranged"))
        Ranged(c, n);
    else if (Starts(id, "enemy"))
        Melee(c, n);
    else if (Starts(id, "boss_timer"))
        Bar(c, C(255, 130, 90), C(200, 40, 36), false);
    else if (Starts(id, "boss"))
        Boss(c, n);
    else if (id == "hit_flash")
        Flash(c);
    else if (id == "arrow")
        Arrow(c);
    else if (id == "bolt")
        Bolt(c);
    else if (id == "hit_spark")
        Spark(c, C(255, 255, 230), C(255, 200, 60));
    else if (id == "bolt_spark")
        Spark(c, C(255, 240, 255), C(190, 90, 255));
    else if (id == "lair_hit_spark")
        Spark(c, C(235, 255, 235), C(80, 220, 110));
    else if (Starts(id, "arrow_trail") || Starts(id, "trail"))
        Trail(c);
    else if (Starts(id, "death") || id == "smoke")
        Puff(c);
    else if (id == "coin" || id == "icon_coin" || id == "coins")
        Coin(c);
    else if (id == "gem" || id == "icon_gem" || id == "gems")
        Gem(c);
    else if (id == "badge")
        Badge(c);
    else if (id == "bar_back")
        Bar(c, {}, {}, true);
    else if (Starts(id, "bar_fill"))
        Bar(c, C(140, 236, 100), C(56, 168, 50), false);
    else if (Starts(id, "difficulty"))
        Difficulty(c, n);
    else if (Starts(id, "fight_boss"))
        Banner(c);
    else if (Starts(id, "transition"))
        Portal(c, n);
    else if (id == "loading_back")
        LoadingBack(c);
    else if (id == "panel_back" || Starts(id, "panel") || Starts(id, "popup"))
        Panel(c);
    else if (id == "shelf_back") {
        // The shelf under the battle is opaque: it is copied, not blended, every frame.
        c.Rect(0, 0, c.W(), c.H(), VGrad(C(52, 46, 86), C(30, 26, 50), 0, c.H()));
        c.Rect(0, 0, c.W(), 3, Solid(C(20, 16, 34)));
    } else if (id == "bar_currency") {
        c.Rect(0, 0, c.W(), c.H(), VGrad(C(56, 46, 84), C(34, 28, 54), 0, c.H()));
        c.Rect(0, 0, c.W(), 2, Solid(C(255, 210, 110, 200)));
        c.Rect(0, c.H() - 2, c.W(), 2, Solid(C(12, 8, 20, 255)));
    } else if (IsTreeArt(id))
        TreeArt(c, id);
    else if (Starts(id, "mine_") || id == "firefly" || id == "icon_mine")
        MineArt(c, id);
    else if (Starts(id, "pw_"))
        PowerIcon(c, id.substr(3));
    else if (Starts(id, "bless_"))
        BlessIcon(c, id.substr(6));
    else if (id == "activate_blessing") {
        c.Ring(c.W() / 2, c.H() / 2, c.M() * 0.44f, c.M() * 0.08f, Solid(C(255, 220, 90, 230)));
        c.Circle(c.W() / 2, c.H() / 2, c.M() * 0.4f,
                 RGrad(C(255, 230, 120, 120), C(255, 230, 120, 0), c.W() / 2, c.H() / 2, c.M() * 0.4f));
    } else if (id == "arrow_up")
        Arrowhead(c, c.W() / 2, c.H() / 2, c.M() * 0.9f, true, C(90, 220, 90));
    else if (id == "arrow_down")
        Arrowhead(c, c.W() / 2, c.H() / 2, c.M() * 0.9f, false, C(236, 70, 60));
    else if (id == "icon_check") {
        c.Circle(c.W() / 2, c.H() / 2, c.M() / 2 - 1, Solid(C(40, 140, 60)));
        Check(c, c.W() / 2, c.H() / 2, c.M() * 0.6f, C(255, 255, 255));
    } else if (id == "marker_active") {
        c.Circle(c.W() / 2, c.H() / 2, c.M() / 2,
                 RGrad(C(140, 255, 140, 255), C(40, 200, 80, 0), c.W() / 2, c.H() / 2, c.M() / 2));
        c.Circle(c.W() / 2, c.H() / 2, c.M() * 0.2f, Solid(C(220, 255, 220)));
    } else if (id == "row_vip") {
        Row(c, false);
        c.RoundRect(2, 2, c.W() - 4, c.H() - 4, std::min(c.H() * 0.25f, 12.0f), Solid(C(255, 200, 60, 50)));
    } else if (id == "row_highlight")
        Row(c, true);
    else if (Starts(id, "row"))
        Row(c, false);
    else if (Starts(id, "button"))
        Button(c, ButtonColor(id));
    else if (Starts(id, "petshot"))
        PetShot(c, n);
    else if (GearArt(c, id))
        ;
    else if (BonusArt(c, id))
        ;
    else if (HeroArt(c, id))
        ;
    else if (Starts(id, "skill_") && SkillArt(c, id.substr(6)))
        ;
    else if (Starts(id, "relic_") || id == "icon_relics" || id == "lock") {
        if (!RelicArt(c, id)) Unknown(c, id);
    } else if (Starts(id, "icon_") && DungeonIcon(c, id.substr(5)))
        ;
    else if (Starts(id, "icon_"))
        Icon(c, id.substr(5));
    else if (Starts(id, "back_"))
        RarityBack(c, id);
    else if (id == "circle")
        c.Circle(c.W() / 2, c.H() / 2, c.M() / 2, Solid(C(255, 255, 255)));
    else if (id == "pill")
        c.RoundRect(0, 0, c.W(), c.H(), c.H() / 2, VGrad(C(255, 255, 255), C(200, 200, 200), 0, c.H()));
    else if (id == "slider_fill")
        c.RoundRect(0, 0, c.W(), c.H(), c.H() / 2, VGrad(C(255, 255, 255), C(190, 190, 190), 0, c.H()));
    else if (id == "knob") {
        const float r = c.M() / 2;
        c.Circle(c.W() / 2, c.H() / 2 + 1, r - 1, Solid(C(0, 0, 0, 90)));
        c.Circle(c.W() / 2, c.H() / 2, r - 2,
                 RGrad(C(255, 255, 255), C(210, 214, 228), c.W() / 2 - r * 0.3f, c.H() / 2 - r * 0.3f, r * 1.4f));
    } else
        Unknown(c, id);
}

} // namespace

SpriteArt::Bitmap SpriteArt::Draw(std::string_view id, int w, int h) {
    Canvas c(w, h);
    DrawId(c, id);
    return c.Done();
}

bool SpriteArt::Knows(std::string_view id) {
    Canvas c(4, 4);
    DrawId(c, id);
    return !c.standIn;
}

SpriteArt::Pose SpriteArt::PoseFor(std::string_view track, float time, float duration, std::string_view id) {
    Pose p;
    const float d = duration > 0.01f ? duration : 0.5f;
    const float k = std::clamp(time / d, 0.0f, 1.0f);
    if (track == "start" && id == "mine_axe") {
        // Raised over the cell, a strike, and back.
        p.offset = {8, -10};
        if (k < 0.45f)
            p.rotation = -55 * k / 0.45f;
        else if (k < 0.6f)
            p.rotation = -55 + 90 * (k - 0.45f) / 0.15f;
        else
            p.rotation = 35 * (1 - (k - 0.6f) / 0.4f);
        p.alpha = k > 0.85f ? 1 - (k - 0.85f) / 0.15f : 1;
    } else if (track == "start" && id == "mine_bomb") {
        // The fuse burns: it shakes and swells, then bursts.
        p.rotation = 10 * std::sin(k * 40);
        const float grow = k < 0.7f ? 1 + 0.3f * k / 0.7f : 1.3f + 1.2f * (k - 0.7f) / 0.3f;
        p.scale = {grow, grow};
        p.alpha = k > 0.7f ? 1 - (k - 0.7f) / 0.3f : 1;
    } else if (track == "start" && id == "mine_shears") {
        // Snipping all the way down.
        p.rotation = 20 * std::sin(2 * kPi * 6 * k);
        p.scale = {1 + 0.1f * std::fabs(std::sin(2 * kPi * 6 * k)), 1};
        p.alpha = k > 0.9f ? 1 - (k - 0.9f) / 0.1f : 1;
    } else if (track == "idle") {
        const float b = std::sin(2 * kPi * time / std::max(d, 0.9f));
        p.scale = {1 - 0.012f * b, 1 + 0.025f * b};
    } else if (track == "walk" || track == "run" || track == "dash") {
        const float ph = 2 * kPi * time / std::max(d, 0.3f);
        p.offset.y = -3.5f * std::fabs(std::sin(ph));
        p.rotation = 3.5f * std::sin(ph);
    } else if (track == "attack") {
        // Wind up, strike, recover.
        if (k < 0.4f) {
            p.rotation = -7 * k / 0.4f;
            p.offset.x = -2 * k / 0.4f;
        } else if (k < 0.6f) {
            const float t = (k - 0.4f) / 0.2f;
            p.rotation = -7 + 13 * t;
            p.offset.x = -2 + 7 * t;
        } else {
            const float t = (k - 0.6f) / 0.4f;
            p.rotation = 6 * (1 - t);
            p.offset.x = 5 * (1 - t);
        }
    } else if (track == "hit") {
        p.offset.x = -5 * (1 - k);
        p.scale = {1 + 0.06f * (1 - k), 1 - 0.04f * (1 - k)};
    } else if (track == "death") {
        p.rotation = -75 * std::min(1.0f, k * 1.6f);
        p.offset = {-8 * k, 0};
        p.alpha = 1 - std::max(0.0f, (k - 0.5f) * 2);
    } else if (track == "start") {
        // A banner pops in, settles, and fades at the end.
        p.scale = k < 0.25f ? engine::Vec2{0.3f + 3.4f * k, 0.3f + 3.4f * k}
                            : (k < 0.4f ? engine::Vec2{1.15f - (k - 0.25f), 1.15f - (k - 0.25f)} : engine::Vec2{1, 1});
        p.alpha = k > 0.85f ? 1 - (k - 0.85f) / 0.15f : 1;
    }
    return p;
}

SpriteArt::BarLook SpriteArt::SliderLook(std::string_view objectName, std::string_view ownerName, bool interactable,
                                         bool stacked) {
    BarLook look;
    look.track = {20, 16, 28, 220};
    if (interactable) {
        look.track = {38, 32, 62, 255};
        look.fill = {110, 180, 255, 255};
        look.knob = {250, 250, 255, 255};
        look.showKnob = true;
        return look;
    }
    look.showTrack = !stacked;
    if (objectName == "Damage")
        look.fill = {255, 236, 170, 255}; // the trail a hit leaves before the bar catches up
    else if (ownerName == "Hero")
        look.fill = {96, 222, 96, 255};
    else
        look.fill = {244, 84, 36, 255}; // orange-red: apart from the enemies' own crimson
    return look;
}

bool SpriteArt::Additive(std::string_view id) {
    return id == "hit_flash" || id == "bolt" || id.find("spark") != std::string_view::npos ||
           (Starts(id, "skill_") &&
            (id.find("glow") != std::string_view::npos || id.find("aura") != std::string_view::npos)) ||
           (Starts(id, "transition_") && id != "transition_back");
}

bool SpriteArt::FacesLeft(std::string_view id) {
    return Starts(id, "enemy") || (Starts(id, "boss") && !Starts(id, "boss_timer"));
}

engine::Color SpriteArt::ToggleColor(bool on) {
    return on ? engine::Color{76, 196, 96, 255} : engine::Color{88, 82, 110, 255};
}

} // namespace app::client
