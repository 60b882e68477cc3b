// The ghost-coin exchange on a plain scene: the amount's steps and bounds, the send, its
// report, the badge, and coins spent elsewhere while an amount is chosen.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/ChangeCurrencyManager.h"
#include "ui/NotificationItem.h"

namespace {

using CT = EnumData::CurrencyType;
using engine::ui::Button;

// Builds the exchange by hand from bare buttons, texts and a badge, so a test can press it through
// Click or call its methods directly. Both routes end in the same places: the chosen amount in
// pointBuf, the two balances in GameData, and the reports in the sink.
class ChangeCurrencyManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The sink belongs to the fixture, so each test counts its reports from none.
        engine::Services::SetAnalytics(&sink);
        engine::Object& s = Scene();
        auto button = [&s](const char* name) { return s.CreateChild(name)->AddComponent<Button>(); };
        m = s.CreateChild("Exchange")->AddComponent<ghostevent::ChangeCurrencyManager>();
        m->_plusOne = button("+1");
        m->_plusTen = button("+10");
        m->_minusTen = button("-10");
        m->_minusOne = button("-1");
        m->_sendButton = button("send");
        m->_amountText = s.CreateChild("amount")->AddComponent<engine::ui::Text>();
        m->_balanceText = s.CreateChild("balance")->AddComponent<engine::ui::Text>();
        m->_notification = s.CreateChild("badge")->AddComponent<NotificationItem>();
        // Init comes last, once every widget field is set. The first test checks the state right
        // after it: with no coins the badge is off and +1 cannot be pressed.
        m->Init();
    }
    static int Coins() { return GameData::GetCurrency(CT::ghostCoin); }
    static int PassPoints() { return GameData::GetCurrency(CT::ghostPassPoint); }
    engine::MemoryAnalyticsSink sink;
    ghostevent::ChangeCurrencyManager* m = nullptr;
};

TEST_F(ChangeCurrencyManagerTest, TwentyFiveCoinsTenAtATimeThenBackTenAndSend) {
    EXPECT_FALSE(m->_notification->isOn());
    EXPECT_FALSE(m->_plusOne->interactable);
    EventManager::AddCurrency(CT::ghostCoin, 25, false);
    EXPECT_TRUE(m->_notification->isOn());
    EXPECT_EQ(m->_balanceText->text, "x25");
    m->OpenPanel();
    EXPECT_FALSE(m->_sendButton->interactable);
    // The third press would make 30, so it is held to the 25 coins owned.
    const int expected[] = {10, 20, 25};
    for (int e : expected) {
        m->_plusTen->Click();
        EXPECT_EQ(m->pointBuf(), e);
        EXPECT_EQ(m->_amountText->text, std::to_string(e));
    }
    EXPECT_FALSE(m->_plusTen->interactable);
    EXPECT_FALSE(m->_plusOne->interactable);
    // A step down subtracts from the amount as it stands: 25 - 10 gives 15, not 20. That leaves
    // room below the balance, so +1 can be pressed again.
    m->_minusTen->Click();
    EXPECT_EQ(m->pointBuf(), 15);
    EXPECT_TRUE(m->_plusOne->interactable);
    m->_sendButton->Click();
    // The exchange is one for one: 25 - 15 leaves 10 coins and adds 15 pass points.
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(PassPoints(), 15);
    EXPECT_EQ(m->pointBuf(), 0);
    EXPECT_EQ(m->_amountText->text, "0");
    EXPECT_FALSE(m->_sendButton->interactable);
    EXPECT_EQ(m->_balanceText->text, "x10");
    const auto reports = sink.Named("GE_bottle");
    ASSERT_EQ(reports.size(), 1u);
    const auto& p = reports[0]->params;
    // The first three parameters are checked by position, so their order matters; more may follow
    // them.
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[0].key, "state");
    EXPECT_EQ(p[0].text, "spend");
    EXPECT_EQ(p[1].key, "source");
    EXPECT_EQ(p[1].text, "send_button");
    EXPECT_EQ(p[2].key, "count");
    EXPECT_EQ(p[2].kind, engine::AnalyticsParam::Kind::integer);
    EXPECT_EQ(p[2].integer, 15);
}

TEST_F(ChangeCurrencyManagerTest, TheAmountStaysBetweenNothingAndTheBalance) {
    EventManager::AddCurrency(CT::ghostCoin, 3, false);
    m->_minusOne->Click(); // nothing chosen: stays 0
    EXPECT_EQ(m->pointBuf(), 0);
    // AddPoints goes round the buttons, so the bound has to hold in the method itself and not just
    // through a disabled button.
    m->AddPoints(-10);
    EXPECT_EQ(m->pointBuf(), 0);
    m->AddPoints(1);
    m->AddPoints(1);
    // 1 + 1 + 10 would be 12; the balance of 3 holds it.
    m->AddPoints(10);
    EXPECT_EQ(m->pointBuf(), 3);
    m->AddPoints(-1);
    EXPECT_EQ(m->pointBuf(), 2);
    m->AddPoints(-10);
    EXPECT_EQ(m->pointBuf(), 0);
    // Reopening the page starts from nothing.
    m->AddPoints(3);
    m->OpenPanel();
    EXPECT_EQ(m->pointBuf(), 0);
}

TEST_F(ChangeCurrencyManagerTest, CoinsSpentElsewhereShrinkTheChosenAmountSoTheBalanceNeverGoesBelowNothing) {
    EventManager::AddCurrency(CT::ghostCoin, 25, false);
    m->AddPoints(25);
    EventManager::AddCurrency(CT::ghostCoin, -20, false); // bought in the event shop
    // Nothing was called on the exchange here: it has to follow the balance by itself. An amount
    // left at 25 against 5 coins would send the balance to -20.
    EXPECT_EQ(m->pointBuf(), 5);
    m->SendButton();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PassPoints(), 5);
    EXPECT_FALSE(m->_notification->isOn());
}

} // namespace
