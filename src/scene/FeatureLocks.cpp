// The game opening up step by step: the lock lists and their markers.
#include "scene/FeatureLocks.h"

#include <algorithm>
#include <string>

#include "dungeons/DungeHandler.h"
#include "dungeons/DungeUIItem.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "growth/PowerUpItem.h"
#include "scene/DungeonPanels.h"
#include "scene/GrowthPanels.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "scene/MinePanels.h"
#include "scene/ResearchPanels.h"
#include "scene/RoulettePanels.h"
#include "timed/SoftLockItem.h"
#include "timed/SoftLockManager.h"
#include "ui/MultiCloser.h"
#include "ui/TooltipActivator.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;

// Fills the lists of a SoftLockManager, which decide when parts of the game open. A typical entry
// pairs a marker to hide on unlocking with the button to show in its place; LockButton makes such
// pairs for ordinary buttons and LockDungeon for hub rows. Mastery goes into a separate list
// driven by quests, and the triple shot gets a mark that blocks nothing. The screens must be built
// first, because their buttons, rects and dungeon records are read here, and Init comes last, when
// the lists are full.
constexpr Color kLockText{255, 236, 200, 255};

// Player levels count from 0 (the first level, shown "1-1"): each feature comes once the one
// before it has had time to be learnt.
struct LevelLock {
    const char* name;
    // The unit depends on the list the entry joins: a player level in _lockData, a main-quest
    // number in _unlockAtQuestComplete.
    int level;
};
constexpr LevelLock kSummon{"summon", 2};
constexpr LevelLock kGear{"gear", 3};
constexpr LevelLock kRoulette{"roulette", 4};
constexpr LevelLock kDungeons{"dungeons", 5};
constexpr LevelLock kResearch{"research", 8};
constexpr LevelLock kMine{"mine", 10};
constexpr LevelLock kHeroes{"heroes", 12};
constexpr LevelLock kShop{"shop", 15};
constexpr LevelLock kBossRush{"boss rush", 15};
constexpr LevelLock kLairRaid{"lair raid", 20};
// The ghost event opens with the last dungeon, well within a new player's first day.
constexpr LevelLock kGhostEvent{"ghost event", 20};
// Main-quest numbers: the quest line opens these.
constexpr LevelLock kMastery{"mastery", 6};
// The triple shot is marked until the double shot has been raised this far.
constexpr int kTripleShotAfterDouble = 5;

Rect RectOf(const Object& o) {
    const auto* w = o.GetComponent<engine::ui::Button>();
    // An object without a Button has no rect to copy, so the result has its position but zero
    // size.
    if (!w) return {o.position().x, o.position().y, 0, 0};
    return w->screenRect();
}

// A marker in the feature's place: a greyed plate taking presses, a lock and the condition.
// A plate too small for the text (fontSize 0) carries it on a tooltip that a press shows.
SoftLockItem* Plate(Object& parent, const std::string& name, Rect r, int fontSize) {
    auto* back = Layout::AddImage(parent, name, r, "button_tab", {120, 120, 130, 255});
    back->raycastTarget = true;
    Object* o = back->object();
    Layout lay(r);
    // With text the icon takes 45% of the height, at most 30: a plate 60 high gets 27, and one 80
    // high gets 30 instead of 36. Without text it takes 60% and sits in the centre. The text area
    // below starts at icon + 4, which clears the icon and its offset of 4.
    const float icon = fontSize > 0 ? std::min(r.h * 0.45f, 30.0f) : r.h * 0.6f;
    Layout::AddImage(*o, "Lock", lay.Place({icon, icon}, fontSize > 0 ? Layout::kTop : Layout::kCenter, {0, 4}),
                     "icon_lock");
    auto* item = o->AddComponent<SoftLockItem>();
    if (fontSize > 0) {
        item->_levelText = Layout::AddText(*o, "Text", Layout(r).Inset(2, icon + 4, 2, 2).rect(), "", fontSize,
                                           Align::center, kLockText);
        item->_levelText->wrap = true;
        return item;
    }
    // The tip is centred under the plate but kept on the screen. Its x stays between 4 and 356, so
    // its right edge is at most 536. A plate at x 480 and 50 wide would put it at 415, and the
    // clamp moves it to 356.
    const Rect tipRect{std::clamp(r.x + r.w / 2 - 90, 4.0f, 540 - 184.0f), r.y + r.h + 4, 180, 48};
    Object* tipObj = Layout::AddObject(*o, "Tooltip", tipRect);
    Layout::AddImage(*tipObj, "Back", tipRect, "pill", {30, 24, 50, 235});
    // The tip carries a SoftLockItem of its own to hold the condition text, and the plate's item
    // reaches it through _toolTipe.
    auto* tip = tipObj->AddComponent<SoftLockItem>();
    tip->_levelText =
        Layout::AddText(*tipObj, "Text", Layout(tipRect).Inset(8, 2, 8, 2).rect(), "", 16, Align::center, kLockText);
    tip->_levelText->wrap = true;
    tipObj->SetActive(false);
    item->_toolTipe = tip;
    auto* press = o->AddComponent<TooltipActivator>();
    press->_tooltipe = tipObj;
    press->_descriptionText = tip->_levelText;
    press->_widget = back;
    press->_alignPosition = false;
    press->_holdActive = false;
    press->_delay = 2;
    return item;
}

// The returned reference stays valid while later locks are appended, because a deque does not move
// its elements when it grows at the end. A vector would not give that.
SoftLockManager::LockData& Add(std::deque<SoftLockManager::LockData>& list, const LevelLock& l) {
    SoftLockManager::LockData& d = list.emplace_back();
    d.name = l.name;
    d.level = l.level;
    return d;
}

// Hides `button` while `d` is locked, with its plate in its place.
SoftLockItem* HideWhileLocked(SoftLockManager::LockData& d, Object& button, int fontSize) {
    const std::string name = button.name() + "Lock";
    SoftLockItem* plate = Plate(*button.parent(), name, RectOf(button), fontSize);
    // Drawn where the button is drawn, under whatever opens over it.
    plate->object()->SetSiblingIndex(button.GetSiblingIndex() + 1);
    d.hideObjects.push_back(plate->object());
    d.unhideObjects.push_back(&button);
    button.SetActive(false); // until the lock finds it open
    return plate;
}

// A button that is hidden while locked, with its plate in its place.
void LockButton(std::deque<SoftLockManager::LockData>& list, const LevelLock& l, Object* button, int fontSize) {
    if (!button || !button->parent()) return;
    HideWhileLocked(Add(list, l), *button, fontSize);
}

Object* Tab(const MainScreenRefs& s, const char* name) {
    for (const PanelRefs& p : s.panels)
        if (p.name == name) return p.tab ? p.tab->object() : nullptr;
    return nullptr;
}

// Unlike LockButton, this keeps the row visible and lays a shade over it, hiding just the start
// button. The index is a position in the handler's _data, which follows the order of the dungeon
// assets; one past the end is ignored, and it must not be negative.
void LockDungeon(std::deque<SoftLockManager::LockData>& list, const LevelLock& l, const DungeonRefs& dungeons,
                 int index) {
    if (!dungeons.handler || index >= static_cast<int>(dungeons.handler->_data.size())) return;
    DungeUIItem* item = dungeons.handler->_data[static_cast<size_t>(index)].uiItem;
    if (!item) return;
    Object& row = *item->object();
    // The row's extent is read from its "Back" image, which BuildRow gives the full row rect.
    const auto* back = row.Find("Back") ? row.Find("Back")->GetComponent<engine::ui::Image>() : nullptr;
    const Rect r = back ? back->screenRect() : Rect{row.position().x, row.position().y, 0, 0};
    Object* locker = Layout::AddObject(row, "Locker", r);
    Layout::AddImage(*locker, "Shade", r, "row_back", {20, 16, 34, 220})->raycastTarget = true;
    Layout lay(Layout(r).Inset(12, 4, 12, 4));
    Layout::AddImage(*locker, "Lock", lay.TakeRight(36, 8), "icon_lock");
    auto* marker = locker->AddComponent<SoftLockItem>();
    marker->_levelText = Layout::AddText(*locker, "Text", lay.rect(), "", 20, Align::right, kLockText);
    item->_locker = locker;
    SoftLockManager::LockData& d = Add(list, l);
    d.hideObjects.push_back(locker);
    if (item->_startButton) {
        d.unhideObjects.push_back(item->_startButton->object());
        item->_startButton->object()->SetActive(false);
    }
    // Opening the lock makes the row refresh itself. The lambda keeps a plain pointer, so the row
    // has to outlive the lock data.
    d.unlockEvent += [item] { item->UpdateData(); };
}
} // namespace

SoftLockManager* BuildFeatureLocks(Object& managers, const LockTargets& t) {
    auto* locks = managers.CreateChild("SoftLockManager")->AddComponent<SoftLockManager>();
    auto& byLevel = locks->_lockData;
    if (t.screen) {
        LockButton(byLevel, kSummon, Tab(*t.screen, "Summon"), 13);
        LockButton(byLevel, kGear, Tab(*t.screen, "Equipment"), 13);
        LockButton(byLevel, kDungeons, Tab(*t.screen, "Dungeons"), 13);
        LockButton(byLevel, kHeroes, Tab(*t.screen, "Heroes"), 13);
        LockButton(byLevel, kShop, Tab(*t.screen, "Shop"), 13);
    }
    if (t.roulette && t.roulette->openButton) LockButton(byLevel, kRoulette, t.roulette->openButton->object(), 0);
    if (t.mine && t.mine->openButton) LockButton(byLevel, kMine, t.mine->openButton->object(), 0);
    if (t.research && t.research->researchEntry)
        LockButton(byLevel, kResearch, t.research->researchEntry->object(), 14);
    if (t.dungeons) {
        LockDungeon(byLevel, kBossRush, *t.dungeons, 1);
        LockDungeon(byLevel, kLairRaid, *t.dungeons, 2);
    }
    if (t.research && t.research->masteryEntry)
        LockButton(locks->_unlockAtQuestComplete, kMastery, t.research->masteryEntry->object(), 14);
    if (t.growth)
        for (PowerUpItem* row : t.growth->rows)
            if (row && row->_type == powerup::ItemType::tps && row->_buyBtn) {
                const Rect b = row->_buyBtn->screenRect();
                SoftLockItem* mark = Plate(*row->object(), "DoubleShotMark", {b.x + b.w - 30, b.y - 8, 34, 34}, 12);
                // A hint, not a lock: the row stays for sale.
                mark->object()->GetComponent<engine::ui::Image>()->raycastTarget = false;
                locks->_locPwUpData.push_back({powerup::ItemType::dbs, kTripleShotAfterDouble, mark});
            }
    // The event's screen is built later: its entry joins the lock then.
    Add(byLevel, kGhostEvent);
    locks->Init();
    return locks;
}

SoftLockManager::LockData* LockGhostEvent(SoftLockManager& locks, Object* entry) {
    SoftLockManager::LockData* d = locks.Find(kGhostEvent.name);
    if (!d) return nullptr;
    if (entry && entry->parent()) HideWhileLocked(*d, *entry, 0)->SetOpenData(d->level);
    return d;
}

} // namespace scene
