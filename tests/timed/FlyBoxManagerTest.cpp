/*
 * Takes a gem box and a coin box through their round: seconds add up to a wait, a battle event
 * launches the box, a tap on it opens its banner, and the reward for the banner's placement pays
 * and takes one from the day's count in GameData::flyBox. A boss arriving launches gems and a
 * completed wave launches coins, with the gem box having the first claim on the sky. The waits
 * move only by Seconds(), while flights and banners move by Step(), so a test can advance either
 * without the other.
 */
#include "timed/FlyBoxManager.h"

#include "GameFixture.h"
#include "battle/Controll.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "timed/FlyBoxBanner.h"
#include "timed/FlyingBox.h"

namespace {

class FlyBoxManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object& root = Scene();
        ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        manager = root.CreateChild("FlyBoxes")->AddComponent<FlyBoxManager>();
        // The last argument is the box's place in GameData::flyBox: 0 for gems, 1 for coins.
        Make(manager->_gemBox, "Gem", EnumData::CurrencyType::gems, "Box_Gems", 0);
        Make(manager->_coinBox, "Coin", EnumData::CurrencyType::coins, "Box_Coins", 1);
        // A box waits spawndDelay at first and after a claim, but only spawnRepeat after a flight
        // nobody caught: 300 and 100 seconds for gems. The count is how many may be claimed in a
        // day.
        manager->_gemBox.spawndDelay = 300;
        manager->_gemBox.spawnRepeat = 100;
        manager->_gemBox.count = 2;
        manager->_coinBox.spawndDelay = 60;
        manager->_coinBox.spawnRepeat = 30;
        manager->_coinBox.count = 3;
        // The counts above must be set before these two calls, which leave flyBox at {2, 3}.
        manager->Init();
        manager->RestoreBoxes(); // the first start is a new day
    }
    void Make(FlyBoxManager::SpawnData& d, const std::string& name, EnumData::CurrencyType type, const std::string& id,
              int allowance) {
        engine::Object& root = Scene();
        engine::Object* box = root.CreateChild(name + "Box");
        auto* sprite = box->AddComponent<engine::ui::Sprite>();
        sprite->size = {60, 60};
        d.box = box->AddComponent<FlyingBox>();
        // From x -40 to x 580 is 620 units, which a speed of 310 covers in 2 seconds. So Step(0.5)
        // finds the box near x 115, well in flight, and Step(2.5) outlasts the crossing.
        d.box->_start = {-40, 200};
        d.box->_end = {580, 200};
        d.box->_speed = 310; // two seconds across
        engine::Object* panel = root.CreateChild(name + "Banner");
        // The panel starts inactive, so the tests can read its active state as "the banner is
        // open".
        panel->SetActive(false);
        d.banner = panel->AddComponent<FlyBoxBanner>();
        d.banner->_adID = id;
        d.banner->_rwType = type;
        d.banner->_count = 40;
        d.banner->_allowance = allowance;
        d.banner->_adService = ads;
        d.banner->_countText = panel->CreateChild("Count")->AddComponent<engine::ui::Text>();
        d.banner->_closeButton = panel->CreateChild("Close")->AddComponent<engine::ui::Button>();
        d.box->_banner = d.banner;
    }
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) manager->OneSecond();
    }
    bool Flies(const FlyBoxManager::SpawnData& d) const { return d.box->inFlight(); }
    // Call this only after an arrival has launched the box. It lets the box fly half a second more
    // and taps its exact position. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void Catch(FlyBoxManager::SpawnData& d) {
        Step(0.5);
        ASSERT_TRUE(Flies(d));
        Controll::getOutUiPositionEvent.Raise(d.box->object()->position());
    }

    RewardAdService* ads = nullptr;
    FlyBoxManager* manager = nullptr;
};

TEST_F(FlyBoxManagerTest, TheGemBoxFliesOnlyOnceItsWaitHasPassed) {
    EXPECT_EQ(GameData::flyBox, (std::vector<int32_t>{2, 3}));
    // An arrival at 200 of 300 seconds launches nothing but does not lose the time waited either:
    // 100 more are enough. The launch then sets the wait back to 0.
    Seconds(200);
    EventManager::BossArrived.Raise();
    EXPECT_FALSE(Flies(manager->_gemBox));
    Seconds(100);
    EventManager::BossArrived.Raise();
    EXPECT_TRUE(Flies(manager->_gemBox));
    EXPECT_EQ(manager->_gemBox.waitTime, 0);
    // Nobody taps it: it lands out of sight and the next one waits the shorter repeat.
    Step(2.5);
    EXPECT_FALSE(Flies(manager->_gemBox));
    EXPECT_EQ(manager->_gemBox.box->object()->position().x, -40);
    // 99 seconds and then one more pin the limit exactly: the repeat of 100 must be reached in
    // full.
    Seconds(99);
    EventManager::BossArrived.Raise();
    EXPECT_FALSE(Flies(manager->_gemBox));
    Seconds(1);
    EventManager::BossArrived.Raise();
    EXPECT_TRUE(Flies(manager->_gemBox));
}

TEST_F(FlyBoxManagerTest, TheGemBoxTakesTheSkyFromTheCoinBox) {
    // 300 seconds satisfy both waits, 60 for coins and 300 for gems, so either box could fly and
    // only the order of the events decides.
    Seconds(300);
    EventManager::WaveComplete.Raise();
    ASSERT_TRUE(Flies(manager->_coinBox));
    EventManager::BossArrived.Raise();
    EXPECT_TRUE(Flies(manager->_gemBox));
    EXPECT_FALSE(Flies(manager->_coinBox));
    // 50 seconds are past the coin box's repeat of 30, so only the gem box in flight can hold it
    // back. They are also short of the gem repeat of 100, which makes the later boss come too
    // early.
    Seconds(50);
    EventManager::WaveComplete.Raise(); // while the gem box flies
    EXPECT_FALSE(Flies(manager->_coinBox));
    // A boss arriving too early for a gem box still clears the coin box away.
    Step(3);
    EventManager::WaveComplete.Raise();
    ASSERT_TRUE(Flies(manager->_coinBox));
    EventManager::BossArrived.Raise();
    EXPECT_FALSE(Flies(manager->_gemBox));
    EXPECT_FALSE(Flies(manager->_coinBox));
}

TEST_F(FlyBoxManagerTest, ATapOpensTheBannerWhichPaysOnlyForItsOwnPlacement) {
    Seconds(300);
    EventManager::BossArrived.Raise();
    auto& gem = manager->_gemBox;
    Step(0.5);
    // The sprite is 60 wide, so a tap 200 to the right falls well outside it. The box has then
    // flown 0.5 seconds, and Catch adds another 0.5, still within the 2 of its crossing.
    Controll::getOutUiPositionEvent.Raise(gem.box->object()->position() + engine::Vec2{200, 0});
    EXPECT_TRUE(Flies(gem)); // a miss
    Catch(gem);
    EXPECT_FALSE(Flies(gem));
    ASSERT_TRUE(gem.banner->object()->activeSelf());
    EXPECT_EQ(gem.banner->_countText->text, "40");
    EXPECT_FALSE(gem.banner->_closeButton->object()->activeSelf());
    // The close button is hidden when the banner opens and must have appeared by 3.1 seconds.
    Step(3.1);
    EXPECT_TRUE(gem.banner->_closeButton->object()->activeSelf());

    // Other features' placements leave the banner as it is.
    for (const char* other : {"Spin_Roulette", "research_skip"}) {
        SCOPED_TRACE(other);
        // A reward for another placement must neither pay nor close the banner, and isRepeat must
        // stay set, as the box has not been claimed yet.
        ads->ShowReward(other);
        EXPECT_EQ(GameData::currency.gems, 0);
        EXPECT_TRUE(gem.banner->object()->activeSelf());
        EXPECT_TRUE(gem.banner->isRepeat);
    }
    EXPECT_EQ(GameData::flyBox[1], 3);
    EXPECT_EQ(GameData::currency.coins, 0);

    ads->ShowReward("Box_Gems");
    EXPECT_EQ(GameData::currency.gems, 40);
    EXPECT_EQ(GameData::flyBox[0], 1);
    EXPECT_FALSE(gem.banner->object()->activeSelf());
    EXPECT_FALSE(gem.banner->isRepeat); // the next wait is the long one again
    // 299 seconds are far past the repeat of 100 but one short of 300, so a box that still used
    // the shorter wait would fly here and fail the test.
    Seconds(299);
    EventManager::BossArrived.Raise();
    EXPECT_FALSE(Flies(gem));
}

TEST_F(FlyBoxManagerTest, TheCoinBoxPaysTheCoinsOfItsKillsAtTheCurrentLevel) {
    GameData::level.level = 40;
    Seconds(60);
    EventManager::WaveComplete.Raise();
    Catch(manager->_coinBox);
    // For coins the banner's _count is a number of kills, not an amount: the pay is 40 times the
    // money of one kill. This 40 is that count and only happens to equal the level set above.
    const double expected = DataCalculation::MoneyPerKill(false) * 40;
    EXPECT_EQ(manager->_coinBox.banner->_countText->text, MyString::Suffixation(expected));
    ads->ShowReward("Box_Coins");
    EXPECT_DOUBLE_EQ(GameData::currency.coins, expected);
    EXPECT_EQ(GameData::flyBox[1], 2);
}

// Each kind waits only while boxes of it remain today: after the day's last claim its wait
// stands still until the next day, whatever the other kind does.
TEST_F(FlyBoxManagerTest, TheWaitStopsWithTheLastClaimUntilTheNextDay) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop body serve both kinds; manager->*c.box picks the box
        // out of the fixture's manager.
        FlyBoxManager::SpawnData FlyBoxManager::*box;
        engine::Event<>* arrival;
        const char* placement;
        int perDay, delay;
    } cases[] = {
        {"gems", &FlyBoxManager::_gemBox, &EventManager::BossArrived, "Box_Gems", 2, 300},
        {"coins", &FlyBoxManager::_coinBox, &EventManager::WaveComplete, "Box_Coins", 3, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->RestoreBoxes();
        auto& box = manager->*c.box;
        const size_t kind = c.box == &FlyBoxManager::_gemBox ? 0 : 1;
        for (int claim = 0; claim < c.perDay; ++claim) {
            // The long delay is needed before every claim, because a claim ends the shorter
            // repeat. Only this row's own arrival event is raised, so the other box never takes
            // the sky.
            Seconds(c.delay);
            c.arrival->Raise();
            Catch(box);
            ads->ShowReward(c.placement);
        }
        EXPECT_EQ(GameData::flyBox[kind], 0);
        // With none left today, 1000 seconds must leave the wait at 0. Were they counted, the
        // first box of the next day could fly at once.
        Seconds(1000);
        EXPECT_EQ(box.waitTime, 0);
        c.arrival->Raise();
        EXPECT_FALSE(Flies(box));
        manager->RestoreBoxes();
        EXPECT_EQ(GameData::flyBox[kind], c.perDay);
        // After the restore the wait counts from 0 again and reaches exactly the delay, with
        // nothing carried over from the 1000 seconds.
        Seconds(c.delay);
        EXPECT_EQ(box.waitTime, c.delay);
    }
}

TEST_F(FlyBoxManagerTest, ADamagedSaveGivesNoMoreBoxesThanADay) {
    // The damaged values stand before Init, which holds each to the range from 0 to its daily
    // count: 1000000 becomes 2 and -5 becomes 0. A second manager is used because the fixture's
    // own has already run its Init.
    GameData::flyBox = {1000000, -5};
    auto* other = Scene().CreateChild("Other")->AddComponent<FlyBoxManager>();
    other->_gemBox.count = 2;
    other->_coinBox.count = 3;
    other->Init();
    EXPECT_EQ(GameData::flyBox, (std::vector<int32_t>{2, 0}));
    GameData::flyBox.clear();
    // Asking with an empty list gives 0 instead of reading past its end, and leaves the list with
    // its two places.
    EXPECT_EQ(FlyBoxManager::Allowance(1), 0);
    EXPECT_EQ(GameData::flyBox.size(), 2u);
}

TEST_F(FlyBoxManagerTest, TheAuthoredBoxesLoad) {
    const auto boxes = FlyBoxManager::LoadData();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1]._rwType, EnumData::CurrencyType::coins);
    // The ids must differ, since the id is what a banner matches a reward by.
    EXPECT_NE(boxes[0]._adID, boxes[1]._adID);
}

} // namespace
