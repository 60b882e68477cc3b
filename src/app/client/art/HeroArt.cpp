// The heroes and their companions: the roster's figure, its shots, the companion spirit
// and the hero skill marks.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

namespace {

// The heroes of the roster share one figure: their own tunic, hair, band and weapon.
enum class HeroWeapon { bow, staff, daggers, gun };
// The look of one roster hero, handed to Hero() whole. The `glow` colour goes to whatever the
// weapon makes shine: the arrows' ends in the quiver, the staff's orb, the dagger blades or the
// gun's muzzle.
struct HeroPalette {
    F4 tunic, hair, band, glow;
    HeroWeapon weapon;
};

// Maps a roster number to its look. Numbers outside 1 to 6 get the default archer, so 0 is the
// first hero and 7, 8 and 9 look just the same. The initialisers follow the field order of
// HeroPalette: tunic, hair, band, glow, weapon.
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

// Paints the figure from back to front: shadow, cape, quiver, legs, body, arm, weapon, head. The
// order matters because each part covers the joints of those before it. Parts with an outline are
// drawn twice, first widened in ink and then in colour.
void Hero(Canvas& c, const HeroPalette& pal) {
    const F4 tunic = pal.tunic;
    const F4 tunicDark = Shade(tunic, 0.7f);
    const float s = c.M();
    // These helpers turn fractions of the canvas into pixels and are used for positions and sizes
    // alike, so they have to remain plain scaling with no offset. Measures taken from `s` instead,
    // such as the head's radius, keep round parts round when the canvas is not square.
    auto X = [&](float f) { return c.X(f); };
    auto Y = [&](float f) { return c.Y(f); };
    const float ol = std::max(1.0f, s * 0.035f);
    c.Ellipse(X(0.5f), Y(0.965f), X(0.34f), Y(0.03f), Solid(C(0, 0, 0, 70)));
    // Cape behind the body.
    c.Poly({{X(0.36f), Y(0.40f)}, {X(0.58f), Y(0.40f)}, {X(0.30f), Y(0.86f)}, {X(0.12f), Y(0.82f)}}, Solid(kInk), ol);
    c.Poly({{X(0.36f), Y(0.40f)}, {X(0.58f), Y(0.40f)}, {X(0.30f), Y(0.86f)}, {X(0.12f), Y(0.82f)}},
           VGrad(tunicDark, Shade(tunic, 0.5f), Y(0.4f), Y(0.86f)));
    // Only archers carry a quiver. It is drawn after the cape and before the body, so it sits on
    // the back and the tunic hides its inner side.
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
        // The string joins the ends of the bow's arc, found from the same centre, radius and angle
        // of 1.15. On a 100 by 100 canvas the radius is 24, so the string stands at x of about
        // 77.8 and runs from y of about 33.1 to 76.9. Change the arc and these values together.
        const float by = Y(0.24f) * std::sin(1.15f), bx = X(0.68f) + Y(0.24f) * std::cos(1.15f);
        c.Capsule(bx, Y(0.55f) - by, bx, Y(0.55f) + by, std::max(1.0f, s * 0.015f), Solid(C(240, 240, 230)));
        break;
    }
    case HeroWeapon::staff:
        c.Capsule(X(0.8f), Y(0.2f), X(0.8f), Y(0.92f), X(0.06f), Solid(kInk), ol);
        c.Capsule(X(0.8f), Y(0.2f), X(0.8f), Y(0.92f), X(0.06f), Solid(kWood));
        // The halo goes behind the orb and fades to zero alpha at its own edge. The orb's ink and
        // its bright face follow, and they also cover the top of the shaft.
        c.Circle(X(0.8f), Y(0.17f), s * 0.16f,
                 RGrad(Alpha(pal.glow, 0.7f), Alpha(pal.glow, 0), X(0.8f), Y(0.17f), s * 0.16f));
        c.Circle(X(0.8f), Y(0.17f), s * 0.07f, Solid(kInk), ol);
        c.Circle(X(0.8f), Y(0.17f), s * 0.07f, RGrad(C(255, 255, 255), pal.glow, X(0.79f), Y(0.16f), s * 0.07f));
        break;
    case HeroWeapon::daggers:
        // The two blades differ only in height. Each is a thin triangle whose point is at 0.98 of
        // the width, so little room is left for its outline.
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
    // The hair is laid over the face, and the band at the end goes over the hair; in another order
    // the skin or the hair would hide what should be on top.
    c.Ellipse(X(0.47f), Y(0.2f), hr * 1.02f, hr * 0.62f, Solid(pal.hair));
    c.Poly({{X(0.33f), Y(0.2f)}, {X(0.42f), Y(0.22f)}, {X(0.30f), Y(0.36f)}}, Solid(pal.hair));
    c.Circle(X(0.6f), Y(0.29f), s * 0.035f, Solid(kInk));
    c.Circle(X(0.61f), Y(0.28f), s * 0.012f, Solid(C(255, 255, 255)));
    c.Ellipse(X(0.56f), Y(0.36f), s * 0.04f, s * 0.02f, Solid(C(230, 120, 110, 160)));
    // The band keeps the hero's colour on the head too.
    c.Capsule(X(0.36f), Y(0.22f), X(0.66f), Y(0.2f), s * 0.06f, Solid(pal.band));
}

} // namespace

// The entry for other sources, as the overload with a palette is local to this one. It draws the
// default look, the same as the id "hero_0".
void Hero(Canvas& c) { Hero(c, HeroLook(0)); }

// The roster's shots, the companion spirit and the hero skill marks.
bool HeroArt(Canvas& c, std::string_view id) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    // Only "hero_" followed by a single digit is a figure. The size is checked before `id[5]` is
    // read, and it also lets longer names such as "hero_ember" pass on to the shots below.
    if (id.substr(0, 5) == "hero_" && id.size() == 6 && id[5] >= '0' && id[5] <= '9') {
        Hero(c, HeroLook(id[5] - '0'));
    } else if (id == "hero_ember") {
        c.Circle(cx, cy, s / 2, RGrad(C(255, 200, 80, 200), C(255, 80, 20, 0), cx, cy, s / 2));
        c.Circle(cx, cy, s * 0.26f,
                 RGrad(C(255, 255, 210), C(255, 120, 30), cx - s * 0.05f, cy - s * 0.05f, s * 0.26f));
    } else if (id == "hero_frost") {
        // The shot points to the right, with its tip at the middle of the right edge. The dagger
        // and the thorn below point the same way, so whoever turns them can count on one resting
        // direction.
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
    } else if (id == "app_icon") {
        // The game's own icon: the first hero of the roster on a dusk tile.
        Tile(c, C(78, 58, 150));
        // The hero fills whatever canvas it gets, so the margin comes from drawing it on a smaller
        // one and laying that on the tile. A 100 pixel wide icon has an inset of 10 and a hero 80
        // pixels wide. The inset depends on the width alone, so the height must exceed twice its
        // value too.
        const int inset = std::max(1, c.w / 10);
        Canvas hero(c.w - 2 * inset, c.h - 2 * inset);
        Hero(hero, HeroLook(0));
        // Pixels are stored row by row, hence y times the width plus x in both canvases. Over()
        // blends each one, so the tile shows through where the hero's canvas is clear. The inset
        // shifts only the target index.
        for (int y = 0; y < hero.h; ++y)
            for (int x = 0; x < hero.w; ++x)
                c.Over(c.px[static_cast<size_t>(y + inset) * static_cast<size_t>(c.w) + static_cast<size_t>(x + inset)],
                       hero.px[static_cast<size_t>(y) * static_cast<size_t>(hero.w) + static_cast<size_t>(x)], 1);
    } else if (id == "companion_wisp") {
        const F4 glow = C(170, 240, 255);
        // The tail is drawn first so that the glow and the ball cover its wide end, leaving just
        // the point below.
        c.Poly({{cx - s * 0.1f, cy}, {cx + s * 0.1f, cy}, {cx - s * 0.05f, h * 0.98f}}, Solid(Alpha(glow, 0.6f)));
        c.Circle(cx, cy * 0.9f, s * 0.48f, RGrad(Alpha(glow, 0.6f), Alpha(glow, 0), cx, cy * 0.9f, s * 0.48f));
        c.Circle(cx, cy * 0.9f, s * 0.3f, Solid(C(40, 90, 120)), std::max(1.0f, s * 0.03f));
        c.Circle(cx, cy * 0.9f, s * 0.3f, RGrad(C(255, 255, 255), glow, cx - s * 0.08f, cy * 0.8f, s * 0.3f));
        for (float dx : {-0.1f, 0.1f}) c.Circle(cx + s * dx, cy * 0.88f, s * 0.05f, Solid(kInk));
    } else if (id.substr(0, 7) == "hskill_") {
        // Unlike the "hero_" ids, an ending that is not exactly one digit is not refused here: it
        // counts as 0 and takes the default look.
        const int n = id.size() == 8 && id[7] >= '0' && id[7] <= '9' ? id[7] - '0' : 0;
        const HeroPalette pal = HeroLook(n);
        Tile(c, pal.tunic);
        c.Circle(cx, cy, s * 0.36f, RGrad(Alpha(pal.glow, 0.9f), Alpha(pal.glow, 0), cx, cy, s * 0.36f));
        // The number of points tells neighbouring heroes apart: 4 + n % 3 gives 4, 5, 6 and then 4
        // again for heroes 0 to 3.
        c.Poly(c.Star(cx, cy, s * 0.34f, s * 0.14f, 4 + n % 3), Solid(C(255, 250, 220)));
    } else if (id == "icon_lock") {
        // Angles from pi to two pi trace the upper half of the circle, as y grows downwards. The
        // lock's body is drawn afterwards and covers the ends of the shackle. BonusArt answers to
        // this id as well, so the one asked first decides which lock is seen.
        c.Arc(cx, h * 0.42f, s * 0.22f, kPi, 2 * kPi, s * 0.1f, Solid(C(190, 190, 200)));
        c.RoundRect(w * 0.2f, h * 0.42f, w * 0.6f, h * 0.5f, s * 0.08f, Solid(kInk), 1);
        c.RoundRect(w * 0.2f, h * 0.42f, w * 0.6f, h * 0.5f, s * 0.08f,
                    VGrad(C(250, 210, 90), C(200, 140, 30), h * 0.42f, h * 0.92f));
        c.Circle(cx, h * 0.64f, s * 0.07f, Solid(kInk));
    } else if (id == "power_gem") {
        std::vector<engine::Vec2> g = {{cx, h * 0.04f}, {w * 0.94f, cy}, {cx, h * 0.96f}, {w * 0.06f, cy}};
        c.Poly(g, Solid(C(20, 40, 90)), std::max(1.0f, s * 0.04f));
        c.Poly(g, VGrad(C(140, 230, 255), C(40, 100, 230), 0, h));
        // A pale triangle over the upper right quarter makes a lit facet; its corners are the
        // gem's top, its right corner and the centre.
        c.Poly({{cx, h * 0.04f}, {w * 0.94f, cy}, {cx, cy}}, Solid(C(210, 245, 255, 200)));
    } else
        return false;
    return true;
}

} // namespace app::client::art
