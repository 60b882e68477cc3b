// Rewarded placements: synchronous completion, broadcast to every listener.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "placements/RewardAdService.h"

namespace {

// Records what the listeners of one ad service hear in shared counters and an order log, then
// compares these right after the request, with no frame stepped in between. Service() builds a new
// child object and component at each call, so a test calls it once and keeps the reference; a
// second call would give a service without the listeners.
class RewardAdServiceTest : public GameFixture {
protected:
    RewardAdService& Service() { return *Scene().CreateChild("Ads")->AddComponent<RewardAdService>(); }
};

TEST_F(RewardAdServiceTest, CompletesInsideTheRequestAndEveryListenerHearsEveryId) {
    RewardAdService& ads = Service();
    int idleBonus = 0, watchCount = 0, scorePoints = 0;
    std::vector<std::string> order;
    // The feature that owns the id acts on it only; the counters act on every id.
    ads.completeEvent += [&](const std::string& id) {
        order.push_back("idle");
        if (id == "X2_Idle_Reward") ++idleBonus;
    };
    ads.completeEvent += [&](const std::string&) {
        order.push_back("quests");
        ++watchCount;
    };
    ads.completeEvent += [&](const std::string&) {
        order.push_back("score");
        ++scorePoints;
    };
    ads.ShowReward("X2_Idle_Reward");
    EXPECT_EQ(idleBonus, 1);
    EXPECT_EQ(watchCount, 1);
    EXPECT_EQ(scorePoints, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"idle", "quests", "score"}));
    EXPECT_EQ(ads.currentId(), "X2_Idle_Reward");
    // An id nobody owns still counts for the counters.
    ads.ShowReward("Nobody_Owns_This");
    EXPECT_EQ(idleBonus, 1);
    EXPECT_EQ(watchCount, 2);
    EXPECT_EQ(scorePoints, 2);
}

TEST_F(RewardAdServiceTest, TwoListenersOfOneIdBothActAndARequestInsideACompletionNests) {
    RewardAdService& ads = Service();
    std::vector<std::string> seen;
    ads.completeEvent += [&](const std::string& id) {
        seen.push_back("a:" + id);
        // The nested request runs to its end here, before the second listener has heard the outer
        // id, so both Speed_Up_Boost entries land between the two for Spin_Roulette. The id check
        // stops the recursion: the inner completion also enters this listener.
        if (id == "Spin_Roulette") ads.ShowReward("Speed_Up_Boost");
    };
    ads.completeEvent += [&](const std::string& id) { seen.push_back("b:" + id); };
    ads.ShowReward("Spin_Roulette");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"a:Spin_Roulette", "a:Speed_Up_Boost", "b:Speed_Up_Boost", "b:Spin_Roulette"}));
}

} // namespace
