// The relic numbers: the search and enhance prices, the owned bonuses at their listed
// values and table ends, the effect formulas, and what a damaged table does at load.
#include "relics/RelicDataCalculation.h"

#include <cmath>

#include "GameFixture.h"
#include "balance/DataCalculation.h"
#include "engine/Assets.h"

namespace {

using RDC = RelicDataCalculation;

// Pins the relic formulas to literal numbers at chosen levels, then checks rules that hold across
// the level range, and last checks how loading fails. The functions are static and read tables
// held by the class, so the tests share that state. The load test therefore works in a fixed
// order: swap the asset source, clear the tables, load, and put the source back. Levels count from
// 0 throughout, and effects that deal damage are compared as multiples of the player's damage.
class RelicDataCalculationTest : public GameFixture {};

// Each step is a thousand times the one before, so 17.5 * kD stands for 1.75e13.
constexpr double kA = 1e3, kB = 1e6, kC = 1e9, kD = 1e12, kE = 1e15;

// The tolerance is relative, since the values run from 3 to beyond 1e16: at 18.6 * kE it allows
// about 1.9e7. An expected 0 gives a tolerance of 0, so the row without a rarity must return
// exactly 0.
void ExpectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-9); }

TEST_F(RelicDataCalculationTest, PricesAndOwnedBonusesAtTheirListedLevels) {
    // Mind the argument order: EnhancePrice takes the rarity first, the owned bonuses take the
    // level first. The rows past either end expect the nearest entry, so search -3 costs the same
    // 10 as search 0, but an unknown rarity gives 0 instead of the nearest one.
    const struct {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"search 0", RDC::RelicPrice(0), 10},
        {"search 10", RDC::RelicPrice(10), 1.44 * kA},
        {"search 27", RDC::RelicPrice(27), 17.5 * kD},
        {"search past the table", RDC::RelicPrice(28), 17.5 * kD},
        {"search negative", RDC::RelicPrice(-3), 10},
        {"enhance r0 L0", RDC::EnhancePrice(0, 0), 3},
        {"enhance r0 L7", RDC::EnhancePrice(0, 7), 20},
        {"enhance r0 L50", RDC::EnhancePrice(0, 50), 687 * kA},
        {"enhance r0 L99", RDC::EnhancePrice(0, 99), 100 * kC},
        {"enhance r0 L100", RDC::EnhancePrice(0, 100), 115 * kC},
        {"enhance r0 L150", RDC::EnhancePrice(0, 150), 99.9 * kD},
        {"enhance r0 L198", RDC::EnhancePrice(0, 198), 18.6 * kE},
        {"enhance r1 L0", RDC::EnhancePrice(1, 0), 26},
        {"enhance r1 L98", RDC::EnhancePrice(1, 98), 558 * kC},
        {"enhance r1 L170", RDC::EnhancePrice(1, 170), 10.5 * kE},
        {"enhance r1 L198", RDC::EnhancePrice(1, 198), 26.6 * kE},
        {"enhance r2 L0", RDC::EnhancePrice(2, 0), 183},
        {"enhance r2 L98", RDC::EnhancePrice(2, 98), 3.9 * kD},
        {"enhance r2 L170", RDC::EnhancePrice(2, 170), 18.5 * kE},
        {"enhance r2 L198", RDC::EnhancePrice(2, 198), 42.3 * kE},
        {"enhance of no rarity", RDC::EnhancePrice(3, 10), 0},
        {"owned r0 L0", RDC::OwnedATK(0, 0), 40.1},
        {"owned r0 L98", RDC::OwnedATK(98, 0), 257},
        {"owned r0 L99", RDC::OwnedATK(99, 0), 18.1 * kA},
        {"owned r0 L199", RDC::OwnedATK(199, 0), 3.85 * kB},
        {"owned r1 L0", RDC::OwnedATK(0, 1), 67.8},
        {"owned r1 L98", RDC::OwnedATK(98, 1), 27.1 * kA},
        {"owned r1 L198", RDC::OwnedATK(198, 1), 4.07 * kB},
        // Rarity 1 has no entry for the top level: it keeps the last one.
        {"owned r1 L199", RDC::OwnedATK(199, 1), 4.07 * kB},
        {"owned r2 L0", RDC::OwnedATK(0, 2), 90.3},
        {"owned r2 L139", RDC::OwnedATK(139, 2), 264 * kA},
        {"owned r2 L199", RDC::OwnedATK(199, 2), 4.37 * kB},
        {"owned past the table", RDC::OwnedATK(5000, 0), 3.85 * kB},
        {"owned negative level", RDC::OwnedATK(-7, 2), 90.3},
        {"health r0 L150", RDC::OwnedHP(150, 0), 18.2 * kA},
        {"health r2 L199", RDC::OwnedHP(199, 2), 41.0 * kA},
    };
    for (const auto& c : cases) {
        // ExpectNear reports a failure at its own line, the same for each row, so the trace is
        // what names the row.
        SCOPED_TRACE(c.what);
        ExpectNear(c.actual, c.expected);
    }
}

TEST_F(RelicDataCalculationTest, TheRaritiesShareOnePriceCurveBelowLevelHundredAndNoTableFalls) {
    // A rarer relic starts further along the same curve: rarity 1 at level l costs what rarity 0
    // costs at l + 8, and rarity 2 at l + 16. The bounds 91 and 83 both end at rarity 0's level
    // 99, and the comparison is exact.
    for (int l = 0; l <= 91; ++l) EXPECT_EQ(RDC::EnhancePrice(1, l), RDC::EnhancePrice(0, l + 8)) << l;
    for (int l = 0; l <= 83; ++l) EXPECT_EQ(RDC::EnhancePrice(2, l), RDC::EnhancePrice(0, l + 16)) << l;
    for (int r = 0; r < RDC::kRarities; ++r) {
        for (int l = 1; l <= RDC::kTopLevel; ++l) {
            SCOPED_TRACE(testing::Message() << "rarity " << r << " level " << l);
            // Equal neighbours are allowed here because bonuses have flat stretches: rarity 1
            // repeats its level 198 attack value at 199, and health stays level past 100. Prices
            // below must rise strictly.
            EXPECT_GE(RDC::OwnedATK(l, r), RDC::OwnedATK(l - 1, r));
            EXPECT_GE(RDC::OwnedHP(l, r), RDC::OwnedHP(l - 1, r));
            // A price is paid to leave a level, so the top level has none of its own to compare.
            if (l < RDC::kTopLevel) {
                EXPECT_GT(RDC::EnhancePrice(r, l), RDC::EnhancePrice(r, l - 1));
            }
        }
        // The health bonus freezes at level 100 while the attack bonus keeps rising.
        EXPECT_EQ(RDC::OwnedHP(150, r), RDC::OwnedATK(100, r));
        EXPECT_GT(RDC::OwnedATK(150, r), RDC::OwnedATK(100, r));
    }
}

TEST_F(RelicDataCalculationTest, EffectFormulasAtTheirListedLevels) {
    // The damage rows scale with the player's damage, so the saved state is reset before that
    // damage is read.
    GameData::Reset();
    const double p = DataCalculation::PlayerDamage();
    // With a damage of 0 the scaled rows would have both an expected value and a tolerance of 0,
    // and could pass without testing their multipliers.
    ASSERT_GT(p, 0);
    // The levels sit at the ends and around the bends of the formulas. Bombastic falls by 0.01 a
    // level on average, from 1.99 at 0 to 1.01 at 98, and still gives 1.01 at 199; pet power goes
    // from 0.2 at 99 to 0.21 at 100 and 1.2 at 199.
    const struct {
        const char* what;
        double actual;
        double expected;
        // Absolute, unlike in ExpectNear. Rows built on `p` scale it by `p` too, so the strictness
        // on the multiplier does not depend on the player's damage; a tolerance of 0 asks for the
        // exact value.
        double tolerance;
    } cases[] = {
        {"game speed 0", RDC::GameSpeedCalculation(0), 0.2, 1e-6},
        {"game speed 199", RDC::GameSpeedCalculation(199), 0.797, 1e-6},
        {"bombastic 0", RDC::BombasticCalculation(0), 1.99, 1e-6},
        {"bombastic 98", RDC::BombasticCalculation(98), 1.01, 1e-6},
        {"bombastic 199", RDC::BombasticCalculation(199), 1.01, 1e-6},
        {"fist 0", RDC::FistCalculation(0), 1.99, 1e-6},
        {"fist 199", RDC::FistCalculation(199), 1.01, 1e-6},
        {"fire skull", RDC::FireSkullCalculation(150), 3, 0},
        {"lightning", RDC::LightningCalculation(7), 1, 0},
        {"pets speed 0", RDC::PetsSpeedCalculation(0), 0.6, 1e-6},
        {"pets speed 98", RDC::PetsSpeedCalculation(98), 10.4, 1e-6},
        {"pets speed 199", RDC::PetsSpeedCalculation(199), 10.4, 1e-6},
        {"recovery 0", RDC::HPRecoveryCalculation(0), 0.1025, 1e-6},
        {"recovery 199", RDC::HPRecoveryCalculation(199), 0.6, 1e-6},
        {"pet power 99", RDC::PetsPowerUpCalculation(99), 0.2, 1e-6},
        {"pet power 100", RDC::PetsPowerUpCalculation(100), 0.21, 1e-6},
        {"pet power 199", RDC::PetsPowerUpCalculation(199), 1.2, 1e-6},
        {"insect speed 0", RDC::InsectSpeedCalculation(0), 0.31, 1e-6},
        {"elemental 0", RDC::ElementalSkillCalculation(0), p * 41, p * 1e-6},
        {"elemental 99", RDC::ElementalSkillCalculation(99), p * 140, p * 1e-6},
        {"elemental 100", RDC::ElementalSkillCalculation(100), p * 249.98, p * 1e-5},
        {"fire spirit 0", RDC::FireSpiritCalculation(0), p * 13.333, p * 1e-5},
        {"fire spirit 99", RDC::FireSpiritCalculation(99), p * 46.3, p * 1e-5},
        {"fire spirit 100", RDC::FireSpiritCalculation(100), p * 54.694, p * 1e-4},
        {"explosion 0", RDC::ExplosionCalculation(0), p * 0.205, p * 1e-6},
        {"explosion 99", RDC::ExplosionCalculation(99), p * 0.7, p * 1e-6},
        {"explosion 100", RDC::ExplosionCalculation(100), p * 0.9679, p * 1e-5},
        // A damaged level never reaches past the top of the formulas.
        {"game speed of a damaged level", RDC::GameSpeedCalculation(1 << 30), 0.797, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual, c.expected, c.tolerance);
    }
}

// A table of `n` rising entries, entry `at` replaced by `bad`.
std::string Table(int index, int n, int at = -1, const char* bad = "") {
    std::string s = "{\"_index\":" + std::to_string(index) + ",\"values\":[";
    // The entries are written as quoted strings, which lets `bad` be text that is no number. Entry
    // i holds i + 1, so Table(1, 199, 5, "x") reads 1 to 5, then x, then 7 onwards; the default
    // `at` of -1 matches no entry.
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + "\"" + (i == at ? bad : std::to_string(i + 1)) + "\"";
    return s + "]}";
}

TEST_F(RelicDataCalculationTest, ADamagedTableFailsNamingTheTableAndEntry) {
    // Each row breaks one rule and keeps the others. In the falling table, entry 9 is a valid
    // positive number, 2, but follows the 9 in entry 8, so it is the order check that has to catch
    // it.
    const struct {
        const char* what;
        std::string table1;
        const char* message;
    } cases[] = {
        {"short", Table(1, 2), "table 1: values: expected 199 entries, found 2"},
        {"not a number", Table(1, 199, 5, "x"), "table 1: values[5]: \"x\" is no positive number"},
        {"falling", Table(1, 199, 9, "2"), "table 1: values[9]: lower than the level before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::MemoryAssets mem;
        // Tables 0 and 2 are well formed, so the error must single out table 1 from its `_index`.
        mem.Add("Balance/RelicEnhance", "a.json", Table(0, 199));
        mem.Add("Balance/RelicEnhance", "b.json", c.table1);
        mem.Add("Balance/RelicEnhance", "c.json", Table(2, 199));
        engine::Services::SetAssets(&mem);
        RDC::ResetTables();
        try {
            RDC::LoadTables();
            // This records the failure without leaving the test, so the asset source is still put
            // back below.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            // A substring match: the folder, table and entry are fixed, while other text may stand
            // around them.
            EXPECT_NE(std::string(e.what()).find(std::string("Balance/RelicEnhance: ") + c.message), std::string::npos)
                << e.what();
        }
        // The services were given the address of `mem`, which is destroyed at the end of this
        // pass, so the fixture's assets must be back before then. Both a completed load and the
        // expected error lead here.
        engine::Services::SetAssets(&assets);
    }
}

} // namespace
