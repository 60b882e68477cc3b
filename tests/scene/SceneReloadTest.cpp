// Reloading the main scene (a restart control) leaves nothing behind that the game-wide
// hub could call: run under the sanitizers, a listener of a destroyed manager would crash.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "scene/GameHost.h"
#include "scene/Scenes.h"
#include "scene/TestHost.h"

namespace {

TEST(SceneReloadTest, TheMainSceneCanBeLoadedAgainAndTheHubStillWorks) {
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    scene::GameHost host(TestHostConfig(prefs, sink));
    host.Start();
    for (int i = 0; i < 600 && !host.mainSceneReady(); ++i) host.Frame(1.0f / 60);
    ASSERT_TRUE(host.mainSceneReady());
    for (int i = 0; i < 600; ++i) host.Frame(1.0f / 60);
    const size_t coinListeners = EventManager::CoinsChange.Count();
    const size_t currencyListeners = EventManager::SetCurrency.Count();

    engine::SceneManager::LoadScene(scene::kMainScene);
    for (int i = 0; i < 600; ++i) host.Frame(1.0f / 60);
    ASSERT_TRUE(host.mainSceneReady());
    // The new scene's managers listen; the old ones are gone from the hub.
    EXPECT_EQ(EventManager::CoinsChange.Count(), coinListeners);
    EXPECT_EQ(EventManager::SetCurrency.Count(), currencyListeners);
    EventManager::AddCoins(1000, true);
    EventManager::AddGems(5, true);
    EventManager::ChangePower.Raise(100, 10);
    EventManager::ShowReward.Raise("coin", 3);
    for (int i = 0; i < 600; ++i) host.Frame(1.0f / 60);
    host.Quit();
}

} // namespace
