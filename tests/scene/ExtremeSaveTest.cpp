// Saves whose every number stands at the end of its range, loaded through the real start-up
// and played for a while with the built-in player: battle, power-up purchases, blessings,
// the clock's ticks and its saves. Nothing may overflow (the sanitizer build aborts on it),
// no number the game keeps or shows may be infinite or no number, and the next save must
// read back with its counters held at the ends instead of wrapped around.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "ExtremeSave.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/LoadData.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "scene/TestHost.h"

namespace {

using namespace extreme;

// Every number of the game state that is not an integer, with its name.
std::vector<std::pair<std::string, double>> RealsOfTheGameState() {
    std::vector<std::pair<std::string, double>> r = {
        {"coins", GameData::currency.coins},
        {"shovel", GameData::currency.shovel},
        {"lastSecondToGame", GameData::dateValue.lastSecondToGame},
        {"soundVolume", GameData::settings.soundVolume},
        {"musicVolume", GameData::settings.musicVolume},
        {"eventTime", GameData::gEData()->eventTime},
        {"boostDamage", GameData::boostDamage},
        {"boostHealth", GameData::boostHealth},
        {"boostRecoveryHealth", GameData::boostRecoveryHealth},
        {"boostTimes", GameData::boostTimes},
        {"gameSpeed", GameData::gameSpeed},
        {"boostGoldObtain", GameData::boostGoldObtain},
        {"boostSkillAtk", GameData::boostSkillAtk},
        {"boostHeroExp", GameData::boostHeroExp},
        {"boostIdleReward", GameData::boostIdleReward},
        {"boostCritDmg", GameData::boostCritDmg},
        {"boostEvasion", GameData::boostEvasion},
        {"boostHpPerSkill", GameData::boostHpPerSkill},
        {"axeRecovery", GameData::axeRecovery},
        {"axeLim", GameData::axeLim},
        {"fireflyMult", GameData::fireflyMult},
        {"researchMult", GameData::researchMult},
        {"relicOwnedATK", GameData::relicOwnedATK},
        {"relicOwnedHP", GameData::relicOwnedHP},
        // What the formulas make of the state, as the panels show it.
        {"MoneyPerKill", DataCalculation::MoneyPerKill(false)},
        {"EnemyHealth", DataCalculation::EnemyHealth(true)},
        {"EnemyDamage", DataCalculation::EnemyDamage(true)},
        {"PlayerDamage", DataCalculation::PlayerDamage()},
        {"PlayerHealth", DataCalculation::PlayerHealth()},
        {"TotalPower", DataCalculation::TotalPower()},
        {"OffLineCoinsReward", DataCalculation::OffLineCoinsReward(720)},
    };
    for (double v : GameData::collectionEffect) r.emplace_back("collectionEffect", v);
    for (const LeaderData& l : GameData::gEData()->leaders) r.emplace_back("leader score", l.score);
    for (int t = 0; t < powerup::kItemTypeCount; ++t) {
        const auto type = static_cast<powerup::ItemType>(t);
        const int level = GameData::pwData().pwItemsLvl[static_cast<size_t>(t)];
        r.emplace_back("PowerUpPrice " + std::to_string(t), DataCalculation::PowerUpPrice(type, level));
        r.emplace_back("PowerUpValueForUI " + std::to_string(t), DataCalculation::PowerUpValueForUI(type, level));
    }
    return r;
}

TEST(ExtremeSaveTest, SavesAtTheEndsOfEveryRangePlayOnWithFiniteNumbers) {
    for (const Values& c : kCases) {
        SCOPED_TRACE(testing::Message() << "integers " << c.integer << ", reals " << c.real);
        engine::MemoryPrefs prefs;
        engine::MemoryAnalyticsSink sink;
        prefs.values["auto"] = SaveText(c);
        scene::GameHost host(TestHostConfig(prefs, sink));
        host.Start();
        for (int i = 0; i < 600 && !host.mainSceneReady(); ++i) host.Frame(1.0f / 60);
        ASSERT_TRUE(host.mainSceneReady());
        EXPECT_EQ(LoadData::lastOutcome, LoadData::Outcome::loaded);
        for (int i = 0; i < 30 * 60; ++i) host.Frame(1.0f / 60);

        for (const auto& [name, value] : RealsOfTheGameState())
            EXPECT_TRUE(std::isfinite(value)) << name << " " << value;
        std::vector<engine::ui::Text*> texts;
        host.root()->GetComponentsInChildren(texts, true);
        for (const engine::ui::Text* t : texts) EXPECT_FALSE(ShowsNoNumber(t->text)) << t->text;

        host.Focus(false); // saves now
        const auto saved = nlohmann::json::parse(prefs.values["auto"]);
        const auto& date = saved["sDateValue"];
        // Counters that rose are held at the top; from the bottom they rose by the minutes
        // and the one session played.
        if (c.integer == kIntMax) {
            EXPECT_EQ(date["sessionCount"], kIntMax);
            EXPECT_EQ(date["minutesInGame"], kIntMax);
            EXPECT_EQ(saved["sPwData"]["pwItemsLvl"][0], kIntMax);
        }
        if (c.integer == kIntMin) {
            EXPECT_EQ(date["sessionCount"], kIntMin + 1);
        }
        // Coins held at the largest double stay there instead of being written as 0.
        if (c.real == kDoubleMax) {
            EXPECT_EQ(saved["sCurrency"]["coins"].get<double>(), kDoubleMax);
        }
        host.Quit();
    }
}

} // namespace
