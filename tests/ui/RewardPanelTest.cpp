// Reward pop-ups: the queue, the delayed tap-to-close hint, the animation, reward slots.
#include "ui/RewardPanel.h"

#include <memory>

#include "GameFixture.h"
#include "engine/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MultiRewardPanel.h"
#include "ui/RewardObject.h"

namespace {

// Exercises two reward pop-ups. The single panel queues rewards, shows the front one and moves on
// when closed, hiding once the queue is empty; each showing also starts an animation and a timer
// for the tap hint. The multi panel instead fills a fixed set of slots in one call. SetUp leaves
// the single panel inactive, so SetData has to bring it up.
class RewardPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* o = Scene().CreateChild("RewardPanel");
        panel = o->AddComponent<RewardPanel>();
        panel->_icon = o->CreateChild("Icon")->AddComponent<engine::ui::Image>();
        panel->_countText = o->CreateChild("Count")->AddComponent<engine::ui::Text>();
        panel->_tapToClose = o->CreateChild("Tap");
        auto data = std::make_shared<engine::SkeletonData>();
        // The track lengths matter to the timing test: "start" ends at 0.5 s, before the hint is
        // due at one second.
        data->tracks = {{"start", 0.5f}, {"idle", 1.0f}};
        panel->_animation = o->AddComponent<engine::SkeletonAnimation>(data);
        o->SetActive(false);
    }
    RewardPanel* panel = nullptr;
};

TEST_F(RewardPanelTest, ShowsTheFirstQueuedRewardUntilClosed) {
    panel->SetData("gem", 50);
    panel->SetData("coin", 0);
    EXPECT_TRUE(panel->object()->activeSelf());
    EXPECT_EQ(panel->_icon->sprite, "gem");
    EXPECT_EQ(panel->_countText->text, "x50");
    // The reward on screen stays in the queue until it is closed, so both entries are counted.
    EXPECT_EQ(panel->queue().size(), 2u);

    // Closing drops "gem" and shows "coin" at once, so the panel stays active until the second
    // close.
    panel->Close();
    EXPECT_TRUE(panel->object()->activeSelf());
    EXPECT_EQ(panel->_icon->sprite, "coin");
    EXPECT_EQ(panel->_countText->text, ""); // a count below 1 is not written
    panel->Close();
    EXPECT_FALSE(panel->object()->activeSelf());
    EXPECT_TRUE(panel->queue().empty());
}

TEST_F(RewardPanelTest, TapToCloseAppearsAfterASecondAndTheAnimationSettlesIntoIdle) {
    panel->SetData("gem", 1);
    EXPECT_FALSE(panel->_tapToClose->activeSelf());
    EXPECT_EQ(panel->_animation->currentTrack(), "start");
    EXPECT_FALSE(panel->_animation->looping());
    // 0.9 s is past the end of "start", so the looping "idle" is playing, but it is short of the
    // hint's one second.
    Step(0.9);
    EXPECT_FALSE(panel->_tapToClose->activeSelf());
    EXPECT_EQ(panel->_animation->currentTrack(), "idle");
    EXPECT_TRUE(panel->_animation->looping());
    // The total is now 1.1 s, past the hint's delay.
    Step(0.2);
    EXPECT_TRUE(panel->_tapToClose->activeSelf());
}

TEST_F(RewardPanelTest, ClosingBeforeTheHintCancelsIt) {
    panel->SetData("gem", 1);
    Step(0.5);
    panel->Close();
    // The hint is forced off so that a timer surviving the close would show itself by turning it
    // on during the next second.
    panel->_tapToClose->SetActive(false);
    Step(1);
    EXPECT_FALSE(panel->_tapToClose->activeSelf());
}

class MultiRewardPanelTest : public GameFixture {};

TEST_F(MultiRewardPanelTest, ShowsOneSlotPerRewardAndNoMore) {
    engine::Object* o = Scene().CreateChild("Multi");
    auto* multi = o->AddComponent<MultiRewardPanel>();
    for (int i = 0; i < 3; ++i) {
        engine::Object* s = o->CreateChild("Slot");
        auto* slot = s->AddComponent<RewardObject>();
        slot->_back = s->CreateChild("Back")->AddComponent<engine::ui::Image>();
        slot->_icon = s->CreateChild("Icon")->AddComponent<engine::ui::Image>();
        slot->_countText = s->CreateChild("Count")->AddComponent<engine::ui::Text>();
        // Slots begin hidden, so an active one proves that SetData filled it.
        s->SetActive(false);
        multi->_rwObj.push_back(slot);
    }
    RewardItem gems;
    gems._icon = "gem";
    RewardItem sword;
    sword._rwType = EnumData::RewardType::summon;
    // A summon reward takes its icon and back from _sItem, whereas the gem and hero rewards use
    // the item's own _icon.
    sword._sItem._icon = "sword_3";
    sword._sItem._back = "back_epic";
    RewardItem hero;
    hero._rwType = EnumData::RewardType::hero;
    hero._hero = 5;
    hero._icon = "hero_5";
    hero._name = "Cogg";
    // Four rewards meet three slots: the first three are shown in order and the fourth is left out
    // without failing.
    std::vector<std::pair<RewardItem, int>> rewards = {{gems, 100}, {sword, 1}, {hero, 1}, {gems, 6}};
    multi->SetData(rewards);
    for (auto* slot : multi->_rwObj) EXPECT_TRUE(slot->object()->activeSelf());
    EXPECT_FALSE(multi->_rwObj[0]->_back->object()->activeSelf()); // no back sprite
    EXPECT_EQ(multi->_rwObj[0]->_countText->text, "100");
    EXPECT_EQ(multi->_rwObj[1]->_icon->sprite, "sword_3");
    EXPECT_EQ(multi->_rwObj[1]->_back->sprite, "back_epic");
    EXPECT_EQ(multi->_rwObj[2]->_icon->sprite, "hero_5");
    EXPECT_EQ(multi->_rwObj[2]->_countText->text, "Cogg") << "a hero is named, not counted";

    // A shorter list has to switch off slots that the previous call filled, or old rewards would
    // remain visible.
    multi->SetData({{gems, 2}});
    EXPECT_TRUE(multi->_rwObj[0]->object()->activeSelf());
    EXPECT_FALSE(multi->_rwObj[1]->object()->activeSelf());

    multi->Close();
    EXPECT_FALSE(o->activeSelf());
    for (auto* slot : multi->_rwObj) EXPECT_FALSE(slot->object()->activeSelf());
}

} // namespace
