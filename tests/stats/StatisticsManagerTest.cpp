// The statistics: counted from the events of the hub, the clock and the dungeon hub, held to
// their ranges at load, the chart's days bounded, and the page written from them.
#include "stats/StatisticsManager.h"

#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "core/LoadData.h"
#include "core/SaveData.h"
#include "dungeons/DungeHandler.h"
#include "engine/Json.h"
#include "engine/ui/Chart.h"
#include "stats/StatisticsPage.h"
#include "summon/SummonBase.h"
#include "summon/SummonItem.h"

namespace {

class StatisticsManagerTest : public GameFixture {
protected:
    void Make() {
        engine::Object& root = Scene();
        clockManager = root.CreateChild("Clock")->AddComponent<DateTimeManager>();
        dungeons = root.CreateChild("Dungeons")->AddComponent<DungeHandler>();
        dungeons->object()->SetActive(false); // its events only: the hub itself is not built
        engine::Object* obj = root.CreateChild("Statistics");
        obj->SetActive(false);
        manager = obj->AddComponent<StatisticsManager>();
        manager->_clock = clockManager;
        manager->_dungeons = dungeons;
        obj->SetActive(true);
        Step(0.05); // the behaviours start
    }
    // The first catalogue index of `type` whose item has rarity `rare`.
    static int IndexOfRarity(EnumData::SummonType type, int rare) {
        const auto& items = SummonBase::items(type);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]._rare == rare) return static_cast<int>(i);
        return -1;
    }
    DateTimeManager* clockManager = nullptr;
    DungeHandler* dungeons = nullptr;
    StatisticsManager* manager = nullptr;
};

TEST_F(StatisticsManagerTest, CountsWhatTheEventsTell) {
    SummonBase::Load();
    Make();
    const StatisticsData& s = GameData::statistics;
    for (bool boss : {false, false, false, true}) EventManager::EnemyDeath.Raise(boss);
    EventManager::PlayerDie.Raise();
    EventManager::AddCoins(250, false);
    EventManager::AddCoins(-100, false);
    EventManager::AddCoins(std::nan(""), false); // changes no balance, counts nowhere
    EventManager::AddGems(30, true);
    EventManager::AddGems(-12, false);
    const int common = IndexOfRarity(EnumData::SummonType::weapon, 0);
    const int epic = IndexOfRarity(EnumData::SummonType::pets, 3);
    ASSERT_GE(common, 0);
    ASSERT_GE(epic, 0);
    EventManager::SummonCopy.Raise(EnumData::SummonType::weapon, common);
    EventManager::SummonCopy.Raise(EnumData::SummonType::weapon, common);
    EventManager::SummonCopy.Raise(EnumData::SummonType::pets, epic);
    EventManager::SummonCopy.Raise(EnumData::SummonType::pets, 100000); // no such item
    dungeons->overEvent.Raise(EnumData::DungeonType::goldRush, true);
    dungeons->overEvent.Raise(EnumData::DungeonType::bossRush, false);
    dungeons->overEvent.Raise(EnumData::DungeonType::goldRush, true);

    EXPECT_EQ(s.kills, 4);
    EXPECT_EQ(s.bosses, 1);
    EXPECT_EQ(s.defeats, 1);
    EXPECT_EQ(s.coinsEarned, 250);
    EXPECT_EQ(s.coinsSpent, 100);
    EXPECT_EQ(s.gemsEarned, 30);
    EXPECT_EQ(s.gemsSpent, 12);
    EXPECT_EQ(s.summons, (std::vector<int32_t>{2, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(s.dungeonWins, 2);
    EXPECT_EQ(s.dungeonLosses, 1);
}

// Play time is the clock's real-time tick: a frozen or doubled game speed does not change it.
TEST_F(StatisticsManagerTest, PlayTimeFollowsTheRealTimeTick) {
    Make();
    engine::Time::timeScale = 0;
    Step(3);
    engine::Time::timeScale = 2;
    Step(2);
    engine::Time::timeScale = 1;
    EXPECT_EQ(GameData::statistics.playSeconds, 5);
}

TEST_F(StatisticsManagerTest, EachDayOfPlayKeepsItsHighestLevel) {
    GameData::level.level = 7;
    Make();
    GameData::level.level = 9;
    EventManager::WaveComplete.Raise();
    GameData::level.level = 8; // a defeat took a level back
    EventManager::WaveComplete.Raise();
    ASSERT_EQ(GameData::statistics.days.size(), 1u);
    EXPECT_EQ(GameData::statistics.days[0].level, 9);
    // The next day begins where the battle stands.
    clock.AddSeconds(86400);
    Step(1.1);
    ASSERT_EQ(GameData::dateValue.dayInGame, 1);
    ASSERT_EQ(GameData::statistics.days.size(), 2u);
    EXPECT_EQ(GameData::statistics.days[1].day, 1);
    EXPECT_EQ(GameData::statistics.days[1].level, 8);
    EXPECT_EQ(GameData::statistics.highestLevel, 9);
}

TEST(StatisticsDataTest, TheChartKeepsTheLastSixtyDays) {
    StatisticsData s;
    for (int day = 0; day < 75; ++day) s.RecordLevel(day, day * 2);
    ASSERT_EQ(s.days.size(), StatisticsData::kMaxDays);
    EXPECT_EQ(s.days.front().day, 15);
    EXPECT_EQ(s.days.back().day, 74);
    EXPECT_EQ(s.highestLevel, 148);
    // A clock set back counts on the last day there is.
    s.RecordLevel(3, 200);
    EXPECT_EQ(s.days.size(), StatisticsData::kMaxDays);
    EXPECT_EQ(s.days.back().day, 74);
    EXPECT_EQ(s.days.back().level, 200);
}

// A hand-edited or damaged record loads inside its ranges, and the message names each drop.
TEST(StatisticsDataTest, LoadHoldsTheCountsToTheirRanges) {
    StatisticsData s;
    s.kills = -5;
    s.coinsSpent = -1e9;
    s.summons = {1, -2, 3, 4, 5, 6, 7, 8, 9};
    s.highestLevel = 3;
    for (int day = 0; day < 70; ++day) s.days.push_back({day, day});
    s.days.insert(s.days.begin() + 10, DayLevel{4, 1}); // out of order
    s.days.push_back({-1, 5});
    s.days.back().level = -4;
    const std::string dropped = s.HoldToRange();
    EXPECT_EQ(s.kills, 0);
    EXPECT_EQ(s.coinsSpent, 0);
    EXPECT_EQ(s.summons, (std::vector<int32_t>{1, 0, 3, 4, 5, 6, 7}));
    ASSERT_EQ(s.days.size(), StatisticsData::kMaxDays);
    EXPECT_EQ(s.days.front().day, 10);
    EXPECT_EQ(s.days.back().day, 69);
    EXPECT_EQ(s.highestLevel, 69) << "at least the best day kept";
    for (const char* what : {"kills", "coins spent", "summons past exotic", "a rarity's summons", "days out of order",
                             "10 days past the last 60"})
        EXPECT_NE(dropped.find(what), std::string::npos) << what << " in: " << dropped;
    StatisticsData clean = s;
    EXPECT_EQ(clean.HoldToRange(), "") << "a record in range loads as it is";
}

class StatisticsSaveTest : public GameFixture {};

// The save record as a version before the statistics declared it (two of its keys suffice).
struct OlderSave {
    Level sLevel;
    SettingsData sSettings;
    template <class V> void Visit(V& v) {
        v("sLevel", sLevel);
        v("sSettings", sSettings);
    }
};

// The key is new: a save written before it loads with empty statistics, and a save that
// carries keys this version does not know still loads.
TEST_F(StatisticsSaveTest, SavesWithoutTheKeyOrWithUnknownKeysLoad) {
    prefs.Set("auto", R"({"sLevel":{"level":12},"sSettings":{"mute":true}})");
    ASSERT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    EXPECT_EQ(GameData::level.level, 12);
    EXPECT_EQ(GameData::statistics.kills, 0);
    EXPECT_TRUE(GameData::statistics.days.empty());

    GameData::Reset();
    prefs.Set(
        "auto",
        R"({"sLevel":{"level":5},"sStats":{"kills":40,"fromLater":{"a":[1,2]},"days":[{"day":0,"level":5,"note":"x"}]},"sAfterUs":[1]})");
    ASSERT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    EXPECT_EQ(GameData::level.level, 5);
    EXPECT_EQ(GameData::statistics.kills, 40);
    ASSERT_EQ(GameData::statistics.days.size(), 1u);
    EXPECT_EQ(GameData::statistics.days[0].level, 5);
}

// What an older version reads: its record has no sStats, and the reader passes the key over.
TEST_F(StatisticsSaveTest, AnOlderReaderSkipsTheStatistics) {
    GameData::level.level = 31;
    GameData::statistics.kills = 99;
    GameData::statistics.days = {{0, 10}, {1, 31}};
    const std::string text = SaveData::FromGameData().ToJson();
    ASSERT_NE(text.find("\"sStats\""), std::string::npos);
    OlderSave older;
    std::string error;
    engine::json::Repairs repairs;
    ASSERT_TRUE(engine::json::Read(text, older, &error, &repairs)) << error;
    EXPECT_EQ(older.sLevel.level, 31);
    EXPECT_TRUE(repairs.empty());
}

TEST_F(StatisticsSaveTest, ThePageReadsRelicsAndTheBestEventRecordWhereTheyAreKept) {
    EXPECT_EQ(StatisticsManager::BestEventScore(), 0) << "before the event";
    GameData::gEData()->records = {120, 450, 300};
    GameData::relicData = std::make_shared<RelicData>();
    GameData::relicData->collection = {{true, 0, false}, {false, 0, false}, {true, 2, true}};
    GameData::statistics.kills = 1234567;
    GameData::statistics.playSeconds = 2 * 3600 + 3 * 60 + 4;
    const auto figures = StatisticsPage::Figures();
    auto value = [&figures](const std::string& label) {
        for (const auto& [l, v] : figures)
            if (l == label) return v;
        return std::string("(no such figure)");
    };
    EXPECT_EQ(value("Best event score"), "450");
    EXPECT_EQ(value("Relics found"), "2");
    EXPECT_EQ(value("Enemies defeated"), "1.23m");
    EXPECT_EQ(value("Play time"), "02:03:04");
    MyString::SetNotation(MyString::Notation::scientific);
    EXPECT_EQ(StatisticsPage::Figures()[2].second, "1.23e6");
}

TEST_F(StatisticsSaveTest, TheChartHasAPointPerDayAndRoundTicks) {
    engine::ui::Chart& chart = *Scene().CreateChild("Chart")->AddComponent<engine::ui::Chart>();
    StatisticsPage::FillChart(chart, {{0, 4}, {1, 30}, {4, 61}});
    EXPECT_EQ(chart.points, (std::vector<engine::Vec2>{{1, 5}, {2, 31}, {5, 62}}));
    EXPECT_EQ(chart.xMin, 1);
    EXPECT_EQ(chart.xMax, 5);
    EXPECT_EQ(chart.yMin, 0);
    EXPECT_EQ(chart.yMax, 100);
    std::vector<std::string> x, y;
    for (const auto& t : chart.xTicks) x.push_back(t.text);
    for (const auto& t : chart.yTicks) y.push_back(t.text);
    EXPECT_EQ(x, (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(y, (std::vector<std::string>{"0", "50", "100"}));
    // One day alone stands mid-axis, inside the plot.
    StatisticsPage::FillChart(chart, {{0, 0}});
    ASSERT_EQ(chart.points.size(), 1u);
    chart.size = {300, 200};
    const engine::Rect plot = chart.plotRect();
    const engine::Vec2 p = chart.ToCanvas(chart.points[0]);
    EXPECT_FLOAT_EQ(p.x, plot.x + plot.w / 2);
    EXPECT_GE(p.y, plot.y);
    EXPECT_LE(p.y, plot.y + plot.h);
    StatisticsPage::FillChart(chart, {});
    EXPECT_TRUE(chart.points.empty());
}

} // namespace
