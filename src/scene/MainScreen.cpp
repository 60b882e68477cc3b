// Authoring of the main screen's shell and the loading screen.
#include "scene/MainScreen.h"

#include "battle/Controll.h"
#include "core/EnumData.h"
#include "core/Settings.h"
#include "core/Sounds.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/AnalyticsRows.h"
#include "scene/Layout.h"
#include "scene/SaveTransferPanel.h"
#include "scene/StatisticsPanels.h"
#include "ui/BlackBack.h"
#include "ui/CloseToOut.h"
#include "ui/CurrencyUIItem.h"
#include "ui/DisabledTooltip.h"
#include "ui/MultiCloser.h"
#include "ui/NotificationItem.h"
#include "ui/ModalQueue.h"
#include "ui/RayLockerBack.h"
#include "ui/RewardPanel.h"

namespace scene {

namespace {

using engine::Object;
using engine::Rect;
namespace ui = engine::ui;

// The canvas size; y grows downward, and the rectangles in this file are in these canvas
// coordinates, even for nested children.
constexpr float kWidth = 540, kHeight = 960;
constexpr float kBarTop = 858;   // the bottom bar
constexpr float kStripTop = 520; // the currency strip under the battle
constexpr float kStripHeight = 52;
constexpr engine::Color kTitleColor{255, 226, 140, 255};

// `name` is the stem of object names: "Heroes" gives "HeroesPanel" and "HeroesTab". Changing it
// renames the objects, while `label` is only the text shown.
struct TabDef {
    const char* name;
    const char* label;
    const char* icon;
};
// The order here is the order of the buttons in the bar, of refs.panels and of the shell's _tabs,
// and so decides which number key opens which tab.
constexpr TabDef kTabs[] = {{"PowerUps", "Power", "icon_powerup"},    {"Equipment", "Gear", "icon_equipment"},
                            {"Heroes", "Heroes", "icon_heroes"},      {"Summon", "Summon", "icon_summon"},
                            {"Dungeons", "Dungeons", "icon_dungeon"}, {"Shop", "Shop", "icon_shop"}};
// Read with the same index as kTabs, so the two lists must keep the same length and order.
constexpr const char* kTitles[] = {"Power-ups", "Equipment", "Heroes", "Summon", "Dungeons", "Shop"};

ui::Image* Blocker(Object& parent, const char* name, Rect r, const char* sprite) {
    ui::Image* img = Layout::AddImage(parent, name, r, sprite);
    img->raycastTarget = true; // presses on a panel stay on it
    return img;
}

CurrencyUIItem* Counter(Object& strip, const char* name, Rect r, const char* icon, EnumData::CurrencyType type) {
    Layout area(r);
    Object* holder = Layout::AddObject(strip, name, r);
    Layout::AddImage(*holder, "Back", r, "bar_back");
    // The icon hangs 4 pixels out of the left edge; coinCounter in BuildMainScreen is derived from
    // this offset and the icon's size.
    Layout::AddImage(*holder, "Icon", area.Place({36, 36}, Layout::kLeft, {-4, 0}), icon);
    ui::Text* text = Layout::AddText(*holder, "Value", area.Inset(40, 0, 8, 0).rect(), "0", 24, ui::Align::left);
    text->bold = true;
    auto* counter = text->object()->AddComponent<CurrencyUIItem>();
    counter->_currency = type;
    counter->_text = text;
    return counter;
}

// Builds the hidden panel with its title band and empty content. `tab` and `badge` stay null here,
// since the bar button they belong to is made afterwards by BuildMainScreen.
PanelRefs TabPanel(Object& panels, const TabDef& def, const char* title, Rect area) {
    PanelRefs p;
    p.name = def.name;
    Object* panel = Layout::AddObject(panels, std::string(def.name) + "Panel", area);
    panel->SetActive(false);
    Blocker(*panel, "Back", area, "panel_back");
    // A slim title band: the open tab's button already names the panel, and the rows below
    // get the height (a tab may put its own controls in the band instead of the title).
    Layout l(area);
    Layout inner = l.Inset(10, 4, 10, 4);
    // Cutting the header off `inner` leaves the content area behind. For the shelf's panel area,
    // `inner` is 508 x 270 at y 580; the header and its gap take 38, so the content is 232 tall
    // from y 618.
    const Rect header = inner.TakeTop(34, 4);
    p.headerRect = header;
    p.title = Layout::AddText(*panel, "Title", header, title, 24);
    p.title->bold = true;
    p.title->color = kTitleColor;
    p.contentRect = inner.rect();
    p.content = Layout::AddObject(*panel, "Content", p.contentRect);
    p.panel = panel;
    return p;
}

// Each call takes 74 pixels (64 and a gap of 10) off the top of `rows`, so the order of calls is
// the order on the panel.
void SliderRow(Object& panel, Layout& rows, const char* name, const char* label, const char* icon, ui::Slider*& out) {
    const Rect r = rows.TakeTop(64, 10);
    Layout row(r);
    Object* holder = Layout::AddObject(panel, std::string(name) + "Row", r);
    Layout::AddImage(*holder, "Back", r, "row_back");
    Layout::AddImage(*holder, "Icon", row.Place({34, 34}, Layout::kLeft, {12, 0}), icon);
    Layout::AddText(*holder, "Label", row.Place({110, 30}, Layout::kLeft, {52, 0}), label, 22, ui::Align::left);
    auto* s = Layout::Add<ui::Slider>(*holder, name, row.Place({210, 28}, Layout::kRight, {-20, 0}));
    // Decibels: -80 is silence, 0 full volume.
    s->minValue = -80;
    s->maxValue = 0;
    s->SetValueWithoutNotify(0);
    out = s;
}

} // namespace

MainScreenRefs BuildMainScreen(Object& root, Settings* settings) {
    MainScreenRefs refs;
    Object* canvas = root.CreateChild("Canvas");
    refs.canvas = canvas;
    Layout screen({0, 0, kWidth, kHeight});

    // Behind everything below the battle: the shelf's backdrop.
    // It takes presses: below the battle every tap is a tap on the interface.
    Blocker(*canvas, "Shelf", {0, kStripTop, kWidth, kHeight - kStripTop}, "shelf_back");
    // The hint lies inside the area of the tab panels, which are created later, so an open panel
    // covers it.
    Layout::AddText(*canvas, "Hint", {0, 680, kWidth, 40}, "Choose a tab below", 22, ui::Align::center,
                    {200, 190, 240, 160});

    // The battle height and kStripTop are both 520, which makes the strip start right where the
    // battle view ends; change them together.
    refs.battleView = Layout::AddObject(*canvas, "BattleView", {0, 0, kWidth, MainScreen::kBattleHeight});
    refs.levelInfo = Layout::AddObject(*canvas, "LevelInfo", {120, 12, 300, 70});

    // The currency strip: coins on the left, gems on the right.
    Object* strip = Layout::AddObject(*canvas, "Currencies", {0, kStripTop, kWidth, kStripHeight});
    Layout stripArea(Rect{0, kStripTop, kWidth, kStripHeight});
    // The cells share 508 pixels less the spacing of 20: coins get 3/5 of 488, which is 292.8, and
    // gems get 195.2.
    auto cells = stripArea.Inset(16, 8, 16, 8).Row({3, 2}, 20);
    refs.coins = Counter(*strip, "Coins", cells[0], "coin", EnumData::CurrencyType::coins);
    refs.gems = Counter(*strip, "Gems", cells[1], "gem", EnumData::CurrencyType::gems);
    // The icon starts 4 pixels left of the cell and is 36 wide, so its centre is at -4 + 18 = 14
    // from the cell's edge.
    refs.coinCounter = {cells[0].x + 14, cells[0].y + cells[0].h / 2};

    // Tab panels fill the shelf between the strip and the bar.
    Object* panels = canvas->CreateChild("Panels");
    // This comes to y 576 and height 278, ending at 854: 4 pixels free below the strip and 4 above
    // the bar.
    const Rect panelArea{6, kStripTop + kStripHeight + 4, kWidth - 12, kBarTop - (kStripTop + kStripHeight) - 8};
    Object* bar = Layout::AddObject(*canvas, "BottomBar", {0, kBarTop, kWidth, kHeight - kBarTop});
    Layout::AddImage(*bar, "Back", {0, kBarTop, kWidth, kHeight - kBarTop}, "panel_back")->raycastTarget = true;
    // The count of 6 has to match kTabs, because the loop below takes one slot for each entry.
    // Each slot is (524 - 5 * 6) / 6, about 82.3 pixels wide.
    auto slots = Layout({0, kBarTop, kWidth, kHeight - kBarTop}).Inset(8, 10, 8, 10).Row(6, 6);
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        PanelRefs p = TabPanel(*panels, kTabs[i], kTitles[i], panelArea);
        const Rect slot = slots[i];
        Layout s(slot);
        // No label is passed because AddButton would centre it over the whole slot; the icon takes
        // the upper part and the label gets its own line below.
        ui::Button* b = Layout::AddButton(*bar, std::string(kTabs[i].name) + "Tab", slot, "button_tab");
        Layout::AddImage(*b->object(), "Icon", s.Place({44, 44}, Layout::kTop, {0, 4}), kTabs[i].icon);
        ui::Text* label =
            Layout::AddText(*b->object(), "Label", s.Place({slot.w, 22}, Layout::kBottom, {0, -6}), kTabs[i].label, 14);
        label->bold = true;
        // The badge: a container the closer hides while the panel is open, holding the dot
        // that the feature's badge logic shows.
        Object* badgeBox = Layout::AddObject(*b->object(), "Badge", {slot.x + slot.w - 24, slot.y - 4, 26, 26});
        // The dot has the same rectangle as its box because both are given in canvas coordinates,
        // not relative to the parent.
        Object* dot = Layout::AddImage(*badgeBox, "Dot", {slot.x + slot.w - 24, slot.y - 4, 26, 26}, "badge")->object();
        dot->AddComponent<NotificationItem>();
        dot->SetActive(false);
        auto* closer = b->object()->AddComponent<MultiCloser>();
        closer->_openObject = p.panel;
        closer->_closeSprite = "button_tab_open";
        // The closer gets the box and not the dot, so the two are switched separately: closing the
        // panel brings the box back without showing a dot that its feature has left off.
        closer->_notification = badgeBox;
        ui::Button* close = Layout::AddButton(*p.panel, "Close", Layout(p.headerRect).Place({34, 34}, Layout::kRight),
                                              "button_close", "X", 20);
        // The button calls Close directly rather than the tab's Click, which would toggle the
        // panel.
        close->onClick += [closer] { closer->Close(); };
        p.tab = closer;
        p.badge = badgeBox;
        // The entry is copied into the list, so `tab` and `badge` must be filled in before this
        // line.
        refs.panels.push_back(p);
    }

    // A layer for later pop-ups; the modal backdrop comes last, over everything.
    refs.popups = canvas->CreateChild("Popups");
    // The settings button over the battle's top-right corner and its modal panel.
    refs.settingsButton = Layout::AddButton(*canvas, "SettingsButton", {484, 14, 44, 44}, "button_tab");
    Layout::AddImage(*refs.settingsButton->object(), "Icon", {488, 18, 36, 36}, "icon_settings");
    Object* modals = canvas->CreateChild("Modals");
    Object* backObj = Layout::AddObject(*canvas, "Backdrop", screen.rect());
    auto* dark = backObj->AddComponent<ui::Image>();
    dark->size = {kWidth, kHeight};
    // An alpha of 170 out of 255 darkens the screen by about two thirds and leaves it visible
    // behind a modal panel.
    dark->color = {6, 4, 16, 170};
    dark->raycastTarget = true;
    refs.backdrop = backObj->AddComponent<RayLockerBack>();
    backObj->SetActive(false);
    // Why a disabled button cannot be pressed: one tooltip over everything, for every button.
    ui::Text* whyText = nullptr;
    DisabledTooltipLook::Build(*canvas, whyText);

    // The base 320 covers the margins (14 and 20), the title band (58) and three rows of 74, 314
    // in all; the added constants make room for the number, analytics and save transfer rows. A
    // further row needs its height added here, or TakeTop runs out of space and returns a
    // shortened band.
    const Rect setRect =
        screen.Place({460, 320 + SettingsNumberRows::kHeight + kAnalyticsRowsHeight + kSaveTransferRowsHeight},
                     Layout::kCenter, {0, -60});
    Object* sp = Layout::AddObject(*modals, "SettingsPanel", setRect);
    refs.settingsPanel = sp;
    sp->SetActive(false); // hidden before its backdrop hooks exist
    Blocker(*sp, "Back", setRect, "panel_back");
    Layout body = Layout(setRect).Inset(20, 14, 20, 20);
    ui::Text* title = Layout::AddText(*sp, "Title", body.TakeTop(44, 14), "Settings", 30);
    title->bold = true;
    title->color = kTitleColor;
    SliderRow(*sp, body, "MusicSlider", "Music", "icon_music", refs.musicSlider);
    SliderRow(*sp, body, "SoundSlider", "Sound", "icon_sound", refs.soundSlider);
    // The same 64 and 10 as in SliderRow, which keeps the three rows evenly spaced.
    const Rect muteRow = body.TakeTop(64, 10);
    Object* muteHolder = Layout::AddObject(*sp, "MuteRow", muteRow);
    Layout::AddImage(*muteHolder, "Back", muteRow, "row_back");
    Layout::AddText(*muteHolder, "Label", Layout(muteRow).Place({200, 30}, Layout::kLeft, {16, 0}), "Mute", 22,
                    ui::Align::left);
    refs.muteToggle =
        Layout::Add<ui::Toggle>(*muteHolder, "MuteToggle", Layout(muteRow).Place({76, 38}, Layout::kRight, {-20, 0}));
    const SettingsNumberRows numberRows = BuildSettingsNumberRows(*sp, body);
    refs.statisticsButton = numberRows.statisticsButton;
    BuildAnalyticsRows(*sp, body);
    BuildSaveTransferRows(*canvas, *sp, body, *modals, refs.backdrop);
    ui::Button* close = Layout::AddButton(*sp, "Close", Layout(setRect).Place({44, 44}, Layout::kTopRight, {-10, 10}),
                                          "button_close", "X", 24);
    auto* shell = canvas->AddComponent<MainScreen>();
    // The backdrop has to be set before the AddModal call below, which hands this pointer on to
    // the panel's BlackBack.
    shell->_backdrop = refs.backdrop;
    shell->_modalQueue = canvas->AddComponent<ModalQueue>();
    shell->_modalQueue->_backdrop = refs.backdrop;
    // The "Back" image fills the whole panel, so only a tap beyond the panel's edge counts as
    // outside.
    BlackBack* bb = shell->AddModal(*sp, sp->Find("Back")->GetComponent<ui::Image>(), 0.2f);
    // `bb` is captured by value because the handler runs long after this function has returned.
    // The sound object is looked up at each click, so the button still closes the panel when there
    // is none.
    close->onClick += [bb] {
        if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
        bb->Close();
    };
    refs.settingsButton->onClick += [bb] {
        if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
        bb->Open();
    };

    if (!settings) settings = canvas->AddComponent<Settings>();
    // A Settings passed in by the caller is wired to the new widgets just like one made here.
    settings->_musicSlider = refs.musicSlider;
    settings->_soundSlider = refs.soundSlider;
    settings->_muteToggle = refs.muteToggle;
    settings->_notationButtons = numberRows.notationButtons;
    refs.settings = settings;

    // This keeps the order of kTabs, which OpenTab's index relies on.
    for (const PanelRefs& p : refs.panels) shell->_tabs.push_back(p.tab);
    shell->_settingsPanel = bb;
    refs.screen = shell;
    return refs;
}

LoadingRefs BuildLoadingScreen(Object& root) {
    LoadingRefs refs;
    Object* screen = root.CreateChild("LoadingScreen");
    Layout::AddImage(*screen, "Back", {0, 0, kWidth, kHeight}, "loading_back");
    ui::Text* title =
        Layout::AddText(*screen, "Title", {0, 150, kWidth, 70}, "WAVEFORGE", 56, ui::Align::center, kTitleColor);
    title->bold = true;
    Layout::AddText(*screen, "Subtitle", {0, 218, kWidth, 30}, "Idle hero adventures", 22, ui::Align::center,
                    {210, 200, 250, 255});
    const Rect barRect{70, 640, 400, 26};
    Layout::AddImage(*screen, "BarBack", barRect, "bar_back");
    // Inset by 3, the fill is 394 x 20 inside the 400 x 26 back.
    refs.bar = Layout::AddImage(*screen, "Bar", Layout(barRect).Inset(3).rect(), "bar_fill");
    refs.bar->fillMethod = ui::FillMethod::horizontal;
    // The empty bar matches the "0%" in the text below; the two are separate widgets, so whoever
    // reports progress has to update both.
    refs.bar->fillAmount = 0;
    refs.text = Layout::AddText(*screen, "LoadingText", {0, 590, kWidth, 40}, "Loading... 0%", 28);
    refs.text->bold = true;
    refs.screen = screen;
    return refs;
}

void MainScreen::Start() {
    // Pop-ups that close on a tap outside hear every tap of the battle's input hub.
    if (_tapSub) return;
    // The handler captures `this`, so the subscription must end before the screen does; OnDestroy
    // sees to that. The id doubles as the mark that Start has already subscribed, with 0 meaning
    // not subscribed.
    _tapSub = Controll::getPositionEvent.Subscribe([this](engine::Vec2 p) { OnTap(p); });
}

// With a panel on the backdrop, only the closer on that same object hears the tap, and if it has
// none the tap closes nothing. With no panel there, each registered closer gets the tap.
void MainScreen::OnTap(engine::Vec2 p) {
    // A tap outside closes the top panel only: the one under it, on top once the first has
    // closed, waits for a tap of its own.
    const Object* top = _backdrop ? _backdrop->top() : nullptr;
    // `top` was read once before the loop, so a panel that becomes the top one during the loop is
    // not matched by the same tap.
    for (CloseToOut* c : _tapClosers)
        if (!top || c->object() == top) {
            c->OnTap(p);
            if (top) return;
        }
}

void MainScreen::OnDestroy() {
    if (_tapSub) Controll::getPositionEvent.Unsubscribe(_tapSub);
    // Clearing the id lets a later Start subscribe again.
    _tapSub = 0;
}

// Joins two components on the panel: BlackBack for showing it on the backdrop, and CloseToOut,
// whose close event ends in the same Close() as the panel's button. The shell's _backdrop must
// already be set.
BlackBack* MainScreen::AddModal(Object& panel, ui::Widget* rect, float tapDelay) {
    auto* bb = panel.AddComponent<BlackBack>();
    // Set before TakeHome so that the BlackBack already knows its backdrop when that call runs.
    bb->_blackBack = _backdrop;
    bb->TakeHome();
    auto* tapOut = panel.AddComponent<CloseToOut>();
    tapOut->_rect = rect;
    tapOut->_delayShowAfter = tapDelay;
    tapOut->closeEvent += [bb] { bb->Close(); };
    // The list keeps a plain pointer and nothing here takes it out again, so a modal panel must
    // live as long as the screen listens for taps.
    _tapClosers.push_back(tapOut);
    return bb;
}

// The index counts from 0 in bar order; one outside the list is ignored, so a shell with fewer
// tabs simply does not react to the higher keys.
void MainScreen::OpenTab(int index) {
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return;
    if (_backdrop && _backdrop->covering()) return; // a modal panel is up: the bar is behind it
    MultiCloser* tab = _tabs[static_cast<size_t>(index)];
    if (!tab->object()->activeInHierarchy()) return; // a feature not open yet
    tab->Click();
}

void MainScreen::OpenSettings() {
    // The pointer stays null until BuildMainScreen has made the settings panel modal; before that
    // the call does nothing.
    if (_settingsPanel) _settingsPanel->Open();
}

// Each call closes at most one thing, so with a modal panel over an open tab the first Esc closes
// the panel and the second the tab.
bool MainScreen::CloseTop() {
    if (_backdrop && _backdrop->object()->activeSelf() && _backdrop->top()) {
        // A top object that has no BlackBack cannot be closed this way, and the search goes on to
        // the reward pop-ups and tabs.
        if (BlackBack* top = _backdrop->top()->GetComponent<BlackBack>()) {
            top->Close();
            return true;
        }
    }
    // The first pop-up in list order that may close is taken; one that cannot close yet is passed
    // over and does not stop Esc from reaching a tab.
    for (RewardPanel* popup : _rewardPopups)
        if (popup->CanClose()) {
            popup->Close();
            return true;
        }
    for (MultiCloser* t : _tabs)
        if (t->isOpen()) {
            t->Close();
            return true;
        }
    return false;
}

bool IsGameKey(std::string_view name) {
    // The length test comes before name[0], so an empty name is never indexed and a longer one
    // such as "12" is refused.
    return name == "Escape" || name == "0" || name == "s" || (name.size() == 1 && name[0] >= '1' && name[0] <= '6');
}

// The result says whether the name is a game key, not whether anything happened: Escape with
// nothing open still returns true, since CloseTop's answer is dropped.
bool PressKey(Object* root, std::string_view name) {
    if (!IsGameKey(name)) return false;
    MainScreen* shell = root ? root->GetComponentInChildren<MainScreen>() : nullptr;
    if (!shell) return true;
    // After IsGameKey only Escape, 0, s and the digits 1 to 6 are left, so the last branch can
    // turn the digit into an index: "3" gives 2, the Heroes tab.
    if (name == "Escape")
        shell->CloseTop();
    else if (name == "0" || name == "s")
        shell->OpenSettings();
    else
        shell->OpenTab(name[0] - '1');
    return true;
}

} // namespace scene
