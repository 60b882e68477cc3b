// Buying power-ups: prices spent, texts, the maximum, and the power announcement.
#include "growth/PowerUpMarket.h"

#include "GameFixture.h"
#include "balance/DataCalculation.h"
#include "core/MyString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "growth/PowerUpEventSender.h"
#include "growth/PowerUpItem.h"

namespace {
using powerup::ItemType;

// Builds market rows by hand, each with its own buy button and texts, and hands them to a market.
class PowerUpMarketTest : public GameFixture {
protected:
    // Each row is also added to the list that Market() passes on, so a test has to create its rows
    // before it calls Market().
    PowerUpItem* Row(ItemType type, int maxLvl = 1000) {
        engine::Object* row = Scene().CreateChild("Row");
        auto* item = row->AddComponent<PowerUpItem>();
        item->_type = type;
        item->_maxLvl = maxLvl;
        item->_buyBtn = row->CreateChild("Buy")->AddComponent<engine::ui::Button>();
        item->_priceTxt = row->CreateChild("Price")->AddComponent<engine::ui::Text>();
        item->_lvlTxt = row->CreateChild("Lvl")->AddComponent<engine::ui::Text>();
        item->_valueTxt = row->CreateChild("Value")->AddComponent<engine::ui::Text>();
        rows.push_back(item);
        return item;
    }
    PowerUpMarket* Market() {
        engine::Object* obj = Scene().CreateChild("Market");
        // Inactive while the rows and the attack text are assigned, so the market has them when it
        // becomes active.
        obj->SetActive(false);
        auto* m = obj->AddComponent<PowerUpMarket>();
        m->_items = rows;
        m->_atkText = obj->CreateChild("Atk")->AddComponent<engine::ui::Text>();
        obj->SetActive(true);
        return m;
    }
    std::vector<PowerUpItem*> rows;
};

TEST_F(PowerUpMarketTest, BuyingAttackSpendsThePriceOfTheLevelBought) {
    PowerUpItem* atk = Row(ItemType::atk);
    Market();
    EXPECT_FALSE(atk->_buyBtn->interactable); // no coins yet
    // The price belongs to the level owned now, 0, and not to the level being bought. It is read
    // before the purchase because it changes with the level.
    const double price = DataCalculation::PowerUpPrice(ItemType::atk, 0);
    // Having exactly the price must be enough, so this catches a comparison that asks for more
    // than the price.
    EventManager::AddCoins(price, false); // exactly the price
    ASSERT_TRUE(atk->_buyBtn->interactable);
    int powerUps = 0;
    EventManager::PowerUp += [&](ItemType t) { powerUps += t == ItemType::atk; };
    EXPECT_TRUE(atk->_buyBtn->Click());
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 0);
    EXPECT_EQ(GameData::pwData().pwItemsLvl[0], 1);
    EXPECT_EQ(powerUps, 1);
    // The row shows the hero's resulting damage, so the expected text is worked out again after
    // the purchase.
    EXPECT_EQ(atk->_valueTxt->text, MyString::Suffixation(DataCalculation::PlayerDamage()));
    EXPECT_EQ(atk->_lvlTxt->text, "1");
    // The purchase left no coins, so the button has to switch itself off without another coin
    // change from outside.
    EXPECT_FALSE(atk->_buyBtn->interactable);
    EXPECT_FALSE(atk->_buyBtn->Click()); // a press on the disabled button does nothing
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 0);
}

TEST_F(PowerUpMarketTest, DamagedLevelsBuyFromZeroAndStopAtTheTop) {
    struct Case {
        int saved, after;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign applies. Negative levels count as 0 and become 1, and the highest level stays
    // where it is.
    const Case cases[] = {{-2147483647 - 1, 1}, {-5, 1}, {2147483646, 2147483647}, {2147483647, 2147483647}};
    // This market has no rows. LevelUp is called directly, so no button stands between the damaged
    // level and the purchase.
    PowerUpMarket* market = Market();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        GameData::pwData().pwItemsLvl[0] = c.saved;
        GameData::currency.coins = 1e12;
        // Taken from the saved level as it is, before LevelUp corrects it, so the price function
        // has to cope with negative levels too.
        const double price = DataCalculation::PowerUpPrice(ItemType::atk, c.saved);
        EXPECT_GT(price, 0);
        market->LevelUp(ItemType::atk);
        EXPECT_EQ(GameData::pwData().pwItemsLvl[0], c.after);
        // The price is spent in every case, including the last one, where the level cannot rise.
        EXPECT_DOUBLE_EQ(GameData::currency.coins, 1e12 - price);
    }
}

TEST_F(PowerUpMarketTest, ARowAtItsMaximumShowsMaxAndStaysDisabled) {
    PowerUpItem* spd = Row(ItemType::spd, 202);
    // Speed is stored at index 5 of the saved levels. The value equals the row's maximum, so
    // nothing is left to buy.
    GameData::pwData().pwItemsLvl[5] = 202;
    Market();
    // Plenty of coins, so the disabled button can only come from the maximum and not from a lack
    // of money.
    EventManager::AddCoins(1e12, false);
    EXPECT_EQ(spd->_lvlTxt->text, "MAX");
    EXPECT_EQ(spd->_priceTxt->text, "BOUGHT");
    EXPECT_FALSE(spd->_buyBtn->interactable);
}

// The attack row shows the hero's whole damage: growth elsewhere moves it without a level-up,
// and the next coin change shows the new figure while the price text stays.
TEST_F(PowerUpMarketTest, TheAttackValueFollowsGrowthOutsideTheMarket) {
    PowerUpItem* atk = Row(ItemType::atk);
    Market();
    const std::string before = atk->_valueTxt->text;
    const std::string price = atk->_priceTxt->text;
    GameData::boostDamage += 50;
    // A single coin is enough: the coin change itself makes the row read the damage again.
    EventManager::AddCoins(1, false);
    EXPECT_NE(atk->_valueTxt->text, before);
    EXPECT_EQ(atk->_valueTxt->text, MyString::Suffixation(DataCalculation::PlayerDamage()));
    EXPECT_EQ(atk->_priceTxt->text, price);
}

TEST_F(PowerUpMarketTest, AGainOfExactlyTheThresholdIsNotAnnounced) {
    engine::Object* obj = Scene().CreateChild("Sender");
    auto* sender = obj->AddComponent<PowerUpEventSender>();
    sender->_precentForShow = 100;
    int announced = 0;
    EventManager::ChangePower += [&](double, double) { ++announced; };
    sender->_curPwr = DataCalculation::TotalPower() / 2; // now is exactly 100 % above
    sender->OnPointerUp();
    // Dividing by 2.5 makes the current power 150 % higher than the remembered one, which is over
    // the threshold of 100. Only this second release may be announced, so the count ends at 1.
    sender->_curPwr = DataCalculation::TotalPower() / 2.5;
    sender->OnPointerUp();
    EXPECT_EQ(announced, 1);
}

} // namespace
