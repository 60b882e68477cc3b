// Authoring of the idle-reward screen: the entry button over the battle with its badge, the
// modal panel with the pool, its tiles and the two claims, and the bonus sub-panel.
#pragma once

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class ScrollList;
} // namespace ui
} // namespace engine
class BlackBack;
class DateTimeManager;
class IdleReward;
class IdleRewardHandler;
class InitializeManager;
class RewardAdService;

namespace scene {

class MainScreen;

struct IdleRefs {
    IdleReward* idle = nullptr;
    IdleRewardHandler* handler = nullptr;
    engine::ui::Button* entry = nullptr;
    BlackBack* panel = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* collect = nullptr;
    engine::ui::Button* bonus = nullptr;
    engine::ui::Button* watch = nullptr;
    engine::ui::Button* bonusClose = nullptr;
    engine::Object* bonusPanel = nullptr;
    engine::ui::ScrollList* accrued = nullptr;
};

// The entry goes on `canvas` beside the battle's buttons, the panel under its "Modals", the
// managers on `managers` (an object that stays active, so the pool grows with the panel
// closed); `init` runs the reward's start-up before the clock reports the time away. Claimed
// coins burst toward `coinCounter`.
// Throws engine::AssetError when the packages are broken.
IdleRefs BuildIdle(engine::Object& canvas, MainScreen& screen, engine::Object& managers, InitializeManager& init,
                   RewardAdService* ads, DateTimeManager* clock, engine::Vec2 coinCounter);

} // namespace scene
