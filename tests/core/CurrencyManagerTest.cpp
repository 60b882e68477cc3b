// The main screen's counters and the reward pop-ups they drive.
#include "core/CurrencyManager.h"

#include "GameFixture.h"
#include "engine/ui/Text.h"

namespace {

class CurrencyManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object& root = Scene();
        coins = root.CreateChild("Coins")->AddComponent<engine::ui::Text>();
        gems = root.CreateChild("Gems")->AddComponent<engine::ui::Text>();
        container = root.CreateChild("Popups");
        engine::Object* obj = root.CreateChild("Currencies");
        // Kept inactive until the texts, the callbacks and the balances are in place, so that the
        // component finds them when it is switched on.
        obj->SetActive(false);
        cm = obj->AddComponent<CurrencyManager>();
        cm->_coinsText = coins;
        cm->_gemsText = gems;
        cm->_mainPopupContainer = container;
        // Both callbacks write to one list with a prefix, so a test sees the route and the order
        // of the pop-ups together.
        cm->showMainReward = [this](const std::string& icon, int n) { shown.push_back("main " + icon + " " + std::to_string(n)); };
        cm->showSecondaryReward = [this](const std::string& icon, int n) { shown.push_back("second " + icon + " " + std::to_string(n)); };
        GameData::currency = {1234.5, 7, 0, 0};
        obj->SetActive(true);
    }
    engine::ui::Text* coins = nullptr;
    engine::ui::Text* gems = nullptr;
    engine::Object* container = nullptr;
    CurrencyManager* cm = nullptr;
    std::vector<std::string> shown;
};

TEST_F(CurrencyManagerTest, CountersShowTheBalancesFromTheStart) {
    EXPECT_EQ(coins->text, "1.23k");
    EXPECT_EQ(gems->text, "7");
    // 1234.5 + 1000 is 2234.5, shown in thousands with two decimals.
    EventManager::AddCoins(1000, true); // coins never pop up
    EXPECT_EQ(coins->text, "2.23k");
    EXPECT_TRUE(shown.empty());
}

TEST_F(CurrencyManagerTest, PresentedGemsAndRewardsPopUpWhereTheContainerAllows) {
    EventManager::AddGems(5, true);
    // Both calls add to the balance, 7 + 5 + 5 = 17, but only the one passed true pops up.
    EventManager::AddGems(5, false);
    EXPECT_EQ(gems->text, "17");
    // With the main container hidden, rewards go to the secondary pop-up instead of being lost.
    container->SetActive(false);
    EventManager::ShowReward.Raise("chest", 2);
    // The hero's number becomes part of the icon name, and the count is 0.
    EventManager::OpenHero.Raise(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"main gem 5", "second chest 2", "second hero_3 0"}));
}

} // namespace
