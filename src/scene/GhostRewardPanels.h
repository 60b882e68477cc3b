// Authoring of the ghost event's reward pages: the roulette ("WHEEL"), the points ladder and
// the event pass ("PASS"), the event shop ("SHOP") and the event quests ("QUESTS"). The
// managers sit on the managers object, so they keep counting with the event screen closed.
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
class MultiRewardPanel;
class NotificationItem;
namespace quests {
class DailyQuest;
}
namespace ghostevent {
class GemMarketItem;
class GhostBPExtraRewardItem;
class GhostBPRewardItem;
class GhostBattlePassHandler;
class GhostPointManager;
class GhostQuestItem;
class GhostQuestManager;
class GhostRoulette;
class PointRewardItem;
} // namespace ghostevent

namespace scene {

// Where one page goes: its object, its content rectangle and its tab's badge (may be null).
struct GhostRewardPage {
    engine::Object* object = nullptr;
    engine::Rect rect;
    NotificationItem* badge = nullptr;
};

struct GhostRewardPages {
    GhostRewardPage wheel, pass, shop, quests;
    engine::ui::Button* close = nullptr;       // the event screen's close, held while the wheel turns
    quests::DailyQuest* dailyQuests = nullptr; // the event's daily quests, which count the spins
};

struct GhostRewardRefs {
    ghostevent::GhostRoulette* roulette = nullptr;
    ghostevent::GhostPointManager* points = nullptr;
    ghostevent::GhostBattlePassHandler* pass = nullptr;
    ghostevent::GhostQuestManager* quests = nullptr;
    std::vector<ghostevent::GemMarketItem*> shop;
    engine::ui::Button* spin = nullptr;
    engine::ui::Button* spinTen = nullptr;
    engine::ui::Button* superPrize = nullptr;
    MultiRewardPanel* multiReward = nullptr;
    engine::ui::Button* multiRewardClose = nullptr;
    std::vector<ghostevent::PointRewardItem*> spinRewards;
    std::vector<ghostevent::PointRewardItem*> ladder;
    std::vector<ghostevent::GhostBPRewardItem*> passTiles; // three per level, normal first
    ghostevent::GhostBPExtraRewardItem* extra = nullptr;
    engine::ui::Button* extraButton = nullptr;
    std::vector<ghostevent::GhostQuestItem*> questItems;
};

// Builds the four pages and their managers under `managers`, and starts them (the saved
// arrays created or lengthened, the widgets filled). Throws engine::AssetError when the
// authored event data is broken.
GhostRewardRefs BuildGhostRewards(const GhostRewardPages& pages, engine::Object& managers);

struct GhostEventRefs;

// The same on the event screen's pages "WHEEL", "PASS", "SHOP" and "QUESTS": the hub learns
// its roulette and its quests, the roulette counts spins for the event's daily quests, and
// the quests read the level just played from the event's battle.
GhostRewardRefs BuildGhostRewards(const GhostEventRefs& event, engine::Object& managers);

// The run report's line: roulette spins and super prize, pass level, ladder steps, shop
// purchases and event quests claimed. Empty when the scene under `root` has no event pages.
std::string GhostRewardReportText(const engine::Object* root);

} // namespace scene
