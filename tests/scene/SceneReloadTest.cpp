// Reloading the main scene (a restart control) leaves nothing behind that the game-wide
// hub could call: run under the sanitizers, a listener of a destroyed manager would crash.
#include <gtest/gtest.h>

#include "MemoryHost.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "scene/Scenes.h"

namespace {

TEST(SceneReloadTest, TheMainSceneCanBeLoadedAgainAndTheHubStillWorks) {
    MemoryHost game(/*autoplay=*/true);
    ASSERT_TRUE(game.StartMain());
    scene::GameHost& host = game.host;
    game.Run(600);
    const size_t coinListeners = EventManager::CoinsChange.Count();
    const size_t currencyListeners = EventManager::SetCurrency.Count();

    engine::SceneManager::LoadScene(scene::kMainScene);
    game.Run(600);
    ASSERT_TRUE(host.mainSceneReady());
    // The new scene's managers listen; the old ones are gone from the hub.
    EXPECT_EQ(EventManager::CoinsChange.Count(), coinListeners);
    EXPECT_EQ(EventManager::SetCurrency.Count(), currencyListeners);
    EventManager::AddCoins(1000, true);
    EventManager::AddGems(5, true);
    EventManager::ChangePower.Raise(100, 10);
    EventManager::ShowReward.Raise("coin", 3);
    game.Run(600);
    host.Quit();
}

} // namespace
