// Authoring of the dungeons: the hub rows in the Dungeons tab, the start panel and the win
// panel on the backdrop, the cover over the battle during a run, and the three mode drivers
// with their arenas in the battle.
#pragma once

#include <vector>

#include "dungeons/DungeonAsset.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class DateTimeManager;
class DungeHandler;
class MultiCloser;
class RewardAdService;

namespace scene {

class MainScreen;
struct BattleRefs;
struct PanelRefs;

struct DungeonRefs {
    DungeHandler* handler = nullptr;
    std::vector<engine::ui::Button*> enterButtons; // one per dungeon, on the hub
    engine::ui::Button* startButton = nullptr;     // on the start panel
    engine::ui::Button* levelUp = nullptr;
    engine::ui::Button* levelDown = nullptr;
    engine::Object* startPanel = nullptr;
    engine::Object* rewardPanel = nullptr;
    engine::ui::Button* rewardClose = nullptr;
    engine::ui::Button* again = nullptr; // on the win panel: the same dungeon and level again
    engine::Object* cap = nullptr;
    engine::ui::Text* refillText = nullptr;   // the countdown on the start panel
    engine::ui::Button* panelClose = nullptr; // the start panel's X
    std::vector<DungeonAsset> assets;
};

// The hub's managers sit on `managers` (always active); the panels are views. Throws
// engine::AssetError when the authored dungeons are broken.
DungeonRefs BuildDungeons(const PanelRefs& tab, engine::Object& modals, MainScreen& screen, BattleRefs& battle,
                          engine::Object& managers, RewardAdService* ads, DateTimeManager* clock);

} // namespace scene
