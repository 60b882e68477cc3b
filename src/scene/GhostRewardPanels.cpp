// The ghost event's reward pages, laid out the way an editor would.
#include "scene/GhostRewardPanels.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/AssetCatalog.h"
#include "ghostevent/GemMarketItem.h"
#include "ghostevent/GhostBPExtraRewardItem.h"
#include "ghostevent/GhostBPRewardItem.h"
#include "ghostevent/GhostBattlePassHandler.h"
#include "ghostevent/GhostBattlePassItem.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostPointManager.h"
#include "ghostevent/GhostQuestItem.h"
#include "ghostevent/GhostQuestManager.h"
#include "ghostevent/GhostRoulette.h"
#include "ghostevent/PointRewardItem.h"
#include "scene/GhostEventPanels.h"
#include "scene/Layout.h"
#include "ui/DisabledTooltip.h"
#include "ui/MultiRewardPanel.h"
#include "ui/NotificationItem.h"
#include "ui/RewardObject.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Text;
using namespace ghostevent;
using CT = EnumData::CurrencyType;

// Builds the event's wheel, pass, shop and quest pages from their authored data and hands the
// widgets to the components that run them. Four builders fill one shared refs struct;
// BuildGhostRewards then initialises the roulette, pass, points and quest managers, while shop
// cells are initialised as they are built. Tooltips on disabled buttons work out their text when
// asked, so those that count points, spins or tickets follow the current GameData. The overload
// for the event screen finds the pages by name and, when there is a hub, connects the roulette,
// the quests and the battle's results through it. The report at the end reads the same event data.
constexpr Color kTitle{255, 226, 140, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGold{255, 215, 90, 255};
constexpr Color kGhost{170, 230, 255, 255};

// A balance shown as a plain number, kept up by the hub's change event.
class BalanceText final : public engine::Behaviour {
public:
    // BuildShop relies on this default and sets only `text`.
    CT currency = CT::ghostCoin;
    Text* text = nullptr;
    // Shows the balance once before subscribing, because the event only tells of later changes and
    // the label would otherwise keep its starting "0".
    void Start() override {
        Show();
        _subs.Add(EventManager::CurrencyChange, [this](CT type, bool) {
            // The event names the currency that changed, and other currencies are ignored. The
            // flag that comes with it isn't needed, as the balance is read afresh.
            if (type == currency) Show();
        });
    }

private:
    void Show() {
        if (text) text->SetText(std::to_string(GameData::GetCurrency(currency)));
    }
    // Kept as a member because the handler it holds captures `this`.
    engine::Subscription _subs;
};

// A label and its number side by side.
Text* Counter(Object& parent, const std::string& name, Rect r, const std::string& icon, const std::string& label) {
    Layout l(r);
    // An empty icon name leaves the picture out and the label starts at the left edge, as the pass
    // level's counter does.
    if (!icon.empty()) Layout::AddImage(parent, name + "Icon", l.TakeLeft(r.h, 6), icon);
    // Wide enough for its label at 18 px, whatever the box.
    const float labelW = std::min(static_cast<float>(label.size()) * 11.0f + 8, l.rect().w * 0.7f);
    Layout::AddText(parent, name + "Label", l.TakeLeft(labelW, 4), label, 18, Align::left, kPale);
    Text* value = Layout::AddText(parent, name, l.rect(), "0", 22, Align::left, kGold);
    value->bold = true;
    return value;
}

// The event's pass points, or 0 while there is no pass data. The ladder's tiles take this function
// itself as their `held`, so they read the points anew at each call.
int PassPoints() {
    const auto& bp = GameData::gEData()->bpData;
    return bp ? bp->bpCoins : 0;
}

// A badge with no look of its own: it only holds the tab's badge on.
NotificationItem* HiddenBadge(Object& parent, const std::string& name) {
    Object* o = parent.CreateChild(name);
    auto* n = o->AddComponent<NotificationItem>();
    o->SetActive(false);
    return n;
}

// Gives the button a tooltip whose text comes from calling `why`, not from a string fixed at build
// time. Whatever `why` captures must live as long as the button; the tiles captured in this way
// are components of the button's own object.
void DisabledReason(engine::ui::Button* b, std::function<std::string()> why) {
    b->object()->AddComponent<DisabledTooltip>()->reason = std::move(why);
}

// A threshold reward tile: the whole tile is its claim button. `held` reads the points it
// counts, named `unit` in the reason a press on the closed tile shows.
PointRewardItem* ThresholdTile(Object& parent, const std::string& name, Rect r, const RewardItem& item, int count,
                               std::function<int()> held, const std::string& unit) {
    engine::ui::Button* b = Layout::AddButton(parent, name, r, "button_blue");
    Object& o = *b->object();
    auto* tile = o.AddComponent<PointRewardItem>();
    // The reward and its count are set here, but the threshold isn't: the tooltip below asks the
    // tile for it through needPoints().
    tile->_reward = item;
    tile->_rwCount = count;
    tile->_button = b;
    Layout l(Layout(r).Inset(4));
    tile->_rays = Layout::AddImage(o, "Rays", Layout(r).Inset(1).rect(), "row_highlight")->object();
    // In a 66-high tile this band is 38 high, so the icon is 38 square and the count starts 40
    // from the band's left edge.
    const Rect top = l.TakeTop(r.h - 28, 2);
    Layout t(top);
    tile->_icon = Layout::AddImage(o, "Icon", t.Place({top.h, top.h}, Layout::kLeft), item.icon());
    tile->_countText = Layout::AddText(o, "Count", Layout(top).Inset(top.h + 2, 0, 0, 0).rect(), "", 16, Align::left);
    tile->_countText->bold = true;
    const Rect bar = l.TakeTop(12, 2);
    tile->_bar = Layout::AddBar(o, "Bar", bar);
    tile->_pointsText = Layout::AddText(o, "Points", l.rect(), "", 12, Align::center, kPale);
    tile->_lock =
        Layout::AddImage(o, "Lock", Layout(r).Place({18, 18}, Layout::kTopRight, {-3, 3}), "icon_lock")->object();
    tile->_check =
        Layout::AddImage(o, "Check", Layout(r).Place({24, 24}, Layout::kTopRight, {-2, 2}), "icon_check")->object();
    // The tile starts in its closed look: rays and check mark hidden, lock left showing.
    tile->_rays->SetActive(false);
    tile->_check->SetActive(false);
    // A claimed tile says so whatever the points are. Otherwise the gap is counted: a tile that
    // needs 300 with 240 held gives "60 more pass points needed". The floor at 0 keeps a tile
    // whose threshold is already passed from showing a negative number.
    DisabledReason(b, [tile, held = std::move(held), unit] {
        if (tile->isReceived()) return std::string("Already claimed");
        return std::to_string(std::max(0, tile->needPoints() - held())) + " more " + unit + " needed";
    });
    return tile;
}

// --- WHEEL -------------------------------------------------------------------------------

std::shared_ptr<const engine::SkeletonData> WheelSkeleton() {
    // The skeleton is put together in code, so it needs no asset file. It is returned as shared
    // and const, so whoever plays it can't alter the tracks.
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "ghost_roulette";
    data->tracks = {{"idle", 2.0f}, {"start", 0.25f}, {"spin", 0.5f}};
    return data;
}

// Builds the popup for ten spins' prizes, hidden, in the middle of the page. It returns the panel
// and passes the OK button out through `close`. The prize slots are all made in advance and
// hidden, and `_rwObj` keeps them in slot order.
MultiRewardPanel* BuildMultiReward(Object& page, Rect r, engine::ui::Button*& close) {
    const Rect pr = Layout(r).Place({r.w - 40, 300}, Layout::kCenter);
    Object* obj = Layout::AddObject(page, "TenSpins", pr);
    // The back takes presses itself, so that they don't fall through the popup to the page under
    // it.
    Layout::AddImage(*obj, "Back", pr, "popup_back")->raycastTarget = true;
    Layout lay(Layout(pr).Inset(14));
    Layout::AddText(*obj, "Title", lay.TakeTop(34, 6), "TEN SPINS", 26, Align::center, kTitle)->bold = true;
    close = Layout::AddButton(*obj, "Ok", Layout(lay.TakeBottom(46)).Place({160, 46}, Layout::kCenter), "button_go",
                              "OK", 22);
    auto* panel = obj->AddComponent<MultiRewardPanel>();
    // Five slots to a line. For ten, two lines of 86 and the gap between them take about 180, and
    // at most 186 of the popup's 300 is left after the margins, the title and the button, so a
    // third line wouldn't fit.
    const auto cells = Layout(lay.rect()).Grid(5, GhostRoulette::kTenSpins, 86, 6, 8);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Rect c = cells[i];
        Object* slot = Layout::AddObject(*obj, "Slot" + std::to_string(i), c);
        auto* ro = slot->AddComponent<RewardObject>();
        Layout::AddImage(*slot, "Frame", c, "row_back");
        ro->_back = Layout::AddImage(*slot, "Back", Layout(c).Inset(4).rect(), "row_back");
        ro->_icon = Layout::AddImage(*slot, "Icon", Layout(c).Place({48, 48}, Layout::kTop, {0, 6}), "gem");
        ro->_countText = Layout::AddText(*slot, "Count", Layout(c).Place({c.w, 24}, Layout::kBottom, {0, -4}), "", 18);
        ro->_countText->bold = true;
        slot->SetActive(false);
        panel->_rwObj.push_back(ro);
    }
    close->onClick += [panel] { panel->Close(); };
    // Hidden last, once all its content is in place; OK closes it through the panel's own Close().
    obj->SetActive(false);
    return panel;
}

// Lays out the wheel page. Counters and the super prize are cut from the top, the spin buttons and
// the spin rewards from the foot, and the wheel is sized to what remains, so a taller strip
// anywhere makes the wheel smaller.
void BuildWheel(const GhostRewardPages& pages, Object& managers, GhostRewardRefs& refs) {
    const GhostRoulette::WheelData data = GhostRoulette::LoadData();
    Object& page = *pages.wheel.object;
    const Rect r = pages.wheel.rect;
    Layout lay(Layout(r).Inset(10, 6, 10, 6));

    // The roulette lives under `managers` and not on the page, so hiding the page doesn't switch
    // it off.
    auto* wheel = managers.CreateChild("GhostRoulette")->AddComponent<GhostRoulette>();
    wheel->_rewards = data._rewards;
    wheel->_pointGradation = data._pointGradation;
    wheel->_superPrize = data._superPrize;
    wheel->_spinForSuperPrize = data._spinForSuperPrize;
    wheel->_rotationSpeed = data._rotationSpeed;
    wheel->_turnCount = data._turnCount;
    wheel->_closeButton = pages.close;
    wheel->_notification = pages.wheel.badge;
    wheel->_dqManager = pages.dailyQuests;

    // Tickets held and spins made.
    const auto counters = Layout(lay.TakeTop(32, 6)).Row(2, 12);
    wheel->_ticketText = Counter(page, "Tickets", counters[0], "icon_ghost_ticket", "TICKETS");
    wheel->_spinCountText = Counter(page, "Spins", counters[1], "ghost_spin_counter", "SPINS MADE");

    // The super prize: its look, its text and its claim.
    const Rect prize = lay.TakeTop(62, 6);
    Layout::AddImage(page, "SuperPrizeBack", prize, "row_vip");
    // The strip's 62 less 5 at the top and 5 at the foot leaves 52, which makes the icon's box
    // square.
    Layout pl(Layout(prize).Inset(8, 5, 8, 5));
    Layout::AddImage(page, "SuperPrizeIcon", pl.TakeLeft(52, 8), data._superPrize.icon());
    refs.superPrize = Layout::AddButton(
        page, "SuperPrize", Layout(pl.TakeRight(100, 6)).Place({100, 44}, Layout::kCenter), "button_gold", "CLAIM", 20);
    // This line is the authored name and stays as it is; the text under it is handed to the
    // roulette.
    Layout::AddText(page, "SuperPrizeName", pl.TakeTop(24, 2), data._superPrizeText, 15, Align::left, kTitle);
    wheel->_superPrizeText = Layout::AddText(page, "SuperPrizeText", pl.rect(), "", 17, Align::left);
    wheel->_superPrizeButton = refs.superPrize;
    // Copied out because `data` is local to this function while the tooltip's lambda lives on with
    // the button.
    const int need = data._spinForSuperPrize;
    DisabledReason(refs.superPrize, [need] {
        // The leading :: is needed: with `using namespace ghostevent` above, the bare name could
        // mean either the global GhostEventData or the ghostevent one.
        const ::GhostEventData& ge = *GameData::gEData();
        if (ge.receivedSuperPrize) return std::string("Already claimed");
        // With 50 spins needed and 42 made this gives "8 more spins needed"; past the goal it
        // stays at 0.
        return std::to_string(std::max(0, need - ge.spinCount)) + " more spins needed";
    });

    // The foot: the two spin buttons, and above them the spin-count rewards.
    const auto buttons = Layout(lay.TakeBottom(54, 6)).Row(2, 14);
    refs.spin = Layout::AddButton(page, "Spin", buttons[0], "button_green", "SPIN (1 TICKET)", 20);
    refs.spinTen = Layout::AddButton(page, "SpinTen", buttons[1], "button_purple", "SPIN x10 (10 TICKETS)", 18);
    // Makes the reason for a spin button by the number of tickets it costs. Holding 7 when 10 are
    // wanted gives "3 more tickets needed"; with enough tickets, the only reason left to give is
    // that the wheel is turning.
    const auto ticketsShort = [](int want) {
        return [want] {
            const int held = GameData::gEData()->roulette;
            return held >= want ? std::string("The wheel is turning")
                                : std::to_string(want - held) + " more tickets needed";
        };
    };
    DisabledReason(refs.spin, ticketsShort(1));
    DisabledReason(refs.spinTen, ticketsShort(GhostRoulette::kTenSpins));
    wheel->_spinButton = refs.spin;
    wheel->_spinTenButton = refs.spinTen;

    const float tileH = 66;
    // Rounds up to whole lines of five: 10 rewards make 2 lines, 11 make 3, none make 0.
    const int rows = (static_cast<int>(data._spinRewards.size()) + 4) / 5;
    // Two lines reserve 22 + 2 * 72 = 166. The title and its gap take 24 of it, and the grid needs
    // 66 + 6 + 66 = 138 of the remaining 142.
    const Rect spinArea = lay.TakeBottom(22 + rows * (tileH + 6), 6);
    Layout sl(spinArea);
    Layout::AddText(page, "SpinRewardsTitle", sl.TakeTop(20, 4),
                    "SPIN REWARDS: one every " + std::to_string(data._pointGradation) + " spins", 16, Align::left,
                    kTitle);
    const auto cells = Layout(sl.rect()).Grid(5, static_cast<int>(data._spinRewards.size()), tileH, 6, 6);
    for (size_t i = 0; i < data._spinRewards.size(); ++i) {
        PointRewardItem* tile = ThresholdTile(
            page, "SpinReward" + std::to_string(i + 1), cells[i], data._spinRewards[i].item, data._spinRewards[i].count,
            [] { return GameData::gEData()->spinCount; }, "spins");
        // The roulette and the refs hold the same tiles in the authored order.
        wheel->_spinRewards.push_back(tile);
        refs.spinRewards.push_back(tile);
    }

    // The wheel: eight tiles turning round the hub under a fixed pointer at the top.
    const Rect area = lay.rect();
    // The tile follows the free height within limits: 300 gives 66, 200 would give 44 and is
    // raised to 50, 400 would give 88 and is cut to 74.
    const float tile = std::clamp(area.h * 0.22f, 50.0f, 74.0f);
    // The distance from the centre to the middle of a tile. Half a tile and a margin of 8 are
    // taken off so the rim stays inside the area: 460 by 300 with a tile of 66 gives 150 - 33 - 8
    // = 109. The floor of 40 applies when the area is very small.
    const float radius = std::max(40.0f, std::min(area.w, area.h) / 2 - tile / 2 - 8);
    // Moved 8 down from the middle to give the pointer above the rim more room.
    const engine::Vec2 centre{area.x + area.w / 2, area.y + area.h / 2 + 8};
    Object* wheelObj = Layout::AddObject(page, "Wheel", {centre.x - radius, centre.y - radius, 0, 0});
    // Reaches 5 past the outer edge of the tiles on each side: radius 109 and tile 66 give 218 +
    // 66 + 10 = 294.
    const float disc = 2 * radius + tile + 10;
    Layout::AddImage(*wheelObj, "Disc", {centre.x - disc / 2, centre.y - disc / 2, disc, disc}, "ghost_wheel_disc");
    // The roulette gets the same centre, radius and tile size that the layout uses, so it can
    // place the sectors. Keep these in step with the rectangles here.
    wheel->_wheelCentre = centre;
    wheel->_wheelRadius = radius;
    wheel->_sectorSize = {tile, tile};
    wheel->_wheelAnim = wheelObj->AddComponent<engine::SkeletonAnimation>(WheelSkeleton());
    // Runs on unscaled time, so slowing or pausing the game's time doesn't hold the wheel's
    // animation.
    wheel->_wheelAnim->unscaledTime = true;
    for (size_t i = 0; i < wheel->_rewards.size(); ++i) {
        // Doesn't depend on `i`: all sectors are built on the same spot at the top of the rim, not
        // yet spread round it.
        const Rect tr{centre.x - tile / 2, centre.y - radius - tile / 2, tile, tile};
        Object* t = Layout::AddObject(*wheelObj, "Sector" + std::to_string(i), tr);
        // The two looks alternate by index. With an odd number of sectors the first and the last,
        // which are neighbours on the wheel, would look alike.
        Layout::AddImage(*t, "Back", tr, i % 2 ? "ghost_sector_b" : "ghost_sector_a");
        Layout tl(tr);
        Layout::AddImage(*t, "Icon", tl.Place({tile * 0.56f, tile * 0.56f}, Layout::kTop, {0, 5}),
                         wheel->_rewards[i].reward.item.icon());
        Layout::AddText(*t, "Count", tl.Place({tile, 20}, Layout::kBottom, {0, -4}), "", 15)->bold = true;
        // Stored in the roulette's own copy of the rewards, which is why this loop runs over
        // `wheel->_rewards` and not over `data`.
        wheel->_rewards[i].obj = t;
    }
    // The hub and the pointer are children of the page and not of the wheel object, so they stay
    // still while it turns.
    Layout::AddImage(page, "Hub", {centre.x - 30, centre.y - 30, 60, 60}, "ghost_wheel_hub");
    // The pointer starts 22 above the edge of the topmost tile and is 26 high, so its tip reaches
    // 4 into the tile.
    Layout::AddImage(page, "Pointer", {centre.x - 16, centre.y - radius - tile / 2 - 22, 32, 26}, "roulette_pointer");

    // Ten spins' prizes, over the page until OK.
    wheel->_multiReward = BuildMultiReward(page, r, refs.multiRewardClose);
    refs.multiReward = wheel->_multiReward;
    refs.roulette = wheel;
}

// --- PASS --------------------------------------------------------------------------------

GhostBPRewardItem* PassTile(Object& row, const std::string& name, Rect r, EnumData::BpType type,
                            const std::vector<GhostBattlePassHandler::SlotData>& slots, int passStep) {
    // Looks are picked by the number of the track type, so that number must stay within 0 to 2 and
    // the order here must match the enum. A new track needs a new entry.
    static const char* const kLooks[] = {"button_blue", "button_purple", "button_gold"};
    engine::ui::Button* b = Layout::AddButton(row, name, r, kLooks[static_cast<int>(type)]);
    Object& o = *b->object();
    auto* tile = o.AddComponent<GhostBPRewardItem>();
    tile->_type = type;
    tile->_button = b;
    // The slots share the tile's width equally, so a level that pays two rewards shows them side
    // by side on one button, and they are claimed together.
    const auto cells = Layout(Layout(r).Inset(4)).Row(static_cast<int>(slots.size()), 2);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Rect c = cells[i];
        GhostBPRewardItem::RewardData d;
        d.item = slots[i].item;
        d.count = slots[i].count;
        d.rays = Layout::AddImage(o, "Rays" + std::to_string(i), c, "row_highlight")->object();
        d.obj = Layout::AddObject(o, "Slot" + std::to_string(i), c);
        Layout cl(c);
        Layout::AddImage(*d.obj, "Icon", cl.Place({c.h - 22, c.h - 22}, Layout::kTop, {0, 2}), d.item.icon());
        Layout::AddText(*d.obj, "Count", cl.Place({c.w, 18}, Layout::kBottom), "x" + std::to_string(d.count), 15)
            ->bold = true;
        d.rays->SetActive(false);
        // The struct is copied into the tile, so its object pointers must be filled in before this
        // line.
        tile->_rewards.push_back(d);
    }
    tile->_receivedMark =
        Layout::AddImage(o, "Received", Layout(r).Place({26, 26}, Layout::kTopRight, {-2, 2}), "icon_check")->object();
    tile->_receivedMark->SetActive(false);
    DisabledReason(b, [tile, passStep] {
        if (tile->Received()) return std::string("Already claimed");
        // The level's index times the step is the points it needs: index 3 at a step of 100 needs
        // 300, so 250 points give "50 more pass points needed". Index 0 needs nothing.
        const int need = tile->rwIndex() * passStep;
        return std::to_string(std::max(0, need - PassPoints())) + " more pass points needed";
    });
    return tile;
}

// Lays out the pass page: the points ladder above, the list of levels below it, the extra reward
// at the foot. Both the ladder and the levels go by the same pass points, but each has its own
// manager, and the two share one object under `managers`.
void BuildPass(const GhostRewardPages& pages, Object& managers, GhostRewardRefs& refs) {
    const GhostBattlePassHandler::PassData data = GhostBattlePassHandler::LoadData();
    Object& page = *pages.pass.object;
    const Rect r = pages.pass.rect;
    Layout lay(Layout(r).Inset(10, 6, 10, 6));
    Object* managerObj = managers.CreateChild("GhostPass");
    auto* pass = managerObj->AddComponent<GhostBattlePassHandler>();
    auto* points = managerObj->AddComponent<GhostPointManager>();
    pass->_countForLvUp = data._countForLvUp;
    pass->_extraRewardCount = data._extraRewardCount;

    // The head: pass points in all and the pass level.
    const auto head = Layout(lay.TakeTop(30, 4)).Row(2, 12);
    points->_balanceText = Counter(page, "PassPoints", head[0], "icon_ghost_passpoint", "PASS POINTS");
    pass->_levelText = Counter(page, "PassLevel", head[1], "", "PASS LEVEL");

    // The points ladder: a reward at every 100 points, five to a line.
    Layout::AddText(page, "LadderTitle", lay.TakeTop(20, 2),
                    "POINTS LADDER: a reward every " + std::to_string(GhostPointManager::kStep) + " points", 16,
                    Align::left, kTitle);
    // Shows two lines of tiles at once, 66 + 6 + 66 = 138; further steps are reached by scrolling.
    const Rect ladderRect = lay.TakeTop(146, 8);
    auto* ladderScroll = Layout::Add<engine::ui::ScrollList>(page, "Ladder", ladderRect);
    const float tileH = 66;
    const auto cells = Layout(ladderRect).Grid(5, static_cast<int>(data._ladder.size()), tileH, 6, 6);
    for (size_t i = 0; i < data._ladder.size(); ++i) {
        PointRewardItem* tile = ThresholdTile(*ladderScroll->object(), "Step" + std::to_string(i + 1), cells[i],
                                              data._ladder[i].item, data._ladder[i].count, PassPoints, "pass points");
        points->_items.push_back(tile);
        refs.ladder.push_back(tile);
    }
    // Cells are in page coordinates, so the list's top is subtracted from the bottom of the last
    // one. The test for an empty ladder is needed because back() on an empty list is undefined.
    ladderScroll->contentHeight = cells.empty() ? 0 : cells.back().y + cells.back().h - ladderRect.y;

    // The pass: one row a level, the points it needs and its three tracks.
    Layout::AddText(page, "PassTitle", lay.TakeTop(20, 2),
                    "EVENT PASS: a level every " + std::to_string(data._countForLvUp) + " points, all tracks free", 16,
                    Align::left, kTitle);
    const float pointsW = 64;
    const Rect cols = lay.TakeTop(20, 2);
    // The headings skip the points column and its gap of 6, then split the rest with the same
    // Row(3, 6) as the tiles of each level. Change both together or the headings drift off their
    // columns.
    const auto colCells = Layout(Layout(cols).Inset(pointsW + 6, 0, 0, 0)).Row(3, 6);
    Layout::AddText(page, "NormalHead", colCells[0], "NORMAL", 15, Align::center, kPale);
    Layout::AddText(page, "PremiumHead", colCells[1], "PREMIUM", 15, Align::center, {255, 170, 240, 255});
    Layout::AddText(page, "PlusHead", colCells[2], "PLUS", 15, Align::center, kGold);
    // Taken from the foot before the list is made, since the list fills all that is left.
    const Rect extraRect = lay.TakeBottom(74, 6);
    auto* scroll = Layout::Add<engine::ui::ScrollList>(page, "Levels", lay.rect());
    pass->_scroll = scroll;
    const Layout::List rows = Layout(lay.rect()).ListOf(static_cast<int>(data._items.size()), 70, 6);
    for (size_t i = 0; i < data._items.size(); ++i) {
        const Rect rr = rows.items[i];
        Object* row = Layout::AddObject(*scroll->object(), "PassLevel" + std::to_string(i + 1), rr);
        auto* item = row->AddComponent<GhostBattlePassItem>();
        Layout rl(rr);
        const Rect mark = rl.TakeLeft(pointsW, 6);
        // The bar runs 3 past the row at both ends. Rows are 70 high with a gap of 6, so the
        // 76-high bars of neighbouring levels meet and read as one line down the list.
        item->_bar = Layout::AddImage(*row, "Bar", {mark.x + mark.w / 2 - 4, rr.y - 3, 8, rr.h + 6}, "bar_fill");
        item->_bar->fillMethod = engine::ui::FillMethod::vertical;
        item->_bar->fillAmount = 0;
        Layout::AddImage(*row, "Number", Layout(mark).Place({56, 56}, Layout::kCenter), "circle", {70, 56, 120, 255});
        // The same circle as the number's, in another colour and on the same spot, so it replaces
        // the plain one while it is shown.
        item->_completeMark =
            Layout::AddImage(*row, "Complete", Layout(mark).Place({56, 56}, Layout::kCenter), "circle", {80, 170, 90})
                ->object();
        item->_levelText = Layout::AddText(*row, "Needs", Layout(mark).Place({56, 36}, Layout::kCenter), "", 18);
        item->_levelText->bold = true;
        const auto tiles = Layout(rl.rect()).Row(3, 6);
        const auto& level = data._items[i];
        item->_normItem =
            PassTile(*row, "Normal", tiles[0], EnumData::BpType::normal, level._normItem, data._countForLvUp);
        item->_premItem =
            PassTile(*row, "Premium", tiles[1], EnumData::BpType::prem, level._premItem, data._countForLvUp);
        item->_plusItem = PassTile(*row, "Plus", tiles[2], EnumData::BpType::plus, level._plusItem, data._countForLvUp);
        // Three tiles a level, in the order normal, premium, plus: the tile at index 3 * level +
        // track, so index 7 is the premium tile of the third level.
        for (GhostBPRewardItem* t : {item->_normItem, item->_premItem, item->_plusItem}) refs.passTiles.push_back(t);
        pass->_items.push_back(item);
    }
    scroll->contentHeight = rows.contentHeight;

    // Under the pass: the extra reward once every level is reached.
    const int levels = static_cast<int>(data._items.size());
    // Shares its rectangle with the Extra object built next. That one starts inactive, so this
    // hint is what the player sees until it is switched on.
    Layout::AddText(page, "ExtraHint", extraRect,
                    "Past the last level, every " + std::to_string(data._countForLvUp) + " points pay a bonus", 16,
                    Align::center, kPale);
    Object* extraObj = Layout::AddObject(page, "Extra", extraRect);
    Layout::AddImage(*extraObj, "Back", extraRect, "row_vip");
    auto* extra = extraObj->AddComponent<GhostBPExtraRewardItem>();
    extra->_reward = data._extraReward;
    Layout el(Layout(extraRect).Inset(10, 6, 10, 6));
    const Rect button = el.TakeRight(130, 10);
    refs.extraButton = Layout::AddButton(*extraObj, "Claim", Layout(button).Place({130, 44}, Layout::kCenter),
                                         "button_green", "CLAIM", 20);
    extra->_button = refs.extraButton;
    extra->_notification = Layout::AddBadge(*extraObj, "Badge", button);
    // The first level needs 0 points, so the last of 10 levels at a step of 100 is reached at 900,
    // not at 1000. Extra rewards are counted from there.
    const int step = data._countForLvUp, start = data._countForLvUp * (levels - 1);
    DisabledReason(refs.extraButton, [step, start] {
        const auto& bp = GameData::gEData()->bpData;
        const long long have = bp ? bp->bpCoins : 0, taken = bp ? bp->recevedExtra : 0;
        // Each extra reward taken moves the goal one step on: start 900, step 100 and 2 taken give
        // 1200, so 1150 points leave 50 to go. `taken` is a long long, which keeps the product
        // from overflowing an int. Without pass data both the points and the count are 0.
        return std::to_string(std::max(0LL, start + step * (taken + 1) - have)) + " more pass points needed";
    });
    Layout::AddImage(*extraObj, "Icon", el.TakeLeft(46, 8), data._extraReward.icon());
    const Rect top = el.TakeTop(26, 4);
    Layout::AddText(*extraObj, "Title", Layout(top).Row({3, 2})[0], "EXTRA REWARD", 18, Align::left, kGold)->bold =
        true;
    extra->_remainingText =
        Layout::AddText(*extraObj, "Remaining", Layout(top).Row({3, 2})[1], "", 16, Align::right, kPale);
    extra->_bar = Layout::AddBar(*extraObj, "Bar", el.rect());
    extra->_barText = Layout::AddText(*extraObj, "BarText", el.rect(), "", 14);
    pass->_extra = extra;
    extraObj->SetActive(false);

    // The tab's badge: a ladder step or a pass reward to take.
    if (NotificationItem* tab = pages.pass.badge) {
        // The pass and the ladder have no visible badge here, so each gets a hidden one, and each
        // source can be lit by itself. Without a badge on the tab neither is made, while the extra
        // reward's badge exists either way.
        pass->_notification = HiddenBadge(page, "PassBadge");
        points->_notification = HiddenBadge(page, "LadderBadge");
        for (NotificationItem* n : {pass->_notification, points->_notification, extra->_notification})
            n->AddParent(tab);
    }
    refs.pass = pass;
    refs.points = points;
    refs.extra = extra;
}

// --- SHOP --------------------------------------------------------------------------------

void BuildShop(const GhostRewardPages& pages, GhostRewardRefs& refs) {
    // The shop has no manager: each cell is a GemMarketItem that holds its own data and widgets
    // and is initialised on the spot. Only the coin balance is shared, kept up by a BalanceText on
    // the page itself.
    const auto data = GemMarketItem::LoadData();
    Object& page = *pages.shop.object;
    const Rect r = pages.shop.rect;
    Layout lay(Layout(r).Inset(10, 6, 10, 6));
    const Rect head = lay.TakeTop(30, 8);
    auto* balance = page.AddComponent<BalanceText>();
    balance->text = Counter(page, "GhostCoins", Layout(head).Row(2, 12)[0], "icon_ghost_coin", "GHOST COINS");
    Layout::AddText(page, "ShopHint", Layout(head).Row(2, 12)[1], "Limits last the whole event", 14, Align::right,
                    kPale);
    auto* scroll = Layout::Add<engine::ui::ScrollList>(page, "Items", lay.rect());
    const float cellH = 168;
    const auto cells = Layout(lay.rect()).Grid(3, static_cast<int>(data.size()), cellH, 8, 8);
    for (size_t i = 0; i < data.size(); ++i) {
        const Rect c = cells[i];
        Object* cell = Layout::AddObject(*scroll->object(), "Item" + std::to_string(i), c);
        Layout::AddImage(*cell, "Back", c, "row_back");
        auto* item = cell->AddComponent<GemMarketItem>();
        item->SetData(data[i]);
        Layout cl(Layout(c).Inset(6));
        item->_icon =
            Layout::AddImage(*cell, "Icon", Layout(cl.TakeTop(62, 2)).Place({58, 58}, Layout::kCenter), "gem");
        item->_countText = Layout::AddText(*cell, "Count", cl.TakeTop(22, 2), "", 18, Align::center, kGold);
        item->_countText->bold = true;
        item->_limitText = Layout::AddText(*cell, "Limit", cl.TakeTop(20, 4), "", 14, Align::center, kPale);
        item->_buyButton = Layout::AddButton(*cell, "BuyItem", cl.TakeBottom(44), "button_green");
        // The price is laid out inside the button's own rectangle and parented to it, so it
        // belongs to the button and goes wherever that does.
        const Rect br = Layout::Of(*item->_buyButton).rect();
        Layout bl(Layout(br).Inset(10, 6, 10, 6));
        item->_priceIcon =
            Layout::AddImage(*item->_buyButton->object(), "PriceIcon", bl.TakeLeft(30, 6), "icon_ghost_coin");
        item->_priceText = Layout::AddText(*item->_buyButton->object(), "Price", bl.rect(), "", 20, Align::left);
        item->_priceText->bold = true;
        DisabledReason(item->_buyButton, [] { return std::string("Limit reached for this event"); });
        // Comes last in the cell, after SetData and after the last widget pointer is set, because
        // nothing later in the build initialises the shop's items.
        item->Init();
        refs.shop.push_back(item);
    }
    // The height from the list's top to the bottom of the last cell, or 0 when the shop is empty
    // and there is no last cell to ask.
    scroll->contentHeight = cells.empty() ? 0 : cells.back().y + cells.back().h - lay.rect().y;
}

// --- QUESTS ------------------------------------------------------------------------------

void BuildQuests(const GhostRewardPages& pages, Object& managers, GhostRewardRefs& refs) {
    // Builds one row for each authored quest. A row's component gets its own copy of the goal and
    // the rewards; the manager gets the rows in authored order.
    const auto data = GhostQuestManager::LoadData();
    Object& page = *pages.quests.object;
    const Rect r = pages.quests.rect;
    Layout lay(Layout(r).Inset(10, 6, 10, 6));
    Layout::AddText(page, "QuestsTitle", lay.TakeTop(22, 6), "Goals on each day's battle, paid once", 16, Align::left,
                    kTitle);
    auto* scroll = Layout::Add<engine::ui::ScrollList>(page, "EventQuests", lay.rect());
    auto* manager = managers.CreateChild("GhostQuests")->AddComponent<GhostQuestManager>();
    const float rowH = 70, gap = 6;
    // Row and gap together, 76: the distance from the top of one row to the top of the next. The
    // content height below uses the same sum.
    manager->_rowSpacing = rowH + gap;
    const Rect area = lay.rect();
    for (size_t i = 0; i < data.size(); ++i) {
        // Rows are laid at the list's top; the manager places them in list order.
        const Rect rr{area.x, area.y, area.w, rowH};
        Object* row = Layout::AddObject(*scroll->object(), "EventQuest" + std::to_string(i + 1), rr);
        Layout::AddImage(*row, "Back", rr, "row_back");
        auto* item = row->AddComponent<GhostQuestItem>();
        item->_isPont = data[i]._isPont;
        item->_level = data[i]._level;
        item->_count = data[i]._count;
        item->_rwData = data[i]._rwData;
        Layout rl(Layout(rr).Inset(10, 6, 10, 6));
        // One box for the claim button, the done mark and the badge, which lie over each other.
        // The done mark starts hidden.
        const Rect right = rl.TakeRight(100, 8);
        item->_claimButton = Layout::AddButton(*row, "Claim", Layout(right).Place({100, 42}, Layout::kCenter),
                                               "button_green", "CLAIM", 18);
        DisabledReason(item->_claimButton, [] { return std::string("Play the level to reach the goal"); });
        item->_receivedMark =
            Layout::AddImage(*row, "Done", Layout(right).Place({38, 38}, Layout::kCenter), "icon_check")->object();
        item->_notification = Layout::AddBadge(*row, "Badge", right);
        // Each row's badge is linked to the tab's, so a quest can be noticed while another page is
        // open.
        if (pages.quests.badge) item->_notification->AddParent(pages.quests.badge);
        item->_descriptionText =
            Layout::AddText(*row, "Description", rl.TakeTop(28, 2), "", 17, Align::left, engine::Color::White());
        const auto slots = Layout(rl.rect()).Row(3, 6);
        // The row has room for three rewards. A quest with more keeps them in its data, but those
        // past the third get no icon and no text here.
        for (size_t k = 0; k < item->_rwData.size() && k < slots.size(); ++k) {
            Layout sl(slots[k]);
            item->_rwData[k].icon = Layout::AddImage(*row, "RewardIcon" + std::to_string(k), sl.TakeLeft(26, 4), "gem");
            item->_rwData[k].countText =
                Layout::AddText(*row, "RewardCount" + std::to_string(k), sl.rect(), "", 16, Align::left, kGold);
        }
        item->_receivedMark->SetActive(false);
        manager->_items.push_back(item);
        refs.questItems.push_back(item);
    }
    // Three quests give 3 * 76 = 228, the gap after the last row included.
    scroll->contentHeight = static_cast<float>(data.size()) * (rowH + gap);
    refs.quests = manager;
}
} // namespace

// All four page objects must be set, as each builder dereferences its own. The builders don't
// depend on each other's results.
GhostRewardRefs BuildGhostRewards(const GhostRewardPages& pages, Object& managers) {
    GhostRewardRefs refs;
    BuildWheel(pages, managers, refs);
    BuildPass(pages, managers, refs);
    BuildShop(pages, refs);
    BuildQuests(pages, managers, refs);
    // The managers are initialised only after all four pages are built, when their lists of tiles
    // and rows are complete.
    refs.roulette->Init();
    refs.pass->Init();
    refs.points->Init();
    refs.quests->Init();
    return refs;
}

// Takes the pages from the event screen and adds the links that need its hub. Without a hub the
// pages are still built, and only those links are left out.
GhostRewardRefs BuildGhostRewards(const GhostEventRefs& event, Object& managers) {
    const auto page = [&event](const char* name) {
        const GhostEventPage* p = event.Page(name);
        // A missing page is an error here, unlike on the leaderboard and exchange pages, where it
        // is skipped. The throw comes before anything is built.
        if (!p) throw engine::AssetError(std::string("the event screen has no page ") + name);
        return GhostRewardPage{p->page, p->contentRect, p->badge};
    };
    GhostRewardPages pages;
    pages.wheel = page("WHEEL");
    pages.pass = page("PASS");
    pages.shop = page("SHOP");
    pages.quests = page("QUESTS");
    pages.close = event.close;
    GhostEventManager* hub = event.manager;
    // The hub's daily quests are preferred; the screen's own reference is used only when there is
    // no hub.
    pages.dailyQuests = hub ? hub->dqManager() : event.daily;
    GhostRewardRefs refs = BuildGhostRewards(pages, managers);
    if (hub) {
        hub->SetRoulette(refs.roulette);
        hub->SetQuestManager(refs.quests);
        // Asked at each call, so the quests follow the level being played now. Until the hub has
        // its data, the level comes from GameData.
        refs.quests->_playedLevel = [hub] { return hub->data() ? hub->data()->level : GameData::gEData()->level; };
        // The battle's result reaches the quests: the stars, then the level's total.
        if (GhostFinishManager* finish = hub->fManager()) {
            GhostQuestManager* quests = refs.quests;
            // The flag tells the quest manager which kind of value it gets, and is passed on
            // unchanged with the value.
            finish->questValue += [quests](int value, bool isPoint) { quests->SetValue(value, isPoint); };
        }
    }
    return refs;
}

// Gives an empty string for a null root or a scene without a roulette, so a report can add it
// unconditionally. The search is told to include inactive objects.
std::string GhostRewardReportText(const Object* root) {
    if (!root || !root->GetComponentInChildren<GhostRoulette>(true)) return {};
    const ::GhostEventData& ge = *GameData::gEData();
    long ladder = 0;
    // Each true adds 1, so this is the number of ladder steps taken.
    for (bool b : ge.pRewardState) ladder += b;
    long quests = 0;
    // Counts only quests in the claimed state; any other state adds 0.
    for (int32_t s : ge.quest) quests += s == GhostQuestItem::claimed;
    // Mixes two kinds of figures: those from the event data, and the two counters marked "this
    // run", which are static members of the roulette and the shop item. Without pass data the
    // level is given as 0.
    return "ghost event rewards: " + std::to_string(ge.spinCount) + " roulette spins (" +
           std::to_string(GhostRoulette::spins) + " this run), super prize " +
           (ge.receivedSuperPrize ? "taken" : "not taken") + ", pass level " +
           std::to_string(ge.bpData ? ge.bpData->indexComplete : 0) + ", " + std::to_string(ladder) +
           " ladder steps, " + std::to_string(GemMarketItem::bought) + " shop purchases this run, " +
           std::to_string(quests) + " event quests claimed\n";
}

} // namespace scene
