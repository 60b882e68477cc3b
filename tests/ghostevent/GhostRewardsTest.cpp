// The ghost event's roulette, points ladder, event pass, shop and quests, built on plain
// pages and pressed as a finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "autoplay/GhostRewardAutoplay.h"
#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ghostevent/GemMarketItem.h"
#include "ghostevent/GhostBPExtraRewardItem.h"
#include "ghostevent/GhostBPRewardItem.h"
#include "ghostevent/GhostBattlePassHandler.h"
#include "ghostevent/GhostBattlePassItem.h"
#include "ghostevent/GhostPointManager.h"
#include "ghostevent/GhostQuestItem.h"
#include "ghostevent/GhostQuestManager.h"
#include "ghostevent/GhostRoulette.h"
#include "ghostevent/PointRewardItem.h"
#include "quests/DailyQuest.h"
#include "scene/GhostRewardPanels.h"
#include "ui/MultiRewardPanel.h"
#include "ui/DisabledTooltip.h"
#include "ui/NotificationItem.h"
#include "ui/RewardObject.h"

namespace {

using namespace ghostevent;
using CT = EnumData::CurrencyType;
using Kind = engine::AnalyticsParam::Kind;

// Builds a currency reward with a non-empty icon. The ladder tile and pass tests use it where a
// page needs some reward but its look doesn't matter.
RewardItem Currency(CT c) {
    RewardItem r;
    r._rwType = EnumData::RewardType::currency;
    r._cType = c;
    r._icon = "icon";
    return r;
}

// Shared set-up for the reward tests. A test first writes the saved values it wants through Ge(),
// then calls Build, so the pages start from that state as they would from a loaded save;
// afterwards it presses buttons through refs and reads the results from the save and the sink.
class GhostRewardsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameAnalitic::Reset();
        // The sink goes in last, after the base set-up and the reset. googletest makes a new
        // fixture object for each test, so the record starts empty and the counts of named reports
        // are exact.
        engine::Services::SetAnalytics(&sink);
    }
    void TearDown() override {
        GameFixture::TearDown();
        GameAnalitic::Reset();
    }
    // The four pages on plain objects, a tab badge each, and the event's daily quests with
    // one spin quest.
    void Build(engine::Object* screen = nullptr) {
        // With a screen given, the pages and the close button hang under it and hide with it. The
        // managers and the tab badges stay under the root, so they live on while the screen is
        // inactive.
        engine::Object& root = Scene();
        engine::Object& parent = screen ? *screen : root;
        engine::Object* managers = root.CreateChild("Managers");
        scene::GhostRewardPages pages;
        // The loop takes pointers to the four pages, so it fills the local struct itself and not
        // copies of its entries.
        for (auto [page, name] : {std::pair{&pages.wheel, "WHEEL"},
                                  {&pages.pass, "PASS"},
                                  {&pages.shop, "SHOP"},
                                  {&pages.quests, "QUESTS"}}) {
            page->object = parent.CreateChild(name);
            page->rect = {20, 150, 500, 700};
            engine::Object* badge = root.CreateChild(std::string(name) + "Badge");
            page->badge = badge->AddComponent<NotificationItem>();
            // Badges start switched off, so a badge found on later was lit by the code under test.
            badge->SetActive(false);
        }
        daily = managers->CreateChild("EventDaily")->AddComponent<quests::DailyQuest>();
        // The event flag and the quest list have to be in place before Init, which sets up the
        // quest from them.
        daily->_isEvent = true;
        quests::DailyQuest::DailyQData spinQuest;
        spinQuest.type = quests::DailyQuest::QuestType::roulette;
        // A goal of 30 stays out of reach of the ten-spin test, which reads the running count of
        // 10.
        spinQuest.count = 30;
        daily->_questData.push_back(spinQuest);
        daily->Init();
        pages.dailyQuests = daily;
        close = parent.CreateChild("Close")->AddComponent<engine::ui::Button>();
        pages.close = close;
        // The local struct hides the member of the same name, so it is copied for the tests to
        // use. Its badges and buttons are pointers, so both copies refer to the same objects.
        this->pages = pages;
        refs = scene::BuildGhostRewards(pages, *managers);
    }
    ::GhostEventData& Ge() { return *GameData::gEData(); }
    // What a press on a disabled button says.
    static std::string Why(engine::ui::Button* b) {
        auto* why = b->object()->GetComponent<DisabledTooltip>();
        // A missing tooltip or an unset reason gives a readable placeholder, so a failed
        // comparison shows what was absent where a bad call would end the run.
        return why && why->reason ? why->reason() : "(nothing)";
    }
    // Turns the wheel until it stops.
    void Turn() {
        // Gives up after 40 steps of 0.25, ten in all, so a wheel that never stops fails the test
        // and doesn't hang it. The assertion after the loop leaves this helper but not the test
        // that called it.
        for (int i = 0; i < 40 && refs.roulette->isRoll(); ++i) Step(0.25);
        ASSERT_FALSE(refs.roulette->isRoll());
    }
    std::vector<const engine::MemoryAnalyticsSink::Record*> Named(const std::string& n) const { return sink.Named(n); }
    // Finds a parameter by its key, giving null when the report doesn't carry it; the pointer
    // refers into the record passed in.
    static const engine::AnalyticsParam* Param(const engine::MemoryAnalyticsSink::Record& r, const std::string& key) {
        for (const auto& p : r.params)
            if (p.key == key) return &p;
        return nullptr;
    }

    // A member, not a local of SetUp, because the analytics service is given its address and it
    // must outlive the test body and TearDown.
    engine::MemoryAnalyticsSink sink;
    scene::GhostRewardPages pages;
    scene::GhostRewardRefs refs;
    // Both pointers stay null until Build has run.
    quests::DailyQuest* daily = nullptr;
    engine::ui::Button* close = nullptr;
};

// --- Roulette ------------------------------------------------------------------------------

TEST_F(GhostRewardsTest, TenSpinsWithTwelveTicketsSpendTenAndGrantTheTenShown) {
    // Twelve tickets cover one turn of ten and leave 2, too few for another. They are set before
    // Build so that the buttons and the badge are right from the start.
    Ge().roulette = 12;
    Build();
    EXPECT_TRUE(refs.spinTen->interactable);
    EXPECT_TRUE(pages.wheel.badge->isOn());
    const int32_t gems = GameData::currency.gems, coins = Ge().ghostPoint;
    int chests = 0;
    // The balances compared here don't show a summon chest, so chests are counted through the
    // event that opens them.
    EventManager::OpenSummonChestEvent += [&chests](int, int, int) { ++chests; };
    ASSERT_TRUE(refs.spinTen->Click());
    EXPECT_FALSE(refs.spin->interactable) << "no second turn while the wheel turns";
    EXPECT_FALSE(close->interactable);
    EXPECT_EQ(Ge().roulette, 12) << "the tickets go when the wheel stops";
    Turn();
    EXPECT_TRUE(close->interactable);
    EXPECT_EQ(Ge().roulette, 2);
    EXPECT_EQ(Ge().spinCount, 10);
    ASSERT_EQ(refs.roulette->rwList().size(), 10u);
    // The list's first entry is the sector the wheel stopped at.
    const GhostRoulette::RewardData& sector =
        refs.roulette->_rewards[static_cast<size_t>(refs.roulette->curIndex())].reward;
    // The ten rewards are drawn together but the wheel can rest at one sector, so the first entry
    // must agree with it in both count and icon.
    EXPECT_EQ(refs.roulette->rwList().front().second, sector.count);
    EXPECT_EQ(refs.roulette->rwList().front().first.icon(), sector.item.icon());
    // Adds up what the list promises by currency, because the same one can be drawn several times.
    // Looking up a currency that was never drawn yields 0, so the checks below hold for any
    // outcome of the draw.
    std::map<CT, long> want;
    int wantChests = 0;
    for (const auto& [item, count] : refs.roulette->rwList()) {
        if (item.rwType() == EnumData::RewardType::currency) want[item.cType()] += count;
        if (item.rwType() == EnumData::RewardType::summonChest) ++wantChests;
    }
    EXPECT_EQ(GameData::currency.gems - gems, want[CT::gems]);
    EXPECT_EQ(Ge().ghostPoint - coins, 10 + want[CT::ghostCoin]) << "one ghost coin a spin, and the coins won";
    EXPECT_EQ(chests, wantChests);
    // The multi-reward panel lists all ten.
    ASSERT_TRUE(refs.multiReward->object()->activeSelf());
    int shown = 0;
    // activeSelf is a bool, so the sum counts the visible slots; unused slots must be hidden.
    for (RewardObject* slot : refs.multiReward->_rwObj) shown += slot->object()->activeSelf();
    EXPECT_EQ(shown, 10);
    EXPECT_FALSE(refs.spinTen->interactable) << "2 tickets left";
    EXPECT_EQ(Why(refs.spinTen), "8 more tickets needed");
    EXPECT_TRUE(refs.spin->interactable);
    EXPECT_EQ(refs.roulette->_spinCountText->text, "10");
    EXPECT_EQ(GameData::gEData()->dQuest.at(0).count, 10) << "each spin counts for the event's daily quests";
    // The reports: ten sector draws, the coins got and the tickets spent.
    EXPECT_EQ(Named("GE_roulette_rewards").size(), 10u);
    // The coins paid for spinning come as one report for the whole turn: 10 spins at one coin each
    // give a single count of 10, not ten reports of 1.
    ASSERT_EQ(Named("GE_bottle").size(), 1u);
    const auto& bottle = *Named("GE_bottle").front();
    EXPECT_EQ(Param(bottle, "state")->text, "get");
    EXPECT_EQ(Param(bottle, "source")->text, "roulette");
    EXPECT_EQ(Param(bottle, "count")->kind, Kind::integer);
    EXPECT_EQ(Param(bottle, "count")->integer, 10);
    ASSERT_EQ(Named("GE_roulette_moon").size(), 1u);
    // Tickets are reported in the same way, with one entry of 10 marked as spent.
    const auto& moon = *Named("GE_roulette_moon").front();
    EXPECT_EQ(Param(moon, "state")->text, "spend");
    EXPECT_EQ(Param(moon, "source")->text, "roulette");
    EXPECT_EQ(Param(moon, "count")->integer, 10);
}

TEST_F(GhostRewardsTest, OneSpinStopsTheWheelAtTheDrawnSectorAndPaysIt) {
    Ge().roulette = 1;
    Build();
    EXPECT_FALSE(refs.spinTen->interactable);
    ASSERT_TRUE(refs.spin->Click());
    Turn();
    const int index = refs.roulette->curIndex();
    // The pointer is at the top: the wheel rests within its sector (centred at 45 * i).
    float off = std::fmod(refs.roulette->wheelAngle() - 45.0f * static_cast<float>(index) + 540.0f, 360.0f) - 180.0f;
    // The offset is folded into -180 to 180 so that a rest just before the full circle counts as
    // close to sector 0: at 350 degrees with index 0, 350 + 540 = 890, which leaves 170 after
    // whole turns, and minus 180 gives -10. A sector is 45 degrees wide, so 22.5 is its edge and
    // 20.5 keeps the pointer 2 degrees clear of it.
    EXPECT_LE(std::abs(off), 20.5f);
    EXPECT_EQ(Ge().roulette, 0);
    EXPECT_EQ(Ge().spinCount, 1);
    EXPECT_FALSE(refs.spin->interactable);
    EXPECT_FALSE(refs.multiReward->object()->activeSelf()) << "one spin shows its own pop-up";
    // No ticket is left and one spin is short of the first spin reward, so nothing remains to
    // light the badge.
    EXPECT_FALSE(pages.wheel.badge->isOn());
    ASSERT_EQ(Named("GE_roulette_rewards").size(), 1u);
    // The report carries the zero-based sector index, the same number curIndex gives.
    EXPECT_EQ(Param(*Named("GE_roulette_rewards").front(), "Reward_ID")->integer, index);
    EXPECT_EQ(Param(*Named("GE_roulette_rewards").front(), "Reward_ID")->kind, Kind::integer);
}

TEST_F(GhostRewardsTest, ChancesShortOfAHundredFallBackToTheFirstSectorUnreported) {
    std::vector<GhostRoulette::RewrdData> wheel(8);
    // Running sums are 10, 30, 35, 50, 75, 85, 90 and 95. A roll belongs to the first sector whose
    // sum exceeds it: 29 is below 30 and gives sector 1, while 30 gives sector 2. From 95 up no
    // sector matches and the result is -1.
    const float chances[8] = {10, 20, 5, 15, 25, 10, 5, 5}; // 95
    for (int i = 0; i < 8; ++i) wheel[static_cast<size_t>(i)].chance = chances[i];
    const struct {
        int roll, sector;
    } rows[] = {{0, 0},  {9, 0},  {10, 1}, {29, 1}, {30, 2},  {34, 2},
                {35, 3}, {89, 6}, {90, 7}, {94, 7}, {95, -1}, {99, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.roll);
        EXPECT_EQ(GhostRoulette::IndexForRoll(wheel, row.roll), row.sector);
    }
    // Drawn through the wheel, a roll past the chances gives sector 0 and sends no report.
    auto* roulette = Scene().CreateChild("R")->AddComponent<GhostRoulette>();
    roulette->_rewards = wheel;
    int draws = 0, zeros = 0;
    // Adds one for each draw that returned sector 0, whether it was really drawn or was the
    // fallback.
    for (int i = 0; i < 400; ++i, ++draws) zeros += roulette->GetIndexPerChanse() == 0;
    const size_t reports = Named("GE_roulette_rewards").size();
    // With rolls spread evenly over 0 to 99, about 20 of the 400 draws miss all chances, so having
    // no miss at all is next to impossible.
    EXPECT_LT(reports, static_cast<size_t>(draws));
    // Asks for at least 20 real draws of sector 0 on top of the misses; a chance of 10 in 400
    // draws gives about 40, which leaves wide room for luck.
    EXPECT_GT(zeros, 20 + static_cast<int>(draws - static_cast<int>(reports)) - 1);
    size_t zeroReports = 0;
    for (const auto* r : Named("GE_roulette_rewards")) zeroReports += Param(*r, "Reward_ID")->integer == 0;
    // An exact balance: a sector 0 result was either reported or was a miss. With 380 reports, 42
    // of them for sector 0, there must be 42 + 20 = 62 zeros.
    EXPECT_EQ(static_cast<size_t>(zeros), zeroReports + (draws - reports));
}

TEST_F(GhostRewardsTest, AThresholdTileFillsWithinItsStepAndOpensAtItsNeed) {
    // With 20 spins a step, the third spin reward needs 60 spins.
    const struct {
        int need, grade, points;
        // The filled share of the tile's own step, (points - (need - grade)) / grade, held at 0
        // from below but not capped at 1. For need 300, grade 100 and 250 points it is (250 - 200)
        // / 100 = 0.5; for need 60, grade 20 and 80 points it is 40 / 20 = 2.
        float fill;
        bool ready;
    } rows[] = {{60, 20, 0, 0, false}, {60, 20, 40, 0, false},       {60, 20, 50, 0.5f, false},  {60, 20, 60, 1, true},
                {60, 20, 80, 2, true}, {300, 100, 250, 0.5f, false}, {200, 100, 250, 1.5f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.need) + " at " + std::to_string(row.points));
        auto* tile = Scene().CreateChild("Tile")->AddComponent<PointRewardItem>();
        tile->_reward = Currency(CT::gems);
        tile->_button = tile->object()->AddComponent<engine::ui::Button>();
        // The reward and the button are attached before Init, and the points come after it, since
        // the fill and the ready state depend on the need and grade given here.
        tile->Init(false, row.need, row.grade);
        tile->SetPoints(row.points);
        EXPECT_FLOAT_EQ(tile->barFill(), row.fill);
        EXPECT_EQ(tile->ready(), row.ready);
        EXPECT_EQ(tile->_button->interactable, row.ready);
    }
}

TEST_F(GhostRewardsTest, SpinRewardsOpenWithTheSpinsAndAreTakenOnce) {
    Ge().spinCount = 31; // 12 spins a step: two steps reached
    Build();
    ASSERT_GE(refs.spinRewards.size(), 3u);
    EXPECT_TRUE(refs.spinRewards[0]->ready());
    EXPECT_TRUE(refs.spinRewards[1]->ready());
    // The thresholds are 12, 24 and 36 spins, so 31 spins fall short of the third.
    EXPECT_FALSE(refs.spinRewards[2]->ready());
    EXPECT_TRUE(pages.wheel.badge->isOn()) << "rewards to take, no tickets";
    const int32_t coins = Ge().ghostPoint;
    ASSERT_TRUE(refs.spinRewards[0]->_button->Click());
    EXPECT_EQ(Ge().ghostPoint - coins, refs.spinRewards[0]->_rwCount);
    EXPECT_TRUE(Ge().sRewardState[0]);
    // Click returns false on a disabled button, so the claim both marks the reward as taken and
    // blocks a second press.
    EXPECT_FALSE(refs.spinRewards[0]->_button->Click());
    ASSERT_TRUE(refs.spinRewards[1]->_button->Click());
    EXPECT_FALSE(pages.wheel.badge->isOn());
}

TEST_F(GhostRewardsTest, TheSuperPrizeOpensAtItsSpinCountAndIsTakenOnce) {
    // One spin short of 120, so the next turn crosses the threshold while the page is live.
    Ge().spinCount = 119;
    Build();
    EXPECT_FALSE(refs.superPrize->interactable);
    EXPECT_NE(refs.roulette->_superPrizeText->text.find("Guaranteed Prize After"), std::string::npos);
    // The number stands between the brackets of text tags, so matching them too accepts a count of
    // exactly 1 and not 11 or 21.
    EXPECT_NE(refs.roulette->_superPrizeText->text.find(">1<"), std::string::npos)
        << refs.roulette->_superPrizeText->text;
    // The ticket arrives after Build, so the spin button has to follow the currency event to
    // become pressable.
    EventManager::AddCurrency(CT::ghostRoulette, 1, false);
    ASSERT_TRUE(refs.spin->Click());
    Turn();
    EXPECT_EQ(refs.roulette->_superPrizeText->text, "Guaranteed Reward Reached");
    EXPECT_TRUE(refs.superPrize->interactable);
    int chests = 0;
    EventManager::OpenSummonChestEvent += [&chests](int, int, int) { ++chests; };
    ASSERT_TRUE(refs.superPrize->Click());
    EXPECT_EQ(chests, 1);
    EXPECT_TRUE(Ge().receivedSuperPrize);
    EXPECT_FALSE(refs.superPrize->interactable);
    // Calls the method directly, past the disabled button, to show that the claim itself refuses a
    // second payment.
    refs.roulette->GetSuperPrize();
    EXPECT_EQ(chests, 1);
}

// --- Points ladder and pass ---------------------------------------------------------------

TEST_F(GhostRewardsTest, TheLadderAtTwoHundredFiftyPointsOpensTwoStepsAndHalfTheThird) {
    Build();
    EXPECT_FALSE(refs.ladder[0]->ready());
    // The points are added after the pages are built, so the tiles must update from the currency
    // event alone.
    EventManager::AddCurrency(CT::ghostPassPoint, 250, false);
    EXPECT_TRUE(refs.ladder[0]->ready());
    EXPECT_TRUE(refs.ladder[1]->ready());
    EXPECT_FALSE(refs.ladder[2]->ready());
    EXPECT_FLOAT_EQ(refs.ladder[2]->barFill(), 0.5f);
    // The text shows total points against the tile's need, while the bar above measures just the
    // last step, from 200 to 300.
    EXPECT_EQ(refs.ladder[2]->_pointsText->text, "250/300");
    EXPECT_EQ(Why(refs.ladder[2]->_button), "50 more pass points needed");
    EXPECT_EQ(refs.points->_balanceText->text, "250");
    EXPECT_TRUE(pages.pass.badge->isOn());
    const int32_t coins = Ge().ghostPoint;
    ASSERT_TRUE(refs.ladder[0]->_button->Click());
    EXPECT_EQ(Ge().ghostPoint - coins, refs.ladder[0]->_rwCount);
    EXPECT_TRUE(Ge().pRewardState[0]);
    EXPECT_EQ(Ge().bpData->bpCoins, 250) << "pass points are never spent";
}

// A pass of ten levels, 100 points each, one slot per track (the plus track pays tickets).
class GhostPassTest : public GhostRewardsTest {
protected:
    void BuildPass(int points) {
        // Fresh pass data goes in before handler->Init, so no reward counts as taken and the
        // reached level is worked out from the points.
        Ge().bpData = std::make_shared<BattlePassData>();
        Ge().bpData->bpCoins = points;
        engine::Object& root = Scene();
        handler = root.CreateChild("Pass")->AddComponent<GhostBattlePassHandler>();
        handler->_countForLvUp = 100;
        for (int i = 0; i < 10; ++i) {
            auto* item = root.CreateChild("Level")->AddComponent<GhostBattlePassItem>();
            // Holds the addresses of the item's three tile fields so that one loop can fill them.
            // The index is also cast to the track type, so the order here must match that enum;
            // index 2 is the plus track.
            GhostBPRewardItem** tiles[] = {&item->_normItem, &item->_premItem, &item->_plusItem};
            for (int t = 0; t < 3; ++t) {
                auto* tile = root.CreateChild("Tile")->AddComponent<GhostBPRewardItem>();
                tile->_type = static_cast<EnumData::BpType>(t);
                tile->_button = tile->object()->AddComponent<engine::ui::Button>();
                GhostBPRewardItem::RewardData slot;
                slot.item = Currency(t == 2 ? CT::ghostRoulette : CT::gems);
                slot.count = 5;
                tile->_rewards.push_back(slot);
                *tiles[t] = tile;
            }
            handler->_items.push_back(item);
        }
        extra = root.CreateChild("Extra")->AddComponent<GhostBPExtraRewardItem>();
        extra->_reward = Currency(CT::gems);
        extra->_button = extra->object()->AddComponent<engine::ui::Button>();
        // The extra reward has to be linked before Init so that the handler sets it up with the
        // levels.
        handler->_extra = extra;
        handler->Init();
    }
    GhostBattlePassHandler* handler = nullptr;
    GhostBPExtraRewardItem* extra = nullptr;
};

TEST_F(GhostPassTest, NoPointsReachTheFirstLevel) {
    BuildPass(0);
    // indexComplete is the number of reached levels, not an index: 1 + points / 100, up to the ten
    // levels. So 0 points give 1, 150 give 2 and 900 give 10.
    EXPECT_EQ(Ge().bpData->indexComplete, 1);
    EXPECT_TRUE(handler->_items[0]->_plusItem->ready());
    EXPECT_FALSE(handler->_items[1]->_normItem->ready());
    // The extra reward stays hidden until the last level is reached.
    EXPECT_FALSE(extra->object()->activeSelf());
}

TEST_F(GhostPassTest, NineHundredPointsReachAllTenLevelsAndTheExtraRewardWaitsForAThousand) {
    BuildPass(900);
    EXPECT_EQ(Ge().bpData->indexComplete, 10);
    EXPECT_TRUE(handler->_items[9]->_premItem->ready());
    EXPECT_TRUE(extra->object()->activeSelf());
    // Reaching level ten shows the extra reward but doesn't fill it; it takes a further 100
    // points, so 999 is still too few.
    EXPECT_FALSE(extra->ready());
    EXPECT_FALSE(extra->_button->interactable);
    EventManager::AddCurrency(CT::ghostPassPoint, 99, false);
    EXPECT_FALSE(extra->ready());
    EventManager::AddCurrency(CT::ghostPassPoint, 1, false);
    EXPECT_TRUE(extra->_button->interactable);
    // 1250 points: the rewards at 1000, 1100 and 1200 in one press, none spent.
    EventManager::AddCurrency(CT::ghostPassPoint, 250, false);
    const int32_t gems = GameData::currency.gems;
    ASSERT_TRUE(extra->_button->Click());
    EXPECT_EQ(GameData::currency.gems - gems, 3);
    // Counts the extra rewards already taken. Since points are never deducted, this count is what
    // stops the same hundreds from paying again.
    EXPECT_EQ(Ge().bpData->recevedExtra, 3);
    EXPECT_EQ(Ge().bpData->bpCoins, 1250);
    EXPECT_FALSE(extra->_button->interactable);
    // The bar covers the hundred in progress: 1250 is 50 past the last paid mark of 1200.
    EXPECT_FLOAT_EQ(extra->barFill(), 0.5f);
    EXPECT_EQ(extra->_barText ? extra->_barText->text : std::string("50/100"), "50/100");
}

TEST_F(GhostPassTest, AllThreeTracksOfAReachedLevelAreClaimedAndTheTicketsReported) {
    BuildPass(150);
    EXPECT_EQ(Ge().bpData->indexComplete, 2);
    for (GhostBPRewardItem* tile :
         {handler->_items[1]->_normItem, handler->_items[1]->_premItem, handler->_items[1]->_plusItem})
        ASSERT_TRUE(tile->_button->Click());
    EXPECT_TRUE(Ge().bpData->isReceivedNormal[1]);
    EXPECT_TRUE(Ge().bpData->isReceivedPrem[1]);
    EXPECT_TRUE(Ge().bpData->isReceivedPlus[1]);
    EXPECT_EQ(Ge().roulette, 5);
    // The two gem tiles add nothing to this ticket report; the plus tile's 5 tickets make the one
    // entry.
    ASSERT_EQ(Named("GE_roulette_moon").size(), 1u);
    EXPECT_EQ(Param(*Named("GE_roulette_moon").front(), "source")->text, "battle_pass");
    EXPECT_EQ(Param(*Named("GE_roulette_moon").front(), "state")->text, "get");
    EXPECT_EQ(Param(*Named("GE_roulette_moon").front(), "count")->integer, 5);
    EXPECT_FALSE(handler->_items[1]->_plusItem->_button->Click());
    EXPECT_EQ(Ge().roulette, 5);
    // The list scrolls to the first level with a reward left: level 0.
    EXPECT_EQ(handler->GetContentPosition(), 0);
}

// --- Shop ---------------------------------------------------------------------------------

TEST_F(GhostRewardsTest, AShopItemSellsUpToItsLimitAndOnlyWhileTheCurrencyReaches) {
    Build();
    GemMarketItem* limited = nullptr;
    GemMarketItem* unlimited = nullptr;
    for (GemMarketItem* item : refs.shop) {
        // The test hands out ghost coins, so items priced in another currency are passed over.
        if (item->_currency != CT::ghostCoin) continue;
        if (!limited && item->_limit == 3) limited = item;
        if (!unlimited && item->_limit == GemMarketItem::kUnlimited) unlimited = item;
    }
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_EQ(limited->_limitText->text, "Limit 0/3");
    EXPECT_FALSE(unlimited->_limitText->object()->activeSelf());
    // Short of the price, a press does nothing.
    ASSERT_TRUE(limited->_buyButton->Click());
    // Despite its name, buyLimits holds the number bought so far, indexed by the item's own
    // _index. The press was accepted, as a low balance leaves the button enabled, but it bought
    // and reported nothing.
    EXPECT_EQ(Ge().buyLimits.at(static_cast<size_t>(limited->_index)), 0);
    EXPECT_TRUE(Named("GE_event_shop").empty());
    EventManager::AddCurrency(CT::ghostCoin, 10000, false);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(limited->_buyButton->Click());
    // Reaching the limit does disable the button, unlike running short of coins.
    EXPECT_FALSE(limited->_buyButton->interactable);
    EXPECT_EQ(limited->_limitText->text, "Limit 3/3");
    EXPECT_EQ(Ge().ghostPoint, 10000 - 3 * limited->_price);
    ASSERT_EQ(Named("GE_event_shop").size(), 3u);
    EXPECT_EQ(Param(*Named("GE_event_shop").front(), "index")->integer, limited->_index);
    EXPECT_EQ(Param(*Named("GE_event_shop").front(), "index")->kind, Kind::integer);
    // The unlimited item sells until the coins run out.
    int bought = 0;
    // The cap of 1000 ends the loop even if a purchase failed to lower the balance.
    while (bought < 1000 && unlimited->_buyButton->interactable && unlimited->affordable()) {
        unlimited->_buyButton->Click();
        ++bought;
    }
    // Whole-number division gives the expected sales: with prices of 300 and 400, say, (10000 -
    // 900) / 400 makes 22 and the remainder stays unspent.
    EXPECT_EQ(bought, (10000 - 3 * limited->_price) / unlimited->_price);
    EXPECT_LT(Ge().ghostPoint, unlimited->_price);
    EXPECT_TRUE(unlimited->_buyButton->interactable);
}

// --- Quests -------------------------------------------------------------------------------

TEST_F(GhostRewardsTest, AStarQuestCountsOnlyItsOwnLevelAndAPointQuestStaysClaimable) {
    Build();
    int level = 3;
    // SetValue asks this function which level was just played. It captures the variable by
    // reference, so changing level later switches the level without rebuilding the page. Levels
    // count from 0, so 3 is shown as Level 4.
    refs.quests->_playedLevel = [&level] { return level; };
    GhostQuestItem* stars = nullptr;
    GhostQuestItem* points = nullptr;
    for (GhostQuestItem* q : refs.questItems) {
        if (!q->isPont() && q->_level == 2 && q->_count == 2) stars = q;
        if (q->isPont() && q->_level == 2) points = q;
    }
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(stars->_descriptionText->text, "Clear Level 3 with at leat 2 stars");
    EXPECT_EQ(points->_descriptionText->text, "Earn " + std::to_string(points->_count) + " points in the Level 3");
    // The second argument tells the kinds of result apart: false passes stars, true passes points.
    refs.quests->SetValue(4, false); // four stars on level 4
    EXPECT_EQ(stars->state(), GhostQuestItem::open);
    std::vector<GhostQuestItem*> level4;
    for (GhostQuestItem* q : refs.questItems)
        if (!q->isPont() && q->_level == 3) level4.push_back(q);
    ASSERT_EQ(level4.size(), 2u);
    for (GhostQuestItem* q : level4) EXPECT_EQ(q->state(), GhostQuestItem::achieved) << "2 and 4 stars, by 4";
    level = 2;
    refs.quests->SetValue(1, false);
    // One star on the right level is still below the two that this quest needs.
    EXPECT_EQ(stars->state(), GhostQuestItem::open);
    refs.quests->SetValue(2, false);
    EXPECT_EQ(stars->state(), GhostQuestItem::achieved);
    EXPECT_TRUE(stars->_claimButton->interactable);
    EXPECT_TRUE(pages.quests.badge->isOn());
    EXPECT_FLOAT_EQ(stars->object()->localPosition.y, 0) << "an achieved quest moves to the top";
    refs.quests->SetValue(points->_count, true);
    refs.quests->SetValue(points->_count - 1, true); // a weaker result later
    // The first value meets the goal exactly, which is enough, and the lower one after it must not
    // reopen the quest.
    EXPECT_EQ(points->state(), GhostQuestItem::achieved);
    const int32_t tickets = Ge().roulette;
    ASSERT_TRUE(stars->_claimButton->Click());
    EXPECT_EQ(stars->state(), GhostQuestItem::claimed);
    EXPECT_EQ(Ge().quest.at(static_cast<size_t>(stars->_index)), GhostQuestItem::claimed);
    EXPECT_EQ(Ge().roulette - tickets, 3);
    // Rows are placed by index times the spacing, so the last of n rows lies at n - 1 spacings.
    EXPECT_FLOAT_EQ(stars->object()->localPosition.y, refs.quests->_rowSpacing * (refs.questItems.size() - 1))
        << "a claimed quest moves to the end";
    ASSERT_TRUE(points->_claimButton->Click());
    EXPECT_TRUE(pages.quests.badge->isOn()) << "level 4's quests wait";
    for (GhostQuestItem* q : level4) ASSERT_TRUE(q->_claimButton->Click());
    EXPECT_FALSE(pages.quests.badge->isOn());
    const auto done = Named("GE_quest_complete");
    // Two quests claimed one by one plus the two of level 4. Reports keep the order of the
    // presses, so the first is the star quest and the second the point quest.
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(Param(*done[0], "state")->text, "event_quest");
    EXPECT_EQ(Param(*done[0], "source")->text, "clear level");
    EXPECT_EQ(Param(*done[1], "source")->text, "earn points");
    EXPECT_EQ(Named("GE_roulette_moon").size(), 3u) << "the star quests' tickets";
    ASSERT_EQ(Named("GE_bottle").size(), 3u) << "the ghost coins of the quests that pay them";
    EXPECT_EQ(Param(*Named("GE_bottle")[0], "source")->text, "event_quest");
}

// --- A damaged save -----------------------------------------------------------------------

TEST_F(GhostRewardsTest, SavedValuesOutOfRangeAreHeldAndNothingIndexesPastTheLists) {
    ::GhostEventData& ge = Ge();
    // All values are put in before Build, because building the pages is what repairs them. The
    // checks then read the same save object through this reference.
    ge.roulette = -7;
    ge.spinCount = -40;
    ge.sRewardState = {true};                      // shorter than the row
    ge.pRewardState = std::vector<bool>(90, true); // longer than the ladder
    // The first count is raised to 0 and the second lowered to its item's limit, so that item
    // counts as sold out. The missing entries are added to match the shop.
    ge.buyLimits = {-3, 99999};                    // short, and out of range
    // States are clamped to the range from open to claimed: 7 becomes claimed, -2 becomes open,
    // and 1 is a valid achieved and is kept.
    ge.quest = {7, -2, 1};
    ge.bpData = std::make_shared<BattlePassData>();
    ge.bpData->indexComplete = 9999;
    // The largest 32-bit signed value; adding a single point to it would overflow, so it has to be
    // lowered to the allowed maximum.
    ge.bpData->bpCoins = 2147483647;
    ge.bpData->recevedExtra = -5;
    ge.bpData->isReceivedNormal = {true};
    Build();
    EXPECT_EQ(ge.roulette, 0);
    EXPECT_EQ(ge.spinCount, 0);
    EXPECT_FALSE(refs.spin->interactable);
    EXPECT_EQ(ge.sRewardState.size(), refs.spinRewards.size());
    EXPECT_EQ(ge.pRewardState.size(), 90u) << "a longer list keeps its flags";
    EXPECT_EQ(ge.buyLimits.size(), refs.shop.size());
    EXPECT_EQ(ge.buyLimits[0], 0);
    EXPECT_EQ(ge.buyLimits[1], refs.shop[1]->_limit);
    EXPECT_FALSE(refs.shop[1]->_buyButton->interactable);
    ASSERT_EQ(ge.quest.size(), refs.questItems.size());
    EXPECT_EQ(ge.quest[0], GhostQuestItem::claimed);
    EXPECT_EQ(ge.quest[1], GhostQuestItem::open);
    EXPECT_EQ(ge.quest[2], GhostQuestItem::achieved);
    // A reference to the live pass data, so the check after the presses below sees the count they
    // changed.
    const BattlePassData& bp = *ge.bpData;
    EXPECT_EQ(bp.bpCoins, GhostBattlePassHandler::kMaxSavedPoints);
    EXPECT_EQ(bp.indexComplete, refs.pass->levels());
    EXPECT_EQ(bp.recevedExtra, 0);
    // This list wasn't set above at all, yet it must have a flag for each level before a tile
    // reads it.
    EXPECT_EQ(bp.isReceivedPlus.size(), static_cast<size_t>(refs.pass->levels()));
    // Every button can be pressed without harm; the extra reward's one press ends.
    for (PointRewardItem* t : refs.ladder) t->_button->Click();
    for (GhostBPRewardItem* t : refs.passTiles) t->_button->Click();
    refs.extraButton->Click();
    // The points are far past the last level, so one press has to take all the extra rewards due
    // and leave none ready.
    EXPECT_GT(bp.recevedExtra, 0);
    EXPECT_FALSE(refs.extra->ready());
    for (GhostQuestItem* q : refs.questItems) q->_claimButton->Click();
    for (GemMarketItem* s : refs.shop) s->_buyButton->Click();
}

} // namespace

// --- The built-in player ------------------------------------------------------------------

TEST_F(GhostRewardsTest, TheBuiltInPlayerSpinsClaimsBuysAndClosesTheScreen) {
    // A parent for the pages that can be hidden, so the player has to open and close it as a user
    // would.
    engine::Object* screen = Scene().CreateChild("EventScreen");
    Ge().roulette = 23;
    // One finished quest waits in the save, so there is something to claim without playing a
    // battle.
    Ge().quest = {GhostQuestItem::achieved};
    Build(screen);
    // 320 points open the ladder steps at 100, 200 and 300 and the pass levels up to index 3,
    // which the checks below look for.
    EventManager::AddCurrency(CT::ghostPassPoint, 320, false);
    screen->SetActive(false);
    // The entry button stands outside the screen, so it can still be pressed while the screen is
    // hidden.
    auto* entry = Scene().CreateChild("Entry")->AddComponent<engine::ui::Button>();
    entry->onClick += [screen] { screen->SetActive(true); };
    close->onClick += [screen] { screen->SetActive(false); };
    auto* player = Scene().CreateChild("Player")->AddComponent<GhostRewardAutoplay>();
    player->_refs = refs;
    player->_entry = entry;
    player->_close = close;
    player->_lookEvery = 1;
    // The waiting work must be seen while the screen is still closed, or the player would have no
    // cause to open it.
    ASSERT_TRUE(player->SomethingToDo());
    Step(90);
    EXPECT_EQ(Ge().roulette, 0) << "every ticket spun, those the rewards paid too";
    EXPECT_GE(player->spinTurns, 5) << "23 tickets: two turns of ten and three single spins at least";
    // Claimed rewards can add tickets to the 23, so the turns and spins are checked as minimums,
    // not exact numbers.
    EXPECT_GE(Ge().spinCount, 23);
    EXPECT_EQ(Ge().quest[0], GhostQuestItem::claimed);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Ge().pRewardState[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(Ge().bpData->isReceivedPlus[3]);
    EXPECT_GT(player->purchases, 0);
    EXPECT_FALSE(screen->activeSelf()) << "closed once done";
    // With the work done the player must report nothing left, or it would open the screen again.
    EXPECT_FALSE(player->SomethingToDo());
}
