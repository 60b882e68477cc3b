// The idle pool: accrual across play and time away, the two claims, package counts and
// package choice, and the texts and buttons they drive.
#include <limits>
#include <map>

#include "IdleFixture.h"
#include "balance/DataCalculation.h"
#include "core/MyString.h"

namespace {

// Records what the claims pay out through the event hub: units by type and index, and idle quest
// events. The handlers capture this, so they must not be raised after the fixture is gone.
class IdleRewardTest : public IdleFixture {
protected:
    // Several tests call this again inside a loop on the same object, so both counters are reset
    // here and not only by their initial values.
    void SetUp() override {
        IdleFixture::SetUp();
        summoned.clear();
        idleQuests = 0;
        // Counts one for each event raised, so a reward of two units shows as 2 only if the event
        // is raised twice.
        EventManager::SummonItem += [this](EnumData::SummonType type, int index, bool) { ++summoned[{type, index}]; };
        EventManager::QuestEvent += [this](EnumData::BpQestType q) {
            if (q == EnumData::BpQestType::idleReward) ++idleQuests;
        };
    }
    // One package: gems every 10 minutes (10 at most), an armour every hour (2 at most),
    // a weapon every 15 hours (never, within the cap), and a pet that pays at most 1.
    std::vector<IdlePackageItem> OnePackage() {
        // Traced for a pool of three hours, 10800 s: gems 10800 / 600 = 18, held to 10; armour 3,
        // held to 2; weapon 10800 / 54000 = 0; pet 180, held to 1. Even the full 43200 s stay
        // below the weapon's 54000.
        return {Package(0, 0,
                        {Gems(600, 10), Item(EnumData::SummonType::armour, 0, 3600, 2),
                         Item(EnumData::SummonType::weapon, 1, 54000, 5), Item(EnumData::SummonType::pets, 2, 60, 1)})};
    }
    // Reading a missing key with [] inserts a zero, so a test can compare an item that was not
    // paid with 0 directly.
    std::map<std::pair<EnumData::SummonType, int>, int> summoned;
    int idleQuests = 0;
};

// The pool is held between 0 and 43200 seconds, while the cooldowns run on below zero by the full
// time away and stop only at the lowest int32.
TEST_F(IdleRewardTest, TimeAwayFillsThePoolUpToTheCapAndRunsBothCooldownsDown) {
    struct Case {
        const char* what;
        int32_t pool, toGet, toObtain;
        int away;
        int32_t poolAfter, toGetAfter, toObtainAfter;
    };
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // In the first case 72000 s fill the pool to 43200 but lower both cooldowns by all 72000. In
    // "years forward" a plain 43000 + kMax would overflow int32. In "cooldowns long run down" kMin
    // + 5 - 100 would fall out of range and stays at kMin. A damaged cooldown is first held to its
    // own length, 300 or 3600, and then loses the 10 s away.
    const Case cases[] = {
        {"twenty hours", 0, 0, 0, 72000, 43200, -72000, -72000},
        {"some minutes", 100, 300, 3600, 250, 350, 50, 3350},
        {"clock set back", 500, 300, 3600, -86400, 500, 300, 3600},
        {"no time", 500, 300, 3600, 0, 500, 300, 3600},
        {"years forward", 43000, 10, 10, kMax, 43200, 10 - kMax, 10 - kMax},
        {"cooldowns long run down", 0, kMin + 5, kMin + 5, 100, 100, kMin, kMin},
        {"a damaged pool counts from the cap", 999999, 0, 0, 10, 43200, -10, -10},
        {"a negative pool counts from 0", -500, 0, 0, 10, 10, -10, -10},
        {"a damaged cooldown waits its length at most", 0, kMax, kMax, 10, 10, 290, 3590},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest runs SetUp and TearDown once around the whole body, so the loop calls both itself
        // to give each case a fresh scene. The fixture must therefore stand a second SetUp with no
        // TearDown between.
        SetUp();
        // The order is pool seconds, level of the last claim, collect cooldown, bonus cooldown. It
        // is written before StartIdle so that the idle objects start from it as from a loaded
        // save.
        GameData::idleRwData = {c.pool, 0, c.toGet, c.toObtain};
        StartIdle(OnePackage());
        Away(c.away);
        EXPECT_EQ(GameData::idleRwData.lastTime, c.poolAfter);
        EXPECT_EQ(GameData::idleRwData.timeToGet, c.toGetAfter);
        EXPECT_EQ(GameData::idleRwData.timeToObtain, c.toObtainAfter);
        TearDown();
    }
}

TEST_F(IdleRewardTest, EverySecondOfPlayAddsASecondAndTheTextsFollow) {
    GameData::idleRwData = {0, 0, 3, 3600};
    StartIdle(OnePackage());
    // Below an hour the text has minutes and seconds; from 3600 s on it gains an hours part.
    EXPECT_EQ(idle->_collectTimer->text, "00:03");
    EXPECT_EQ(idle->_bonusTimer->text, "01:00:00");
    EXPECT_FALSE(idle->_notification->isOn());
    Tick(3);
    EXPECT_EQ(GameData::idleRwData.lastTime, 3);
    // The text follows the cooldown alone: it reads COLLECT with 3 s in the pool, although the
    // button needs more than 120.
    EXPECT_EQ(idle->_collectTimer->text, "COLLECT");
    EXPECT_EQ(idle->_bonusTimer->text, "59:57");
    // 3 + 3597 makes 3600 s, the exact second at which the bonus cooldown reaches 0.
    Tick(3597);
    EXPECT_EQ(idle->_bonusTimer->text, "OBTAIN BONUS");
    EXPECT_TRUE(idle->_bonusButton->interactable);
    EXPECT_TRUE(idle->_notification->isOn());
    // The coin formula takes minutes, so the 3600 s in the pool are passed as 60.
    EXPECT_EQ(idle->_poolText->text, MyString::Suffixation(DataCalculation::OffLineCoinsReward(60)));
}

TEST_F(IdleRewardTest, CollectingNeedsMoreThanTwoMinutesAndNoCooldown) {
    struct Case {
        int32_t pool, toGet;
        bool enabled;
    };
    // 120 s is still too little and 121 is enough. A cooldown of 1 blocks even then, while one run
    // past zero, such as -50, counts as over.
    for (const Case c : {Case{120, 0, false}, Case{121, 0, true}, Case{121, 1, false}, Case{43200, -50, true}}) {
        SCOPED_TRACE(std::to_string(c.pool) + " s, cooldown " + std::to_string(c.toGet));
        SetUp();
        GameData::idleRwData = {c.pool, 0, c.toGet, 0};
        StartIdle(OnePackage());
        EXPECT_EQ(idle->_collectButton->interactable, c.enabled);
        TearDown();
    }
}

TEST_F(IdleRewardTest, EntriesCountByTheirRatesUpToTheirMaxima) {
    struct Case {
        int pool;
        int gems, armour, weapon, pet;
    };
    // 59 minutes are 3540 s: 3540 / 600 gives 5 whole gems, 3540 / 3600 gives no armour, and the
    // pet's 59 are held to 1. At 599 s the gems are one second short of their first unit. An entry
    // that has earned nothing is expected as -1, not 0.
    for (const Case c : {Case{59 * 60, 5, -1, -1, 1}, Case{3 * 3600, 10, 2, -1, 1}, Case{599, -1, -1, -1, 1}}) {
        SCOPED_TRACE(c.pool);
        SetUp();
        GameData::idleRwData.lastTime = c.pool;
        StartIdle(OnePackage());
        EXPECT_EQ(Shown(0), c.gems);
        EXPECT_EQ(Shown(1), c.armour);
        EXPECT_EQ(Shown(2), c.weapon);
        EXPECT_EQ(Shown(3), c.pet);
        // Without any gems there is no gem tile whose text could be read.
        if (c.gems > 0) {
            EXPECT_EQ(handler->rewards.at(0).cell->countText()->text, "x" + std::to_string(c.gems));
        }
        TearDown();
    }
}

TEST_F(IdleRewardTest, TheTilesRefreshEveryFiveSecondsWhileTheGameRuns) {
    StartIdle(OnePackage());
    EXPECT_EQ(Shown(0), -1);
    // Ten minutes of ticks fill the pool with one gem's worth, 600 / 600, but the tiles are
    // redrawn by frame time, which Tick leaves alone.
    Tick(600);
    Step(4.9);
    EXPECT_EQ(Shown(0), -1);
    // 4.9 + 0.2 passes the five seconds, so the gem already earned now appears.
    Step(0.2);
    EXPECT_EQ(Shown(0), 1);
}

TEST_F(IdleRewardTest, TheNormalClaimPaysWhatThePanelShowedAndEmptiesThePool) {
    GameData::idleRwData = {3 * 3600, 0, 0, 0};
    GameData::questData.qNumber = 4;
    StartIdle(OnePackage());
    // Opening the panel fixes the coin amount for the coming claim, here for 10800 s or 180
    // minutes.
    idle->SetUI();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(idle->_durationText->text, "Collect for 180 minutes");
    const double shown = DataCalculation::OffLineCoinsReward(180);
    // More time while the panel stays open: the claim pays the coins of the moment it opened.
    Tick(120);
    ASSERT_TRUE(idle->_collectButton->Click());
    EXPECT_DOUBLE_EQ(GameData::currency.coins, shown);
    EXPECT_EQ(GameData::currency.gems, 10);
    // The map counts events, so this also shows that two armours are summoned one by one.
    EXPECT_EQ((summoned[{EnumData::SummonType::armour, 0}]), 2);
    EXPECT_EQ((summoned[{EnumData::SummonType::pets, 2}]), 1);
    EXPECT_EQ((summoned[{EnumData::SummonType::weapon, 1}]), 0);
    EXPECT_EQ(idleQuests, 1);
    EXPECT_EQ(GameData::idleRwData.lastTime, 0);
    // The claim starts a new wait of 300 s, which the timer below shows as 05:00.
    EXPECT_EQ(GameData::idleRwData.timeToGet, 300);
    EXPECT_TRUE(handler->rewards.empty());
    EXPECT_FALSE(idle->_collectButton->interactable);
    EXPECT_EQ(idle->_collectTimer->text, "05:00");
    EXPECT_EQ(idle->_durationText->text, "Collect for 0 minutes");
    const auto got = sink->Named("idle_reward_get");
    ASSERT_EQ(got.size(), 1u);
    // The reported idle time is the pool at the moment of the click, 10800 + 120 s, while the
    // coins above were paid for the 10800 s at opening.
    const engine::AnalyticsParams want{
        engine::AnalyticsParam::String("type", "Normal"), engine::AnalyticsParam::Int("level_id", 0),
        engine::AnalyticsParam::Int("day_index", 0), engine::AnalyticsParam::Int("play_time", 0),
        engine::AnalyticsParam::Int("idle_time", 3 * 3600 + 120)};
    EXPECT_EQ(got[0]->params, want);
}

TEST_F(IdleRewardTest, ASecondClaimFromThePanelLeftOpenPaysOnlyWhatGatheredSince) {
    GameData::idleRwData = {3 * 3600, 0, 0, 0};
    StartIdle(OnePackage());
    idle->SetUI();
    // The first claim must also replace the amount fixed by SetUI. Otherwise the still open panel
    // would pay the 180 minutes a second time.
    ASSERT_TRUE(idle->_collectButton->Click());
    const double first = GameData::currency.coins;
    // 360 s take the cooldown from 300 to -60 and leave 360 s in the emptied pool, well over the
    // two minutes a claim needs.
    Tick(360); // the cooldown is over and six minutes gathered
    EXPECT_EQ(idle->_durationText->text, "Collect for 6 minutes");
    ASSERT_TRUE(idle->_collectButton->Click());
    EXPECT_DOUBLE_EQ(GameData::currency.coins - first, DataCalculation::OffLineCoinsReward(6));
    EXPECT_EQ(idle->_durationText->text, "Collect for 0 minutes");
}

TEST_F(IdleRewardTest, TheBonusPaysSixHoursAndHalfOfEveryMaximumWithoutTouchingThePool) {
    GameData::idleRwData = {0, 0, 0, 0};
    StartIdle(OnePackage());
    ads->ShowReward("Spin_Roulete"); // another feature's placement
    EXPECT_EQ(GameData::currency.coins, 0);
    // 130 s, just enough to pass the 120 s limit and let the normal claim below go through.
    Tick(130);
    idle->SetUI();
    idle->_collectButton->Click(); // a normal claim first: the bonus still pays in full
    const double before = GameData::currency.coins;
    const int gemsBefore = GameData::currency.gems;
    // The normal claim has already paid a pet (130 / 60 = 2, held to 1), which would hide that the
    // bonus pays none.
    summoned.clear();
    ASSERT_TRUE(idle->_watchButton->Click());
    EXPECT_DOUBLE_EQ(GameData::currency.coins - before, DataCalculation::OffLineCoinsReward(360));
    // Half of the maxima, rounded down and independent of the pool: gems 10 to 5, armour 2 to 1,
    // weapon 5 to 2. The weapon can thus come from the bonus although the pool never earns one.
    EXPECT_EQ(GameData::currency.gems - gemsBefore, 5);
    EXPECT_EQ((summoned[{EnumData::SummonType::armour, 0}]), 1);
    EXPECT_EQ((summoned[{EnumData::SummonType::weapon, 1}]), 2);
    EXPECT_EQ((summoned[{EnumData::SummonType::pets, 2}]), 0); // half of 1 is nothing
    EXPECT_EQ(idleQuests, 1);                                  // the normal claim's only
    EXPECT_EQ(GameData::idleRwData.timeToObtain, 3600);
    // Still the 300 s set by the normal claim; the bonus restarts only its own cooldown.
    EXPECT_EQ(GameData::idleRwData.timeToGet, 300);
    EXPECT_FALSE(idle->_bonusButton->interactable);
    EXPECT_FALSE(idle->_notification->isOn());
    const auto got = sink->Named("idle_reward_get");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1]->params[0], engine::AnalyticsParam::String("type", "Bonus"));
    // Zero because the normal claim emptied the pool just before and no second has passed since.
    EXPECT_EQ(got[1]->params[4], engine::AnalyticsParam::Int("idle_time", 0));
}

// Objects in a subtree, the root included.
size_t CountTree(const engine::Object& o) {
    size_t n = 1;
    for (const auto& c : o.children()) n += CountTree(*c);
    return n;
}

TEST_F(IdleRewardTest, ClaimsWithThePanelHiddenLeaveNoTilesBehind) {
    StartIdle(OnePackage());
    engine::Object* panel = Scene().Find("Panel");
    panel->SetActive(false); // the built-in player collects without opening it
    std::vector<size_t> sizes;
    for (int claim = 0; claim < 4; ++claim) {
        SCOPED_TRACE(claim);
        // The same pool before each claim gives the same tiles, so the sizes of the tree can be
        // compared between passes.
        GameData::idleRwData.lastTime = 3 * 3600;
        GameData::idleRwData.timeToGet = 0;
        // SetReward rebuilds the tiles and the bonus list for the new pool; GetReward then pays it
        // without the button.
        handler->SetReward();
        idle->GetReward();
        // The second and fourth passes also take the bonus, whose cooldown is cleared first, so
        // both ways to pay run against the hidden panel.
        if (claim % 2 == 1) {
            GameData::idleRwData.timeToObtain = 0;
            ads->ShowReward(IdleReward::ADID);
        }
        // Lets frames pass before counting, so that objects a claim has finished with have time to
        // go.
        Step(2);
        sizes.push_back(CountTree(*panel));
    }
    // Each claim replaces the tiles: the bonus list's are destroyed, a flight that cannot be
    // seen ends at once.
    EXPECT_EQ(sizes.front(), sizes.back());
    // Passes 1 and 3 both include the bonus, so a tile left over from either payment would make
    // the later tree larger.
    EXPECT_EQ(sizes[1], sizes[3]);
}

TEST_F(IdleRewardTest, TheBonusLeavesThePoolAndItsTilesStanding) {
    GameData::idleRwData = {3 * 3600, 0, 0, 0};
    StartIdle(OnePackage());
    // The bonus is paid from its own list, so the pool's tiles keep their three-hour counts of 10
    // and 2.
    idle->_watchButton->Click();
    EXPECT_EQ(GameData::idleRwData.lastTime, 3 * 3600);
    EXPECT_EQ(Shown(0), 10);
    EXPECT_EQ(Shown(1), 2);
}

TEST_F(IdleRewardTest, TheBonusSubPanelClosesAMomentAfterAndCannotPayTwice) {
    StartIdle(OnePackage());
    idle->_bonusPanel->SetActive(true);
    ASSERT_TRUE(idle->_watchButton->Click());
    // Taken after the first payment, so any change from here on would be a second one.
    const int gems = GameData::currency.gems;
    // Still on screen for a moment: a second press pays nothing.
    EXPECT_FALSE(idle->_watchButton->Click());
    // Calls the handler directly, past the disabled button: the refusal has to come from the
    // method's own check as well.
    idle->WachAd();
    EXPECT_EQ(GameData::currency.gems, gems);
    EXPECT_TRUE(idle->_bonusPanel->activeSelf());
    Step(0.8);
    EXPECT_FALSE(idle->_bonusPanel->activeSelf());
}

TEST_F(IdleRewardTest, ThePackageFollowsTheLevelOfTheLastClaim) {
    std::vector<IdlePackageItem> packages{Package(0, 20, {Gems(600, 1)}), Package(1, 0, {Gems(600, 2)}),
                                          Package(2, 10, {Gems(600, 3)})};
    // The level stored at the last claim, 12, differs from the current level, 25, to show which of
    // them chooses the package.
    GameData::idleRwData = {3600, 12, 0, 0};
    GameData::level.level = 25;
    StartIdle(packages);
    // Sorted by level: 0, 10, 20; the claim level 12 picks the one from 10.
    EXPECT_EQ(handler->current()._level, 10);
    // 3600 / 600 = 6 gems, held to this package's maximum of 3.
    EXPECT_EQ(Shown(0), 3);
    idle->SetUI();
    idle->_collectButton->Click();
    // The claim stores the current level and then picks again, so 25 leads to the package from 20.
    // The order matters: choosing before storing would keep the one from 10.
    EXPECT_EQ(GameData::idleRwData.lastLevel, 25);
    EXPECT_EQ(handler->current()._level, 20);
    EXPECT_EQ(handler->_bonusRw.size(), 1u);
    // An entry worth nothing stays in the bonus list with a count of 0; it is not dropped.
    EXPECT_EQ(handler->_bonusRw[0].count(), 0); // half of 1
}

TEST_F(IdleRewardTest, ALevelBelowEveryPackageTakesTheFirst) {
    GameData::idleRwData.lastLevel = 3;
    StartIdle({Package(0, 5, {Gems(600, 4)}), Package(1, 9, {Gems(600, 6)})});
    // No package starts at 3 or lower, so the choice falls back to index 0, and its bonus is half
    // of 4.
    EXPECT_EQ(handler->currentIndex(), 0);
    EXPECT_EQ(handler->_bonusRw[0].count(), 2);
}

TEST_F(IdleRewardTest, ALongAbsenceOpensThePanelOnceTheQuestLineIsFarEnough) {
    struct Case {
        int away, quest;
        bool opens;
    };
    // Both limits are inclusive and both are needed: 360 s away and quest 12. One second or one
    // quest less keeps the panel shut.
    for (const Case c : {Case{359, 12, false}, Case{360, 12, true}, Case{360, 11, false}, Case{86400, 30, true}}) {
        SCOPED_TRACE(std::to_string(c.away) + " s away, quest " + std::to_string(c.quest));
        SetUp();
        GameData::questData.qNumber = c.quest;
        StartIdle(OnePackage());
        Away(c.away);
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        // The pool fills whether or not the panel opens; a day away is held to 43200.
        EXPECT_EQ(GameData::idleRwData.lastTime, std::min(c.away, 43200));
        TearDown();
    }
}

} // namespace

namespace {

class IdleHeroTest : public IdleRewardTest {
protected:
    // Builds an entry that pays through its reward, not through a summon type. The maximum may be
    // above 1, so tests can check that a hero is still held to one.
    static Entry Hero(int index, int perSeconds, int maxCount) {
        Entry e;
        e.isOther = true;
        e.reward._rwType = EnumData::RewardType::hero;
        e.reward._hero = index;
        e.reward._icon = "hero_5";
        e.perSeconds = perSeconds;
        e.maxCount = maxCount;
        return e;
    }
    void SetUp() override {
        IdleRewardTest::SetUp();
        // Seven heroes make index 5 valid. This comes after the base SetUp so that the list is put
        // into the state it has prepared.
        GameData::SetHeroes(std::vector<HeroData>(7));
        EventManager::OpenHero += [this](int index) { opened.push_back(index); };
    }
    // Hides the base fixture's counter of the same name: in these tests opened lists the heroes
    // that joined, not how often the panel opened.
    std::vector<int> opened;
};

TEST_F(IdleHeroTest, AHeroJoinsOnceFromAFullPoolThroughTheHubAndShowsAsOne) {
    // Twelve hours make three units of a hero every four hours: still one hero.
    GameData::idleRwData = {43200, 0, 0, 0};
    // 43200 / 14400 = 3 units, which the entry's maximum of 3 allows, so only the rule for heroes
    // brings it down to 1.
    StartIdle({Package(0, 0, {Gems(600, 10), Hero(5, 4 * 3600, 3)})});
    EXPECT_EQ(Shown(1), 1);
    EXPECT_EQ(handler->rewards.at(1).cell->countText()->text, "x1");
    ASSERT_TRUE(idle->_collectButton->Click());
    EXPECT_TRUE(GameData::heroes()[5].isOpen);
    EXPECT_EQ(opened, std::vector<int>{5});
    // Owned now: the next pool and the bonus leave it out.
    Away(43200);
    // Refreshes the tiles at once instead of waiting for the timed refresh.
    handler->SetReward();
    EXPECT_EQ(Shown(1), -1);
    // An owned hero is left out of the bonus list altogether, unlike an entry that merely rounds
    // down to 0.
    EXPECT_EQ(handler->_bonusRw.size(), 1u) << "the gems alone";
    idle->_watchButton->Click();
    EXPECT_EQ(opened, std::vector<int>{5});
}

TEST_F(IdleHeroTest, AHeroThatJoinedAnotherWayIsNeitherShownNorPaidAgain) {
    GameData::idleRwData = {43200, 0, 0, 0};
    StartIdle({Package(0, 0, {Hero(5, 3600, 4)})});
    ASSERT_EQ(Shown(0), 1);
    ASSERT_EQ(handler->_bonusRw.size(), 1u);
    EventManager::AddHero(5); // the tile still stands until the next refresh
    // Drops anything AddHero itself reported, so that what is recorded from here on comes from the
    // claims.
    opened.clear();
    // The list was built while the hero was still missing, so ownership has to be checked again at
    // the moment of payment.
    idle->_watchButton->Click();
    EXPECT_TRUE(opened.empty()) << "the bonus pays no second copy";
    handler->SetReward();
    EXPECT_EQ(Shown(0), -1) << "the refresh drops the tile";
    // The claim itself still goes through with no hero left to pay.
    ASSERT_TRUE(idle->_collectButton->Click());
    EXPECT_TRUE(opened.empty());
}

} // namespace
