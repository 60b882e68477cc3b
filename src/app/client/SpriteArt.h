// Every drawing of the game, made from sprite ids: backgrounds, hero, enemies, bosses,
// projectiles, loot, effects, panels, buttons, bars, badges and icons, rasterised into
// bitmaps with shapes, gradients and outlines (drawn by the art of each subject in art/).
// Real art can replace any id here later. It also holds the small looks the renderer needs
// besides bitmaps (bar colours, poses of animated sprites), so that every visual choice
// goes through this one interface.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace app::client {

class SpriteArt {
public:
    struct Bitmap {
        int w = 0, h = 0;
        std::vector<uint32_t> pixels; // 0xAARRGGBB, straight alpha, rows top to bottom
        bool opaque = false;          // every pixel has alpha 255: can be copied without blending
        engine::Color At(int x, int y) const;
    };
    // `id` drawn to fill w x h pixels.
    static Bitmap Draw(std::string_view id, int w, int h);
    // Whether `id` has a drawing of its own rather than the stand-in for an unknown id.
    static bool Knows(std::string_view id);

    // Rarity backs ("back_epic", ...) take the authored rarity colours when given.
    static void SetRarityColors(std::map<std::string, engine::Color, std::less<>> backs);

    // The colours the screenshot checks look for: the hero's tunic, the enemies' bodies.
    static constexpr engine::Color kHeroColor{38, 118, 236, 255};
    static constexpr engine::Color kMeleeColor{206, 48, 58, 255};
    static constexpr engine::Color kRangedColor{132, 62, 196, 255};

    // A world sprite's pose while its skeleton plays a track: an offset in canvas points,
    // a turn in degrees, a scale and an opacity, from the track's name and time (and, for
    // the few sprites that move their own way, the sprite's id).
    struct Pose {
        engine::Vec2 offset;
        float rotation = 0;
        engine::Vec2 scale{1, 1};
        float alpha = 1;
    };
    static Pose PoseFor(std::string_view track, float time, float duration, std::string_view id = {});

    // How a slider is drawn: health bars (stacked damage and health sliders) and the
    // settings' volume sliders.
    struct BarLook {
        engine::Color track, fill, knob;
        bool showTrack = true;
        bool showKnob = false;
    };
    static BarLook SliderLook(std::string_view objectName, std::string_view ownerName, bool interactable, bool stacked);
    // Glows and sparks add light instead of covering what lies under them.
    static bool Additive(std::string_view id);
    // Drawn facing left (enemies walk in from the right); poses mirror for them.
    static bool FacesLeft(std::string_view id);
    // Toggle and default-button colours.
    static engine::Color ToggleColor(bool on);
    static constexpr std::string_view kDefaultButton = "button_blue";
    static constexpr engine::Color kLetterbox{12, 10, 22, 255};
    static constexpr engine::Color kClear{24, 20, 38, 255};
};

} // namespace app::client
