// The balance table: state loading, the figures at each level, and the text and JSON forms.
#include "app/common/BalanceReport.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/common/Options.h"
#include "balance/DataCalculation.h"
#include "core/EnumData.h"
#include "core/GameData.h"
#include "core/LoadData.h"
#include "core/MyString.h"
#include "core/SaveData.h"
#include "dungeons/DungeHandler.h"
#include "dungeons/DungeonAsset.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "engine/Services.h"
#include "engine/Analytics.h"
#include "app/common/GameHost.h"
#include "scene/GameStatics.h"

namespace app {

namespace {

using SummonType = EnumData::SummonType;
using DungeonType = EnumData::DungeonType;
using ItemType = powerup::ItemType;

// Build casts the index to ItemType, so the names must stay in that enum's order.
constexpr std::array<const char*, powerup::kItemTypeCount> kPowerUpNames = {"atk",  "hp",  "hpr", "crch",
                                                                            "crpw", "spd", "dbs", "tps"};
// The position is the rarity index in the odds table. These strings are both the JSON keys and the
// column headings, so changing one changes the output for whoever reads it.
constexpr std::array<const char*, DataCalculation::kRarityCount> kRarityNames = {
    "common", "uncommon", "rare", "epic", "legenadry", "mythic", "exotic"};
// AtLevel casts the index to SummonType, so this order must match the enum.
constexpr std::array<const char*, 4> kSummonNames = {"armour", "weapon", "pets", "skills"};
constexpr std::array<const char*, 3> kDungeonNames = {"gold rush", "boss rush", "lair raid"};
// Used only when no --level is given; a single --level replaces the whole list.
const std::vector<int> kDefaultLevels = {0, 1, 5, 10, 25, 50, 100, 200};

// ---- The figures, as records: their field lists are the JSON keys. ----

struct RarityOdds {
    std::array<float, DataCalculation::kRarityCount> p{};
    // The same Visit serves every record: it hands each name and field to the visitor, so a field
    // that is not listed here does not reach the JSON. This one takes its keys from the rarity
    // names, giving one named entry per rarity instead of an array.
    template <class V> void Visit(V& v) {
        for (size_t i = 0; i < p.size(); ++i) v(kRarityNames[i], p[i]);
    }
};

// The summon level one kind of item stands at, with the odds that level gives.
struct KindOdds {
    int32_t summonLevel = 0;
    RarityOdds odds;
    template <class V> void Visit(V& v) {
        v("summonLevel", summonLevel);
        v("odds", odds);
    }
};

struct SummonRow {
    std::array<KindOdds, 4> kinds;
    template <class V> void Visit(V& v) {
        for (size_t i = 0; i < kinds.size(); ++i) v(kSummonNames[i], kinds[i]);
    }
};

// One level's fight, filled by AtLevel. Health and damage are per enemy, not per wave.
struct BattleRow {
    int32_t enemyCount = 0;
    double enemyHealth = 0;
    double enemyDamage = 0;
    double bossHealth = 0;
    double bossDamage = 0;
    int32_t bossTime = 0;
    double bossKillSeconds = 0; // the hero's plain shots against the boss; 0 when the hero deals none
    template <class V> void Visit(V& v) {
        v("enemyCount", enemyCount);
        v("enemyHealth", enemyHealth);
        v("enemyDamage", enemyDamage);
        v("bossHealth", bossHealth);
        v("bossDamage", bossDamage);
        v("bossTime", bossTime);
        v("bossKillSeconds", bossKillSeconds);
    }
};

// The dungeon level can be lower than the row's level, because Dungeon caps it at the last one a
// player reaches.
struct DungeonReward {
    int32_t dungeonLevel = 0;
    double reward = 0;
    template <class V> void Visit(V& v) {
        v("dungeonLevel", dungeonLevel);
        v("reward", reward);
    }
};

struct RewardRow {
    double coinsPerKill = 0;
    double coinsPerLevel = 0; // four waves and the boss
    double idleCoinsPerHour = 0;
    double idleCoinsMax = 0; // the twelve hours the idle reward holds
    DungeonReward goldRush, bossRush, lairRaid;
    template <class V> void Visit(V& v) {
        v("coinsPerKill", coinsPerKill);
        v("coinsPerLevel", coinsPerLevel);
        v("idleCoinsPerHour", idleCoinsPerHour);
        v("idleCoinsMax", idleCoinsMax);
        v("goldRush", goldRush);
        v("bossRush", bossRush);
        v("lairRaid", lairRaid);
    }
};

// Everything shown for one level. The text form splits it over two tables, while the JSON keeps it
// as one object.
struct LevelRow {
    int32_t level = 0;
    std::string label;
    BattleRow battle;
    RewardRow rewards;
    SummonRow summon;
    template <class V> void Visit(V& v) {
        v("level", level);
        v("label", label);
        v("battle", battle);
        v("rewards", rewards);
        v("summon", summon);
    }
};

// One upgrade at the level the state holds; value is the present effect and price the cost of
// going one further.
struct PowerUpRow {
    std::string type;
    int32_t level = 0;
    double value = 0;
    double price = 0; // of the next level
    template <class V> void Visit(V& v) {
        v("type", type);
        v("level", level);
        v("value", value);
        v("price", price);
    }
};

// Taken once from the state before any row is worked out, so it does not depend on the levels
// asked for.
struct HeroRow {
    double damage = 0;
    double health = 0;
    float recovery = 0;
    float attacksPerSecond = 0;
    double totalPower = 0;
    std::vector<PowerUpRow> powerUps;
    template <class V> void Visit(V& v) {
        v("damage", damage);
        v("health", health);
        v("recovery", recovery);
        v("attacksPerSecond", attacksPerSecond);
        v("totalPower", totalPower);
        v("powerUps", powerUps);
    }
};

struct SummonLevelRow {
    int32_t summonLevel = 0;
    int32_t copiesFrom = 0; // copies received from which this summon level holds
    RarityOdds odds;
    template <class V> void Visit(V& v) {
        v("summonLevel", summonLevel);
        v("copiesFrom", copiesFrom);
        v("odds", odds);
    }
};

// The whole result. Build fills it and either the JSON writer or PrintText shows it, so both forms
// carry the same figures.
struct Report {
    std::string state; // "fresh" or "save"
    int32_t currentLevel = 0;
    std::vector<LevelRow> levels;
    HeroRow hero;
    std::vector<SummonLevelRow> summonLevels;
    template <class V> void Visit(V& v) {
        v("state", state);
        v("currentLevel", currentLevel);
        v("levels", levels);
        v("hero", hero);
        v("summonLevels", summonLevels);
    }
};

// ---- Arguments ----

struct BalanceOptions {
    // May hold repeats in any order; RunBalance sorts and thins them. Empty means the default
    // levels.
    std::vector<int> levels;
    bool json = false;
    bool help = false;
    // Empty means a fresh game, without any look for a save.
    std::string saveDir;
    std::string dataDir;
};

// A level argument: an error for anything but a whole number from 0, a note when it is
// past the table's end.
bool ParseLevel(const std::string& s, int& out, std::string& error) {
    // Wider than int, so a number too large for an int is still read and then capped instead of
    // failing.
    long long v = 0;
    const char* e = s.data() + s.size();
    // The parse must use up the whole text: "12x" stops at the x and is refused, as are an empty
    // text and a leading plus sign or space.
    auto r = std::from_chars(s.data(), e, v);
    const bool digits = r.ptr == e && !s.empty();
    // Digits too many even for long long still mean a level past the end. from_chars leaves v
    // untouched then, so it is set one past the limit to get the same note and cap as 5000 would.
    // A huge negative number falls through to the error.
    if (digits && r.ec == std::errc::result_out_of_range && s.front() != '-')
        v = kBalanceMaxLevel + 1LL;
    else if (!digits || r.ec != std::errc()) {
        error = "--level: expected a whole level from 0, got '" + s + "'";
        return false;
    }
    // A negative number that parses gets its own message, since the text is a whole number but no
    // level.
    if (v < 0) {
        error = "--level: levels start at 0, got '" + s + "'";
        return false;
    }
    if (v > kBalanceMaxLevel) {
        // Notes go to stderr so that stdout holds only the report, which matters for --json.
        std::fprintf(stderr, "waveforge: level %s is past the table's end; showing level %d\n", s.c_str(),
                     kBalanceMaxLevel);
        v = kBalanceMaxLevel;
    }
    out = static_cast<int>(v);
    return true;
}

// Returns nothing and fills error at the first bad argument; RunBalance prints it and returns 2.
std::optional<BalanceOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    BalanceOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag that takes a value never takes the next flag for it.
        std::string v;
        if (a == "--level" || a == "--save-dir" || a == "--data-dir") {
            // "--save-dir --json" is reported as a missing value. Only a double dash counts, so
            // "--level -1" gets through to ParseLevel and its clearer message.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // Steps over the value so that the loop does not read it as an option.
            v = args[++i];
        }
        struct stat st {};
        int level = 0;
        if (a == "--json") {
            o.json = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later on the line is still an error.
            o.help = true;
        } else if (a == "--level") {
            if (!ParseLevel(v, level, error)) return std::nullopt;
            o.levels.push_back(level);
        } else if (a == "--save-dir") {
            // Checked here so that a mistyped path stops the command instead of passing for a
            // directory without a save, which would show a fresh game.
            if (v.empty() || ::stat(v.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                error = "--save-dir: no such directory '" + v + "'";
                return std::nullopt;
            }
            o.saveDir = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else {
            error = "balance: unknown option '" + a + "' (see waveforge balance --help)";
            return std::nullopt;
        }
    }
    return o;
}

// ---- State ----

// The save text of the directory, without writing anything there: a damaged text falls
// back to the backup as at start-up, but nothing is kept aside or replaced.
bool ReadSave(const std::string& dir, std::optional<std::string>& text, std::string& error) {
    engine::FilePrefs prefs(dir);
    text = prefs.Get("auto");
    // No save is not an error: text stays empty and the caller falls back to a fresh game.
    if (!text) return true;
    SaveData record;
    // Only whether it parses matters; the record is thrown away and the raw text is what SaveGame
    // starts on.
    if (LoadData::Parse(*text, record, error)) return true;
    std::string backupError;
    text = prefs.GetBackup("auto");
    // The backup's own parse error goes into a separate string, so the message below still gives
    // the reason the main save failed.
    if (!text || !LoadData::Parse(*text, record, backupError)) {
        error = "the save in " + dir + " cannot be read (" + error + ")";
        text.reset();
        return false;
    }
    // The user is told, because the figures may be older than the last session.
    std::fprintf(stderr, "waveforge: the save in %s cannot be read; showing its previous save\n", dir.c_str());
    return true;
}

// The game started headless on a save text kept in memory: its managers rebuild every bonus
// the save holds (items owned and worn, collections, relics, research, mastery, hero perks)
// as they do in play, so the figures read the state the game itself uses. Nothing reaches
// the save's directory.
class SaveGame {
public:
    // The text must be in the prefs before the host starts, under the same "auto" key that
    // ReadSave uses. The host is given pointers to _prefs and _sink, so this object has to stay
    // alive as long as the game is used.
    SaveGame(const std::string& text, const std::string& dataDir) {
        _prefs.values["auto"] = text;
        scene::HostConfig cfg;
        cfg.dataDir = dataDir;
        cfg.simulatedClock = true;
        cfg.prefs = &_prefs;
        cfg.analytics = &_sink;
        _host = std::make_unique<scene::GameHost>(cfg);
        _host->Start();
        // Runs frames until the main scene is up, at most 600 of them, or ten seconds of game
        // time. Running out is no error here; the caller must ask ready().
        for (int i = 0; i < kMaxFrames && !_host->mainSceneReady(); ++i) _host->Frame(1.0f / 60);
    }
    bool ready() const { return _host->mainSceneReady(); }

private:
    static constexpr int kMaxFrames = 600;
    // Declared before _host so that they are destroyed after it, as the host holds pointers to
    // both.
    engine::MemoryPrefs _prefs;
    engine::MemoryAnalyticsSink _sink;
    std::unique_ptr<scene::GameHost> _host;
};

// ---- Figures ----

// Letter suffixes as the game shows them; past the last suffix, scientific notation.
std::string Num(double v) {
    // Infinity and NaN fail this test too, and print as inf or nan.
    if (std::fabs(v) < 1e93) return MyString::Suffixation(v);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", v);
    return buf;
}
// The level as the level display names it, on one line: "HARD 2-5".
std::string Stage(int level) {
    std::string s = DataCalculation::LevelToText(level, false);
    // Removes one space of each pair and searches again, so a run of any length shrinks to a
    // single space.
    for (size_t p; (p = s.find("  ")) != std::string::npos;) s.erase(p, 1);
    return s;
}

// Levels outside the table take the nearest end: -1 reads level 0, and anything too high reads the
// last level.
RarityOdds OddsAt(int summonLevel) {
    const auto table = DataCalculation::SummonChances();
    RarityOdds o;
    o.p = table[static_cast<size_t>(std::clamp(summonLevel, 0, DataCalculation::kSummonLevelCount - 1))];
    return o;
}

// The last level a player can reach in each dungeon, by DungeonType, as authored.
using DungeonLast = std::array<int, 3>;
DungeonLast LastDungeonLevels() {
    // Starts at zero, so a dungeon without an asset is shown at dungeon level 0. An asset whose
    // index is outside the three is skipped.
    DungeonLast last{};
    for (const DungeonAsset& d : DungeHandler::LoadAssets())
        if (d._index >= 0 && d._index < static_cast<int>(last.size()))
            last[static_cast<size_t>(d._index)] = d._maxLevel;
    return last;
}

DungeonReward Dungeon(DungeonType type, int level, const DungeonLast& last) {
    // With a last level of 30, row 50 shows dungeon level 30 and row 10 shows 10.
    const int dl = std::min(level, last[static_cast<size_t>(Idx(type))]);
    return {dl, DataCalculation::OverDungeReward(type, dl)};
}

// The formulas take no level argument but read it from GameData, so this overwrites the global
// level before calling them. Build puts the old level back after the last row.
LevelRow AtLevel(int level, const DungeonLast& last) {
    GameData::level.level = level;
    // Set together with the level so that each row is worked out for the standard mode, whatever
    // mode the state was in.
    GameData::gameMode = EnumData::GameMode::standart;
    LevelRow row;
    row.level = level;
    row.label = Stage(level);
    BattleRow& b = row.battle;
    b.enemyCount = DataCalculation::EnemyCount();
    b.enemyHealth = DataCalculation::EnemyHealth(false);
    b.enemyDamage = DataCalculation::EnemyDamage(false);
    b.bossHealth = DataCalculation::EnemyHealth(true);
    b.bossDamage = DataCalculation::EnemyDamage(true);
    b.bossTime = DataCalculation::BossLifeTime();
    // A boss with 1000 health against 50 damage at 2 hits per second takes 1000 / 100 = 10
    // seconds.
    const double dps = DataCalculation::PlayerDamage() * DataCalculation::PlayerHitPerSeconds();
    // Avoids dividing by zero; PrintText shows a 0 as a dash.
    b.bossKillSeconds = dps > 0 ? b.bossHealth / dps : 0;
    RewardRow& r = row.rewards;
    r.coinsPerKill = DataCalculation::MoneyPerKill(false);
    // Four waves of ordinary kills plus one boss kill: with 2 coins a kill, 5 enemies and 10 for
    // the boss, 2 * 4 * 5 + 10 = 50.
    r.coinsPerLevel = r.coinsPerKill * 4 * b.enemyCount + DataCalculation::MoneyPerKill(true);
    // The argument is in minutes: 60 for the hour, 720 for the twelve hours below.
    r.idleCoinsPerHour = DataCalculation::OffLineCoinsReward(60);
    r.idleCoinsMax = DataCalculation::OffLineCoinsReward(720);
    r.goldRush = Dungeon(DungeonType::goldRush, level, last);
    r.bossRush = Dungeon(DungeonType::bossRush, level, last);
    r.lairRaid = Dungeon(DungeonType::lairRaid, level, last);
    for (size_t k = 0; k < row.summon.kinds.size(); ++k) {
        const int s = DataCalculation::SummonChancesLevel(static_cast<SummonType>(k));
        row.summon.kinds[k] = {s, OddsAt(s)};
    }
    return row;
}

// Works on whatever state GameData holds, so the tables and any save must be loaded first. The
// hero and the current level are read before the rows, because AtLevel changes the global level.
Report Build(const std::vector<int>& levels, bool fromSave) {
    Report rep;
    rep.state = fromSave ? "save" : "fresh";
    // The level as the state has it, without the cap that SavedLevel applies to the row.
    rep.currentLevel = GameData::level.level;
    HeroRow& h = rep.hero;
    h.damage = DataCalculation::PlayerDamage();
    h.health = DataCalculation::PlayerHealth();
    h.recovery = DataCalculation::PlayerHealthRecovery();
    h.attacksPerSecond = DataCalculation::PlayerHitPerSeconds();
    h.totalPower = DataCalculation::TotalPower();
    const auto& pw = GameData::pwData().pwItemsLvl;
    for (int t = 0; t < powerup::kItemTypeCount; ++t) {
        const auto type = static_cast<ItemType>(t);
        // A list shorter than the enum counts its missing entries as level 0, and a negative entry
        // is raised to 0.
        const int lv = t < static_cast<int>(pw.size()) ? std::max(0, pw[static_cast<size_t>(t)]) : 0;
        h.powerUps.push_back({kPowerUpNames[static_cast<size_t>(t)], lv, DataCalculation::PowerUpValueForUI(type, lv),
                              DataCalculation::PowerUpPrice(type, lv)});
    }
    const auto thresholds = DataCalculation::SummonCountForLvUp();
    // The thresholds begin with the step to level 1, so level s starts at entry s - 1, and level 0
    // has no threshold and starts at no copies.
    for (int s = 0; s < DataCalculation::kSummonLevelCount; ++s)
        rep.summonLevels.push_back({s, s == 0 ? 0 : thresholds[static_cast<size_t>(s - 1)], OddsAt(s)});
    const int saved = GameData::level.level;
    const DungeonLast last = LastDungeonLevels();
    // Rows come out in the order given; the caller has already sorted the list.
    for (int l : levels) rep.levels.push_back(AtLevel(l, last));
    GameData::level.level = saved;
    return rep;
}

// The save's own level as a row: past the table's end it is shown at the end, and says so.
int SavedLevel() {
    // A negative level in the state is treated as level 0.
    const int level = std::max(GameData::level.level, 0);
    if (level <= kBalanceMaxLevel) return level;
    std::fprintf(stderr, "waveforge: the save's level %d is past the table's end; showing level %d\n", level,
                 kBalanceMaxLevel);
    return kBalanceMaxLevel;
}

// ---- Text ----

// Columns padded to their widest cell; the first `left` columns align left, the rest right.
void PrintTable(const std::vector<std::vector<std::string>>& rows, size_t left) {
    // Takes two passes: the first finds each column's width, the header included, and the second
    // prints. Rows may have different lengths.
    std::vector<size_t> width;
    for (const auto& r : rows)
        for (size_t c = 0; c < r.size(); ++c) {
            if (width.size() <= c) width.push_back(0);
            width[c] = std::max(width[c], r[c].size());
        }
    for (const auto& r : rows) {
        std::string line;
        for (size_t c = 0; c < r.size(); ++c) {
            // Cannot go negative, as width[c] is the largest size seen in this column. Sizes are
            // in bytes, so columns line up for plain ASCII cells.
            const std::string pad(width[c] - r[c].size(), ' ');
            if (c > 0) line += "  ";
            // In a column 6 wide, "abc" gets its three spaces after it when left-aligned and
            // before it otherwise.
            line += c < left ? r[c] + pad : pad + r[c];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::printf("%s\n", line.c_str());
    }
}

// Four significant digits without trailing zeros: 33.3333 prints as 33.33 and 5 as 5.
std::string Pct(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", static_cast<double>(v));
    return buf;
}

// Formats the finished report and computes no figures itself. saveDir is used only in the heading
// for a save.
void PrintText(const Report& rep, const std::string& saveDir) {
    if (rep.state == "save")
        std::printf("Balance of the save in %s (at level %d)\n", saveDir.c_str(), rep.currentLevel);
    else
        std::printf("Balance of a fresh game\n");
    std::printf("Levels are the saved level numbers, from 0.\n\nBattle\n");
    std::vector<std::vector<std::string>> rows = {{"level", "stage", "enemies", "enemy hp", "enemy dmg", "boss hp",
                                                   "boss dmg", "boss time (s)", "boss kill (s)"}};
    for (const LevelRow& l : rep.levels) {
        const BattleRow& b = l.battle;
        rows.push_back({std::to_string(l.level), Stage(l.level), std::to_string(b.enemyCount), Num(b.enemyHealth),
                        Num(b.enemyDamage), Num(b.bossHealth), Num(b.bossDamage), std::to_string(b.bossTime),
                        b.bossKillSeconds > 0 ? Num(b.bossKillSeconds) : "-"});
    }
    PrintTable(rows, 2);
    std::printf("(boss kill: seconds of the hero's plain shots, without critical or extra shots)\n\nRewards\n");
    rows = {{"level", "coins/kill", "coins/level", "idle/hour", "idle max", "gold rush", "boss rush", "lair raid"}};
    for (const LevelRow& l : rep.levels) {
        const RewardRow& r = l.rewards;
        // Adds the dungeon level in brackets, since the cap can make it differ from the row's
        // level.
        auto dungeon = [](const DungeonReward& d) {
            return Num(d.reward) + " (" + std::to_string(d.dungeonLevel) + ")";
        };
        rows.push_back({std::to_string(l.level), Num(r.coinsPerKill), Num(r.coinsPerLevel), Num(r.idleCoinsPerHour),
                        Num(r.idleCoinsMax), dungeon(r.goldRush), dungeon(r.bossRush), dungeon(r.lairRaid)});
    }
    PrintTable(rows, 0);
    std::printf(
        "(dungeon rewards at the dungeon level in brackets: the row's level, up to the last one a player reaches)\n\n");

    const HeroRow& h = rep.hero;
    std::printf("Hero at the current power-ups: damage %s, health %s, recovery %s/s, %s attacks/s, power %s\n",
                Num(h.damage).c_str(), Num(h.health).c_str(), Num(h.recovery).c_str(), Num(h.attacksPerSecond).c_str(),
                Num(h.totalPower).c_str());
    rows = {{"power-up", "level", "value", "next price"}};
    for (const PowerUpRow& p : h.powerUps)
        rows.push_back({p.type, std::to_string(p.level), Num(p.value), Num(p.price)});
    PrintTable(rows, 1);

    std::printf("\nSummon odds (%%) by summon level\n");
    rows = {{"level", "copies"}};
    // Takes the headings from the same array that names the JSON keys, so the columns follow the
    // order of the odds.
    for (const char* n : kRarityNames) rows[0].push_back(n);
    rows[0].push_back("now");
    // The summon levels come from the state, the same at every row.
    const SummonRow& now = rep.levels.front().summon;
    // The loop marks where the state stands now, read from the first row. This needs at least one
    // row, which RunBalance ensures by using the default levels when none are given.
    for (const SummonLevelRow& s : rep.summonLevels) {
        std::vector<std::string> r = {std::to_string(s.summonLevel), std::to_string(s.copiesFrom) + "+"};
        for (float p : s.odds.p) r.push_back(Pct(p));
        std::string kinds;
        // Collects the kinds at this summon level, so two of them give "armour pets" in the last
        // column. A level with none leaves the cell blank, and PrintTable trims the spaces.
        for (size_t k = 0; k < now.kinds.size(); ++k)
            if (now.kinds[k].summonLevel == s.summonLevel)
                kinds += (kinds.empty() ? "" : " ") + std::string(kSummonNames[k]);
        r.push_back(kinds);
        rows.push_back(std::move(r));
    }
    PrintTable(rows, 0);
}

} // namespace

// The default levels and the limit of 1000 are written out by hand, so this text must change along
// with kDefaultLevels and kBalanceMaxLevel.
std::string BalanceUsage() {
    return "Usage: waveforge balance [--level L ...] [--json] [--save-dir DIR] [--data-dir DIR]\n"
           "\n"
           "Prints the battle, reward and summon formulas at the given levels, for a fresh game or\n"
           "for the save in --save-dir (read only: the game starts on it in memory, with every\n"
           "bonus it holds, and nothing there is written).\n"
           "\n"
           "  --level L        a saved level number, from 0 (repeatable; default 0 1 5 10 25 50 100 200,\n"
           "                   and the save's own level); levels past 1000 are shown at 1000\n"
           "  --json           one JSON object instead of the table\n"
           "  --save-dir DIR   the save to read (default: a fresh game)\n"
           "  --data-dir DIR   authored data (default: the installed data folder)\n";
}

// Returns 0 when the report or the help was printed, 1 when the save or the authored data cannot
// be used, and 2 for bad arguments.
int RunBalance(const std::vector<std::string>& args) {
    std::string error;
    auto o = Parse(args, error);
    if (!o) {
        std::fprintf(stderr, "waveforge: %s\n", error.c_str());
        return 2;
    }
    // Answered before any data is looked for, so help works without a data folder.
    if (o->help) {
        std::fputs(BalanceUsage().c_str(), stdout);
        return 0;
    }
    // The formulas read global state, so it is cleared first; otherwise figures left by earlier
    // use in the same process would show up.
    scene::ResetGameStatics();
    Options paths;
    paths.dataDir = o->dataDir;
    const std::string dataDir = ResolveDataDir(paths);
    engine::FileAssets assets(dataDir);
    // Services is given a pointer to this local object, so it must be set before the tables load
    // and the object must outlive all the work below.
    engine::Services::SetAssets(&assets);
    int rc = 0;
    try {
        // Comes before either kind of state: a fresh game starts no host and has only these tables
        // to work from.
        DataCalculation::LoadTables();
        std::optional<std::string> text;
        // Kept until the end of the try block, so the game that rebuilt the bonuses is still
        // running while Build reads them.
        std::unique_ptr<SaveGame> game;
        // The order matters: an unreadable save stops here, a readable one must then start the
        // game, and the last branch handles both a started save and no save at all.
        if (!o->saveDir.empty() && !ReadSave(o->saveDir, text, error)) {
            std::fprintf(stderr, "waveforge: %s\n", error.c_str());
            rc = 1;
        } else if (text && !(game = std::make_unique<SaveGame>(*text, dataDir))->ready()) {
            std::fprintf(stderr, "waveforge: the game did not start on the save in %s\n", o->saveDir.c_str());
            rc = 1;
        } else {
            // A game exists only if save text was found, so this tells a save from a fresh game
            // even when --save-dir was given.
            const bool fromSave = game != nullptr;
            if (!o->saveDir.empty() && !fromSave)
                std::fprintf(stderr, "waveforge: no save in %s; showing a fresh game\n", o->saveDir.c_str());
            std::vector<int> levels = o->levels;
            if (levels.empty()) {
                levels = kDefaultLevels;
                // Only the default list gains the save's own level; levels named by the user are
                // shown as asked.
                if (fromSave) levels.push_back(SavedLevel());
            }
            std::sort(levels.begin(), levels.end());
            // unique drops only neighbouring repeats, so the sort must come first. A save at level
            // 10 then adds no second row to the defaults.
            levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
            const Report rep = Build(levels, fromSave);
            if (o->json)
                std::printf("%s\n", engine::json::Write(rep).c_str());
            else
                PrintText(rep, o->saveDir);
        }
    } catch (const engine::AssetError& e) {
        // Catches broken data from the tables, the game's start or the dungeon assets alike. The
        // report is printed only after Build has finished, so such a failure there leaves no
        // half-written table.
        std::fprintf(stderr, "waveforge: authored data is broken: %s\n", e.what());
        rc = 1;
    }
    // Reached on failure as well as success, and after the try block has already destroyed the
    // game, so the state is cleared once nothing is running on it.
    scene::ResetGameStatics();
    return rc;
}

} // namespace app
