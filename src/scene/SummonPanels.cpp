// The Summon tab, the reveal panel and the advertisement pop-up, laid out the way an editor
// would; the Gear tab is in GearPanels.cpp.
#include "scene/SummonPanels.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/Sounds.h"
#include "core/SpriteBase.h"
#include "core/EventManager.h"
#include "engine/Object.h"
#include "engine/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/GearPanels.h"
#include "scene/Layout.h"
#include "ui/DisabledTooltip.h"
#include "scene/MainScreen.h"
#include "summon/RareInfoPanel.h"
#include "summon/SummonItem.h"
#include "summon/SummonManager.h"
#include "ui/BlackBack.h"
#include "ui/MultiCloser.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using SummonType = EnumData::SummonType;

// Builds the summon tab's three group rows and the reveal, free summon and odds popups, and
// connects them to one SummonManager. BuildSummon makes the manager inactive, puts a SummonView on
// the tab button, and lets the builders hand their widgets to the manager's summoners, its reveal
// and the view. The rows come first, because the odds popup needs their buttons and the purchase
// sounds need their paid ones. At run time, events mark the view dirty, and it rereads levels and
// badge in its next update.
constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
// Both name tables are indexed by group: 0 gear, 1 pets, 2 skills. The ad summoners, the sprites,
// the odds kinds and the arrays in SummonRefs follow the same order.
constexpr const char* kGroupNames[] = {"Gear", "Pets", "Skills"};
constexpr const char* kGroupTitles[] = {"GEAR", "PETS", "SKILLS"};
constexpr int kRevealColumns = 7;
constexpr int kRevealCells = 49; // seven rows; later copies of a long run are added unseen
constexpr float kRevealCell = 60;

// Keeps the summon-level texts and the tab's badge current; sits on the tab button, which
// is always shown. Both are read again after what changes them (a summon, the gems, an
// advertisement summoner's state), once in the frame after it, and when the tab is opened.
class SummonView final : public engine::Behaviour {
public:
    SummonManager* _manager = nullptr;
    Object* _panel = nullptr;
    NotificationItem* _badge = nullptr;
    // One entry for each group, sized before the rows are built because BuildRow fills them
    // through a reference.
    std::vector<RareInfoPanel> _levels;
    RareInfoPanel _odds; // the odds page

    // The listener takes any arguments, so one lambda fits events with different signatures. It
    // only raises the flag, and the reading is left to Update.
    void Start() override {
        // The flag is shared, not the view: a summoner that outlives the view sets it harmlessly.
        const auto later = [dirty = _dirty](auto&&...) { *dirty = true; };
        _subs.Add(EventManager::Summon, later);
        _subs.Add(EventManager::GemsChange, later);
        if (_manager)
            for (auto& ad : _manager->adSummoners()) ad->changed += later;
    }
    void Update() override {
        // However many events arrive between two updates, they cost one refresh. The flag is
        // lowered before Refresh, so a change raised during it is kept for the next frame.
        if (!*_dirty) return;
        *_dirty = false;
        Refresh();
    }
    // Also called straight from the tab button's click. The level texts come first, so they are
    // updated even when there is no badge.
    void Refresh() {
        for (RareInfoPanel& level : _levels) level.GetCurrenLevel();
        if (!_badge || !_manager) return;
        bool on = GameData::currency.gems >= Summoner::kNotifyGems;
        // A free summon counts when it has uses left and no reload is running: adCount 2 with
        // reload 0 turns the badge on, adCount 0 does not.
        for (auto& ad : _manager->adSummoners()) on = on || (ad->Record().adCount > 0 && ad->Record().reload <= 0);
        // Touches the badge only when its state differs, so a refresh without a change does not
        // set it again.
        if (on != _badge->isOn()) _badge->SetNotification(on);
    }

private:
    engine::Subscription _subs;
    // Starts as true, so the first Update fills the texts without waiting for an event.
    std::shared_ptr<bool> _dirty = std::make_shared<bool>(true);
};

// Lays out one group and hands the widgets over: the level texts to the view's entry, the ad
// button to the group's SummonForAd, and the paid buttons to their summoners. Anything the later
// builders need is left in refs under the group's index.
void BuildRow(Object& content, Rect r, int group, SummonManager& m, SummonRefs& refs, RareInfoPanel& level) {
    Object* row = Layout::AddObject(content, std::string("SummonRow_") + kGroupNames[group], r);
    Layout::AddImage(*row, "Back", r, "row_back");
    Layout lay(Layout(r).Inset(8, 6, 8, 6));
    Layout left(lay.TakeLeft(120, 8));
    Layout title(left.TakeTop(22));
    // Cut off the title line before the title is placed, so the title's rect already ends short of
    // the odds button.
    const Rect oddsR = title.TakeRight(22);
    Layout::AddText(*row, "Title", title.rect(), kGroupTitles[group], 20, Align::left, kPale);
    refs.odds[static_cast<size_t>(group)] = Layout::AddButton(*row, "Odds", oddsR, "button_blue", "?", 16);
    const auto info = Layout(left.TakeTop(20, 2)).Row(2, 4);
    // The level and progress are placeholders until the view's first refresh reads the real ones.
    level._levelText = Layout::AddText(*row, "Level", info[0], "Lv.1", 18, Align::left, kGold);
    level._progressText = Layout::AddText(*row, "Progress", info[1], "0/35", 16, Align::right);
    level._bar = Layout::AddImage(*row, "Bar", left.TakeTop(6), "bar_fill");
    level._bar->fillMethod = engine::ui::FillMethod::horizontal;
    // The gear row stands for two summon kinds, armour and weapon, while the pets and skills rows
    // have one each.
    level._kinds = group == 0 ? std::vector<SummonType>{SummonType::armour, SummonType::weapon}
                              : std::vector<SummonType>{group == 1 ? SummonType::pets : SummonType::skills};

    // The advertisement summoner on the right, its timer in its place while it reloads.
    const Rect adRect = lay.TakeRight(100, 6);
    // Indexed by group without a test, so the manager must hold an ad summoner for each of the
    // three groups, in group order.
    SummonForAd& ad = *m.adSummoners()[static_cast<size_t>(group)];
    Object* adHolder = Layout::AddObject(*row, "AdHolder", adRect);
    ad._button = Layout::AddButton(*adHolder, "Ad", adRect, "button_blue");
    Layout adLay(adRect);
    Layout top(adLay.TakeTop(adRect.h / 2));
    Layout::AddImage(*ad._button->object(), "Icon", Layout(top.TakeLeft(22, 0)).Place({18, 18}, Layout::kRight),
                     "icon_gift");
    Layout::AddText(*ad._button->object(), "Label", top.rect(), "FREE", 18);
    ad._countText = Layout::AddText(*ad._button->object(), "Count", adLay.rect(), "(0/3)", 16);
    // The timer has the button's rect but is its sibling under the holder, not its child. It can
    // therefore be shown while the button is hidden.
    ad._timerText = Layout::AddText(*adHolder, "Timer", adRect, "", 18, Align::center, kGold);
    ad._timerText->object()->SetActive(false);
    // The mark of 18 stands 4 past the right edge and 4 above the top. It is also a sibling of the
    // button, so hiding the button does not hide it.
    ad._ntf = Layout::AddImage(*adHolder, "Ntf", {adRect.x + adRect.w - 14, adRect.y - 4, 18, 18}, "badge")->object();
    ad._ntf->SetActive(false);
    refs.ad[static_cast<size_t>(group)] = ad._button;

    const auto cells = lay.Row(3, 6);
    const auto summoners = m.SummonersOf(group);
    // Stops at the shorter of the two lists, so a group with more summoners than the three cells
    // leaves the extra ones without a button.
    for (size_t i = 0; i < summoners.size() && i < cells.size(); ++i) {
        Summoner* s = summoners[i];
        const Rect c = cells[i];
        // The object's name contains the summoner's count, so two summoners of a group with the
        // same count would share a name.
        s->_button = Layout::AddButton(*row, "Summon" + std::to_string(s->_count), c, "button_green");
        Layout b(c);
        Layout::AddText(*s->_button->object(), "Label", b.TakeTop(c.h / 2), "x" + std::to_string(s->_count), 20);
        Layout::AddImage(*s->_button->object(), "Gem", b.TakeLeft(18, 2), "gem");
        s->_priceText = Layout::AddText(*s->_button->object(), "Price", b.rect(), "", 16, Align::center, kGold);
        // Read when asked, with the price widened to 64 bits before the subtraction. A price of
        // 300 with 120 gems gives "180 gems needed", and with 300 gems or more the text is empty.
        s->_button->object()->AddComponent<DisabledTooltip>()->reason = [s] {
            const int64_t more = static_cast<int64_t>(s->_price) - GameData::currency.gems;
            return more > 0 ? std::to_string(more) + " gems needed" : std::string();
        };
        s->_ntf = Layout::AddImage(*row, "Ntf" + std::to_string(s->_count), {c.x + c.w - 14, c.y - 4, 18, 18}, "badge")
                      ->object();
        s->_ntf->SetActive(false);
        // BuildSummon collects these later to give them the purchase sound.
        refs.paid[static_cast<size_t>(group)].push_back(s->_button);
    }
}

// The reveal panel: cells appear in a grid as the manager reveals them.
void BuildReveal(Object& popups, MainScreen& screen, SummonManager& m, SummonRefs& refs) {
    const Rect r{30, 120, 480, 640};
    const PopupRefs popup = AddPopup(popups, screen, "RevealPanel", r, 0.5f);
    Object* panel = popup.panel;
    BlackBack* bb = popup.bb;
    Layout lay(Layout(r).Inset(14));
    Layout::AddText(*panel, "Title", lay.TakeTop(34, 8), "SUMMONED", 26, Align::center, kGold);
    // Seven lines of 60 and six gaps of 6 make 456, which fits the 49 cells at 7 to a line.
    const Rect gridArea = lay.TakeTop(kRevealCell * 7 + 6 * 6, 10);
    const auto grid = Layout(gridArea).Grid(kRevealColumns, kRevealCells, kRevealCell, 6, 6);
    // The cells get a holder of their own, so clearing the grid removes its children and leaves
    // the title and buttons alone.
    Object* cells = Layout::AddObject(*panel, "Cells", gridArea);
    const auto buttons = Layout(lay.TakeBottom(48)).Row(3, 8);
    refs.revealSkip = Layout::AddButton(*panel, "Skip", buttons[0], "button_blue", "SKIP", 20);
    refs.revealExtra = Layout::AddButton(*panel, "Extra", buttons[1], "button_gold", "x10 FREE", 18);
    refs.revealClose = Layout::AddButton(*panel, "Close", buttons[2], "button_green", "OK", 22);

    ShowSummon& reveal = m.reveal();
    reveal._panel = panel;
    reveal._closeButton = refs.revealClose->object();
    reveal.onClear = [cells] {
        for (const auto& c : cells->children()) c->Destroy();
    };
    // The grid is captured by value because the local ends with this function. The reveal belongs
    // to the manager and is captured by reference.
    reveal.onReveal = [cells, grid, &reveal](const SummonItem& item) {
        // Counts on the item being in the revealed list already: the first copy has size 1 and
        // takes cell 0. The 50th gives 49 and is turned away by the test below. An empty list
        // would wrap to a huge index and be turned away as well.
        const size_t i = reveal.revealed().size() - 1;
        if (i >= grid.size()) return;
        const Rect c = grid[i];
        Object* cell = Layout::AddObject(*cells, "Cell_" + std::to_string(i), c);
        Layout::AddImage(*cell, "Back", c, item.back());
        Layout::AddImage(*cell, "Icon", Layout(c).Inset(6).rect(), item.icon());
    };
    refs.revealSkip->onClick += [&reveal] { reveal.Skip(); };
    // Hides the reveal before closing the modal, so its own state is ended along with the panel.
    refs.revealClose->onClick += [bb, &reveal] {
        reveal.Hide();
        bb->Close();
    };
    // The panel keeps no note of which summoner it is showing, so the click is passed to each of
    // them.
    refs.revealExtra->onClick += [&m] {
        for (auto& ad : m.adSummoners()) ad->ExtraSummonClick();
    };
}

// The advertisement summon's confirmation: the size now and the size next time.
void BuildAdPopup(Object& popups, MainScreen& screen, SummonManager& m, SummonRefs& refs) {
    // One popup serves the three ad summoners. Each gets its own openInfo, which writes its
    // figures into the shared texts and notes itself as the current one.
    const Rect r{110, 300, 320, 230};
    const PopupRefs popup = AddPopup(popups, screen, "AdSummonPanel", r, 0.3f);
    Object* panel = popup.panel;
    BlackBack* bb = popup.bb;
    Layout lay(Layout(r).Inset(16));
    Layout::AddText(*panel, "Title", lay.TakeTop(30, 6), "FREE SUMMON", 24, Align::center, kGold);
    auto* icon = Layout::AddImage(*panel, "Icon", lay.Place({56, 56}, Layout::kTop), "summon_gear");
    // Place left the layout as it was, so the icon's 56 and 2 more are cut here before the size
    // text is placed.
    lay.TakeTop(58, 4);
    auto* size = Layout::AddText(*panel, "Size", lay.TakeTop(28, 2), "X10", 24);
    auto* next = Layout::AddText(*panel, "Next", lay.TakeTop(22, 6), "NEXT SUMMON 11", 16, Align::center, kPale);
    const auto buttons = Layout(lay.TakeBottom(44)).Row(2, 10);
    refs.adWatch = Layout::AddButton(*panel, "Watch", buttons[0], "button_blue", "SUMMON", 20);
    Layout::AddImage(*refs.adWatch->object(), "Icon", Layout(buttons[0]).Place({24, 24}, Layout::kLeft, {6, 0}),
                     "icon_gift");
    auto* close = Layout::AddButton(*panel, "Close", buttons[1], "button_close", "CLOSE", 20);
    close->onClick += [bb] { bb->Close(); };
    // A shared slot for the summoner the popup was last opened for. The watch button and the
    // openInfo callbacks each hold a copy, which keeps it alive after this function returns. It is
    // null until the first opening, and a press then does nothing.
    auto current = std::make_shared<SummonForAd*>(nullptr);
    refs.adWatch->onClick += [current] {
        if (*current) (*current)->WatchAD();
    };
    for (auto& adPtr : m.adSummoners()) {
        SummonForAd* ad = adPtr.get();
        // Captures by value, so each callback has its own ad and its own copies of the widget
        // pointers. The sprite is read at opening time, not now.
        ad->openInfo = [=](int n) {
            *current = ad;
            icon->sprite = ad->_summonSprite;
            size->text = "X" + std::to_string(n);
            // Shows one more than the present size but not above kMaxSize: a size of 10 reads
            // "NEXT SUMMON 11", and at the maximum the number stays the same.
            next->text = "NEXT SUMMON " + std::to_string(n + 1 < SummonForAd::kMaxSize ? n + 1 : SummonForAd::kMaxSize);
            bb->Open();
        };
        // Only closes the popup. The slot keeps its summoner until another one opens.
        ad->closeInfo = [bb] { bb->Close(); };
    }
}

// The odds page: the chance of each rarity at one summon level, stepped through the ten.
void BuildOdds(Object& popups, MainScreen& screen, SummonRefs& refs, RareInfoPanel& odds) {
    // Builds one page for the three groups. The view's RareInfoPanel holds its texts, and the
    // handlers below keep a reference to it, so it must live as long as the buttons do.
    const Rect r{90, 200, 360, 420};
    const PopupRefs popup = AddPopup(popups, screen, "OddsPanel", r, 0.3f);
    Layout lay(Layout(r).Inset(16));
    Layout head(lay.TakeTop(36, 8));
    // The two arrows are cut from the ends, 44 each, and the level title gets the 240 between
    // them.
    odds._before = Layout::AddButton(*popup.panel, "Before", head.TakeLeft(44), "button_blue", "<", 22);
    odds._next = Layout::AddButton(*popup.panel, "Next", head.TakeRight(44), "button_blue", ">", 22);
    odds._oddsTitle = Layout::AddText(*popup.panel, "Level", head.rect(), "Lv.1", 24, Align::center, kGold);
    // Taken from the bottom before the column is split, so the seven rarity rows share what
    // remains and do not run under the button.
    auto* close = Layout::AddButton(*popup.panel, "Close", lay.TakeBottom(44, 8), "button_close", "CLOSE", 20);
    const auto& backs = SpriteBase::rareBack();
    const auto rows = lay.Column(7, 4);
    for (int rare = 0; rare < 7; ++rare) {
        const Rect rr = rows[static_cast<size_t>(rare)];
        const auto cols = Layout(rr).Row(2, 8);
        auto it = backs.find(static_cast<EnumData::Rare>(rare));
        Layout::AddText(*popup.panel, "Rare" + std::to_string(rare), cols[0],
                        it == backs.end() ? "" : it->second._rareName, 20, Align::left, kPale);
        // Added in rarity order, also when the rarity has no name entry, so the index in
        // _oddsTexts stays the rarity number.
        odds._oddsTexts.push_back(
            Layout::AddText(*popup.panel, "Odds" + std::to_string(rare), cols[1], "", 20, Align::right));
    }
    odds._before->onClick += [&odds] { odds.SetLevel(false); };
    odds._next->onClick += [&odds] { odds.SetLevel(true); };
    BlackBack* bb = popup.bb;
    close->onClick += [bb] { bb->Close(); };
    // One kind for each group. The gear button asks with armour, although the gear row also covers
    // weapon.
    constexpr SummonType kKinds[] = {SummonType::armour, SummonType::pets, SummonType::skills};
    for (size_t g = 0; g < 3; ++g) {
        // The buttons come from BuildRow, so the rows must be built first. A group without one is
        // passed over.
        if (!refs.odds[g]) continue;
        refs.odds[g]->onClick += [&odds, bb, kind = kKinds[g]] {
            // Sets the kind before the popup opens, so the page does not come up with the last
            // group's odds.
            odds.OpenInfo(kind);
            bb->Open();
        };
    }
}

// Every button under `root` clicks when pressed; a paid summon rings as a purchase.
void AddClicks(Object& root, const std::vector<engine::ui::Button*>& purchases) {
    // Adds a listener each time it runs, so a root passed twice would sound twice for one press.
    std::vector<engine::ui::Button*> buttons;
    // The true also brings in buttons on inactive objects. The popups are still hidden when this
    // runs, and their buttons would be missed otherwise.
    root.GetComponentsInChildren(buttons, true);
    for (engine::ui::Button* b : buttons) {
        const bool buy = std::find(purchases.begin(), purchases.end(), b) != purchases.end();
        b->onClick += [buy] {
            // Sound 2 goes to the paid summons and 0 to the other buttons. The sounds object is
            // looked up at each press and may be null.
            if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(buy ? 2 : 0);
        };
    }
}

} // namespace

// Makes a hidden panel with its back image and registers it as a modal. The image has to exist
// first, because AddModal is given it along with the delay. It takes pointer hits, so taps on the
// panel land on it. The caller adds the contents afterwards.
PopupRefs AddPopup(Object& popups, MainScreen& screen, const char* name, Rect r, float tapDelay) {
    PopupRefs p;
    p.panel = Layout::AddObject(popups, name, r);
    p.panel->SetActive(false);
    p.back = Layout::AddImage(*p.panel, "Back", r, "popup_back");
    p.back->raycastTarget = true;
    p.bb = screen.AddModal(*p.panel, p.back, tapDelay);
    return p;
}

// The order carries the dependencies: the rows fill refs.odds and refs.paid, the odds popup reads
// the first and the click sounds read the second. The manager is switched on last.
SummonRefs BuildSummon(Object& managers, const PanelRefs& summonPanel, const PanelRefs& gearPanel, Object& popups,
                       MainScreen& screen, RewardAdService* ads, DateTimeManager* clock) {
    SummonRefs refs;
    Object* obj = managers.CreateChild("SummonManager");
    // Keeps the manager asleep while its services, buttons and callbacks are handed over.
    obj->SetActive(false);
    SummonManager& m = *obj->AddComponent<SummonManager>();
    m._clock = clock;
    m._ads = ads;
    refs.manager = &m;
    refs.summonTab = summonPanel.tab;
    refs.gearTab = gearPanel.tab;
    static constexpr const char* kAdSprites[] = {"summon_gear", "summon_pets", "summon_skills"};
    // Bounded by both the number of summoners and the three sprites. The popup reads the sprite
    // when it opens.
    for (size_t i = 0; i < m.adSummoners().size() && i < 3; ++i) m.adSummoners()[i]->_summonSprite = kAdSprites[i];

    auto* view = summonPanel.tab->object()->AddComponent<SummonView>();
    view->_manager = &m;
    // The view sits on the same object as the button, so the raw pointer in the listener lasts as
    // long as the button. A tab without a Button just goes without this refresh.
    if (auto* tabButton = summonPanel.tab->object()->GetComponent<engine::ui::Button>())
        tabButton->onClick += [view] { view->Refresh(); };
    view->_panel = summonPanel.panel;
    // Both the badge holder and its "Dot" may be absent. The view then keeps a null badge and
    // updates the level texts alone.
    if (Object* dot = summonPanel.badge ? summonPanel.badge->Find("Dot") : nullptr)
        view->_badge = dot->GetComponent<NotificationItem>();
    // Must come before the rows, which index into this list.
    view->_levels.resize(3);
    const auto rows = Layout(summonPanel.contentRect).Column(3, 6);
    for (int g = 0; g < 3; ++g)
        BuildRow(*summonPanel.content, rows[static_cast<size_t>(g)], g, m, refs, view->_levels[static_cast<size_t>(g)]);
    // Remembers how many popups were there before. The loop below starts at this index, so only
    // popups added from here on get the click sound, and earlier ones do not get a second
    // listener.
    const size_t otherPopups = popups.childCount();
    BuildReveal(popups, screen, m, refs);
    BuildAdPopup(popups, screen, m, refs);
    BuildOdds(popups, screen, refs, view->_odds);
    // Comes before the click sounds, so that gear buttons and popups added by it are included.
    BuildGear(gearPanel, popups, screen, m, refs);
    std::vector<engine::ui::Button*> purchases;
    // Joins the paid buttons of the groups into one list, which AddClicks searches for each button
    // it finds.
    for (const auto& group : refs.paid) purchases.insert(purchases.end(), group.begin(), group.end());
    AddClicks(*summonPanel.content, purchases);
    AddClicks(*gearPanel.content, purchases);
    for (size_t i = otherPopups; i < popups.childCount(); ++i) AddClicks(*popups.child(i), purchases);
    // The widgets and callbacks are in place by now, so the manager wakes fully connected.
    obj->SetActive(true);
    return refs;
}

} // namespace scene
