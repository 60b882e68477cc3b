// Authoring of the summoning and equipment screens: the Summon tab with its summoners, the
// reveal panel and the advertisement pop-up; the Gear tab with the storages, the equip slots
// and the item card. The manager behind them lives on the managers object.
#pragma once

#include <array>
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
class MultiCloser;
class RewardAdService;
class SummonManager;

namespace scene {

class MainScreen;
struct PanelRefs;

struct SummonRefs {
    SummonManager* manager = nullptr;
    MultiCloser* summonTab = nullptr;
    MultiCloser* gearTab = nullptr;
    // Paid summoners by group (gear, pets, skills), then each group's advertisement button.
    std::array<std::vector<engine::ui::Button*>, 3> paid;
    std::array<engine::ui::Button*, 3> ad{};
    std::array<engine::ui::Button*, 3> odds{}; // each group's odds page
    engine::ui::Button* adWatch = nullptr;
    engine::ui::Button* revealSkip = nullptr;
    engine::ui::Button* revealClose = nullptr;
    engine::ui::Button* revealExtra = nullptr;
    // The Gear tab: a button per kind, its enhance-all, the item card's actions.
    std::array<engine::ui::Button*, 4> kindTabs{};
    engine::ui::Button* enhanceAll = nullptr;
    engine::ui::Button* cardEquip = nullptr;
    engine::ui::Button* cardRemove = nullptr;
    engine::ui::Button* cardEnhance = nullptr;
    engine::ui::Button* cardClose = nullptr;
    engine::ui::Button* enhanceClose = nullptr; // the enhancement pop-up's OK
    engine::ui::Button* collections = nullptr;  // opens the collections list
    engine::ui::Button* collectionsClose = nullptr;
    std::vector<engine::ui::Button*> collectionRaise; // by collection
    // The storage grids' cells by kind and item index.
    std::array<std::vector<engine::ui::Button*>, 4> items;
};

// A modal pop-up on `popups`, hidden until opened: its back takes presses, and it lies on the
// backdrop while shown.
struct PopupRefs {
    engine::Object* panel = nullptr;
    engine::ui::Image* back = nullptr;
    BlackBack* bb = nullptr;
};
PopupRefs AddPopup(engine::Object& popups, MainScreen& screen, const char* name, engine::Rect r, float tapDelay);

// Creates the manager on `managers` and fills the two panels; pop-ups go on `popups`.
SummonRefs BuildSummon(engine::Object& managers, const PanelRefs& summonPanel, const PanelRefs& gearPanel,
                       engine::Object& popups, MainScreen& screen, RewardAdService* ads, DateTimeManager* clock);

} // namespace scene
