// Skills and effects: the hero's arrows and bolts, sparks, trails, puffs and wind, the
// skills' emblems, and the skills in battle with their figures, projectiles and glows.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

// The arrow flies to the right: tail at x = 0, tip at x = w. The parts are painted shaft, head,
// feathers, so that the later ones cover both ends of the shaft.
void Arrow(Canvas& c) {
    const float h = c.H(), w = c.W();
    // On a flat canvas the shaft would thin out to nothing, so its thickness has a floor: h = 4
    // gives 1.12, which is raised to 1.5.
    c.Capsule(w * 0.08f, h / 2, w * 0.8f, h / 2, std::max(1.5f, h * 0.28f), Solid(C(190, 140, 90)));
    c.Poly({{w * 0.72f, h * 0.1f}, {w, h / 2}, {w * 0.72f, h * 0.9f}}, Solid(kSteel));
    // The fifth point pulls the back edge in to 0.08w, where the shaft starts, and so cuts the
    // notch between the feathers.
    c.Poly({{0, h * 0.05f}, {w * 0.22f, h * 0.4f}, {w * 0.22f, h * 0.6f}, {0, h * 0.95f}, {w * 0.08f, h / 2}},
           Solid(C(230, 60, 60)));
}

// Art code also has a Bolt overload taking a place, size and colour, which SkillEmblem uses. This
// one fills the whole canvas, and the name "bolt" in SkillArt leads to Bolts instead.
void Bolt(Canvas& c) {
    const float w = c.W(), h = c.H();
    // The gradient's centre sits at 0.62w while the ellipse is centred at 0.5w, so the head on the
    // right stays bright. With a radius of w / 2 the colour is gone by 0.12w on the left, which
    // leaves a fading tail.
    c.Ellipse(w / 2, h / 2, w / 2, h / 2, RGrad(C(255, 220, 255, 255), C(160, 60, 255, 0), w * 0.62f, h / 2, w / 2));
    c.Ellipse(w * 0.6f, h / 2, w * 0.22f, h * 0.28f, Solid(C(255, 255, 255, 240)));
}

// Painted from the back: a soft halo, an eight-pointed star in `edge`, then a four-pointed one in
// `core`. The small star starts at -45 degrees, which is also one of the large star's 45-degree
// steps, so its tips lie along the large star's diagonal rays.
void Spark(Canvas& c, F4 core, F4 edge) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Circle(cx, cy, r, RGrad(Alpha(edge, 0.6f), Alpha(edge, 0), cx, cy, r));
    c.Poly(c.Star(cx, cy, r * 0.95f, r * 0.3f, 8, -kPi / 2), Solid(Alpha(edge, 0.9f)));
    c.Poly(c.Star(cx, cy, r * 0.55f, r * 0.18f, 4, -kPi / 4), Solid(core));
}

void Trail(Canvas& c) {
    // The lambda is negative inside the shape and positive outside. With h = 40 it gives -10 at y
    // = 20, 0 at y = 10 and 5 at y = 5, so the middle half of the height is filled. The gradient
    // fades the trail out towards the left.
    c.Fill(
        0, 0, c.W(), c.H(), [&](float, float y) { return std::fabs(y - c.H() / 2) - c.H() * 0.25f; },
        HGrad(C(255, 255, 255, 0), C(255, 255, 240, 150), 0, c.W()));
}

// Seven discs stand 0.45r from the centre with a radius of 0.38r, so they reach 0.83r and stay on
// the canvas. Neighbours are about 0.39r apart and overlap, and being translucent they look denser
// there.
void Puff(Canvas& c) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    for (int i = 0; i < 7; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 7;
        c.Circle(cx + std::cos(a) * r * 0.45f, cy + std::sin(a) * r * 0.45f, r * 0.38f, Solid(C(230, 226, 240, 170)));
    }
    // The outer discs stop 0.07r short of the centre; this one closes that hole and brightens the
    // middle.
    c.Circle(cx, cy, r * 0.4f, Solid(C(255, 250, 255, 210)));
}

void Flash(Canvas& c) {
    // The centre at 0.55h plus a half height of 0.45h puts the lower edge exactly on the canvas
    // bottom, while the top keeps a margin of 0.1h.
    c.Ellipse(c.W() / 2, c.H() * 0.55f, c.W() * 0.45f, c.H() * 0.45f,
              RGrad(C(255, 255, 255, 210), C(255, 255, 255, 0), c.W() / 2, c.H() * 0.55f, c.W() * 0.5f));
}

void Wind(Canvas& c) {
    for (int i = 0; i < 6; ++i) {
        const float y = c.H() * (0.15f + 0.14f * static_cast<float>(i));
        // A fixed scatter instead of random numbers, so the picture comes out the same on each
        // call. For i = 0 to 5 the starts are 0, 0.7, 0.4, 0.1, 0.8 and 0.5 of the width; the
        // furthest streak ends at 0.98w, still on the canvas.
        const float x = c.W() * (static_cast<float>((i * 37) % 10) / 10.0f);
        c.Capsule(x, y, x + c.W() * 0.18f, y, 2.5f,
                  HGrad(C(255, 255, 255, 0), C(255, 255, 255, 110), x, x + c.W() * 0.18f));
    }
}

// `n` must be 0 to 15, as it indexes kDisc directly. A table row and its switch case belong
// together: the row gives the disc's colour, the case paints the figure on it. A new emblem needs
// both, and row 15 is drawn by the default case.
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
    // The figures measure in k from the centre, to stay inside the rim. With s = 100, k is 80, and
    // an offset of 0.45k lands 36 from the centre, within the ring at 40.
    const float k = s * 0.8f;
    switch (n) {
    case 0: // stones flung in a storm
        for (int i = 0; i < 5; ++i) {
            // Steps of 1.3 radians are a little more than a fifth of a turn (1.257), so the five
            // stones go nearly round but are not evenly spaced.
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
        // The overload with a place, size and colour, not the canvas-filling Bolt above.
        Bolt(c, cx, cy, k * 0.8f, C(255, 250, 200));
        break;
    case 3:
        for (int i = 0; i < 3; ++i) {
            // Three arrows falling point down. `i % 2` is 1 for the middle one alone, which
            // therefore hangs 0.1k lower than its neighbours.
            const float x = cx + (static_cast<float>(i) - 1) * k * 0.25f,
                        y0 = cy - k * 0.35f + static_cast<float>(i % 2) * k * 0.1f;
            c.Capsule(x, y0, x, y0 + k * 0.5f, k * 0.05f, Solid(C(240, 220, 180)));
            c.Poly({{x, y0 + k * 0.62f}, {x - k * 0.08f, y0 + k * 0.46f}, {x + k * 0.08f, y0 + k * 0.46f}},
                   Solid(kSteel));
        }
        break;
    case 4: // a snowflake
        for (int i = 0; i < 3; ++i) {
            // Three strokes through the centre, 60 degrees apart, make six arms. The dots below
            // use the same step and the same 0.4k, which puts them on the arm tips; change both
            // loops together.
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
        // Since y grows downwards, negative angles are the upper part of the circle. The centre is
        // 0.55k below the middle and the radius 0.3k, so the arc peaks at 0.25k, under the heart.
        c.Arc(cx, cy + k * 0.55f, k * 0.3f, -kPi * 0.8f, -kPi * 0.2f, k * 0.06f, Solid(white));
        break;
    case 6:
        Bolt(c, cx - k * 0.15f, cy, k * 0.6f, white);
        Bolt(c, cx + k * 0.18f, cy + k * 0.05f, k * 0.5f, C(230, 210, 255));
        break;
    case 7: // a falling rock on fire
        // The fire trail comes first, so that the rock covers its lower end.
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
        // The sound waves share one centre at the horn's wide end and open about 40 degrees to
        // either side of straight right.
        for (float rr : {0.18f, 0.3f, 0.42f}) c.Arc(cx - k * 0.1f, cy, k * rr, -0.7f, 0.7f, k * 0.05f, Solid(white));
        break;
    case 9: // a whirl
        for (int i = 0; i < 3; ++i) {
            // Three half circles, each started 120 degrees after the last and 0.1k wider (0.16k,
            // 0.26k, 0.36k). They read as one spiral, with the opacity falling from 0.95 to 0.55
            // outwards.
            const float a = static_cast<float>(i) * 2 * kPi / 3;
            c.Arc(cx, cy, k * (0.16f + 0.1f * static_cast<float>(i)), a, a + kPi, k * 0.06f,
                  Solid(Alpha(white, 0.95f - 0.2f * static_cast<float>(i))));
        }
        break;
    case 10: // three shadows of one figure
        // Counting down paints right, middle, left. The figures stand 0.22k apart but are 0.28k
        // wide at the foot, so they overlap and this order decides who is in front.
        for (int i = 2; i >= 0; --i) {
            const float x = cx + (static_cast<float>(i) - 1) * k * 0.22f;
            const F4 col = i == 1 ? C(230, 220, 255) : C(40, 24, 70, 220);
            c.Circle(x, cy - k * 0.2f, k * 0.1f, Solid(col));
            c.Poly({{x, cy - k * 0.1f}, {x + k * 0.14f, cy + k * 0.3f}, {x - k * 0.14f, cy + k * 0.3f}}, Solid(col));
        }
        break;
    case 11: // ground split by a blow
        c.Rect(cx - k * 0.42f, cy + k * 0.1f, k * 0.84f, k * 0.24f, Solid(C(120, 80, 50)));
        // The crack is painted over the slab, and its lowest point at 0.34k meets the slab's
        // bottom edge (0.1k + 0.24k).
        c.Poly({{cx - k * 0.05f, cy - k * 0.4f},
                {cx + k * 0.12f, cy - k * 0.05f},
                {cx - k * 0.02f, cy + k * 0.05f},
                {cx + k * 0.1f, cy + k * 0.34f},
                {cx - k * 0.1f, cy + k * 0.05f},
                {cx + k * 0.02f, cy - k * 0.05f}},
               Solid(C(255, 220, 120)));
        break;
    case 12: // a wave
        // The arc runs 18 degrees past a half circle at both ends, so the crest's tips curl down
        // towards the strip of water.
        c.Arc(cx, cy + k * 0.05f, k * 0.3f, kPi * 0.9f, kPi * 2.1f, k * 0.12f, Solid(white));
        c.Circle(cx + k * 0.12f, cy - k * 0.05f, k * 0.1f, Solid(disc));
        c.Rect(cx - k * 0.42f, cy + k * 0.2f, k * 0.84f, k * 0.1f, Solid(glow));
        break;
    case 13: // a ring of flames
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            const float fx = cx + std::cos(a) * k * 0.3f, fy = cy + std::sin(a) * k * 0.3f;
            // The flames are placed round the circle but not turned with it: their tips all point
            // up. The ring is painted afterwards, across their bases.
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
        // Reached with n = 15 when `n` is in range.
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

// --- Skills in battle: their figures, projectiles, bursts and glows, and the skill slot ---

namespace {

// A soft round glow of `col`.
void Glow(Canvas& c, F4 col, float scale = 1) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2 * scale;
    // The gradient is 1.2 times as wide as r, so on a square canvas the ellipse ends at about 83%
    // of the fade and keeps a faint rim instead of vanishing before its edge.
    c.Ellipse(cx, cy, c.W() / 2 * scale, c.H() / 2 * scale, RGrad(Alpha(col, 0.75f), Alpha(col, 0), cx, cy, r * 1.2f));
}

// A burst: a starred flash of `edge` around a `core`, with rays.
void Burst(Canvas& c, F4 core, F4 edge, int points) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Ellipse(cx, cy, c.W() / 2, c.H() / 2, RGrad(Alpha(edge, 0.55f), Alpha(edge, 0), cx, cy, r));
    c.Poly(c.Star(cx, cy, r * 0.92f, r * 0.42f, points, -kPi / 2), Solid(Alpha(edge, 0.85f)));
    // The core is turned by half a step, so its tips point into the gaps of the outer star. With 7
    // points that is 25.7 degrees. The tips at 0.55r reach past the gaps' bottoms at 0.42r and
    // show between the rays. `points` is a divisor and must not be 0; the callers pass 5 to 9.
    c.Poly(c.Star(cx, cy, r * 0.55f, r * 0.28f, points, -kPi / 2 + kPi / points), Solid(core));
}

// A stick figure in a cloak: the skill's fighters beside the hero.
void Cloaked(Canvas& c, F4 cloak, F4 skin, F4 trim, bool bow) {
    // The outline keeps at least one unit on small canvases: s = 20 would give 0.6.
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.03f);
    InkPoly(c, {{w * 0.5f, h * 0.2f}, {w * 0.78f, h * 0.95f}, {w * 0.22f, h * 0.95f}},
            VGrad(Lighten(cloak, 0.2f), Shade(cloak, 0.6f), h * 0.2f, h * 0.95f), ol);
    c.Rect(w * 0.3f, h * 0.62f, w * 0.4f, h * 0.05f, Solid(trim));
    // The ink copy goes first, with the extra `ol`, and the skin circle covers its middle so that
    // an outline remains. The hood and the eyes must follow, or the head would hide them.
    c.Circle(w * 0.5f, h * 0.2f, s * 0.14f, Solid(kInk), ol);
    c.Circle(w * 0.5f, h * 0.2f, s * 0.14f, Solid(skin));
    c.Poly({{w * 0.34f, h * 0.16f}, {w * 0.5f, h * 0.02f}, {w * 0.66f, h * 0.16f}}, Solid(Shade(cloak, 0.8f)));
    c.Circle(w * 0.45f, h * 0.2f, s * 0.025f, Solid(trim));
    c.Circle(w * 0.55f, h * 0.2f, s * 0.025f, Solid(trim));
    if (bow) {
        c.Arc(w * 0.62f, h * 0.5f, s * 0.3f, -kPi * 0.45f, kPi * 0.45f, s * 0.05f, Solid(kWood));
        // The string's ends are worked out from the bow's own centre, radius (0.3s) and angles (81
        // degrees up and down), so they meet the bow's tips. If the arc changes, these must change
        // with it.
        c.Capsule(w * 0.62f + s * 0.3f * std::cos(-kPi * 0.45f), h * 0.5f + s * 0.3f * std::sin(-kPi * 0.45f),
                  w * 0.62f + s * 0.3f * std::cos(kPi * 0.45f), h * 0.5f + s * 0.3f * std::sin(kPi * 0.45f), s * 0.015f,
                  Solid(C(240, 240, 240)));
    } else {
        c.Capsule(w * 0.55f, h * 0.5f, w * 0.9f, h * 0.42f, s * 0.06f, Solid(Shade(trim, 0.9f)));
    }
}

// Joints are hidden by overlap: the neck starts inside the body and ends inside the head, and the
// tail starts just inside the body. Moving one part means checking that its end still lies within
// its neighbour.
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
    // The legs start at 0.8h, just above the body's lower edge at those places, so no gap shows.
    for (float x : {0.3f, 0.52f}) InkCapsule(c, w * x, h * 0.8f, w * x, h * 0.96f, s * 0.08f, Solid(scale), ol);
}

void Guns(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.03f);
    // Three barrels rising from a barnacled rock of the deep.
    c.Ellipse(w * 0.4f, h * 0.85f, w * 0.38f, h * 0.14f, Solid(kInk), ol);
    c.Ellipse(w * 0.4f, h * 0.85f, w * 0.38f, h * 0.14f, VGrad(C(70, 120, 130), C(30, 60, 70), h * 0.7f, h));
    for (int i = 0; i < 3; ++i) {
        // Muzzles at 0.25h, 0.5h and 0.75h, with the breech 0.1h lower to tilt the barrel up. The
        // last breech comes to 0.85h, the rock's centre, so that barrel seems to grow out of it.
        const float y = h * (0.25f + 0.25f * static_cast<float>(i));
        InkCapsule(c, w * 0.2f, y + h * 0.1f, w * 0.8f, y, s * 0.13f,
                   HGrad(C(80, 90, 100), C(150, 160, 170), w * 0.2f, w * 0.8f), ol);
        c.Circle(w * 0.82f, y, s * 0.05f, Solid(kInk));
    }
    for (float x : {0.25f, 0.45f, 0.6f}) c.Circle(w * x, h * 0.88f, s * 0.03f, Solid(C(220, 230, 210)));
}

void Bolts(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    // The points go round the outline in order, with the tip at (0.3w, h). One list serves both
    // passes: a wide translucent halo, then the bright core over it.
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
        // Seven spikes alternate between 0.6 and 0.4 of the height, and an odd count makes both
        // ends tall. Centres are 0.14w apart and bases 0.12w wide, which leaves gaps of 0.02w.
        const float x = w * (0.08f + 0.14f * static_cast<float>(i)), k = (i % 2 == 0) ? 0.6f : 0.4f;
        c.Poly({{x - w * 0.06f, h}, {x, h * (1 - k)}, {x + w * 0.06f, h}},
               VGrad(C(180, 140, 90), C(90, 60, 40), h * (1 - k), h));
    }
    // Painted last, to join the spikes' feet across those gaps.
    c.Capsule(w * 0.05f, h * 0.92f, w * 0.95f, h * 0.96f, s * 0.06f, Solid(C(40, 26, 20)));
}

void Stars(Canvas& c, F4 col, int count) {
    const float w = c.W(), h = c.H(), s = c.M();
    for (int i = 0; i < count; ++i) {
        // A repeatable scatter: the fraction of a growing sum, squeezed into 0.1 to 0.9 of the
        // canvas. Star 0 gets 0.11 and lands at 0.188w, star 3 gets 1.22, wraps to 0.22 and lands
        // at 0.276w. The different step for y keeps the stars off a single line.
        const float fx = 0.1f + 0.8f * std::fmod(0.37f * static_cast<float>(i) + 0.11f, 1.0f);
        const float fy = 0.1f + 0.8f * std::fmod(0.61f * static_cast<float>(i) + 0.23f, 1.0f);
        const float r = s * (0.05f + 0.03f * static_cast<float>(i % 3));
        // The streak comes from the upper left and ends at the star's centre, where the star then
        // covers it.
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
        // One four-cornered shape makes the bird: raised wing tips, a notch between them at (x, y)
        // and the belly below.
        c.Poly({{x - r * 1.6f, y - r * 0.6f}, {x, y}, {x + r * 1.6f, y - r * 0.6f}, {x, y + r * 0.5f}},
               Solid(C(30, 24, 44)));
        c.Circle(x + r * 0.3f, y + r * 0.05f, r * 0.08f, Solid(C(255, 60, 60)));
    }
}

void Shard(Canvas& c, F4 col, bool round) {
    const float w = c.W(), h = c.H(), s = c.M();
    // `round` picks a ball with an ink rim; otherwise a blade pointing right, widest at a quarter
    // of its length, with a lighter facet inside and no ink.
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
    // The outline is a slightly larger ink star. Both stars need the same turn, or the rim would
    // be uneven.
    c.Poly(c.Star(cx, cy, r * 0.98f, r * 0.3f, 4, -kPi / 4), Solid(kInk));
    c.Poly(c.Star(cx, cy, r * 0.9f, r * 0.26f, 4, -kPi / 4), VGrad(Lighten(col, 0.4f), Shade(col, 0.7f), 0, c.H()));
    c.Circle(cx, cy, r * 0.14f, Solid(kInk));
}

void Slot(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    // Three nested plates, inset by 0, 0.04s and 0.12s, with the corner radius shrinking along
    // with them. On a 100 by 100 canvas the inner well is 76 wide.
    c.RoundRect(0, 0, w, h, s * 0.18f, Solid(C(16, 12, 28, 230)));
    c.RoundRect(s * 0.04f, s * 0.04f, w - s * 0.08f, h - s * 0.08f, s * 0.15f,
                VGrad(C(90, 80, 130, 230), C(50, 42, 78, 230), 0, h));
    c.RoundRect(s * 0.12f, s * 0.12f, w - s * 0.24f, h - s * 0.24f, s * 0.1f, Solid(C(24, 20, 40, 200)));
}

} // namespace

// Paints the picture for an exact `name` and returns true; an unknown name returns false with
// nothing drawn. Several names share a painter and differ in colours and counts. A new picture
// needs its own branch before the final else.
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
        // The glow must go first: the ball reaches 0.45s from the centre, so on a square canvas a
        // thin rim of the glow is all that stays visible round it.
        Glow(c, C(255, 120, 30));
        Shard(c, C(150, 70, 40), true);
    } else if (name == "arrowrain") {
        for (int i = 0; i < 5; ++i) {
            // The columns start at 0.15w to 0.83w, and the heads add 0.09w, so the last arrow ends
            // at 0.92w, inside the canvas.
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
        // The shaft runs to 0.8w, under the head that starts at 0.72w, so the joint is covered.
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
        // Three half circles with radii 0.2, 0.32 and 0.44 of c.M(), each turned 36 degrees
        // further than the one inside it.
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

} // namespace app::client::art
