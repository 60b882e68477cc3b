// The battle's scenery: the skies, far hills and ground of each location, and the portal
// between levels.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

namespace {

// The looks of the four (and more, repeating) locations.
struct Place {
    // One palette per location, shared by Sky, Far and Ground so that their layers match. The
    // initialisers in PlaceOf are positional, so a new or moved field means changing all four.
    F4 skyTop, skyBottom, hills, hillsFar, grass, dirtTop, dirtBottom, accent;
    bool night;
};
// Locations repeat every four: n = 6 looks like n = 2. The drawing functions also test n % 4
// themselves for shapes, so a reordered case must be changed there too.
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

} // namespace

void Sky(Canvas& c, int n) {
    const Place pl = PlaceOf(n);
    c.Rect(0, 0, c.W(), c.H(), VGrad(pl.skyTop, pl.skyBottom, 0, c.H()));
    // Sizes are taken from the height alone, so a wider canvas does not enlarge the moon, sun or
    // clouds.
    const float u = c.H();
    if (pl.night) {
        // The gradient's centre is a little up and left of the disc's, which makes the moon look
        // lit from that side.
        c.Circle(c.X(0.78f), u * 0.22f, u * 0.09f,
                 RGrad(C(255, 255, 240), C(220, 220, 255), c.X(0.76f), u * 0.2f, u * 0.1f));
        // Places come from a hash of the star's number, not a random generator, so the sky does
        // not change between redraws.
        for (int i = 0; i < 40; ++i) {
            const uint32_t h = Hash("star" + std::to_string(i));
            // Separate digits of the hash feed each value: 123456789 gives 0.789 of the width,
            // 0.456 * 0.7 = 0.319 of the height and, as it divides by 3, the smallest radius of
            // 0.6. The 0.7 keeps stars out of the bottom of the sky.
            c.Circle(c.W() * static_cast<float>(h % 1000) / 1000.0f,
                     u * 0.7f * static_cast<float>((h / 1000) % 1000) / 1000.0f,
                     0.6f + static_cast<float>(h % 3) * 0.4f, Solid(C(255, 255, 255, 200)));
        }
    } else {
        const float sunR = u * (n % 4 == 2 ? 0.16f : 0.1f);
        // The halo fades to nothing at its own rim, so it has no visible edge, and it goes under
        // the disc drawn next.
        c.Circle(c.X(0.8f), u * 0.25f, sunR * 2.2f,
                 RGrad(Alpha(pl.accent, 0.45f), Alpha(pl.accent, 0), c.X(0.8f), u * 0.25f, sunR * 2.2f));
        c.Circle(c.X(0.8f), u * 0.25f, sunR, Solid(Lighten(pl.accent, 0.3f)));
        // Clouds: clusters of soft circles.
        const float cl[3][3] = {{0.18f, 0.22f, 1.0f}, {0.52f, 0.14f, 0.8f}, {0.36f, 0.42f, 0.65f}};
        // Each row holds the cloud's place across, its place down and its scale.
        for (auto& k : cl) {
            const float cx = c.X(k[0]), cy = u * k[1], s = u * 0.07f * k[2];
            const F4 white = C(255, 255, 255, 215);
            // Five overlapping circles: the middle one has radius 1.2 s, the outermost 0.9 s, set
            // 1.8 s to the side and 0.5 s lower, which gives a domed outline.
            for (int i = -2; i <= 2; ++i)
                c.Circle(cx + static_cast<float>(i) * s * 0.9f, cy + std::fabs(static_cast<float>(i)) * s * 0.25f,
                         s * (1.2f - 0.15f * std::fabs(static_cast<float>(i))), Solid(white));
        }
    }
}

// A band of hills that repeats exactly across its width, so two tiles scroll seamlessly.
void Far(Canvas& c, int n) {
    const Place pl = PlaceOf(n);
    // Returns the ridge's height as a function of x. Whole k1 and k2 make it complete full waves
    // over the width, so both ends meet. The numbers are captured by value because they are
    // parameters that are gone once ridge returns.
    auto ridge = [&](float base, float amp, int k1, int k2, float ph) {
        return [=, &c](float x) {
            const float t = 2 * kPi * x / c.W();
            return base - amp * (0.6f * std::sin(static_cast<float>(k1) * t + ph) +
                                 0.4f * std::sin(static_cast<float>(k2) * t + ph * 2));
        };
    };
    // The weights 0.6 and 0.4 add to 1, so a ridge stays within base plus or minus amp: the back
    // one between 0.23 and 0.67 of the height, the front one between 0.52 and 0.88.
    auto back = ridge(c.H() * 0.45f, c.H() * 0.22f, 2, 5, 0.7f);
    auto front = ridge(c.H() * 0.7f, c.H() * 0.18f, 3, 7, 2.1f);
    // The value is negative below the ridge, as y grows downwards, so the hill fills from its line
    // to the bottom. The back range must be painted before the front one.
    c.Fill(
        0, 0, c.W(), c.H(), [&](float x, float y) { return back(x) - y; },
        VGrad(pl.hillsFar, Mix(pl.hillsFar, pl.hills, 0.5f), 0, c.H()));
    c.Fill(
        0, 0, c.W(), c.H(), [&](float x, float y) { return front(x) - y; },
        VGrad(pl.hills, Shade(pl.hills, 0.8f), c.H() * 0.4f, c.H()));
    // Trees (or rocks at night) along the front ridge, placed at whole fractions of the width.
    for (int i = 0; i < 9; ++i) {
        // The 0.37 keeps the centres off the tile's edges: the first is at about 0.04 of the
        // width, the last at 0.93.
        const float x = c.W() * (static_cast<float>(i) + 0.37f) / 9.0f;
        const float y = front(x);
        // Sizes are 0.12, 0.17 or 0.22 of the height. With nine trees, a step of 13 per location
        // keeps their hash inputs from overlapping.
        const float s = c.H() * (0.12f + 0.05f * static_cast<float>(Hash(std::to_string(i + n * 13)) % 3));
        if (pl.night || n % 4 == 2)
            c.Ellipse(x, y, s * 0.7f, s * 0.4f, Solid(Shade(pl.hills, 0.7f)));
        else
            c.Poly({{x, y - s * 2}, {x + s * 0.8f, y + 2}, {x - s * 0.8f, y + 2}}, Solid(Shade(pl.hills, 0.7f)));
    }
}

void Ground(Canvas& c, int n) {
    const Place pl = PlaceOf(n);
    // The lip is 8% of the height but at least 8 pixels, a floor that applies below a height of
    // 100.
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
                // Odd rows shift by half a block, as in brickwork: even rows have joints at 0, 1/6
                // and so on, odd rows at 1/12, 3/12 up to 11/12 of the width.
                const float x = c.W() * (static_cast<float>(k) + (row % 2 ? 0.5f : 0)) / static_cast<float>(cols);
                c.Rect(x - 1.5f, y, 3, th, Solid(C(40, 38, 50, 160)));
            }
        }
    } else {
        // Pebbles and streaks, evenly spaced so the tile wraps.
        for (int i = 0; i < 30; ++i) {
            // Thirty pebbles stay under the step of 100, so no two locations share a hash input.
            const uint32_t h = Hash("peb" + std::to_string(i + 100 * n));
            const float x = c.W() * (static_cast<float>(i) + 0.5f) / 30.0f;
            // Keeps pebbles between 10% and 95% of the dirt's depth, clear of the lip.
            const float y = grass + (c.H() - grass) * (0.1f + 0.85f * static_cast<float>(h % 1000) / 1000.0f);
            const float r = 1.5f + static_cast<float>(h % 4);
            c.Ellipse(x, y, r * 1.4f, r, Solid(Alpha(Shade(pl.dirtTop, n % 4 == 2 ? 0.85f : 1.25f), 0.7f)));
        }
        if (n % 4 == 2)
            for (int i = 0; i < 4; ++i) {
                const float y = grass + (c.H() - grass) * (0.2f + 0.2f * static_cast<float>(i));
                // Four whole waves fit the width, so the streak meets itself at the seam. It
                // strays at most 3 + 1.2 = 4.2 pixels from y, within the 6 pixels given to the
                // fill.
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
    // Blades hang 7, 9 or 11 pixels below the lip in turn; 36 is a multiple of three, so the
    // pattern carries on across the seam.
    for (int i = 0; i < tufts; ++i) {
        const float x = c.W() * (static_cast<float>(i) + 0.5f) / static_cast<float>(tufts);
        c.Poly({{x - 5, grass}, {x, grass + 7 + static_cast<float>(i % 3) * 2}, {x + 5, grass}},
               Solid(Shade(pl.grass, 0.85f)));
    }
    c.Rect(0, 0, c.W(), 2, Solid(Lighten(pl.grass, 0.45f)));
}

// Each frame turns the rings by an eighth of a circle, so frame 8 matches frame 0 and eight frames
// make a loop.
void Portal(Canvas& c, int frame) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Circle(cx, cy, r * 0.9f, RGrad(C(140, 220, 255, 160), C(40, 20, 90, 0), cx, cy, r * 0.9f));
    const float turn = static_cast<float>(frame) * kPi / 4;
    for (int i = 0; i < 3; ++i) {
        const float rr = r * (0.3f + 0.2f * static_cast<float>(i));
        // The middle ring turns against the other two, and the extra i radians keep the gaps in
        // the rings from lining up. Each arc covers 216 degrees.
        const float a = turn * (i % 2 ? -1.0f : 1.0f) + static_cast<float>(i);
        c.Arc(cx, cy, rr, a, a + kPi * 1.2f, r * 0.08f, Solid(C(230, 250, 255, 230)));
    }
    c.Poly(c.Star(cx, cy, r * 0.22f, r * 0.08f, 4, turn), Solid(C(255, 255, 255)));
}

} // namespace app::client::art
