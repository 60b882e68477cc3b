// Items and icons: coins and gems, the feature icons, power-up and blessing tiles, rarity
// backs, research and mastery art, the mine, weapons and armour, relics, keys, the dungeon
// icons and the roulette's and bonus boxes' parts.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

// Layers a dark rim, a lit face, an inner ring and a small glint. The half pixel taken off the
// radius leaves room for the soft edge, and the ring keeps a width of at least one pixel on tiny
// coins.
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
    // The lighter upper facet uses the gem's own top and side corners, so the two outlines must
    // change together; only its lower point, at 0.42 of the height, lies inside the gem.
    c.Poly({{w * 0.5f, h * 0.06f}, {w * 0.92f, h * 0.36f}, {w * 0.5f, h * 0.42f}, {w * 0.08f, h * 0.36f}},
           Solid(C(255, 200, 245)));
    c.Poly({{w * 0.32f, h * 0.2f}, {w * 0.44f, h * 0.16f}, {w * 0.3f, h * 0.32f}}, Solid(C(255, 255, 255, 200)));
}

// Draws a feature icon by its exact name on a canvas of any size, mixing fractions of the width
// and height for places with fractions of M() for thickness and radii. It gives no result: a name
// it does not know still yields a picture, and `standIn` is the only sign of it.
void Icon(Canvas& c, std::string_view name) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.05f);
    if (name == "powerup") {
        std::vector<engine::Vec2> arrow = {{cx, h * 0.1f},         {w * 0.85f, h * 0.5f},  {w * 0.64f, h * 0.5f},
                                           {w * 0.64f, h * 0.88f}, {w * 0.36f, h * 0.88f}, {w * 0.36f, h * 0.5f},
                                           {w * 0.15f, h * 0.5f}};
        // The ink copy, widened by `ol`, must come before the coloured one, which covers its
        // middle and leaves just the outline. The same pair of calls recurs throughout these
        // drawings.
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
        // The blade lies across the shield, so it needs an ink edge of its own to stand out from
        // the blue. It gets half the usual width, as the line is thin already.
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
        // The dark doorway is laid on the stone front, and the small lamp after it, since either
        // would vanish under the stone if drawn sooner.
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
            // Points change radius in pairs: 0 and 1 are far out, 2 and 3 further in, and so on.
            // The 32 points therefore make eight teeth with flat tops, where a plain alternation
            // would give sharp spikes.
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
        // Both sound waves open to the right: angle 0 points right and each arc reaches 0.8
        // radians above and below it. They share a centre at the cone's wide end.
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
        // The slot is drawn on the pig's back, and the coin follows above it at the same `cx`, so
        // the two line up.
        c.Capsule(w * 0.42f, h * 0.36f, w * 0.58f, h * 0.36f, s * 0.03f, Solid(dark));
        c.Circle(cx, h * 0.18f, s * 0.13f, Solid(kInk), ol);
        c.Circle(cx, h * 0.18f, s * 0.13f, Solid(kGold));
    } else if (name == "gift") {
        // A free gift: a wrapped box with a ribbon and a bow.
        const F4 wrap = C(90, 170, 240), ribbon = C(240, 70, 90);
        c.RoundRect(w * 0.16f, h * 0.36f, w * 0.68f, h * 0.54f, s * 0.05f, Solid(kInk), ol);
        c.RoundRect(w * 0.16f, h * 0.36f, w * 0.68f, h * 0.54f, s * 0.05f,
                    VGrad(Lighten(wrap, 0.3f), wrap, h * 0.36f, h * 0.9f));
        // The lid overhangs the box by 0.04 of the width on each side and covers its upper edge.
        // The ribbon comes next because it has to cross both lid and box.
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
        // The star's place is picked by hand to lie in the broad part of the pennant near the
        // pole, where the cloth is still tall enough to hold it.
        c.Poly(c.Star(w * 0.45f, h * 0.37f, s * 0.13f, s * 0.055f, 5), Solid(kGold));
    } else if (name == "bppoint") {
        // A pass point: a pink token with a pennant cut in it.
        c.Circle(cx, cy, s * 0.42f, Solid(kInk), ol);
        c.Circle(cx, cy, s * 0.42f, RGrad(C(255, 170, 200), C(200, 60, 110), cx - s * 0.12f, cy - s * 0.12f, s * 0.5f));
        c.Poly({{w * 0.4f, h * 0.28f}, {w * 0.7f, h * 0.4f}, {w * 0.4f, h * 0.52f}}, Solid(C(255, 240, 245)));
        c.Capsule(w * 0.4f, h * 0.26f, w * 0.4f, h * 0.74f, s * 0.04f, Solid(C(255, 240, 245)));
    } else {
        // Marks the canvas as holding a makeshift picture. This must remain in the last branch
        // alone, as the named icons are real drawings.
        c.standIn = true;
        // The name's hash picks the hue, so two unknown names will usually differ in colour. The
        // remainder by 360 divided by 360 keeps the hue from 0 up to just below 1.
        c.Poly({{cx, h * 0.12f}, {w * 0.86f, cy}, {cx, h * 0.88f}, {w * 0.14f, cy}},
               Solid(Hue(static_cast<float>(Hash(name) % 360) / 360.0f, 0.55f, 0.9f)));
    }
}

// Each power-up is a coloured tile with a symbol over it. The symbols are measured by 0.8 of M(),
// which leaves a margin to the tile's edge. Tile must be called first in a branch, as it lays the
// ground.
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
        // Two short white bars make a plus sign on the heart. It sits slightly above the centre,
        // where the heart is wide enough to hold it.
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
        // The smaller star is turned by 0.2 radians so that its points do not fall in line with
        // those of the larger star behind it.
        c.Poly(c.Star(cx, cy, s * 0.24f, s * 0.1f, 8, 0.2f), Solid(white));
    } else if (kind == "spd") {
        Tile(c, C(150, 110, 220));
        Bolt(c, cx, cy, s, C(255, 230, 90));
    } else if (kind == "dbs" || kind == "tps") {
        Tile(c, C(90, 130, 200));
        const int n = kind == "dbs" ? 2 : 3;
        for (int i = 0; i < n; ++i) {
            // Spreads the arrows evenly about the centre by subtracting the middle index. Two
            // arrows lie at -0.13 and 0.13 of `s`, three at -0.26, 0 and 0.26. Dividing by 2.0f
            // matters: whole-number division would shift the pair off centre.
            const float y = cy + (static_cast<float>(i) - (n - 1) / 2.0f) * s * 0.26f;
            ShotArrow(c, cx - s * 0.42f, y, cx + s * 0.42f, s);
        }
    } else {
        // An unknown kind gets only a tile, coloured from its hash, with no symbol on it.
        Tile(c, Hue(static_cast<float>(Hash(kind) % 360) / 360.0f, 0.5f, 0.85f));
    }
}

// Only "money" and "strength" have their own picture; any other kind is drawn as a star on violet.
// The thin ring at the end is common to the three and sets blessings apart from power-ups.
void BlessIcon(Canvas& c, std::string_view kind) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.8f;
    if (kind == "money") {
        Tile(c, C(230, 180, 60));
        c.Circle(cx, cy, s * 0.36f, Solid(C(150, 96, 16)));
        c.Circle(cx, cy, s * 0.3f, RGrad(C(255, 240, 140), C(240, 170, 30), cx - s * 0.1f, cy - s * 0.1f, s * 0.4f));
        c.Ring(cx, cy, s * 0.18f, s * 0.05f, Solid(C(214, 140, 20)));
    } else if (kind == "strength") {
        Tile(c, C(210, 70, 70));
        // The second sword mirrors the first about `cx`, so the blades cross. If one end point is
        // moved, the matching one must be moved as well.
        Sword(c, cx - s * 0.34f, cy - s * 0.34f, cx + s * 0.2f, cy + s * 0.2f, s);
        Sword(c, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.2f, cy + s * 0.2f, s);
    } else {
        Tile(c, C(110, 90, 220));
        c.Poly(c.Star(cx, cy, s * 0.42f, s * 0.18f, 5), Solid(C(255, 240, 150)));
    }
    c.Ring(cx, cy, c.M() * 0.46f, 2, Solid(C(255, 255, 255, 90)));
}

// Holds the authored colours, keyed by the full id of a rarity back. The map is made on the first
// call, starts empty and lives as long as the program; callers get a reference to the same one, so
// what is stored here shows in later RarityBack calls. The transparent comparison lets it be
// searched by string_view without building a string.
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
        // How rich the rim is, from 0 to 6. It is compared with `>=` below, so a rank keeps the
        // decorations of the lower ones.
        int rank;
    };
    // The keys are searched for inside the id, so "uncommon" has to stand before "common", which
    // it contains. In the other order an uncommon back would come out with the common colour and
    // rank.
    static constexpr K kDefaults[] = {{"uncommon", {95, 191, 74, 255}, 1}, {"common", {154, 163, 173, 255}, 0},
                                      {"rare", {60, 141, 235, 255}, 2},    {"epic", {162, 77, 224, 255}, 3},
                                      {"leg", {240, 160, 32, 255}, 4},     {"mythic", {232, 68, 58, 255}, 5},
                                      {"exotic", {46, 216, 200, 255}, 6}};
    // Ids without a known key keep this grey and rank 0, the same look as "common".
    engine::Color col{154, 163, 173, 255};
    int rank = 0;
    for (const K& k : kDefaults)
        if (id.find(k.key) != std::string_view::npos) {
            col = k.color;
            rank = k.rank;
            break;
        }
    auto& m = RarityColors();
    // An authored colour replaces only the colour; the rank still comes from the table above. The
    // map is searched by the whole id, while the table is matched by part of it.
    if (auto it = m.find(id); it != m.end()) col = it->second;
    const F4 base = C(col);
    const float w = c.W(), h = c.H(), s = c.M();
    // The rim widens by 0.006 of `s` with each rank. For `s` = 128 it is about 4.5 pixels at rank
    // 0 and 9.1 at rank 6, and the radius is capped at 14. At least two pixels remain on small
    // canvases.
    const float r = std::min(s * 0.16f, 14.0f), rim = std::max(2.0f, s * (0.035f + 0.006f * static_cast<float>(rank)));
    c.RoundRect(0, 0, w, h, r, Solid(Shade(base, 0.45f)));
    c.RoundRect(rim, rim, w - 2 * rim, h - 2 * rim, r - rim / 2,
                RGrad(Lighten(base, 0.3f), Shade(base, 0.8f), w / 2, h * 0.35f, s * 0.8f));
    // A line just inside the rim, traced as the outline of a smaller rounded box.
    auto line = [&](float inset, float thick, F4 col_) {
        // The inner box's radius shrinks with the inset so that its corners follow the outer ones,
        // but stays at one pixel or more, as a negative radius would spoil the distance formula.
        const float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset, rr = std::max(1.0f, r - inset / 2);
        c.Fill(
            x0 - thick, y0 - thick, x1 + thick, y1 + thick,
            [=](float x, float y) {
                const float qx = std::fabs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - rr),
                            qy = std::fabs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - rr);
                const float d = Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - rr;
                // The absolute distance from the box's edge, less half the thickness, is negative
                // only in a band centred on that edge. The area passed to Fill is widened by
                // `thick` so the outer half of the band is not cut off.
                return std::fabs(d) - thick / 2;
            },
            Solid(col_));
    };
    if (rank >= 1) line(rim + s * 0.04f, std::max(1.0f, s * 0.02f), Alpha(Lighten(base, 0.55f), 0.8f));
    // The corner studs and the corner gems share these four places, so at rank 5 and above the
    // gold stars cover the smaller studs already drawn for rank 2.
    const float in = rim + s * 0.07f;
    const std::pair<float, float> corners[] = {{in, in}, {w - in, in}, {in, h - in}, {w - in, h - in}};
    if (rank >= 2)
        for (auto [x, y] : corners) c.Circle(x, y, s * 0.03f, Solid(Lighten(base, 0.6f)));
    // This line runs along the middle of the rim itself, at half its width, unlike the fine line
    // of rank 1, which lies inside it.
    if (rank >= 3) line(rim / 2, std::max(1.0f, rim * 0.45f), C(255, 210, 90, 230));
    // A slanted strip of very faint white acts as the shine. It covers the face of the back, not
    // just the rim, and needs the face to be drawn before it.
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

// Research and mastery: node backs, connectors and the icons of every kind of bonus.
bool IsTreeArt(std::string_view id) {
    // Says whether TreeArt should be given an id. A new picture there with neither prefix has to
    // be named here too. The prefixes let through names that TreeArt does not know, and those end
    // in its Unknown branch.
    return Starts(id, "res_") || Starts(id, "mas_") || id == "node_frame" || id == "line" || id == "line_done" ||
           id == "icon_firefly" || id == "icon_clock" || id == "icon_research" || id == "icon_mastery";
}

namespace {

// The handle runs from the lower left to the upper right, and the steel head goes over its top
// end. `s` is the size of the whole axe about (cx, cy), which lets TreeArt shrink it to make room
// for a second mark.
void Axe(Canvas& c, float cx, float cy, float s) {
    c.Capsule(cx - s * 0.3f, cy + s * 0.34f, cx + s * 0.16f, cy - s * 0.26f, s * 0.08f, Solid(kWood));
    c.Poly({{cx + s * 0.02f, cy - s * 0.4f},
            {cx + s * 0.4f, cy - s * 0.22f},
            {cx + s * 0.28f, cy + s * 0.04f},
            {cx + s * 0.1f, cy - s * 0.12f}},
           Solid(kSteel));
}

// The glow goes first, then the wings, then the body over the wings' roots. This version is placed
// by centre and size; the overload below that takes only a canvas fills it and uses greener
// colours.
void Firefly(Canvas& c, float cx, float cy, float s) {
    c.Circle(cx, cy, s * 0.42f, RGrad(C(255, 250, 150, 200), C(255, 230, 80, 0), cx, cy, s * 0.42f));
    c.Ellipse(cx - s * 0.14f, cy - s * 0.12f, s * 0.14f, s * 0.08f, Solid(C(220, 240, 255, 200)));
    c.Ellipse(cx + s * 0.14f, cy - s * 0.12f, s * 0.14f, s * 0.08f, Solid(C(220, 240, 255, 200)));
    c.Circle(cx, cy + s * 0.04f, s * 0.12f, Solid(C(255, 240, 110)));
}

// The hands start from the centre, the long one pointing straight up and the short one to the
// right and slightly down, roughly at four o'clock.
void Clock(Canvas& c, float cx, float cy, float s) {
    c.Circle(cx, cy, s * 0.4f, Solid(kInk));
    c.Circle(cx, cy, s * 0.35f, Solid(C(240, 240, 250)));
    c.Capsule(cx, cy, cx, cy - s * 0.24f, s * 0.05f, Solid(kInk));
    c.Capsule(cx, cy, cx + s * 0.16f, cy + s * 0.06f, s * 0.05f, Solid(kInk));
}

} // namespace

// Draws the pieces of the research and mastery trees. The plain parts come first and return at
// once; they include the backs, whose "res_" prefix they share with the bonus icons that follow.
// The icons are measured by 0.8 of M() to keep clear of the tile's edge.
void TreeArt(Canvas& c, std::string_view id) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.8f;
    const F4 white = C(255, 255, 255);
    if (id == "line" || id == "line_done") {
        // A connector is a flat fill of its whole canvas, so its length and thickness come from
        // how it is stretched. The gold one stands for "line_done".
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
        // The backs change hue with the number at the end of the id: 0.62 for 0 and, for 3, 0.62 -
        // 0.21 = 0.41. The locked back is a fixed grey and does not use the number.
        const F4 col = locked ? C(70, 70, 84) : Hue(0.62f - 0.07f * static_cast<float>(Suffix(id)), 0.45f, 0.7f);
        c.RoundRect(0, 0, c.W(), c.H(), c.M() * 0.16f, Solid(Shade(col, 0.5f)));
        c.RoundRect(3, 3, c.W() - 6, c.H() - 6, c.M() * 0.14f, VGrad(Lighten(col, 0.2f), col, 0, c.H()));
        return;
    }
    if (id == "icon_firefly" || id == "res_firefly") {
        // The "res_" form has a tile behind it, while the "icon_" form leaves the canvas clear
        // around the same drawing. The clock below works the same way.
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
        // The bolt is half size and sits at the lower right, beside the axe that was moved left
        // for it. The limit icon below makes room for its plus sign in the same manner.
        Bolt(c, cx + s * 0.28f, cy + s * 0.2f, s * 0.5f, C(255, 230, 90));
    } else if (id == "res_axe_lim") {
        Tile(c, C(120, 110, 90));
        Axe(c, cx - s * 0.12f, cy, s * 0.9f);
        c.Capsule(cx + s * 0.18f, cy + s * 0.24f, cx + s * 0.42f, cy + s * 0.24f, s * 0.07f, Solid(white));
        c.Capsule(cx + s * 0.3f, cy + s * 0.12f, cx + s * 0.3f, cy + s * 0.36f, s * 0.07f, Solid(white));
    } else if (Starts(id, "mas_")) {
        std::string_view kind = id.substr(4);
        // The length test makes sure something is left once "_off" is cut away, and keeps the
        // subtraction in substr from going below zero. For example, "mas_atk_off" gives "atk_off",
        // and then "atk" with `off` set.
        const bool off = kind.size() > 4 && kind.substr(kind.size() - 4) == "_off";
        if (off) kind = kind.substr(0, kind.size() - 4);
        // The hash is taken after "_off" is removed, so both states of a bonus have the same hue.
        // The off state only loses saturation, 0.5 to 0.1, and brightness, 0.8 to 0.45.
        const F4 col = Hue(static_cast<float>(Hash(kind) % 360) / 360.0f, off ? 0.1f : 0.5f, off ? 0.45f : 0.8f);
        Tile(c, col);
        // The colour of the simple symbols. The sword and the clock are drawn without it, so for
        // those only the tile shows that the bonus is off; the heart has a grey tone of its own.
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

// --- The mine: cells, items, tools and rooms ------------------------------------------

namespace {

// Draws a filled cell with five pebbles whose places depend on `seed` alone, so a given seed
// yields the same rock again. The pebbles are a darker shade of `base`, which keeps dirt and stone
// distinct.
void Rock(Canvas& c, F4 base, uint32_t seed) {
    const float w = c.W(), h = c.H();
    c.RoundRect(1, 1, w - 2, h - 2, c.M() * 0.12f, VGrad(Lighten(base, 0.12f), Shade(base, 0.7f), 0, h));
    for (int i = 0; i < 5; ++i) {
        // One hash gives both coordinates: its remainder by 70 places x, and the next remainder
        // after dividing by 70 places y. A hash of 1234 gives 44 and 17, so x is 0.59 of the width
        // and y 0.32 of the height. The results stay between 0.15 and 0.84, which keeps the
        // pebbles' centres off the edges.
        const uint32_t k = Hash(std::to_string(seed + static_cast<uint32_t>(i)));
        c.Circle(w * (0.15f + static_cast<float>(k % 70) / 100.0f),
                 h * (0.15f + static_cast<float>((k / 70) % 70) / 100.0f), c.M() * 0.05f, Solid(Shade(base, 0.55f)));
    }
}

// The head is laid over the upper end of the handle. Its colour is the caller's choice: gold for
// the mine's entry icon and steel for the tool.
void Pickaxe(Canvas& c, F4 head) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.Capsule(w * 0.25f, h * 0.85f, w * 0.7f, h * 0.3f, s * 0.1f, Solid(kWood));
    c.Poly({{w * 0.3f, h * 0.18f}, {w * 0.62f, h * 0.12f}, {w * 0.92f, h * 0.4f}, {w * 0.66f, h * 0.3f}}, Solid(head));
}

void Bomb(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    c.Circle(w * 0.45f, h * 0.58f, s * 0.34f, RGrad(C(110, 110, 130), C(20, 20, 30), w * 0.35f, h * 0.48f, s * 0.4f));
    // The fuse starts at the shell's upper right and the spark sits on its far end, so moving one
    // means moving the other.
    c.Capsule(w * 0.62f, h * 0.3f, w * 0.78f, h * 0.14f, s * 0.05f, Solid(kWood));
    c.Poly(c.Star(w * 0.8f, h * 0.12f, s * 0.12f, s * 0.05f, 6), Solid(C(255, 200, 60)));
}

void Shears(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    // The blades cross near the middle, and the second is a little darker so that the crossing can
    // be read. Each handle ring sits on the side opposite to its blade's tip.
    c.Poly({{w * 0.2f, h * 0.1f}, {w * 0.32f, h * 0.1f}, {w * 0.6f, h * 0.62f}, {w * 0.5f, h * 0.68f}}, Solid(kSteel));
    c.Poly({{w * 0.8f, h * 0.1f}, {w * 0.68f, h * 0.1f}, {w * 0.4f, h * 0.62f}, {w * 0.5f, h * 0.68f}},
           Solid(Shade(kSteel, 0.85f)));
    c.Ring(w * 0.34f, h * 0.8f, s * 0.12f, s * 0.05f, Solid(C(220, 60, 60)));
    c.Ring(w * 0.66f, h * 0.8f, s * 0.12f, s * 0.05f, Solid(C(220, 60, 60)));
}

// Sized by half of M(), so the glow touches the canvas's edge, where it has faded to zero alpha.
// It differs from the firefly above only in its arguments, and the compiler picks between them by
// those.
void Firefly(Canvas& c) {
    const float cx = c.W() / 2, cy = c.H() / 2, r = c.M() / 2;
    c.Circle(cx, cy, r, RGrad(C(230, 255, 120, 200), C(200, 255, 80, 0), cx, cy, r));
    c.Ellipse(cx - r * 0.3f, cy - r * 0.25f, r * 0.28f, r * 0.16f, Solid(C(220, 240, 255, 180)));
    c.Ellipse(cx + r * 0.3f, cy - r * 0.25f, r * 0.28f, r * 0.16f, Solid(C(220, 240, 255, 180)));
    c.Circle(cx, cy + r * 0.1f, r * 0.3f, Solid(C(250, 255, 170)));
}

// One box serves the chest and the supplies of tools; only the band across the front tells them
// apart. It does not clear the rest of the canvas, so more can be added on top, as the chest does
// with its lock.
void Crate(Canvas& c, F4 band) {
    const float w = c.W(), h = c.H();
    c.RoundRect(w * 0.12f, h * 0.22f, w * 0.76f, h * 0.62f, c.M() * 0.06f,
                VGrad(C(190, 130, 70), C(120, 76, 36), 0, h));
    c.Rect(w * 0.12f, h * 0.46f, w * 0.76f, h * 0.1f, Solid(band));
}

} // namespace

// Draws a piece of the mine by id. Some branches match the exact name and others a prefix, so
// numbered variants share a drawing, and a new id that begins with one of these prefixes must be
// tested before it. Ids that match nothing go to Unknown.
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
        // A fixed seed gives the locked cell the same pebbles each time. The short dark stroke
        // after it is a crack in the rock.
        Rock(c, C(78, 58, 44), 7);
        c.Capsule(w * 0.3f, h * 0.3f, w * 0.5f, h * 0.55f, s * 0.03f, Solid(C(40, 28, 20)));
    } else if (id == "mine_back")
        c.RoundRect(0, 0, w, h, s * 0.04f, Solid(C(26, 18, 14)));
    else if (id == "mine_select")
        c.Fill(
            0, 0, w, h,
            [&](float x, float y) {
                // The smallest distance to the four sides, less the frame's width, is negative
                // only near an edge, so just a frame is painted and the middle stays clear. On a
                // 100 by 100 cell the frame is 6 pixels wide.
                return std::min({x, y, w - x, h - y}) - s * 0.06f;
            },
            Solid(C(255, 220, 80, 230)));
    else if (id == "mine_rays" || id == "mine_ready_glow") {
        // The rays and the ready glow are the same fading disc in two colours, yellow and green.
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
        // The big lode has five lights and the others three. They start at 0.25 of the width with
        // steps of 0.12, so the fifth is at 0.73 and still on the rock; their heights swing
        // between 0.35 and 0.5.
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
        // The outer star has ten points and the inner one seven, with different starting angles,
        // so the two do not line up. They are drawn from the largest to the smallest, and the
        // bright core goes last.
        c.Poly(c.Star(cx, cy, s * 0.48f, s * 0.2f, 10, -kPi / 2), Solid(C(255, 120, 40, 230)));
        c.Poly(c.Star(cx, cy, s * 0.3f, s * 0.14f, 7, 0), Solid(C(255, 214, 90)));
        c.Circle(cx, cy, s * 0.12f, Solid(C(255, 250, 220)));
    } else if (id == "mine_dust") {
        // A dug cell: a cloud of dust with flying pebbles.
        for (int i = 0; i < 6; ++i) {
            // Six overlapping puffs form a ring about the centre, and one lighter puff fills the
            // hole. They are translucent, so their overlaps look thicker.
            const float a = 2 * kPi * static_cast<float>(i) / 6;
            c.Circle(cx + std::cos(a) * s * 0.22f, cy + std::sin(a) * s * 0.22f, s * 0.2f,
                     Solid(C(170, 136, 100, 170)));
        }
        c.Circle(cx, cy, s * 0.22f, Solid(C(196, 164, 124, 200)));
        for (int i = 0; i < 5; ++i) {
            // The pebbles stand further out than the puffs, at 0.42 of `s` against 0.22. Five of
            // them turned by 0.4 radians do not fall into step with the six puffs.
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
        // The joints lie at 0.32, 0.64 and 0.96 of the height. On a square canvas the last one,
        // 0.04 thick, ends exactly at the lower edge.
        for (int row = 0; row < 3; ++row)
            c.Rect(0, h * (0.32f * static_cast<float>(row + 1)), w, s * 0.04f, Solid(C(60, 56, 72)));
        c.Circle(cx, cy, s * 0.18f, Solid(accent));
    } else
        Unknown(c, id);
}

// --- Gear: weapons and armour, and the summoned catalogues' ids ----------------------

namespace {

// The outlines that Weapon can draw. Several pairs share one branch there, such as Dagger with
// Sword, and differ in a few measures.
enum class WeaponShape { Club, Dagger, Axe, Spear, Sword, Sickle, Mace, Bow, Staff, Hammer, Trident, Scythe };

void Weapon(Canvas& c, int n) {
    // One shape per item, matched to its name; metal, trim and gem vary by item and grade.
    using W = WeaponShape;
    // The item's number is the index, so the order is part of the item list: inserting a shape in
    // the middle would change the look of the items after it.
    static constexpr W kShapes[32] = {W::Club,   W::Dagger,  W::Axe,   W::Spear, W::Dagger, W::Sword,  W::Sword,
                                      W::Sickle, W::Mace,    W::Spear, W::Bow,   W::Staff,  W::Sword,  W::Hammer,
                                      W::Sickle, W::Spear,   W::Axe,   W::Sword, W::Axe,    W::Hammer, W::Bow,
                                      W::Dagger, W::Trident, W::Axe,   W::Sword, W::Scythe, W::Sword,  W::Scythe,
                                      W::Hammer, W::Spear,   W::Staff, W::Sword};
    // Nothing here checks `n`; it must be from 0 to 31. GearArt refuses larger numbers before it
    // calls this.
    const W shape = kShapes[n];
    const int grade = Grade(n, 32);
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.035f);
    const F4 trim = GradeColor(grade);
    // Multiples of 0.618, the golden ratio's fraction, spread the hues so that neighbouring items
    // get clearly different gems. The values run far past 1, so this relies on Hue wrapping round.
    const F4 gem = Hue(static_cast<float>(n) * 0.618f, 0.7f, 0.95f);
    // The lowest grade mixes wood into the steel, by 0, 0.25 or 0.5 depending on n % 3, for a
    // crude look. Higher grades take on the trim's colour instead, 0.12 more for each grade.
    const F4 metal = grade == 0 ? Mix(kSteel, kWood, 0.25f * static_cast<float>(n % 3))
                                : Mix(kSteel, trim, 0.12f * static_cast<float>(grade));
    const F4 grip = Hue(0.05f + 0.09f * static_cast<float>(n % 5), 0.55f, 0.45f + 0.05f * static_cast<float>(n % 3));
    auto X = [&](float f) { return w * f; };
    auto Y = [&](float f) { return h * f; };
    // Draws a shape with its ink outline in one call. It uses the `ol` worked out above, so
    // outlined parts match in width.
    auto both = [&](const std::vector<engine::Vec2>& v, const Paint& p) { InkPoly(c, v, p, ol); };
    // Most weapons lie on the diagonal, grip at the bottom left.
    switch (shape) {
    case W::Club:
        Grip(c, X(0.22f), Y(0.82f), X(0.5f), Y(0.5f), s, kWood);
        c.Capsule(X(0.45f), Y(0.55f), X(0.74f), Y(0.24f), s * 0.24f, Solid(kInk), ol);
        c.Capsule(X(0.45f), Y(0.55f), X(0.74f), Y(0.24f), s * 0.24f,
                  VGrad(Lighten(kWood, 0.2f), Shade(kWood, 0.8f), 0, h));
        // Two knots on the club's head: 0.5 puts one at (0.56, 0.52) and 0.62 the other at (0.68,
        // 0.40), both close to the line on which the head lies.
        for (float f : {0.5f, 0.62f}) c.Circle(X(f + 0.06f), Y(1.02f - f), s * 0.03f, Solid(Shade(kWood, 0.5f)));
        break;
    case W::Dagger:
    case W::Sword: {
        const bool dagger = shape == W::Dagger;
        // The length and width of the blade. A dagger reaches 0.62 * 0.7 = 0.434 along each axis,
        // so its tip is at about (0.79, 0.21); a sword reaches 0.588, to about (0.95, 0.05). The
        // width varies by item in three steps, and daggers are the broader.
        const float tip = dagger ? 0.62f : 0.84f, wide = (dagger ? 0.09f : 0.07f) + 0.01f * static_cast<float>(n % 3);
        // Blade along the diagonal from the guard at (0.36, 0.64).
        const float gx = X(0.36f), gy = Y(0.64f), tx = X(0.36f + tip * 0.7f), ty = Y(0.64f - tip * 0.7f);
        // The blade runs up and to the right, so equal steps in x and y point straight across it.
        // Added and subtracted, they give the two edges.
        const float nx = s * wide * 0.7f, ny = s * wide * 0.7f;
        std::vector<engine::Vec2> blade = {{gx - nx, gy - ny},
                                           {tx - nx * 0.6f, ty - ny * 0.6f},
                                           {tx + s * 0.02f, ty - s * 0.02f},
                                           {tx + nx * 0.6f, ty + ny * 0.6f},
                                           {gx + nx, gy + ny}};
        // Adds a point just before the tip, on the side that is listed first. Only swords with odd
        // numbers get it, which the table makes items 5, 17 and 31. It has to happen before the
        // outline is drawn from this list.
        if (n % 2 == 1 && !dagger) blade.insert(blade.begin() + 2, {tx - s * 0.1f, ty - s * 0.06f}); // a notched tip
        both(blade, HGrad(Lighten(metal, 0.35f), Shade(metal, 0.8f), gx - nx, gx + nx));
        c.Capsule(gx, gy, (gx + tx) / 2, (gy + ty) / 2, s * 0.02f, Solid(Alpha(Lighten(metal, 0.6f), 0.8f)));
        // The guard lies across the blade, at right angles to it, and covers its lower end. The
        // grip and the pommel follow further down the same diagonal.
        c.Capsule(gx - s * 0.17f, gy - s * 0.17f, gx + s * 0.17f, gy + s * 0.17f, s * 0.08f, Solid(kInk), ol);
        c.Capsule(gx - s * 0.17f, gy - s * 0.17f, gx + s * 0.17f, gy + s * 0.17f, s * 0.08f,
                  Solid(grade >= 2 ? kGold : trim));
        Grip(c, gx - s * 0.2f, gy + s * 0.2f, gx - s * 0.04f, gy + s * 0.04f, s, grip);
        // The lowest grade has a plain steel pommel; from grade 1 it is the item's gem.
        c.Circle(gx - s * 0.22f, gy + s * 0.22f, s * 0.055f, Solid(grade >= 1 ? gem : kSteel));
        break;
    }
    case W::Axe: {
        Grip(c, X(0.2f), Y(0.88f), X(0.62f), Y(0.18f), s, grip);
        // Axes from number 16 on have two blades. In the table these are 16, 18 and 23, so item 2
        // is the only one with a single blade.
        const bool twin = n >= 16;
        for (float dir : {1.0f, -1.0f}) {
            if (dir < 0 && !twin) break;
            const float bx = X(0.55f), by = Y(0.3f);
            // `dir` mirrors the head about the grip's line at `bx`. The right blade is drawn
            // first, and the loop ends before the left one when the axe is single.
            std::vector<engine::Vec2> head = {{bx, by - s * 0.1f},
                                              {bx + dir * s * 0.3f, by - s * 0.22f},
                                              {bx + dir * s * 0.36f, by + s * 0.06f},
                                              {bx + dir * s * 0.26f, by + s * 0.24f},
                                              {bx, by + s * 0.1f}};
            both(head, RGrad(Lighten(metal, 0.3f), Shade(metal, 0.75f), bx, by, s * 0.4f));
            // A line of trim along the cutting edge. The left blade needs its angles turned by pi,
            // as changing the sign of the offset moves only the arc's centre and not its
            // direction.
            c.Arc(bx + dir * s * 0.04f, by, s * 0.28f, dir > 0 ? -0.6f : kPi - 0.6f, dir > 0 ? 0.7f : kPi + 0.7f,
                  s * 0.035f, Solid(trim));
        }
        break;
    }
    case W::Spear:
    case W::Trident: {
        Grip(c, X(0.14f), Y(0.9f), X(0.66f), Y(0.34f), s, grip);
        const float hx = X(0.66f), hy = Y(0.34f);
        // Draws one spearhead aimed up and to the right. `ox` and `oy` shift it from the top of
        // the shaft, and `len` is its reach along each axis, so the true length is about 1.4 times
        // that.
        auto point = [&](float ox, float oy, float len) {
            std::vector<engine::Vec2> p = {{hx + ox - s * 0.07f, hy + oy},
                                           {hx + ox + s * 0.02f, hy + oy - s * 0.09f},
                                           {hx + ox + len, hy + oy - len},
                                           {hx + ox + s * 0.09f, hy + oy + s * 0.02f}};
            both(p, Solid(metal));
        };
        if (shape == W::Trident) {
            // The crossbar is laid first, then the two outer prongs on its ends. The middle prong
            // comes last and is longer, 0.26 against 0.16, so it covers the bar and stands out in
            // front.
            c.Capsule(hx - s * 0.14f, hy - s * 0.02f, hx + s * 0.02f, hy + s * 0.14f, s * 0.06f, Solid(metal));
            point(-s * 0.12f, -s * 0.0f, s * 0.16f);
            point(s * 0.02f, s * 0.12f, s * 0.16f);
            point(-s * 0.04f, s * 0.04f, s * 0.26f);
        } else {
            // The length grows with n % 4. Of the spears in the table, 3 and 15 get 0.27 and 9 and
            // 29 get 0.21. Only 29 is not a multiple of 3, so it alone carries the pennant drawn
            // below.
            point(-s * 0.02f, s * 0.02f, s * (0.18f + 0.03f * static_cast<float>(n % 4)));
            // Glaives and pikes carry a pennant or barbs.
            if (n % 3 != 0)
                c.Poly({{hx - s * 0.06f, hy + s * 0.06f},
                        {hx - s * 0.24f, hy + s * 0.02f},
                        {hx - s * 0.1f, hy + s * 0.16f}},
                       Solid(trim));
        }
        // The collar covers the joint of shaft and head, so it comes after both; from grade 2 it
        // is gold.
        c.Ring(hx - s * 0.06f, hy + s * 0.06f, s * 0.045f, s * 0.03f, Solid(grade >= 2 ? kGold : trim));
        break;
    }
    case W::Sickle:
    case W::Scythe: {
        // A curved blade sweeping back from the top of the grip.
        const bool scythe = shape == W::Scythe;
        const float ax = X(scythe ? 0.62f : 0.5f), ay = Y(scythe ? 0.12f : 0.42f);
        Grip(c, X(scythe ? 0.3f : 0.24f), Y(0.92f), ax, ay, s, grip);
        // The arc's centre is set back from the top of the grip so that the blade begins there. At
        // the starting angle of -0.45 the cosine is about 0.9 and the sine about -0.43, which
        // cancel the offsets of -0.9 and 0.45 of `r` almost exactly. Changing `a0` would part the
        // blade from the grip.
        const float r = s * (scythe ? 0.36f : 0.3f), cxx = ax - r * 0.9f, cyy = ay + r * 0.45f;
        // The end angles are below the start, so the blade sweeps up over the top and to the left.
        // The sickle's arc is the longer in angle, though its radius is smaller.
        const float a0 = -0.45f, a1 = scythe ? -2.2f : -2.6f;
        c.Arc(cxx, cyy, r, a0, a1, s * 0.13f, Solid(kInk));
        c.Arc(cxx, cyy, r, a0, a1, s * 0.09f, HGrad(Lighten(metal, 0.3f), Shade(metal, 0.8f), cxx - r, cxx + r));
        // The bright inner line starts later and stops sooner than the blade, by 0.2 and 0.4
        // radians, so it does not run out past the ends.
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
            // The item's number serves as the turn of the star in radians. The ink and the metal
            // must be given the same turn, or the outline would not match the spikes.
            c.Poly(c.Star(hx, hy, s * 0.26f, s * 0.16f, 8, static_cast<float>(n)), Solid(kInk), ol);
            c.Poly(c.Star(hx, hy, s * 0.26f, s * 0.16f, 8, static_cast<float>(n)), Solid(metal));
            c.Circle(hx, hy, s * 0.12f, RGrad(Lighten(metal, 0.5f), metal, hx - s * 0.04f, hy - s * 0.04f, s * 0.14f));
        } else {
            // A block head square to the grip, longer on the grander hammers.
            const float ux = 0.6f, uy = -0.8f, vx = 0.8f, vy = 0.6f;
            // Both are half measures, counted from the head's centre. `len` goes from 0.2 of `s`
            // at grade 0 to 0.28 at grade 4, while the thickness stays the same.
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
        // Bow 10 is plain wood; the other bow, 20, has half of its grade's colour mixed in.
        c.Arc(cxx, cyy, r, -1.2f, 1.2f, s * 0.065f, Solid(n == 10 ? kWood : Mix(kWood, trim, 0.5f)));
        // The string joins the two ends of the arc, so it uses the same 1.2 radians. With `s` =
        // 100 the radius is 38, the string stands at x of about 51.8 and its ends at y of about
        // 14.6 and 85.4.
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
        // The claw holding the orb is an arc from 0.2 to 1.8 of pi, open to the right. It is drawn
        // over the halo and before the orb, which covers its centre.
        c.Arc(ox, oy, s * 0.15f, kPi * 0.2f, kPi * 1.8f, s * 0.05f, Solid(trim));
        c.Circle(ox, oy, s * 0.1f, Solid(kInk), ol);
        c.Circle(ox, oy, s * 0.1f, RGrad(Lighten(gem, 0.6f), gem, ox - s * 0.03f, oy - s * 0.03f, s * 0.12f));
        break;
    }
    }
    // The grandest carry a glint.
    if (grade >= 4) c.Poly(c.Star(X(0.8f), Y(0.16f), s * 0.1f, s * 0.03f, 4), Solid(C(255, 255, 240, 230)));
}

// Draws one piece of armour: the table gives the kind, the grade its colours and extras, and
// remainders of the number the small differences. As with Weapon, `n` has to be from 0 to 31 and
// is checked by GearArt.
void Armour(Canvas& c, int n) {
    enum K { Chest, Helm, Shield, Boots };
    // Indexed by the item's number, so the order must be kept; a moved entry gives an existing
    // item another shape.
    static constexpr K kKinds[32] = {Chest, Chest, Boots, Helm,   Shield, Chest, Helm,   Chest, Boots,  Chest, Shield,
                                     Boots, Helm,  Chest, Shield, Boots,  Chest, Shield, Helm,  Shield, Chest, Boots,
                                     Helm,  Chest, Helm,  Chest,  Helm,   Boots, Shield, Chest, Chest,  Shield};
    const int grade = Grade(n, 32);
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.035f), cx = w / 2;
    const F4 trim = grade >= 3 ? kGold : GradeColor(grade);
    // The lowest grade has dull hues that shift slightly with each number. Higher grades take a
    // hue from the number and blend it half and half with the grade's colour, so they resemble
    // others of their grade.
    const F4 base = grade == 0 ? Hue(0.06f + 0.03f * static_cast<float>(n), 0.45f, 0.6f)
                               : Mix(Hue(static_cast<float>(n) * 0.13f, 0.5f, 0.8f), GradeColor(grade), 0.5f);
    // The gradient is fixed to the canvas and not to the part it fills. Parts painted with it at
    // different heights are therefore lit as one piece, such as a helm's lower plate.
    const Paint body = VGrad(Lighten(base, 0.25f), Shade(base, 0.7f), h * 0.1f, h * 0.9f);
    auto both = [&](const std::vector<engine::Vec2>& v, const Paint& p) { InkPoly(c, v, p, ol); };
    // Runs from 0 to 3 and is used only for the hue of a shield's boss.
    const float mark = static_cast<float>(n % 4);
    switch (kKinds[n]) {
    case Chest: {
        // The outline goes round clockwise from the left shoulder and mirrors itself about `cx`:
        // each x on the right is one less its partner on the left, as with 0.38 and 0.62.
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
        // One to three belts, by n % 3, at 0.5, 0.6 and 0.7 of the height, all within the narrow
        // part of the chest piece.
        for (int i = 0; i < 1 + n % 3; ++i) {
            const float y = h * (0.5f + 0.1f * static_cast<float>(i));
            c.Capsule(w * 0.32f, y, w * 0.68f, y, s * 0.03f, Solid(Alpha(trim, 0.9f)));
        }
        // From grade 2 a star of four to six points, also by n % 3, marks the chest above the
        // topmost belt.
        if (grade >= 2) c.Poly(c.Star(cx, h * 0.4f, s * 0.09f, s * 0.04f, 4 + n % 3), Solid(trim));
        break;
    }
    case Helm: {
        const float cy = h * 0.5f, r = s * 0.32f;
        // Even-numbered helms have a plume. It is drawn before the dome, which then hides its
        // lower end.
        if (n % 2 == 0)
            c.Poly({{cx - s * 0.04f, cy - r},
                    {cx + s * 0.04f, cy - r},
                    {cx + s * 0.2f, h * 0.06f},
                    {cx - s * 0.1f, h * 0.08f}},
                   Solid(GradeColor(grade)));
        c.Circle(cx, cy, r, Solid(kInk), ol);
        c.Circle(cx, cy, r, RGrad(Lighten(base, 0.35f), Shade(base, 0.75f), cx - r * 0.3f, cy - r * 0.4f, r * 1.4f));
        // The lower plate goes over the dome with its own outline, and the slit and breathing line
        // are cut into it afterwards in darker tones.
        c.RoundRect(cx - r * 0.8f, cy + r * 0.15f, r * 1.6f, r * 0.75f, r * 0.2f, Solid(kInk), ol);
        c.RoundRect(cx - r * 0.8f, cy + r * 0.15f, r * 1.6f, r * 0.75f, r * 0.2f, body);
        c.Rect(cx - r * 0.6f, cy + r * 0.3f, r * 1.2f, r * 0.12f, Solid(kInk));
        c.Capsule(cx, cy + r * 0.4f, cx, cy + r * 0.85f, r * 0.14f, Solid(Shade(base, 0.5f)));
        // Horns appear on multiples of 3, independently of the plume, so item 6 has both and item
        // 3 only the horns. The loop mirrors one horn to the other side.
        if (n % 3 == 0)
            for (float d : {-1.0f, 1.0f})
                c.Poly({{cx + d * r * 0.7f, cy - r * 0.5f},
                        {cx + d * r * 1.3f, cy - r * 1.2f},
                        {cx + d * r * 0.95f, cy - r * 0.1f}},
                       Solid(C(240, 234, 220)));
        // From grade 4 a small gold crown is set on the dome. It comes after the dome and the
        // plume and may cover the plume's root.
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
        // Even numbers give a round shield with a ring and odd ones a pointed shield with a cross.
        // The boss in the middle is shared by both.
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
        // The boss grows with the grade, from 0.07 of `s` at grade 0 to 0.13 at grade 4. It is
        // steel until grade 2 and then takes its own hue.
        c.Circle(cx, h * 0.46f, s * (0.07f + 0.015f * static_cast<float>(grade)), Solid(kInk), ol);
        c.Circle(cx, h * 0.46f, s * (0.07f + 0.015f * static_cast<float>(grade)), Solid(grade >= 2 ? boss : kSteel));
        break;
    }
    case Boots:
        for (float d : {-1.0f, 1.0f}) {
            // Both boots point to the right, reaching 0.12 of `s` behind `x` and 0.24 in front.
            // The shift of -0.06 makes up for that difference, so each boot is centred 0.17 of `s`
            // to the side of the middle.
            const float x = cx + d * s * 0.17f - s * 0.06f;
            std::vector<engine::Vec2> boot = {{x - s * 0.1f, h * 0.2f},   {x + s * 0.1f, h * 0.2f},
                                              {x + s * 0.1f, h * 0.66f},  {x + s * 0.24f, h * 0.72f},
                                              {x + s * 0.24f, h * 0.84f}, {x - s * 0.12f, h * 0.84f}};
            both(boot, body);
            c.Rect(x - s * 0.1f, h * 0.24f, s * 0.2f, h * 0.07f, Solid(trim));
            c.Rect(x - s * 0.12f, h * 0.8f, s * 0.36f, h * 0.04f, Solid(Shade(base, 0.4f)));
            // From grade 3 a small pale wing is fixed to the back of the toe side of the shaft; it
            // is repeated on both boots, as is the stud that odd numbers get.
            if (grade >= 3)
                c.Poly({{x + s * 0.1f, h * 0.3f}, {x + s * 0.26f, h * 0.2f}, {x + s * 0.12f, h * 0.42f}},
                       Solid(C(250, 250, 255)));
            if (n % 2) c.Circle(x, h * 0.5f, s * 0.035f, Solid(trim));
        }
        break;
    }
}

} // namespace

// The summoned catalogues' ids: "weapon_07" and the like, with the number of items of each.
bool GearArt(Canvas& c, std::string_view id) {
    struct K {
        std::string_view prefix;
        // The number of items of this kind; valid numbers run from 0 to one less than this. For
        // weapons and armour it has to match the size of their tables.
        int count;
        // The function that draws one item. It is called with a number already checked against
        // `count`.
        void (*draw)(Canvas&, int);
    };
    static constexpr K kKinds[] = {
        {"weapon_", 32, Weapon}, {"armour_", 32, Armour}, {"pet_", 43, Pet}, {"skill_", 16, SkillEmblem}};
    for (const K& k : kKinds) {
        // Only the first kind whose prefix fits is considered. From here on a bad number ends the
        // search with false, and the other kinds are not tried.
        if (!Starts(id, k.prefix)) continue;
        const std::string_view num = id.substr(k.prefix.size());
        // Exactly two digits are asked for, so "weapon_7" and "weapon_007" are both refused. The
        // size is tested first, which makes it possible to read `num[0]` and `num[1]`.
        if (num.size() != 2 || num[0] < '0' || num[0] > '9' || num[1] < '0' || num[1] > '9') return false;
        const int n = Suffix(id);
        // The bound that protects the tables in Weapon and Armour: "weapon_31" is the last one
        // drawn, and "weapon_32" gives false with nothing painted.
        if (n >= k.count) return false;
        k.draw(c, n);
        return true;
    }
    return false;
}

// ---- Relics: seven kinds of keepsake, each relic in its own colours and marks --------

namespace {

// A relic of a type (0 book .. 6 potion) in a hue, with `marks` small signs of its own.
void RelicShape(Canvas& c, int type, F4 col, int marks) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.04f);
    const F4 dark = Shade(col, 0.6f), light = Lighten(col, 0.4f);
    // The numbers follow the order of `kTypes` in RelicArt. The last type, 6, is handled by the
    // default case, so a new type needs its own case before that.
    switch (type) {
    case 0: { // a bound book with a clasp
        c.RoundRect(w * 0.2f, h * 0.16f, w * 0.62f, h * 0.7f, s * 0.06f, Solid(kInk), ol);
        c.RoundRect(w * 0.2f, h * 0.16f, w * 0.62f, h * 0.7f, s * 0.06f, VGrad(light, dark, h * 0.16f, h * 0.86f));
        // A pale strip near the right side shows the pages and a dark one on the left the spine.
        // Both lie on the cover, so they follow it.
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
        // A translucent white facet shares the crystal's top point and runs down to its base,
        // letting the gradient show through.
        c.Poly({{w * 0.5f, h * 0.08f}, {w * 0.6f, h * 0.36f}, {w * 0.5f, h * 0.9f}, {w * 0.4f, h * 0.36f}},
               Solid(Alpha(C(255, 255, 255), 0.35f)));
        break;
    }
    case 2: { // a speckled egg
        c.Ellipse(w * 0.5f, h * 0.54f, w * 0.3f, h * 0.38f, Solid(kInk), ol);
        c.Ellipse(w * 0.5f, h * 0.54f, w * 0.3f, h * 0.38f, RGrad(light, dark, w * 0.42f, h * 0.4f, s * 0.45f));
        // Four speckles step to the right from 0.38 to 0.62 of the width while their height
        // switches between 0.62 and 0.52, which avoids a straight row.
        for (int i = 0; i < 4; ++i)
            c.Circle(w * (0.38f + 0.08f * static_cast<float>(i)), h * (0.62f - 0.1f * static_cast<float>(i % 2)),
                     s * 0.035f, Solid(Shade(col, 0.45f)));
        break;
    }
    case 3: { // a carrot with its leaves
        InkPoly(c, {{w * 0.3f, h * 0.3f}, {w * 0.7f, h * 0.3f}, {w * 0.5f, h * 0.94f}},
                VGrad(light, dark, h * 0.3f, h * 0.94f), ol);
        // The three leaves start from one point at the top of the carrot and spread by 0.12 of the
        // width. They are drawn after the root and cover the middle of its upper edge.
        for (float dx : {-0.12f, 0.0f, 0.12f})
            InkCapsule(c, w * 0.5f, h * 0.3f, w * (0.5f + dx), h * 0.08f, s * 0.08f, Solid(C(80, 190, 70)), ol * 0.6f);
        break;
    }
    case 4: { // a folding fan
        for (int i = 0; i < 5; ++i) {
            // The slats are spread evenly about straight up, which is 1.5 pi here since y grows
            // downwards: the five angles go from 1.15 to 1.85 of pi. Each slat is 0.28 radians
            // wide and the step is about 0.55, so gaps remain between them.
            const float a = kPi * (1.15f + 0.175f * static_cast<float>(i));
            InkPoly(c,
                    {{w * 0.5f, h * 0.84f},
                     {w * 0.5f + s * 0.46f * std::cos(a - 0.14f), h * 0.84f + s * 0.6f * std::sin(a - 0.14f)},
                     {w * 0.5f + s * 0.46f * std::cos(a + 0.14f), h * 0.84f + s * 0.6f * std::sin(a + 0.14f)}},
                    Solid(i % 2 ? light : col), ol * 0.6f);
        }
        // The gold pin covers the point where the slats meet and hides their overlapping outlines.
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
        // The glass is slightly see-through and lies on the ink disc. The coloured drink is a
        // smaller disc set lower, so a rim of glass shows, widest at the top.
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

} // namespace

// "relic_00" .. "relic_27": four relics per type, each in its own hue and with its place
// in the type as its marks; "relic_type_book" and the like: the type in grey.
bool RelicArt(Canvas& c, std::string_view id) {
    // The position of a name is the type number passed to RelicShape, so the order must agree with
    // the cases there.
    static constexpr std::string_view kTypes[] = {"book", "crystal", "egg", "carrot", "fan", "feather", "potion"};
    if (Starts(id, "relic_type_")) {
        // What follows the 11 characters of "relic_type_" has to equal a type's name in full. The
        // plain grey and the zero marks set these apart from real relics.
        for (int t = 0; t < 7; ++t)
            if (id.substr(11) == kTypes[t]) {
                RelicShape(c, t, C(170, 170, 190), 0);
                return true;
            }
        return false;
    }
    // The size is checked before the two digits are read. Names such as "relic_cell" are longer or
    // have no digits there, and go on to the branches below.
    if (Starts(id, "relic_") && id.size() == 8 && id[6] >= '0' && id[6] <= '9' && id[7] >= '0' && id[7] <= '9') {
        const int n = Suffix(id);
        if (n >= 28) return false;
        // Relic 5, for example, has type 5 / 4 = 1, a crystal, and hue 0.45 + 0.27 = 0.72; its
        // place in the type is 1, so it gets two marks. The 0.27 step pulls apart the hues of the
        // four relics of one type.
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
        // An empty slot is a faint ring with a plus sign in it. No tile is drawn, so the ground
        // behind stays visible.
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
        // The shackle is a wide ink arc with a thinner steel one over it, which leaves a dark edge
        // on both sides. The body then covers its two ends.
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

namespace {

// Draws a key on the diagonal, with its bow at the upper left. The ink of both shaft and bow comes
// first, so that no outline cuts across the place where the two join.
void Key(Canvas& c, F4 col) {
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.04f);
    const float bx = w * 0.32f, by = h * 0.36f;
    c.Capsule(bx, by, w * 0.8f, h * 0.76f, s * 0.13f, Solid(kInk), ol);
    c.Circle(bx, by, s * 0.24f, Solid(kInk), ol);
    c.Capsule(bx, by, w * 0.8f, h * 0.76f, s * 0.13f, Solid(Shade(col, 0.85f)));
    for (float t : {0.62f, 0.78f}) {
        // The teeth are placed by their share of the way from the bow to the shaft's end. On a 100
        // by 100 canvas 0.62 gives about (61.8, 60.8). They stay on the shaft if its end is moved
        // in these lines as well.
        const float x = bx + (w * 0.8f - bx) * t, y = by + (h * 0.76f - by) * t;
        c.Capsule(x, y, x + s * 0.12f, y - s * 0.12f, s * 0.09f, Solid(kInk), ol * 0.5f);
        c.Capsule(x, y, x + s * 0.12f, y - s * 0.12f, s * 0.09f, Solid(Shade(col, 0.85f)));
    }
    // The bow's face is painted after the shaft and hides its upper end; the dark hole and the
    // glint then go on top.
    c.Circle(bx, by, s * 0.24f,
             RGrad(Lighten(col, 0.45f), Shade(col, 0.75f), bx - s * 0.08f, by - s * 0.08f, s * 0.3f));
    c.Circle(bx, by, s * 0.09f, Solid(kInk));
    c.Ellipse(bx - s * 0.08f, by - s * 0.12f, s * 0.07f, s * 0.04f, Solid(C(255, 255, 255, 170)));
}

} // namespace

// Draws an icon of the dungeons by exact name. The four keys are one drawing in different colours.
// False means the name is not known and nothing was drawn.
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
        // The cloth overlaps nothing of the pole but starts close beside it; its right side is
        // notched by the middle point at 0.7 of the width. The star and the knob come afterwards.
        InkPoly(c, flag, VGrad(C(250, 90, 70), C(180, 30, 40), h * 0.14f, h * 0.56f), ol);
        c.Poly(c.Star(w * 0.5f, h * 0.35f, s * 0.1f, s * 0.045f, 5), Solid(kGold));
        c.Circle(w * 0.26f, h * 0.1f, s * 0.06f, Solid(kGold));
    } else if (name == "ad") {
        // Watching a placement: a little screen with a play mark.
        c.RoundRect(w * 0.1f, h * 0.18f, w * 0.8f, h * 0.56f, s * 0.1f, Solid(kInk));
        // Here the outline is not a widened copy: the ink box is simply larger by 0.04 of the
        // canvas on each side. Change both boxes to keep the border even.
        c.RoundRect(w * 0.14f, h * 0.22f, w * 0.72f, h * 0.48f, s * 0.07f,
                    VGrad(C(120, 200, 255), C(40, 100, 200), h * 0.22f, h * 0.7f));
        c.Poly({{w * 0.42f, h * 0.32f}, {w * 0.64f, h * 0.46f}, {w * 0.42f, h * 0.6f}}, Solid(C(255, 255, 255)));
        c.Capsule(w * 0.36f, h * 0.84f, w * 0.64f, h * 0.84f, s * 0.08f, Solid(kInk));
        c.Capsule(w * 0.5f, h * 0.74f, w * 0.5f, h * 0.84f, s * 0.06f, Solid(kInk));
    } else if (name == "shovel") {
        // The handle goes first so that the blade covers its lower end; the dark bar across the
        // top end is the grip.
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
    // As in the other functions that return bool here, an id without a branch gives false with the
    // canvas untouched.
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.05f);
    if (id == "icon_roulette") {
        c.Circle(cx, cy, s * 0.44f, Solid(kInk), ol);
        for (int i = 0; i < 8; ++i) {
            // The number 0.785398 is pi / 4, so eight wedges fill the circle. Sine for x and minus
            // cosine for y put the first wedge's start at the top and go clockwise. As eight is
            // even, the two colours alternate with no equal neighbours where the circle closes.
            const float a0 = i * 0.785398f, a1 = a0 + 0.785398f;
            c.Poly({{cx, cy},
                    {cx + s * 0.42f * std::sin(a0), cy - s * 0.42f * std::cos(a0)},
                    {cx + s * 0.42f * std::sin(a1), cy - s * 0.42f * std::cos(a1)}},
                   Solid(i % 2 ? C(255, 200, 70) : C(220, 70, 90)));
        }
        c.Circle(cx, cy, s * 0.1f, Solid(C(255, 245, 220)));
        // The pointer is drawn over the rim and reaches down into the wheel from the top edge, so
        // it must follow the wedges.
        c.Poly({{cx - s * 0.1f, h * 0.02f}, {cx + s * 0.1f, h * 0.02f}, {cx, h * 0.2f}}, Solid(C(255, 255, 255)), ol);
    } else if (id == "roulette_disc") {
        c.Circle(cx, cy, s * 0.5f - 1, RGrad(C(90, 60, 140), C(40, 24, 70), cx, cy, s * 0.5f));
        c.Ring(cx, cy, s * 0.48f, s * 0.025f, Solid(C(255, 210, 100)));
        for (int i = 0; i < 16; ++i) {
            // This is pi / 8, which spaces the sixteen studs evenly along the ring, starting at
            // the top.
            const float a = i * 0.392699f;
            c.Circle(cx + s * 0.48f * std::sin(a), cy - s * 0.48f * std::cos(a), s * 0.012f, Solid(C(255, 245, 200)));
        }
    } else if (Starts(id, "roulette_sector")) {
        // Only the id ending in "_a" is crimson; any other id with this prefix gets the amber
        // disc.
        const F4 base = id == "roulette_sector_a" ? C(200, 60, 90) : C(230, 160, 50);
        c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
        c.Circle(cx, cy, s * 0.46f, RGrad(Lighten(base, 0.3f), base, cx - s * 0.15f, cy - s * 0.15f, s * 0.6f));
    } else if (id == "roulette_hub") {
        c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
        // The face is smaller than the ink disc by 0.06 of `s`, less one pixel, and that
        // difference is the hub's dark rim.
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
        // The body is drawn after the shackle to hide the lower ends of its legs, first as a dark
        // box and then as a gold one 0.04 smaller on each side.
        c.RoundRect(w * 0.18f, h * 0.44f, w * 0.64f, h * 0.48f, s * 0.08f, Solid(kInk));
        c.RoundRect(w * 0.22f, h * 0.48f, w * 0.56f, h * 0.4f, s * 0.06f,
                    VGrad(C(255, 214, 90), C(200, 140, 30), h * 0.48f, h * 0.88f));
        c.Circle(cx, h * 0.64f, s * 0.06f, Solid(kInk));
    } else if (Starts(id, "flybox")) {
        // Only "flybox_gem" is the violet box with a gem; other ids that start with "flybox" get
        // the brown one with a coin.
        const bool gems = id == "flybox_gem";
        const F4 body = gems ? C(150, 60, 200) : C(190, 120, 40);
        // The two pale wings come first, so that the box covers whatever part of them reaches
        // below its top.
        c.Ellipse(w * 0.3f, h * 0.2f, s * 0.16f, s * 0.1f, Solid(C(255, 255, 255, 200)));
        c.Ellipse(w * 0.7f, h * 0.2f, s * 0.16f, s * 0.1f, Solid(C(255, 255, 255, 200)));
        c.RoundRect(w * 0.14f, h * 0.3f, w * 0.72f, h * 0.6f, s * 0.08f, Solid(kInk));
        c.RoundRect(w * 0.18f, h * 0.34f, w * 0.64f, h * 0.52f, s * 0.06f,
                    VGrad(Lighten(body, 0.3f), Shade(body, 0.7f), h * 0.34f, h * 0.86f));
        c.Rect(w * 0.45f, h * 0.34f, w * 0.1f, h * 0.52f, Solid(C(255, 220, 90)));
        c.Rect(w * 0.18f, h * 0.5f, w * 0.64f, h * 0.08f, Solid(C(255, 220, 90)));
        // The emblem is placed where the two ribbons cross and so has to be drawn after them.
        if (gems)
            c.Poly({{cx, h * 0.4f}, {w * 0.6f, h * 0.54f}, {cx, h * 0.7f}, {w * 0.4f, h * 0.54f}},
                   Solid(C(255, 170, 240)));
        else
            c.Circle(cx, h * 0.56f, s * 0.1f, Solid(C(255, 230, 120)));
    } else
        return false;
    return true;
}

} // namespace app::client::art
