// The game's sprite ids and the drawings they stand for: each id is drawn by the art of its
// subject (art/), and the small looks of the renderer (poses, bars, toggles) live here too.
#include "app/client/SpriteArt.h"
#include "app/client/art/TutorialArt.h"

#include <algorithm>
#include <cmath>

#include "app/client/art/Art.h"

namespace app::client {

using namespace art;

// Turns a sprite id into pixels, and answers the questions that go with drawing it: pose, bar
// colours, blending and facing. Draw offers the id to the tutorial art first and otherwise runs it
// through the long chain in DrawId; Knows takes the same route on a tiny canvas to see whether a
// real drawing came out. The rarity colours are the one piece of state set here, a shared map that
// should be filled before the backs are drawn. The pose and look functions depend on their
// arguments alone.
engine::Color SpriteArt::Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return engine::Color::Clear();
    const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    // The narrowing casts keep the low byte of each shift: 0x80FF4020 gives red 0xFF, green 0x40,
    // blue 0x20 and alpha 0x80.
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

// Replaces the whole map rather than merging into it, so a rarity left out loses its earlier
// colour. Bitmaps already returned own their pixels and do not change.
void SpriteArt::SetRarityColors(std::map<std::string, engine::Color, std::less<>> backs) {
    RarityColors() = std::move(backs);
}

namespace {

// The first match wins, so narrow names must stand before the prefixes that would swallow them:
// "enemy_ranged" before "enemy", "boss_timer" before "boss", "icon_coin" before "icon_". The bool
// helpers draw as part of being asked, which is why their branches are empty; a false answer
// passes the id on to the next test.
void DrawId(Canvas& c, std::string_view id) {
    const int n = Suffix(id);
    if (id == "white" || id == "transition_back")
        c.Rect(0, 0, c.W(), c.H(), Solid(C(255, 255, 255)));
    else if (Starts(id, "sky"))
        Sky(c, n);
    else if (Starts(id, "far"))
        Far(c, n);
    else if (Starts(id, "ground"))
        Ground(c, n);
    else if (id == "wind")
        Wind(c);
    else if (id == "hero")
        Hero(c);
    else if (Starts(id, "enemy_ranged"))
        Ranged(c, n);
    else if (Starts(id, "enemy"))
        Melee(c, n);
    else if (Starts(id, "boss_timer"))
        Bar(c, C(255, 130, 90), C(200, 40, 36), false);
    else if (Starts(id, "boss"))
        Boss(c, n);
    else if (id == "hit_flash")
        Flash(c);
    else if (id == "arrow")
        Arrow(c);
    else if (id == "bolt")
        Bolt(c);
    else if (id == "hit_spark")
        Spark(c, C(255, 255, 230), C(255, 200, 60));
    else if (id == "bolt_spark")
        Spark(c, C(255, 240, 255), C(190, 90, 255));
    else if (id == "lair_hit_spark")
        Spark(c, C(235, 255, 235), C(80, 220, 110));
    else if (Starts(id, "arrow_trail") || Starts(id, "trail"))
        Trail(c);
    else if (Starts(id, "death") || id == "smoke")
        Puff(c);
    else if (id == "coin" || id == "icon_coin" || id == "coins")
        Coin(c);
    else if (id == "gem" || id == "icon_gem" || id == "gems")
        Gem(c);
    else if (id == "badge")
        Badge(c);
    else if (id == "bar_back")
        Bar(c, {}, {}, true);
    else if (Starts(id, "bar_fill"))
        Bar(c, C(140, 236, 100), C(56, 168, 50), false);
    else if (Starts(id, "difficulty"))
        Difficulty(c, n);
    else if (Starts(id, "fight_boss"))
        Banner(c);
    else if (Starts(id, "transition"))
        Portal(c, n);
    else if (id == "loading_back")
        LoadingBack(c);
    else if (id == "panel_back" || Starts(id, "panel") || Starts(id, "popup"))
        Panel(c);
    else if (id == "shelf_back") {
        // The shelf under the battle is opaque: it is copied, not blended, every frame.
        c.Rect(0, 0, c.W(), c.H(), VGrad(C(52, 46, 86), C(30, 26, 50), 0, c.H()));
        c.Rect(0, 0, c.W(), 3, Solid(C(20, 16, 34)));
    } else if (id == "bar_currency") {
        c.Rect(0, 0, c.W(), c.H(), VGrad(C(56, 46, 84), C(34, 28, 54), 0, c.H()));
        c.Rect(0, 0, c.W(), 2, Solid(C(255, 210, 110, 200)));
        c.Rect(0, c.H() - 2, c.W(), 2, Solid(C(12, 8, 20, 255)));
    } else if (IsTreeArt(id))
        TreeArt(c, id);
    else if (Starts(id, "mine_") || id == "firefly" || id == "icon_mine")
        MineArt(c, id);
    else if (Starts(id, "pw_"))
        PowerIcon(c, id.substr(3));
    else if (Starts(id, "bless_"))
        BlessIcon(c, id.substr(6));
    else if (id == "activate_blessing") {
        c.Ring(c.W() / 2, c.H() / 2, c.M() * 0.44f, c.M() * 0.08f, Solid(C(255, 220, 90, 230)));
        c.Circle(c.W() / 2, c.H() / 2, c.M() * 0.4f,
                 RGrad(C(255, 230, 120, 120), C(255, 230, 120, 0), c.W() / 2, c.H() / 2, c.M() * 0.4f));
    } else if (id == "arrow_up")
        Arrowhead(c, c.W() / 2, c.H() / 2, c.M() * 0.9f, true, C(90, 220, 90));
    else if (id == "arrow_down")
        Arrowhead(c, c.W() / 2, c.H() / 2, c.M() * 0.9f, false, C(236, 70, 60));
    else if (id == "icon_check") {
        c.Circle(c.W() / 2, c.H() / 2, c.M() / 2 - 1, Solid(C(40, 140, 60)));
        Check(c, c.W() / 2, c.H() / 2, c.M() * 0.6f, C(255, 255, 255));
    } else if (id == "marker_active") {
        c.Circle(c.W() / 2, c.H() / 2, c.M() / 2,
                 RGrad(C(140, 255, 140, 255), C(40, 200, 80, 0), c.W() / 2, c.H() / 2, c.M() / 2));
        c.Circle(c.W() / 2, c.H() / 2, c.M() * 0.2f, Solid(C(220, 255, 220)));
    } else if (id == "row_vip") {
        Row(c, false);
        // A gold wash at alpha 50 lets the ordinary row show through. The corner radius grows with
        // the height up to a limit: a row 40 high gets 10, one of 48 or more gets 12.
        c.RoundRect(2, 2, c.W() - 4, c.H() - 4, std::min(c.H() * 0.25f, 12.0f), Solid(C(255, 200, 60, 50)));
    } else if (id == "row_highlight")
        Row(c, true);
    else if (Starts(id, "row"))
        Row(c, false);
    else if (Starts(id, "button"))
        Button(c, ButtonColor(id));
    else if (Starts(id, "petshot"))
        PetShot(c, n);
    else if (GearArt(c, id))
        ;
    else if (GhostArt(c, id))
        ;
    else if (BonusArt(c, id))
        ;
    else if (RankArt(c, id))
        ;
    else if (GhostRewardArt(c, id))
        ;
    else if (HeroArt(c, id))
        ;
    else if (Starts(id, "skill_") && SkillArt(c, id.substr(6)))
        ;
    else if (Starts(id, "relic_") || id == "icon_relics" || id == "lock") {
        if (!RelicArt(c, id)) Unknown(c, id);
    } else if (Starts(id, "icon_") && DungeonIcon(c, id.substr(5)))
        ;
    else if (Starts(id, "icon_"))
        Icon(c, id.substr(5));
    else if (Starts(id, "back_"))
        RarityBack(c, id);
    else if (id == "circle")
        c.Circle(c.W() / 2, c.H() / 2, c.M() / 2, Solid(C(255, 255, 255)));
    else if (id == "pill")
        c.RoundRect(0, 0, c.W(), c.H(), c.H() / 2, VGrad(C(255, 255, 255), C(200, 200, 200), 0, c.H()));
    else if (id == "slider_fill")
        c.RoundRect(0, 0, c.W(), c.H(), c.H() / 2, VGrad(C(255, 255, 255), C(190, 190, 190), 0, c.H()));
    else if (id == "knob") {
        const float r = c.M() / 2;
        // The shadow sits one pixel low with radius r - 1, so it reaches exactly r below the
        // centre and shows as a thin rim under the smaller face.
        c.Circle(c.W() / 2, c.H() / 2 + 1, r - 1, Solid(C(0, 0, 0, 90)));
        c.Circle(c.W() / 2, c.H() / 2, r - 2,
                 RGrad(C(255, 255, 255), C(210, 214, 228), c.W() / 2 - r * 0.3f, c.H() / 2 - r * 0.3f, r * 1.4f));
    } else
        Unknown(c, id);
}

} // namespace

SpriteArt::Bitmap SpriteArt::Draw(std::string_view id, int w, int h) {
    // An id the tutorial art accepts never reaches DrawId, even if a branch there would match it.
    if (auto tutorial = TutorialArt(id, w, h)) return *std::move(tutorial);
    Canvas c(w, h);
    DrawId(c, id);
    return c.Done();
}

bool SpriteArt::Knows(std::string_view id) {
    if (TutorialArt(id, 4, 4)) return true;
    Canvas c(4, 4);
    DrawId(c, id);
    return !c.standIn;
}

// One-shot tracks follow k, the progress clamped to 0..1, and so hold their last pose once time
// runs past the duration. Idle and walking use the raw time and keep cycling. The id matters only
// on the "start" track, where the mine tools must be tested before the general banner case. An
// unknown track leaves the sprite at rest.
SpriteArt::Pose SpriteArt::PoseFor(std::string_view track, float time, float duration, std::string_view id) {
    Pose p;
    // A zero or tiny duration counts as half a second, which keeps the division below finite.
    const float d = duration > 0.01f ? duration : 0.5f;
    const float k = std::clamp(time / d, 0.0f, 1.0f);
    if (track == "start" && id == "mine_axe") {
        // Raised over the cell, a strike, and back.
        p.offset = {8, -10};
        // The pieces meet at their ends: 0 to -55 degrees at k 0.45, on to 35 at 0.6, then back to
        // 0 at 1.
        if (k < 0.45f)
            p.rotation = -55 * k / 0.45f;
        else if (k < 0.6f)
            p.rotation = -55 + 90 * (k - 0.45f) / 0.15f;
        else
            p.rotation = 35 * (1 - (k - 0.6f) / 0.4f);
        p.alpha = k > 0.85f ? 1 - (k - 0.85f) / 0.15f : 1;
    } else if (track == "start" && id == "mine_bomb") {
        // The fuse burns: it shakes and swells, then bursts.
        p.rotation = 10 * std::sin(k * 40);
        // Swells from 1 to 1.3 by k 0.7, then much faster to 2.5 at the end, while the fade starts
        // at that same 0.7.
        const float grow = k < 0.7f ? 1 + 0.3f * k / 0.7f : 1.3f + 1.2f * (k - 0.7f) / 0.3f;
        p.scale = {grow, grow};
        p.alpha = k > 0.7f ? 1 - (k - 0.7f) / 0.3f : 1;
    } else if (track == "start" && id == "mine_shears") {
        // Snipping all the way down.
        p.rotation = 20 * std::sin(2 * kPi * 6 * k);
        // The absolute value widens the shears at both extremes of a swing, so six swings give
        // twelve openings of up to 1.1.
        p.scale = {1 + 0.1f * std::fabs(std::sin(2 * kPi * 6 * k)), 1};
        p.alpha = k > 0.9f ? 1 - (k - 0.9f) / 0.1f : 1;
    } else if (track == "idle") {
        // One breath lasts the track's duration but at least 0.9 seconds, so a short track does
        // not make the sprite pant.
        const float b = std::sin(2 * kPi * time / std::max(d, 0.9f));
        // Width and height move in opposite directions, 0.988 by 1.025 at the peak, so the body
        // seems to keep its volume.
        p.scale = {1 - 0.012f * b, 1 + 0.025f * b};
    } else if (track == "walk" || track == "run" || track == "dash") {
        const float ph = 2 * kPi * time / std::max(d, 0.3f);
        // The absolute value gives two hops per cycle against one full sway, a hop for each step.
        p.offset.y = -3.5f * std::fabs(std::sin(ph));
        p.rotation = 3.5f * std::sin(ph);
    } else if (track == "attack") {
        // Wind up, strike, recover.
        if (k < 0.4f) {
            p.rotation = -7 * k / 0.4f;
            p.offset.x = -2 * k / 0.4f;
        } else if (k < 0.6f) {
            // Continues from the wind-up's end at -7 degrees and -2 points, and reaches 6 and 5,
            // where the recovery begins. Changing one of these numbers without its neighbour makes
            // the sprite jump.
            const float t = (k - 0.4f) / 0.2f;
            p.rotation = -7 + 13 * t;
            p.offset.x = -2 + 7 * t;
        } else {
            const float t = (k - 0.6f) / 0.4f;
            p.rotation = 6 * (1 - t);
            p.offset.x = 5 * (1 - t);
        }
    } else if (track == "hit") {
        // The knock is strongest on the first frame and eases back to rest.
        p.offset.x = -5 * (1 - k);
        p.scale = {1 + 0.06f * (1 - k), 1 - 0.04f * (1 - k)};
    } else if (track == "death") {
        // The fall is complete at k 0.625 and the fade begins at 0.5, so a finished track leaves
        // the sprite invisible.
        p.rotation = -75 * std::min(1.0f, k * 1.6f);
        p.offset = {-8 * k, 0};
        p.alpha = 1 - std::max(0.0f, (k - 0.5f) * 2);
    } else if (track == "start") {
        // A banner pops in, settles, and fades at the end.
        p.scale = k < 0.25f ? engine::Vec2{0.3f + 3.4f * k, 0.3f + 3.4f * k}
                            : (k < 0.4f ? engine::Vec2{1.15f - (k - 0.25f), 1.15f - (k - 0.25f)} : engine::Vec2{1, 1});
        // The scale has settled by now: it grew from 0.3 to 1.15 at k 0.25 and shrank to 1 at 0.4.
        p.alpha = k > 0.85f ? 1 - (k - 0.85f) / 0.15f : 1;
    }
    return p;
}

SpriteArt::BarLook SpriteArt::SliderLook(std::string_view objectName, std::string_view ownerName, bool interactable,
                                         bool stacked) {
    BarLook look;
    look.track = {20, 16, 28, 220};
    // Sliders the player can move return here, so the names and stacking affect only the display
    // bars.
    if (interactable) {
        look.track = {38, 32, 62, 255};
        look.fill = {110, 180, 255, 255};
        look.knob = {250, 250, 255, 255};
        look.showKnob = true;
        return look;
    }
    // Stacked bars lie over one another, and a track on the upper one would cover the fill
    // beneath.
    look.showTrack = !stacked;
    // Tested before the owner, so the hero's damage trail has the same colour as an enemy's.
    if (objectName == "Damage")
        look.fill = {255, 236, 170, 255}; // the trail a hit leaves before the bar catches up
    else if (ownerName == "Hero")
        look.fill = {96, 222, 96, 255};
    else
        look.fill = {244, 84, 36, 255}; // orange-red: apart from the enemies' own crimson
    return look;
}

// "spark" counts anywhere in the id, which takes in "lair_hit_spark" as well as "hit_spark".
// "transition_back" is left out because it is a plain white fill, and adding that would turn
// everything under it white.
bool SpriteArt::Additive(std::string_view id) {
    return id == "hit_flash" || id == "bolt" || id.find("spark") != std::string_view::npos ||
           (Starts(id, "skill_") &&
            (id.find("glow") != std::string_view::npos || id.find("aura") != std::string_view::npos)) ||
           (Starts(id, "transition_") && id != "transition_back");
}

// The "enemy" prefix covers the ranged ones too; "boss_timer" is a bar and has no facing.
bool SpriteArt::FacesLeft(std::string_view id) {
    return Starts(id, "enemy") || (Starts(id, "boss") && !Starts(id, "boss_timer"));
}

engine::Color SpriteArt::ToggleColor(bool on) {
    return on ? engine::Color{76, 196, 96, 255} : engine::Color{88, 82, 110, 255};
}

} // namespace app::client
