// The shop's gift hero: claimed once, through its button, and gone for good once the hero is
// owned, however it came.
#include "GameFixture.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "placements/GiftHeroPanel.h"
#include "ui/NotificationItem.h"

namespace {

// Sets up one panel on a bare row and listens for granted heroes. Tests fill GameData's hero list
// first and then call SetReceivedRady, which decides from that list whether the gift shows.
class GiftHeroPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Keeps every index in the order raised, so a hero granted twice would show up as a second
        // entry.
        EventManager::OpenHero += [this](int index) { opened.push_back(index); };
    }
    GiftHeroPanel& Make(int heroIndex) {
        engine::Object* row = Scene().CreateChild("GiftHero");
        panel = row->AddComponent<GiftHeroPanel>();
        panel->_heroIndex = heroIndex;
        panel->_receiveButton = row->CreateChild("Claim")->AddComponent<engine::ui::Button>();
        panel->_notification = row->CreateChild("Badge")->AddComponent<NotificationItem>();
        items = row->CreateChild("Items");
        panel->_giftItems.push_back(items);
        return *panel;
    }
    // True only when both the items and the button show. False means that at least one of them is
    // hidden.
    bool Shown() const { return items->activeSelf() && panel->_receiveButton->object()->activeSelf(); }
    GiftHeroPanel* panel = nullptr;
    engine::Object* items = nullptr;
    std::vector<int> opened;
};

TEST_F(GiftHeroPanelTest, TheClaimGrantsTheHeroOnceAndHidesThePanel) {
    GameData::SetHeroes(std::vector<HeroData>(7));
    GiftHeroPanel& p = Make(4);
    p.SetReceivedRady();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(p._notification->isOn());
    ASSERT_TRUE(p._receiveButton->Click());
    EXPECT_TRUE(GameData::heroes()[4].isOpen);
    EXPECT_EQ(opened, std::vector<int>{4});
    EXPECT_FALSE(items->activeSelf());
    EXPECT_FALSE(p._receiveButton->object()->activeSelf());
    EXPECT_FALSE(p._notification->isOn());
    // A second claim, however it is reached, grants nothing.
    EXPECT_FALSE(p._receiveButton->Click());
    // Goes around the hidden button, so the refusal has to come from the method itself.
    p.ReceiveHero();
    EXPECT_EQ(opened, std::vector<int>{4});
    // The count is static, so it belongs to all panels together.
    EXPECT_EQ(GiftHeroPanel::received, 1);
}

TEST_F(GiftHeroPanelTest, AnOwnedHeroKeepsThePanelHiddenFromTheStart) {
    std::vector<HeroData> saved(7);
    saved[4].isOpen = true;
    GameData::SetHeroes(saved);
    GiftHeroPanel& p = Make(4);
    // Ownership alone hides the panel here: the hero is open in the save and no claim has been
    // made.
    p.SetReceivedRady();
    EXPECT_FALSE(items->activeSelf());
    EXPECT_FALSE(p._receiveButton->object()->activeSelf());
    EXPECT_FALSE(p._notification->isOn());
}

TEST_F(GiftHeroPanelTest, AShortSavedHeroListReadsAsNotOwnedAndTheClaimGrowsIt) {
    // Index 4 lies past the end of a list of two. Reading it must count as not owned, and the
    // claim has to lengthen the list to at least five before it marks the hero.
    GameData::SetHeroes(std::vector<HeroData>(2));
    GiftHeroPanel& p = Make(4);
    p.SetReceivedRady();
    EXPECT_TRUE(Shown());
    p.ReceiveHero();
    ASSERT_GE(GameData::heroes().size(), 5u);
    EXPECT_TRUE(GameData::heroes()[4].isOpen);
}

TEST_F(GiftHeroPanelTest, TheHeroJoiningSomeOtherWayTakesTheGiftWithIt) {
    GameData::SetHeroes(std::vector<HeroData>(7));
    GiftHeroPanel& p = Make(4);
    p.SetReceivedRady();
    EventManager::AddHero(3);
    EXPECT_TRUE(Shown()) << "another hero leaves the gift waiting";
    // The panel hears of the hero's arrival and hides without another SetReceivedRady call.
    EventManager::AddHero(4);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(p._notification->isOn());
    // The hero came another way, so it is not counted as a claim.
    EXPECT_EQ(GiftHeroPanel::received, 0);
}

} // namespace
