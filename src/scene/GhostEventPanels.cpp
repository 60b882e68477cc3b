// The ghost event's entry and screen, laid out the way an editor would.
#include "scene/GhostEventPanels.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "core/GameData.h"
#include "core/InitializeManager.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostLevelManager.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestItem.h"
#include "scene/BattleScene.h"
#include "scene/FeatureLocks.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "scene/QuestPanels.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Text;
using quests::DailyQuest;

constexpr Color kTitle{190, 230, 255, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGold{255, 215, 90, 255};
// The entry's rect on the canvas; its badge and its time text are placed from it.
constexpr Rect kEntry{16, 306, 52, 52};
constexpr Rect kPanel{6, 20, 528, 920};
// kTabsTop is a canvas position, not a distance from the panel's top, so insets made from it
// subtract kPanel.y: 100 - 20 = 80. A row and its gap together make a step of 84 in the daily
// list.
constexpr float kTabsTop = 100, kTabH = 40, kRowH = 78, kRowGap = 6;
constexpr const char* kTabSprite = "button_tab";
constexpr const char* kTabOpenSprite = "button_tab_open";

[[noreturn]] void Broken(const std::string& where) { throw engine::AssetError(where); }

struct Presentation {
    std::string title;
    std::vector<std::string> lines;
    std::string button;
    template <class V> void Visit(V& v) {
        v("title", title);
        v("lines", lines);
        v("button", button);
    }
};

// Reads the one presentation record. The title, the button and at least one line must be there,
// but a blank line among the lines is accepted.
Presentation LoadPresentation() {
    const auto list = engine::LoadCatalog<Presentation>(engine::Services::assets(), "Events/Ghost/Presentation");
    if (list.size() != 1) Broken("Events/Ghost/Presentation: one presentation expected");
    const Presentation& p = list.front();
    if (p.title.empty()) Broken("Events/Ghost/Presentation: title: empty");
    if (p.lines.empty()) Broken("Events/Ghost/Presentation: lines: none");
    if (p.button.empty()) Broken("Events/Ghost/Presentation: button: empty");
    return p;
}

// The event's presentation: over the pages until its button is pressed.
void BuildPresentation(Object& panel, GhostEventRefs& refs) {
    const Presentation p = LoadPresentation();
    // The card begins at the height of the tabs, not under them, so it covers both the tabs and
    // the pages.
    const Rect r = Layout(kPanel).Inset(24, kTabsTop - kPanel.y, 24, 14).rect();
    Object* card = Layout::AddObject(panel, "Presentation", r);
    // Takes presses, so the covered tabs cannot be used until the card's button has been pressed.
    Layout::AddImage(*card, "Back", r, "popup_back")->raycastTarget = true;
    Layout lay(Layout(r).Inset(24, 24, 24, 24));
    Layout::AddImage(*card, "Art", lay.Place({160, 160}, Layout::kTop), "ghost_lantern");
    // Place above only positions the art and takes nothing from the layout. This takes its 160 and
    // 10 more, so the title does not land on it.
    lay.TakeTop(170, 8);
    Text* title = Layout::AddText(*card, "Title", lay.TakeTop(44, 10), p.title, 30, Align::center, kGold);
    title->bold = true;
    refs.presentationOk = Layout::AddButton(*card, "Ok", lay.TakeBottom(60), "button_green", p.button, 24);
    lay.TakeBottom(10);
    // The lines share what is left in equal rows. With the present panel that is 476, so four
    // lines get (476 - 24) / 4 = 113 each, and more lines mean lower rows.
    const auto rows = lay.Column(static_cast<int>(p.lines.size()), 8);
    for (size_t i = 0; i < p.lines.size(); ++i) {
        Text* t = Layout::AddText(*card, "Line" + std::to_string(i + 1), rows[i], p.lines[i], 20, Align::center, kPale);
        t->wrap = true;
    }
    // Hidden until the hub calls _showPresentation.
    card->SetActive(false);
    refs.presentation = card;
}

// Puts the daily quests' logic under the given managers object and their rows on the page, so
// hiding the page does not switch the logic off. The rows, the timer and the badge are linked to
// it here, but its Init comes later, from the InitializeManager.
void BuildDaily(GhostEventRefs& refs, const GhostEventPage& page, Object& managers, RewardAdService* ads,
                DateTimeManager* clock) {
    auto* daily = managers.CreateChild("GhostDailyQuest")->AddComponent<DailyQuest>();
    daily->_isEvent = true;
    daily->_adService = ads;
    daily->_clock = clock;
    daily->_questData = LoadDailyQuests("Events/Ghost/Daily");
    daily->_notification = page.badge;
    Layout lay(page.contentRect);
    const Rect timer = lay.TakeTop(28, 8);
    Layout::AddText(*page.page, "DailyTimerLabel", {timer.x, timer.y, timer.w / 2, timer.h}, "New quests in", 20,
                    Align::right, kPale);
    daily->_timeCounter =
        Layout::AddText(*page.page, "DailyTimer", {timer.x + timer.w / 2 + 8, timer.y, timer.w / 2 - 8, timer.h},
                        "00:00:00", 20, Align::left, kGold);
    const Rect area = lay.rect();
    auto* list = Layout::Add<engine::ui::ScrollList>(*page.page, "GhostDailyQuestList", area);
    const int n = static_cast<int>(daily->_questData.size());
    // One step of 84 per quest, so five quests make 420. _rowSpacing below has to be the same
    // step, or the scroll range and the rows no longer agree.
    list->contentHeight = static_cast<float>(n) * (kRowH + kRowGap);
    daily->_rowSpacing = kRowH + kRowGap;
    // All rows are created at the top of the list; their places are not worked out here, only the
    // step is passed on.
    for (int i = 0; i < n; ++i) {
        quests::DailyQuestItem* row =
            DailyQuestRow(*list->object(), {area.x, area.y, area.w, kRowH}, "GhostDailyQuest" + std::to_string(i));
        // The quest at index i owns the row at index i, and refs.dailyRows keeps the same order.
        daily->_questData[static_cast<size_t>(i)].item = row;
        refs.dailyRows.push_back(row);
    }
    refs.daily = daily;
}

// The tabs: a press shows its page and hides the others.
void BindTabs(const std::shared_ptr<const GhostEventRefs>& refs) {
    // Gives a handler to the pages present now, so it has to run after the pages are filled. Each
    // handler keeps a share of refs and its own copy of the name, and so depends on neither the
    // caller nor the loop.
    for (const GhostEventPage& p : refs->pages) {
        const std::string name = p.name;
        p.tab->onClick += [refs, name] { ShowGhostPage(*refs, name); };
    }
}
} // namespace

// Gives a pointer into pages, or null for an unknown name. Adding a page can move the elements, so
// the pointer is not to be kept across that.
const GhostEventPage* GhostEventRefs::Page(std::string_view name) const {
    for (const GhostEventPage& p : pages)
        if (p.name == name) return &p;
    return nullptr;
}

void ShowGhostPage(const GhostEventRefs& refs, std::string_view name) {
    // An unknown name leaves the open page as it is; without this the loop would hide every page.
    if (!refs.Page(name)) return;
    for (const GhostEventPage& p : refs.pages) {
        const bool chosen = p.name == name;
        p.page->SetActive(chosen);
        p.tab->sprite = chosen ? kTabOpenSprite : kTabSprite;
    }
}

// Writes the event's state as text for a report. It finds the hub even on an inactive object, and
// with no root or no hub the result is empty.
std::string GhostEventReportText(const Object* root) {
    const auto* hub = root ? root->GetComponentInChildren<ghostevent::GhostEventManager>(true) : nullptr;
    if (!hub) return {};
    const ::GhostEventData& record = *GameData::gEData();
    std::string text = "ghost event: ";
    if (!hub->isOpenEvent() || record.eventTime == 0) {
        text += "not open yet\n";
    } else {
        char head[160];
        // Counted in days with a fraction. Cutting it off and adding 1 gives the running day: 2.4
        // becomes day 3. The clamp keeps the printed day from 1 to 9.
        const double days = ghostevent::GhostEventData::OverTime();
        if (hub->timeIsOver())
            std::snprintf(head, sizeof head, "over, ");
        else
            std::snprintf(head, sizeof head, "day %d of 9, ", std::clamp(static_cast<int>(days) + 1, 1, 9));
        text += head;
        // Every level below the highest unlocked one has been won.
        text += "highest night unlocked DAY " + std::to_string(std::clamp(record.level, 0, 8) + 1) + "; records";
        for (size_t i = 0; i < record.records.size(); ++i) {
            // The index stops at 8, so further records would look at the last entry and not past
            // it. A negative value means no stars to print, while 0 is printed.
            const int stars = ghostevent::GhostFinishManager::stats.bestStars[std::min<size_t>(i, 8)];
            text += " " + std::to_string(record.records[i]);
            if (stars >= 0) text += " (" + std::to_string(stars) + " stars)";
        }
        text += "\n";
    }
    char run[120];
    // Added whether or not the event is open, so the report always ends with the counts of this
    // run.
    std::snprintf(run, sizeof run, "ghost event nights this run: %ld won, %ld lost\n",
                  ghostevent::GhostFinishManager::stats.won, ghostevent::GhostFinishManager::stats.lost);
    return text + run;
}

// Builds the entry, the modal screen with its pages, and the hub, then ties them together. The
// pages come first, because the battle and the daily quests are built onto them; the Init calls
// come after the wiring. ads, clock and locks are passed as pointers, and without locks the unlock
// step is skipped.
GhostEventRefs BuildGhostEvent(Object& canvas, MainScreen& screen, Object& managers, InitializeManager& init,
                               DateTimeManager* clock, RewardAdService* ads, SoftLockManager* locks,
                               BattleRefs& battle) {
    // Lives as long as the scene: the tabs' handlers reach the pages through it.
    auto holder = std::make_shared<GhostEventRefs>();
    // An alias for the held record, so what is filled in below is also seen by handlers bound
    // earlier.
    GhostEventRefs& refs = *holder;

    // The entry: at the left of the battle under the battle pass, with the event's countdown.
    refs.entry = Layout::AddButton(canvas, "GhostEventButton", kEntry, "button_tab");
    Object& entry = *refs.entry->object();
    Layout::AddImage(entry, "Icon", Layout(kEntry).Inset(4).rect(), "icon_ghost_event");
    refs.entryBadge = Layout::AddBadge(entry, "Badge", kEntry);
    // Wider than the entry itself, from 12 left of it: x 4, width 92, so that the countdown has
    // room to wrap.
    refs.entryTime = Layout::AddText(entry, "Time", {kEntry.x - 12, kEntry.y + kEntry.h + 2, kEntry.w + 40, 30}, "", 11,
                                     Align::left, kPale);
    refs.entryTime->wrap = true;
    // Moves the entry right behind the settings button among the canvas's children. Without that
    // button it stays where it was added.
    if (Object* settings = canvas.Find("SettingsButton")) entry.SetSiblingIndex(settings->GetSiblingIndex() + 1);

    // The screen.
    Object* modals = canvas.Find("Modals");
    refs.panel = Layout::AddModalFrame(modals ? *modals : canvas, "GhostEventPanel", "GHOST EVENT", kPanel, refs.close);
    Object& panel = *refs.panel;
    if (Object* title = panel.Find("Title")) title->GetComponent<Text>()->color = kTitle;
    refs.timeText = Layout::AddText(panel, "Time", {kPanel.x + 20, kPanel.y + 56, kPanel.w - 40, 24}, "", 18);
    // Eight cells with gaps of 3; a width of 508 gives each (508 - 21) / 8, just under 61. The
    // loop below uses one cell per page, so a ninth page needs another cell here.
    const auto tabs = Layout(Rect{kPanel.x + 10, kTabsTop, kPanel.w - 20, kTabH}).Row(8, 3);
    // The pages start 10 below the tabs: 100 + 40 + 10 - 20 = 130 from the panel's top. That makes
    // the content 500 by 776.
    const Rect content = Layout(kPanel).Inset(14, kTabsTop + kTabH + 10 - kPanel.y, 14, 14).rect();
    for (size_t i = 0; i < std::size(kGhostPages); ++i) {
        GhostEventPage p;
        p.name = kGhostPages[i];
        p.tab = Layout::AddButton(panel, std::string("Tab") + kGhostPages[i], tabs[i], kTabSprite, kGhostPages[i], 11);
        p.badge = Layout::AddBadge(*p.tab->object(), "Badge", tabs[i]);
        // Links the tab's badge to the entry's, so that the entry can show what waits on a page
        // inside.
        p.badge->AddParent(refs.entryBadge);
        p.page = Layout::AddObject(panel, kGhostPages[i], content);
        p.contentRect = content;
        // Every page starts hidden; ShowGhostPage opens the first one below.
        p.page->SetActive(false);
        refs.pages.push_back(p);
    }
    BindTabs(holder);
    BuildPresentation(panel, refs);

    // The hub stays on the managers object: its countdowns run with the screen closed.
    Object* hubObj = managers.CreateChild("GhostEvent");
    // Kept inactive while its parts are linked, and switched on right before its Init.
    hubObj->SetActive(false);
    auto* hub = hubObj->AddComponent<ghostevent::GhostEventManager>();
    refs.manager = hub;
    hub->_clock = clock;
    // The same countdown goes to the screen and to the entry, so it can be read with the screen
    // closed.
    hub->_timers = {refs.timeText, refs.entryTime};
    // Page gives null for an unknown name and the result is used at once, so "BATTLE" here and
    // "DAILY" below must stay in kGhostPages.
    refs.battle = BuildGhostBattle(*refs.Page("BATTLE"), *hub, battle);
    ghostevent::GhostLevelManager* levels = refs.battle.levels;
    BuildDaily(refs, *refs.Page("DAILY"), *hubObj, ads, clock);
    hub->_dqManager = refs.daily;
    Object* presentation = refs.presentation;
    hub->_showPresentation = [presentation] { presentation->SetActive(true); };
    // Closing the card also opens the battle page, whichever page was open before.
    refs.presentationOk->onClick += [holder] {
        holder->presentation->SetActive(false);
        ShowGhostPage(*holder, "BATTLE");
    };
    ShowGhostPage(refs, "BATTLE");
    hubObj->SetActive(true);
    hub->Init();
    levels->Init();
    DailyQuest* daily = refs.daily;
    // The daily quests wait for the general initialization, unlike the hub and the levels, which
    // are started right here.
    init.Initialize += [daily] { daily->Init(); };

    refs.modal = screen.AddModal(panel, panel.Find("Back")->GetComponent<engine::ui::Image>(), 0.2f);
    BlackBack* modal = refs.modal;
    refs.close->onClick += [modal] { modal->Close(); };
    refs.entry->onClick += [modal] { modal->Open(); };

    // Opened by its lock, in every run once the lock is open.
    if (locks)
        if (SoftLockManager::LockData* lock = LockGhostEvent(*locks, refs.entry->object())) {
            // Subscribed before UnlockAtLevel below, so an unlock raised by that call already
            // finds this handler.
            lock->unlockEvent += [hub] {
                hub->LockEventShower();
                hub->UpdateTimers();
            };
            locks->UnlockAtLevel();
        }
    // The caller gets a copy, while the handlers go on using the held record. The objects behind
    // both are the same, but a page added to the copy would be unknown to the tabs.
    return refs;
}

} // namespace scene
