// Authoring of the relic screens: the search screen with its seven type cells, the reveal of
// a found relic, the relic panel of one type, the collection view, and the entry button.
#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BlackBack;
class EnemyBase;
class ChoseRelicPanel;
class FindRelicPanel;
class InitializeManager;
class MultiCloser;
class NotificationItem;
class RelicBase;
class RelicCell;
class RelicCollection;
class ShowRelicAnimation;

namespace scene {

class MainScreen;

// The band the entry button takes at the foot of its tab.
inline constexpr float kRelicEntryHeight = 52;

struct RelicRefs {
    RelicBase* base = nullptr;
    FindRelicPanel* find = nullptr;
    ChoseRelicPanel* chose = nullptr;
    RelicCollection* collection = nullptr;
    ShowRelicAnimation* reveal = nullptr;
    std::vector<RelicCell*> cells;
    engine::ui::Button* entry = nullptr;
    engine::ui::Button* search = nullptr;
    engine::ui::Button* collectionButton = nullptr;
    engine::ui::Button* revealClose = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* typeClose = nullptr;
    engine::ui::Button* collectionClose = nullptr;
    engine::ui::Button* enhance = nullptr;
    engine::ui::Button* equip = nullptr;
    engine::ui::Button* next = nullptr;
    engine::ui::Button* previous = nullptr;
    std::vector<engine::ui::Button*> slots; // the relic panel's four
    BlackBack* panel = nullptr;
    BlackBack* typePanel = nullptr;
    BlackBack* collectionPanel = nullptr;
    BlackBack* revealPanel = nullptr;
};

// Puts the entry button at `entry` under `entryParent`, its badge holding `tabBadge` on
// (when given), the panels under `modals` (made modal by `screen`), and the catalogue and
// search on `managers`, an object that stays active, so the equipped relics work with every
// panel closed. The search screen fills itself when `init` raises its start-up event. The
// skills relics fire are made under `skills` (the battle's skill layer) and aim at `enemies`;
// without a skill layer those relics fire nothing.
RelicRefs BuildRelics(MainScreen& screen, engine::Object& modals, engine::Object& entryParent, engine::Rect entry,
                      NotificationItem* tabBadge, engine::Object& managers, InitializeManager& init,
                      engine::Object* skills = nullptr, EnemyBase* enemies = nullptr);

// The relics found by rarity, their levels and the game speed the relics set, for the report.
std::string RelicReportText(const engine::Object* root);

} // namespace scene
