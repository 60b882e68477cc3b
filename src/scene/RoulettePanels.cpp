// The roulette's button and panel, laid out the way an editor would.
#include "scene/RoulettePanels.h"

#include <memory>

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "timed/Roulete.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;

constexpr Color kTitle{255, 226, 140, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Rect kPanel{30, 110, 480, 660};
// The x of 270 is the middle of the panel, 30 + 480 / 2. The wheel, hub, pointer and prize are all
// measured from this point and not from the layout, so moving it moves them together.
constexpr engine::Vec2 kCentre{270, 380};
// Measured from the hub to the middle of a tile. Eight tiles on this circle have their centres
// about 111 units apart, enough for tiles 80 wide.
constexpr float kRadius = 145;
constexpr engine::Vec2 kTile{80, 80};

// The data carries only a name and the tracks with their lengths. The track names are the keys
// used to play them, so "idle" here must match the Play call in BuildRoulette.
std::shared_ptr<const engine::SkeletonData> WheelSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "roulette";
    data->tracks = {{"idle", 2.0f}, {"start", 0.25f}, {"spin", 0.5f}};
    return data;
}

// Returns the component and not the object, since the callers link badges to each other. The dot
// starts hidden and has to be switched on by its NotificationItem or owner.
NotificationItem* Badge(Object& parent, const char* name, Rect r) {
    Object* dot = Layout::AddImage(parent, name, r, "badge")->object();
    auto* badge = dot->AddComponent<NotificationItem>();
    dot->SetActive(false);
    return badge;
}
} // namespace

// Makes the button, then the panel from top to foot, handing each piece to the Roulete behaviour
// as it is made. The modal and its click handlers come last, once the panel is complete.
RouletteRefs BuildRoulette(Object& canvas, Object& modals, MainScreen& screen, Object& managers, RewardAdService* ads,
                           DateTimeManager* clock) {
    RouletteRefs refs;
    // Read before any object is created, so a broken wheel throws while the scene is still
    // untouched.
    const Roulete::WheelData data = Roulete::LoadData();

    // The button over the battle, with the badge that gathers the free and the paid spin.
    const Rect buttonRect{14, 14, 56, 56};
    refs.openButton = Layout::AddButton(canvas, "RouletteButton", buttonRect, "button_tab");
    Layout::AddImage(*refs.openButton->object(), "Icon", Layout(buttonRect).Inset(6).rect(), "icon_roulette");
    // The badge hangs over the button's corner: its right edge is at 74 against the button's 70,
    // and its top at 8 against 14.
    NotificationItem* buttonBadge = Badge(*refs.openButton->object(), "Badge", {52, 8, 22, 22});
    // Drawn with the battle's buttons, under the panels and pop-ups that open over them.
    if (Object* settings = canvas.Find("SettingsButton"))
        refs.openButton->object()->SetSiblingIndex(settings->GetSiblingIndex() + 1);

    Object* panel = Layout::AddObject(modals, "RoulettePanel", kPanel);
    panel->SetActive(false);
    auto* back = Layout::AddImage(*panel, "Back", kPanel, "panel_back");
    back->raycastTarget = true;
    // Only the title and the foot are cut from this layout, one from the top and the other from
    // the bottom. What is left between them is the room for the wheel and the prize.
    Layout lay(Layout(kPanel).Inset(20, 14, 20, 18));
    auto* title = Layout::AddText(*panel, "Title", lay.TakeTop(40, 4), "DAILY ROULETTE", 28, Align::center, kTitle);
    title->bold = true;

    // The wheel: eight tiles turning round the hub under a fixed pointer at the top.
    Object* wheelObj = Layout::AddObject(*panel, "Wheel", {kCentre.x - kRadius, kCentre.y - kRadius, 0, 0});
    // The disc reaches 145 + 46 = 191 from the centre. The outer corners of a tile are about 189
    // away, so the disc stays visible behind them at every angle.
    Layout::AddImage(*wheelObj, "Disc",
                     {kCentre.x - kRadius - 46, kCentre.y - kRadius - 46, 2 * kRadius + 92, 2 * kRadius + 92},
                     "roulette_disc");
    // The behaviour sits on a child of `managers`, while the objects it moves are in the panel.
    // Hiding the panel therefore doesn't stop it.
    auto* wheel = managers.CreateChild("Roulette")->AddComponent<Roulete>();
    wheel->SetData(data);
    wheel->_adService = ads;
    wheel->_clock = clock;
    wheel->_wheelCentre = kCentre;
    wheel->_wheelRadius = kRadius;
    wheel->_sectorSize = kTile;
    wheel->_wheelAnim = wheelObj->AddComponent<engine::SkeletonAnimation>(WheelSkeleton());
    // The animation follows real time, so the wheel turns at the same pace when game time is
    // slowed or stopped.
    wheel->_wheelAnim->unscaledTime = true;
    wheel->_wheelAnim->Play("idle", true);
    for (int i = 0; i < Roulete::kSectors; ++i) {
        // Every tile is authored at the same spot at the top of the wheel, x = 270 - 40 = 230 and
        // y = 380 - 145 - 40 = 195. The centre, radius and tile size given to the behaviour above
        // describe the circle they belong on.
        const Rect tile{kCentre.x - kTile.x / 2, kCentre.y - kRadius - kTile.y / 2, kTile.x, kTile.y};
        Object* t = Layout::AddObject(*wheelObj, "Sector" + std::to_string(i), tile);
        // The two backs alternate. With eight tiles the last is odd and the first even, so they
        // also differ where the ring closes.
        Layout::AddImage(*t, "Back", tile, i % 2 ? "roulette_sector_b" : "roulette_sector_a");
        Layout tl(tile);
        // Icons, texts and objects are pushed once per turn of the loop, so entry i of all three
        // lists belongs to sector i. Skipping one for some sector would shift the rest.
        wheel->_sectorIcons.push_back(Layout::AddImage(*t, "Icon", tl.Place({44, 44}, Layout::kTop, {0, 8}), "gem"));
        wheel->_sectorTexts.push_back(
            Layout::AddText(*t, "Count", tl.Place({kTile.x, 24}, Layout::kBottom, {0, -6}), "", 18));
        wheel->_sectorObjects.push_back(t);
    }
    // Hub and pointer are children of the panel and not of the wheel object, so they stay still
    // while it turns. The pointer's lower edge is at 195, just touching the top tile.
    Layout::AddImage(*panel, "Hub", {kCentre.x - 34, kCentre.y - 34, 68, 68}, "roulette_hub");
    Layout::AddImage(*panel, "Pointer", {kCentre.x - 18, kCentre.y - kRadius - kTile.y / 2 - 30, 36, 30},
                     "roulette_pointer");

    // The prize of the last spin, under the wheel.
    const Rect prize{kCentre.x - 90, kCentre.y + kRadius + 56, 180, 40};
    Object* reward = Layout::AddObject(*panel, "Reward", prize);
    Layout::AddImage(*reward, "Back", prize, "pill", {40, 30, 70, 230});
    Layout pr(prize);
    pr = Layout(pr.Inset(12, 2, 12, 2));
    wheel->_rewardIcon = Layout::AddImage(*reward, "Icon", pr.TakeLeft(40, 8), "gem");
    wheel->_rewardCount = Layout::AddText(*reward, "Count", pr.rect(), "", 24, Align::left, kTitle);
    reward->SetActive(false);
    wheel->_rewardPanel = reward;

    // The foot: the count of the day, the two spin buttons and the cooldown.
    const Rect buttons = lay.TakeBottom(56, 6);
    Rect timerRow = lay.TakeBottom(28, 4);
    wheel->_countText =
        Layout::AddText(*panel, "Count", lay.TakeBottom(28, 2), "(DAILY REMAINING COUNT 0)", 18, Align::center, kPale);
    const auto cells = Layout(buttons).Row(2, 16);
    refs.spin = Layout::AddButton(*panel, "Spin", cells[0], "button_green", "FREE SPIN", 22);
    refs.watch = Layout::AddButton(*panel, "Watch", cells[1], "button_blue", "BONUS SPIN", 20);
    Layout::AddImage(*refs.watch->object(), "AdIcon", Layout(cells[1]).Place({28, 28}, Layout::kLeft, {10, 0}),
                     "icon_gift");
    NotificationItem* freeBadge =
        Badge(*refs.spin->object(), "Badge", {cells[0].x + cells[0].w - 18, cells[0].y - 6, 22, 22});
    NotificationItem* watchBadge =
        Badge(*refs.watch->object(), "Badge", {cells[1].x + cells[1].w - 18, cells[1].y - 6, 22, 22});
    // Both spins feed the one badge on the open button, so it can show that either is waiting
    // while the panel is closed.
    freeBadge->AddParent(buttonBadge);
    watchBadge->AddParent(buttonBadge);
    // The cooldown stands over the paid spin.
    timerRow = {cells[1].x, timerRow.y, cells[1].w, timerRow.h};
    Object* timer = Layout::AddObject(*panel, "Timer", timerRow);
    Layout::AddImage(*timer, "Clock", Layout(timerRow).TakeLeft(24, 4), "icon_clock");
    wheel->_timerText =
        Layout::AddText(*timer, "Time", Layout(timerRow).Inset(28, 0, 0, 0).rect(), "", 20, Align::left, kPale);
    // Hidden at first. The whole row with its clock is given to the wheel as _timer, so text and
    // icon are switched together.
    timer->SetActive(false);

    refs.close = Layout::AddButton(*panel, "Close", Layout(kPanel).Place({44, 44}, Layout::kTopRight, {-10, 10}),
                                   "button_close", "X", 24);
    wheel->_spinButton = refs.spin;
    wheel->_watchButton = refs.watch;
    wheel->_closeButton = refs.close;
    wheel->_timer = timer;
    wheel->_freeBadge = freeBadge;
    wheel->_watchBadge = watchBadge;

    refs.modal = screen.AddModal(*panel, back, 0.2f);
    // A copy for the click handlers, which run long after the local `refs` has gone.
    BlackBack* modal = refs.modal;
    // Closing waits for the wheel: the prize is shown where it stopped.
    refs.close->onClick += [modal] { modal->Close(); };
    refs.openButton->onClick += [modal] { modal->Open(); };
    refs.wheel = wheel;
    return refs;
}

} // namespace scene
