// Analytics events: names, keys, kinds and order; the button adapter; the object's lifecycle.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "analytics/AnaliticEventHandler.h"
#include "analytics/GameAnalitic.h"
#include "analytics/SocialSdk.h"
#include "engine/Analytics.h"

namespace {

using Kind = engine::AnalyticsParam::Kind;
// Shapes compare kinds as well as keys, so a number sent as text counts as a mismatch; these short
// names keep the tables of expected keys readable.
constexpr Kind T = Kind::string, I = Kind::integer, D = Kind::real;

// Puts a recording sink behind the analytics service, so a test calls a report and then reads back
// what arrived. The helpers look at the newest record only, so checks on one event have to come
// before the next event is reported.
class GameAnaliticTest : public GameFixture {
protected:
    void SetUp() override {
        // The base setup goes first because it resets the game statics; the GameData values below
        // have to be written after that reset.
        GameFixture::SetUp();
        GameAnalitic::Reset();
        SocialSdk::Reset();
        engine::Services::SetAnalytics(&sink);
        // The four numbers all differ, so an event that puts one of them under another's key fails
        // on its value: day 3, session 5, 77 minutes, level 12.
        GameData::dateValue.dayInGame = 3;
        GameData::dateValue.sessionCount = 5;
        GameData::dateValue.minutesInGame = 77;
        GameData::level.level = 12;
    }
    void TearDown() override {
        GameFixture::TearDown();
        GameAnalitic::Reset();
        SocialSdk::Reset();
    }
    using Shape = std::vector<std::pair<std::string, Kind>>;
    // Keeps key and kind in the order they were sent and drops the values. Comparing two shapes
    // therefore fails on a missing, extra, renamed or reordered key and on a changed kind.
    static Shape ShapeOf(const engine::MemoryAnalyticsSink::Record& r) {
        Shape s;
        for (auto& p : r.params) s.emplace_back(p.key, p.kind);
        return s;
    }
    // Needs at least one record: back() on an empty vector is undefined, so tests that expect
    // silence check sink.records itself.
    const engine::MemoryAnalyticsSink::Record& Last() const { return sink.records.back(); }
    // Finds a parameter of the newest record by its exact, case-sensitive key; were a key sent
    // twice, the first would be answered. A missing key marks the test as failed but lets it run
    // on with an empty parameter.
    const engine::AnalyticsParam& P(const std::string& key) const {
        for (auto& p : Last().params)
            if (p.key == key) return p;
        // Static because the method answers a reference, which has to outlive the call.
        static engine::AnalyticsParam none;
        ADD_FAILURE() << "no key " << key;
        return none;
    }
    // GoogleTest builds a new fixture object for each test, so the records start out empty every
    // time.
    engine::MemoryAnalyticsSink sink;
};

TEST_F(GameAnaliticTest, PlayerStateCarriesEveryKeyInOrderWithItsKind) {
    // One amount with a fraction and one without: they must arrive as "1234.5" and "40", the whole
    // one with no trailing decimals.
    GameData::currency.coins = 1234.5;
    GameData::currency.gems = 40;
    // Gives the first upgrade level 3, which shows up below as the "Level 3" in ATK, while
    // Crit_Chance is left at level 0.
    GameData::pwData().pwItemsLvl[0] = 3;
    GameAnalitic::PlayerSate("Boss_Spawn");
    EXPECT_EQ(Last().name, "player_state");
    const Shape expected = {
        {"State", T},
        {"Level_Id", I},
        {"Day_Index", I},
        {"Session_ID", I},
        {"Soft_Amount", T},
        {"Hard_Amount", T},
        {"ATK", T},
        {"HP", T},
        {"HP_Recovery", T},
        {"Crit_Chance", T},
        {"Crit_Damage", T},
        {"SPD", T},
        {"Double_Shot", T},
        {"Triple_Shot", T},
        {"Gear_Summon_Level", I},
        {"Pets_Summon_Level", I},
        {"Skills_Summon_Level", I},
        {"Unlock_Armour_Count", I},
        {"Unlock_Weapon_Count", I},
        {"Unlock_Pet_Count", I},
        {"Unlock_Skill_Count", I},
        {"Hero_Helth", D},
        {"Hero_Damage", D},
        {"Enemy_Health", D},
        {"Enemy_Damage", D},
        {"Play_Time", I},
        {"Relics", I},
        {"GoldDungeon_Level", I},
        {"BossDungeon_Level", I},
        {"RelicDungeon_Level", I},
        {"Axe_Amount", I},
        {"Shears_Amount", I},
        {"Bomb_Amount", I},
        {"Mine_Depth", I},
        {"Mine_DepthQuest_Level", I},
        {"Mine_Quest_Level", I},
    };
    EXPECT_EQ(ShapeOf(Last()), expected);
    EXPECT_EQ(P("State").text, "Boss_Spawn");
    EXPECT_EQ(P("Level_Id").integer, 12);
    EXPECT_EQ(P("Day_Index").integer, 3);
    EXPECT_EQ(P("Session_ID").integer, 5);
    EXPECT_EQ(P("Soft_Amount").text, "1234.5");
    EXPECT_EQ(P("Hard_Amount").text, "40");
    // 0.35 of (2.9 * 4 + 27), in float, written with 15 significant digits.
    EXPECT_EQ(P("ATK").text, "Level 3 Price 13.5099992752075");
    // An upgrade nobody has bought still reports both its level and its price.
    EXPECT_EQ(P("Crit_Chance").text, "Level 0 Price 15");
    // Compared with the calculation itself and not with a fixed number, so a change of the balance
    // data does not break this check.
    EXPECT_DOUBLE_EQ(P("Hero_Helth").real, DataCalculation::PlayerHealth());
    EXPECT_DOUBLE_EQ(P("Enemy_Health").real, DataCalculation::EnemyHealth(false));
    EXPECT_EQ(P("Play_Time").integer, 77);
    EXPECT_EQ(P("Relics").integer, 0); // no relic record yet
}

// Runs every report in the table once and checks name and shape; values are left to the other
// tests.
TEST_F(GameAnaliticTest, EachEventHasItsNameKeysAndKinds) {
    struct Row {
        // Held as a function so that the event is sent inside the loop, just before its row is
        // checked against the newest record.
        std::function<void()> report;
        std::string name;
        Shape shape;
    };
    // Some rows come in pairs to show that an empty text drops its key: OtherEvent with "money"
    // sends state and three more keys, with "" only those three; BPEvent loses quest_type in the
    // same way. Names given by the caller must arrive unchanged, even with the space in "bp_
    // quest_complete".
    const Row rows[] = {
        {[] { GameAnalitic::WaveComplete(95); }, "Wave_Complete", {{"Play_Time", I}, {"Wave_Seconds_Duration", T}}},
        {[] { GameAnalitic::BossState("Complete", 7.25f, 0); },
         "Boss_State",
         {{"State", T},
          {"Level_Id", I},
          {"Day_Index", I},
          {"Play_Time", I},
          {"Time_To_Over", T},
          {"Hero_Helth", D},
          {"Hero_Damage", D},
          {"Boss_Health", D}}},
        {[] { GameAnalitic::AdRewardComplete("gold_rush_ad"); }, "AD_RW_Finished", {{"Source", T}, {"Day_Index", T}}},
        {[] { GameAnalitic::DungeonEvent("start", "goldRush", 4); },
         "dungeon_state",
         {{"type", T},
          {"difficulty_index", I},
          {"level_id", I},
          {"day_index", I},
          {"session_index", I},
          {"play_time", I},
          {"state", T}}},
        {[] { GameAnalitic::OtherEvent("activate_blessing", "money"); },
         "activate_blessing",
         {{"state", T}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::OtherEvent("activate_roulette", ""); },
         "activate_roulette",
         {{"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::BPEvent("bp_ quest_complete", "Kill enemies"); },
         "bp_ quest_complete",
         {{"quest_type", T}, {"level_pass", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::BPEvent("bp_open", ""); },
         "bp_open",
         {{"level_pass", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::RockStarEvent(2); },
         "rock_star_event",
         {{"level_id", I}, {"day_index", I}, {"play_time", I}, {"reward_index", I}}},
        {[] { GameAnalitic::ReceiveIdleRewrard("Bonus", 3600); },
         "idle_reward_get",
         {{"type", T}, {"level_id", I}, {"day_index", I}, {"play_time", I}, {"idle_time", I}}},
        {[] { GameAnalitic::SpendGems(50, "research"); },
         "spend_gems",
         {{"source", T}, {"value", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GeneralQuestComplete(4); },
         "general_quest_complete",
         {{"index", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::DailyQuestComplete(1); },
         "daily_quest_complete",
         {{"index", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::Totorial("summonBlock", 2); }, "tutorial", {{"source", T}, {"index", I}}},
        {[] { GameAnalitic::GECoins("get", "roulette", 5); },
         "GE_bottle",
         {{"state", T}, {"source", T}, {"count", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GERoullette("spend", "roulette", 1); },
         "GE_roulette_moon",
         {{"state", T}, {"source", T}, {"count", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GERoulletteRewrad(6); },
         "GE_roulette_rewards",
         {{"Reward_ID", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GELeaderRewrad(1); },
         "GE_leaderboard_reward",
         {{"Reward_ID", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GEQuest("event_quest", "clear level"); },
         "GE_quest_complete",
         {{"state", T}, {"source", T}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GEPurchase(3); },
         "GE_event_shop",
         {{"index", I}, {"day_index", I}, {"session_index", I}, {"play_time", I}}},
        {[] { GameAnalitic::GEGame("end", "win", 4, 120, 80, 2); },
         "GE_game_state",
         {{"state", T},
          {"result", T},
          {"level", I},
          {"score", I},
          {"health", I},
          {"weapon", I},
          {"day_index", I},
          {"session_index", I},
          {"play_time", I}}},
    };
    for (const Row& row : rows) {
        // Adds the event's name to any failure below, since all rows share the same lines.
        SCOPED_TRACE(row.name);
        row.report();
        // No two rows share a name, so a report that sent nothing would leave the previous row's
        // record in place and fail here.
        EXPECT_EQ(Last().name, row.name);
        EXPECT_EQ(ShapeOf(Last()), row.shape);
    }
    // Counts are kept per event name and were reset in SetUp; the table sends each of these two
    // once. at() throws for a name never counted, which also fails the test.
    EXPECT_EQ(GameAnalitic::EventCounts().at("GE_bottle"), 1);
    EXPECT_EQ(GameAnalitic::EventCounts().at("bp_open"), 1);
}

// The two events spell the key differently, Day_Index and day_index, and send the same day 3 once
// as the text "3" and once as a number.
TEST_F(GameAnaliticTest, DayIndexIsTextForPlacementsAndAnIntegerForDungeons) {
    GameAnalitic::AdRewardComplete("boss_rush_ad");
    EXPECT_EQ(P("Day_Index").kind, T);
    EXPECT_EQ(P("Day_Index").text, "3");
    GameAnalitic::DungeonEvent("win", "bossRush", 2);
    EXPECT_EQ(P("day_index").kind, I);
    EXPECT_EQ(P("day_index").integer, 3);
}

TEST_F(GameAnaliticTest, BossTimeLeftHasOneDecimal) {
    struct Row {
        float left;
        const char* text;
    };
    // 7.25 is exact in binary, so it is a true tie and goes to the even digit, "7.2" and not
    // "7.3". 19.96 carries over into "20.0", and a time just below zero must read "0.0", without a
    // minus sign.
    const Row rows[] = {{7.25f, "7.2"}, {19.96f, "20.0"}, {0, "0.0"}, {-0.01f, "0.0"}, {3, "3.0"}};
    for (const Row& r : rows) {
        GameAnalitic::BossState("Hero_Die", r.left, 12.5);
        // The streamed value tells which row failed.
        EXPECT_EQ(P("Time_To_Over").text, r.text) << r.left;
        // 12.5 has an exact binary form, so plain equality is enough here.
        EXPECT_EQ(P("Boss_Health").real, 12.5);
    }
    // The wave's duration is text too, but in whole seconds: 61 gives "61", not "61.0".
    GameAnalitic::WaveComplete(61);
    EXPECT_EQ(P("Wave_Seconds_Duration").text, "61");
}

// The button passes one text, which is split at its commas: the first part is the event's name,
// the second its state.
TEST_F(GameAnaliticTest, ButtonsReportOnlyANameFollowedByAState) {
    engine::Object* o = Scene().CreateChild("Button");
    auto* h = o->AddComponent<AnaliticEventHandler>();
    h->OnClicOtherEvent("open_shop");
    // Without a comma there is no state part, and nothing is sent.
    EXPECT_TRUE(sink.records.empty());
    h->OnClicOtherEvent("open_shop,main,extra");
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(Last().name, "open_shop");
    // Parts after the second are ignored: "extra" appears neither in the name nor in the state.
    EXPECT_EQ(P("state").text, "main");
    h->OnClicOtherEvent("open_pass,");
    EXPECT_EQ(Last().name, "open_pass");
    // A trailing comma does count as a state, an empty one, so the event goes out without the
    // state key.
    EXPECT_EQ(ShapeOf(Last()), (Shape{{"day_index", I}, {"session_index", I}, {"play_time", I}}));
    // The pass variant needs no comma: the whole text is the name. With level_pass as the first
    // key, no quest_type was sent.
    h->OnCklickBPEvent("bp_click");
    EXPECT_EQ(Last().name, "bp_click");
    EXPECT_EQ(Last().params.front().key, "level_pass");
}

TEST_F(GameAnaliticTest, TheObjectResumesTheSessionStartsTheSdkAndForwardsExceptions) {
    GameAnalitic::HandleLog("before", "", GameAnalitic::LogType::exception);
    EXPECT_TRUE(sink.records.empty()); // nothing listens yet
    engine::Object* o = Scene().CreateChild("GameAnalitic");
    // No frame is run in this test, so the session event, the SDK start and the activation checked
    // next all happen while the component is being added.
    o->AddComponent<GameAnalitic>();
    ASSERT_EQ(sink.Names(), (std::vector<std::string>{"session_resume"}));
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::activations(), 1);

    GameAnalitic::HandleLog("index out of range", "at Battle.Update", GameAnalitic::LogType::exception);
    // Only the exception of these two calls leaves a record, hence two in total with
    // session_resume.
    GameAnalitic::HandleLog("just a warning", "", GameAnalitic::LogType::warning);
    ASSERT_EQ(sink.records.size(), 2u);
    EXPECT_EQ(Last().name, "error");
    // The message comes first and the stack trace second.
    EXPECT_EQ(Last().params[0].text, "index out of range");
    EXPECT_EQ(Last().params[1].text, "at Battle.Update");

    engine::Behaviour::BroadcastPause(true);
    engine::Behaviour::BroadcastPause(false);
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"session_resume", "error", "session_pause", "session_resume"}));
    // One resume came from adding the object and one from the end of the pause.
    EXPECT_EQ(GameAnalitic::EventCounts().at("session_resume"), 2);

    // While the SDK covers the game, it stands still.
    SocialSdk::RaiseHide(false);
    // RaiseHide(false) means the game is not shown: time stops, and RaiseHide(true) sets the scale
    // back to 1.
    EXPECT_EQ(engine::Time::timeScale, 0);
    SocialSdk::RaiseHide(true);
    EXPECT_EQ(engine::Time::timeScale, 1);

    // A second object finds the SDK ready and only activates the app.
    Scene().CreateChild("Again")->AddComponent<GameAnalitic>();
    // The count was 1 after the first object, so neither the pause nor the hiding in between
    // activated the app again.
    EXPECT_EQ(SocialSdk::activations(), 2);
}

TEST_F(GameAnaliticTest, AFailedSdkStartOnlyLeavesALine) {
    // Has to be armed before the component is added, because adding it starts the SDK; the capture
    // of stderr must be open by then for the same reason.
    SocialSdk::FailNextInit();
    testing::internal::CaptureStderr();
    Scene().CreateChild("GameAnalitic")->AddComponent<GameAnalitic>();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("social SDK"), std::string::npos);
    // A failed start skips the activation, yet the session event below is still sent: analytics
    // does not depend on the SDK.
    EXPECT_EQ(SocialSdk::activations(), 0);
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"session_resume"}));
}

} // namespace
