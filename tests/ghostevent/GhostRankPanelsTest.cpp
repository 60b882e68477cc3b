// The leaderboard in the real main scene on a damaged save: the saved board is held to the
// authored cast and to sane values, and the RANK page opens and ranks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "MainSceneFixture.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/LeaderBordManager.h"
#include "ghostevent/LeaderItem.h"

namespace {

using ghostevent::LeaderBordManager;

class GhostRankPanelsTest : public MainSceneFixture {
protected:
    LeaderBordManager& Board() const { return *host->root()->GetComponentInChildren<LeaderBordManager>(true); }
};

TEST_F(GhostRankPanelsTest, ADamagedSavedBoardIsHeldToTheCastAndThePageStillRanks) {
    now = "2026-12-22T10:00:00Z";
    // Too long, with scores beyond a float, huge and negative, and timers far out of range.
    const char* scores[] = {"1e40", "-5", "3.3e38", "1e39", "12.5"};
    std::string list = "[";
    for (int i = 0; i < 30; ++i) {
        if (i) list += ",";
        list += std::string(R"({"score":)") + scores[i % 5] + R"(,"timeToUpdate":)" +
                (i % 2 ? "-2000000000" : "2000000000") + R"(,"time":)" + (i % 3 ? "7" : "2147483647") + "}";
    }
    list += "]";
    const std::string save =
        R"({"sLevel":{"wave":0,"level":25,"difficulty":0},"sQuestData":{"qNumber":6,"killCount":0,"daily":[]},)"
        R"("sGEData":{"eventTime":46380.5,"leaders":)" +
        list + "}}";
    Boot(save);
    // The page opens on it and shows the ranking; the rivals gain on.
    ASSERT_NE(Tap(*Get<engine::ui::Button>("Canvas/GhostEventButton")), nullptr);
    Step(0.3);
    Step(5);
    const auto& saved = GameData::gEData()->leaders;
    ASSERT_EQ(saved.size(), Board().leaders().size());
    for (size_t j = 1; j < saved.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(std::isfinite(saved[j].score));
        EXPECT_GE(saved[j].score, 0);
        EXPECT_LE(saved[j].score, LeaderBordManager::kMaxScore);
        EXPECT_GE(saved[j].timeToUpdate, 0);
        EXPECT_LE(saved[j].timeToUpdate, saved[j].time);
        EXPECT_GE(saved[j].time, 900);
        EXPECT_LE(saved[j].time, 2700);
    }
    EXPECT_EQ(Board().sort().size(), saved.size());
    EXPECT_FALSE(Board()._positionText->text.empty());
    EXPECT_FALSE(Board()._items.front()->_nameText->text.empty());
}

} // namespace
