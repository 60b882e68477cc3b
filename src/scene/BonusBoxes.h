// Authoring of the flying bonus boxes: the two boxes over the battle and their banners on
// the modal backdrop, with the scheduler on the managers object.
#pragma once

#include <array>

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class DateTimeManager;
class FlyBoxManager;
class RewardAdService;

namespace scene {

class MainScreen;

struct BonusBoxRefs {
    FlyBoxManager* manager = nullptr;
    std::array<engine::ui::Button*, 2> claim{}; // on the banners: gems, coins
    std::array<engine::ui::Button*, 2> close{};
};

// Throws engine::AssetError when the authored boxes are broken.
BonusBoxRefs BuildBonusBoxes(engine::Object& battleView, engine::Object& modals, MainScreen& screen,
                             engine::Object& managers, RewardAdService* ads, DateTimeManager* clock);

} // namespace scene
