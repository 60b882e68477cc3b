// The score event's button and panel, laid out the way an editor would.
#include "scene/ScoreEventPanels.h"

#include <string>

#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "scoreevent/EventRewardUIItem.h"
#include "scoreevent/GameEvenHandler.h"
#include "scoreevent/ScoreItem.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "ui/BlackBack.h"
#include "ui/DisabledTooltip.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Text;
using scoreevent::EventRewardUIItem;
using scoreevent::GameEvenHandler;
using scoreevent::ScoreItem;

// Builds the score event's entry button, its modal panel and the object that runs its handler,
// then ties them together. The loaded settings size the ladder, and Milestone turns each entry
// into a row whose widgets and threshold go into the handler's list. The handler's object is kept
// inactive while its fields are filled and is switched on once the rows exist. After that the
// panel becomes a modal, the handler gets Init, and its time events wait for the initialize event.
// The returned refs point at the same objects the handler works on.
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGold{255, 215, 90, 255};
constexpr Rect kPanel{14, 60, 512, 840};
constexpr Rect kEntry{470, 146, 52, 52};
constexpr float kRowH = 70;

// One milestone: its marker at the left (threshold on a dot, a bar down to the next), its
// reward in the middle and its claim button at the right.
void Milestone(Object& list, Rect r, size_t i, const GameEvenHandler::MilestoneData& m, NotificationItem* badge,
               GameEvenHandler& handler, ScoreEventRefs& refs) {
    // Object names count from 1 while i counts from 0, so entry 0 becomes "Milestone1".
    Object* row = Layout::AddObject(list, "Milestone" + std::to_string(i + 1), r);
    Layout::AddImage(*row, "Back", r, "row_back");
    // Each Take call shrinks rl, so the order of the cuts decides the places: marker from the
    // left, button from the right, then the icon from what is left, and the two text lines get the
    // rest.
    Layout rl(Layout(r).Inset(10, 6, 10, 6));
    const Rect markRect = rl.TakeLeft(64, 10);
    Object* mark = Layout::AddObject(*row, "Marker", markRect);
    auto* score = mark->AddComponent<ScoreItem>();
    // The bar runs 3 past the row at both ends, half of the gap of 6 between rows, so neighbouring
    // bars meet. A row at y 0 of height 70 has its bar from -3 to 73, and the next row at 76
    // starts its bar at 73. The x offset of 28 centres the width of 8 in the 64 of the marker.
    score->_bar = Layout::AddImage(*mark, "Bar", {markRect.x + 28, r.y - 3, 8, r.h + 6}, "bar_fill");
    score->_bar->fillMethod = engine::ui::FillMethod::vertical;
    score->_marker = Layout::AddImage(*mark, "Dot", Layout(markRect).Place({52, 52}, Layout::kCenter), "score_marker");
    score->_scoreText = Layout::AddText(*mark, "Score", Layout(markRect).Place({52, 40}, Layout::kCenter), "", 22);
    score->_scoreText->bold = true;
    score->_readyMark =
        Layout::AddImage(*mark, "Ready", {markRect.x + markRect.w - 22, markRect.y - 2, 22, 22}, "icon_check")
            ->object();

    const Rect button = rl.TakeRight(120, 10);
    auto* claim =
        Layout::AddButton(*row, "Claim", Layout(button).Place({120, 46}, Layout::kCenter), "button_green", "CLAIM", 20);
    Object* rays =
        Layout::AddImage(*row, "Rays", Layout(button).Place({132, 58}, Layout::kCenter), "activate_blessing")->object();
    // The rays are made after the button, so they are moved to its sibling index to come before
    // it. At 132 by 58 against 120 by 46 they stand out by 6 on each side.
    rays->SetSiblingIndex(claim->object()->GetSiblingIndex());
    auto* item = claim->object()->AddComponent<EventRewardUIItem>();
    item->_reward = m._reward;
    item->_count = m._count;
    item->_button = claim;
    // The text is worked out when asked for, so it follows the item's state. The score is copied
    // because m belongs to settings that are gone once BuildScoreEvent returns. It names the whole
    // threshold, not the points still missing: a score of 50 reads "50 points needed".
    claim->object()->AddComponent<DisabledTooltip>()->reason = [item, need = m.score] {
        return item->received() ? std::string("Already claimed") : std::to_string(need) + " points needed";
    };
    item->_rays = rays;
    // The offset of -16 lets the lock of 30 hang over the button area's left edge, 16 outside and
    // 14 inside.
    item->_lock =
        Layout::AddImage(*row, "Lock", Layout(button).Place({30, 30}, Layout::kLeft, {-16, 0}), "icon_lock")->object();
    item->_receivedMark =
        Layout::AddImage(*row, "Received", Layout(button).Place({40, 40}, Layout::kCenter), "icon_check")->object();
    item->_notification = Layout::AddBadge(*row, "Badge", button);
    // Links the row's badge to the one on the entry button, so a row can signal through it while
    // the panel is closed.
    item->_notification->AddParent(badge);
    item->_icon = Layout::AddImage(*row, "Icon", rl.TakeLeft(48, 10), m._reward.icon());
    const auto lines = Layout(rl.rect()).Column(2, 2);
    item->_nameText = Layout::AddText(*row, "Name", lines[0], "", 18, Align::left, kPale);
    item->_countText = Layout::AddText(*row, "Count", lines[1], "", 22, Align::left, kGold);
    item->_countText->bold = true;
    // The item, its threshold and its marker are stored together in ladder order. The rows have to
    // be in this list before the handler's Init runs.
    handler._data.push_back({item, m.score, score});
    refs.rewards.push_back(item);
}
} // namespace

// The order of the steps matters: settings, widgets, handler fields, rows, activation, modal, then
// Init. The handler lives under the managers object and not in the panel, so hiding the panel does
// not switch it off.
ScoreEventRefs BuildScoreEvent(Object& canvas, MainScreen& screen, Object& managers, InitializeManager& init,
                               RewardAdService* ads, DateTimeManager* clock) {
    ScoreEventRefs refs;
    // Read before an object is created, so a throw from here leaves the canvas and the managers as
    // they were.
    const GameEvenHandler::Settings data = GameEvenHandler::LoadData();

    // The entry: at the right of the battle under the speed boost, with the week's "d h".
    refs.openButton = Layout::AddButton(canvas, "ScoreEventButton", kEntry, "button_tab");
    Object& entry = *refs.openButton->object();
    Layout::AddImage(entry, "Icon", Layout(kEntry).Inset(4).rect(), "icon_score_event");
    NotificationItem* entryBadge = Layout::AddBadge(entry, "Badge", {kEntry.x + 6, kEntry.y, kEntry.w, kEntry.h});
    // The text is 10 wider than the button on both sides: x 460 and width 72 keep the centre at
    // 496, the same as the button's 470 + 26.
    Text* entryTime = Layout::AddText(entry, "Time", {kEntry.x - 10, kEntry.y + kEntry.h + 2, kEntry.w + 20, 18}, "",
                                      14, Align::center, kGold);
    entryTime->bold = true;
    // Places the entry right behind the settings button among the siblings. Without that button it
    // stays where it was added.
    if (Object* settings = canvas.Find("SettingsButton")) entry.SetSiblingIndex(settings->GetSiblingIndex() + 1);

    Object* modals = canvas.Find("Modals");
    // The frame also sets refs.close, which is used further down. It must contain a child named
    // "Back" with an Image, since the modal is registered with that image.
    Object* panel =
        Layout::AddModalFrame(modals ? *modals : canvas, "ScoreEventPanel", "BONUS RALLY", kPanel, refs.close);
    auto* back = panel->Find("Back")->GetComponent<engine::ui::Image>();
    Layout lay(Layout(kPanel).Inset(18, 12, 18, 16));
    lay.TakeTop(40, 6); // the frame's title

    Object* managerObj = managers.CreateChild("ScoreEvent");
    // Inactive while the references are set, so the component does not wake with half of them
    // missing.
    managerObj->SetActive(false);
    auto* handler = managerObj->AddComponent<GameEvenHandler>();
    handler->_reainingTime = data._reainingTime;
    handler->_ads = ads;
    handler->_clock = clock;
    handler->_eventIcon = &entry;
    handler->_iconTimeText = entryTime;

    // The head: the week's time left, the points and their bar to the last milestone.
    handler->_timeText = Layout::AddText(*panel, "Time", lay.TakeTop(26, 4), "", 20, Align::center, kGold);
    const Rect pointsRow = lay.TakeTop(40, 4);
    // Both halves come from the same 3 to 2 split of the row, so the label and the number cannot
    // overlap.
    Layout::AddText(*panel, "PointsLabel", Layout(pointsRow).Row({3, 2})[0], "POINTS", 22, Align::left, kPale);
    handler->_totalText =
        Layout::AddText(*panel, "Points", Layout(pointsRow).Row({3, 2})[1], "0", 30, Align::right, kGold);
    handler->_totalText->bold = true;
    handler->_progressBar = Layout::AddBar(*panel, "Progress", lay.TakeTop(18, 10));

    // The event's own bonus: what it gives on the button, the day's uses or the cooldown under it.
    const Rect bonusRow = lay.TakeTop(84, 10);
    Layout::AddImage(*panel, "BonusBack", bonusRow, "row_vip");
    Layout bl(Layout(bonusRow).Inset(12, 8, 12, 8));
    // The inset row is 84 - 16 = 68 high. The button takes 44 and a gap of 2, which leaves 22
    // under it for the count.
    const Rect buttonArea = bl.TakeRight(190, 10);
    Layout ba(buttonArea);
    refs.bonusButton = Layout::AddButton(*panel, "BonusButton", ba.TakeTop(44, 2), "button_blue", "TAKE BONUS +2", 20);
    handler->_adButton = refs.bonusButton;
    // Reads the shared event data at the moment of asking. The daily count is tested first, so
    // with no uses left the player sees that and not a cooldown.
    refs.bonusButton->object()->AddComponent<DisabledTooltip>()->reason = [] {
        const GameEventData& d = GameData::gameEventData;
        if (d.adCount <= 0) return std::string("No bonuses left today");
        return "Ready in " + MyString::GetMS(d.remainingTime);
    };
    handler->_countText = Layout::AddText(*panel, "BonusCount", ba.rect(), "", 18, Align::center, kGold);
    Text* hint = Layout::AddText(*panel, "BonusHint", bl.rect(),
                                 "Every bonus you take in the game adds 1 point; this one adds 2, three times a day.",
                                 17, Align::left, kPale);
    hint->wrap = true;

    // The ladder.
    auto* scroll = Layout::Add<engine::ui::ScrollList>(*panel, "Milestones", lay.rect());
    Object& list = *scroll->object();
    // The list gets what the head leaves: 570 high, or about seven and a half rows at 70 plus a
    // gap of 6. The same call gives the height of the whole ladder, which the scroll list needs
    // below to know how far it can move.
    const Layout::List rows = Layout(lay.rect()).ListOf(static_cast<int>(data._milestones.size()), kRowH, 6);
    for (size_t i = 0; i < data._milestones.size(); ++i)
        Milestone(list, rows.items[i], i, data._milestones[i], entryBadge, *handler, refs);
    scroll->contentHeight = rows.contentHeight;
    // From here the handler is live, with its texts, services and rows in place.
    managerObj->SetActive(true);

    refs.modal = screen.AddModal(*panel, back, 0.2f);
    // A copy of the pointer for the lambdas, as refs is a local that is returned by value and must
    // not be captured by reference.
    BlackBack* modal = refs.modal;
    refs.close->onClick += [modal] { modal->Close(); };
    refs.openButton->onClick += [modal] { modal->Open(); };
    // Init comes after the rows and the modal are ready. The time events are put off until the
    // initialize event fires.
    handler->Init();
    init.Initialize += [handler] { handler->InitTimeEvents(); };
    refs.handler = handler;
    return refs;
}

} // namespace scene
