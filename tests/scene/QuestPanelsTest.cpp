// The quests in the real main scene: the claim that opens a feature waiting on the quest
// line, and the rewarded placements of every feature counting for the daily quests.
#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "quests/DailyQuest.h"

namespace {

class QuestPanelsTest : public MainSceneFixture {
protected:
    static constexpr const char* kMastery = "Canvas/Panels/PowerUpsPanel/Content/MasteryButton";
};

TEST_F(QuestPanelsTest, ClaimingTheSixthQuestOpensMasteryAtOnce) {
    openFeatures = false;
    // The sixth quest raises Recovery to 3; the save already has it there.
    Boot(R"({"sLevel":{"wave":0,"level":3,"difficulty":0},"sQuestData":{"qNumber":5,"killCount":0,"daily":[]},)"
         R"("sPwData":{"pwItemsLvl":[0,0,3,0,0,0,0,0]}})");
    ASSERT_NE(Find(kMastery), nullptr);
    EXPECT_FALSE(Find(kMastery)->activeInHierarchy());
    auto* claim = Get<engine::ui::Button>("Canvas/QuestBanner/Claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(Get<engine::ui::Text>("Canvas/QuestBanner/Claim/Label")->text, "CLAIM");
    EXPECT_EQ(Tap(*claim), claim);
    host->Frame(kFrame);
    EXPECT_EQ(GameData::questData.qNumber, 6);
    EXPECT_TRUE(Find(kMastery)->activeInHierarchy());
    EXPECT_EQ(Get<engine::ui::Text>("Canvas/QuestBanner/Name")->text, "QUEST 7");
}

TEST_F(QuestPanelsTest, EveryFeaturesPlacementCountsForTheWatchQuest) {
    Boot();
    auto* ads = host->root()->GetComponentInChildren<RewardAdService>(true);
    auto* daily = host->root()->GetComponentInChildren<quests::DailyQuest>(true);
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(daily, nullptr);
    const std::vector<int> watch = daily->GetIndex(quests::DailyQuest::QuestType::watchAd);
    ASSERT_FALSE(watch.empty());
    const int before = GameData::questData.daily[static_cast<size_t>(watch[0])].count;
    for (const char* id : {"X2_Idle_Reward", "Spin_Roulette", "Speed_Up_Boost", "research_skip", "nobody's"})
        ads->ShowReward(id);
    EXPECT_EQ(GameData::questData.daily[static_cast<size_t>(watch[0])].count, before + 5);
}

} // namespace
