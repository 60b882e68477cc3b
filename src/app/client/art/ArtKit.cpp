// The shared glyphs and shapes of the drawing kit.
#include "app/client/art/ArtKit.h"

namespace app::client::art {

// Built back to front: the cranium is centred 0.15r above cy and the jaw block overlaps its lower
// part, then eyes and nose go on top. The whole spans from cy - 1.15r to cy + r, so it sits
// slightly high around cy.
void Skull(Canvas& c, float cx, float cy, float r, F4 bone, F4 eyes) {
    c.Circle(cx, cy - r * 0.15f, r, Solid(bone));
    c.RoundRect(cx - r * 0.55f, cy + r * 0.4f, r * 1.1f, r * 0.6f, r * 0.2f, Solid(bone));
    for (float d : {-0.4f, 0.4f}) c.Circle(cx + d * r, cy - r * 0.1f, r * 0.28f, Solid(eyes));
    c.Poly({{cx, cy + r * 0.15f}, {cx - r * 0.12f, cy + r * 0.38f}, {cx + r * 0.12f, cy + r * 0.38f}}, Solid(eyes));
}

// Two lobes and a triangle overlap to form one silhouette. Each part is composited separately, so
// a translucent colour would show denser where they meet.
void Heart(Canvas& c, float cx, float cy, float s, F4 col) {
    c.Circle(cx - s * 0.26f, cy - s * 0.12f, s * 0.28f, Solid(col));
    c.Circle(cx + s * 0.26f, cy - s * 0.12f, s * 0.28f, Solid(col));
    c.Poly({{cx - s * 0.52f, cy - s * 0.02f}, {cx + s * 0.52f, cy - s * 0.02f}, {cx, cy + s * 0.55f}}, Solid(col));
}

// (x0, y0) is the blade's tip and (x1, y1) its guard; the handle runs on past the guard by 0.3s,
// so leave room there.
void Sword(Canvas& c, float x0, float y0, float x1, float y1, float s) {
    c.Capsule(x0, y0, x1, y1, s * 0.16f, Solid(kSteel));
    c.Capsule(x0, y0, x0 + (x1 - x0) * 0.5f, y0 + (y1 - y0) * 0.5f, s * 0.05f, Solid(C(255, 255, 255, 160)));
    // The floor on the length keeps the divisions below finite when both ends coincide.
    const float dx = x1 - x0, dy = y1 - y0, len = std::max(1e-3f, Len(dx, dy));
    // Unit normal to the blade, used to lay the guard across it: a blade along +x gives (0, 1), a
    // vertical guard.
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

// Both strokes share the joint at (cx - 0.1s, cy + 0.3s); their round ends close the corner.
void Check(Canvas& c, float cx, float cy, float s, F4 col) {
    c.Capsule(cx - s * 0.4f, cy, cx - s * 0.1f, cy + s * 0.3f, s * 0.18f, Solid(col));
    c.Capsule(cx - s * 0.1f, cy + s * 0.3f, cx + s * 0.42f, cy - s * 0.3f, s * 0.18f, Solid(col));
}

void Arrowhead(Canvas& c, float cx, float cy, float s, bool up, F4 col) {
    // y grows downward, so pointing up means a negative direction. With up, cy = 50 and s = 20,
    // the tip lands at 40 and the tail at 60.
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

// Horizontal only, and x0 must lie left of x1: head and fletching are built for that direction and
// do not turn round. The shaft stops 0.2s short of the tip so that its round end stays hidden
// under the head.
void ShotArrow(Canvas& c, float x0, float y, float x1, float s) {
    c.Capsule(x0, y, x1 - s * 0.2f, y, s * 0.08f, Solid(C(240, 220, 180)));
    c.Poly({{x1, y}, {x1 - s * 0.24f, y - s * 0.13f}, {x1 - s * 0.24f, y + s * 0.13f}}, Solid(kSteel));
    c.Poly({{x0, y - s * 0.1f}, {x0 + s * 0.14f, y}, {x0, y + s * 0.1f}}, Solid(C(240, 80, 80)));
}

// A rounded tile in a colour with a glyph: power-up and blessing icons.
void Tile(Canvas& c, F4 col) {
    // The corner radius follows the box up to a limit: a 50 px tile gets 10, a 100 px tile gets 14
    // rather than 20.
    const float r = std::min(c.M() * 0.2f, 14.0f);
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(Shade(col, 0.45f)));
    c.RoundRect(2, 2, c.W() - 4, c.H() - 4, r - 1, VGrad(Lighten(col, 0.25f), Shade(col, 0.85f), 0, c.H()));
}

void Unknown(Canvas& c, std::string_view id) {
    // Marks the canvas so that a caller can tell this picture from real art.
    c.standIn = true;
    // The hue depends on the id's text alone, so an id keeps its colour from one drawing to the
    // next.
    const F4 col = Hue(static_cast<float>(Hash(id) % 360) / 360.0f, 0.5f, 0.85f);
    const float r = std::min(c.M() * 0.2f, 12.0f);
    c.RoundRect(0, 0, c.W(), c.H(), r, Solid(Shade(col, 0.5f)));
    c.RoundRect(2, 2, c.W() - 4, c.H() - 4, r - 1, VGrad(Lighten(col, 0.2f), col, 0, c.H()));
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M() * 0.25f;
    c.Poly({{cx, cy - s}, {cx + s, cy}, {cx, cy + s}, {cx - s, cy}}, Solid(C(255, 255, 255, 160)));
}

// substr stops at the end of the string, so an id shorter than p simply compares unequal. An empty
// p matches any id.
bool Starts(std::string_view id, std::string_view p) { return id.substr(0, p.size()) == p; }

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
    // The ink copy is widened by ol on each side and painted first, leaving a rim of that width
    // around the exact shape. Ink also lies under the fill, so a translucent paint comes out
    // darker.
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
    // Three wraps at 1/4, 1/2 and 3/4 of the length; their radius of 0.035s stays inside the
    // grip's half thickness of 0.05s.
    for (int i = 1; i < 4; ++i) {
        const float t = static_cast<float>(i) / 4;
        c.Circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, s * 0.035f, Solid(Shade(col, 0.6f)));
    }
}

} // namespace app::client::art
