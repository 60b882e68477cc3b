// The battle pass's button and panel, laid out the way an editor would.
#include "scene/BattlePassPanels.h"

#include <string>

#include "analytics/AnaliticEventHandler.h"
#include "battlepass/BPExtraRewardItem.h"
#include "battlepass/BPQuestHandler.h"
#include "battlepass/BPQuestItem.h"
#include "battlepass/BPRewardItem.h"
#include "battlepass/BattlePassHandler.h"
#include "battlepass/BattlePassItem.h"
#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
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
using engine::ui::Text;

// Builds the battle pass screen as a tree of objects and hands the widgets to the components that
// run it. BuildBattlePass makes the entry button, the modal frame and the tabs, then puts the pass
// and quest handlers on an inactive object and switches it on once their pointers are filled.
// BuildLadder and BuildQuests fill one window each from data loaded at the start. Layout works as
// a cursor: every Take call shrinks what is left, so the order of those calls decides what lies
// where.
constexpr Color kTitle{255, 226, 140, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGold{255, 215, 90, 255};
constexpr Color kPremium{255, 170, 240, 255};
constexpr Rect kPanel{14, 60, 512, 840};
// Row heights without the spacing. The ladder passes its height to ListOf, while the quest list
// steps by hand: 78 + 6 = 84 per row.
constexpr float kLevelH = 92, kQuestH = 78;

// A reward tile: the whole tile is its claim button.
BPRewardItem* Tile(Object& row, const char* name, Rect r, const BattlePassHandler::TileData& data, bool prem) {
    // Everything inside the tile is placed in the same coordinates as r, not relative to the
    // button's object, so r can be reused as it stands.
    engine::ui::Button* b = Layout::AddButton(row, name, r, prem ? "button_purple" : "button_blue");
    Object& o = *b->object();
    auto* tile = o.AddComponent<BPRewardItem>();
    tile->_isPrem = prem;
    tile->_item = data._item;
    tile->_count = data._count;
    tile->_button = b;
    Layout l(r);
    // The shine is added before the back and the icon, so it draws behind them.
    tile->_shine = Layout::AddImage(o, "Shine", Layout(r).Inset(2).rect(), "row_highlight")->object();
    tile->_back = Layout::AddImage(o, "Back", l.Place({54, 54}, Layout::kLeft, {10, 0}), "row_back");
    // Centred on the 54-wide back that starts at 10: (54 - 44) / 2 = 5, hence the offset of 15.
    tile->_icon = Layout::AddImage(o, "Icon", l.Place({44, 44}, Layout::kLeft, {15, 0}), data._item.icon());
    // The text ends 8 short of the right edge and is r.w - 76 wide, so it starts at 68, just clear
    // of the back that ends at 10 + 54 = 64.
    tile->_countText =
        Layout::AddText(o, "Count", l.Place({r.w - 76, 30}, Layout::kRight, {-8, 0}), "", 22, Align::left);
    tile->_countText->bold = true;
    // Hangs over the corner on purpose: 24 wide from r.w - 20 puts it 4 past the right edge, and
    // it starts 6 above the top.
    tile->_readyMarker = Layout::AddImage(o, "Ready", {r.x + r.w - 20, r.y - 6, 24, 24}, "badge")->object();
    tile->_receivedMark =
        Layout::AddImage(o, "Received", l.Place({36, 36}, Layout::kRight, {-8, 0}), "icon_check")->object();
    // All three state marks start hidden, so a new tile claims nothing about being ready or
    // received.
    tile->_shine->SetActive(false);
    tile->_readyMarker->SetActive(false);
    tile->_receivedMark->SetActive(false);
    return tile;
}

// Fills the pass window from lay, which it uses up, so the caller passes a layout of the whole
// window. Rows are appended in level order to pass._items, refs.normal and refs.premiumTiles, so
// one index means the same level in all three.
void BuildLadder(Object& window, Layout& lay, BattlePassHandler& pass, const BattlePassHandler::PassData& data,
                 BattlePassRefs& refs) {
    // The head: level, progress to the next, the week's countdown.
    const Rect head = lay.TakeTop(64, 6);
    Layout h(head);
    const Rect levelBox = h.TakeLeft(84, 10);
    Layout::AddImage(window, "LevelBack", levelBox, "circle", {90, 70, 150, 255});
    Layout::AddText(window, "LevelLabel", {levelBox.x, levelBox.y + 4, levelBox.w, 16}, "LEVEL", 14);
    pass._levelText =
        Layout::AddText(window, "Level", {levelBox.x, levelBox.y + 20, levelBox.w, 40}, "0", 32, Align::center, kGold);
    pass._levelText->bold = true;
    const Rect timeRow = h.TakeTop(26, 6);
    Layout::AddImage(window, "TimeIcon", Layout(timeRow).TakeLeft(24, 4), "icon_clock");
    Layout::AddText(window, "TimeLabel", Layout(timeRow).Inset(28, 0, 0, 0).rect(), "Week ends in", 18, Align::left,
                    kPale);
    // Shares the row with the label: the label is aligned left and the countdown right, so neither
    // needs a box of its own.
    pass._timeText = Layout::AddText(window, "Time", timeRow, "", 20, Align::right, kGold);
    // What the level circle and the time row have left of the head: 64 - 26 - 6 = 32 high.
    const Rect barRow = h.rect();
    pass._bar = Layout::AddBar(window, "Progress", barRow);
    pass._barText = Layout::AddText(window, "ProgressText", barRow, "0/0", 18);
    pass._barText->bold = true;

    // The columns and the ladder.
    const Rect cols = lay.TakeTop(24, 2);
    Layout c(cols);
    Layout::AddText(window, "NormalHead", c.Place({190, 24}, Layout::kLeft), "FREE", 18, Align::center, kPale);
    Layout::AddText(window, "PremiumHead", c.Place({190, 24}, Layout::kRight), "PREMIUM", 18, Align::center, kPremium);
    // Taken from the bottom before the list is made, so that lay.rect() below ends above the extra
    // reward's strip.
    const Rect extraRect = lay.TakeBottom(86, 6);
    auto* scroll = Layout::Add<engine::ui::ScrollList>(window, "Levels", lay.rect());
    pass._scroll = scroll;
    Object& list = *scroll->object();
    const Layout::List rows = Layout(lay.rect()).ListOf(static_cast<int>(data._items.size()), kLevelH, 6);
    for (size_t i = 0; i < data._items.size(); ++i) {
        const Rect r = rows.items[i];
        Object* row = Layout::AddObject(list, "Level" + std::to_string(i + 1), r);
        Layout rl(r);
        const Rect mid = rl.Place({76, r.h}, Layout::kCenter);
        auto* item = row->AddComponent<BattlePassItem>();
        // 8 wide from mid.x + 34, so its middle is at 38, half of the 76-wide centre column. It
        // starts 3 above the row and ends 3 below it, which closes the 6 gap between rows and
        // makes the bars read as one line.
        item->_bar = Layout::AddImage(*row, "Bar", {mid.x + 34, r.y - 3, 8, r.h + 6}, "bar_fill");
        item->_bar->fillMethod = engine::ui::FillMethod::vertical;
        item->_bar->fillAmount = 0;
        Layout::AddImage(*row, "Number", Layout(mid).Place({52, 52}, Layout::kCenter), "circle", {70, 56, 120, 255});
        // Lies exactly over the Number circle and is added after it, so showing it covers the
        // plain colour. The level text comes later still and stays readable on both.
        item->_completeMark =
            Layout::AddImage(*row, "Complete", Layout(mid).Place({52, 52}, Layout::kCenter), "circle", {80, 170, 90})
                ->object();
        item->_levelText = Layout::AddText(*row, "LevelNumber", Layout(mid).Place({52, 40}, Layout::kCenter), "", 24);
        item->_levelText->bold = true;
        // The tiles split what the centre column leaves, less 8 on each side of it. A row 476 wide
        // gives (476 - 76 - 16) / 2 = 192.
        const float tw = (r.w - mid.w - 16) / 2;
        item->_normItem = Tile(*row, "Normal", {r.x, r.y + 4, tw, r.h - 8}, data._items[i]._normItem, false);
        item->_premItem = Tile(*row, "Premium", {r.x + r.w - tw, r.y + 4, tw, r.h - 8}, data._items[i]._premItem, true);
        refs.normal.push_back(item->_normItem);
        refs.premiumTiles.push_back(item->_premItem);
        pass._items.push_back(item);
    }
    // Sets how far the list scrolls; it has to come from the same ListOf result that placed the
    // rows.
    scroll->contentHeight = rows.contentHeight;

    // Under the ladder: the extra reward once every level is complete.
    Layout::AddText(window, "ExtraHint", extraRect, "After the last level, every 20 points buy a chest", 18,
                    Align::center, kPale);
    // Uses the same strip as the hint and is added after it with its own back, so it covers the
    // hint whenever it is active.
    Object* extraObj = Layout::AddObject(window, "Extra", extraRect);
    Layout::AddImage(*extraObj, "Back", extraRect, "row_vip");
    auto* extra = extraObj->AddComponent<BPExtraRewardItem>();
    extra->_reward = data._extraReward;
    Layout el(Layout(extraRect).Inset(10, 6, 10, 6));
    const Rect button = el.TakeRight(150, 10);
    refs.extra = Layout::AddButton(*extraObj, "Claim", button, "button_green", "CLAIM", 22);
    extra->_button = refs.extra;
    // The rays reach 6 past the button on every side, hence the 12 added to both width and height.
    extra->_rays = Layout::AddImage(*extraObj, "Rays", {button.x - 6, button.y - 6, button.w + 12, button.h + 12},
                                    "activate_blessing")
                       ->object();
    // The rays are made after the button, so they would draw over it. Taking the button's sibling
    // index moves them in front of it in the order, and so behind it on screen.
    extra->_rays->SetSiblingIndex(refs.extra->object()->GetSiblingIndex());
    Layout::AddImage(*extraObj, "Icon", el.TakeLeft(52, 8), data._extraReward.icon());
    const Rect top = el.TakeTop(30, 4);
    Layout::AddText(*extraObj, "Title", Layout(top).Row({3, 2})[0], "EXTRA CHEST", 20, Align::left, kGold)->bold = true;
    extra->_countText = Layout::AddText(*extraObj, "Count", Layout(top).Row({3, 2})[1], "", 22, Align::right, kGold);
    const Rect bottom = el.rect();
    // The bar gets three fifths of the lower line and the remaining-points text two fifths.
    const auto parts = Layout(bottom).Row({3, 2}, 6);
    extra->_bar = Layout::AddBar(*extraObj, "Bar", parts[0]);
    extra->_barText = Layout::AddText(*extraObj, "BarText", parts[0], "", 16);
    extra->_remainingText = Layout::AddText(*extraObj, "Remaining", parts[1], "", 16, Align::right, kPale);
    pass._extra = extra;
    // Starts inactive, which leaves the hint visible; pass._extra is how the handler reaches it.
    extraObj->SetActive(false);
}

// Makes one row for each entry of quests._data, in that order, and stores the row's item back in
// the entry. The list must therefore be filled before the call.
void BuildQuests(Object& window, Layout& lay, BPQuestHandler& quests, NotificationItem* tabBadge) {
    auto* scroll = Layout::Add<engine::ui::ScrollList>(window, "Quests", lay.rect());
    Object& list = *scroll->object();
    const Rect area = lay.rect();
    float y = area.y;
    bool weeklyHead = false;
    for (size_t i = 0; i < quests._data.size(); ++i) {
        // A reference, not a copy, because the row's item is written into the entry at the end of
        // the loop.
        BPQuestHandler::QuestData& d = quests._data[i];
        // A heading goes before the first entry and before the first weekly one. For daily, daily,
        // weekly that means before entries 0 and 2. It expects the dailies first: a daily placed
        // after a weekly gets no heading of its own.
        if (i == 0 || (d.isWeekly && !weeklyHead)) {
            Layout::AddText(list, d.isWeekly ? "WeeklyHead" : "DailyHead", {area.x, y, area.w, 28},
                            d.isWeekly ? "WEEKLY QUESTS" : "DAILY QUESTS", 20, Align::left, kTitle)
                ->bold = true;
            weeklyHead = weeklyHead || d.isWeekly;
            y += 32;
        }
        const Rect r{area.x, y, area.w, kQuestH};
        Object* row = Layout::AddObject(list, "Quest" + std::to_string(i + 1), r);
        auto* item = row->AddComponent<BPQuestItem>();
        item->_back = Layout::AddImage(*row, "Back", r, "row_back");
        Layout rl(Layout(r).Inset(12, 6, 10, 6));
        const Rect right = rl.TakeRight(110, 8);
        // The claim button and the done mark are centred in the same box, so only one of them is
        // meant to show at a time.
        item->_claimButton = Layout::AddButton(*row, "Claim", Layout(right).Place({110, 44}, Layout::kCenter),
                                               "button_green", "CLAIM", 20);
        item->_doneMark =
            Layout::AddImage(*row, "Done", Layout(right).Place({40, 40}, Layout::kCenter), "icon_check")->object();
        item->_badge = Layout::AddBadge(*row, "Badge", right);
        // Links the row's badge to the tab's badge, which is itself linked to the badge on the
        // entry button.
        item->_badge->AddParent(tabBadge);
        const Rect reward = rl.TakeRight(64, 4);
        Layout::AddImage(*row, "PointIcon", Layout(reward).Place({26, 26}, Layout::kLeft), "icon_bppoint");
        item->_rwCountText =
            Layout::AddText(*row, "Points", Layout(reward).Inset(28, 0, 0, 0).rect(), "", 20, Align::left, kGold);
        item->_descriptionText = Layout::AddText(*row, "Description", rl.TakeTop(28, 4), "", 19, Align::left);
        item->_timerText = Layout::AddText(*row, "Timer", rl.TakeRight(78, 4), "", 16, Align::right, kPale);
        item->_bar = Layout::AddBar(*row, "Bar", rl.rect());
        item->_barText = Layout::AddText(*row, "BarText", rl.rect(), "", 16);
        item->_doneMark->SetActive(false);
        d.item = item;
        y += kQuestH + 6;
    }
    // y started at area.y, so only the distance counts. Three quests under two headings give 2 *
    // 32 + 3 * 84 = 316, the last gap included.
    scroll->contentHeight = y - area.y;
}
} // namespace

BattlePassRefs BuildBattlePass(Object& canvas, MainScreen& screen, Object& managers, InitializeManager& init,
                               DateTimeManager* clock) {
    BattlePassRefs refs;
    // Loaded before any object is made, so data that throws leaves the canvas and the managers
    // untouched.
    const BattlePassHandler::PassData data = BattlePassHandler::LoadData();

    // The entry: at the left of the battle under the daily quests' button, with the week's
    // countdown under it.
    const Rect er{16, 226, 52, 52};
    refs.openButton = Layout::AddButton(canvas, "BattlePassButton", er, "button_tab");
    Object& entry = *refs.openButton->object();
    Layout::AddImage(entry, "Icon", Layout(er).Inset(4).rect(), "icon_battlepass");
    NotificationItem* entryBadge = Layout::AddBadge(entry, "Badge", {er.x + 6, er.y, er.w, er.h});
    Text* entryTime =
        Layout::AddText(entry, "Time", {er.x - 10, er.y + er.h + 2, er.w + 20, 18}, "", 14, Align::center, kGold);
    entryTime->bold = true;
    // Moves the button to just after the settings button, so later siblings draw over it. Without
    // a settings button it stays last.
    if (Object* settings = canvas.Find("SettingsButton")) entry.SetSiblingIndex(settings->GetSiblingIndex() + 1);
    auto* clicks = entry.AddComponent<AnaliticEventHandler>();

    // A canvas without a Modals object gets the panel directly.
    Object* modals = canvas.Find("Modals");
    Object* panel =
        Layout::AddModalFrame(modals ? *modals : canvas, "BattlePassPanel", "BATTLE PASS", kPanel, refs.close);
    auto* back = panel->Find("Back")->GetComponent<engine::ui::Image>();
    Layout lay(Layout(kPanel).Inset(18, 12, 18, 16));
    // Takes the strip and drops the result, so that nothing below is laid over the title.
    lay.TakeTop(40, 6); // the frame's title

    // The two windows and their tabs.
    const auto tabs = Layout(lay.TakeTop(46, 8)).Row(2, 12);
    refs.passTab = Layout::AddButton(*panel, "PassTab", tabs[0], "button_tab_open", "PASS", 22);
    refs.questTab = Layout::AddButton(*panel, "QuestTab", tabs[1], "button_tab", "QUESTS", 22);
    NotificationItem* passBadge = Layout::AddBadge(*refs.passTab->object(), "Badge", tabs[0]);
    NotificationItem* questBadge = Layout::AddBadge(*refs.questTab->object(), "Badge", tabs[1]);
    passBadge->AddParent(entryBadge);
    questBadge->AddParent(entryBadge);

    Object* managerObj = managers.CreateChild("BattlePass");
    // Kept inactive while the handlers are added and wired, so they don't run with half their
    // pointers set.
    managerObj->SetActive(false);
    auto* pass = managerObj->AddComponent<BattlePassHandler>();
    auto* quests = managerObj->AddComponent<BPQuestHandler>();
    pass->_countForLvUp = data._countForLvUp;
    pass->_extraRewardCount = data._extraRewardCount;
    pass->_clock = clock;
    pass->_quests = quests;
    pass->_notification = passBadge;
    pass->_passTab = refs.passTab;
    pass->_questTab = refs.questTab;
    pass->_entryTimeText = entryTime;
    // The handler gets its own copy of the quests. BuildQuests writes the row items into that
    // copy, and the const data never holds them.
    quests->_data = data._quests;
    quests->_clock = clock;

    Object* passWindow = Layout::AddObject(*panel, "PassWindow", lay.rect());
    Layout passLay(lay.rect());
    BuildLadder(*passWindow, passLay, *pass, data, refs);
    pass->_passPanel = passWindow;
    // Neither window is hidden here. The open button picks one with ChangeWindow(true) before the
    // modal opens.
    Object* questWindow = Layout::AddObject(*panel, "QuestWindow", lay.rect());
    Layout questLay(lay.rect());
    BuildQuests(*questWindow, questLay, *quests, questBadge);
    pass->_questPanel = questWindow;
    // Has to follow BuildQuests, which is what sets d.item.
    for (const BPQuestHandler::QuestData& d : quests->_data) refs.questItems.push_back(d.item);
    managerObj->SetActive(true);

    refs.modal = screen.AddModal(*panel, back, 0.2f);
    // The click handlers capture this pointer by value; refs is a local and must not be captured
    // by reference.
    BlackBack* modal = refs.modal;
    refs.close->onClick += [modal] { modal->Close(); };
    // The window is chosen and the ladder scrolled before the modal opens, so the player doesn't
    // see the panel jump.
    refs.openButton->onClick += [modal, pass, clicks] {
        clicks->OnCklickBPEvent("bp_open");
        pass->ChangeWindow(true);
        pass->SetContentPosition();
        modal->Open();
    };
    // The lambda keeps a plain pointer, so the pass must still exist when the event is raised.
    init.Initialize += [pass] { pass->Init(); };
    refs.pass = pass;
    refs.quests = quests;
    return refs;
}

} // namespace scene
