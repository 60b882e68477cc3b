// The shop's gift hero in the real main scene, pressed as a finger would: the badges, the
// panel opened from the shop, the claim, the pop-up naming the hero, and the entry gone at
// the next start.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "placements/GiftHeroPanel.h"

namespace {

using engine::ui::Button;

class ShopPanelsTest : public MainSceneFixture {
protected:
    GiftHeroPanel* Gift() { return Get<GiftHeroPanel>("Managers/FreePurchaseManager"); }
    Button* Entry() { return Get<Button>("Canvas/Panels/ShopPanel/GiftHeroButton"); }
    engine::Object* Panel() { return Gift()->_receiveButton->object()->parent(); }
    // Today's free gem takes used up, so that only the gift hero can hold the tab's badge.
    void UseUpFreeGems() {
        for (FreePurchase& p : GameData::freePurchase) {
            p.isBuy = true;
            p.adCount = 0;
        }
        Step(1.1);
    }
    bool TabBadge() { return Find("Canvas/BottomBar/ShopTab/Badge/Dot")->activeSelf(); }
};

TEST_F(ShopPanelsTest, TheGiftHeroIsClaimedFromItsPanelAndThePopUpNamesIt) {
    Boot();
    UseUpFreeGems();
    ASSERT_NE(Gift(), nullptr);
    EXPECT_TRUE(TabBadge()) << "the gift hero waits";
    Tap(*Get<Button>("Canvas/BottomBar/ShopTab"));
    ASSERT_TRUE(Entry()->object()->activeInHierarchy());
    EXPECT_TRUE(Entry()->object()->Find("Badge")->activeSelf());
    ASSERT_EQ(Tap(*Entry()), Entry());
    ASSERT_TRUE(Panel()->activeInHierarchy());
    EXPECT_EQ(Panel()->Find("Look/Name")->GetComponent<engine::ui::Text>()->text, "Thorn");
    EXPECT_EQ(Panel()->Find("Look/Icon")->GetComponent<engine::ui::Image>()->sprite, "hero_4");
    Button* claim = Gift()->_receiveButton;
    ASSERT_EQ(Tap(*claim), claim);
    EXPECT_TRUE(GameData::heroes()[4].isOpen);
    EXPECT_FALSE(Panel()->activeSelf()) << "the panel closes on the claim";
    EXPECT_FALSE(Entry()->object()->activeSelf());
    EXPECT_FALSE(TabBadge());
    EXPECT_EQ(Get<engine::ui::Text>("Canvas/Popups/RewardPopup/Panel/Count")->text, "Thorn joins you");
    EXPECT_EQ(Get<engine::ui::Image>("Canvas/Popups/RewardPopup/Panel/Icon")->sprite, "hero_4");

    // The next start finds the hero owned: nothing of the gift shows again.
    host->Quit();
    const std::string save = prefs.values["auto"];
    host.reset();
    scene::ResetGameStatics();
    Boot(save);
    UseUpFreeGems();
    EXPECT_FALSE(Entry()->object()->activeSelf());
    EXPECT_FALSE(TabBadge());
}

TEST_F(ShopPanelsTest, TheEntryAndThePanelLieOnTheCanvasClearOfTheShopsOwnWidgets) {
    Boot();
    Tap(*Get<Button>("Canvas/BottomBar/ShopTab"));
    Tap(*Entry());
    std::vector<engine::ui::Widget*> widgets;
    Panel()->GetComponentsInChildren<engine::ui::Widget>(widgets, true);
    Entry()->object()->GetComponentsInChildren<engine::ui::Widget>(widgets, true);
    ASSERT_GE(widgets.size(), 10u);
    for (engine::ui::Widget* w : widgets) EXPECT_TRUE(OnCanvas(*w));
    // The entry sits in the title band: above the first gift, and leaving the panel's close
    // button free to press.
    const engine::Rect entry = engine::ui::Pointer::VisibleRect(*Entry());
    const engine::Rect first =
        engine::ui::Pointer::VisibleRect(*Get<engine::ui::Text>("Canvas/Panels/ShopPanel/Content/FreeTitle"));
    EXPECT_LE(entry.y + entry.h, first.y);
    const engine::Rect close = engine::ui::Pointer::VisibleRect(*Get<Button>("Canvas/Panels/ShopPanel/Close"));
    EXPECT_LE(entry.x + entry.w, close.x);
}

} // namespace
