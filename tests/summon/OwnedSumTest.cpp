// The owned bonus sums that damage and health read are kept between changes: every change
// of a level, however it comes, shows in the next read.
#include <gtest/gtest.h>

#include <functional>

#include "SummonFixture.h"
#include "core/SaveData.h"

namespace {

class OwnedSumTest : public SummonFixture {
protected:
    // The sum walked afresh over the saved levels.
    static double Walked(SummonType t) {
        double sum = 0;
        const auto& info = GameData::summonData[static_cast<size_t>(Idx(t))].info;
        for (int i = 0; i < static_cast<int>(info.size()); ++i)
            if (info[static_cast<size_t>(i)].level > 0) sum += DataCalculation::OwnedEffect(t, i);
        return sum;
    }
};

TEST_F(OwnedSumTest, EveryWayALevelChangesShowsInTheNextRead) {
    Start();
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"first copy", [] { Grant(SummonType::weapon, 3, 1); }},
        {"copies of a second item", [] { Grant(SummonType::pets, 5, 1); }},
        {"enhance",
         [this] {
             Grant(SummonType::pets, 5, 30);
             mgr->storage(SummonType::pets).EnhanceButtonClick(5);
         }},
        {"enhance-all",
         [this] {
             Grant(SummonType::armour, 2, 40);
             Grant(SummonType::skills, 1, 40);
             mgr->EnhanceAll();
         }},
        {"a save applied",
         [] {
             SaveData s = SaveData::FromGameData();
             s.sSummonData[1].info[3].level = 40;
             s.sSummonData[0].info[2].level = 0;
             s.ApplyToGameData();
         }},
        {"the state reset",
         [] {
             GameData::Reset();
             SummonBase::SizeSummonData();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Read before the change, so a kept sum exists to go stale.
        DataCalculation::PlayerDamage();
        DataCalculation::PlayerHealth();
        step.run();
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const auto t = static_cast<SummonType>(k);
            EXPECT_DOUBLE_EQ(DataCalculation::CalculationOwnedForType(t), Walked(t));
        }
    }
}

} // namespace
