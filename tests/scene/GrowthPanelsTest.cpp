// The growth panels in the real main scene, pressed the way a player does: the market's
// buy buttons and the power pop-up, the power above the market, the blessings with their
// free first activation and their texts, and the speed-boost button.
#include "scene/GrowthPanels.h"

#include <algorithm>
#include <functional>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "scene/MainScreen.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

const std::string kContent = "Canvas/Panels/PowerUpsPanel/Content/";
const std::string kList = kContent + "List/";
const std::string kBoost = "Canvas/Popups/SpeedBoost/";

class GrowthPanelsTest : public MainSceneFixture {
protected:
    Button* Buy(const std::string& row) { return Get<Button>(kList + "PowerUp_" + row + "/Buy"); }
    engine::Object* PowerBox() { return Find("Canvas/Popups/PowerBox/Panel"); }
    // Scrolls the market's list with the wheel until `w` can be seen, as a player would.
    void ScrollTo(const engine::ui::Widget& w) {
        auto* list = Get<engine::ui::ScrollList>(kContent + "List");
        const engine::Vec2 over = engine::ui::Pointer::VisibleRect(*list).center();
        for (int i = 0; i < 40 && !engine::ui::Pointer::ClipRect(w).Contains(Centre(w)); ++i) pointer.Wheel(over, -1);
        ASSERT_TRUE(engine::ui::Pointer::ClipRect(w).Contains(Centre(w)));
    }
    bool FreeBlessingTaken() const {
        const auto& m = GameData::firstPurchase;
        return std::find(m.begin(), m.end(), "FreeBlessing") != m.end();
    }
    // Counts power announcements and keeps the last one.
    void Listen() {
        EventManager::ChangePower += [this](double now, double change) {
            ++announced;
            lastNow = now;
            lastChange = change;
        };
    }
    int announced = 0;
    double lastNow = 0, lastChange = 0;
};

TEST_F(GrowthPanelsTest, ATapOnAPriceShowsThePowerPopUp) {
    Boot();
    Step(3); // the blessings' own pop-up at the first second is over
    ASSERT_FALSE(PowerBox()->activeSelf());
    EventManager::AddCoins(1000, false);
    const double before = DataCalculation::TotalPower();
    Listen();
    Button* atk = Buy("Attack");
    EXPECT_EQ(Tap(*atk), atk);
    EXPECT_EQ(GameData::pwData().pwItemsLvl[0], 1);
    const double after = DataCalculation::TotalPower();
    ASSERT_GT((after - before) / before * 100, 5); // worth announcing
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(PowerBox()->activeSelf());
    EXPECT_EQ(Get<Text>("Canvas/Popups/PowerBox/Panel/Change")->text, "+" + MyString::Suffixation(after - before));
}

TEST_F(GrowthPanelsTest, AHeldPriceAnnouncesEveryPurchaseOfTheHoldIncludingTheLast) {
    Boot();
    Step(3);
    EventManager::AddCoins(1e6, false);
    const double before = DataCalculation::TotalPower();
    Listen();
    Button* atk = Buy("Attack");
    pointer.Press(0, Centre(*atk));
    Step(1.5);
    pointer.Release(0, Centre(*atk));
    ASSERT_GT(GameData::pwData().pwItemsLvl[0], 5); // the hold kept buying
    ASSERT_EQ(announced, 1);
    EXPECT_DOUBLE_EQ(lastNow, DataCalculation::TotalPower());
    EXPECT_DOUBLE_EQ(lastChange, DataCalculation::TotalPower() - before);
}

TEST_F(GrowthPanelsTest, ThePowerAboveTheMarketFollowsEveryChangeOfPower) {
    Boot();
    auto* power = Get<Text>(kContent + "Power");
    Step(1.5); // the blessings activate: the strength blessing raises the power
    EXPECT_EQ(power->text, MyString::Suffixation(DataCalculation::TotalPower()));
    // The attack row shows the hero's whole attack, blessing included, at once: not only
    // when the first kill's coins refresh the rows.
    ASSERT_EQ(GameData::currency.coins, 0);
    EXPECT_EQ(Get<Text>(kList + "PowerUp_Attack/Value")->text,
              MyString::Suffixation(DataCalculation::PowerUpValueForUI(DataCalculation::ItemType::atk, 0)));
    // A blessing that runs out lowers it again.
    GameData::blessings[1].overTime = 1;
    Step(1.1);
    EXPECT_EQ(power->text, MyString::Suffixation(DataCalculation::TotalPower()));
}

TEST_F(GrowthPanelsTest, BlessingsKeepCountingAndRenewingWhileAnotherTabIsOpen) {
    Boot();
    Step(2);
    ASSERT_EQ(GameData::blessings[0].level, 1);
    const int left = GameData::blessings[0].overTime;
    Tap(*Get<Button>("Canvas/BottomBar/EquipmentTab"));
    ASSERT_FALSE(Find("Canvas/Panels/PowerUpsPanel")->activeSelf());
    Step(10);
    EXPECT_NEAR(GameData::blessings[0].overTime, left - 10, 1);
    Step(300); // each has run out and renewed: a level and a VIP point apiece
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GameData::blessings[static_cast<size_t>(i)].level, 2) << i;
    EXPECT_EQ(GameData::blessings[3].overTime, 6);
    Tap(*Get<Button>("Canvas/BottomBar/PowerUpsTab"));
    EXPECT_EQ(Get<Text>(kList + "Blessing_money/Timer")->text, MyString::GetMS(GameData::blessings[0].overTime));
}

TEST_F(GrowthPanelsTest, TheFreeFirstBlessingWaitsForThePlayer) {
    Boot();
    Step(5); // the renewal activates every blessing at the first second
    ASSERT_EQ(GameData::blessings[1].level, 1);
    EXPECT_FALSE(FreeBlessingTaken());
    auto* free = Get<Button>(kList + "Blessing_strength/Free");
    ASSERT_TRUE(free->object()->activeInHierarchy());
    ScrollTo(*free);
    EXPECT_EQ(Tap(*free), free);
    EXPECT_TRUE(FreeBlessingTaken());
    EXPECT_EQ(GameData::blessings[1].level, 2);
    for (const char* row : {"money", "strength", "skillSPD"})
        EXPECT_FALSE(Find(kList + "Blessing_" + row + "/Free")->activeSelf()) << row;
}

// Whole percents stored as floats are shown as the figures they stand for.
TEST_F(GrowthPanelsTest, BlessingAndVipRowsShowTheirPercentsWithoutFloatNoise) {
    Boot(R"({"sBlessings":[{"level":1,"overTime":100},{"level":4,"overTime":100},{"level":2,"overTime":100},)"
         R"({"level":2,"overTime":0}],"sFirstPurchase":["FreeBlessing"]})");
    Step(0.5);
    const std::pair<std::string, const char*> rows[] = {
        {kList + "Blessing_money/Power", "+40%"},
        {kList + "Blessing_strength/Power", "+110%"},
        {kList + "Blessing_skillSPD/Power", "+30.5%"},
        {kList + "VipAtk", "+10%"},
        {kList + "VipHp", "+2%"},
    };
    for (const auto& [path, shown] : rows) EXPECT_EQ(Get<Text>(path)->text, shown) << path;
}

TEST_F(GrowthPanelsTest, TheSpeedButtonShowsTheRunningBoostAndThenWhatAPressWillDo) {
    Boot();
    auto* free = Get<Button>(kBoost + "Free");
    auto* speed = Get<Button>(kBoost + "Speed");
    const engine::Vec2 spot = Centre(*free);
    EXPECT_EQ(pointer.HitTest(spot), free);
    EXPECT_EQ(TapAt(spot), free);
    ASSERT_EQ(GameData::boost.speedBoost, 600);
    Step(1.5);
    // Running: the plain button with the time left, not the free offer.
    EXPECT_FALSE(free->object()->activeInHierarchy());
    EXPECT_EQ(pointer.HitTest(spot), speed);
    EXPECT_FALSE(speed->interactable);
    EXPECT_EQ(Get<Text>(kBoost + "Timer/Text")->text, MyString::GetMS(GameData::boost.speedBoost));
    EXPECT_TRUE(Find(kBoost + "Timer")->activeInHierarchy());
    Step(600);
    ASSERT_EQ(GameData::boost.speedBoost, 0);
    // Over: the free offer still stands this session, and a press takes it (once Esc has
    // closed whatever the ten minutes left open: a defeat panel covers the button).
    EXPECT_FALSE(Find(kBoost + "Timer")->activeInHierarchy());
    while (Get<scene::MainScreen>("Canvas")->CloseTop()) {
    }
    EXPECT_EQ(TapAt(spot), free);
    EXPECT_EQ(GameData::boost.speedBoost, 600);
}

TEST_F(GrowthPanelsTest, AfterTheFreeBoostIsUsedTheButtonAsksForAPlacement) {
    Boot(R"({"sFirstPurchase":["Speed_Up"]})");
    auto* speed = Get<Button>(kBoost + "Speed");
    EXPECT_FALSE(Find(kBoost + "Free")->activeInHierarchy());
    EXPECT_TRUE(speed->interactable);
    EXPECT_EQ(TapAt(Centre(*speed)), speed);
    EXPECT_EQ(GameData::boost.speedBoost, 600); // the placement completes at once
    Step(1.5);
    EXPECT_FALSE(speed->interactable);
}

} // namespace

// The buy amounts over the market: each row's price is the chosen amount's, a press buys it,
// MAX buys as far as the coins reach, and the choice is saved with the settings.
TEST_F(GrowthPanelsTest, TheBuyAmountsPriceAndBuyThatManyLevels) {
    Boot(R"({"sFirstPurchase":["FreeBlessing"]})");
    Step(3);
    using T = DataCalculation::ItemType;
    auto sum = [](T t, int from, int n) {
        double s = 0;
        for (int i = 0; i < n; ++i) s += DataCalculation::PowerUpPrice(t, from + i);
        return s;
    };
    auto* price = Get<Text>(kList + "PowerUp_Attack/Buy/Price");
    EXPECT_EQ(price->text, MyString::Suffixation(sum(T::atk, 0, 1)));
    Tap(*Get<Button>(kContent + "Amount_x10"));
    EXPECT_EQ(GameData::settings.buyAmount, 1);
    EXPECT_EQ(price->text, MyString::Suffixation(sum(T::atk, 0, 10)));
    EXPECT_EQ(Get<Text>(kList + "PowerUp_Attack/Buy/Count")->text, "+10");
    // Short of the ten levels' price the button waits, and says by how much.
    EventManager::AddCoins(sum(T::atk, 0, 10) - 1 - GameData::currency.coins, false);
    EXPECT_FALSE(Buy("Attack")->interactable);
    EventManager::AddCoins(1, false);
    ASSERT_TRUE(Buy("Attack")->interactable);
    Tap(*Buy("Attack"));
    EXPECT_EQ(GameData::pwData().pwItemsLvl[0], 10);
    EXPECT_NEAR(GameData::currency.coins, 0, 1e-6);

    // MAX: as many levels as the coins reach, one level's price when they reach none.
    Tap(*Get<Button>(kContent + "Amount_MAX"));
    EXPECT_EQ(price->text, MyString::Suffixation(sum(T::atk, 10, 1)));
    EXPECT_FALSE(Buy("Attack")->interactable);
    EventManager::AddCoins(sum(T::atk, 10, 37) + 0.5 * DataCalculation::PowerUpPrice(T::atk, 47), false);
    EXPECT_EQ(price->text, MyString::Suffixation(sum(T::atk, 10, 37)));
    EXPECT_EQ(Get<Text>(kList + "PowerUp_Attack/Buy/Count")->text, "+37");
    Tap(*Buy("Attack"));
    EXPECT_EQ(GameData::pwData().pwItemsLvl[0], 47);
    EXPECT_FALSE(Buy("Attack")->interactable);
    EXPECT_EQ(GameData::settings.buyAmount, 3);
}

TEST_F(GrowthPanelsTest, ASavedBuyAmountIsShownAndOneOutOfRangeIsDropped) {
    Boot(R"({"sSettings":{"buyAmount":2}})");
    Step(0.5);
    EXPECT_EQ(Get<Button>(kContent + "Amount_x100")->sprite, "button_gold");
    EXPECT_EQ(Get<Button>(kContent + "Amount_x1")->sprite, "button_blue");
    EXPECT_EQ(Get<Text>(kList + "PowerUp_Attack/Buy/Count")->text, "+100");
    for (const char* bad : {"4", "-1", "2147483647"}) {
        SCOPED_TRACE(bad);
        GameData::settings.buyAmount = std::atoi(bad);
        EXPECT_FALSE(GameData::settings.HoldToRange().empty());
        EXPECT_EQ(GameData::settings.buyAmount, 0);
    }
}

// A hold buys faster the longer it lasts.
TEST_F(GrowthPanelsTest, AHeldPriceSpeedsUp) {
    Boot(R"({"sFirstPurchase":["FreeBlessing"]})");
    Step(3);
    EventManager::AddCoins(1e9, false);
    Button* atk = Buy("Attack");
    pointer.Press(0, Centre(*atk));
    Step(1.5);
    const int first = GameData::pwData().pwItemsLvl[0];
    Step(1.5);
    const int second = GameData::pwData().pwItemsLvl[0] - first;
    Step(1.5);
    const int third = GameData::pwData().pwItemsLvl[0] - first - second;
    pointer.Release(0, Centre(*atk));
    EXPECT_GT(second, first * 3 / 2);
    EXPECT_GT(third, second * 3 / 2);
}

// The open Power tab shows four whole market rows in its list's first view, at every window
// size (the canvas keeps its shape; the window only scales it).
TEST_F(GrowthPanelsTest, TheOpenPowerTabShowsFourWholeRows) {
    Boot();
    Step(0.5);
    const engine::Rect view = engine::ui::Pointer::VisibleRect(*Get<engine::ui::ScrollList>(kContent + "List"));
    int whole = 0;
    for (const char* row : {"Attack", "Health", "Recovery", "Critical Chance", "Critical Power"}) {
        const engine::Rect r =
            engine::ui::Pointer::VisibleRect(*Get<engine::ui::Widget>(kList + "PowerUp_" + row + "/Back"));
        if (r.y >= view.y && r.y + r.h <= view.y + view.h) ++whole;
    }
    EXPECT_GE(whole, 4);
}

// A press on a disabled button says why, over the button, for a moment.
TEST_F(GrowthPanelsTest, ADisabledButtonSaysWhyWhenPressed) {
    Boot(R"({"sFirstPurchase":["FreeBlessing","Speed_Up"],"sBoost":{"speedBoost":192}})");
    Step(2);
    engine::Object* tip = Find("Canvas/DisabledTooltip");
    auto* text = Get<Text>("Canvas/DisabledTooltip/Text");
    ASSERT_FALSE(tip->activeSelf());
    EventManager::AddCoins(-GameData::currency.coins, false);
    struct Row {
        std::string button;
        std::function<std::string()> why; // read at the press
    } rows[] = {
        {kList + "PowerUp_Attack/Buy",
         [] {
             return MyString::Suffixation(DataCalculation::PowerUpPrice(DataCalculation::ItemType::atk, 0) -
                                          GameData::currency.coins) +
                    " coins needed";
         }},
        {kBoost + "Speed", [] { return "ready in " + MyString::GetMS(GameData::boost.speedBoost); }},
        {kList + "Blessing_money/Watch", [] { return "ready in " + MyString::GetMS(GameData::blessings[0].overTime); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        Button* b = Get<Button>(r.button);
        ScrollTo(*b);
        ASSERT_FALSE(b->interactable);
        const engine::Vec2 at = Centre(*b);
        pointer.Press(0, at);
        EXPECT_FALSE(b->pressed); // no press effect
        pointer.Release(0, at);
        EXPECT_TRUE(tip->activeSelf());
        EXPECT_EQ(text->text, r.why());
        // Over the button, not over the finger's point.
        const engine::Rect tr = engine::ui::Pointer::VisibleRect(*tip->GetComponent<engine::ui::Image>());
        EXPECT_FALSE(tr.Contains(at));
        Step(2.1);
        EXPECT_FALSE(tip->activeSelf());
    }
    // A reason goes with its panel.
    Button* atk = Buy("Attack");
    Get<engine::ui::ScrollList>(kContent + "List")->SetOffset(0);
    EventManager::AddCoins(-GameData::currency.coins, false);
    pointer.Press(0, Centre(*atk));
    pointer.Release(0, Centre(*atk));
    ASSERT_TRUE(tip->activeSelf());
    Tap(*Get<Button>("Canvas/BottomBar/PowerUpsTab"));
    ASSERT_FALSE(Find("Canvas/Panels/PowerUpsPanel")->activeSelf());
    Step(0.1);
    EXPECT_FALSE(tip->activeSelf());
}

// Each blessing and VIP figure has its caption just left of it on its line.
TEST_F(GrowthPanelsTest, EveryBlessingAndVipFigureHasItsCaption) {
    Boot();
    Step(1.5);
    const struct {
        std::string figure, caption, text;
    } rows[] = {
        {kList + "Blessing_money/Level", kList + "Blessing_money/LevelLabel", "Lv"},
        {kList + "Blessing_money/Progress", kList + "Blessing_money/ProgressLabel", "next Lv"},
        {kList + "Blessing_money/Timer", kList + "Blessing_money/TimerLabel", "ends in"},
        {kList + "VipAtk", kList + "VipAtkLabel", "ATK"},
        {kList + "VipHp", kList + "VipHpLabel", "HP"},
        {kList + "VipProgress", kList + "VipProgressLabel", "points to the next VIP"},
        // The dungeons' clocks, on their tab and over a run.
        {"Canvas/Panels/DungeonsPanel/Content/Refill", "Canvas/Panels/DungeonsPanel/Content/RefillLabel",
         "Keys refill in"},
        {"Canvas/BattleView/DungeonCap/Timer", "Canvas/BattleView/DungeonCap/TimerLabel", "Time left"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.figure);
        const Text* figure = Get<Text>(r.figure);
        const Text* caption = Get<Text>(r.caption);
        ASSERT_TRUE(figure && caption);
        EXPECT_EQ(caption->text, r.text);
        EXPECT_FALSE(figure->text.empty() && figure->object()->activeInHierarchy());
        const engine::Rect f = figure->screenRect(), c = caption->screenRect();
        EXPECT_LE(c.x + c.w, f.x + 0.5f);
        EXPECT_LT(std::abs(c.center().y - f.center().y), f.h / 2);
    }
}
