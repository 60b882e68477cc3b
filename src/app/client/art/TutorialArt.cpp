// The tutorial's drawings, made from distance fields: a glowing frame for the hole, a
// finger, a lump of coal with eyes for the mascot, and a speech bubble.
#include "app/client/art/TutorialArt.h"

#include <algorithm>
#include <cmath>

namespace app::client {

namespace {

// Colour channels are floats from 0 to 1 and are not premultiplied by alpha; Fill divides by the
// resulting alpha to keep them that way.
struct Px {
    float r, g, b, a;
};

// A float canvas that collects layers. Each Fill blends over what is already there, so the order
// of calls is the stacking order, and Done turns the result into 8-bit pixels.
class Sheet {
public:
    // A width or height below 1 becomes 1, so there is always a pixel. The parameters hide the
    // members, hence this->w for the clamped size, and px must stay declared after w and h because
    // members are initialised in declaration order.
    Sheet(int w, int h)
        : w(std::max(1, w)), h(std::max(1, h)), px(static_cast<size_t>(this->w) * this->h, {0, 0, 0, 0}) {}
    const int w, h;
    std::vector<Px> px;

    // Paints colour `c` where `sdf` (in pixels) is negative, with a soft edge.
    template <class F> void Fill(F sdf, Px c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Sampling at the pixel's centre gives an edge one pixel wide: a distance of -0.5
                // or less covers fully, 0 covers half and 0.5 or more covers nothing.
                const float cov = std::clamp(0.5f - sdf(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * c.a;
                // Skipping empty coverage also keeps oa above zero for the divisions below.
                if (cov <= 0) continue;
                Px& d = px[static_cast<size_t>(y) * w + x];
                // Source-over blending: half coverage over an opaque pixel gives 0.5 + 1 * 0.5 =
                // 1, over an empty one 0.5.
                const float oa = cov + d.a * (1 - cov);
                d.r = (c.r * cov + d.r * d.a * (1 - cov)) / oa;
                d.g = (c.g * cov + d.g * d.a * (1 - cov)) / oa;
                d.b = (c.b * cov + d.b * d.a * (1 - cov)) / oa;
                d.a = oa;
            }
    }
    SpriteArt::Bitmap Done() const {
        SpriteArt::Bitmap b;
        b.w = w;
        b.h = h;
        b.pixels.reserve(px.size());
        for (const Px& p : px) {
            // Adding 0.5 before the cast rounds to nearest, so 0.5 becomes 128 and 1 becomes 255.
            const auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
            // Alpha sits in the top byte, then red, green and blue: opaque red is 0xFFFF0000.
            b.pixels.push_back(ch(p.a) << 24 | ch(p.r) << 16 | ch(p.g) << 8 | ch(p.b));
        }
        return b;
    }
};

float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // The box is shrunk by the corner radius here and grown back by the final - r, which rounds
    // the corners. With hw 10 and r 2, a point 12 right of the centre has qx 4 and ends at
    // distance 2.
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

constexpr Px kGold{1.0f, 0.84f, 0.35f, 1};

void HoleFrame(Sheet& s, float radius) {
    // The 3 pixel margin leaves room for the gold ring, which reaches 2.5 pixels to either side of
    // the outline.
    const float cx = s.w / 2.0f, cy = s.h / 2.0f, hw = s.w / 2.0f - 3, hh = s.h / 2.0f - 3;
    // A ring: the rounded box minus its inside.
    s.Fill([&](float x, float y) { return std::fabs(RoundBox(x, y, cx, cy, hw, hh, radius)) - 2.5f; }, kGold);
    // A fainter band centred 2 pixels further out. It spans 0.5 to 3.5 pixels outside the outline,
    // so it overlaps the gold and softens its outer side.
    s.Fill([&](float x, float y) { return std::fabs(RoundBox(x, y, cx, cy, hw + 2, hh + 2, radius + 2)) - 1.5f; },
           {1, 0.95f, 0.7f, 0.45f});
}

void Finger(Sheet& s) {
    // The hand is laid out on a 72 by 72 grid scaled by the shorter side, so it keeps its
    // proportions on an oblong sheet.
    const float u = std::min(s.w, s.h) / 72.0f;
    const Px skin{1.0f, 0.86f, 0.7f, 1}, line{0.35f, 0.2f, 0.15f, 1};
    const auto hand = [&](float x, float y, float grow) {
        // The pointing finger up and to the left, the fist below it.
        const float finger = RoundBox(x, y, 22 * u, 24 * u, 7 * u + grow, 20 * u + grow, 7 * u);
        const float fist = RoundBox(x, y, 38 * u, 52 * u, 22 * u + grow, 16 * u + grow, 9 * u);
        return std::min(finger, fist);
    };
    // The enlarged dark hand goes first; the skin then covers all but a rim 2 units wide, which is
    // left as the outline.
    s.Fill([&](float x, float y) { return hand(x, y, 2 * u); }, line);
    s.Fill([&](float x, float y) { return hand(x, y, 0); }, skin);
}

void Mascot(Sheet& s) {
    // The design size is 150 by 170 units, and the smaller ratio makes the whole figure fit.
    const float u = std::min(s.w / 150.0f, s.h / 170.0f);
    const float cx = s.w / 2.0f, cy = s.h * 0.55f;
    // A lump of coal with a glowing crack, two eyes and a smile.
    s.Fill([&](float x, float y) { return RoundBox(x, y, cx, cy, 62 * u, 64 * u, 30 * u); }, {0.12f, 0.11f, 0.14f, 1});
    s.Fill([&](float x, float y) { return RoundBox(x, y, cx - 14 * u, cy - 20 * u, 30 * u, 26 * u, 20 * u); },
           {0.25f, 0.24f, 0.3f, 1});
    s.Fill(
        [&](float x, float y) {
            // A slanted stroke: its middle is 42 units right of the centre at 48 units above it,
            // and shifts 0.4 left for each unit down. The 99 is a distance far outside, which cuts
            // the stroke to the stretch from 60 to 36 units above the centre.
            return std::fabs(x - cx - 42 * u + (y - cy + 48 * u) * 0.4f) - 2 * u +
                   (y < cy - 60 * u || y > cy - 36 * u ? 99.0f : 0.0f);
        },
        {1.0f, 0.45f, 0.1f, 1});
    for (float ex : {-22.0f, 22.0f}) {
        s.Fill([&](float x, float y) { return Circle(x, y, cx + ex * u, cy - 10 * u, 13 * u); }, {1, 1, 1, 1});
        // The pupil sits 3 units right of and 2 below the white's centre, so both eyes look the
        // same way.
        s.Fill([&](float x, float y) { return Circle(x, y, cx + ex * u + 3 * u, cy - 8 * u, 6 * u); },
               {0.1f, 0.1f, 0.1f, 1});
    }
    s.Fill(
        [&](float x, float y) {
            const float ring = std::fabs(Circle(x, y, cx, cy + 8 * u, 24 * u)) - 3 * u;
            // Only the part of the ring at least 20 units below the centre survives, which turns
            // the circle into a smile.
            return y < cy + 20 * u ? 99.0f : ring;
        },
        {1.0f, 0.55f, 0.2f, 1});
}

void Bubble(Sheet& s) {
    const float tail = s.h * 0.2f;
    const Px edge{0.3f, 0.22f, 0.4f, 1}, fill{1.0f, 0.98f, 0.92f, 1};
    const auto shape = [&](float x, float y, float grow) {
        // Moving the centre right by half the tail and narrowing by a whole tail puts the left
        // edge at tail + 3 and the right edge 3 pixels inside the sheet.
        const float box = RoundBox(x, y, s.w / 2.0f + tail / 2, (s.h - 4) / 2.0f, (s.w - tail) / 2.0f - 3 + grow,
                                   (s.h - 4) / 2.0f - 3 + grow, 18);
        // The tail points left, at the mascot.
        const float ty = s.h * 0.62f, d = std::fabs(y - ty) - (x - 2) * 0.45f + grow;
        // The wedge runs to tail + 6, 3 pixels into the box, so the two shapes join without a gap.
        const float t = x < tail + 6 ? std::max(d, 2 - x - grow) : 99.0f;
        return std::min(box, t);
    };
    s.Fill([&](float x, float y) { return shape(x, y, 2.5f); }, edge);
    s.Fill([&](float x, float y) { return shape(x, y, 0); }, fill);
}

} // namespace

std::optional<SpriteArt::Bitmap> TutorialArt(std::string_view id, int w, int h) {
    // Foreign ids leave before a sheet is allocated; an id shorter than six characters simply
    // fails the comparison.
    if (id.substr(0, 6) != "tutor_") return std::nullopt;
    Sheet s(w, h);
    // This radius equals the smaller half-size that HoleFrame uses, so the short sides are fully
    // round and a square sheet gives a circle. The custom frame has fixed 12 pixel corners
    // instead.
    if (id == "tutor_hole")
        HoleFrame(s, std::min(s.w, s.h) / 2.0f - 3);
    else if (id == "tutor_hole_custom")
        HoleFrame(s, 12);
    else if (id == "tutor_finger")
        Finger(s);
    else if (id == "tutor_mascot")
        Mascot(s);
    else if (id == "tutor_bubble")
        Bubble(s);
    else
        return std::nullopt;
    return s.Done();
}

} // namespace app::client
