// Authoring of the ghost event's screen: its entry button on the battle screen with the
// event's countdown, and the full-height modal panel with its close button, the countdown
// and a row of tabs, one page each. The event's hub and its battle sit on the managers
// object and on the battle page; other parts of the event fill their own pages, found here
// by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class BlackBack;
class DateTimeManager;
class InitializeManager;
class NotificationItem;
class RewardAdService;
class SoftLockManager;
namespace ghostevent {
class GhostBase;
class GhostEnemySpawner;
class GhostEventData;
class GhostEventManager;
class GhostFinishManager;
class GhostHero;
class GhostLevelManager;
class GhostPowerHit;
class GhostWeaponManager;
} // namespace ghostevent
namespace quests {
class DailyQuest;
class DailyQuestItem;
} // namespace quests

namespace scene {

class MainScreen;
struct BattleRefs;

// The pages of the event screen, in the order of their tabs.
inline constexpr const char* kGhostPages[] = {"BATTLE", "WHEEL", "PASS", "SHOP", "QUESTS", "DAILY", "RANK", "TRADE"};

struct GhostEventPage {
    std::string name;                  // one of kGhostPages
    engine::Object* page = nullptr;    // shown while its tab is chosen; content goes here
    engine::Rect contentRect;          // where the page's content is laid out
    engine::ui::Button* tab = nullptr; // chooses the page
    NotificationItem* badge = nullptr; // on the tab; it also lights the entry's badge
};

// The battle page: the level choice with the weapons, the field, the result.
struct GhostBattleRefs {
    ghostevent::GhostEventData* data = nullptr;
    ghostevent::GhostLevelManager* levels = nullptr;
    ghostevent::GhostFinishManager* finish = nullptr;
    ghostevent::GhostEnemySpawner* spawner = nullptr;
    ghostevent::GhostBase* base = nullptr;
    ghostevent::GhostHero* hero = nullptr;
    ghostevent::GhostPowerHit* power = nullptr;
    ghostevent::GhostWeaponManager* weapons = nullptr;
    engine::ui::Image* field = nullptr; // a press here is a tap strike
    engine::Object* choicePanel = nullptr;
    engine::Object* resultPanel = nullptr;
    engine::ui::Button* start = nullptr;
    engine::ui::Button* leave = nullptr;
    engine::ui::Button* again = nullptr;
    engine::ui::Button* toLevels = nullptr;
    engine::ui::Button* powerButton = nullptr;
    std::vector<engine::ui::Button*> levelButtons;  // level 0 first
    std::vector<engine::ui::Button*> weaponButtons; // in the weapons' order
};

struct GhostEventRefs {
    ghostevent::GhostEventManager* manager = nullptr; // the hub, on the managers object
    engine::Object* panel = nullptr;                  // the event screen
    BlackBack* modal = nullptr;
    engine::ui::Button* entry = nullptr;   // on the battle screen
    engine::ui::Text* entryTime = nullptr; // the countdown under the entry
    NotificationItem* entryBadge = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Text* timeText = nullptr;   // the countdown on the screen
    engine::Object* presentation = nullptr; // the event's presentation, over the pages
    engine::ui::Button* presentationOk = nullptr;
    std::vector<GhostEventPage> pages;   // one per kGhostPages entry
    quests::DailyQuest* daily = nullptr; // the event's daily quests
    std::vector<quests::DailyQuestItem*> dailyRows;
    GhostBattleRefs battle;

    // The page of that name, or null.
    const GhostEventPage* Page(std::string_view name) const;
};

// The entry goes on `canvas` with the battle's buttons, the panel under its "Modals", the
// hub and the event's daily quests on `managers`; `init` sets them up before the clock's
// first events. The event opens with the lock named "ghost event" of `locks`.
// Throws engine::AssetError when the event's authored data is broken.
GhostEventRefs BuildGhostEvent(engine::Object& canvas, MainScreen& screen, engine::Object& managers,
                               InitializeManager& init, DateTimeManager* clock, RewardAdService* ads,
                               SoftLockManager* locks, BattleRefs& battle);

// The battle page's content on `page`, its parts wired to `hub`; the main battle of
// `battle` waits while a level runs. Throws engine::AssetError when the battle's authored
// data is broken.
GhostBattleRefs BuildGhostBattle(const GhostEventPage& page, ghostevent::GhostEventManager& hub, BattleRefs& battle);

// The event's lines of the run report: its days, the levels won with their stars and
// records; empty when the scene has no event.
std::string GhostEventReportText(const engine::Object* root);

// Shows the page of that name and marks its tab chosen (what a press on the tab does).
void ShowGhostPage(const GhostEventRefs& refs, std::string_view name);

} // namespace scene
