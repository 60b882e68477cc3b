// Authoring of the mine: its managers on an object that stays active, the modal mine panel
// with the grid, tools, stocks, depth and quest rows, the no-axe panel, and the button on
// the battle screen that opens it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BlackBack;
class DateTimeManager;
class DepthManager;
class MineCurrencyManager;
class MineManager;
class MineQuestManager;
class RewardAdService;

namespace scene {

class MainScreen;

struct MineRefs {
    MineManager* mine = nullptr;
    MineCurrencyManager* stocks = nullptr;
    DepthManager* depth = nullptr;
    MineQuestManager* quests = nullptr;
    engine::ui::Button* openButton = nullptr; // on the battle screen
    engine::ui::Button* closeButton = nullptr;
    engine::Object* panel = nullptr;
    BlackBack* modal = nullptr;
    std::vector<engine::ui::Button*> toolButtons; // axe, bomb, shears
    std::vector<engine::ui::Button*> adButtons;   // axe, bomb, shears
    std::vector<engine::ui::Button*> cellButtons; // by cell, in the order the cells were made
    engine::ui::Button* depthRewardButton = nullptr;
    engine::ui::Button* questRewardButton = nullptr;
};

// Builds the mine under `canvas` (panel in its "Modals" layer, opened from a button over
// the battle view) and its managers under `managers`. Throws engine::AssetError when the
// authored mine data are broken. Call MineManager::Init at start-up, before the clock
// reports the time away.
MineRefs BuildMine(engine::Object& canvas, engine::Object& managers, MainScreen& screen, RewardAdService* ads,
                   DateTimeManager* clock);

// The run report's mine line, from the mine under `root` (empty when there is none).
std::string MineReportText(const engine::Object* root);

} // namespace scene
