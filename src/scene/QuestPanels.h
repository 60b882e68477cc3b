// Authoring of the quests: the main quest banner over the battle with its claim button, the
// daily quests' entry beside it with its badge, and their modal list with its countdown.
#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"
#include "quests/DailyQuest.h"

namespace engine {
class Object;
namespace ui {
class Button;
class ScrollList;
} // namespace ui
} // namespace engine
class BlackBack;
class DateTimeManager;
class GeneralQuest;
class InitializeManager;
class MultiCloser;
class RewardAdService;
class SoftLockManager;
namespace quests {
class DailyQuestItem;
} // namespace quests

namespace scene {

class MainScreen;
struct MainScreenRefs;

struct QuestRefs {
    GeneralQuest* general = nullptr;
    engine::Object* banner = nullptr;
    engine::ui::Button* bannerButton = nullptr; // how-to while the goal is open, then the claim
    quests::DailyQuest* daily = nullptr;
    engine::ui::Button* dailyEntry = nullptr;
    BlackBack* dailyPanel = nullptr;
    engine::ui::Button* dailyClose = nullptr;
    engine::ui::ScrollList* dailyList = nullptr;
    std::vector<quests::DailyQuestItem*> dailyRows;
};

// The banner and the entry go on the screen's canvas with the battle's buttons, the list
// under its "Modals", the managers on `managers` (active all the time, so the counters run
// with the list closed). `init` sets them up before the clock's first new day; each claim
// lets `locks` open what waits on the quest line. The how-to presses open the tabs of
// `screen` where each goal is worked on.
// Throws engine::AssetError when the quest lists are broken.
QuestRefs BuildQuests(const MainScreenRefs& screen, engine::Object& managers, InitializeManager& init,
                      RewardAdService* ads, DateTimeManager* clock, SoftLockManager* locks);

// A daily quest list of the asset folder, checked; throws engine::AssetError when broken.
std::vector<quests::DailyQuest::DailyQData> LoadDailyQuests(const std::string& folder);

// One row of a daily quest list, named `name`, at `r` in `list`: what the main list and the
// ghost event's list show their quests with.
quests::DailyQuestItem* DailyQuestRow(engine::Object& list, engine::Rect r, const std::string& name);

// The quests' lines of the run report: claims of this run and the quest reached.
std::string QuestReportText(const engine::Object* root);

} // namespace scene
