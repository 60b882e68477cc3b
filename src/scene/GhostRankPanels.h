// Authoring of the ghost event's "RANK" page (the leaderboard: the top rows, the player's
// own row and position, the reward tiers, the claim button with its badge and the
// countdown) and its "TRADE" page (the exchange of ghost coins into pass points). Their
// managers sit on the managers object, so the rivals gain with the event screen closed.
#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class DateTimeManager;
class InitializeManager;
class NotificationItem;
namespace ghostevent {
class ChangeCurrencyManager;
class LeaderBordManager;
class LeaderItem;
} // namespace ghostevent

namespace scene {

struct GhostEventRefs;

struct GhostRankRefs {
    ghostevent::LeaderBordManager* leaders = nullptr;
    ghostevent::ChangeCurrencyManager* exchange = nullptr;
    std::vector<ghostevent::LeaderItem*> rows;
    ghostevent::LeaderItem* playerRow = nullptr;
    engine::ui::Button* claim = nullptr;
    engine::ui::Button* plusOne = nullptr;
    engine::ui::Button* plusTen = nullptr;
    engine::ui::Button* minusTen = nullptr;
    engine::ui::Button* minusOne = nullptr;
    engine::ui::Button* send = nullptr;
    engine::ui::Button* rankTab = nullptr;  // the page's tab, when the event screen has one
    engine::ui::Button* tradeTab = nullptr; // likewise
};

// Where a page goes: its object, its content rectangle, its tab button and the badge on
// the tab (either may be null).
struct GhostPageSlot {
    engine::Object* page = nullptr;
    engine::Rect rect;
    engine::ui::Button* tab = nullptr;
    NotificationItem* badge = nullptr;
};

// The leaderboard starts on `init`'s event, before the clock's first events. Throws
// engine::AssetError when the authored cast or tiers are broken.
GhostRankRefs BuildGhostRank(const GhostPageSlot& rank, const GhostPageSlot& trade, engine::Object& managers,
                             InitializeManager& init, DateTimeManager* clock);
// The same on the event screen's "RANK" and "TRADE" pages; the hub gets the leaderboard.
GhostRankRefs BuildGhostRank(const GhostEventRefs& ghost, engine::Object& managers, InitializeManager& init,
                             DateTimeManager* clock);

} // namespace scene
