// The shop's free gifts: one free take and three placement takes a day, the cooldown after
// each placement take, the daily refill, and saved entries from another row.
#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/FreeItemButton.h"
#include "placements/FreePurchaseManager.h"
#include "placements/RewardAdService.h"
#include "ui/NotificationItem.h"

namespace {

// Builds the gifts by hand, without the shop's scene. The order matters: Make creates the manager,
// AddGift adds rows to it, and Init then reads the saved entries for those rows. Time moves only
// when a test raises the clock's events.
class FreePurchaseManagerTest : public GameFixture {
protected:
    // The data index is the gift's place in GameData::freePurchase, and reload is its cooldown in
    // seconds.
    FreeItemButton& AddGift(int dataIndex, int gems, const char* adId, int reload) {
        engine::Object* row = Scene().CreateChild("Gift" + std::to_string(dataIndex));
        auto* g = row->AddComponent<FreeItemButton>();
        g->_dataIndex = dataIndex;
        g->_rwCount = gems;
        g->_adId = adId;
        g->_reload = reload;
        g->_freeButton = row->CreateChild("Free")->AddComponent<engine::ui::Button>();
        g->_freeBadge = row->CreateChild("FreeBadge")->AddComponent<NotificationItem>();
        g->_adButton = row->CreateChild("Watch")->AddComponent<engine::ui::Button>();
        g->_adText = row->CreateChild("Label")->AddComponent<engine::ui::Text>();
        g->_adBadge = row->CreateChild("WatchBadge")->AddComponent<NotificationItem>();
        manager->_items.push_back(g);
        return *g;
    }
    void Make() {
        engine::Object* clockObj = Scene().CreateChild("Clock");
        // The clock's object is inactive. Seconds and day changes come from the Raise calls in the
        // tests.
        clockObj->SetActive(false);
        clockMgr = clockObj->AddComponent<DateTimeManager>();
        ads = Scene().CreateChild("Ads")->AddComponent<RewardAdService>();
        manager = Scene().CreateChild("Free")->AddComponent<FreePurchaseManager>();
        manager->_clock = clockMgr;
        manager->_adService = ads;
    }
    void Tick(int seconds) {
        // One event per second, as the cooldown counts events and not elapsed time.
        for (int i = 0; i < seconds; ++i) clockMgr->everySecondEvent.Raise();
    }
    DateTimeManager* clockMgr = nullptr;
    RewardAdService* ads = nullptr;
    FreePurchaseManager* manager = nullptr;
};

TEST_F(FreePurchaseManagerTest, ADayGivesOneFreeTakeAndThreeMoreThroughThePlacement) {
    Make();
    FreeItemButton& g = AddGift(0, 10, "Free_Gems_Test", 600);
    manager->Init();
    // The day change hands out the three placement takes. A new entry starts with none.
    clockMgr->dayInGameEvent.Raise();
    EXPECT_TRUE(g._freeButton->object()->activeSelf());
    EXPECT_TRUE(g._freeBadge->isOn());
    EXPECT_EQ(g._adText->text, "3/3");
    ASSERT_TRUE(g._freeButton->Click());
    EXPECT_FALSE(g._freeButton->object()->activeSelf());
    EXPECT_FALSE(g._freeBadge->isOn());
    for (int take = 0; take < 3; ++take) {
        SCOPED_TRACE(take);
        ASSERT_TRUE(g._adButton->Click());
        EXPECT_FALSE(g._adButton->interactable);
        EXPECT_FALSE(g._adBadge->isOn());
        // Ends the 600 s cooldown exactly, so the next click in the loop is accepted. After the
        // third take the cooldown is over as well, and the button stays off only because no takes
        // are left.
        Tick(600);
    }
    // One free take and three placement takes of 10 gems each.
    EXPECT_EQ(GameData::currency.gems, 40);
    // The fourth is refused.
    EXPECT_FALSE(g._adButton->interactable);
    EXPECT_EQ(g._adText->text, "0/3");
    // Called directly to get past the disabled button: the limit has to hold in the method too.
    g.WatchAd();
    EXPECT_EQ(GameData::currency.gems, 40);
    EXPECT_EQ(GameData::freePurchase[0].adCount, 0);
}

TEST_F(FreePurchaseManagerTest, ThePlacementCooldownCountsDownOnTheTickAndANewDayEndsIt) {
    Make();
    FreeItemButton& g = AddGift(0, 10, "Free_Gems_Test", 600);
    manager->Init();
    clockMgr->dayInGameEvent.Raise();
    g._adButton->Click();
    EXPECT_EQ(g._adText->text, "10:00");
    Tick(1);
    EXPECT_EQ(g._adText->text, "09:59");
    // 1 + 598 seconds leave one of the 600, and the button is still off at that point.
    Tick(598);
    EXPECT_EQ(g._adText->text, "00:01");
    EXPECT_FALSE(g._adButton->interactable);
    // The free gift is taken as well, so that the day change has something to give back. The
    // change comes with a second of cooldown left and clears it.
    g._freeButton->Click();
    clockMgr->dayInGameEvent.Raise();
    EXPECT_EQ(g._adText->text, "3/3");
    EXPECT_TRUE(g._adButton->interactable);
    EXPECT_TRUE(g._adBadge->isOn());
    EXPECT_TRUE(g._freeButton->object()->activeSelf());
}

TEST_F(FreePurchaseManagerTest, EachGiftActsOnItsOwnPlacementOnly) {
    Make();
    FreeItemButton& a = AddGift(0, 10, "Free_A", 600);
    FreeItemButton& b = AddGift(1, 25, "Free_B", 900);
    manager->Init();
    clockMgr->dayInGameEvent.Raise();
    // Only the second gift pays its 25 gems, loses a take and starts its own 900 s cooldown. The
    // reward shown next belongs to neither gift and must leave both alone.
    b._adButton->Click();
    ads->ShowReward("X2_Idle_Reward");
    EXPECT_EQ(GameData::currency.gems, 25);
    EXPECT_EQ(GameData::freePurchase[0].adCount, 3);
    EXPECT_EQ(GameData::freePurchase[1].adCount, 2);
    EXPECT_EQ(GameData::freePurchase[1].reload, 900);
    EXPECT_EQ(a._adText->text, "3/3");
}

TEST_F(FreePurchaseManagerTest, SavedEntriesAreKeptLengthenedAndReadWithinTheDaysAllowance) {
    // The free gift is already taken, and the count and cooldown are far too large. They are cut
    // to what the gift allows: 99 takes become 3, and the cooldown becomes 600 s.
    GameData::freePurchase = {{true, 99, 2000000000}};
    Make();
    FreeItemButton& a = AddGift(0, 10, "Free_A", 600);
    // Index 2 with a single saved entry makes Init lengthen the list to three. Entry 1 is filled
    // in although no gift uses it.
    FreeItemButton& b = AddGift(2, 10, "Free_C", 600);
    manager->Init();
    ASSERT_EQ(GameData::freePurchase.size(), 3u);
    EXPECT_TRUE(GameData::freePurchase[0].isBuy);
    EXPECT_FALSE(a._freeButton->object()->activeSelf());
    EXPECT_EQ(GameData::freePurchase[0].adCount, 3);
    EXPECT_EQ(a._adText->text, "10:00") << "the cooldown is its gift's at most";
    Tick(600);
    EXPECT_EQ(a._adText->text, "3/3");
    // A new game's entries wait for the first day change.
    EXPECT_EQ(b._adText->text, "0/3");
    // A fresh entry counts as not yet taken, so the free gift is on offer before any day change
    // while the placement takes are still 0.
    EXPECT_TRUE(b._freeButton->object()->activeSelf());
    a._adButton->Click();
    EXPECT_EQ(GameData::freePurchase[0].adCount, 2);
}

TEST_F(FreePurchaseManagerTest, AGiftWithoutASavedEntryOffersNothing) {
    Make();
    // No entry can have index -1, so the day change, the direct call and a reward with the
    // matching id all have to stop before they touch the list.
    FreeItemButton& g = AddGift(-1, 10, "Free_A", 600);
    manager->Init();
    clockMgr->dayInGameEvent.Raise();
    EXPECT_FALSE(g._freeButton->object()->activeSelf());
    EXPECT_FALSE(g._adButton->interactable);
    g.GetFree();
    ads->ShowReward("Free_A");
    EXPECT_EQ(GameData::currency.gems, 0);
}

} // namespace
