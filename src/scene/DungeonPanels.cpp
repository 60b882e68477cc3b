// The dungeon hub, its panels and the dungeon battles, laid out the way an editor would.
#include "scene/DungeonPanels.h"

#include "battle/BattlePrefabs.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/GameModeManager.h"
#include "battle/GroundMover.h"
#include "battle/LocProgressInfo.h"
#include "battle/ParticleEffect.h"
#include "core/EnumData.h"
#include "dungeons/DungeHandler.h"
#include "dungeons/DungeUIItem.h"
#include "dungeons/DungeonEnemySpawner.h"
#include "dungeons/DungeonGoldRush.h"
#include "dungeons/DungeonWaveMode.h"
#include "dungeons/LairRaidEnemy.h"
#include "dungeons/StartDungeonPanel.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scene/BattleScene.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using DungeonType = EnumData::DungeonType;
using GameMode = EnumData::GameMode;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kTitle{255, 226, 140, 255};

// The position of a name in kCurrencyTypeNames is taken as the enum value, so the table must keep
// the enum's order. A name that is not in the table falls back to coins without an error.
EnumData::CurrencyType CurrencyOf(const std::string& name) {
    for (size_t i = 0; i < kCurrencyTypeNames.size(); ++i)
        if (kCurrencyTypeNames[i] == name) return static_cast<EnumData::CurrencyType>(i);
    return EnumData::CurrencyType::coins;
}

// BuildDungeons uses this both for the spawner's mode and for the ModeData entry, so the two
// agree. A type outside the three cases gives the standard mode.
GameMode ModeOf(DungeonType t) {
    switch (t) {
    case DungeonType::goldRush:
        return GameMode::goldRush;
    case DungeonType::bossRush:
        return GameMode::bossRush;
    case DungeonType::lairRaid:
        return GameMode::lairRaid;
    }
    return GameMode::standart;
}

// A lair guard's hit effect: a green burst over its body, hidden until a hit plays it.
void AddHitEffect(Enemy& e) {
    Object* o = e.object();
    // The name check keeps this to one effect per enemy: an enemy that comes through a second time
    // keeps the child it already has.
    if (!o || o->Find(LairRaidEnemy::kHitEffect)) return;
    const auto* body = o->GetComponent<engine::ui::Sprite>();
    // Offset and size scale with the body's height. Without a sprite the height counts as 80,
    // which puts the burst 44 above the enemy's origin and makes it 56 across.
    const float h = body ? body->size.y : 80;
    Object* fx = o->CreateChild(LairRaidEnemy::kHitEffect);
    fx->SetActive(false);
    fx->localPosition = {0, -h * 0.55f};
    auto* s = fx->AddComponent<engine::ui::Sprite>();
    s->id = "lair_hit_spark";
    s->size = {h * 0.7f, h * 0.7f};
    // With the pivot in the middle, the offset above marks the centre of the burst, not a corner.
    s->pivot = {0.5f, 0.5f};
    auto* effect = fx->AddComponent<ParticleEffect>();
    effect->duration = 0.25f;
}

// One hub row: look, name, level, entries and the enter button.
DungeUIItem* BuildRow(Object& list, Rect r, const DungeonAsset& d, NotificationItem* tabBadge,
                      engine::ui::Button*& enter) {
    Object* row = Layout::AddObject(list, "Dungeon_" + std::string(DungeHandler::TypeName(DungeonType(d._index))), r);
    // The row stays inactive until its texts, button and markers are wired, and is switched on at
    // the end.
    row->SetActive(false);
    Layout::AddImage(*row, "Back", r, "row_back");
    Layout lay(Rect{r.x + 8, r.y + 5, r.w - 16, r.h - 10});
    Layout::AddImage(*row, "Icon", lay.TakeLeft(46, 10), d.hatSprite);
    // The order of the takes sets the columns: the icon on the left, the button outermost on the
    // right, the key count just inside it. The name and level share what is left; in a row 58 high
    // that is 48, so 24 each.
    const Rect button = lay.TakeRight(120, 8);
    const Rect keys = lay.TakeRight(84, 6);
    auto* item = row->AddComponent<DungeUIItem>();
    const Rect name = lay.TakeTop(24);
    Layout::AddText(*row, "Name", name, d.name, 20, Align::left, kPale);
    item->_levelText = Layout::AddText(*row, "Level", lay.rect(), "Level 1", 18, Align::left, kGold);
    Layout kl(keys);
    item->_keyIcon = Layout::AddImage(*row, "KeyIcon", kl.TakeLeft(26, 4), d.keyIcon);
    item->_keySprite = d.keyIcon;
    item->_keyCountText = Layout::AddText(*row, "Keys", kl.rect(), "2/2", 20, Align::left);
    // The button goes out through the reference as well as onto the item, because the caller also
    // stores it in the hub data and in the refs.
    enter = Layout::AddButton(*row, "Enter", button, "button_green", "ENTER", 20);
    item->_startButton = enter;
    // Markers on the button's corner: a key waiting, or a rewarded entry waiting.
    const Rect mark{button.x + button.w - 18, button.y - 6, 22, 22};
    item->_keyNotification = Layout::AddImage(*row, "KeyMarker", mark, "badge")->object();
    item->_adNotification = Layout::AddImage(*row, "AdMarker", mark, "badge", Color{120, 190, 255, 255})->object();
    // Both markers share one rect and differ only in tint. Each is linked to the tab's badge when
    // there is one; a tab without a badge still gets working rows.
    for (Object* m : {item->_keyNotification, item->_adNotification}) {
        m->SetActive(false);
        auto* badge = m->AddComponent<NotificationItem>();
        if (tabBadge) badge->AddParent(tabBadge);
    }
    row->SetActive(true);
    return item;
}

// Builds the panel as a plain view and puts its component on a child of `managers`, so the
// component does not go inactive with the hidden panel. BuildDungeons sets the handler, the ad
// service and the two texts on the battle cover afterwards.
StartDungeonPanel* BuildStartPanel(Object& modals, MainScreen& screen, Object& managers, DungeonRefs& refs) {
    const Rect r{40, 170, 460, 540};
    Object* panel = Layout::AddObject(modals, "DungeonStartPanel", r);
    panel->SetActive(false);
    auto* back = Layout::AddImage(*panel, "Back", r, "panel_back");
    back->raycastTarget = true;
    auto* p = managers.CreateChild("StartDungeonPanel")->AddComponent<StartDungeonPanel>();
    p->_panel = panel;
    // The content is 504 high. The takes from the top add up to 372 and those from the bottom to
    // 100, gaps included, which leaves 32 spare for any new line.
    Layout lay(Layout(r).Inset(22, 16, 22, 20));
    p->_nameLevelText = Layout::AddText(*panel, "Title", lay.TakeTop(40, 4), "", 28, Align::center, kTitle);
    p->_nameLevelText->bold = true;
    p->_nameText = Layout::AddText(*panel, "Name", lay.TakeTop(22, 6), "", 18, Align::center, kPale);
    Layout::AddImage(*panel, "Hat", lay.Place({72, 72}, Layout::kTop), "icon_dungeon");
    lay.TakeTop(76, 6);
    p->_descriptionText = Layout::AddText(*panel, "Description", lay.TakeTop(72, 8), "", 18, Align::center);
    p->_descriptionText->wrap = true;
    // Level choice.
    const auto level = Layout(lay.TakeTop(48, 10)).Row({1, 2, 1}, 8);
    // The row is 416 wide; less two gaps of 8, the weights 1, 2, 1 give 100, 200 and 100. The
    // arrows take the outer cells, the status icon and number the middle one.
    p->_levelDown = Layout::AddButton(*panel, "LevelDown", level[0], "button_blue", "<", 26);
    p->_levelUp = Layout::AddButton(*panel, "LevelUp", level[2], "button_blue", ">", 26);
    Layout lv(level[1]);
    p->_levelStatus = Layout::AddImage(*panel, "LevelStatus", lv.TakeLeft(32, 4), "icon_flag");
    p->_levelText = Layout::AddText(*panel, "Level", lv.rect(), "1", 26, Align::center, kGold);
    // Rewards: the chosen level's, and the level last played.
    auto rewardRow = [&](const char* name, const char* label, engine::ui::Image*& icon) {
        // `lay` is captured by reference, so each call takes the next strip down, and the order of
        // the two calls below is the order on screen.
        Layout row(lay.TakeTop(34, 6));
        Layout::AddText(*panel, std::string(name) + "Label", row.TakeLeft(180, 6), label, 20, Align::left, kPale);
        icon = Layout::AddImage(*panel, std::string(name) + "Icon", row.TakeLeft(30, 6), "coin");
        return Layout::AddText(*panel, name, row.rect(), "", 22, Align::left, kGold);
    };
    p->_rewardText = rewardRow("Reward", "Reward", p->_rewardIcon);
    p->_clearRewardText = rewardRow("ClearReward", "Last played", p->_clearRewardIcon);
    // Entries and start.
    const Rect start = lay.TakeBottom(56, 8);
    // Taken after the start button's strip, so the entries line lies above the button.
    Layout entries(lay.TakeBottom(30, 6));
    p->_keyImage = Layout::AddImage(*panel, "KeyIcon", entries.TakeLeft(28, 6), "icon_key");
    p->_keyCountText = Layout::AddText(*panel, "Keys", entries.TakeLeft(70, 6), "2/2", 22, Align::left);
    // Passed out through `refs` because the hub, not this panel's component, is given the
    // countdown text.
    refs.refillText = Layout::AddText(*panel, "Refill", entries.TakeRight(90), "", 18, Align::right, kPale);
    Layout::AddText(*panel, "RefillLabel", entries.rect(), "refill in", 16, Align::right, kPale);
    p->_startButton = Layout::AddButton(*panel, "Start", start, "button_green", "START", 26);
    // Relies on AddButton naming its text child "Label"; the result is not checked, so renaming
    // that child would break this line.
    p->_startLabel = p->_startButton->object()->Find("Label")->GetComponent<engine::ui::Text>();
    // Placed against the full panel rect, not the inset layout, so the X sits in the corner and
    // takes no space from the content.
    auto* close = Layout::AddButton(*panel, "Close", Layout(r).Place({44, 44}, Layout::kTopRight, {-10, 10}),
                                    "button_close", "X", 24);
    refs.panelClose = close;
    // The modal must exist before the close handler below, which copies its pointer.
    p->_modal = screen.AddModal(*panel, back, 0.2f);
    close->onClick += [m = p->_modal] { m->Close(); };
    refs.startPanel = panel;
    refs.startButton = p->_startButton;
    refs.levelUp = p->_levelUp;
    refs.levelDown = p->_levelDown;
    return p;
}

// Builds the result view and hands its texts, icon and replay button straight to the hub, which
// must therefore exist first. The returned panel becomes the hub's `_rewardPanel`.
Object* BuildRewardPanel(Object& modals, MainScreen& screen, DungeHandler& handler, DungeonRefs& refs) {
    // The result of a run: how it ended, what it paid, the level open now and the keys left.
    const Rect r{90, 250, 360, 340};
    Object* panel = Layout::AddObject(modals, "DungeonRewardPanel", r);
    panel->SetActive(false);
    auto* back = Layout::AddImage(*panel, "Back", r, "popup_back");
    back->raycastTarget = true;
    Layout lay(Layout(r).Inset(20));
    handler._resultTitle = Layout::AddText(*panel, "Title", lay.TakeTop(40, 4), "VICTORY", 30, Align::center, kTitle);
    handler._resultTitle->bold = true;
    handler._resultName = Layout::AddText(*panel, "Name", lay.TakeTop(26, 10), "", 20, Align::center, kPale);
    const Rect line = lay.TakeTop(40, 10);
    const float iconW = 36;
    const float textW = 200;
    // Centres icon, gap and text as one block. The line starts at 110 and is 320 wide, so the
    // margin is (320 - 36 - 8 - 200) / 2 = 38: the icon starts at 148 and the text at 192.
    const float x0 = line.x + (line.w - iconW - 8 - textW) / 2;
    handler._rewardIcon = Layout::AddImage(*panel, "RewardIcon", Rect{x0, line.y + 2, iconW, 36}, "coin");
    handler._rewardText =
        Layout::AddText(*panel, "Reward", Rect{x0 + iconW + 8, line.y, textW, 40}, "", 26, Align::left, kGold);
    handler._resultLevel = Layout::AddText(*panel, "Level", lay.TakeTop(26, 4), "", 20, Align::center);
    handler._resultKeys = Layout::AddText(*panel, "Keys", lay.TakeTop(26, 4), "", 20, Align::center, kPale);
    const auto buttons = Layout(lay.TakeBottom(48)).Row(2, 12);
    refs.rewardClose = Layout::AddButton(*panel, "Ok", buttons[0], "button_go", "OK", 24);
    // Once more at the level just played, while a key is left.
    handler._dungeButton = Layout::AddButton(*panel, "Again", buttons[1], "button_green", "AGAIN", 24);
    refs.again = handler._dungeButton;
    BlackBack* modal = screen.AddModal(*panel, back, 0.5f);
    // The pointer is captured by value because the handler outlives this function's local
    // variable.
    refs.rewardClose->onClick += [modal] { modal->Close(); };
    handler._queue = screen._modalQueue;
    return panel;
}
} // namespace

// Builds the hub first, then the battle cover, then for each asset an arena, a driver, a mode
// entry and a hub row, and last the two panels. `battle` must already hold its world, modes, enemy
// base, player, level display and standard grounds, since the drivers and mode entries point at
// them.
DungeonRefs BuildDungeons(const PanelRefs& tab, Object& modals, MainScreen& screen, BattleRefs& battle,
                          Object& managers, RewardAdService* ads, DateTimeManager* clock) {
    DungeonRefs refs;
    // Loaded before any object is created, so a throw leaves the scene as it was.
    refs.assets = DungeHandler::LoadAssets();
    const std::vector<DungeonAsset>& assets = refs.assets;

    Object* hubObj = managers.CreateChild("DungeHandler");
    // The hub stays inactive until the end of this function, so it first becomes active with its
    // rows, cover and panels all set.
    hubObj->SetActive(false);
    auto* hub = hubObj->AddComponent<DungeHandler>();
    hub->_modeManager = battle.modes;
    hub->_clock = clock;
    refs.handler = hub;

    // The hub rows and the countdown to the refill.
    Layout lay(tab.contentRect);
    // The refill line is taken from the bottom before the list is laid out, so the rows cannot run
    // over it.
    Layout refill(lay.TakeBottom(22, 4));
    hub->_remainingTime = Layout::AddText(*tab.content, "Refill", refill.TakeRight(90), "", 18, Align::right, kPale);
    Layout::AddText(*tab.content, "RefillLabel", refill.rect(), "Keys refill in", 16, Align::right, kPale);
    const auto rows = lay.ListOf(static_cast<int>(assets.size()), 58, 4);
    // Either step may come up empty; the rows then get a null badge and skip the link to the tab.
    Object* dot = tab.badge ? tab.badge->Find("Dot") : nullptr;
    NotificationItem* tabBadge = dot ? dot->GetComponent<NotificationItem>() : nullptr;

    // The cover over the battle's top during a run: title, countdown, progress and the
    // dungeon's description as a reminder of the goal. It ends left of the battle's buttons.
    const Rect capR{70, 10, 350, 134};
    // Attached to the world's parent, not to the world, because the world is the field that shakes
    // and the cover should stay still.
    Object* cap = Layout::AddObject(*battle.world->parent(), "DungeonCap", capR);
    cap->SetActive(false);
    Layout::AddImage(*cap, "Back", capR, "panel_back");
    // The inner area is 330 by 122. The title and the timer line use 66 with their gaps, leaving
    // 56 for the wrapped description.
    Layout cl(Layout(capR).Inset(10, 6, 10, 6));
    engine::ui::Text* title = Layout::AddText(*cap, "Title", cl.TakeTop(30, 2), "", 22, Align::center, kTitle);
    title->bold = true;
    const auto cells = Layout(cl.TakeTop(30, 4)).Row(2, 8);
    Layout timeCell(cells[0]);
    Layout::AddText(*cap, "TimerLabel", timeCell.TakeLeft(78, 4), "Time left", 15, Align::left, kPale);
    engine::ui::Text* timer = Layout::AddText(*cap, "Timer", timeCell.rect(), "00:00", 22, Align::left);
    // The one timer text and the one progress text are shared: every driver below gets the same
    // two, so they belong to whichever dungeon is running.
    engine::ui::Text* progress = Layout::AddText(*cap, "Progress", cells[1], "0", 22, Align::right, kGold);
    engine::ui::Text* goal = Layout::AddText(*cap, "Description", cl.rect(), "", 13, Align::center, kPale);
    goal->wrap = true;
    hub->_cap = cap;
    refs.cap = cap;

    // The drivers and their arenas.
    Object* drivers = battle.world->CreateChild("Dungeons");
    Object* grounds = battle.world->Find("Grounds");
    const BattleField& field = BattlePrefabs::Field();
    // Collects what the standard mode has to hide: the cover now, and each arena as the loop
    // builds it.
    std::vector<Object*> standardHides{cap};
    for (size_t i = 0; i < assets.size(); ++i) {
        const DungeonAsset& a = assets[i];
        // The type comes from the asset's `_index`, while the row's place comes from its position
        // in the list.
        const DungeonType type = static_cast<DungeonType>(a._index);
        GroundLook look;
        look._index = a._index;
        look.sky = a.sky;
        look.far = a.far;
        look.ground = a.ground;
        // Falls back to the world itself when it has no "Grounds" child.
        GroundMover* arena = BuildGround(grounds ? grounds : battle.world, look, field, battle.player);
        arena->object()->SetName(std::string("Arena_") + DungeHandler::TypeName(type));
        Object* obj = drivers->CreateChild(DungeHandler::TypeName(type));
        IDunge* dunge = nullptr;
        // Gold rush is driven by its own component, without a spawner. Its two points lie 220
        // apart at the same height, 440.
        if (type == DungeonType::goldRush) {
            auto* g = obj->AddComponent<DungeonGoldRush>();
            g->_arena = arena;
            g->_enemyBase = battle.enemyBase;
            g->_timeLife = a._timeLife;
            g->_speed = a._speed;
            g->_comebackSpeed = a._comebackSpeed;
            g->_startPoint = {250, 440};
            g->_endPoint = {470, 440};
            g->_timerBar = timer;
            g->_countText = progress;
            g->_modeManager = battle.modes;
            dunge = g;
        } else {
            // The other dungeons share a wave spawner and the base type DungeonWaveMode, so their
            // common fields are set once below.
            auto* spawner = obj->AddComponent<DungeonEnemySpawner>();
            spawner->_enemyBase = battle.enemyBase;
            spawner->_countInWave = a._countInWave;
            spawner->_mode = ModeOf(type);
            if (type == DungeonType::lairRaid)
                spawner->_handlerFor = [](Enemy& e) -> std::unique_ptr<IEnemyHandler> {
                    // Added before the handler is made, so the effect child is already there when
                    // the handler starts work.
                    AddHitEffect(e);
                    // The enemy's own handler moves into the wrapper, which leaves `e.handler`
                    // without it. The spawner must put the returned handler in its place.
                    return std::make_unique<LairRaidEnemy>(std::move(e.handler));
                };
            DungeonWaveMode* mode = nullptr;
            if (type == DungeonType::bossRush)
                mode = obj->AddComponent<DungeonBossRush>();
            else
                mode = obj->AddComponent<DungeonLairRaid>();
            mode->_arena = arena;
            mode->_count = a._count;
            mode->_timeLife = a._timeLife;
            mode->_spawner = spawner;
            mode->_timerBar = timer;
            mode->_countText = progress;
            mode->_modeManager = battle.modes;
            dunge = mode;
        }
        ModeData md;
        md.gameMode = ModeOf(type);
        // A dungeon mode shows the world with its own arena and hides the level display and the
        // standard grounds. `battle.grounds` does not include the arenas, as BuildGround only
        // returns them.
        md.openObjects = {battle.world, arena->object()};
        md.hideObjects = {battle.locInfo->object()};
        for (GroundMover* g : battle.grounds) md.hideObjects.push_back(g->object());
        standardHides.push_back(arena->object());
        battle.modes->_modes.push_back(std::move(md));

        DungeHandler::DungeData d;
        d.dungeon = obj;
        d.iDunge = dunge;
        d.type = type;
        d.name = a.name;
        d.description = a.description;
        d.keyIcon = a.keyIcon;
        d.currencySprite = a.currencySprite;
        d.flagIcon = a.flagIcon;
        d.hatSprite = a.hatSprite;
        // The asset names its currency as text; an unknown name ends up as coins.
        d.cType = CurrencyOf(a.cType);
        d.maxLevel = a._maxLevel;
        engine::ui::Button* enter = nullptr;
        d.uiItem = BuildRow(*tab.content, rows.items[i], a, tabBadge, enter);
        d.startButton = enter;
        refs.enterButtons.push_back(enter);
        // The hub data, the enter buttons and the rows all follow the asset order.
        // FeatureLocks.cpp picks entries 1 and 2 for the boss rush and lair raid locks, so
        // reordering the assets would move those locks to other dungeons.
        hub->_data.push_back(std::move(d));
    }
    // Runs after the loop because it needs every arena. Only the first standard entry is extended;
    // with three dungeons it gains four objects, the cover and three arenas.
    for (ModeData& m : battle.modes->_modes)
        if (m.gameMode == GameMode::standart) {
            m.hideObjects.insert(m.hideObjects.end(), standardHides.begin(), standardHides.end());
            break;
        }

    // Has to come before the refill text is handed to the hub below, because this call fills
    // `refs.refillText`.
    StartDungeonPanel* start = BuildStartPanel(modals, screen, managers, refs);
    start->_adService = ads;
    start->_handler = hub;
    // The title and goal texts lie on the battle cover built here, so they are connected to the
    // start panel's component from outside.
    start->_runTitle = title;
    start->_descriptionText2 = goal;
    hub->_startPanel = start;
    hub->_remainingTimeDungePanel = refs.refillText;
    refs.rewardPanel = BuildRewardPanel(modals, screen, *hub, refs);
    hub->_rewardPanel = refs.rewardPanel;
    // Last on purpose: everything the hub refers to has been assigned by now.
    hubObj->SetActive(true);
    return refs;
}

} // namespace scene
