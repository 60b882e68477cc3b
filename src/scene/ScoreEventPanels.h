// Authoring of the score event: its entry button over the battle with the week's "d h" and a
// badge, and its panel on the modal backdrop with the points, the event's own bonus and the
// milestone ladder. The handler sits on the managers object, so the cooldown and the
// placement count run with the panel closed.
#pragma once

#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BlackBack;
class DateTimeManager;
class InitializeManager;
class RewardAdService;
namespace scoreevent {
class EventRewardUIItem;
class GameEvenHandler;
} // namespace scoreevent

namespace scene {

class MainScreen;

struct ScoreEventRefs {
    scoreevent::GameEvenHandler* handler = nullptr;
    engine::ui::Button* openButton = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* bonusButton = nullptr; // the event's own bonus
    std::vector<scoreevent::EventRewardUIItem*> rewards;
    BlackBack* modal = nullptr;
};

// The button goes on `canvas` over the battle, the panel under the canvas's modals. The
// handler hears the clock from `init`'s event, before the clock's first events. Throws
// engine::AssetError when the authored ladder is broken.
ScoreEventRefs BuildScoreEvent(engine::Object& canvas, MainScreen& screen, engine::Object& managers,
                               InitializeManager& init, RewardAdService* ads, DateTimeManager* clock);

} // namespace scene
