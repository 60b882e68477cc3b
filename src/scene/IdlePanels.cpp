// The idle-reward screen, laid out the way an editor would.
#include "scene/IdlePanels.h"

#include <string>

#include "battle/BattlePrefabs.h"
#include "battle/LootSpawner.h"
#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "timed/IdleReward.h"
#include "timed/IdleRewardCell.h"
#include "timed/IdleRewardHandler.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Text;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kTitle{255, 226, 140, 255};
constexpr Rect kPanel{30, 120, 480, 700};
// The height follows from the tile's parts: a square picture of 96, then a count that starts at 94
// and is 22 high, ending at 116. Change one and the other must follow.
constexpr float kCellW = 96, kCellH = 116, kGap = 10;

// A hidden notification dot, filling exactly `r`. Unlike a tab's badge it is linked to no parent
// dot.
Object* Dot(Object& parent, Rect r) {
    Object* dot = Layout::AddImage(parent, "Badge", r, "badge")->object();
    dot->AddComponent<NotificationItem>();
    dot->SetActive(false);
    return dot;
}

// The tile every accrued or bonus item is cloned from: back, icon and count.
Object* CellTemplate(Object& panel) {
    // Laid out at the origin, with its parts placed from there.
    Object* cell = Layout::AddObject(panel, "IdleCellTemplate", {0, 0, kCellW, kCellH});
    // The pattern itself stays hidden; only its clones are meant to be seen.
    cell->SetActive(false);
    Layout::AddImage(*cell, "Back", {0, 0, kCellW, kCellW}, "back_common");
    Layout::AddImage(*cell, "Icon", {12, 12, kCellW - 24, kCellW - 24}, "");
    Layout::AddText(*cell, "Count", {0, kCellW - 2, kCellW, 22}, "x0", 20, Align::center, kGold)->bold = true;
    cell->AddComponent<IdleRewardCell>();
    return cell;
}

// A handful of coins that burst from `at` and fly on to the coin counter.
LootSpawner* CoinBurst(Object& parent, const char* name, Vec2 at, int coins) {
    Object* obj = parent.CreateChild(name);
    obj->SetPosition(at);
    auto* burst = obj->AddComponent<LootSpawner>();
    // The scatter box around `at` is 140 wide and reaches 50 up but only 30 down.
    burst->_minPoint = {-70, -50};
    burst->_maxPoint = {70, 30};
    burst->_delay = 0.03f;
    // The coins are made in advance as children of the burst: 10 for the pool and 16 for the
    // bonus, as BuildIdle asks.
    for (int i = 0; i < coins; ++i) BattlePrefabs::Coin(obj);
    return burst;
}

// Shorthand for a centred pale text. Mind the order: colour comes before alignment here, while
// AddText takes them the other way round.
Text* Line(Object& parent, const char* name, Rect r, const char* text, int size, Color color = kPale,
           Align align = Align::center) {
    return Layout::AddText(parent, name, r, text, size, align, color);
}

// The bonus sub-panel over the panel's middle: six hours of coins and half of each entry.
void BuildBonus(IdleRefs& refs, IdleReward& idle, Object& panel) {
    // Comes to 440 by 480 at 50, 220. Inset by 20, it has 440 of height: the title, hint and coins
    // use 122 and the tiles 242 + 10, which leaves 66 for the button of 54.
    const Rect r{kPanel.x + 20, kPanel.y + 100, kPanel.w - 40, 480};
    Object* sub = Layout::AddObject(panel, "IdleBonusPanel", r);
    sub->SetActive(false);
    // Takes the pointer, so that the main panel's buttons under the sub-panel cannot be tapped
    // through it.
    Layout::AddImage(*sub, "Back", r, "popup_back")->raycastTarget = true;
    Layout lay(Layout(r).Inset(20));
    Text* t = Line(*sub, "Title", lay.TakeTop(36, 6), "BONUS", 28, kTitle);
    t->bold = true;
    Line(*sub, "BonusHint", lay.TakeTop(24, 6), "Six hours of coins and half of every item", 18);
    const Rect coins = lay.TakeTop(40, 10);
    // Icon and amount are placed as a pair around the middle: the icon from -90 to -54, the text
    // from -46.
    Layout::AddImage(*sub, "CoinIcon", {coins.x + coins.w / 2 - 90, coins.y + 2, 36, 36}, "coin");
    idle._bonusCoinsText =
        Line(*sub, "BonusCoins", {coins.x + coins.w / 2 - 46, coins.y, 180, 40}, "0", 28, kGold, Align::left);
    const Rect area = lay.TakeTop(2 * kCellH + kGap, 10);
    // Two rows in view; a larger package scrolls to its third instead of hanging below.
    auto* tiles = Layout::Add<engine::ui::ScrollList>(
        *sub, "BonusItems", {area.x + (area.w - (4 * kCellW + 3 * kGap)) / 2, area.y, 4 * kCellW + 3 * kGap, area.h});
    // The handler gets the list's object as the place for its bonus tiles. Four tiles and three
    // gaps are 414 wide against the inset's 400, so the list starts 7 to its left and still keeps
    // 13 to the sub-panel's edge.
    refs.handler->_bonusArea = tiles->object();
    refs.watch = Layout::AddButton(*sub, "IdleWatch", lay.Place({220, 54}, Layout::kBottom), "button_gold", "", 22);
    // Place does not use up any space, so the same call gives the button's rectangle again for its
    // icon and label.
    const Rect w = lay.Place({220, 54}, Layout::kBottom);
    Layout::AddImage(*refs.watch->object(), "Icon", {w.x + 12, w.y + 11, 32, 32}, "icon_gift");
    Layout::AddText(*refs.watch->object(), "Label", Layout(w).Inset(44, 0, 8, 0).rect(), "CLAIM", 24)->bold = true;
    refs.bonusClose = Layout::AddButton(*sub, "IdleBonusClose", Layout(r).Place({40, 40}, Layout::kTopRight, {-8, 8}),
                                        "button_close", "X", 22);
    // Hides just the sub-panel; the idle panel behind it stays open.
    refs.bonusClose->onClick += [sub] { sub->SetActive(false); };
    refs.bonusPanel = sub;
    idle._bonusPanel = sub;
    idle._watchButton = refs.watch;
}
} // namespace

// Makes the reward and its handler on one inactive object, then builds the entry button, the main
// panel and the bonus sub-panel and hands their widgets to those two. After that come the coin
// bursts, the tile template and the click handlers, and the object is switched on at the end.
// Start-up of the reward hangs on `init`.
IdleRefs BuildIdle(Object& canvas, MainScreen& screen, Object& managers, InitializeManager& init, RewardAdService* ads,
                   DateTimeManager* clock, engine::Vec2 coinCounter) {
    IdleRefs refs;
    Object* obj = managers.CreateChild("IdleReward");
    // Stays inactive until its fields and hooks are set.
    obj->SetActive(false);
    refs.idle = obj->AddComponent<IdleReward>();
    refs.handler = obj->AddComponent<IdleRewardHandler>();
    IdleReward& idle = *refs.idle;
    idle._clock = clock;
    idle._adService = ads;
    idle._handler = refs.handler;

    // The entry: at the left of the battle view under the roulette's wheel, drawn with the
    // battle's buttons.
    const Rect er{16, 82, 52, 52};
    refs.entry = Layout::AddButton(canvas, "IdleButton", er, "button_tab");
    Layout::AddImage(*refs.entry->object(), "Icon", Layout(er).Inset(4).rect(), "icon_idle");
    // Moves the entry to just after the settings button, so later children of the canvas are still
    // drawn over it. Without a settings button it stays the last child.
    if (Object* settings = canvas.Find("SettingsButton"))
        refs.entry->object()->SetSiblingIndex(settings->GetSiblingIndex() + 1);
    idle._notification =
        Dot(*refs.entry->object(), {er.x + er.w - 16, er.y - 6, 22, 22})->GetComponent<NotificationItem>();

    Object* modals = canvas.Find("Modals");
    // Falls back to the canvas itself when there is no "Modals" layer.
    Object* panel = Layout::AddObject(modals ? *modals : canvas, "IdlePanel", kPanel);
    panel->SetActive(false);
    Layout::AddImage(*panel, "Back", kPanel, "panel_back")->raycastTarget = true;
    Layout lay(Layout(kPanel).Inset(24, 14, 24, 20));
    Text* title = Line(*panel, "Title", lay.TakeTop(40, 4), "IDLE REWARDS", 30, kTitle);
    title->bold = true;
    idle._durationText = Line(*panel, "Duration", lay.TakeTop(28, 8), "Collect for 0 minutes", 22);
    // The pool's coins now, and what a minute adds.
    const Rect pool = lay.TakeTop(48, 4);
    Layout::AddImage(*panel, "CoinIcon", {pool.x + pool.w / 2 - 100, pool.y + 4, 40, 40}, "coin");
    idle._poolText = Line(*panel, "Pool", {pool.x + pool.w / 2 - 52, pool.y, 200, 48}, "0", 34, kGold, Align::left);
    // The centre of the coin icon: it starts at -100 and is 40 wide, hence -80, and 4 + 20 gives
    // the 24. Move the icon and this must move along, or the coins burst from beside it.
    const Vec2 coinAnchor{pool.x + pool.w / 2 - 80, pool.y + 24};
    idle._rateText = Line(*panel, "Rate", lay.TakeTop(24, 10), "0/min", 20);
    Line(*panel, "ItemsLabel", lay.TakeTop(24, 6), "Items found while away", 20, kPale);
    // Two rows of 116 and a gap of 10 make 242; the extra 8 are the margin of 4 above and below
    // the list.
    const Rect area = lay.TakeTop(2 * kCellH + kGap + 8, 16);
    Layout::AddImage(*panel, "ItemsBack", area, "row_back");
    const float listW = 4 * kCellW + 3 * kGap;
    // Four tiles with gaps are 414 wide in an area of 432, so the list starts 9 in from the left.
    refs.accrued = Layout::Add<engine::ui::ScrollList>(*panel, "IdleItems",
                                                       {area.x + (area.w - listW) / 2, area.y + 4, listW, area.h - 8});
    refs.handler->_accruedArea = refs.accrued->object();
    refs.handler->_emptyNote =
        Line(*panel, "NothingYet", Layout(area).Place({area.w, 30}, Layout::kCenter), "Items come with time", 20, kPale)
            ->object();
    // The handler gets the same measures the two lists were sized with, so that four tiles fill a
    // row exactly.
    refs.handler->_cellWidth = kCellW;
    refs.handler->_cellHeight = kCellH;
    refs.handler->_cellGap = kGap;

    // The two claims side by side at the foot; their labels are their timers.
    const auto buttons = Layout(lay.TakeBottom(64)).Row(2, 16);
    refs.collect = Layout::AddButton(*panel, "IdleCollect", buttons[0], "button_green");
    idle._collectTimer = Line(*refs.collect->object(), "Label", buttons[0], "COLLECT", 24, Color::White());
    idle._collectTimer->bold = true;
    refs.bonus = Layout::AddButton(*panel, "IdleBonus", buttons[1], "button_gold");
    idle._bonusTimer = Line(*refs.bonus->object(), "Label", buttons[1], "OBTAIN BONUS", 22, Color::White());
    idle._bonusTimer->bold = true;
    // The waiting times are plain text here, so a change to the real ones needs this line changed
    // too.
    Line(*panel, "Cooldowns", lay.TakeBottom(26, 6), "Collect every 5 minutes, a bonus every hour", 18, kPale);
    idle._collectButton = refs.collect;
    idle._bonusButton = refs.bonus;
    refs.close = Layout::AddButton(*panel, "IdleClose", Layout(kPanel).Place({44, 44}, Layout::kTopRight, {-10, 10}),
                                   "button_close", "X", 24);

    // Runs once the main panel's parts exist, since the sub-panel has to be drawn over them. It
    // also sets `refs.bonusPanel`, which the lines below use.
    BuildBonus(refs, idle, *panel);
    // Over the panel's other parts, drawn after them.
    idle._coinBurst = CoinBurst(*panel, "CoinBurst", coinAnchor, 10);
    // Starts from the middle of the bonus coin icon. The burst is a child of the main panel and
    // not of the sub-panel, so it can still be seen after the sub-panel is hidden.
    if (Object* bonusCoins = refs.bonusPanel->Find("CoinIcon"))
        if (auto* w = bonusCoins->GetComponent<engine::ui::Widget>())
            idle._bonusCoinBurst = CoinBurst(*panel, "BonusCoinBurst", w->screenRect().center(), 16);
    idle._coinTarget = coinCounter;
    Object* cell = CellTemplate(*panel);
    // Set on the template, since the tiles are cloned from it. The main panel is the layer they
    // fly in.
    cell->GetComponent<IdleRewardCell>()->_flyLayer = panel;
    refs.handler->_cellTemplate = cell;
    // The tiles fly to the equipment tab, where the items go.
    if (Object* gear = canvas.Find("BottomBar/EquipmentTab"))
        if (auto* b = gear->GetComponent<Button>()) {
            const Rect g = b->screenRect();
            // The target is a tile's top left corner, so half a tile, 48 by 58, is taken off to
            // centre it on the tab.
            cell->GetComponent<IdleRewardCell>()->_target = {g.x + g.w / 2 - kCellW / 2, g.y + g.h / 2 - kCellH / 2};
        }

    refs.panel = screen.AddModal(*panel, panel->Find("Back")->GetComponent<engine::ui::Image>(), 0.2f);
    BlackBack* bb = refs.panel;
    // The reward opens its panel through this hook. The pointer is captured by value, because
    // `refs` ends with this function.
    idle.openPanel = [bb] { bb->Open(); };
    // A tap goes to SetUI and not straight to the BlackBack. `idle` refers to the component
    // itself, so the capture stays valid after this function returns.
    refs.entry->onClick += [&idle] { idle.SetUI(); };
    refs.close->onClick += [bb] { bb->Close(); };
    Object* sub = refs.bonusPanel;
    refs.bonus->onClick += [sub] { sub->SetActive(true); };
    // Started with the managers, before the clock reports the time away.
    init.Initialize += [&idle] { idle.Initialize(); };
    // Last, when the references, hooks and click handlers are all in place.
    obj->SetActive(true);
    return refs;
}

} // namespace scene
