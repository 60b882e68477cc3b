// The event leaderboard's portraits (the player and each rival, a spirit of its own hue,
// eyes, mark and headgear) and the score event's entry and ladder markers.
#include <cmath>

#include "app/client/art/Art.h"

namespace app::client::art {

namespace {

// A round frame with a little spirit in it. `n` picks everything: rival n looks like no
// other rival of the cast.
void Portrait(Canvas& c, int n, bool player) {
    const float w = c.W(), h = c.H(), s = c.M(), cx = w / 2, cy = h / 2;
    const float ol = std::max(1.0f, s * 0.05f);
    const F4 back = player ? C(255, 200, 80) : Hue(0.61f * static_cast<float>(n), 0.45f, 0.75f);
    c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
    c.Circle(cx, cy, s * 0.46f, RGrad(Lighten(back, 0.35f), back, cx - s * 0.12f, cy - s * 0.15f, s * 0.6f));
    // The body: a sheet with a wavy hem; its tint follows the frame's hue a little.
    const F4 body =
        player ? C(255, 255, 255) : Mix(C(240, 244, 255), Hue(0.61f * static_cast<float>(n) + 0.5f, 0.5f, 1), 0.25f);
    const float top = h * 0.2f, hem = h * 0.78f, half = s * (0.2f + 0.03f * static_cast<float>(n % 3));
    c.Circle(cx, top + half, half, Solid(kInk), ol);
    c.Rect(cx - half - ol, top + half, 2 * (half + ol), hem - top - half, Solid(kInk));
    c.Circle(cx, top + half, half, Solid(body));
    c.Rect(cx - half, top + half, 2 * half, hem - top - half, Solid(body));
    const int waves = 3 + n % 2;
    for (int i = 0; i < waves; ++i) {
        const float x = cx - half + (2 * half) * (static_cast<float>(i) + 0.5f) / static_cast<float>(waves);
        c.Circle(x, hem, half / static_cast<float>(waves) + ol * 0.2f, Solid(body));
    }
    // The eyes: round, sleepy or sly, set wide or close.
    const float eyeY = top + half * (0.9f + 0.1f * static_cast<float>(n % 2));
    const float gap = half * (0.32f + 0.08f * static_cast<float>(n % 3));
    const float er = s * 0.045f;
    switch (n % 3) {
    case 0:
        c.Circle(cx - gap, eyeY, er, Solid(kInk));
        c.Circle(cx + gap, eyeY, er, Solid(kInk));
        break;
    case 1:
        c.Capsule(cx - gap - er, eyeY, cx - gap + er, eyeY, er * 0.6f, Solid(kInk));
        c.Capsule(cx + gap - er, eyeY, cx + gap + er, eyeY, er * 0.6f, Solid(kInk));
        break;
    default:
        c.Ellipse(cx - gap, eyeY, er * 0.7f, er * 1.3f, Solid(kInk));
        c.Ellipse(cx + gap, eyeY, er * 0.7f, er * 1.3f, Solid(kInk));
        break;
    }
    // The mouth: a smile, an "o" or a grin.
    const float my = eyeY + half * 0.55f;
    if (n % 4 == 1)
        c.Circle(cx, my, er * 0.8f, Solid(kInk));
    else
        c.Arc(cx, my - er, er * 1.6f, 0.3f, kPi - 0.3f, er * 0.5f, Solid(kInk));
    // The headgear: none, a pointed hat, a bow, a crown or a lantern glow.
    const F4 gear = Hue(0.61f * static_cast<float>(n) + 0.25f, 0.7f, 0.9f);
    switch (player ? 3 : n % 5) {
    case 1:
        c.Poly({{cx - half * 0.8f, top + half * 0.3f},
                {cx + half * 0.8f, top + half * 0.3f},
                {cx + half * 0.2f, h * 0.04f}},
               Solid(gear), ol);
        break;
    case 2:
        c.Poly({{cx + half * 0.2f, top + half * 0.2f},
                {cx + half * 0.9f, top - half * 0.2f},
                {cx + half * 0.9f, top + half * 0.5f}},
               Solid(gear), ol);
        c.Poly({{cx + half * 0.2f, top + half * 0.2f},
                {cx - half * 0.5f, top - half * 0.2f},
                {cx - half * 0.5f, top + half * 0.5f}},
               Solid(gear), ol);
        break;
    case 3:
        c.Poly({{cx - half * 0.7f, top + half * 0.35f},
                {cx - half * 0.7f, top - half * 0.3f},
                {cx - half * 0.35f, top},
                {cx, top - half * 0.45f},
                {cx + half * 0.35f, top},
                {cx + half * 0.7f, top - half * 0.3f},
                {cx + half * 0.7f, top + half * 0.35f}},
               Solid(kGold), ol);
        break;
    case 4:
        c.Circle(cx + half * 1.1f, top + half * 1.6f, s * 0.08f,
                 RGrad(C(255, 240, 150), Alpha(gear, 0.6f), cx + half * 1.1f, top + half * 1.6f, s * 0.08f), ol);
        break;
    default:
        break;
    }
}

// The score event: a rising star over a bar chart.
void ScoreEventIcon(Canvas& c) {
    const float w = c.W(), h = c.H(), s = c.M();
    const float ol = std::max(1.0f, s * 0.05f);
    const F4 bars[] = {C(90, 200, 255), C(120, 230, 140), C(255, 170, 80)};
    for (int i = 0; i < 3; ++i) {
        const float bh = h * (0.25f + 0.17f * static_cast<float>(i));
        const float x = w * (0.14f + 0.26f * static_cast<float>(i));
        c.RoundRect(x, h * 0.9f - bh, w * 0.2f, bh, s * 0.04f, Solid(kInk), ol);
        c.RoundRect(x, h * 0.9f - bh, w * 0.2f, bh, s * 0.04f,
                    VGrad(Lighten(bars[i], 0.3f), bars[i], h * 0.9f - bh, h * 0.9f));
    }
    c.Poly(c.Star(w * 0.7f, h * 0.24f, s * 0.2f, s * 0.09f, 5), Solid(kInk), ol);
    c.Poly(c.Star(w * 0.7f, h * 0.24f, s * 0.2f, s * 0.09f, 5), VGrad(C(255, 245, 170), kGold, 0, h * 0.45f));
}

// A milestone's dot on the ladder: slate until reached, gold once reached.
void Marker(Canvas& c, bool on) {
    const float cx = c.W() / 2, cy = c.H() / 2, s = c.M();
    c.Circle(cx, cy, s * 0.5f - 1, Solid(kInk));
    const F4 base = on ? C(240, 180, 50) : C(96, 90, 130);
    c.Circle(cx, cy, s * 0.44f, RGrad(Lighten(base, 0.35f), base, cx - s * 0.12f, cy - s * 0.12f, s * 0.55f));
    c.Ring(cx, cy, s * 0.44f, s * 0.05f, Solid(on ? C(255, 240, 180) : C(150, 144, 190)));
}

} // namespace

bool RankArt(Canvas& c, std::string_view id) {
    if (id == "rank_player")
        Portrait(c, 0, true);
    else if (id.substr(0, 11) == "rank_rival_")
        Portrait(c, Suffix(id), false);
    else if (id == "icon_score_event")
        ScoreEventIcon(c);
    else if (id == "score_marker")
        Marker(c, false);
    else if (id == "score_marker_on")
        Marker(c, true);
    else
        return false;
    return true;
}

} // namespace app::client::art
