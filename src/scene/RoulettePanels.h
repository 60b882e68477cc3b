// Authoring of the daily roulette: its button over the battle with a badge, and the wheel's
// panel on the modal backdrop. The wheel's behaviour sits on the managers object, so its
// cooldown runs with the panel closed.
#pragma once

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BlackBack;
class DateTimeManager;
class RewardAdService;
class Roulete;

namespace scene {

class MainScreen;

struct RouletteRefs {
    Roulete* wheel = nullptr;
    engine::ui::Button* openButton = nullptr;
    engine::ui::Button* spin = nullptr;
    engine::ui::Button* watch = nullptr;
    engine::ui::Button* close = nullptr;
    BlackBack* modal = nullptr;
};

// The button goes on `canvas` over the battle's top-left corner, the panel under `modals`.
// Throws engine::AssetError when the authored wheel is broken.
RouletteRefs BuildRoulette(engine::Object& canvas, engine::Object& modals, MainScreen& screen, engine::Object& managers,
                           RewardAdService* ads, DateTimeManager* clock);

} // namespace scene
