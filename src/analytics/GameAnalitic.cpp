// The analytics events and the analytics object's lifecycle.
#include "analytics/GameAnalitic.h"

#include <cmath>
#include <cstdio>

#include "analytics/SocialSdk.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/Services.h"
#include "engine/Time.h"

namespace {

using engine::AnalyticsParam;
using engine::AnalyticsParams;
using ItemType = powerup::ItemType;

AnalyticsParam T(std::string key, std::string_view value) {
    return AnalyticsParam::String(std::move(key), std::string(value));
}
AnalyticsParam I(std::string key, int32_t value) { return AnalyticsParam::Int(std::move(key), value); }
AnalyticsParam D(std::string key, double value) { return AnalyticsParam::Double(std::move(key), value); }

int32_t DayIndex() { return GameData::dateValue.dayInGame; }
int32_t SessionIndex() { return GameData::dateValue.sessionCount; }
int32_t PlayTime() { return GameData::dateValue.minutesInGame; }
int32_t LevelId() { return GameData::level.level; }

// The classic text of a double: at most 15 significant digits, whole numbers as plain digits.
std::string DecimalText(double v) {
    char buf[40];
    // 1500000.0 takes the first branch and prints "1500000"; 2.5 takes the second and prints
    // "2.5". 1e15 is past the limit and prints as "1e+15".
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// One decimal ("0.0"); a value that rounds to zero never shows a minus sign.
std::string OneDecimal(float v) {
    // The largest float has 39 digits before the point, so with sign, point, decimal and
    // terminator it needs 43 bytes and fits.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string s = buf;
    // For example -0.04 formats as "-0.0" and is rewritten, while -0.06 keeps its sign as "-0.1".
    if (s == "-0.0") s = "0.0";
    return s;
}

// The enum value doubles as the index into the level list, which must already have an entry for
// it. At level 3 and a price of 250 the text is "Level 3 Price 250".
std::string PowerUpText(ItemType type) {
    const auto& lv = GameData::pwData().pwItemsLvl;
    const int level = lv[static_cast<size_t>(type)];
    return "Level " + std::to_string(level) + " Price " + DecimalText(DataCalculation::PowerUpPrice(type, level));
}

// A dungeon without an entry reports level 0, so PlayerSate can send the parameter in any case. It
// passes 0 for gold, 1 for boss and 2 for relic.
int32_t DungeonLevel(size_t i) { return i < GameData::dungeData.size() ? GameData::dungeData[i].level : 0; }

// Counts the relics with isOpen set; while there is no relic data the count is 0.
int32_t OpenRelics() {
    int32_t n = 0;
    if (GameData::relicData)
        for (const auto& r : GameData::relicData->collection) n += r.isOpen ? 1 : 0;
    return n;
}

} // namespace

// The map's transparent comparison allows the lookup by view, so a string is built only the first
// time a name is seen.
void GameAnalitic::Count(std::string_view name) {
    auto it = _counts.find(name);
    if (it == _counts.end())
        _counts.emplace(std::string(name), 1);
    else
        ++it->second;
}

// The event methods end here. Counting comes first, so the tally holds the event whatever the
// service does with it.
void GameAnalitic::Send(std::string_view name, const AnalyticsParams& params) {
    Count(name);
    engine::Services::analytics().LogEvent(name, params);
}

// One wide snapshot of progress, currencies, upgrades, summons, battle figures, dungeons and mine.
// The push order is the order sent, so a parameter inserted midway shifts those after it.
void GameAnalitic::PlayerSate(std::string_view state) {
    using DC = DataCalculation;
    using ST = EnumData::SummonType;
    // The mine data can be null; its six figures below then go out as 0 instead of being left out.
    const auto mine = GameData::mineData;
    AnalyticsParams p;
    // 36 parameters follow, so this one reservation holds them without regrowth.
    p.reserve(40);
    p.push_back(T("State", state));
    p.push_back(I("Level_Id", LevelId()));
    p.push_back(I("Day_Index", DayIndex()));
    p.push_back(I("Session_ID", SessionIndex()));
    // Coins go through DecimalText because std::to_string on a double would add six decimals:
    // 2500000 would read "2500000.000000".
    p.push_back(T("Soft_Amount", DecimalText(GameData::currency.coins)));
    p.push_back(T("Hard_Amount", std::to_string(GameData::currency.gems)));
    p.push_back(T("ATK", PowerUpText(ItemType::atk)));
    p.push_back(T("HP", PowerUpText(ItemType::hp)));
    p.push_back(T("HP_Recovery", PowerUpText(ItemType::hpr)));
    p.push_back(T("Crit_Chance", PowerUpText(ItemType::crch)));
    p.push_back(T("Crit_Damage", PowerUpText(ItemType::crpw)));
    p.push_back(T("SPD", PowerUpText(ItemType::spd)));
    p.push_back(T("Double_Shot", PowerUpText(ItemType::dbs)));
    p.push_back(T("Triple_Shot", PowerUpText(ItemType::tps)));
    // Summon levels are sent for three types; the unlock counts after them also include weapons.
    p.push_back(I("Gear_Summon_Level", DC::SummonChancesLevel(ST::armour)));
    p.push_back(I("Pets_Summon_Level", DC::SummonChancesLevel(ST::pets)));
    p.push_back(I("Skills_Summon_Level", DC::SummonChancesLevel(ST::skills)));
    p.push_back(I("Unlock_Armour_Count", DC::UnlockSummonItemsCount(ST::armour)));
    p.push_back(I("Unlock_Weapon_Count", DC::UnlockSummonItemsCount(ST::weapon)));
    p.push_back(I("Unlock_Pet_Count", DC::UnlockSummonItemsCount(ST::pets)));
    p.push_back(I("Unlock_Skill_Count", DC::UnlockSummonItemsCount(ST::skills)));
    // BossState uses the same key spelling, so a change here alone would give one figure two
    // names.
    p.push_back(D("Hero_Helth", DC::PlayerHealth()));
    p.push_back(D("Hero_Damage", DC::PlayerDamage()));
    p.push_back(D("Enemy_Health", DC::EnemyHealth(false)));
    p.push_back(D("Enemy_Damage", DC::EnemyDamage(false)));
    p.push_back(I("Play_Time", PlayTime()));
    p.push_back(I("Relics", OpenRelics()));
    p.push_back(I("GoldDungeon_Level", DungeonLevel(0)));
    p.push_back(I("BossDungeon_Level", DungeonLevel(1)));
    p.push_back(I("RelicDungeon_Level", DungeonLevel(2)));
    p.push_back(I("Axe_Amount", mine ? mine->axe : 0));
    p.push_back(I("Shears_Amount", mine ? mine->shears : 0));
    p.push_back(I("Bomb_Amount", mine ? mine->bomb : 0));
    p.push_back(I("Mine_Depth", mine ? mine->depth : 0));
    p.push_back(I("Mine_DepthQuest_Level", mine ? mine->indexDepthReward : 0));
    p.push_back(I("Mine_Quest_Level", mine ? mine->indexQuestReward : 0));
    Send("player_state", p);
}

// The duration goes out as text although it arrives as a whole number, unlike the play time beside
// it.
void GameAnalitic::WaveComplete(int waveTime) {
    Send("Wave_Complete", {I("Play_Time", PlayTime()), T("Wave_Seconds_Duration", std::to_string(waveTime))});
}

// The hero's health and damage are worked out at the moment of the call, while the boss's health
// is the caller's figure. The remaining time becomes text with one decimal, so 12.34 is sent as
// "12.3".
void GameAnalitic::BossState(std::string_view state, float timeToOver, double health) {
    Send("Boss_State",
         {T("State", state), I("Level_Id", LevelId()), I("Day_Index", DayIndex()), I("Play_Time", PlayTime()),
          T("Time_To_Over", OneDecimal(timeToOver)), D("Hero_Helth", DataCalculation::PlayerHealth()),
          D("Hero_Damage", DataCalculation::PlayerDamage()), D("Boss_Health", health)});
}

// Day_Index is text here, while PlayerSate and BossState send the same key as a number.
void GameAnalitic::AdRewardComplete(std::string_view source) {
    Send("AD_RW_Finished", {T("Source", source), T("Day_Index", std::to_string(DayIndex()))});
}

// level_id carries the caller's level here, not the main level that RockStarEvent sends under that
// key. The difficulty is read from GameData::currentDungeLevel when the call is made, so it has to
// be set by then.
void GameAnalitic::DungeonEvent(std::string_view state, std::string_view type, int level) {
    Send("dungeon_state", {T("type", type), I("difficulty_index", GameData::currentDungeLevel), I("level_id", level),
                           I("day_index", DayIndex()), I("session_index", SessionIndex()), I("play_time", PlayTime()),
                           T("state", state)});
}

// The caller chooses the event name, so each distinct name gets its own entry in the tally. An
// empty state leaves its parameter out instead of sending blank text.
void GameAnalitic::OtherEvent(std::string_view eventName, std::string_view state) {
    AnalyticsParams p;
    if (!state.empty()) p.push_back(T("state", state));
    p.push_back(I("day_index", DayIndex()));
    p.push_back(I("session_index", SessionIndex()));
    p.push_back(I("play_time", PlayTime()));
    Send(eventName, p);
}

// The state goes out under quest_type and is left out when empty, as it is for button clicks from
// OnCklickBPEvent. Without pass data level_pass is 0.
void GameAnalitic::BPEvent(std::string_view eventName, std::string_view state) {
    AnalyticsParams p;
    if (!state.empty()) p.push_back(T("quest_type", state));
    p.push_back(I("level_pass", GameData::bpData ? GameData::bpData->indexComplete : 0));
    p.push_back(I("day_index", DayIndex()));
    p.push_back(I("session_index", SessionIndex()));
    p.push_back(I("play_time", PlayTime()));
    Send(eventName, p);
}

void GameAnalitic::RockStarEvent(int rwIndex) {
    Send("rock_star_event", {I("level_id", LevelId()), I("day_index", DayIndex()), I("play_time", PlayTime()),
                             I("reward_index", rwIndex)});
}

// The idle time is passed on unchanged, in whatever unit the caller uses.
void GameAnalitic::ReceiveIdleRewrard(std::string_view type, int idleTime) {
    Send("idle_reward_get", {T("type", type), I("level_id", LevelId()), I("day_index", DayIndex()),
                             I("play_time", PlayTime()), I("idle_time", idleTime)});
}

void GameAnalitic::SpendGems(int value, std::string_view source) {
    Send("spend_gems", {T("source", source), I("value", value), I("day_index", DayIndex()),
                        I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

void GameAnalitic::GeneralQuestComplete(int index) {
    Send("general_quest_complete", {I("index", index), I("day_index", DayIndex()), I("session_index", SessionIndex()),
                                    I("play_time", PlayTime())});
}

// Same parameters in the same order as the general quest event, so only the event name tells the
// two apart.
void GameAnalitic::DailyQuestComplete(int index) {
    Send("daily_quest_complete", {I("index", index), I("day_index", DayIndex()), I("session_index", SessionIndex()),
                                  I("play_time", PlayTime())});
}

// Sends just the step: unlike the other events it carries no day, session or play time.
void GameAnalitic::Totorial(std::string_view iteration, int index) {
    Send("tutorial", {T("source", iteration), I("index", index)});
}

void GameAnalitic::GECoins(std::string_view state, std::string_view source, int count) {
    Send("GE_bottle", {T("state", state), T("source", source), I("count", count), I("day_index", DayIndex()),
                       I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

// Same parameters as GECoins; only the event name differs.
void GameAnalitic::GERoullette(std::string_view state, std::string_view source, int count) {
    Send("GE_roulette_moon", {T("state", state), T("source", source), I("count", count), I("day_index", DayIndex()),
                              I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

void GameAnalitic::GERoulletteRewrad(int rewardID) {
    Send("GE_roulette_rewards", {I("Reward_ID", rewardID), I("day_index", DayIndex()),
                                 I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

void GameAnalitic::GELeaderRewrad(int rewardID) {
    Send("GE_leaderboard_reward", {I("Reward_ID", rewardID), I("day_index", DayIndex()),
                                   I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

// The type argument goes out under the key "state", where DungeonEvent has a separate "type" key.
void GameAnalitic::GEQuest(std::string_view type, std::string_view source) {
    Send("GE_quest_complete", {T("state", type), T("source", source), I("day_index", DayIndex()),
                               I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

void GameAnalitic::GEPurchase(int productID) {
    Send("GE_event_shop", {I("index", productID), I("day_index", DayIndex()), I("session_index", SessionIndex()),
                           I("play_time", PlayTime())});
}

// The level is the caller's, not the main level from LevelId().
void GameAnalitic::GEGame(std::string_view state, std::string_view result, int level, int score, int health,
                          int weaponID) {
    Send("GE_game_state", {T("state", state), T("result", result), I("level", level), I("score", score),
                           I("health", health), I("weapon", weaponID), I("day_index", DayIndex()),
                           I("session_index", SessionIndex()), I("play_time", PlayTime())});
}

// Goes round Send because an error is a LogError call without parameters, so it is counted here
// under "error". Before Awake and after OnDestroy nothing is counted or sent.
void GameAnalitic::HandleLog(std::string_view condition, std::string_view stackTrace, LogType type) {
    if (!_listening || type != LogType::exception) return;
    Count("error");
    engine::Services::analytics().LogError(condition, stackTrace);
}

// Closes the log gate along with clearing the tally, so exception messages are dropped until the
// next Awake.
void GameAnalitic::Reset() {
    _counts.clear();
    _listening = false;
}

// Uses the same name as a return from pause, so a start also adds one to "session_resume".
void GameAnalitic::Awake() {
    Count("session_resume");
    engine::Services::analytics().ResumeSession();
    _listening = true;
    // The SDK's state is static and can outlast this object. A later Awake then only activates the
    // app, and the hide callback from the earlier Init stays in place.
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    // The first callback runs before Init returns. A failure only prints a line, and since
    // IsInitialized stays false the next Awake tries again. Neither callback captures this object,
    // so the kept hide callback does not depend on its lifetime.
    SocialSdk::Init(
        [](bool ok) {
            if (ok)
                SocialSdk::ActivateApp();
            else
                std::fprintf(stderr, "waveforge: the social SDK failed to initialise\n");
        },
        // While the SDK covers the game, the game stands still.
        [](bool isGameShown) { engine::Time::timeScale = isGameShown ? 1.0f : 0.0f; });
}

// Only the forwarding stops; the static tally stays readable for the run report.
void GameAnalitic::OnDestroy() { _listening = false; }

// The log gate is left alone, so exceptions are still reported during a pause.
void GameAnalitic::OnApplicationPause(bool pause) {
    Count(pause ? "session_pause" : "session_resume");
    if (pause)
        engine::Services::analytics().PauseSession();
    else
        engine::Services::analytics().ResumeSession();
}
