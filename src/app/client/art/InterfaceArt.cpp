// The interface: buttons, panels, rows, bars, badges, banners and the loading screen.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

// Chooses a button's colour from a word found anywhere in its id, so a short key also hits longer
// words that happen to contain it. As "gold" precedes "go", "tab_open" has to precede "tab". Keep
// that order when adding keys. An id with no known word is blue.
F4 ButtonColor(std::string_view id) {
    struct K {
        std::string_view key;
        F4 color;
    };
    // First match wins: "gold" comes before "go", which it contains.
    static const K kKeys[] = {{"gold", C(244, 184, 44)},   {"go", C(76, 186, 76)},        {"green", C(76, 186, 76)},
                              {"close", C(220, 72, 64)},   {"red", C(220, 72, 64)},       {"boss", C(236, 96, 44)},
                              {"orange", C(240, 140, 40)}, {"yellow", C(244, 184, 44)},   {"purple", C(150, 92, 214)},
                              {"grey", C(120, 120, 134)},  {"tab_open", C(244, 184, 44)}, {"tab", C(70, 62, 112)},
                              {"speed", C(150, 92, 214)},  {"blue", C(60, 132, 232)}};
    for (const K& k : kKeys)
        if (id.find(k.key) != std::string_view::npos) return k.color;
    return C(60, 132, 232);
}

// Stacks four layers: a dark lip shifted down by `drop`, a dark rim, the face 1.5 pixels inside
// it, and a faint gloss on the upper part. For a height of 60 the radius is 18, capped from 19.2,
// and the lip shows for 4.2 pixels.
void Button(Canvas& c, F4 base) {
    const float w = c.W(), h = c.H(), r = std::min(h * 0.32f, 18.0f), drop = std::max(2.0f, h * 0.07f);
    c.RoundRect(0, drop, w, h - drop, r, Solid(Shade(base, 0.55f)));
    c.RoundRect(0, 0, w, h - drop, r, Solid(Shade(base, 0.5f)));
    c.RoundRect(1.5f, 1.5f, w - 3, h - drop - 3, r - 1, VGrad(Lighten(base, 0.25f), base, 0, h - drop));
    c.RoundRect(4, 3, w - 8, (h - drop) * 0.42f, r * 0.7f, Solid(C(255, 255, 255, 50)));
}

// The corner radius and the gloss have upper limits, so large panels do not get bloated corners.
// With M() at 400 the radius is 22 instead of 32, and the light strip is never taller than 40
// pixels.
void Panel(Canvas& c) {
    const float r = std::min(c.M() * 0.08f, 22.0f);
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(20, 16, 34, 245)));
    c.RoundRect(3, 3, c.W() - 6, c.H() - 6, r - 2, VGrad(C(64, 58, 104), C(40, 36, 68), 0, c.H()));
    c.RoundRect(3, 3, c.W() - 6, std::min(40.0f, c.H() * 0.2f), r - 2, Solid(C(255, 255, 255, 18)));
}

// A highlighted row is only a faint tint and a gold outline, with no dark base, so it can lie over
// a row that is already drawn. The plain row is nearly opaque and stands on its own.
void Row(Canvas& c, bool highlight) {
    const float r = std::min(c.H() * 0.25f, 12.0f);
    if (highlight) {
        c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(255, 200, 60, 40)));
        c.Fill(
            0, 0, c.W(), c.H(),
            [&](float x, float y) {
                const float cx = c.W() / 2, cy = c.H() / 2, hx = c.W() / 2 - r, hy = c.H() / 2 - r;
                const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
                // The signed distance to the rounded box: negative inside, zero on its edge,
                // positive outside. The first term handles the corners and the second the
                // interior.
                const float d = Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
                // Turns the distance into a band three pixels wide just inside the edge. Distances
                // of 0 and -3 give 0, -1.5 gives -1.5 and so is painted, while -10 gives 7 and is
                // left out.
                return std::fabs(d + 1.5f) - 1.5f;
            },
            Solid(C(255, 204, 70)));
        return;
    }
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(C(34, 30, 56, 240)));
    c.RoundRect(2, 2, c.W() - 4, c.H() - 4, r - 1, VGrad(C(84, 76, 126), C(66, 60, 102), 0, c.H()));
}

// Draws either the trough or the filling of a bar. With `back` set the two colours are ignored and
// the dark trough is drawn; otherwise they form the gradient, with a gloss over the upper part.
// The radius of half the height rounds the ends fully.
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

void Difficulty(Canvas& c, int n) {
    static const F4 k[] = {C(90, 200, 90), C(240, 210, 60), C(245, 140, 40), C(225, 60, 50), C(160, 70, 220)};
    // The clamp keeps the index within the five colours, so a level of 7 is shown like 4 and a
    // negative one like 0.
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
    // The capsule and the dot below it form a white exclamation mark, both sized by `r` so that it
    // grows with the badge.
    c.Capsule(cx, cy - r * 0.45f, cx, cy + r * 0.08f, r * 0.24f, Solid(C(255, 255, 255)));
    c.Circle(cx, cy + r * 0.42f, r * 0.13f, Solid(C(255, 255, 255)));
}

void Banner(Canvas& c) {
    const float w = c.W(), h = c.H();
    // Each pass draws one tail, mirrored by `dir`. They come before the plate because their inner
    // ends run under it.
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
        // Each pass lays one blade and its guard, and the mirrored second pass makes the cross.
        // The skull comes after the loop so that it covers the point where the blades meet.
        c.Capsule(w / 2 - dir * h * 0.34f, h * 0.18f, w / 2 + dir * h * 0.34f, h * 0.86f, h * 0.07f, Solid(kSteel));
        c.Capsule(w / 2 + dir * h * 0.2f, h * 0.66f, w / 2 + dir * h * 0.42f, h * 0.56f, h * 0.07f, Solid(kGold));
    }
    Skull(c, w / 2, h * 0.5f, h * 0.22f, C(255, 250, 240), C(120, 10, 20));
    c.Poly(c.Star(w * 0.25f, h * 0.5f, h * 0.12f, h * 0.05f, 5), Solid(kGold));
    c.Poly(c.Star(w * 0.75f, h * 0.5f, h * 0.12f, h * 0.05f, 5), Solid(kGold));
}

namespace {

// Draws the crossed swords and shield about (cx, cy), with `s` as a rough half size: the parts
// reach past it and the glow extends to 1.4 of `s`. The shield goes last to hide the crossing of
// the blades.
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

} // namespace

void LoadingBack(Canvas& c) {
    // The gradient covers the whole canvas first, giving the translucent glow and the emblem an
    // opaque ground. The glow fades to nothing at its own radius and so leaves no ring on the
    // gradient.
    c.Rect(0, 0, c.W(), c.H(), VGrad(C(46, 28, 92), C(14, 10, 32), 0, c.H()));
    c.Circle(c.W() / 2, c.H() * 0.38f, c.W() * 0.6f,
             RGrad(C(120, 80, 200, 80), C(120, 80, 200, 0), c.W() / 2, c.H() * 0.38f, c.W() * 0.6f));
    Emblem(c, c.W() / 2, c.H() * 0.36f, c.W() * 0.2f);
}

} // namespace app::client::art
