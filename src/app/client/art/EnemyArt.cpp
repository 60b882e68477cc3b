// The enemies and the bosses of every location.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

namespace {

// Six accents that repeat: 6 gets the same colour as 0. The unsigned cast keeps the index within
// the table even for a negative n.
F4 LocationAccent(int n) {
    static const F4 k[] = {C(240, 230, 200), C(120, 200, 120), C(255, 200, 90),
                           C(150, 170, 255), C(255, 140, 200), C(250, 250, 250)};
    return k[static_cast<size_t>(n) % 6];
}

} // namespace

// Painted strictly back to front: shadow, legs, club, body, belt, horns, head, face. Most parts
// are drawn twice, in ink widened by ol and then in colour, and moving a pair changes what it
// hides. The location number shows only in the horns and the belt.
void Melee(Canvas& c, int n) {
    const F4 body = C(SpriteArt::kMeleeColor);
    const F4 acc = LocationAccent(n);
    // At least one pixel, so the outline survives in small sprites: at 16 px the fraction alone
    // would give 0.64.
    const float s = c.M(), ol = std::max(1.0f, s * 0.04f);
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    // Translucent and first, so that the feet stand on the shadow.
    c.Ellipse(X(0.5f), Y(0.965f), X(0.38f), Y(0.03f), Solid(C(0, 0, 0, 70)));
    // The legs start at 0.75 of the height, inside the body ellipse that is painted later and
    // hides their tops.
    for (float f : {0.38f, 0.62f}) {
        c.Capsule(X(f), Y(0.75f), X(f), Y(0.93f), X(0.16f), Solid(kInk), ol);
        c.Capsule(X(f), Y(0.75f), X(f), Y(0.93f), X(0.16f), Solid(Shade(body, 0.55f)));
    }
    // Club, raised behind the head (the brute faces left).
    c.Capsule(X(0.24f), Y(0.62f), X(0.1f), Y(0.2f), X(0.1f), Solid(kInk), ol);
    c.Capsule(X(0.24f), Y(0.62f), X(0.1f), Y(0.2f), X(0.1f), Solid(kWood));
    // The knob's ink goes over the finished handle, so the outline also separates the two.
    c.Circle(X(0.1f), Y(0.18f), X(0.11f), Solid(kInk), ol);
    c.Circle(X(0.1f), Y(0.18f), X(0.11f), Solid(Shade(kWood, 0.8f)));
    // Painted after the club, so the body covers the lower end of the handle.
    c.Ellipse(X(0.52f), Y(0.6f), X(0.36f), Y(0.25f), Solid(kInk), ol);
    c.Ellipse(X(0.52f), Y(0.6f), X(0.36f), Y(0.25f),
              RGrad(Lighten(body, 0.2f), Shade(body, 0.75f), X(0.45f), Y(0.5f), X(0.4f)));
    // The belt is not clipped to the body; its span was fitted instead. At its lower edge, 0.71 of
    // the height, the ellipse runs from about 0.197 to 0.843 of the width, and the belt from 0.2
    // to 0.84.
    c.Rect(X(0.2f), Y(0.66f), X(0.64f), Y(0.05f), Solid(Alpha(acc, 0.9f)));
    // Head with horns, glowing eyes and tusks.
    const float hr = s * 0.24f;
    // One horn mirrored by dir. Offsets are in head radii, so the horns stay attached when the box
    // is not square, and the head painted next covers their roots.
    for (float dir : {-1.0f, 1.0f}) {
        std::vector<engine::Vec2> horn = {{X(0.45f) + dir * hr * 0.5f, Y(0.24f)},
                                          {X(0.45f) + dir * hr * 1.1f, Y(0.04f)},
                                          {X(0.45f) + dir * hr * 0.9f, Y(0.3f)}};
        c.Poly(horn, Solid(kInk), ol);
        c.Poly(horn, Solid(acc));
    }
    // Centred at 0.45 against the body's 0.52, which leans the brute to the left.
    c.Circle(X(0.45f), Y(0.32f), hr, Solid(kInk), ol);
    c.Circle(X(0.45f), Y(0.32f), hr, RGrad(Lighten(body, 0.25f), body, X(0.42f), Y(0.28f), hr));
    for (float f : {0.36f, 0.5f}) {
        c.Circle(X(f), Y(0.3f), s * 0.055f, Solid(C(255, 230, 90)));
        // The pupils are shifted left within the eyes to give the same direction of gaze.
        c.Circle(X(f) - s * 0.015f, Y(0.3f), s * 0.025f, Solid(kInk));
    }
    c.Capsule(X(0.34f), Y(0.41f), X(0.52f), Y(0.41f), s * 0.03f, Solid(kInk));
    // Tusks stand on the mouth line at 0.41 and point up to 0.35, so they have to follow the
    // mouth.
    for (float f : {0.36f, 0.5f})
        c.Poly({{X(f) - s * 0.02f, Y(0.41f)}, {X(f) + s * 0.02f, Y(0.41f)}, {X(f), Y(0.35f)}}, Solid(C(250, 250, 235)));
}

// Same layering as Melee, with the crossbow last because it is held in front of the cloak. The
// location number shows only in the band across the robe.
void Ranged(Canvas& c, int n) {
    const F4 robe = C(SpriteArt::kRangedColor);
    const F4 acc = LocationAccent(n);
    const float s = c.M(), ol = std::max(1.0f, s * 0.04f);
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    c.Ellipse(X(0.5f), Y(0.965f), X(0.34f), Y(0.03f), Solid(C(0, 0, 0, 70)));
    // Kept in one variable so that the ink and colour passes cannot drift apart.
    std::vector<engine::Vec2> cloak = {{X(0.5f), Y(0.12f)}, {X(0.82f), Y(0.95f)}, {X(0.18f), Y(0.95f)}};
    c.Poly(cloak, Solid(kInk), ol);
    c.Poly(cloak, VGrad(Lighten(robe, 0.2f), Shade(robe, 0.7f), Y(0.12f), Y(0.95f)));
    c.Rect(X(0.3f), Y(0.62f), X(0.42f), Y(0.04f), Solid(acc));
    // Hood and a dark face with glowing eyes.
    c.Circle(X(0.48f), Y(0.3f), s * 0.27f, Solid(kInk), ol);
    c.Circle(X(0.48f), Y(0.3f), s * 0.27f, Solid(robe));
    // The dark face sits left of the hood's centre, leaving a thicker rim of cloth on the right;
    // the figure thus looks the way it aims.
    c.Ellipse(X(0.42f), Y(0.33f), s * 0.17f, s * 0.15f, Solid(C(30, 16, 44)));
    for (float f : {0.36f, 0.46f}) c.Circle(X(f), Y(0.33f), s * 0.04f, Solid(C(120, 255, 230)));
    // Crossbow aimed left.
    c.Capsule(X(0.06f), Y(0.52f), X(0.5f), Y(0.52f), s * 0.07f, Solid(kInk), ol);
    c.Capsule(X(0.06f), Y(0.52f), X(0.5f), Y(0.52f), s * 0.07f, Solid(kWood));
    // From 108 to 252 degrees around the left-hand direction, so the bow bulges towards the target
    // and its ends sweep back. In a square box it touches the left border, where the canvas clips
    // it.
    c.Arc(X(0.2f), Y(0.52f), s * 0.2f, kPi * 0.6f, kPi * 1.4f, s * 0.05f, Solid(kSteel));
}

// Built like Melee but on a darker body, with armour, axe and crown. Here the horns have a fixed
// colour, and the location number shows only in the aura behind the figure.
void Boss(Canvas& c, int n) {
    const F4 body = Shade(C(SpriteArt::kMeleeColor), 0.85f);
    const F4 acc = LocationAccent(n);
    const float s = c.M(), ol = std::max(1.5f, s * 0.03f);
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    c.Ellipse(X(0.5f), Y(0.97f), X(0.42f), Y(0.025f), Solid(C(0, 0, 0, 80)));
    // Both gradient stops share the accent colour and differ only in alpha, so the aura fades out
    // without shifting hue. It has to come before the figure to stay behind it.
    c.Ellipse(X(0.5f), Y(0.55f), X(0.5f), Y(0.45f),
              RGrad(Alpha(acc, 0.35f), Alpha(acc, 0), X(0.5f), Y(0.55f), X(0.5f)));
    for (float f : {0.36f, 0.64f}) {
        c.Capsule(X(f), Y(0.74f), X(f), Y(0.94f), X(0.17f), Solid(kInk), ol);
        c.Capsule(X(f), Y(0.74f), X(f), Y(0.94f), X(0.17f), Solid(C(60, 40, 50)));
    }
    // Wider at the bottom; the legs already painted disappear into its lower edge.
    std::vector<engine::Vec2> torso = {
        {X(0.2f), Y(0.38f)}, {X(0.8f), Y(0.38f)}, {X(0.86f), Y(0.78f)}, {X(0.14f), Y(0.78f)}};
    c.Poly(torso, Solid(kInk), ol);
    c.Poly(torso, VGrad(Lighten(body, 0.15f), Shade(body, 0.7f), Y(0.38f), Y(0.78f)));
    // Armour plates and a gold belt.
    c.RoundRect(X(0.3f), Y(0.44f), X(0.4f), Y(0.16f), s * 0.03f, Solid(C(70, 64, 80)));
    // The lighter plate is inset by 0.03 of the width and 0.02 of the height, and the darker one
    // beneath shows as its border.
    c.RoundRect(X(0.33f), Y(0.46f), X(0.34f), Y(0.12f), s * 0.03f, Solid(C(110, 104, 124)));
    // Fitted to the slanted sides: at 0.66 of the height the torso's left edge is at about 0.158,
    // just outside the belt's 0.16.
    c.Rect(X(0.16f), Y(0.66f), X(0.68f), Y(0.05f), Solid(kGold));
    // Arms with a great axe on the left.
    c.Capsule(X(0.2f), Y(0.42f), X(0.08f), Y(0.68f), X(0.14f), Solid(kInk), ol);
    c.Capsule(X(0.2f), Y(0.42f), X(0.08f), Y(0.68f), X(0.14f), Solid(body));
    // The shaft follows the arm, so it crosses in front of the hand and looks held.
    c.Capsule(X(0.06f), Y(0.08f), X(0.1f), Y(0.9f), X(0.05f), Solid(kWood));
    // Two corners have negative x; the blade runs off the left border and Fill cuts it there.
    c.Poly({{X(0.08f), Y(0.1f)}, {X(-0.02f), Y(0.02f)}, {X(-0.04f), Y(0.3f)}, {X(0.09f), Y(0.24f)}}, Solid(kSteel));
    c.Capsule(X(0.8f), Y(0.42f), X(0.9f), Y(0.68f), X(0.14f), Solid(kInk), ol);
    c.Capsule(X(0.8f), Y(0.42f), X(0.9f), Y(0.68f), X(0.14f), Solid(body));
    // Head, horns, crown, eyes.
    const float hr = s * 0.2f;
    for (float dir : {-1.0f, 1.0f}) {
        // The tip is placed 2 px below the top border at any size, unlike the fractions used
        // elsewhere. The roots lie behind the head, which is painted afterwards.
        std::vector<engine::Vec2> horn = {{X(0.5f) + dir * hr * 0.6f, Y(0.2f)},
                                          {X(0.5f) + dir * hr * 1.6f, Y(0.0f) + 2},
                                          {X(0.5f) + dir * hr * 1.0f, Y(0.26f)}};
        c.Poly(horn, Solid(kInk), ol);
        c.Poly(horn, Solid(C(240, 230, 210)));
    }
    c.Circle(X(0.5f), Y(0.26f), hr, Solid(kInk), ol);
    c.Circle(X(0.5f), Y(0.26f), hr, RGrad(Lighten(body, 0.2f), body, X(0.46f), Y(0.22f), hr));
    // Comes after the head so that its lower edge lies over the brow; the three upper points peak
    // at 0.05, 0.03 and 0.05 of the height.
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

} // namespace app::client::art
