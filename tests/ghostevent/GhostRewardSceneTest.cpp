// The ghost event's reward pages in the real main scene: a battle's result reaches the event
// quests, and the hub knows its roulette and quests.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "core/GameData.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostQuestItem.h"
#include "ghostevent/GhostQuestManager.h"

namespace {

using namespace ghostevent;

class GhostRewardSceneTest : public MainSceneFixture {};

TEST_F(GhostRewardSceneTest, ANightsResultReachesTheQuestsOfItsLevelOnly) {
    Boot();
    auto* hub = host->root()->GetComponentInChildren<GhostEventManager>(true);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->roulette(), nullptr);
    ASSERT_NE(hub->qManager(), nullptr);
    ASSERT_TRUE(hub->isOpenEvent());
    // A night with the shrine whole: four stars, and its kills and ten points a health point.
    GhostFinishManager& finish = *hub->fManager();
    finish.ResetCounter();
    hub->data()->level = 0;
    hub->data()->score = 3000;
    hub->data()->baseHealth = 1000;
    finish.Finish(false);
    GhostQuestManager& quests = *hub->qManager();
    int achieved = 0;
    for (const GhostQuestItem* q : quests._items) {
        SCOPED_TRACE(q->Description());
        if (q->_level == 0) {
            EXPECT_EQ(q->state(), GhostQuestItem::achieved);
            ++achieved;
        } else {
            EXPECT_EQ(q->state(), GhostQuestItem::open);
        }
    }
    EXPECT_EQ(achieved, 3) << "two star quests and a point quest on the first level";
    EXPECT_TRUE(quests.anyClaimable());
    // The next night, on the second level, too weak for its quests: they stay open.
    finish.ResetCounter();
    hub->data()->level = 1;
    hub->data()->baseHealth = 300;
    finish.Finish(false);
    for (const GhostQuestItem* q : quests._items) {
        if (q->_level == 1) {
            EXPECT_EQ(q->state(), GhostQuestItem::open) << q->Description();
        }
    }
}

} // namespace
