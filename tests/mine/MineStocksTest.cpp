// Tool stocks, axe regeneration, the daily refill, rewarded tools, depth rewards and mine
// quests.
#include "mine/MineCurrencyManager.h"

#include "mine/MineFixture.h"

namespace {

// Checks what the mine gives and takes over time: axes that grow back, daily and rewarded tools,
// and payments for depth and for digging. The tests write the saved numbers in GameData::mineData
// directly, then call the manager concerned and compare both the numbers and the texts or buttons
// that show them. Because such writes bypass the managers, a call like ChangeCurency, UseAxe(0) or
// Init usually follows to bring them up to date before the step under test.
class MineStocksTest : public MineFixture {};

TEST_F(MineStocksTest, AxesRegenerateOverTimeAwayUpToTheCap) {
    struct Case {
        const char* name;
        double axeLim, axeRecovery; // research bonuses
        int axe, remaining, away;
        int axeAfter, remainingAfter;
    };
    const Case cases[] = {
        // Eight hours at 900 s from an empty stock: 32 axes, the countdown at the remainder.
        {"eight hours", 0, 0, 0, 900, 8 * 3600 + 100, 32, 800},
        {"a second", 0, 0, 10, 1, 1, 11, 900},
        {"capped at 60", 0, 0, 50, 900, 100 * 900, 60, 900},
        {"the research cap", 15, 0, 50, 900, 100 * 900, 75, 900},
        {"faster research", 0, 50, 0, 450, 450 * 4, 4, 450},
        {"a full stock restarts the countdown", 0, 0, 60, 3, 10, 60, 900},
        {"a clock set back", 0, 0, 5, 300, -5000, 5, 300},
        {"a damaged countdown", 0, 0, 0, INT32_MIN, 1, 60, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The bonuses are in place before Build and before AxeCount is asked below, since they
        // change both limits: 15 raises the cap from 60 to 75, and a recovery of 50 halves the
        // interval to 450 s.
        GameData::axeLim = c.axeLim;
        GameData::axeRecovery = c.axeRecovery;
        Build(SmallItems());
        GameData::mineData->axe = c.axe;
        GameData::mineData->axeRemaining = c.remaining;
        stocks->ChangeCurency(CT::axe);
        stocks->AxeRecovery(c.away);
        EXPECT_EQ(GameData::mineData->axe, c.axeAfter);
        EXPECT_EQ(GameData::mineData->axeRemaining, c.remainingAfter);
        // At the cap there is no next axe to wait for, so the countdown text is hidden.
        const bool full = c.axeAfter >= DataCalculation::AxeCount();
        EXPECT_EQ(stocks->_remainigAxeText->object()->activeSelf(), !full);
        EXPECT_EQ(stocks->_data[0].toolCountText->text,
                  std::to_string(c.axeAfter) + "/" + std::to_string(DataCalculation::AxeCount()));
    }
}

TEST_F(MineStocksTest, TheCapShownFollowsAResearchThatRaisedItAfterTheCountWasDrawn) {
    Build(SmallItems());
    GameData::mineData->axe = 32;
    GameData::mineData->axeRemaining = 900;
    stocks->ChangeCurency(CT::axe);
    EXPECT_EQ(stocks->_data[0].toolCountText->text, "32/60");
    GameData::axeLim = 20; // the research bonus rebuilt after the mine drew its count
    // One second of a 900 s countdown earns no axe, so the count stays at 32. The text must be
    // redrawn for the new cap all the same.
    stocks->AxeRecovery(1);
    EXPECT_EQ(stocks->_data[0].toolCountText->text, "32/80");
}

TEST_F(MineStocksTest, TheDailyRefillFillsToTheCapAndKeepsALargerStock) {
    Build(SmallItems());
    // A stock of 80 is above the cap and must not be cut to 60. INT32_MIN stands for a damaged
    // save, where working out the missing amount as 60 minus the stock would overflow a 32-bit
    // int.
    for (auto [before, after] : {std::pair{10, 60}, std::pair{80, 80}, std::pair{0, 60}, std::pair{INT32_MIN, 60}}) {
        GameData::mineData->axe = before;
        GameData::mineData->bombAD = 0;
        stocks->AdKeyRecovery();
        EXPECT_EQ(GameData::mineData->axe, after) << before;
        EXPECT_EQ(GameData::mineData->bombAD, 2);
        EXPECT_TRUE(stocks->_data[1].adButton->interactable);
    }
}

TEST_F(MineStocksTest, RewardedToolsComeTwiceADayForTheirOwnIds) {
    Build(SmallItems());
    MineData& m = *GameData::mineData;
    m.bomb = 0;
    stocks->ChangeCurency(CT::bomb);
    engine::ui::Button* ad = stocks->_data[1].adButton;
    EXPECT_TRUE(ad->object()->activeSelf()); // no bombs: the placement button shows
    EXPECT_EQ(MineCurrencyManager::AdId(CT::bomb), "Add_Mining_Tools_bomb");
    // The first id differs from the bomb's by one letter at the end, so a comparison by prefix
    // would wrongly pay here.
    ads->ShowReward("Add_Mining_Tools_bombs");
    ads->ShowReward("Blessing money");
    EXPECT_EQ(m.bomb, 0);
    ad->Click();
    EXPECT_EQ(m.bomb, 1);
    EXPECT_FALSE(ad->object()->activeSelf());
    // The reward is sent directly because the button hides as soon as a bomb is held. This uses up
    // the second of the day's two, and a further one pays nothing.
    ads->ShowReward("Add_Mining_Tools_bomb");
    EXPECT_EQ(m.bomb, 2);
    EXPECT_EQ(m.bombAD, 0);
    EXPECT_FALSE(ad->interactable);
    ads->ShowReward("Add_Mining_Tools_bomb"); // none left today
    EXPECT_EQ(m.bomb, 2);
    m.axe = 0;
    ads->ShowReward("Add_Mining_Tools_axe");
    EXPECT_EQ(m.axe, 10);
    EXPECT_EQ(m.axeAD, 1);
}

TEST_F(MineStocksTest, ABombCreditsThreeAndTheSurplusCarriesToTheNextQuest) {
    Build(SmallItems());
    Settle();
    Fill(1, State::full);
    MineData& m = *GameData::mineData;
    m.bomb = 5;
    m.axeUsed = 22;
    GameData::currency.gems = 0;
    // A credit of 0 leaves the count at 22 and lets the quests take in the value written above.
    // The bomb then adds 3, and paying the first quest takes 20 off 25, so 5 carry over.
    quests->UseAxe(0);
    Use(CT::bomb, 20);
    EXPECT_EQ(m.axeUsed, 25);
    EXPECT_TRUE(quests->_quests.size() == 2);
    quests->GetReward();
    quests->GetReward(); // paid once
    EXPECT_EQ(GameData::currency.gems, 5);
    EXPECT_EQ(m.axeUsed, 5);
    EXPECT_EQ(m.indexQuestReward, 1);
    // The last quest repeats.
    m.axeUsed = 61;
    quests->GetReward();
    quests->GetReward();
    EXPECT_EQ(m.indexQuestReward, 1);
    EXPECT_EQ(m.axeUsed, 1);
    EXPECT_EQ(GameData::currency.gems, 15);
}

TEST_F(MineStocksTest, DepthRewardsPayOnceAndTheLastRepeatsEveryTwoHundredMetres) {
    Build(SmallItems());
    MineData& m = *GameData::mineData;
    m.depth = 2;
    m.indexDepthReward = 0;
    GameData::currency.gems = 0;
    depth->Init();
    depth->GetReward();
    EXPECT_EQ(GameData::currency.gems, 0); // not deep enough
    depth->AddDepth();
    depth->GetReward();
    depth->GetReward();
    EXPECT_EQ(GameData::currency.gems, 10);
    EXPECT_EQ(m.indexDepthReward, 1);
    // Paying at depth 6 moves the last reward on by 200 to 206. Depth 205 is one short and pays
    // nothing; 206 pays and moves it to 406.
    m.depth = 6;
    depth->Init();
    depth->GetReward();
    EXPECT_EQ(GameData::currency.gems, 20);
    EXPECT_EQ(depth->_rewards.back().depth, 206);
    m.depth = 205;
    depth->Init();
    depth->GetReward();
    EXPECT_EQ(GameData::currency.gems, 20);
    m.depth = 206;
    depth->Init();
    depth->GetReward();
    EXPECT_EQ(GameData::currency.gems, 30);
    EXPECT_EQ(depth->_rewards.back().depth, 406);
}

// Both reward tables end at index 1 or later, so an index far too high falls back to the last
// depth reward and a negative one to the first quest. The dig count is already the largest 32-bit
// int and must stay there when 3 more are credited.
TEST_F(MineStocksTest, SavedIndexesPastTheTablesAreClamped) {
    auto m = std::make_shared<MineData>();
    m->items.assign(60, MineItemData{1, 0});
    m->indexDepthReward = 1 << 30;
    m->indexQuestReward = -3;
    m->depth = -50;
    m->axeUsed = 2147483647;
    GameData::mineData = m;
    Build(SmallItems());
    EXPECT_EQ(depth->current(), 1);
    EXPECT_EQ(quests->current(), 0);
    EXPECT_GE(GameData::mineData->depth, 0);
    quests->UseAxe(3);
    EXPECT_EQ(GameData::mineData->axeUsed, 2147483647);
}

// A saved countdown longer than one interval would hold the next axe back for years: it
// is held to the interval at start-up, and the text shows at most that.
TEST_F(MineStocksTest, ASavedCountdownIsHeldToOneInterval) {
    // The values lie on both sides of the 900 s interval: 901 is cut to 900, while 900, 899 and 2
    // are kept. After one second the text shows one less, and even 2 has not yet run out.
    for (int32_t saved : {INT32_MAX, 901, 900, 899, 2}) {
        SCOPED_TRACE(saved);
        Restart();
        auto m = std::make_shared<MineData>();
        m->items.assign(60, MineItemData{1, 0});
        m->axe = 5;
        m->axeRemaining = saved;
        GameData::mineData = m;
        Build(SmallItems());
        EXPECT_EQ(GameData::mineData->axeRemaining, std::min(saved, 900));
        stocks->AxeRecovery(1);
        EXPECT_EQ(stocks->_remainigAxeText->text, MyString::GetMS(std::min(saved, 900) - 1));
    }
}

TEST_F(MineStocksTest, TheClockCreditsAxesOfflineAndRefillsOnANewDay) {
    // A game saved yesterday evening with 5 axes and 100 s to the next one.
    GameData::dateValue.lastDayInGame = clock.DayNumber() - 1;
    GameData::dateValue.lastSecondToGame = clock.SecondsStamp() - 1000;
    auto m = std::make_shared<MineData>();
    m->items.assign(60, MineItemData{1, 0});
    m->axe = 5;
    m->axeRemaining = 100;
    GameData::mineData = m;
    Build(SmallItems(), true);
    Step(0.1);
    // 1000 s away: two axes, then the new day fills the stock.
    EXPECT_EQ(GameData::mineData->axe, 60);
    EXPECT_EQ(GameData::mineData->axeAD, 2);
}

} // namespace
