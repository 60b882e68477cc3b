// The growth panels, laid out the way an editor would: rows, references, bindings.
#include "scene/GrowthPanels.h"

#include <algorithm>
#include <iterator>

#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "growth/BlessingItem.h"
#include "growth/BlessingManager.h"
#include "growth/BoostManager.h"
#include "growth/PowerUpBox.h"
#include "growth/PowerUpEventSender.h"
#include "growth/PowerUpItem.h"
#include "growth/PowerUpMarket.h"
#include "scene/Layout.h"
#include "ui/DisabledTooltip.h"
#include "ui/MultiClickButton.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
// Blessing rows use this height as it is; for power-up rows it is only the upper limit, since
// BuildGrowth shrinks them when the list is short.
constexpr float kRowH = 62;

// One line a row, so that the open tab shows four or more of them at once.
PowerUpItem* BuildPowerRow(Object& list, Rect r, const PowerUpRowData& data) {
    Object* row = Layout::AddObject(list, "PowerUp_" + data._name, r);
    Layout::AddImage(*row, "Back", Rect{r.x, r.y, r.w, r.h}, "row_back");
    // The icon is cut from the left and the buy button from the right before the columns are
    // split, so the name, level and value share only the width that remains.
    Layout lay(Rect{r.x + 6, r.y + 3, r.w - 12, r.h - 6});
    const Rect icon = lay.TakeLeft(lay.rect().h, 8);
    Layout::AddImage(*row, "Icon", icon, data._icon);
    const Rect buy = lay.TakeRight(132, 8);
    const auto cols = lay.Row({6, 2, 4}, 6);
    Layout::AddText(*row, "Name", cols[0], data._name, 18, Align::left, kPale);

    auto* item = row->AddComponent<PowerUpItem>();
    // The row's type comes from the catalog entry's own index, not from its position in the list,
    // so the indices in the data must match the values of powerup::ItemType.
    item->_type = static_cast<powerup::ItemType>(data._index);
    item->_valueSuffix = data._valueSuffix;
    item->_maxLvl = data._maxLvl;
    item->_lvlTxt = Layout::AddText(*row, "Level", cols[1], "0", 18, Align::left);
    item->_valueTxt = Layout::AddText(*row, "Value", cols[2], "", 20, Align::left, kGold);
    item->_buyBtn = Layout::AddButton(*row, "Buy", buy, "button_green");
    // The price, the count and the three helper components below all go on the button's own
    // object, so they move, show and hide together with the button.
    Object* price = item->_buyBtn->object();
    item->_priceTxt = Layout::AddText(*price, "Price", Layout(buy).Inset(0, 0, 0, 0).rect(), "", 20);
    item->_countTxt = Layout::AddText(*price, "Count", Layout(buy).Place({40, 14}, Layout::kTopRight, {-3, 1}), "", 12,
                                      Align::right, kGold);
    // Holding the button keeps buying, faster the longer it is held, as on a phone.
    auto* repeat = price->AddComponent<MultiClickButton>();
    repeat->_button = item->_buyBtn;
    repeat->_speedUp = 1.5f;
    repeat->_fastestDelay = 1.0f / 60;
    auto* why = price->AddComponent<DisabledTooltip>();
    why->_button = item->_buyBtn;
    // The lambda keeps a plain pointer to the item and asks it each time the reason is wanted, so
    // the text follows the current state. The item sits on the row that holds this button, and
    // must live as long as the tooltip can call it.
    why->reason = [item] { return item->WhyDisabled(); };
    auto* sender = price->AddComponent<PowerUpEventSender>();
    sender->_button = item->_buyBtn;
    sender->_precentForShow = data._precentForShow;
    return item;
}

// Builds one blessing's view and returns its item; the free button goes back through the
// reference, because the manager holds it and not the item. The index picks from two arrays of
// three without a check, so it must be 0, 1 or 2.
BlessingItem* BuildBlessingRow(Object& list, Rect r, int index, RewardAdService* ads, engine::ui::Button*& freeButton) {
    static const char* kNames[] = {"Coins Blessing", "Strength Blessing", "Skill Speed Blessing"};
    static const char* kIcons[] = {"bless_money", "bless_strength", "bless_skill"};
    Object* row = Layout::AddObject(list, std::string("Blessing_") + BlessingItem::TypeName(index), r);
    row->SetActive(false); // woken once its references are set
    Layout::AddImage(*row, "Back", r, "row_back");
    Layout lay(Rect{r.x + 8, r.y + 6, r.w - 16, r.h - 12});
    Layout::AddImage(*row, "Icon", lay.TakeLeft(50, 10), kIcons[index]);
    // This one rectangle serves both the watch button and the free button, which is why the free
    // one starts hidden further down.
    const Rect watch = lay.TakeRight(124, 6);
    auto* item = row->AddComponent<BlessingItem>();
    item->index = index;
    item->_adManager = ads;
    // Every figure with its caption: the level, the activations toward the next level and
    // the time the running activation has left.
    const Rect title = lay.TakeTop(24);
    const auto top = Layout(title).Row({5, 1, 1}, 4);
    Layout::AddText(*row, "Name", top[0], kNames[index], 20, Align::left, kPale);
    Layout::AddText(*row, "LevelLabel", top[1], "Lv", 16, Align::right, kPale);
    item->_lvlText = Layout::AddText(*row, "Level", top[2], "1", 20, Align::left, kGold);
    // The title line has already been taken off the top, so these columns split only the lower
    // part of the row: power, progress and timer.
    const auto cols = lay.Row({3, 4, 5}, 4);
    item->_powerText = Layout::AddText(*row, "Power", cols[0], "", 20, Align::left, kGold);
    const auto progress = Layout(cols[1]).Row({3, 2}, 2);
    Layout::AddText(*row, "ProgressLabel", progress[0], "next Lv", 13, Align::right, kPale);
    item->_rwToLvlText = Layout::AddText(*row, "Progress", progress[1], "0/2", 18, Align::center);
    // The bar is a strip 5 high that starts 6 above the bottom of the progress cell, leaving 1
    // free below it. In a cell at y 100 and 30 high it covers 124 to 129, under the figure.
    item->_bar = Layout::AddImage(*row, "Bar", Rect{progress[1].x, progress[1].y + progress[1].h - 6, progress[1].w, 5},
                                  "bar_fill");
    item->_bar->fillMethod = engine::ui::FillMethod::horizontal;
    const auto timer = Layout(cols[2]).Row({5, 6}, 2);
    Layout::AddText(*row, "TimerLabel", timer[0], "ends in", 13, Align::right, kPale);
    item->_timerText = Layout::AddText(*row, "Timer", timer[1], "00:00", 20, Align::right);
    item->_watchAd = Layout::AddButton(*row, "Watch", watch, "button_blue");
    // The button waits while the blessing runs.
    item->_watchAd->object()->AddComponent<DisabledTooltip>()->reason = [index] {
        // Only the index is captured and the time is read anew at each call, so the countdown
        // stays current. The size check covers saved data with fewer entries than there are rows:
        // such a blessing counts as having no time left, and the reason is empty.
        const int left = index < static_cast<int>(GameData::blessings.size())
                             ? GameData::blessings[static_cast<size_t>(index)].overTime
                             : 0;
        return left > 0 ? "ready in " + MyString::GetMS(left) : std::string();
    };
    Layout::AddImage(*item->_watchAd->object(), "Gift", Layout(watch).Place({24, 24}, Layout::kLeft, {6, 0}),
                     "icon_gift");
    item->_cdTime =
        Layout::AddText(*item->_watchAd->object(), "Duration", Layout(watch).Inset(28, 0, 2, 0).rect(), "", 18);
    item->_activete = Layout::AddImage(*row, "Active", Rect{r.x + 4, r.y + 4, 10, r.h - 8}, "marker_active")->object();
    item->_buttonIcon =
        Layout::AddImage(*item->_watchAd->object(), "Icon", Rect{watch.x + 4, watch.y + 4, 20, 20}, "icon_check")
            ->object();
    freeButton = Layout::AddButton(*row, "Free", watch, "button_gold", "FREE", 22);
    // Hidden from the start because it lies exactly over the watch button; if both were active
    // they would overlap.
    freeButton->object()->SetActive(false);
    row->SetActive(true);
    return item;
}
} // namespace

// Spreads the widgets over three parents: the rows, the blessing views and the market go under the
// panel, the blessing manager under managers, and the power pop-up and speed boost under the
// overlay. Components that need references are mostly created on a sleeping object, filled in and
// then woken, so a new reference must be set before the matching SetActive(true).
GrowthRefs BuildGrowth(Object& panel, Rect header, Rect area, Object& overlay, Rect boostButton, Object& managers,
                       RewardAdService* ads, DateTimeManager* clock) {
    GrowthRefs refs;
    const auto rows = engine::LoadIndexedCatalog<PowerUpRowData>(engine::Services::assets(), "PowerUps");

    // The title band: the power, and the buy amounts (the close button keeps the right end).
    Layout band(header);
    band.TakeRight(header.h + 8);
    const auto parts = band.Row({5, 6}, 8);
    const auto powerCols = Layout(parts[0]).Row({2, 3}, 4);
    Layout::AddText(panel, "PowerTitle", powerCols[0], "POWER", 18, Align::left, kPale);
    engine::ui::Text* power = Layout::AddText(panel, "Power", powerCols[1], "0", 22, Align::left, kGold);
    static constexpr const char* kAmounts[] = {"x1", "x10", "x100", "MAX"};
    const auto amountCells = Layout(parts[1]).Row(4, 4);
    // Row(4, 4) above cuts four cells, one for each entry of kAmounts, so a further amount needs a
    // further cell. The market later gets the buttons in this same order.
    for (size_t i = 0; i < std::size(kAmounts); ++i)
        refs.amountButtons.push_back(Layout::AddButton(panel, std::string("Amount_") + kAmounts[i], amountCells[i],
                                                       "button_blue", kAmounts[i], 16));

    Layout lay(area);
    auto* scroll = Layout::Add<engine::ui::ScrollList>(panel, "List", lay.rect());
    Object& list = *scroll->object();
    Layout inner(lay.rect());
    const int blessingRows = 3;
    const float vipH = 74, titleH = 34;
    // Four whole rows at least fill the list's first view.
    const float powerRowH = std::min(kRowH, (area.h - 3 * 4) / 4);
    // With an area 200 high the row height is (200 - 12) / 4 = 47, so four rows and their three
    // gaps fill it exactly. With 300 it would be 72, and the limit of 62 applies.
    const auto items = inner.ListOf(static_cast<int>(rows.size()), powerRowH, 4);
    float y = area.y;
    for (size_t i = 0; i < rows.size(); ++i) refs.rows.push_back(BuildPowerRow(list, items.items[i], rows[i]));
    // Continues 10 below the last row. With an empty catalog there is no last row to read, so the
    // blessings start at the top of the list.
    y = items.items.empty() ? lay.rect().y : items.items.back().y + powerRowH + 10;

    // The blessings sit below the market in the same list.
    refs.list = scroll;
    // Measured from the top of the list, not of the screen, so it can serve as a scroll position.
    // With the area at y 100 and five rows of 62, the last row starts at 364, y is 436 and the
    // offset is 336.
    refs.blessingsOffset = y - lay.rect().y;
    Layout::AddText(list, "BlessingsTitle", Rect{area.x, y, area.w, titleH}, "BLESSINGS", 22, Align::left, kPale);
    y += titleH;
    // The rows are views; the manager counts their time where a closed tab cannot stop it.
    Object* blessObj = managers.CreateChild("BlessingManager");
    // Kept asleep until the end of the VIP block, because its items, free buttons and VIP widgets
    // are only created along the way.
    blessObj->SetActive(false);
    auto* mgr = blessObj->AddComponent<BlessingManager>();
    mgr->_adManager = ads;
    mgr->_boostTime = 300;
    BlessingItem* made[blessingRows];
    for (int i = 0; i < blessingRows; ++i) {
        engine::ui::Button* free = nullptr;
        // The call fills in the free button through its last argument. Both lists below then hold
        // it at the blessing's own index, so the loop must run in index order.
        made[i] = BuildBlessingRow(list, Rect{area.x, y, area.w, kRowH}, i, ads, free);
        mgr->_freeButton.push_back(free);
        refs.blessingFreeButtons.push_back(free);
        y += kRowH + 6;
    }
    // These must follow the order of kNames in BuildBlessingRow: row 0 is labelled coins, row 1
    // strength and row 2 skill speed. Reordering one without the other would tie a blessing to the
    // wrong row.
    mgr->_moneyItem = made[0];
    mgr->_atkItem = made[1];
    mgr->_spdItem = made[2];

    // The VIP block.
    const Rect vip{area.x, y + 4, area.w, vipH};
    Layout::AddImage(list, "VipBack", vip, "row_vip");
    Layout vl(Rect{vip.x + 10, vip.y + 6, vip.w - 20, vip.h - 12});
    const auto vtop = Layout(vl.TakeTop(30)).Row({2, 1, 2, 1, 2}, 4);
    mgr->_vipLvl = Layout::AddText(list, "VipLevel", vtop[0], "VIP 1", 24, Align::left, kGold);
    Layout::AddText(list, "VipAtkLabel", vtop[1], "ATK", 16, Align::right, kPale);
    mgr->_vipBoostAtk = Layout::AddText(list, "VipAtk", vtop[2], "", 20, Align::center);
    Layout::AddText(list, "VipHpLabel", vtop[3], "HP", 16, Align::right, kPale);
    mgr->_vipBoostHP = Layout::AddText(list, "VipHp", vtop[4], "", 20, Align::center);
    const auto vmid = Layout(vl.TakeTop(18)).Row({1, 1}, 6);
    Layout::AddText(list, "VipProgressLabel", vmid[0], "points to the next VIP", 14, Align::right, kPale);
    mgr->_vipProgress = Layout::AddText(list, "VipProgress", vmid[1], "", 16, Align::left);
    // The bar takes whatever height the two lines above left over, so it has to be placed after
    // both TakeTop calls. Making either line taller makes the bar thinner.
    mgr->_vipBar = Layout::AddImage(list, "VipBar", vl.rect(), "bar_fill");
    mgr->_vipBar->fillMethod = engine::ui::FillMethod::horizontal;
    y = vip.y + vip.h + 10;
    // y now stands 10 below the VIP block, so the scroll range includes a small margin. In the
    // example with five rows it ends at 762, which gives a height of 662. Anything added to the
    // bottom of the list must advance y before this line, or it cannot be fully scrolled into
    // view.
    scroll->contentHeight = y - lay.rect().y;
    blessObj->SetActive(true);
    refs.blessings = mgr;

    // The market wakes after its rows so that it can initialise them.
    Object* marketObj = panel.CreateChild("Market");
    marketObj->SetActive(false);
    refs.market = marketObj->AddComponent<PowerUpMarket>();
    // The rows were built by the loop above and the power text and amount buttons in the title
    // band, so all three exist before the market wakes.
    refs.market->_items = refs.rows;
    refs.market->_atkText = power;
    refs.market->_amountButtons = refs.amountButtons;
    marketObj->SetActive(true);

    // The power pop-up over the battle.
    Object* boxObj = overlay.CreateChild("PowerBox");
    // The component sits on the outer object and the visible parts on a child panel, so hiding the
    // panel leaves the component itself active.
    refs.powerBox = boxObj->AddComponent<PowerUpBox>();
    const Rect boxR{150, 430, 240, 64};
    Object* boxPanel = Layout::AddObject(*boxObj, "Panel", boxR);
    Layout::AddImage(*boxPanel, "Back", boxR, "popup_back");
    Layout bl(Layout(boxR).Inset(8));
    const auto bcols = bl.Row({1, 3, 3}, 4);
    refs.powerBox->_panel = boxPanel;
    refs.powerBox->_arrow = Layout::AddImage(*boxPanel, "Arrow", bcols[0], "arrow_up", Color{90, 220, 110, 255});
    refs.powerBox->_currentText = Layout::AddText(*boxPanel, "Current", bcols[1], "", 22);
    refs.powerBox->_changeText =
        Layout::AddText(*boxPanel, "Change", bcols[2], "", 22, Align::center, Color{90, 220, 110, 255});
    // This object was never put to sleep, so its setup is started by hand here, once the panel,
    // the arrow and both texts have been assigned.
    refs.powerBox->Init();

    // The speed boost: button, free button and timer.
    Object* boostObj = Layout::AddObject(overlay, "SpeedBoost", boostButton);
    // Asleep until the managers, both buttons and the timer have been handed to the component, as
    // with the blessing manager.
    boostObj->SetActive(false);
    refs.boost = boostObj->AddComponent<BoostManager>();
    refs.boost->_adManager = ads;
    refs.boost->_timeManager = clock;
    refs.speedButton = Layout::AddButton(*boostObj, "Speed", boostButton, "button_speed", "x2", 24);
    Layout::AddImage(*refs.speedButton->object(), "Gift", Layout(boostButton).Place({24, 24}, Layout::kLeft, {6, 0}),
                     "icon_gift");
    // Reads the remaining boost time at each call and captures nothing, so it does not depend on
    // the boost component. With no time left the reason is empty.
    refs.speedButton->object()->AddComponent<DisabledTooltip>()->reason = [] {
        return GameData::boost.speedBoost > 0 ? "ready in " + MyString::GetMS(GameData::boost.speedBoost)
                                              : std::string();
    };
    refs.speedFreeButton = Layout::AddButton(*boostObj, "Free", boostButton, "button_gold", "x2 FREE", 18);
    // The timer hangs 2 below the button at the same width: for a button at y 100 and 50 high it
    // covers 152 to 172, so room must be left beneath the rectangle passed in.
    const Rect timer{boostButton.x, boostButton.y + boostButton.h + 2, boostButton.w, 20};
    // The text is placed inside a container of its own, so the timer can be shown or hidden
    // without touching the buttons.
    refs.boost->_timerContainer = Layout::AddObject(*boostObj, "Timer", timer);
    refs.boost->_timeText =
        Layout::AddText(*refs.boost->_timerContainer, "Text", timer, "10:00", 18, Align::center, kGold);
    refs.boost->_speedGameButton = refs.speedButton;
    refs.boost->_freeButton = refs.speedFreeButton;
    boostObj->SetActive(true);
    return refs;
}

} // namespace scene
