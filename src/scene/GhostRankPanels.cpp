// The ghost event's leaderboard and exchange pages, laid out the way an editor would.
#include "scene/GhostRankPanels.h"

#include <string>

#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "ghostevent/ChangeCurrencyManager.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/LeaderBordManager.h"
#include "ghostevent/LeaderItem.h"
#include "ghostevent/LeaderRewardsObject.h"
#include "scene/GhostEventPanels.h"
#include "scene/Layout.h"
#include "ui/DisabledTooltip.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Text;
using ghostevent::LeaderBordManager;
using ghostevent::LeaderItem;
using ghostevent::LeaderRewardsObject;

// Builds the leaderboard page and the coin exchange page as object trees and hands their widgets
// to two manager components on one child of the managers object. The slot-based BuildGhostRank
// loads and checks the authored data, creates the managers, then lets BuildRank and BuildTrade
// fill whichever pages are present. A Layout gives out strips of a shrinking rectangle, so the
// order of the Take calls decides where things land. The exchange is initialised at once and the
// board when the initialize event fires, both after their widget pointers are set. The overload
// for the event screen finds the pages by name and gives the board to the hub.
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGold{255, 215, 90, 255};
constexpr Color kGhost{170, 235, 220, 255};
// Heights without the gaps between rows. BuildRank adds the tiers' gap of 4 both when it reserves
// their space and when it lays them out, so change it in both places.
constexpr float kRowH = 34, kTierH = 30;

// A row: position, portrait, name, score.
LeaderItem* Row(Object& parent, const std::string& name, Rect r, int fontSize) {
    Object* row = Layout::AddObject(parent, name, r);
    auto* item = row->AddComponent<LeaderItem>();
    item->_back = Layout::AddImage(*row, "Back", r, "row_back");
    Layout l(Layout(r).Inset(8, 2, 10, 2));
    item->_positionText = Layout::AddText(*row, "Position", l.TakeLeft(40, 6), "", fontSize, Align::center, kGold);
    item->_positionText->bold = true;
    // The content strip is r.h - 4 high, so this leaves a little air round the portrait: 28 in a
    // 34-high table row, 42 in the player's 48-high row.
    const float side = r.h - 6;
    item->_icon =
        Layout::AddImage(*row, "Icon", Layout(l.TakeLeft(side, 8)).Place({side, side}, Layout::kCenter), "rank_player");
    // The score is cut from the right before the name is placed, so the name gets whatever width
    // is left.
    item->_scoreText = Layout::AddText(*row, "Score", l.TakeRight(110, 6), "0", fontSize, Align::right, kGhost);
    item->_nameText = Layout::AddText(*row, "Name", l.rect(), "", fontSize, Align::left);
    return item;
}

// One reward tier: the places it covers, then three cells of an icon and a count. Names count from
// 1 while `i` counts from 0, so i = 0 makes "Tier1". Icons and texts start empty.
LeaderRewardsObject* Tier(Object& parent, size_t i, Rect r) {
    Object* row = Layout::AddObject(parent, "Tier" + std::to_string(i + 1), r);
    auto* tier = row->AddComponent<LeaderRewardsObject>();
    tier->_back = Layout::AddImage(*row, "Back", r, "row_back");
    Layout l(Layout(r).Inset(8, 2, 8, 2));
    tier->_positionText = Layout::AddText(*row, "Positions", l.TakeLeft(80, 8), "", 18, Align::left, kGold);
    tier->_positionText->bold = true;
    const auto cells = Layout(l.rect()).Row(3, 6);
    for (size_t k = 0; k < cells.size(); ++k) {
        Layout c(cells[k]);
        const float side = r.h - 6;
        // The icon and the count of a cell are pushed in the same pass, so index k means the same
        // cell in both lists.
        tier->_icons.push_back(Layout::AddImage(*row, "Icon" + std::to_string(k + 1), c.TakeLeft(side, 4), ""));
        tier->_countTexts.push_back(
            Layout::AddText(*row, "Count" + std::to_string(k + 1), c.rect(), "", 16, Align::left, kPale));
    }
    return tier;
}

// Fills the rank page and wires its widgets into `board`. Strips are taken from the top, then from
// the foot, and the table gets the rest, so any new strip must be taken before the table.
// `board._rewards` must already be a copy of the settings' rewards: the tier loop runs over the
// copy but uses rows laid out for the settings.
void BuildRank(const GhostPageSlot& slot, LeaderBordManager& board, const LeaderBordManager::Settings& settings,
               size_t slots, GhostRankRefs& refs) {
    Object& page = *slot.page;
    Layout lay(slot.rect);
    board._timeText = Layout::AddText(page, "Time", lay.TakeTop(26, 4), "", 18, Align::center, kGold);

    // The player's own row and position.
    Layout::AddText(page, "YouLabel", lay.TakeTop(18, 2), "YOUR PLACE", 14, Align::left, kPale);
    const Rect you = lay.TakeTop(48, 8);
    refs.playerRow = Row(page, "Player", you, 22);
    board._playerItem = refs.playerRow;
    // The board and the player's row share this one Text; there is no second label for the
    // position.
    board._positionText = refs.playerRow->_positionText;

    // At the foot: the claim, then the tiers above it.
    const Rect claimRect = lay.TakeBottom(48, 6);
    refs.claim = Layout::AddButton(page, "Claim", Layout(claimRect).Place({260, 46}, Layout::kCenter), "button_green",
                                   "CLAIM REWARD", 22);
    board._claimButton = refs.claim;
    board._notification = Layout::AddBadge(*refs.claim->object(), "Badge", Layout::Of(*refs.claim).rect());
    if (slot.badge) board._notification->AddParent(slot.badge);
    // Five tiers reserve 5 * (30 + 4) = 170, the gap after the last one included.
    const float tiersH = static_cast<float>(settings._rewards.size()) * (kTierH + 4);
    const Rect tiers = lay.TakeBottom(tiersH, 4);
    Layout::AddText(page, "TiersLabel", lay.TakeBottom(22, 2), "REWARDS AT THE END", 16, Align::left, kPale);
    const Layout::List tierRows = Layout(tiers).ListOf(static_cast<int>(settings._rewards.size()), kTierH, 4);
    // Tiers pair with rewards by index, and the row is stored in the board's own copy, since
    // `settings` is const.
    for (size_t i = 0; i < board._rewards.size(); ++i) board._rewards[i].rObject = Tier(page, i, tierRows.items[i]);

    // The table: every slot, best first, in a list that scrolls.
    auto* scroll = Layout::Add<engine::ui::ScrollList>(page, "Table", lay.rect());
    const Layout::List rows = Layout(lay.rect()).ListOf(static_cast<int>(slots), kRowH, 2);
    for (size_t i = 0; i < slots; ++i) {
        LeaderItem* row = Row(*scroll->object(), "Row" + std::to_string(i + 1), rows.items[i], 18);
        board._items.push_back(row);
        refs.rows.push_back(row);
    }
    // The rows can run past the visible table, so the list is told their full height.
    scroll->contentHeight = rows.contentHeight;
}

// Fills the exchange page from top to bottom and gives the widgets to `exchange`. No click
// handlers are added here, so the exchange has only these pointers to work with.
void BuildTrade(const GhostPageSlot& slot, ghostevent::ChangeCurrencyManager& exchange, GhostRankRefs& refs) {
    Object& page = *slot.page;
    Layout lay(Layout(slot.rect).Inset(10, 10, 10, 10));
    Text* intro = Layout::AddText(page, "Intro", lay.TakeTop(56, 10),
                                  "Trade ghost coins for event pass points, one for one. Pass points raise the event "
                                  "pass and your place on the leaderboard.",
                                  18, Align::center, kPale);
    intro->wrap = true;
    const Rect balance = lay.TakeTop(56, 16);
    // Offsets are from the strip's centre: the 48-wide coin covers -74 to -26 and the 120-wide
    // number -20 to 100, so they sit 6 apart as a pair.
    Layout::AddImage(page, "CoinIcon", Layout(balance).Place({48, 48}, Layout::kCenter, {-50, 0}), "icon_ghost_coin");
    exchange._balanceText = Layout::AddText(page, "Balance", Layout(balance).Place({120, 48}, Layout::kCenter, {40, 0}),
                                            "x0", 28, Align::left, kGold);
    exchange._balanceText->bold = true;
    Layout::AddText(page, "AmountLabel", lay.TakeTop(24, 4), "TO SEND", 18, Align::center, kPale);
    // The weights make the amount 1.6 times as wide as a button: in a 480-wide strip the four gaps
    // take 32, leaving 80 for each button and 128 for the amount.
    const auto cells = Layout(lay.TakeTop(64, 20)).Row({1, 1, 1.6f, 1, 1}, 8);
    refs.minusTen = Layout::AddButton(page, "Minus10", cells[0], "button_blue", "-10", 24);
    refs.minusOne = Layout::AddButton(page, "Minus1", cells[1], "button_blue", "-1", 24);
    Layout::AddImage(page, "AmountBack", cells[2], "row_back");
    exchange._amountText = Layout::AddText(page, "Amount", cells[2], "0", 32, Align::center, kGhost);
    exchange._amountText->bold = true;
    refs.plusOne = Layout::AddButton(page, "Plus1", cells[3], "button_blue", "+1", 24);
    refs.plusTen = Layout::AddButton(page, "Plus10", cells[4], "button_blue", "+10", 24);
    refs.send = Layout::AddButton(page, "Send", Layout(lay.TakeTop(56, 10)).Place({240, 56}, Layout::kCenter),
                                  "button_green", "SEND", 26);
    const Rect rate = lay.TakeTop(40, 4);
    Layout::AddImage(page, "RateCoin", Layout(rate).Place({30, 30}, Layout::kCenter, {-120, 0}), "icon_ghost_coin");
    Layout::AddText(page, "Rate", Layout(rate).Place({200, 30}, Layout::kCenter), "1 coin = 1 pass point", 18,
                    Align::center, kPale);
    Layout::AddImage(page, "RatePass", Layout(rate).Place({30, 30}, Layout::kCenter, {120, 0}), "icon_ghost_passpoint");
    exchange._plusOne = refs.plusOne;
    exchange._plusTen = refs.plusTen;
    exchange._minusTen = refs.minusTen;
    exchange._minusOne = refs.minusOne;
    exchange._sendButton = refs.send;
    // Why a button of the exchange is greyed: no coins, all of them chosen, or none chosen.
    const auto why = [](engine::ui::Button* b, const char* reason) {
        // The lambda keeps only the pointer, so `reason` must outlive the button; string literals
        // do.
        b->object()->AddComponent<DisabledTooltip>()->reason = [reason] { return std::string(reason); };
    };
    why(refs.plusOne, "No more ghost coins to add");
    why(refs.plusTen, "No more ghost coins to add");
    why(refs.minusOne, "Nothing chosen yet");
    why(refs.minusTen, "Nothing chosen yet");
    why(refs.send, "Choose how many coins to send");
    // The exchange drives the tab's badge directly, with no badge of its own between them as on
    // the rank page. It may be null.
    exchange._notification = slot.badge;
}
} // namespace

// Either page may be null: its widgets then stay null in the result, while both managers are still
// created and returned.
GhostRankRefs BuildGhostRank(const GhostPageSlot& rank, const GhostPageSlot& trade, Object& managers,
                             InitializeManager& init, DateTimeManager* clock) {
    GhostRankRefs refs;
    const LeaderBordManager::Settings settings = LeaderBordManager::LoadSettings();
    const std::vector<ghostevent::PlayerItem> cast = LeaderBordManager::LoadLeaders();
    // Checked before the first object is created, so a throw here leaves the managers object as it
    // was.
    LeaderBordManager::CheckCast(settings, cast);

    Object* obj = managers.CreateChild("GhostRank");
    auto* board = obj->AddComponent<LeaderBordManager>();
    board->_secondsToUpdate = settings._secondsToUpdate;
    board->_spread = settings._spread;
    board->_startTime = settings._startTime;
    // Must come before BuildRank, which attaches a tier row to each entry of this copy.
    board->_rewards = settings._rewards;
    board->_leaderAssets = cast;
    board->_clock = clock;
    board->_entryButton = rank.tab;
    auto* exchange = obj->AddComponent<ghostevent::ChangeCurrencyManager>();
    if (rank.page) BuildRank(rank, *board, settings, cast.size(), refs);
    if (trade.page) BuildTrade(trade, *exchange, refs);
    if (trade.tab) trade.tab->onClick += [exchange] { exchange->OpenPanel(); };
    // Runs after BuildTrade so that the exchange already holds its widgets.
    exchange->Init();
    // Only subscribed here: the board starts when `init` raises its event.
    init.Initialize += [board] { board->Init(); };
    refs.leaders = board;
    refs.exchange = exchange;
    refs.rankTab = rank.tab;
    refs.tradeTab = trade.tab;
    return refs;
}

GhostRankRefs BuildGhostRank(const GhostEventRefs& ghost, Object& managers, InitializeManager& init,
                             DateTimeManager* clock) {
    const auto slot = [&ghost](const char* name) {
        const GhostEventPage* p = ghost.Page(name);
        // A missing page becomes an empty slot, which the other overload skips instead of failing.
        return p ? GhostPageSlot{p->page, p->contentRect, p->tab, p->badge} : GhostPageSlot{};
    };
    GhostRankRefs refs = BuildGhostRank(slot("RANK"), slot("TRADE"), managers, init, clock);
    if (ghost.manager) ghost.manager->SetLeaders(refs.leaders);
    return refs;
}

} // namespace scene
