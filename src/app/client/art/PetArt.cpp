// The pets: every creature of the catalogue, and the shots each one fires.
#include "app/client/art/Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::client::art {

namespace {

// Draws pets and their projectiles as layered flat shapes on a canvas, with no state kept between
// calls. A catalogue index is looked up in one constant table that yields a body shape and a base
// colour; both public functions start from that lookup and then switch on the shape. Several pets
// share a shape, so the portrait adds details keyed to the index itself, while the projectile
// depends on the table entry alone. Later calls paint over earlier ones, so the order of drawing
// decides what is hidden. Sizes are fractions of the canvas, with y growing downwards.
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
    // The offset runs to both sides of cx, so gap is half the distance between the eye centres.
    // Only gap is mirrored: the shine sits up and to the left in both eyes, as if lit from one
    // side.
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
// Out-of-range indices are clamped, not rejected: -1 reads entry 0 and 50 reads entry 42. The
// table is static, so the returned reference stays valid after the call.
const PetLook& PetLookOf(int n) {
    using P = Creature;
    // The position in this list is the pet's index, and Pet tests those positions by number, so
    // inserting or reordering rows would move details onto the wrong creatures. Growing the table
    // means changing this 43, the 42 in the clamp and the 43 passed to Grade together. If the size
    // grows without a row to match, the extra entry is zero-filled, which is a black Frog.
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

} // namespace

// Sets up colours, measures and two outline helpers, then lets the creature's case paint from back
// to front. The switch has no default, so a new Creature without a case here would get no body at
// all.
void Pet(Canvas& c, int n) {
    using P = Creature;
    const PetLook& look = PetLookOf(n);
    // The grade is used only after the switch, for the corner star. From 3 up, its outer radius is
    // 0.06 + 0.015 * grade of s, so grade 3 gives 0.105 * s.
    const int grade = Grade(n, 43);
    const F4 body = C(look.r, look.g, look.b);
    const F4 dark = Shade(body, 0.65f);
    // A different hue input for each index, for example 0.1 + 4 * 0.37 = 1.58 for pet 4. Only the
    // Bug, Hood and Hound cases use it; the others pass fixed eye colours.
    const F4 iris = Hue(0.1f + static_cast<float>(n) * 0.37f, 0.7f, 0.5f);
    // The outline never drops below 1: s = 20 would give 0.7 and is raised, while s = 100 gives
    // 3.5. The centre sits slightly below the middle to leave room for ears, horns and crowns.
    const float w = c.W(), h = c.H(), s = c.M(), ol = std::max(1.0f, s * 0.035f), cx = w / 2, cy = h * 0.55f;
    // The gradient is fixed in canvas coordinates, not per shape, so parts painted with it share
    // one light above and to the left of the centre, and those further out come out darker.
    const Paint fur = RGrad(Lighten(body, 0.3f), dark, cx - s * 0.1f, cy - s * 0.15f, s * 0.5f);
    // Paints the ellipse in ink with the outline width first, then covers it with the real paint,
    // leaving a rim. Swapping the two calls would bury the paint under ink.
    auto blob = [&](float x, float y, float rx, float ry, const Paint& p) {
        c.Ellipse(x, y, rx, ry, Solid(kInk), ol);
        c.Ellipse(x, y, rx, ry, p);
    };
    // The polygon counterpart of blob, using the same outline width so that round and angular
    // parts match.
    auto both = [&](const std::vector<engine::Vec2>& v, const Paint& p) { InkPoly(c, v, p, ol); };
    // The unit for nearly all creature geometry. With W, H and M all 100, r is 30 and cy is 55, so
    // a tip at cy - 1.6 * r lies at y = 7, still on the canvas.
    const float r = s * 0.3f;
    switch (look.kind) {
    case P::Frog:
        // The bumps go down before the body so that it covers their lower edges. The Eyes call
        // below repeats their 0.55 and 0.7 offsets, so move both together.
        for (float d : {-1.0f, 1.0f}) blob(cx + d * r * 0.55f, cy - r * 0.7f, r * 0.38f, r * 0.38f, fur);
        blob(cx, cy, r * 1.2f, r * 0.85f, fur);
        Eyes(c, cx, cy - r * 0.7f, r * 0.55f, r * 0.26f, kInk);
        // Angles are in radians, and with y pointing down the range from 0.4 to pi - 0.4 is the
        // lower part of the circle, which makes a smile. The Crab and Jinn mouths work the same
        // way.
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
        // Arms, claws and eye stalks are painted before the body, which then hides the inner ends
        // of the arms.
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
            // The wings are translucent and have no ink rim. They come before the body so that it
            // covers their roots.
            c.Ellipse(cx + d * r * 0.9f, cy - r * 0.3f, r * 0.6f, r * 0.32f, Solid(C(220, 240, 255, 170)));
            c.Capsule(cx + d * r * 0.2f, cy - r * 0.7f, cx + d * r * 0.55f, cy - r * 1.3f, s * 0.025f, Solid(kInk));
            c.Circle(cx + d * r * 0.55f, cy - r * 1.3f, r * 0.1f, Solid(dark));
        }
        blob(cx, cy + r * 0.2f, r * 0.65f, r * 0.85f, fur);
        // The head overlaps the top of the body, so it has to follow it; the eyes share its centre
        // height of cy - 0.45 * r.
        blob(cx, cy - r * 0.45f, r * 0.5f, r * 0.42f, Solid(dark));
        Eyes(c, cx, cy - r * 0.45f, r * 0.24f, r * 0.16f, iris);
        // Among the Bug entries the odd indices are 17, 23, 29 and 37; 4 and 12 stay plain. A Bug
        // added to the table gets or misses this line by its index alone.
        if (n % 2 == 1) c.Capsule(cx, cy - r * 0.05f, cx, cy + r * 1.0f, s * 0.025f, Solid(kInk)); // wing cases
        if (n == 29)
            c.Poly({{cx - r * 0.4f, cy - r * 0.8f},
                    {cx - r * 0.25f, cy - r * 1.15f},
                    {cx, cy - r * 0.9f},
                    {cx + r * 0.25f, cy - r * 1.15f},
                    {cx + r * 0.4f, cy - r * 0.8f}},
                   Solid(kGold));
        // Steel limbs for pet 37, painted after the body so that they lie on top of it.
        if (n == 37)
            for (float d : {-1.0f, 1.0f})
                c.Capsule(cx + d * r * 0.6f, cy, cx + d * r * 1.3f, cy - r * 0.4f, s * 0.05f, Solid(kSteel));
        break;
    case P::Imp:
        // The horns come first so that the round head covers their bases.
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
        // The halo fades to zero alpha at 1.5 * r, exactly the circle's own radius, so no hard
        // edge shows. Changing one radius without the other would cut the glow off or leave it
        // short.
        c.Circle(cx, cy, r * 1.5f, RGrad(Alpha(body, 0.5f), Alpha(body, 0), cx, cy, r * 1.5f));
        // The vertical gradient runs from the flame's tip to its base, using the same two heights
        // as the polygon.
        both({{cx, cy - r * 1.5f},
              {cx + r * 0.9f, cy + r * 0.1f},
              {cx + r * 0.6f, cy + r * 0.8f},
              {cx - r * 0.6f, cy + r * 0.8f},
              {cx - r * 0.9f, cy + r * 0.1f}},
             VGrad(glow, body, cy - r * 1.5f, cy + r * 0.8f));
        // Rounds off the flame's flat base: its lower edge reaches cy + 0.85 * r, just past the
        // polygon's 0.8 * r.
        blob(cx, cy + r * 0.25f, r * 0.85f, r * 0.6f, RGrad(glow, body, cx, cy, r));
        Eyes(c, cx, cy + r * 0.15f, r * 0.32f, r * 0.17f, kInk);
        if (n == 7)
            c.RoundRect(cx - r * 0.6f, cy + r * 0.8f, r * 1.2f, r * 0.5f, r * 0.1f,
                        Solid(C(240, 230, 210))); // the candle
        if (n == 15) c.Capsule(cx - r, cy + r * 1.0f, cx + r, cy + r * 1.0f, s * 0.06f, Solid(kGold));
        break;
    }
    case P::Tortoise:
        // This creature is seen from the side, facing right, so the head is not mirrored. Head and
        // legs are painted first and the shell then covers their inner ends.
        blob(cx + r * 1.0f, cy + r * 0.05f, r * 0.42f, r * 0.36f, Solid(Lighten(body, 0.2f)));
        for (float d : {-0.6f, 0.6f})
            c.Capsule(cx + d * r, cy + r * 0.4f, cx + d * r, cy + r * 0.8f, s * 0.1f, Solid(Lighten(body, 0.2f)));
        blob(cx - r * 0.1f, cy, r * 1.0f, r * 0.7f, Solid(C(120, 84, 50)));
        // The spots carry the same -0.1 * r shift as the shell, which keeps them centred on it.
        // The shell's brown is fixed, so the pet's own colour shows in the spots, head and legs.
        for (float d : {-0.45f, 0.0f, 0.45f}) c.Circle(cx - r * 0.1f + d * r, cy - r * 0.1f, r * 0.22f, Solid(body));
        c.Circle(cx + r * 1.1f, cy - r * 0.05f, r * 0.08f, Solid(kInk));
        break;
    case P::Hood: {
        both({{cx, cy - r * 1.4f}, {cx + r * 1.1f, cy + r * 1.2f}, {cx - r * 1.1f, cy + r * 1.2f}}, fur);
        c.Circle(cx, cy - r * 0.3f, r * 0.7f, Solid(kInk), ol);
        c.Circle(cx, cy - r * 0.3f, r * 0.7f, fur);
        // Pet 33 wears a pale mask with dark eye slits; the other Hoods show a dark opening with
        // two bright dots in a lightened iris colour.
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
            // The blade's right end meets the top of the staff: at -0.05 * pi the arc is at about
            // cx + 1.09 * r, cy - 1.19 * r, and the staff starts at cx + 1.1 * r, cy - 1.2 * r.
            // Negative angles give the upper half of the circle.
            c.Arc(cx + r * 0.5f, cy - r * 1.1f, r * 0.6f, -kPi * 0.95f, -kPi * 0.05f, s * 0.05f, Solid(kSteel));
        }
        break;
    }
    case P::Knight: {
        c.Circle(cx, cy, r, Solid(kInk), ol);
        c.Circle(cx, cy, r, fur);
        c.Rect(cx - r * 0.7f, cy - r * 0.15f, r * 1.4f, r * 0.2f, Solid(kInk));
        // The plume starts right at the top of the helmet, one r above the centre.
        c.Capsule(cx, cy - r * 1.0f, cx, cy - r * 1.5f, s * 0.08f, Solid(C(220, 50, 50)));
        c.Capsule(cx, cy + r * 0.1f, cx, cy + r * 0.8f, s * 0.03f, Solid(dark));
        break;
    }
    case P::Skull:
        // The glow of pet 35 must precede the skull, or it would tint the bone. It fades out at
        // its own radius, like the Wisp's halo.
        if (n == 35) c.Circle(cx, cy, r * 1.5f, RGrad(Alpha(body, 0.6f), Alpha(body, 0), cx, cy, r * 1.5f));
        // Creature is a scoped enum, so the bare name Skull here is the drawing function and not
        // the enumerator.
        Skull(c, cx, cy, r * 0.95f, body, n == 35 ? C(60, 200, 120) : kInk);
        if (n == 11)
            for (float d : {-1.0f, 1.0f})
                c.Capsule(cx + d * r * 1.1f, cy + r * 0.6f, cx + d * r * 1.4f, cy - r * 0.6f, s * 0.06f, Solid(body));
        break;
    case P::Dragon: {
        // Wings and horns go down before the head, which overlaps their inner ends; muzzle,
        // nostrils and eyes follow on top.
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
        // The slot runs from cy - 0.35 * r to cy + 0.01 * r, so its middle is at -0.17 * r, where
        // the eyes are placed. Their radius of 0.12 * r fits within the slot's half height of 0.18
        // * r.
        c.Rect(cx - r * 0.8f, cy - r * 0.35f, r * 1.6f, r * 0.36f, Solid(Shade(body, 0.4f)));
        for (float d : {-1.0f, 1.0f})
            c.Circle(cx + d * r * 0.4f, cy - r * 0.17f, r * 0.12f, Solid(n == 42 ? C(190, 255, 120) : C(255, 200, 80)));
        if (n == 16)
            for (float y : {0.3f, 0.55f})
                c.Capsule(cx - r * 0.8f, cy + r * y, cx + r * 0.8f, cy + r * y, s * 0.03f, Solid(kInk));
        // Green mounds along the top edge for pet 42. They reach down to cy - 0.7 * r and so stay
        // clear of the eye slot.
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
        // The body covers the end of the swirl: at 1.5 * pi the arc is at its top, cy + 0.3 * r,
        // while the body reaches down to cy + 0.6 * r. That overlap is what joins the two.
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
        // The pale discs share their centres with the eyes painted next, at 0.38 * r to each side
        // and 0.25 * r up, so the offsets must change together.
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
        // The antlers come after the ears but before the head, so they show in front of the ears
        // while the head overlaps their roots.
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
        // The middle lobe comes last in the list on purpose: it lies over the inner edges of the
        // side lobes, which gives the ribbed look. Sorting the offsets would break that.
        for (float d : {-0.45f, 0.45f, 0.0f}) blob(cx + d * r, cy, r * 0.6f, r * 0.85f, fur);
        for (float d : {-1.0f, 1.0f})
            c.Poly(
                {{cx + d * r * 0.5f, cy - r * 0.35f}, {cx + d * r * 0.15f, cy - r * 0.05f}, {cx + d * r * 0.55f, cy}},
                Solid(C(255, 230, 90)));
        c.Poly({{cx - r * 0.5f, cy + r * 0.3f}, {cx + r * 0.5f, cy + r * 0.3f}, {cx, cy + r * 0.6f}},
               Solid(C(255, 230, 90)));
        // The crown needs no index test because the table holds a single Pumpkin, entry 30.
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
    // The shot takes its shape and colour from the same table entry as the pet, so editing a row
    // changes both.
    const PetLook& look = PetLookOf(n);
    const F4 body = C(look.r, look.g, look.b), glow = Lighten(body, 0.55f);
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    switch (look.kind) {
    case P::Frog:
    case P::Slime: // a droplet
        // The triangle's tip points right, the direction of flight, and the circle then covers its
        // flat back edge to round the droplet.
        c.Poly({{cx + w * 0.45f, cy}, {cx, cy - h * 0.38f}, {cx, cy + h * 0.38f}}, Solid(Shade(body, 0.8f)));
        c.Circle(cx - w * 0.05f, cy, s * 0.36f,
                 RGrad(glow, Shade(body, 0.75f), cx - s * 0.15f, cy - s * 0.12f, s * 0.4f));
        c.Circle(cx - w * 0.14f, cy - h * 0.12f, s * 0.09f, Solid(C(255, 255, 255, 210)));
        break;
    case P::Dragon:
    case P::Wisp: // a fireball with its tail behind
        // The translucent tail ends at the centre, under the ball, so the ball has to be painted
        // second.
        c.Capsule(w * 0.08f, cy, cx, cy, s * 0.2f, Solid(Alpha(body, 0.55f)));
        c.Circle(cx + w * 0.1f, cy, s * 0.34f, RGrad(C(255, 250, 210), body, cx + w * 0.1f, cy, s * 0.36f));
        break;
    case P::Golem:
    case P::Crab:
    case P::Tortoise: { // a pebble, outlined
        static constexpr float kCorners[6][2] = {{-0.4f, -0.1f}, {-0.15f, -0.4f}, {0.3f, -0.3f},
                                                 {0.42f, 0.1f},  {0.1f, 0.4f},    {-0.3f, 0.3f}};
        // The same corners are painted twice, full size in ink and then at 0.8 in colour. With w =
        // 100 the rightmost corner is at x = 92 for the ink and 83.6 for the fill, which leaves
        // the rim. Testing k == 1.0f is exact because k takes its values straight from these
        // literals.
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
        // The shaft is kept at least 1 thick, since h = 5 would give only 0.8. It runs to 0.7 * w,
        // past the head's back edge at 0.66 * w, so no gap opens between them.
        c.Capsule(w * 0.06f, cy, w * 0.7f, cy, std::max(1.0f, h * 0.16f), Solid(Shade(body, 0.85f)));
        c.Poly({{w * 0.98f, cy}, {w * 0.66f, cy - h * 0.34f}, {w * 0.66f, cy + h * 0.34f}}, Solid(glow));
        break;
    case P::Hood:
    case P::Skull:
    case P::Imp: // a hex orb
        c.Circle(cx, cy, s * 0.44f, Solid(Alpha(body, 0.45f)));
        c.Circle(cx, cy, s * 0.3f, Solid(C(40, 20, 60)));
        // The ring has the same radius as the dark core and so traces its edge; it must follow the
        // core to stay visible.
        c.Ring(cx, cy, s * 0.3f, std::max(1.0f, s * 0.08f), Solid(glow));
        break;
    // Knight, Jinn, Owl, Hound and Pumpkin end up here, as would any new Creature not given a case
    // of its own.
    default: // a spinning star
        // The larger ink star lies beneath a smaller one with the same centre and number of
        // points, so a dark border of about 0.08 * s remains at the tips.
        c.Poly(c.Star(cx, cy, s * 0.48f, s * 0.2f, 5), Solid(kInk));
        c.Poly(c.Star(cx, cy, s * 0.4f, s * 0.16f, 5), RGrad(C(255, 255, 240), glow, cx, cy, s * 0.4f));
        break;
    }
}

} // namespace app::client::art
