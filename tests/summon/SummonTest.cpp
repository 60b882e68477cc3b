// Summoning: the odds by summon level, paid batches, copies turning into levels, summon
// chests, the advertisement summoners and the reveal order.
#include <cmath>
#include <vector>

#include "SummonFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "engine/ui/Button.h"
#include "summon/SummonItem.h"
#include "summon/SummonStats.h"

namespace {

using SummonType = EnumData::SummonType;

// Tests that draw at random compare the counts in GameData before and after, and add armour and
// weapon together, because a gear draw may land in either kind.
class SummonTest : public SummonFixture {};

// A million seeded draws per summon level land in each rarity within five standard errors
// of the odds row; the rows a skill summon and a skill from a chest see have their top
// rarities folded into mythic and legenadry.
TEST_F(SummonTest, DrawsFollowTheOddsOfEachSummonLevel) {
    const auto odds = DataCalculation::SummonChances();
    const struct {
        const char* what;
        SummonType kind;
        int skillTop;
    } draws[] = {{"gear", SummonType::weapon, 5},
                 {"skill summon", SummonType::skills, 5},
                 {"skill from a chest", SummonType::skills, 4}};
    // The number of draws sets how fine the check is: for a chance of 0.5 the standard error is
    // 0.0005, so a share may be off by 0.0025.
    constexpr int kDraws = 1000000;
    for (const auto& d : draws) {
        for (int level = 0; level < DataCalculation::kSummonLevelCount; ++level) {
            SCOPED_TRACE(std::string(d.what) + " level " + std::to_string(level));
            // Capped rarities are added up, not overwritten: for a skill from a chest the odds of
            // 4, 5 and 6 all gather in entry 4.
            std::vector<double> expected(7, 0);
            for (int r = 0; r < 7; ++r)
                expected[static_cast<size_t>(Summoner::CapRare(d.kind, r, d.skillTop))] +=
                    odds[static_cast<size_t>(level)][static_cast<size_t>(r)] / 100.0;
            std::vector<int> seen(7, 0);
            for (int i = 0; i < kDraws; ++i)
                ++seen[static_cast<size_t>(Summoner::CapRare(d.kind, DataCalculation::GetItemRare(level), d.skillTop))];
            for (int r = 0; r < 7; ++r) {
                const double p = expected[static_cast<size_t>(r)];
                const double se = std::sqrt(p * (1 - p) / kDraws);
                // The extra 1e-6 keeps the tolerance above zero where a rarity's chance is 0 and
                // its standard error vanishes.
                EXPECT_NEAR(seen[static_cast<size_t>(r)] / static_cast<double>(kDraws), p, 5 * se + 1e-6) << r;
            }
        }
    }
}

TEST_F(SummonTest, APaidBatchAddsEveryCopyAndDeductsTheGemsOnce) {
    SummonManager& m = Start();
    GameData::currency.gems = 2000;
    int summons = 0;
    int gemChanges = 0;
    EventManager::Summon += [&] { ++summons; };
    EventManager::GemsChange += [&](int, bool) { ++gemChanges; };
    // Group 0 holds the gear summoners, and the third of them is the batch of 35. The summon event
    // comes once per copy, but the gems change once for the whole batch.
    Summoner* batch = m.SummonersOf(0)[2];
    ASSERT_EQ(batch->_count, 35);
    batch->RandomSummon(batch->_count);
    EXPECT_EQ(summons, 35);
    EXPECT_EQ(gemChanges, 1);
    EXPECT_EQ(GameData::currency.gems, 2000 - batch->_price);
    EXPECT_EQ(KindCount(SummonType::armour) + KindCount(SummonType::weapon), 35);
    // 35 copies reach the second gear summon level.
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::armour), 1);
    EXPECT_EQ(m.reveal().pending(), 35);
}

// The first copy is spent on level 1 and leaves none held, which is why the second grant raises
// the event again. Later copies pile up without changing the level.
TEST_F(SummonTest, TheFirstCopyGivesLevelOneAndEnhanceSummonComesWheneverTheHeldCountWasZero) {
    Start();
    std::vector<SummonType> enhanced;
    EventManager::EnhanceSummon += [&](SummonType t) { enhanced.push_back(t); };
    Grant(SummonType::pets, 3, 1);
    EXPECT_EQ(Info(SummonType::pets, 3).level, 1);
    EXPECT_EQ(Info(SummonType::pets, 3).count, 0);
    EXPECT_EQ(enhanced.size(), 1u);
    Grant(SummonType::pets, 3, 1); // held count was 0 again
    EXPECT_EQ(enhanced.size(), 2u);
    Grant(SummonType::pets, 3, 1); // 2 held: enough for level 2
    EXPECT_EQ(Info(SummonType::pets, 3).count, 2);
    EXPECT_EQ(Info(SummonType::pets, 3).level, 1); // copies wait for the enhance button
}

TEST_F(SummonTest, EnhancingTakesEveryAffordableLevel) {
    // The next level costs one copy more than the current level, but at most 15. From 3 with 11
    // copies, 4 and 5 are paid, giving level 5 with 2 left; from 13 with 29, 14 and 15 leave none,
    // while 13 copies do not cover the first 14. From 20 the cost stays 15, so 2147483647 copies
    // buy 143165576 levels and leave 7. The last row stops at the largest int: one level is bought
    // and 85 copies remain.
    const struct {
        int level, count, wantLevel, wantCount;
    } cases[] = {{3, 11, 5, 2},
                 {14, 30, 16, 0},
                 {13, 29, 15, 0},
                 {13, 13, 13, 13},
                 {20, 44, 22, 14},
                 {20, 2147483647, 143165596, 7},
                 {2147483646, 100, 2147483647, 85}};
    SummonManager& m = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.count));
        Info(SummonType::weapon, 2) = {c.level, c.count, false, 0};
        m.storage(SummonType::weapon).EnhanceButtonClick(2);
        EXPECT_EQ(Info(SummonType::weapon, 2).level, c.wantLevel);
        EXPECT_EQ(Info(SummonType::weapon, 2).count, c.wantCount);
    }
}

TEST_F(SummonTest, EnhanceAllLevelsEveryAffordableItemAndTurnsItselfOff) {
    SummonManager& m = Start();
    engine::Object* btn = Scene().CreateChild("EnhanceAll");
    SummonStorage& s = m.storage(SummonType::armour);
    s._enhanceAllButton = btn->AddComponent<engine::ui::Button>();
    std::vector<EnhancedRow> rows;
    s.onEnhanced = [&](const EnhancedRow& r, const std::string&, const std::string&) { rows.push_back(r); };
    // Start ran before this button existed, so Init is called once the button is set, to tie the
    // storage to it.
    s.Init();
    Grant(SummonType::armour, 1, 3); // level 1, 2 held: ready
    Grant(SummonType::armour, 7, 1); // level 1, none held
    Grant(SummonType::armour, 9, 6); // level 1, 5 held: two levels
    EXPECT_TRUE(s._enhanceAllButton->interactable);
    ASSERT_TRUE(s._enhanceAllButton->Click());
    EXPECT_EQ(Info(SummonType::armour, 1).level, 2);
    EXPECT_EQ(Info(SummonType::armour, 7).level, 1);
    EXPECT_EQ(Info(SummonType::armour, 9).level, 3);
    // One row per raised item, in index order: item 7 has none, and item 9 gets a single row from
    // 1 to 3 although it gained two levels, paying 2 and then 3 copies.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, 1);
    EXPECT_EQ(rows[1].before, 1);
    EXPECT_EQ(rows[1].after, 3);
    EXPECT_FALSE(s._enhanceAllButton->interactable);
}

TEST_F(SummonTest, ChestsDrawUntilEveryCountIsSpent) {
    Start();
    // The last case asks for a negative number of gear draws, which must end at once and draw
    // nothing; the expected gear count is therefore cut off at 0.
    const struct { int gear, pets, skills; } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {4, 2, 1}, {-3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gear) + "," + std::to_string(c.pets) + "," + std::to_string(c.skills));
        const int g0 = KindCount(SummonType::armour) + KindCount(SummonType::weapon);
        const int p0 = KindCount(SummonType::pets);
        const int s0 = KindCount(SummonType::skills);
        EventManager::OpenSummonChestEvent.Raise(c.gear, c.pets, c.skills);
        EXPECT_EQ(KindCount(SummonType::armour) + KindCount(SummonType::weapon) - g0, std::max(c.gear, 0));
        EXPECT_EQ(KindCount(SummonType::pets) - p0, c.pets);
        EXPECT_EQ(KindCount(SummonType::skills) - s0, c.skills);
    }
}

TEST_F(SummonTest, AChestUsesTheSharedGearLevelAndAddsWithoutOpeningTheRevealPanel) {
    SummonManager& m = Start();
    GameData::summonData[0].count = 36100; // armour alone carries the gear to level 9
    for (int i = 0; i < 200; ++i) {
        const SummonItem* item = m.chest().SummonForType(SummonType::weapon);
        ASSERT_NE(item, nullptr);
    }
    // Level 9 gives epic or better seven times in ten; the weapon count alone (level 0)
    // would give only commons.
    int rareCopies = 0;
    // Counts different items of rarity 3 or higher that have a level, not copies, so repeated
    // draws of one item add only 1.
    for (SummonType t : {SummonType::armour, SummonType::weapon}) {
        const auto& items = SummonBase::items(t);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]._rare >= 3) rareCopies += Info(t, static_cast<int>(i)).level > 0 ? 1 : 0;
    }
    EXPECT_GT(rareCopies, 5);
    EXPECT_GT(KindCount(SummonType::weapon), 0);
    EXPECT_FALSE(m.reveal().visible());
}

TEST_F(SummonTest, TheRevealShowsTheLastDrawnFirstAndSkipShowsTheRest) {
    SummonManager& m = Start();
    Grant(SummonType::pets, 0, 0);
    EventManager::SummonItem.Raise(SummonType::pets, 4, true);
    EventManager::SummonItem.Raise(SummonType::pets, 9, true);
    EventManager::SummonItem.Raise(SummonType::pets, 2, true);
    ASSERT_TRUE(m.reveal().visible());
    EXPECT_EQ(GameData::lastSummonType, SummonType::pets);
    // A single frame reveals a single item, the last one raised. Skip then appends the remaining
    // two in the same backward order, 9 before 4.
    Step(1.0 / 60.0);
    ASSERT_EQ(m.reveal().revealed().size(), 1u);
    EXPECT_EQ(m.reveal().revealed()[0]->index(), 2);
    m.reveal().Skip();
    ASSERT_EQ(m.reveal().revealed().size(), 3u);
    EXPECT_EQ(m.reveal().revealed()[1]->index(), 9);
    EXPECT_EQ(m.reveal().revealed()[2]->index(), 4);
    m.reveal().Hide();
    EventManager::SummonItem.Raise(SummonType::pets, 1, true); // a new reveal starts clean
    EXPECT_EQ(m.reveal().pending(), 1);
    EXPECT_TRUE(m.reveal().revealed().empty());
}

TEST_F(SummonTest, TheSummonNotificationWaitsForFifteenHundredGems) {
    SummonManager& m = Start();
    Summoner* single = m.SummonersOf(1)[0];
    // The button and the notification are attached before Intit, so that the summoner has both
    // when it sets them up.
    single->_button = Scene().CreateChild("Btn")->AddComponent<engine::ui::Button>();
    single->_ntf = Scene().CreateChild("Ntf");
    single->Intit();
    const struct {
        int gems;
        bool usable, ntf;
    } cases[] = {{0, false, false}, {single->_price, true, false}, {1499, true, false}, {1500, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        // AddGems takes a difference, so subtracting the current balance lands exactly on the
        // row's value. The button follows the price, while the notification follows 1500 gems
        // alone, hence the rows on both sides of that limit.
        EventManager::AddGems(c.gems - GameData::currency.gems, false);
        EXPECT_EQ(single->_button->interactable, c.usable);
        EXPECT_EQ(single->_ntf->activeSelf(), c.ntf);
    }
}

TEST_F(SummonTest, AdvertisementSummonsGrowByOneUpToThirtyFiveAndThreeADay) {
    SummonManager& m = Start();
    SummonForAd& ad = *m.adSummoners()[0];
    ad._button = Scene().CreateChild("AdBtn")->AddComponent<engine::ui::Button>();
    EXPECT_EQ(ad.Record().adCount, 0); // a fresh game waits for its first new day
    ad.ReloadAd();
    std::vector<int> sizes;
    for (int i = 0; i < 3; ++i) {
        const int before = KindCount(SummonType::armour) + KindCount(SummonType::weapon);
        // The size is read before watching, because each watched advertisement makes the next
        // summon one copy larger.
        sizes.push_back(ad.Size());
        ad.WatchAD();
        EXPECT_EQ(KindCount(SummonType::armour) + KindCount(SummonType::weapon) - before, sizes.back());
        EXPECT_FALSE(ad._button->object()->activeSelf()); // hidden while it reloads
        // Passing the full reload time in one call ends the wait and brings the button back for
        // the next round.
        ad.Tic(ad._reloadSeconds);
        EXPECT_TRUE(ad._button->object()->activeSelf());
    }
    EXPECT_EQ(sizes, (std::vector<int>{ad._startCount, ad._startCount + 1, ad._startCount + 2}));
    EXPECT_FALSE(ad._button->interactable);
    // The size is the start count plus sCount, held at 35. This summoner starts at 10, so 24 gives
    // 34 and 25 just reaches the cap; the huge value shows that a damaged record stays at 35 as
    // well.
    ad.Record().sCount = 24;
    EXPECT_EQ(ad.Size(), 34);
    ad.Record().sCount = 25;
    EXPECT_EQ(ad.Size(), 35);
    ad.Record().sCount = 2000000000;
    EXPECT_EQ(ad.Size(), 35);
    // The other summoners' placements and records are their own.
    EXPECT_EQ(m.adSummoners()[1]->Record().sCount, 0);
    EXPECT_EQ(GameData::currency.gems, 0);
}

TEST_F(SummonTest, TheReloadCountsDownAcrossAnOfflineGap) {
    SummonManager& m = Start();
    SummonForAd& ad = *m.adSummoners()[1];
    ad.ReloadAd();
    ad.WatchAD();
    EXPECT_EQ(ad.Record().reload, ad._reloadSeconds);
    // Tic takes the seconds that have passed, so time spent offline arrives as one large number.
    // When it exceeds what is left, the wait stops at 0 and does not go negative.
    ad.Tic(100);
    EXPECT_EQ(ad.Record().reload, ad._reloadSeconds - 100);
    ad.Tic(100000);
    EXPECT_EQ(ad.Record().reload, 0);
    ad.Tic(-50); // a clock that ran backwards adds no wait
    EXPECT_EQ(ad.Record().reload, 0);
}

TEST_F(SummonTest, TheExtraSummonGoesToTheSummonerOfTheLastRevealedKind) {
    SummonManager& m = Start();
    m.adSummoners()[1]->ReloadAd();
    m.adSummoners()[1]->WatchAD(); // pets on the reveal panel
    const int pets = KindCount(SummonType::pets);
    // The click goes to every advertisement summoner, and only the one whose kind was revealed
    // last may answer. Exactly ten more pets show that it answered once.
    for (auto& ad : m.adSummoners()) ad->ExtraSummonClick();
    EXPECT_EQ(KindCount(SummonType::pets) - pets, 10);
    // The record counts the views left today: three after the reload and two after the one
    // watched, so the extra summon used none.
    EXPECT_EQ(m.adSummoners()[1]->Record().adCount, 2);
}

TEST_F(SummonTest, TheReportCountsPaidAndAdvertisementSummonsApart) {
    SummonManager& m = Start();
    GameData::currency.gems = 1000;
    m.SummonersOf(1)[1]->RandomSummon(10); // ten pets for 450
    m.adSummoners()[1]->ReloadAd();
    m.adSummoners()[1]->WatchAD();
    for (auto& ad : m.adSummoners()) ad->ExtraSummonClick();
    // In the report the number before each bracket counts summons and the bracket counts copies,
    // so the paid batch of ten is 1 summon with 10 copies. The extra summon has its own entry and
    // does not add to the advertisement's 5 copies.
    const std::string report = SummonStats::ReportText();
    EXPECT_NE(report.find("summons: paid 1 (10 copies, 450 gems), advertisement 1 (5 copies), extra 1 (10 copies)"),
              std::string::npos)
        << report;
}

} // namespace
