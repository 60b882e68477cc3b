// Blessings: first activations, renewal, VIP levels, the free first activation, and the
// speed boost with the time scale.
#include "growth/BlessingManager.h"

#include "GameFixture.h"
#include "balance/DataCalculation.h"
#include "core/DateTimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "growth/BlessingItem.h"
#include "growth/BoostManager.h"
#include "placements/RewardAdService.h"

namespace {

// Sets up a manager with three blessing rows, an ad service and three free buttons, without the
// rest of the game's screens.
class BlessingManagerTest : public GameFixture {
protected:
    // Wires everything by hand and returns before any frame has run. Tests that need a special
    // state can therefore still change GameData or the manager's fields before their first Step.
    BlessingManager* Make(int boostTime) {
        engine::Object& root = Scene();
        ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        auto* mgr = root.CreateChild("Blessings")->AddComponent<BlessingManager>();
        mgr->_boostTime = boostTime;
        mgr->_adManager = ads;
        BlessingItem* items[3];
        for (int i = 0; i < 3; ++i) {
            engine::Object* row = root.CreateChild("Row");
            // The row stays inactive while its item is filled in, so the item has its index, ad
            // service and button by the time the row becomes active.
            row->SetActive(false);
            items[i] = row->AddComponent<BlessingItem>();
            items[i]->index = i;
            items[i]->_adManager = ads;
            items[i]->_watchAd = row->CreateChild("Watch")->AddComponent<engine::ui::Button>();
            row->SetActive(true);
            auto* free = root.CreateChild("Free")->AddComponent<engine::ui::Button>();
            // The free buttons start hidden, so a test that finds them shown knows that the
            // manager did it.
            free->object()->SetActive(false);
            mgr->_freeButton.push_back(free);
        }
        // The order matches GameData::blessings: entry 0 is money, 1 is attack and 2 is speed.
        // Entry 3 has no row; it holds the VIP level and its points.
        mgr->_moneyItem = items[0];
        mgr->_atkItem = items[1];
        mgr->_spdItem = items[2];
        return mgr;
    }
    RewardAdService* ads = nullptr;
};

TEST_F(BlessingManagerTest, TheTimerReadsMinutesAndSeconds) {
    engine::Object* row = Scene().CreateChild("Row");
    auto* item = row->AddComponent<BlessingItem>();
    item->_timerText = row->CreateChild("Timer")->AddComponent<engine::ui::Text>();
    // Minutes do not roll over into hours, so 3700 seconds reads 61:40, and a negative time reads
    // as zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {9, "00:09"},    {59, "00:59"}, {300, "05:00"},
                                                 {599, "09:59"}, {3700, "61:40"}, {-5, "00:00"}};
    for (auto [seconds, shown] : cases) {
        item->SetTime(seconds);
        EXPECT_EQ(item->_timerText->text, shown) << seconds;
    }
}

TEST_F(BlessingManagerTest, AFreshGameActivatesAllThreeWithinTheFirstSecond) {
    Make(300);
    // The extra 0.05 s puts the check just after the first whole second, so it does not depend on
    // which frame completes that second.
    Step(1.05);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GameData::blessings[i].level, 1);
        EXPECT_EQ(GameData::blessings[i].overTime, 300);
    }
    // In this entry overTime counts points instead of seconds. Each of the three activations gave
    // one.
    EXPECT_EQ(GameData::blessings[3].overTime, 3); // VIP points
    EXPECT_EQ(GameData::blessings[3].level, 0);
}

TEST_F(BlessingManagerTest, ABlessingRenewsEveryBoostTimePlusOneSecond) {
    Make(300);
    Step(1.05); // first activation
    ASSERT_EQ(GameData::blessings[0].level, 1);
    // Three renewals, 301 s apart: a second that took a frame too long would show here.
    for (int renewal = 2; renewal <= 4; ++renewal) {
        SCOPED_TRACE(renewal);
        // With the first activation at 1 s, the next is due at 302 s. This step stops at 301.55 s,
        // just before it, and the half second below goes just past it.
        Step(300.5);
        EXPECT_EQ(GameData::blessings[0].level, renewal - 1);
        Step(0.5);
        EXPECT_EQ(GameData::blessings[0].level, renewal);
        EXPECT_EQ(GameData::blessings[0].overTime, 300);
    }
    // The factor steps up every second level: levels 2 and 3 share it.
    GameData::blessings[0].level = 2;
    // The level is written straight into GameData, because the factor is worked out from the saved
    // level and needs no activation.
    const float a = DataCalculation::BlessingBoostCalculate(EnumData::BlessingType::money);
    GameData::blessings[0].level = 3;
    EXPECT_EQ(DataCalculation::BlessingBoostCalculate(EnumData::BlessingType::money), a);
}

TEST_F(BlessingManagerTest, TheTenthPointRaisesTheVipLevel) {
    BlessingManager* mgr = Make(300);
    // A single frame starts the manager but stays short of the automatic activations, so the
    // levels checked below come from GetReward alone.
    Step(1.0 / 60);
    GameData::blessings.resize(4);
    // The fields are level and then points: VIP level 0 with nine points, one short of the next
    // level.
    GameData::blessings[3] = {0, 9};
    mgr->GetReward("Blessing strength");
    EXPECT_EQ(GameData::blessings[3].level, 1);
    EXPECT_EQ(GameData::blessings[3].overTime, 0);
    EXPECT_EQ(GameData::blessings[1].level, 1);
    // A name that matches no blessing gives no point. Otherwise the count would now be 1.
    mgr->GetReward("Blessing nothing");
    EXPECT_EQ(GameData::blessings[3].overTime, 0);
}

TEST_F(BlessingManagerTest, LevelsAndPointsAtTheTopOfTheRangeStayThere) {
    BlessingManager* mgr = Make(300);
    auto* vipText = Scene().CreateChild("Vip")->AddComponent<engine::ui::Text>();
    mgr->_vipLvl = vipText;
    // Every level starts at the largest int, where one more increment would overflow. Both the
    // levels and the points have to stop there instead of wrapping to negative values.
    GameData::blessings.assign(4, BlessingData{2147483647, 0});
    GameData::blessings[3].overTime = 2147483647;
    Step(1.05); // all three renew
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GameData::blessings[i].level, 2147483647);
        EXPECT_EQ(GameData::blessings[i].overTime, 300);
    }
    // Points at the top reach the next VIP level, which is the top itself.
    EXPECT_EQ(GameData::blessings[3].level, 2147483647);
    // The first renewal's point completes the level and sets the count back to 0. The other two
    // renewals then leave 2.
    EXPECT_EQ(GameData::blessings[3].overTime, 2);
    EXPECT_EQ(vipText->text, "VIP 2147483647");
}

TEST_F(BlessingManagerTest, OnlyTheFirstActivationIsFree) {
    BlessingManager* mgr = Make(300);
    Step(1.0 / 60);
    ASSERT_TRUE(mgr->freeShown());
    EXPECT_TRUE(mgr->_freeButton[1]->Click());
    EXPECT_FALSE(mgr->freeShown());
    // The marker is stored once in the save data, which is how the free offer is remembered as
    // used.
    EXPECT_EQ(GameData::firstPurchase, std::vector<std::string>{"FreeBlessing"});
    EXPECT_FALSE(mgr->_freeButton[2]->Click()); // hidden: nothing happens
}

// Sets up the speed boost with its two buttons, an ad service and the game's clock component.
class BoostManagerTest : public GameFixture {
protected:
    BoostManager* Make() {
        engine::Object& root = Scene();
        ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        clockObj = root.CreateChild("Clock")->AddComponent<DateTimeManager>();
        auto* boost = root.CreateChild("Boost")->AddComponent<BoostManager>();
        boost->_adManager = ads;
        boost->_timeManager = clockObj;
        boost->_speedGameButton = root.CreateChild("Speed")->AddComponent<engine::ui::Button>();
        boost->_freeButton = root.CreateChild("Free")->AddComponent<engine::ui::Button>();
        return boost;
    }
    RewardAdService* ads = nullptr;
    DateTimeManager* clockObj = nullptr;
};

TEST_F(BoostManagerTest, BoostDoublesTheRelicSpeedAndEndsAfterTenMinutes) {
    BoostManager* b = Make();
    Step(1.0 / 60);
    // The boost multiplies the speed the player already has: 1.5 becomes 3 while it runs and goes
    // back to 1.5 afterwards, not to 1.
    GameData::gameSpeed = 1.5f;
    b->_speedGameButton->Click();
    EXPECT_EQ(GameData::boost.speedBoost, 600);
    EXPECT_EQ(GameData::firstPurchase, std::vector<std::string>{"Speed_Up"});
    Step(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 3.0f);
    // Together with the second above this makes 601 s, one more than the boost lasts.
    Step(600);
    EXPECT_EQ(GameData::boost.speedBoost, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.5f);
}

TEST_F(BoostManagerTest, DuringTheDeathFreezeTheBoostCountsButTheScaleStaysZero) {
    Make();
    Step(1.0 / 60);
    GameData::boost.speedBoost = 100;
    engine::Time::timeScale = 0;
    Step(10);
    // The countdown runs on real time: ten seconds take 100 to about 90 even though scaled time
    // stands still. The tolerance of 1 allows for where the second falls.
    EXPECT_NEAR(GameData::boost.speedBoost, 90, 1);
    // A running boost must not write its own scale over the freeze, or the game would start moving
    // again.
    EXPECT_EQ(engine::Time::timeScale, 0);
}

// While the boost runs the button shows it running, not the free offer; once it ends the
// offer is back for the rest of the session.
TEST_F(BoostManagerTest, TheFreeOfferStepsAsideWhileTheBoostRunsAndHidesAfterTheNextStart) {
    BoostManager* b = Make();
    Step(1.0 / 60);
    EXPECT_TRUE(b->_freeButton->Click());
    Step(5);
    EXPECT_FALSE(b->_freeButton->object()->activeSelf());
    EXPECT_FALSE(b->_freeButton->Click());
    EXPECT_FALSE(b->_speedGameButton->Click()); // already running: asks for nothing
    EXPECT_NEAR(GameData::boost.speedBoost, 595, 1);
    // Five seconds have already passed, so this brings the total to 601 and ends the boost.
    Step(596);
    ASSERT_EQ(GameData::boost.speedBoost, 0);
    EXPECT_TRUE(b->_freeButton->Click());
    EXPECT_EQ(GameData::boost.speedBoost, 600);
    // Next start: the marker hides the free button.
    engine::SceneManager::Reset();
    // The old scene is cleared before the new one is built, and b must not be used after this.
    // GameData is kept, so the marker from the first click carries over as it would from a save.
    engine::Object::FlushDestroyed();
    BoostManager* again = Make();
    Step(1.0 / 60);
    EXPECT_FALSE(again->_freeButton->object()->activeSelf());
}

} // namespace
