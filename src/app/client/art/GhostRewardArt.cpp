// The ghost event's rewards: its pass points, the prizes of its wheel, ladder, pass and shop,
// and the wheel itself; the tickets and ghost coins are drawn with the event's icons. Every
// prize wears the event's pale wisp so that it reads as the event's at a glance.
#include <cmath>
#include <vector>

#include "app/client/art/Art.h"

namespace app::client::art {

namespace {

// The event's pale-blue wisp behind a prize.
void Wisp(Canvas& c) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M();
    // The gradient reaches zero alpha at the same radius where the circle ends, so the glow fades
    // out with no visible rim. Change both 0.48 factors together. Callers draw it first, since the
    // prize has to cover it.
    c.Circle(cx, cy, s * 0.48f, RGrad(C(170, 230, 255, 150), C(170, 230, 255, 0), cx, cy, s * 0.48f));
}

// Draws a cut gem in which `s` is the full height and the width is 0.84 of it, with the widest
// line a little above the centre. With the centre at (50, 50) and `s` = 100 the corners are (50,
// 0), (92, 38), (50, 100) and (8, 38). The widened ink copy goes down first, then the gradient
// body, then a lighter triangle over the part above the widest line.
void Diamond(Canvas& c, float cx, float cy, float s, F4 top, F4 bottom) {
    std::vector<engine::Vec2> g = {
        {cx, cy - s * 0.5f}, {cx + s * 0.42f, cy - s * 0.12f}, {cx, cy + s * 0.5f}, {cx - s * 0.42f, cy - s * 0.12f}};
    c.Poly(g, Solid(kInk), std::max(1.0f, s * 0.05f));
    c.Poly(g, VGrad(top, bottom, cy - s * 0.5f, cy + s * 0.5f));
    c.Poly({{cx, cy - s * 0.5f}, {cx + s * 0.42f, cy - s * 0.12f}, {cx - s * 0.42f, cy - s * 0.12f}},
           Solid(Lighten(top, 0.4f)));
}

// Builds a coin from three layers: a widened ink disc, the face with its light shifted up and
// left, and a darker inner ring. The line widths are held to at least one pixel so that small
// coins keep them.
void GoldCoin(Canvas& c, float cx, float cy, float r, F4 face) {
    c.Circle(cx, cy, r, Solid(kInk), std::max(1.0f, r * 0.12f));
    c.Circle(cx, cy, r, RGrad(Lighten(face, 0.5f), face, cx - r * 0.3f, cy - r * 0.3f, r * 1.3f));
    c.Ring(cx, cy, r * 0.6f, std::max(1.0f, r * 0.14f), Solid(Shade(face, 0.75f)));
}

// A chest with its lid's band in `band` and an emblem drawn over its lock.
void Chest(Canvas& c, F4 wood, F4 band, int emblem, float scale) {
    // The chest's measures hang on `s`, so `scale` resizes it about a centre that sits 0.06 of `s`
    // below the canvas's middle. The lid spans -0.34 to -0.06 of `s` around `cy` and the body
    // -0.04 to 0.34.
    const float w = c.W(), h = c.H(), s = c.M() * scale, cx = w / 2, cy = h / 2 + s * 0.06f;
    const float ol = std::max(1.0f, s * 0.05f);
    const float x0 = cx - s * 0.42f, bw = s * 0.84f;
    c.RoundRect(x0, cy - s * 0.34f, bw, s * 0.28f, s * 0.1f, Solid(kInk), ol);
    c.RoundRect(x0, cy - s * 0.34f, bw, s * 0.28f, s * 0.1f, VGrad(Lighten(wood, 0.3f), wood, cy - s * 0.34f, cy));
    c.RoundRect(x0, cy - s * 0.04f, bw, s * 0.38f, s * 0.05f, Solid(kInk), ol);
    c.RoundRect(x0, cy - s * 0.04f, bw, s * 0.38f, s * 0.05f, VGrad(wood, Shade(wood, 0.7f), cy, cy + s * 0.34f));
    // The band runs from -0.1 to 0 of `s`, which hides the gap between the lid's lower edge at
    // -0.06 and the body's upper edge at -0.04. It therefore has to follow both of them.
    c.Rect(x0, cy - s * 0.1f, bw, s * 0.1f, Solid(band));
    c.Rect(cx - s * 0.06f, cy - s * 0.34f, s * 0.12f, s * 0.68f, Solid(Shade(band, 0.85f)));
    const float ey = cy + s * 0.02f, es = s * 0.2f;
    // This dark disc is the ground for the emblem. Each emblem is sized from `es`, so a new one
    // should stay within 0.75 of `es` from (cx, ey) to remain on the disc.
    c.Circle(cx, ey, es * 0.75f, Solid(kInk));
    switch (emblem) {
    case 0: // gear: a blade
        c.Capsule(cx, ey - es * 0.55f, cx, ey + es * 0.5f, es * 0.22f, Solid(kSteel));
        c.Rect(cx - es * 0.4f, ey + es * 0.12f, es * 0.8f, es * 0.14f, Solid(kGold));
        break;
    case 1: // pets: a paw
        c.Circle(cx, ey + es * 0.15f, es * 0.3f, Solid(C(120, 230, 130)));
        for (int i = -1; i <= 1; ++i)
            c.Circle(cx + es * 0.32f * static_cast<float>(i), ey - es * 0.3f, es * 0.13f, Solid(C(120, 230, 130)));
        break;
    case 2: // skills: a star
        c.Poly(c.Star(cx, ey, es * 0.6f, es * 0.26f, 5), Solid(C(230, 170, 255)));
        break;
    default: // the hoard: a lantern's flame
        c.Ellipse(cx, ey, es * 0.35f, es * 0.55f, RGrad(C(255, 255, 220), C(255, 170, 40), cx, ey, es * 0.6f));
        break;
    }
}

void Sector(Canvas& c, F4 base) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M();
    // One pixel is taken off the radius to keep the disc's edge inside the canvas. The coloured
    // face on top stops at 0.46 of `s`, and what is left of the ink shows as the rim.
    c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
    c.Circle(cx, cy, s * 0.46f, RGrad(Lighten(base, 0.35f), base, cx - s * 0.15f, cy - s * 0.15f, s * 0.6f));
    c.Ring(cx, cy, s * 0.4f, std::max(1.0f, s * 0.03f), Solid(C(200, 240, 255, 120)));
}

} // namespace

// Picks the drawing by exact id. An id it does not know gives false before anything is drawn, so
// the canvas is left as it was and the caller can turn elsewhere. The `ol` width is only for
// shapes drawn here; the helpers work out their own.
bool GhostRewardArt(Canvas& c, std::string_view id) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.05f);
    if (id == "icon_ghost_passpoint") {
        // A pass point: an orange star in a blue lantern glass.
        c.Circle(cx, cy, s * 0.44f, Solid(kInk), ol);
        c.Circle(cx, cy, s * 0.44f, RGrad(C(90, 150, 255), C(30, 50, 140), cx, cy, s * 0.44f));
        c.Poly(c.Star(cx, cy, s * 0.32f, s * 0.14f, 5), Solid(C(255, 170, 50)));
    } else if (id == "ghost_gems") {
        Wisp(c);
        Diamond(c, cx, cy, s * 0.8f, C(255, 150, 230), C(200, 40, 150));
    } else if (id == "ghost_gem_jackpot") {
        Wisp(c);
        Diamond(c, cx - s * 0.2f, cy + s * 0.1f, s * 0.5f, C(255, 150, 230), C(200, 40, 150));
        Diamond(c, cx + s * 0.2f, cy + s * 0.1f, s * 0.5f, C(150, 220, 255), C(40, 120, 220));
        // The yellow gem comes last because it is larger, stands higher and has to overlap the
        // pink and blue ones beside it.
        Diamond(c, cx, cy - s * 0.12f, s * 0.55f, C(255, 240, 150), C(230, 160, 30));
    } else if (id == "ghost_coins") {
        Wisp(c);
        // The coins climb to the right: their offsets from the centre are (-0.16, 0.12), (0, 0.02)
        // and (0.16, -0.08) of `s`. Each later coin overlaps the one before it.
        for (int i = 0; i < 3; ++i)
            GoldCoin(c, cx + s * (0.16f * static_cast<float>(i) - 0.16f),
                     cy + s * (0.12f - 0.1f * static_cast<float>(i)), s * 0.24f, C(240, 180, 40));
    } else if (id == "ghost_skill_points") {
        // An open book with a glow over it.
        Wisp(c);
        // Both outlines are drawn before either page. Were each page finished in turn, the second
        // page's ink would cross the first one along the spine they share at `cx`.
        c.Poly({{cx, h * 0.34f}, {w * 0.12f, h * 0.26f}, {w * 0.12f, h * 0.74f}, {cx, h * 0.82f}}, Solid(kInk), ol);
        c.Poly({{cx, h * 0.34f}, {w * 0.88f, h * 0.26f}, {w * 0.88f, h * 0.74f}, {cx, h * 0.82f}}, Solid(kInk), ol);
        c.Poly({{cx, h * 0.34f}, {w * 0.12f, h * 0.26f}, {w * 0.12f, h * 0.74f}, {cx, h * 0.82f}},
               Solid(C(250, 240, 210)));
        c.Poly({{cx, h * 0.34f}, {w * 0.88f, h * 0.26f}, {w * 0.88f, h * 0.74f}, {cx, h * 0.82f}},
               Solid(C(230, 220, 190)));
        c.Circle(cx, h * 0.2f, s * 0.1f, Solid(C(120, 240, 255)));
    } else if (id == "ghost_power_gems") {
        // A red hexagon gem.
        Wisp(c);
        std::vector<engine::Vec2> hex;
        for (int i = 0; i < 6; ++i) {
            // Steps of a third of pi put the first corner straight to the right of the centre.
            // With `s` = 100 and the centre at (50, 50) that corner is (84, 50) and the next is
            // about (67, 79.4).
            const float a = static_cast<float>(i) * kPi / 3;
            hex.push_back({cx + s * 0.34f * std::cos(a), cy + s * 0.34f * std::sin(a)});
        }
        c.Poly(hex, Solid(kInk), ol);
        c.Poly(hex, RGrad(C(255, 150, 120), C(190, 30, 40), cx - s * 0.1f, cy - s * 0.1f, s * 0.4f));
    } else if (id == "ghost_key") {
        // A gold key with a pale tag.
        Wisp(c);
        c.Ring(w * 0.32f, cy, s * 0.15f, s * 0.09f, Solid(kGold));
        c.Capsule(w * 0.45f, cy, w * 0.85f, cy, s * 0.09f, Solid(kGold));
        // The teeth start at the shaft's centre line and hang down from it, so their tops merge
        // into the shaft, which is the same gold.
        c.Rect(w * 0.7f, cy, s * 0.07f, s * 0.16f, Solid(kGold));
        c.Rect(w * 0.8f, cy, s * 0.07f, s * 0.12f, Solid(kGold));
        c.Circle(w * 0.32f, cy, s * 0.07f, Solid(C(200, 240, 255)));
    } else if (id == "ghost_chest_gear") {
        Wisp(c);
        Chest(c, C(130, 90, 60), C(90, 150, 230), 0, 1);
    } else if (id == "ghost_chest_pet") {
        Wisp(c);
        Chest(c, C(110, 80, 50), C(90, 190, 110), 1, 1);
    } else if (id == "ghost_chest_skill") {
        Wisp(c);
        Chest(c, C(100, 70, 110), C(170, 110, 230), 2, 1);
    } else if (id == "ghost_super_chest") {
        // The hoard: a gold chest under a ring of light.
        c.Circle(cx, cy, s * 0.5f, RGrad(C(255, 240, 160, 220), C(255, 200, 80, 0), cx, cy, s * 0.5f));
        // This chest has its own gold light instead of the pale wisp, and is drawn 5% larger than
        // the others. Emblem 3 falls to the default case in Chest.
        Chest(c, C(220, 160, 40), C(255, 240, 190), 3, 1.05f);
    } else if (id == "ghost_spin_counter") {
        // A circular arrow round the moon.
        c.Arc(cx, cy, s * 0.34f, 0.3f, 5.6f, s * 0.1f, Solid(C(170, 230, 255)));
        Arrowhead(c, cx + s * 0.34f * std::sin(0.3f), cy - s * 0.34f * std::cos(0.3f), s * 0.3f, true,
                  C(170, 230, 255));
        c.Circle(cx, cy, s * 0.12f, Solid(C(255, 240, 170)));
    } else if (id == "ghost_wheel_disc") {
        c.Circle(cx, cy, s * 0.5f - 1, RGrad(C(40, 70, 110), C(16, 24, 50), cx, cy, s * 0.5f));
        c.Ring(cx, cy, s * 0.48f, s * 0.025f, Solid(C(170, 230, 255)));
        for (int i = 0; i < 16; ++i) {
            // Sixteen studs, pi / 8 apart, sit on the ring drawn just above. Sine for x and minus
            // cosine for y start them at the top and lead them clockwise, since y grows downwards.
            const float a = static_cast<float>(i) * kPi / 8;
            c.Circle(cx + s * 0.48f * std::sin(a), cy - s * 0.48f * std::cos(a), s * 0.012f, Solid(C(230, 250, 255)));
        }
    } else if (id == "ghost_sector_a") {
        Sector(c, C(70, 120, 200));
    } else if (id == "ghost_sector_b") {
        Sector(c, C(110, 80, 190));
    } else if (id == "ghost_wheel_hub") {
        c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
        c.Circle(cx, cy, s * 0.44f, RGrad(C(240, 255, 255), C(110, 190, 230), cx - s * 0.1f, cy - s * 0.1f, s * 0.5f));
        c.Ellipse(cx, cy, s * 0.18f, s * 0.22f, Solid(C(255, 255, 255)));
        // The two eyes mirror each other about `cx` and lie on the white ellipse, so they must
        // follow it.
        c.Circle(cx - s * 0.07f, cy - s * 0.04f, s * 0.035f, Solid(kInk));
        c.Circle(cx + s * 0.07f, cy - s * 0.04f, s * 0.035f, Solid(kInk));
    } else {
        return false;
    }
    return true;
}

} // namespace app::client::art
