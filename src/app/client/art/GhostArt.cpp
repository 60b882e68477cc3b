// The ghost event's looks: the four ghosts, the shrine and its marsh, the hero with the
// lantern staff, the strikes and puffs, the event weapons and the event's icons.
#include <string_view>

#include "app/client/art/Art.h"

namespace app::client::art {

namespace {

// A ghost: a round head over a body that frays into a wavy hem, two eyes and a mouth.
void Ghost(Canvas& c, F4 body, F4 eyes, float fray, bool hood, bool openMouth) {
    // Widths and radii come from the shorter side and heights from h, so the head stays round
    // while the body stretches with a tall box.
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2;
    const float ol = std::max(1.0f, s * 0.045f);
    // The outline starts and ends at the head's height, 0.36s either side of the centre. That
    // equals the head's radius, so body and head join without a step.
    std::vector<engine::Vec2> hem = {{cx - s * 0.36f, h * 0.42f}};
    const int waves = 4;
    // Nine points from left to right: even ones hang at 0.92 of the height, odd ones are raised by
    // fray. A fray of 0.2 cuts the notches up to 0.72.
    for (int i = 0; i <= waves * 2; ++i) {
        // The float factors come first, so the division by 8 is not an integer one; i = 4 lands on
        // the centre.
        const float x = cx - s * 0.36f + s * 0.72f * i / (waves * 2);
        hem.push_back({x, h * (i % 2 ? 0.92f - fray : 0.92f)});
    }
    hem.push_back({cx + s * 0.36f, h * 0.42f});
    c.Poly(hem, Solid(kInk), ol);
    // The fill thins towards the hem, letting the ink painted beneath show through and darken it.
    c.Poly(hem, VGrad(body, Alpha(Shade(body, 0.8f), 0.75f), h * 0.4f, h * 0.95f));
    // The head hides the flat top of the body polygon and its outline.
    c.Circle(cx, h * 0.4f, s * 0.36f, Solid(kInk), ol);
    c.Circle(cx, h * 0.4f, s * 0.36f, RGrad(Lighten(body, 0.35f), body, cx - s * 0.1f, h * 0.3f, s * 0.4f));
    // The arc covers the upper half, just short of level at both ends, and is painted before the
    // eyes.
    if (hood) c.Arc(cx, h * 0.42f, s * 0.3f, kPi * 1.05f, kPi * 1.95f, s * 0.09f, Solid(Shade(body, 0.55f)));
    c.Ellipse(cx - s * 0.12f, h * 0.38f, s * 0.065f, s * 0.09f, Solid(eyes));
    c.Ellipse(cx + s * 0.12f, h * 0.38f, s * 0.065f, s * 0.09f, Solid(eyes));
    if (openMouth)
        c.Ellipse(cx, h * 0.55f, s * 0.08f, s * 0.1f, Solid(kInk));
    else
        c.Capsule(cx - s * 0.07f, h * 0.54f, cx + s * 0.07f, h * 0.54f, s * 0.03f, Solid(kInk));
}

// s is the diameter of the halo, not the height of the case, which is only 0.44s. The ring on top
// reaches about 0.37s above cy.
void Lantern(Canvas& c, float cx, float cy, float s, F4 glow) {
    // Same colour at both stops with alpha falling to zero, so the halo melts into whatever lies
    // behind.
    c.Circle(cx, cy, s * 0.5f, RGrad(Alpha(glow, 0.6f), Alpha(glow, 0), cx, cy, s * 0.5f));
    c.RoundRect(cx - s * 0.16f, cy - s * 0.22f, s * 0.32f, s * 0.44f, s * 0.08f, Solid(kInk));
    // Inset by 0.04s on each side, leaving the ink case visible as a frame.
    c.RoundRect(cx - s * 0.12f, cy - s * 0.18f, s * 0.24f, s * 0.36f, s * 0.06f,
                VGrad(Lighten(glow, 0.5f), glow, cy - s * 0.18f, cy + s * 0.18f));
    c.Rect(cx - s * 0.18f, cy - s * 0.26f, s * 0.36f, s * 0.06f, Solid(kInk));
    c.Ring(cx, cy - s * 0.3f, s * 0.06f, s * 0.025f, Solid(kInk));
}

// A blank coin of 0.46s radius plus its outline; the caller paints the emblem on top afterwards.
void Medal(Canvas& c, F4 rim, F4 face) {
    const float s = c.M(), cx = c.W() / 2, cy = c.H() / 2;
    c.Circle(cx, cy, s * 0.46f, Solid(kInk), std::max(1.0f, s * 0.04f));
    c.Circle(cx, cy, s * 0.46f, Solid(rim));
    // The highlight is centred up and left of the coin, which makes the face look domed.
    c.Circle(cx, cy, s * 0.36f, RGrad(Lighten(face, 0.4f), face, cx - s * 0.1f, cy - s * 0.1f, s * 0.4f));
}

} // namespace

// Matches whole ids and draws straight onto the canvas. True means the id was handled; an
// unmatched id returns false with the canvas untouched, so the caller can still draw something
// else.
bool GhostArt(Canvas& c, std::string_view id) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.045f);
    if (id == "ghost_wisp") {
        // The four ghosts share one figure and differ in colour, in fray, which rises from 0.08
        // here to 0.2 for the banshee, and in the flags for hood and open mouth.
        Ghost(c, C(200, 235, 255, 235), C(40, 70, 120), 0.08f, false, false);
    } else if (id == "ghost_shade") {
        Ghost(c, C(150, 110, 220, 235), C(255, 230, 120), 0.12f, false, false);
        // The inner ends are lower than the outer ones, so the two strokes read as a frown. They
        // go over the finished head.
        c.Capsule(cx - s * 0.2f, h * 0.28f, cx - s * 0.05f, h * 0.32f, s * 0.03f, Solid(kInk));
        c.Capsule(cx + s * 0.2f, h * 0.28f, cx + s * 0.05f, h * 0.32f, s * 0.03f, Solid(kInk));
    } else if (id == "ghost_wraith") {
        Ghost(c, C(120, 210, 150, 235), C(230, 255, 120), 0.16f, true, false);
    } else if (id == "ghost_banshee") {
        Ghost(c, C(255, 170, 210, 235), C(90, 20, 60), 0.2f, false, true);
        // Five strands fan out downward: the outermost start 0.16s from the centre and end 0.28s
        // from it, while the middle one hangs straight.
        for (int i = -2; i <= 2; ++i)
            c.Capsule(cx + s * 0.08f * i, h * 0.08f, cx + s * 0.14f * i, h * 0.2f, s * 0.035f, Solid(C(250, 240, 255)));
    } else if (id == "ghost_shrine") {
        c.Ellipse(cx, h * 0.9f, s * 0.42f, s * 0.08f, Solid(C(20, 30, 40, 160)));
        c.Poly({{cx - w * 0.46f, h * 0.3f}, {cx, h * 0.04f}, {cx + w * 0.46f, h * 0.3f}}, Solid(kInk), ol);
        c.Poly({{cx - w * 0.44f, h * 0.29f}, {cx, h * 0.06f}, {cx + w * 0.44f, h * 0.29f}},
               VGrad(C(170, 60, 60), C(110, 30, 40), h * 0.06f, h * 0.3f));
        // Rect has no outline parameter, so a larger ink rectangle provides the frame: 0.34 of the
        // width to each side against 0.30 for the wall.
        c.Rect(cx - w * 0.34f, h * 0.3f, w * 0.68f, h * 0.56f, Solid(kInk));
        c.Rect(cx - w * 0.3f, h * 0.32f, w * 0.6f, h * 0.52f,
               VGrad(C(150, 150, 160), C(90, 90, 110), h * 0.32f, h * 0.84f));
        Lantern(c, cx, h * 0.56f, s * 0.5f, C(255, 200, 90));
        // Painted last to cover the foot of the wall and its ink.
        c.Rect(cx - w * 0.44f, h * 0.84f, w * 0.88f, h * 0.08f, Solid(C(70, 70, 84)));
    } else if (id == "ghost_field") {
        // An opaque fill over the whole box; with it under the mist and the glow, the finished
        // bitmap counts as opaque.
        c.Rect(0, 0, w, h, VGrad(C(18, 28, 52), C(30, 54, 60), 0, h));
        for (int i = 0; i < 7; ++i) {
            // Hashing a numbered name scatters the mist yet puts it in the same places on each
            // drawing.
            const uint32_t k = Hash("mist" + std::to_string(i));
            // Two separate parts of the hash place each cloud. For k = 12345, x is 0.45 of the
            // width, and 123 % 70 = 53 puts y at 0.15 + 0.53 = 0.68 of the height.
            const float mx = w * ((k % 100) / 100.0f), my = h * (0.15f + ((k / 100) % 70) / 100.0f);
            // Very faint, and overlapping clouds add up, so the mist looks uneven.
            c.Ellipse(mx, my, w * 0.22f, h * 0.05f, Solid(C(150, 190, 210, 28)));
        }
        c.Circle(cx, cy, s * 0.3f, RGrad(C(255, 210, 120, 60), C(255, 210, 120, 0), cx, cy, s * 0.3f));
    } else if (id == "ghost_hero") {
        c.Ellipse(cx, h * 0.92f, s * 0.26f, s * 0.05f, Solid(C(10, 10, 20, 120)));
        // The staff comes before the robe and the lantern, so the lantern sits in front of its
        // upper end.
        c.Capsule(w * 0.72f, h * 0.1f, w * 0.72f, h * 0.9f, s * 0.05f, Solid(kWood));
        Lantern(c, w * 0.72f, h * 0.16f, s * 0.3f, C(140, 220, 255));
        // The ink robe is already a little larger than the coloured one, and ol widens it further,
        // giving a heavier outline than the head's.
        c.Poly({{cx - s * 0.22f, h * 0.88f},
                {cx - s * 0.12f, h * 0.42f},
                {cx + s * 0.12f, h * 0.42f},
                {cx + s * 0.22f, h * 0.88f}},
               Solid(kInk), ol);
        c.Poly({{cx - s * 0.2f, h * 0.86f},
                {cx - s * 0.1f, h * 0.44f},
                {cx + s * 0.1f, h * 0.44f},
                {cx + s * 0.2f, h * 0.86f}},
               VGrad(C(60, 90, 170), C(30, 50, 110), h * 0.44f, h * 0.86f));
        c.Circle(cx, h * 0.32f, s * 0.14f, Solid(kInk), ol);
        c.Circle(cx, h * 0.32f, s * 0.14f, Solid(kSkin));
        // Half a turn from pi to two pi is the upper half on screen: a band of hair over the face
        // painted before it.
        c.Arc(cx, h * 0.3f, s * 0.15f, kPi, 2 * kPi, s * 0.08f, Solid(C(250, 220, 120)));
    } else if (id == "ghost_touch") {
        c.Ring(cx, cy, s * 0.42f, s * 0.06f, Solid(C(200, 240, 255, 220)));
        // Colour and alpha change together here, from a white core to a transparent pale blue.
        c.Circle(cx, cy, s * 0.3f, RGrad(C(255, 255, 255, 160), C(160, 220, 255, 0), cx, cy, s * 0.3f));
    } else if (id == "ghost_puff") {
        // Six discs at 60 degree steps. Their centres are 0.22s apart and their radii 0.17s, so
        // neighbours overlap and the translucent paint thickens there.
        for (int i = 0; i < 6; ++i) {
            const float a = i * kPi / 3;
            c.Circle(cx + s * 0.22f * std::cos(a), cy + s * 0.22f * std::sin(a), s * 0.17f,
                     Solid(C(220, 235, 255, 150)));
        }
        // A denser disc fills the middle, where the ring of puffs leaves its overlaps most
        // visible.
        c.Circle(cx, cy, s * 0.2f, Solid(C(245, 250, 255, 200)));
    } else if (id == "ghost_power_preview") {
        c.Circle(cx, cy, s * 0.5f, RGrad(C(200, 240, 255, 140), C(80, 140, 255, 0), cx, cy, s * 0.5f));
        // The outer ring is thinner and fainter than this one, so the preview weakens with
        // distance.
        c.Ring(cx, cy, s * 0.3f, s * 0.015f, Solid(C(230, 250, 255, 200)));
        c.Ring(cx, cy, s * 0.42f, s * 0.01f, Solid(C(230, 250, 255, 140)));
    } else if (id == "ghost_power_strike") {
        // Twelve rays at 30 degree steps start from the same centre, so their translucent paint
        // piles up there; the burst drawn afterwards turns that into a bright core.
        for (int i = 0; i < 12; ++i) {
            const float a = i * kPi / 6;
            c.Capsule(cx, cy, cx + s * 0.48f * std::cos(a), cy + s * 0.48f * std::sin(a), s * 0.03f,
                      Solid(C(255, 240, 170, 200)));
        }
        c.Circle(cx, cy, s * 0.22f, RGrad(C(255, 255, 230, 255), C(255, 220, 120, 0), cx, cy, s * 0.22f));
    } else if (id == "ghost_weapon_lantern") {
        Lantern(c, cx, cy, s * 0.9f, C(255, 190, 80));
        // Lies over the lantern's halo, whose radius of 0.45s ends at the middle of the ring's
        // band.
        c.Ring(cx, cy, s * 0.46f, s * 0.03f, Solid(C(255, 220, 130, 200)));
    } else if (id == "ghost_weapon_bell") {
        c.Poly({{cx - s * 0.32f, h * 0.76f},
                {cx - s * 0.22f, h * 0.3f},
                {cx, h * 0.16f},
                {cx + s * 0.22f, h * 0.3f},
                {cx + s * 0.32f, h * 0.76f}},
               Solid(kInk), ol);
        // Slightly smaller than the ink bell, which itself is widened by ol, so the rim has two
        // contributions; change both polygons together.
        c.Poly({{cx - s * 0.3f, h * 0.74f},
                {cx - s * 0.2f, h * 0.31f},
                {cx, h * 0.18f},
                {cx + s * 0.2f, h * 0.31f},
                {cx + s * 0.3f, h * 0.74f}},
               VGrad(C(170, 230, 255), C(60, 130, 210), h * 0.18f, h * 0.74f));
        // Centred below the bell's lower edge at 0.74 of the height and painted after it, so the
        // clapper is seen whole.
        c.Circle(cx, h * 0.82f, s * 0.08f, Solid(C(255, 230, 120)));
        c.Ring(cx, h * 0.12f, s * 0.06f, s * 0.03f, Solid(kInk));
        Bolt(c, cx, h * 0.48f, s * 0.3f, C(255, 255, 255));
    } else if (id == "ghost_weapon_charm") {
        // Four tips make a slim cross-shaped star. The ink star is 0.02s larger at the tips and
        // then widened by ol.
        c.Poly(c.Star(cx, cy, s * 0.46f, s * 0.2f, 4), Solid(kInk), ol);
        c.Poly(c.Star(cx, cy, s * 0.44f, s * 0.19f, 4), RGrad(C(255, 250, 200), C(120, 220, 120), cx, cy, s * 0.44f));
        c.Circle(cx, cy, s * 0.12f, Solid(C(60, 160, 80)));
    } else if (id == "ghost_lantern") {
        c.Circle(cx, cy, s * 0.5f, RGrad(C(60, 90, 150, 200), C(20, 30, 60, 0), cx, cy, s * 0.5f));
        // Set slightly below the centre to make room for the ring on top.
        Lantern(c, cx, cy + s * 0.05f, s * 0.7f, C(255, 200, 90));
        c.Circle(cx - s * 0.3f, cy - s * 0.2f, s * 0.1f, Solid(C(210, 240, 255, 200)));
        c.Circle(cx + s * 0.32f, cy - s * 0.1f, s * 0.08f, Solid(C(210, 240, 255, 170)));
    } else if (id == "icon_ghost_event") {
        Ghost(c, C(210, 235, 255, 245), C(40, 60, 110), 0.1f, false, false);
        // Drawn after the ghost, so the lantern and its halo overlap the lower right of the body.
        Lantern(c, w * 0.8f, h * 0.74f, s * 0.36f, C(255, 200, 90));
    } else if (id == "icon_ghost_coin") {
        Medal(c, C(120, 170, 230), C(200, 235, 255));
        c.Circle(cx, cy - s * 0.04f, s * 0.14f, Solid(C(80, 120, 190)));
        // The rectangle starts at the disc's centre and is as wide as the disc, so together they
        // form a shape with a domed top and a flat foot.
        c.Rect(cx - s * 0.14f, cy - s * 0.04f, s * 0.28f, s * 0.16f, Solid(C(80, 120, 190)));
    } else if (id == "icon_ghost_ticket") {
        c.RoundRect(w * 0.08f, h * 0.24f, w * 0.84f, h * 0.52f, s * 0.06f, Solid(kInk));
        // Inset by 0.03 of the box on each side, leaving the ink ticket beneath as the border.
        c.RoundRect(w * 0.11f, h * 0.27f, w * 0.78f, h * 0.46f, s * 0.05f,
                    VGrad(C(190, 150, 255), C(120, 80, 200), h * 0.27f, h * 0.73f));
        c.Circle(w * 0.08f, cy, s * 0.08f, Solid(C(0, 0, 0, 0)));
        // A small ghost face: this disc first, then the two eyes, placed a little above its
        // centre.
        c.Circle(cx, cy, s * 0.13f, Solid(C(240, 230, 255)));
        c.Ellipse(cx - s * 0.045f, cy - s * 0.02f, s * 0.025f, s * 0.035f, Solid(kInk));
        c.Ellipse(cx + s * 0.045f, cy - s * 0.02f, s * 0.025f, s * 0.035f, Solid(kInk));
    } else {
        return false;
    }
    return true;
}

} // namespace app::client::art
