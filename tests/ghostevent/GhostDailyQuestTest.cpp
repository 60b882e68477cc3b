// The ghost event's daily quests on the event screen: their own placements, their badge on
// the DAILY tab, and their counting of the battle's wins.
#include <algorithm>
#include <set>

#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "ghostevent/GhostEventManager.h"
#include "placements/RewardAdService.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestItem.h"
#include "ui/NotificationItem.h"

namespace {

class GhostDailyQuestTest : public MainSceneFixture {
protected:
    void SetUp() override { Boot(); }
    quests::DailyQuest* List(bool event) const {
        std::vector<quests::DailyQuest*> lists;
        host->root()->GetComponentsInChildren<quests::DailyQuest>(lists, true);
        for (quests::DailyQuest* l : lists)
            if (l->_isEvent == event) return l;
        return nullptr;
    }
};

TEST_F(GhostDailyQuestTest, TheEventListsPlacementsAreItsOwn) {
    quests::DailyQuest* main = List(false);
    quests::DailyQuest* event = List(true);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(event, nullptr);
    std::set<std::string> mainIds;
    for (const auto& q : main->_questData) mainIds.insert(q.item->_adIndex);
    for (const auto& q : event->_questData) EXPECT_EQ(mainIds.count(q.item->_adIndex), 0u) << q.item->_adIndex;

    // Every event quest reached; a main list's placement of every id claims none of them.
    for (auto& s : GameData::gEData()->dQuest) s.count = 1000;
    for (const auto& q : event->_questData) q.item->SetData();
    auto* ads = host->root()->GetComponentInChildren<RewardAdService>(true);
    ASSERT_NE(ads, nullptr);
    for (const std::string& id : mainIds) ads->completeEvent.Raise(id);
    for (size_t i = 0; i < event->_questData.size(); ++i)
        if (event->_questData[i].ad) {
            EXPECT_FALSE(GameData::gEData()->dQuest[i].complete) << i;
        }
    // Its own placement pays it.
    for (size_t i = 0; i < event->_questData.size(); ++i)
        if (event->_questData[i].ad) {
            ads->completeEvent.Raise(event->_questData[i].item->_adIndex);
            EXPECT_TRUE(GameData::gEData()->dQuest[i].complete) << i;
        }
}

TEST_F(GhostDailyQuestTest, AReachedEventQuestLightsTheDailyTabAndTheEntry) {
    quests::DailyQuest* event = List(true);
    ASSERT_NE(event, nullptr);
    auto* entryBadge = Get<NotificationItem>("Canvas/GhostEventButton/Badge");
    ASSERT_NE(entryBadge, nullptr);
    // The entry may be lit already by another page (the event pass's first level is reached
    // at once); the daily tab is what this quest lights.
    EXPECT_FALSE(event->_notification->isOn());
    event->FinishGame(); // the first quest: one night defended
    EXPECT_TRUE(event->_notification->isOn());
    EXPECT_TRUE(entryBadge->isOn());
    const auto& lit = entryBadge->childs();
    EXPECT_NE(std::find(lit.begin(), lit.end(), event->_notification), lit.end()) << "the daily tab holds the entry on";
}

} // namespace
