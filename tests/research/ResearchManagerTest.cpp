// Research timing, collection, skips, saved-state repair and bonuses.
#include <gtest/gtest.h>

#include "ResearchFixture.h"
#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"

namespace {

using RT = EnumData::ResearchType;

// Each step in a Research call is {value, firefly price, seconds}. Progress holds the seconds left
// and curentResearch the running index, or -1 when idle. The saved level counts collected steps,
// so it also picks the step that runs next.
class ResearchManagerTest : public ResearchFixture {
protected:
    // Two researches: 0 with three steps, 1 needing 0 to be complete.
    ResearchManager& Small() {
        return StartResearchManager({Research(0, RT::atk, {{2, 10, 100}, {3, 20, 400}, {5, 30, 1200}}),
                                     Research(1, RT::hp, {{4, 5, 60}}, {0})});
    }
};

TEST_F(ResearchManagerTest, AStepRunsItsTimeAndIsAppliedOnlyWhenCollected) {
    ResearchManager& m = Small();
    GameData::researchMult = 15; // research-speed bonus: 100 s become 85 s
    GiveFireflies(25);
    ASSERT_TRUE(m.StartResearch(0));
    EXPECT_EQ(GameData::mineData->firefly, 15);
    EXPECT_EQ(GameData::researchData.curentResearch, 0);
    // The 15 fireflies left would pay the price of 10 again, so the refusal comes from the running
    // research.
    EXPECT_EQ(GameData::researchData.progress, 85);
    // One at a time: nothing else starts, not even an affordable one.
    EXPECT_FALSE(m.StartResearch(0));

    // Stops one second short of the 85, so the panel must appear on exactly the last second.
    for (int i = 0; i < 84; ++i) m.SetTime(1);
    EXPECT_FALSE(finish->showing());
    m.SetTime(1);
    EXPECT_TRUE(finish->showing());
    EXPECT_EQ(GameData::boostDamage, 0) << "the step waits for the finish panel";
    EXPECT_EQ(GameData::researchData.level[0], 0);

    // Closing the panel is what collects: the level rises, the bonus is added and the slot becomes
    // free.
    finish->Close();
    EXPECT_EQ(GameData::researchData.level[0], 1);
    EXPECT_EQ(GameData::boostDamage, 2);
    EXPECT_EQ(GameData::researchData.curentResearch, -1);
    EXPECT_EQ(ResearchManager::finishedCount, 1);
    // Collecting twice changes nothing.
    m.CompleteResearch();
    EXPECT_EQ(GameData::researchData.level[0], 1);
    EXPECT_EQ(GameData::boostDamage, 2);
}

TEST_F(ResearchManagerTest, ClosingTheFinishPanelAnyWayCollects) {
    ResearchManager& m = Small();
    GiveFireflies(10);
    ASSERT_TRUE(m.StartResearch(0));
    m.SetTime(100);
    ASSERT_TRUE(finish->showing());
    finishPanel->SetActive(false); // Esc or a tap outside: the modal just hides
    // Hiding the panel bypasses Close, so a step of the scene has to pass before the result is
    // checked.
    Step(0.1);
    EXPECT_EQ(GameData::researchData.level[0], 1);
    EXPECT_EQ(GameData::boostDamage, 2);
}

TEST_F(ResearchManagerTest, StartNeedsPrerequisitesAndFireflies) {
    ResearchManager& m = Small();
    GiveFireflies(9);
    EXPECT_FALSE(m.CanStart(0)) << "price 10, 9 held";
    GiveFireflies(100);
    // 109 fireflies are held against a price of 5, so only the prerequisite can refuse.
    EXPECT_FALSE(m.CanStart(1)) << "research 0 is not complete";
    // Level 3 of 3 steps counts as complete, which opens research 1 and closes research 0 in one
    // go.
    GameData::researchData.level[0] = 3;
    EXPECT_TRUE(m.CanStart(1));
    EXPECT_FALSE(m.CanStart(0)) << "complete";
    EXPECT_FALSE(m.CanStart(2)) << "no such research";
}

TEST_F(ResearchManagerTest, GemPriceFollowsTheTimeLeft) {
    struct Case {
        int progress;
        int expected;
    } cases[] = {{40, 20}, {1, 10}, {400, 200}, {399, 200}, {21, 10}, {25, 20}, {2147483647, 1000000}};
    ResearchManager& m = Small();
    GameData::researchData.level[0] = 1; // the step of 400 s, gem price 200
    GameData::researchData.curentResearch = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        GameData::researchData.progress = c.progress;
        EXPECT_EQ(m.GetGemPrice(), c.expected);
    }
}

TEST_F(ResearchManagerTest, GemPriceOfAStepIsASixthOfItsTimeWithinBounds) {
    struct Case {
        int time, expected;
    } cases[] = {{600, 200}, {1200, 200}, {1206, 201}, {6000, 1000}, {300000, 50000}, {600000, 50000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((ResData{1, 1, c.time}.gemPrice()), c.expected);
    }
}

TEST_F(ResearchManagerTest, GemSkipFinishesTheStepAndIsReported) {
    ResearchManager& m = Small();
    GiveFireflies(100);
    GameData::researchData.level[0] = 1;
    ASSERT_TRUE(m.StartResearch(0)); // 400 s
    // Leaves 40 of 400 s, which costs 200 * 40 / 400 = 20 gems and leaves 5 of the 25.
    m.SetTime(360);
    EventManager::AddGems(25, false);
    ASSERT_TRUE(m.SkipForGem());
    EXPECT_EQ(GameData::currency.gems, 5);
    EXPECT_TRUE(finish->showing());
    EXPECT_EQ(GameAnalitic::EventCounts().at("spend_gems"), 1);
    // The time is used up but the step is not collected yet. A second skip must be refused and not
    // charged.
    EXPECT_FALSE(m.SkipForGem()) << "nothing left to skip";
}

TEST_F(ResearchManagerTest, GemSkipNeedsTheGems) {
    ResearchManager& m = Small();
    GiveFireflies(100);
    ASSERT_TRUE(m.StartResearch(0));
    EventManager::AddGems(9, false);
    // The step has not advanced, so the full 200 gems are due. A refused skip changes neither the
    // gems nor the time left.
    EXPECT_FALSE(m.SkipForGem());
    EXPECT_EQ(GameData::currency.gems, 9);
    EXPECT_EQ(GameData::researchData.progress, 100);
}

TEST_F(ResearchManagerTest, PlacementSkipsCutHalfAnHourFourTimesADay) {
    ResearchManager& m = StartResearchManager({Research(0, RT::atk, {{1, 1, 10000}})});
    // The day event fills the skip count, so it must be raised before the first skip can work.
    clockMgr->dayInGameEvent.Raise();
    EXPECT_EQ(GameData::researchData.adCount, 4);
    GiveFireflies(1);
    ASSERT_TRUE(m.StartResearch(0));
    // Rewards of other placements reach the manager too, and must not shorten the research.
    ads->ShowReward("other_placement");
    EXPECT_EQ(GameData::researchData.progress, 10000);
    for (int i = 0; i < 4; ++i) m.WatchAD();
    // Four skips of 1800 s take 7200 off, which leaves 2800 s, so the fifth call is stopped by the
    // count and not by a finished step.
    EXPECT_EQ(GameData::researchData.progress, 10000 - 4 * 1800);
    EXPECT_EQ(GameData::researchData.adCount, 0);
    m.WatchAD();
    EXPECT_EQ(GameData::researchData.progress, 10000 - 4 * 1800) << "no skips left today";
    clockMgr->dayInGameEvent.Raise();
    EXPECT_EQ(GameData::researchData.adCount, 4);
}

TEST_F(ResearchManagerTest, ASkipWithNothingRunningOnlyCountsTheSkip) {
    StartResearchManager({Research(0, RT::atk, {{1, 1, 10000}})});
    GameData::researchData.adCount = 2;
    // The reward is raised directly, without WatchAD. The skip is used up, but progress stays 0
    // and does not become negative.
    ads->ShowReward(ResearchManager::kSkipPlacement);
    EXPECT_EQ(GameData::researchData.adCount, 1);
    EXPECT_EQ(GameData::researchData.curentResearch, -1);
    EXPECT_EQ(GameData::researchData.progress, 0);
}

TEST_F(ResearchManagerTest, AStepThatEndedWhileAwayIsCollectedOnceByTheOfflineReport) {
    // The save is written before Small because the manager reads it, repairs it and rebuilds the
    // bonuses when it starts.
    GameData::researchData.level = {1, 0};
    GameData::researchData.curentResearch = 0;
    GameData::researchData.progress = 300;
    ResearchManager& m = Small();
    EXPECT_EQ(GameData::boostDamage, 2) << "the done step is rebuilt";
    // Two days are far more than the 300 s left. The second step is collected at once, without
    // waiting for the panel: 2 + 3 = 5.
    clockMgr->setTimeOffline.Raise(2 * 86400);
    EXPECT_EQ(GameData::researchData.level[0], 2);
    EXPECT_EQ(GameData::boostDamage, 5);
    EXPECT_EQ(GameData::researchData.curentResearch, -1);
    EXPECT_TRUE(finish->showing()) << "the news of it";
    // The panel only brings the news here. Neither closing it nor the next tick may collect the
    // step again.
    finish->Close();
    m.SetTime(1);
    EXPECT_EQ(GameData::researchData.level[0], 2);
    EXPECT_EQ(GameData::boostDamage, 5);
}

TEST_F(ResearchManagerTest, TimeAwayShorterThanTheStepOnlyCountsDown) {
    GameData::researchData.level = {1, 0}; // the second step, of 400 s
    GameData::researchData.curentResearch = 0;
    GameData::researchData.progress = 300;
    Small();
    // 120 of the 300 s pass, so 180 remain and nothing is collected.
    clockMgr->setTimeOffline.Raise(120);
    EXPECT_EQ(GameData::researchData.progress, 180);
    clockMgr->setTimeOffline.Raise(-5000); // a clock set back gives nothing back
    EXPECT_EQ(GameData::researchData.progress, 180);
}

TEST_F(ResearchManagerTest, ADamagedSaveIsClampedToTheTree) {
    struct Case {
        std::vector<int32_t> levels;
        int current;
        double damage;
        int expectedCurrent;
        int32_t skips, expectedSkips; // a day has four placement skips, never more or fewer than none
    } cases[] = {
        {{99, 0}, -1, 10, -1, 99, 4},             // past the last step: complete, the sum of all steps
        {{-7, 0}, 5, 0, -1, -3, 0},               // negative level, a running index past the tree
        {{3, 0}, 0, 10, -1, 5, 4},                // "running" a complete research
        {{1}, 1, 2, 1, 2, 2},                     // a shorter array grows; research 1 runs
        {{0, 0, 4, 4}, -9, 0, -1, 2147483647, 4}, // a longer array keeps its extra entries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        scene::ResetGameStatics();
        GameData::researchData.level = c.levels;
        GameData::researchData.curentResearch = c.current;
        GameData::researchData.adCount = c.skips;
        Small();
        EXPECT_EQ(GameData::boostDamage, c.damage);
        EXPECT_EQ(GameData::researchData.curentResearch, c.expectedCurrent);
        EXPECT_EQ(GameData::researchData.adCount, c.expectedSkips);
        EXPECT_GE(GameData::researchData.level.size(), 2u);
        // Missing entries are added, extra ones are never cut off.
        EXPECT_GE(GameData::researchData.level.size(), c.levels.size());
    }
}

// A saved time left longer than the running step takes is held to the step's time: the
// tree is not blocked for years, the timer and gem price read as for a fresh start.
TEST_F(ResearchManagerTest, SavedTimeLeftIsHeldToTheStepsTime) {
    struct Case {
        int32_t saved, loaded;
    } cases[] = {{2147483647, 400}, {401, 400}, {400, 400}, {399, 399}, {-20, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        scene::ResetGameStatics();
        GameData::researchData.level = {1, 0};
        GameData::researchData.curentResearch = 0;
        GameData::researchData.progress = c.saved;
        ResearchManager& m = Small();
        EXPECT_EQ(GameData::researchData.progress, c.loaded);
        EXPECT_LE(m.GetGemPrice(), 200); // the whole step at its gem price
    }
}

TEST_F(ResearchManagerTest, EveryTypeReachesItsBonus) {
    struct Case {
        RT type;
        double* member;
        double expected;
    } cases[] = {
        {RT::atk, &GameData::boostDamage, 5},
        {RT::hp, &GameData::boostHealth, 5},
        {RT::axeRecSPD, &GameData::axeRecovery, 5},
        {RT::axeLim, &GameData::axeLim, 5},
        {RT::fireflyMult, &GameData::fireflyMult, 0.05},
        {RT::researchSPD, &GameData::researchMult, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Idx(c.type));
        scene::ResetGameStatics();
        // One step is done and the second has 1 s left, so a single case covers both the rebuild
        // at the start and the collection.
        GameData::researchData.level = {1};
        GameData::researchData.curentResearch = 0;
        GameData::researchData.progress = 1;
        ResearchManager& m = StartResearchManager({Research(0, c.type, {{2, 1, 10}, {3, 1, 10}})});
        // fireflyMult is kept as a share, so a step value of 2 reads 0.02. The other members hold
        // the step value itself.
        EXPECT_DOUBLE_EQ(*c.member, c.type == RT::fireflyMult ? 0.02 : 2);
        m.SetTime(1);
        // Collects directly instead of closing the panel. The second step adds to the first: 2 + 3
        // = 5.
        m.CompleteResearch();
        EXPECT_DOUBLE_EQ(*c.member, c.expected);
    }
}

TEST_F(ResearchManagerTest, ResearchBonusesReachTheHeroAndTheMine) {
    GameData::researchData.level = {1, 1, 1, 1, 1};
    // The levels are already in the save, but they have no effect until the manager starts, so
    // this is the value without research.
    const double damage = DataCalculation::PlayerDamage();
    StartResearchManager({Research(0, RT::atk, {{50, 1, 10}}), Research(1, RT::axeLim, {{6, 1, 10}}),
                          Research(2, RT::axeRecSPD, {{10, 1, 10}}), Research(3, RT::fireflyMult, {{10, 1, 10}}),
                          Research(4, RT::researchSPD, {{20, 1, 10}})});
    EXPECT_NEAR(DataCalculation::PlayerDamage(), damage * 1.5, damage * 1e-9);
    EXPECT_EQ(DataCalculation::AxeCount(), 66);
    EXPECT_EQ(DataCalculation::AxeRecoverySeconds(), 810);
    // 10% more on 30 fireflies gives 33. Below, 20% off 100 s gives 80.
    EXPECT_EQ(DataCalculation::FireflyReward(30), 33);
    EXPECT_EQ(DataCalculation::ResearchTime(100), 80);
}

TEST_F(ResearchManagerTest, FireflyRewardsGainTheShareRoundedDown) {
    struct Case {
        double share;
        int count, expected;
    } cases[] = {{0, 7, 7},   {0.29, 100, 129}, {0.05, 30, 31},
                 {0.5, 3, 4}, {0.07, 100, 107}, {1, 2147483647, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        GameData::fireflyMult = c.share;
        EXPECT_EQ(DataCalculation::FireflyReward(c.count), c.expected);
    }
}

TEST_F(ResearchManagerTest, TheManagerTakesItsBonusesWithItWhenItGoes) {
    GameData::researchData.level = {2, 0};
    Small();
    EXPECT_EQ(GameData::boostDamage, 5);
    // The bonuses are statics that outlive the manager. If it left them behind, the next one would
    // add the same steps on top.
    research->object()->Destroy();
    Step(0.1);
    EXPECT_EQ(GameData::boostDamage, 0);
}

TEST_F(ResearchManagerTest, DescriptionShowsTheStepValue) {
    const ResearchItem atk = Research(0, RT::atk, {{2.5f, 1, 1}, {3, 1, 1}});
    const ResearchItem lim = Research(1, RT::axeLim, {{4, 1, 1}});
    struct Case {
        const ResearchItem* item;
        int level;
        const char* expected;
    } cases[] = {{&atk, 0, "Bonus 0%"}, {&atk, 1, "Bonus 2.5%"}, {&atk, 2, "Bonus 3%"},
                 {&atk, 3, "MAX"},      {&lim, 1, "Bonus 4"},    {&lim, 0, "Bonus 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.item->Description(c.level), c.expected);
    }
}

TEST_F(ResearchManagerTest, TheAuthoredTreeIsWholeAndEveryNodeCanBeReached) {
    const std::vector<ResearchItem> items = LoadResearchItems();
    ASSERT_GE(items.size(), 20u);
    // One slot per research type; a new type needs a larger array.
    bool types[6] = {};
    for (const ResearchItem& it : items) types[Idx(it._type)] = true;
    for (bool used : types) EXPECT_TRUE(used);
    // The whole tree is researched in order: every prerequisite comes first.
    ResearchManager& m = StartResearchManager();
    // Far more fireflies than needed, so that a refused start points to the order or the
    // prerequisites and not to the price.
    GiveFireflies(10'000'000);
    long seconds = 0;
    for (const ResearchItem& it : items)
        for (int s = 0; s < it.steps(); ++s) {
            ASSERT_TRUE(m.StartResearch(it._index)) << it._name;
            // Read right after the start, progress is the step's time with the speed bonus
            // collected so far. No skip is used in this loop, so the sum is the time without
            // skips.
            seconds += GameData::researchData.progress;
            m.SetTime(GameData::researchData.progress);
            // The step has to be collected before the next start, because one research runs at a
            // time and the next step depends on the raised level.
            finish->Close();
        }
    for (const ResearchItem& it : items) EXPECT_TRUE(m.IsFull(it._index));
    // With its own speed bonus and the daily skips the tree lasts weeks, not days or years.
    EXPECT_GT(seconds, 14L * 86400);
    EXPECT_LT(seconds, 60L * 86400);
}

} // namespace
