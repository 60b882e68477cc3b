// Currency grants through the hub: what each currency changes and which events it raises.
#include "core/EventManager.h"

#include <limits>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/RewardItem.h"

namespace {
using CT = EnumData::CurrencyType;

// Grants currencies and reward items through EventManager, then checks both the balance left in
// GameData and the exact events raised. The fixture subscribes a recorder to each hub event it
// watches, and every recorder appends one line of text to a shared log. Comparing the whole log
// with a list of strings therefore checks order as well as the absence of further events. The log
// is not emptied by a grant, so tests that look at several grants in turn clear it between them.
class EventManagerTest : public GameFixture {
protected:
    // Each recorder writes the event's name, its arguments and, where the event has one, its flag
    // as T or F, so a presented grant of 7 gems reads "Gems 7 T". The listeners capture this
    // fixture and must not be raised after it is gone.
    void SetUp() override {
        GameFixture::SetUp();
        EventManager::CoinsChange += [this](double a, bool p) { log.push_back("Coins " + Num(a) + B(p)); };
        EventManager::GemsChange += [this](int a, bool p) { log.push_back("Gems " + std::to_string(a) + B(p)); };
        EventManager::BPCoinsChange += [this](int a, bool p) { log.push_back("BP " + std::to_string(a) + B(p)); };
        EventManager::CurrencyChange +=
            [this](CT t, bool p) { log.push_back("Change " + std::to_string(Idx(t)) + B(p)); };
        EventManager::SetCurrency +=
            [this](CT t, double v) { log.push_back("Set " + std::to_string(Idx(t)) + " " + Num(v)); };
        EventManager::ShowReward +=
            [this](const std::string& icon, int c) { log.push_back("Show " + icon + " " + std::to_string(c)); };
        EventManager::SummonItem += [this](EnumData::SummonType t, int i, bool p) {
            log.push_back("Item " + std::to_string(Idx(t)) + " " + std::to_string(i) + B(p));
        };
        EventManager::OpenSummonChestEvent += [this](int g, int p, int s) {
            log.push_back("Chest " + std::to_string(g) + " " + std::to_string(p) + " " + std::to_string(s));
        };
    }
    static std::string B(bool p) { return p ? " T" : " F"; }
    // %g keeps six significant digits and drops trailing zeros: 5.0 reads "5" and 2.5 stays "2.5".
    // An amount with more digits would be rounded in the log, so check such values on the balance
    // instead.
    static std::string Num(double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    std::vector<std::string> log;
};

struct Row {
    CT type;
    double count;
    std::vector<std::string> events;
    // A plain function pointer, so the table's lambdas cannot capture. Each looks its field up
    // only when called, after the grant, and so also finds objects that did not exist when the
    // table was built.
    double (*read)();
    double expected;
};

TEST_F(EventManagerTest, EveryCurrencyChangesItsFieldAndRaisesItsEvents) {
    // Whole-number currencies drop the fraction before they are added and announced: 7.9 gems add
    // 7 and the Set event says 7, while coins keep 2.5. The dungeon rows show that an entry starts
    // with 2 keys: granting 1 leaves 3 and granting -1 leaves 1.
    const Row rows[] = {
        {CT::coins, 2.5, {"Coins 2.5 T", "Set 0 2.5"}, [] { return GameData::currency.coins; }, 2.5},
        {CT::gems, 7.9, {"Gems 7 T", "Set 1 7"}, [] { return double(GameData::currency.gems); }, 7},
        {CT::goldRushKey, 1, {"Change 2 T"}, [] { return double(GameData::dungeData[0].keys); }, 3},
        {CT::bossRushKey, 1, {"Change 3 T"}, [] { return double(GameData::dungeData[1].keys); }, 3},
        {CT::rouleteKey, 5, {}, [] { return 0.0; }, 0},
        {CT::bpCoin, 10, {"BP 10 T"}, [] { return double(GameData::bpData->bpCoins); }, 10},
        {CT::shovel, 2.9, {"Change 6 T"}, [] { return GameData::currency.shovel; }, 2},
        {CT::relicRaidKey, -1, {"Change 7 T"}, [] { return double(GameData::dungeData[2].keys); }, 1},
        {CT::fireFly, 4, {"Change 8 T", "Set 8 4"}, [] { return double(GameData::mineData->firefly); }, 4},
        {CT::axe, 3, {"Change 9 T"}, [] { return double(GameData::mineData->axe); }, 3},
        {CT::bomb, 3, {"Change 10 T"}, [] { return double(GameData::mineData->bomb); }, 3},
        {CT::shears, 3, {"Change 11 T"}, [] { return double(GameData::mineData->shears); }, 3},
        {CT::powerGem, 6, {"Change 12 T"}, [] { return double(GameData::currency.powerGem); }, 6},
        {CT::skillPoint, 6, {"Change 13 T"}, [] { return double(GameData::mastery.skillPoint); }, 6},
        {CT::ghostPassPoint, 6, {"Change 14 T"}, [] { return double(GameData::gEData()->bpData->bpCoins); }, 6},
        {CT::ghostRoulette, 6, {"Change 15 T", "Set 15 6"}, [] { return double(GameData::gEData()->roulette); }, 6},
        {CT::ghostCoin, 6, {"Change 16 T"}, [] { return double(GameData::gEData()->ghostPoint); }, 6},
        {CT::ghostQuestPoint, 6, {"Change 17 T"}, [] { return double(GameData::gEData()->questPoint); }, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(Idx(r.type));
        // The rows share one game state and only the log starts afresh, so each currency must have
        // a single row for its expected balance to hold.
        log.clear();
        EventManager::AddCurrency(r.type, r.count, true);
        EXPECT_EQ(log, r.events);
        EXPECT_DOUBLE_EQ(r.read(), r.expected);
    }
}

TEST_F(EventManagerTest, RouleteKeyChangesNothingAndBpCoinAlwaysPresents) {
    EventManager::AddCurrency(CT::rouleteKey, 5, true);
    EXPECT_TRUE(log.empty());
    // The flag passed is false, yet the listener receives true: this currency ignores the caller's
    // choice.
    EventManager::AddCurrency(CT::bpCoin, 10, false);
    EXPECT_EQ(log, std::vector<std::string>{"BP 10 T"});
}

TEST_F(EventManagerTest, SpendingMoreThanHeldGoesNegative) {
    EventManager::AddCoins(10, false);
    // Spending is a grant of a negative amount. There is no floor at zero, so a caller that must
    // not overspend has to compare the price with the balance first.
    EventManager::AddCoins(-25, false);
    EXPECT_DOUBLE_EQ(GameData::currency.coins, -15);
}

TEST_F(EventManagerTest, HugeIntegerGrantsStopAtTheRangeInsteadOfWrapping) {
    GameData::currency.gems = 2147483000;
    // Both steps must hold at the limit: 1e12 does not fit an int by itself, and only 647 more
    // gems fit on top of the balance.
    EventManager::AddGems(1e12, false);
    EXPECT_EQ(GameData::currency.gems, 2147483647);
}

TEST_F(EventManagerTest, ShovelsPastTheIntegerRangeAreGrantedAndSpentInFull) {
    // The late relic searches cost billions of shovels.
    EventManager::AddCurrency(CT::shovel, 3e13 + 0.7, false);
    // The balance is a double, but the grant is still cut to a whole number, so the 0.7 is lost.
    EXPECT_DOUBLE_EQ(GameData::currency.shovel, 3e13);
    EventManager::AddCurrency(CT::shovel, -1.75e13, false);
    EXPECT_DOUBLE_EQ(GameData::currency.shovel, 1.25e13);
    // A grant that is not a number counts as nothing. Plain addition would turn the balance into
    // NaN, and no later grant could bring it back.
    EventManager::AddCurrency(CT::shovel, std::numeric_limits<double>::quiet_NaN(), false);
    EXPECT_DOUBLE_EQ(GameData::currency.shovel, 1.25e13);
}

TEST_F(EventManagerTest, CoinsStopAtTheLargestDoubleAndIgnoreGrantsThatAreNoNumber) {
    // An infinite balance would be written to the save as 0.
    const double top = std::numeric_limits<double>::max();
    GameData::currency.coins = 1e308;
    // The plain sum, 2e308, is above the largest double (about 1.8e308) and would become infinite.
    EventManager::AddCoins(1e308, false);
    EXPECT_EQ(GameData::currency.coins, top);
    EventManager::AddCoins(std::numeric_limits<double>::infinity(), false);
    EXPECT_EQ(GameData::currency.coins, top);
    EventManager::AddCoins(std::numeric_limits<double>::quiet_NaN(), false);
    EXPECT_EQ(GameData::currency.coins, top);
    // The first of these brings the balance from top to 0, the second from 0 to the lowest finite
    // value.
    EventManager::AddCoins(-top, false);
    EventManager::AddCoins(-top, false);
    EXPECT_EQ(GameData::currency.coins, -top);
}

TEST_F(EventManagerTest, ListenerGrantingInsideANotificationNests) {
    int depth = 0;
    EventManager::CoinsChange += [&](double, bool) {
        // Events are raised inside the grant, so this call re-enters AddCoins before the outer one
        // returns. The depth check lets only the first notification grant again; without it the
        // recursion would not end.
        if (depth++ == 0) EventManager::AddCoins(1, false);
    };
    EventManager::AddCoins(1, false);
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 2);
    EXPECT_EQ(depth, 2);
}

TEST_F(EventManagerTest, RewardsGrantThemselvesByKind) {
    RewardItem chest;
    chest._rwType = EnumData::RewardType::summonChest;
    chest._gearCount = 2;
    chest._petCount = 1;
    chest._skillsCount = 3;
    // The count of 3 is ignored: the chest's contents come from its own three counts.
    chest.GetReward(3, true);
    EXPECT_EQ(log, std::vector<std::string>{"Chest 2 1 3"}); // one chest, not three

    log.clear();
    RewardItem summon;
    summon._rwType = EnumData::RewardType::summon;
    summon._sItem._type = EnumData::SummonType::pets;
    summon._sItem._index = 5;
    summon._sItem._icon = "pet_5";
    summon.GetReward(4, true);
    // One pop-up carries the full count, then one event per item follows. Those carry false
    // although the reward was asked to present itself.
    EXPECT_EQ(log, (std::vector<std::string>{"Show pet_5 4", "Item 2 5 F", "Item 2 5 F", "Item 2 5 F", "Item 2 5 F"}));

    log.clear();
    RewardItem gems;
    gems._rwType = EnumData::RewardType::currency;
    gems._cType = CT::gems;
    gems._icon = "gem";
    gems.GetReward(5, true);
    EXPECT_EQ(log, (std::vector<std::string>{"Gems 5 T", "Set 1 5"})); // gems show their own pop-up

    log.clear();
    // The copy keeps the reward kind, so only the currency and the icon differ from the gems
    // above.
    RewardItem coins = gems;
    coins._cType = CT::coins;
    coins._icon = "coin";
    coins.GetReward(5, true);
    EXPECT_EQ(log, (std::vector<std::string>{"Coins 5 T", "Set 0 5", "Show coin 5"}));

    RewardItem hero;
    hero._rwType = EnumData::RewardType::hero;
    hero._hero = 2;
    int opened = -1;
    EventManager::OpenHero += [&](int i) { opened = i; };
    // The count of 9 plays no part; the event carries the hero's index.
    hero.GetReward(9, false);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(GameData::heroes()[2].isOpen);
}

TEST_F(EventManagerTest, GetCurrencyAnswersOnlyItsTypes) {
    GameData::currency.coins = 100;
    GameData::currency.gems = 7;
    // Coins are held but not answered here, so a 0 can mean either an empty balance or a type this
    // method does not cover. Read the coin balance from GameData::currency.
    EXPECT_EQ(GameData::GetCurrency(CT::coins), 0);
    EXPECT_EQ(GameData::GetCurrency(CT::rouleteKey), 0);
    EXPECT_EQ(GameData::GetCurrency(CT::gems), 7);
    EXPECT_EQ(GameData::GetCurrency(CT::goldRushKey), 0); // no dungeon entries yet
    EventManager::AddCurrency(CT::ghostCoin, 3, false);
    EXPECT_EQ(GameData::GetCurrency(CT::ghostCoin), 3);
}
} // namespace
