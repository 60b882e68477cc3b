// Authoring of the battle pass: its button over the battle with a badge and the week's
// countdown, and its panel on the modal backdrop with the level ladder (normal and premium
// tracks), the extra reward and the pass quests. The pass and its quests
// sit on the managers object, so their counters and timers run with the panel closed.
#pragma once

#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BattlePassHandler;
class BPQuestHandler;
class BPQuestItem;
class BPRewardItem;
class BlackBack;
class DateTimeManager;
class InitializeManager;

namespace scene {

class MainScreen;

struct BattlePassRefs {
    BattlePassHandler* pass = nullptr;
    BPQuestHandler* quests = nullptr;
    engine::ui::Button* openButton = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* passTab = nullptr;
    engine::ui::Button* questTab = nullptr;
    engine::ui::Button* extra = nullptr;
    std::vector<BPRewardItem*> normal; // one per level
    std::vector<BPRewardItem*> premiumTiles;
    std::vector<BPQuestItem*> questItems;
    BlackBack* modal = nullptr;
};

// The button goes on `canvas` at the left of the battle, the panel under the canvas's
// modals. The pass starts on `init`'s event, before the clock's first events. Throws
// engine::AssetError when the authored pass is broken.
BattlePassRefs BuildBattlePass(engine::Object& canvas, MainScreen& screen, engine::Object& managers,
                               InitializeManager& init, DateTimeManager* clock);

} // namespace scene
