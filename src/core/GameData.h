// The whole state of the player: persistent progress (saved as one record), run-time
// modifiers rebuilt by the managers each session, and play-session state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumData.h"

// Declares the records that make up the player's progress and the static class that holds one of
// each. Every record offers its fields to a visitor through Visit, as pairs of a name and a
// reference, so one list of fields can serve any operation that walks the data. Records held by
// value always exist, while those behind a shared pointer may be null until something creates
// them. GameData keeps these next to unsaved modifiers and session values, and its getters fill in
// the parts that callers index without checking.
struct Currency {
    double coins = 0;
    int32_t gems = 0;
    // Whole numbers in practice, since AddCurrency drops fractions. A double counts whole units
    // exactly up to 2^53, about 9.0e15; beyond that, adding 1 may change nothing. Read this field
    // directly, because GetCurrency answers 0 for shovels.
    double shovel = 0;
    int32_t powerGem = 0;
    // The visitor gets each field by reference and can therefore write as well as read. A field
    // left out here is invisible to every visitor, and a changed name no longer matches data
    // stored under the old one, so even misspelled names stay as they are.
    template <class V> void Visit(V& v) {
        v("coins", coins);
        v("gems", gems);
        v("shovel", shovel);
        v("powerGem", powerGem);
    }
};

struct Level {
    int32_t wave = 0;
    int32_t level = 0;
    int32_t difficulty = 0;
    template <class V> void Visit(V& v) {
        v("wave", wave);
        v("level", level);
        v("difficulty", difficulty);
    }
};

// Shared by the daily quests, the battle pass quests and the ghost event's quests, so a change to
// its fields changes all three lists.
struct DailyQuest {
    int32_t count = 0;
    bool complete = false;
    template <class V> void Visit(V& v) {
        v("count", count);
        v("complete", complete);
    }
};

struct QuestData {
    int32_t qNumber = 0;
    int32_t killCount = 0;
    std::vector<DailyQuest> daily;
    template <class V> void Visit(V& v) {
        v("qNumber", qNumber);
        v("killCount", killCount);
        v("daily", daily);
    }
};

struct SummonInfo {
    int32_t level = 0;
    int32_t count = 0;
    bool isEqip = false;
    int32_t cellNumber = 0;
    template <class V> void Visit(V& v) {
        v("level", level);
        v("count", count);
        v("isEqip", isEqip);
        v("cellNumber", cellNumber);
    }
};

// Code that changes these entries must also raise GameData::summonRevision, or sums kept by
// readers go stale.
struct SummonData {
    std::vector<SummonInfo> info;
    // Separate from the count inside each info entry; nothing here keeps the two in step.
    int32_t count = 0;
    template <class V> void Visit(V& v) {
        v("info", info);
        v("count", count);
    }
};

struct CollectionData {
    std::vector<int32_t> level;
    template <class V> void Visit(V& v) { v("level", level); }
};

// Kept up to date by DateTimeManager, which checks the day at start, on pause and once a second.
struct DateValue {
    // Goes up by one for each day change noticed, not by the days that passed: coming back after
    // three days adds 1. The very first day leaves it at 0.
    int32_t dayInGame = 0;
    // The clock's day number, with 0 meaning that no day has been seen yet. If the clock goes
    // back, say from 100 to 99, the difference is -1 and nothing changes until a day after 100
    // arrives.
    int32_t lastDayInGame = 0;
    // CheckDate only ever sets this to true, so the code that acts on a new day has to clear it.
    bool itsNewDay = false;
    // Counts steps of 60 seconds of engine::Time::time, not wall clock minutes, so time spent away
    // adds nothing.
    int32_t minutesInGame = 0;
    int32_t minutesPerDay = 0;
    // Raised as the last step of Start, so listeners called during Start still see the number of
    // earlier sessions: 0 in the first one.
    int32_t sessionCount = 0;
    // Clock stamp of the latest CheckDate, with 0 meaning none yet. Start has to measure the time
    // away before CheckDate overwrites it: a stamp of 1000 read at 1090.5 reports 90 seconds,
    // while the opposite order would report about 0.
    double lastSecondToGame = 0;
    template <class V> void Visit(V& v) {
        v("dayInGame", dayInGame);
        v("lastDayInGame", lastDayInGame);
        v("itsNewDay", itsNewDay);
        v("minutesInGame", minutesInGame);
        v("minutesPerDay", minutesPerDay);
        v("sessionCount", sessionCount);
        v("lastSecondToGame", lastSecondToGame);
    }
};

// The saved part of the boosts. The boost values among GameData's static members are not saved and
// are rebuilt each session.
struct BoostData {
    int32_t speedBoost = 0;
    template <class V> void Visit(V& v) { v("speedBoost", speedBoost); }
};

struct SettingsData {
    float soundVolume = 0;
    float musicVolume = 0;
    bool mute = false;
    // The power-up market's buy amount: 0 one level, 1 ten, 2 a hundred, 3 as many as the
    // coins reach (`BuyAmount`).
    int32_t buyAmount = 0;
    // Whether the game keeps its analytics log (analytics.jsonl in the save folder).
    bool analytics = true;
    // How big numbers are written: a MyString::Notation value (0 letters, 1 scientific, 2
    // engineering).
    int32_t notation = 0;
    template <class V> void Visit(V& v) {
        v("soundVolume", soundVolume);
        v("musicVolume", musicVolume);
        v("mute", mute);
        v("buyAmount", buyAmount);
        v("analytics", analytics);
        v("notation", notation);
    }
    // Holds the loaded values to their ranges; the message names what was dropped, empty
    // when nothing was.
    std::string HoldToRange();
};

struct BlessingData {
    int32_t level = 0;
    int32_t overTime = 0;
    template <class V> void Visit(V& v) {
        v("level", level);
        v("overTime", overTime);
    }
};

struct FreePurchase {
    bool isBuy = false;
    int32_t adCount = 0;
    int32_t reload = 0;
    template <class V> void Visit(V& v) {
        v("isBuy", isBuy);
        v("adCount", adCount);
        v("reload", reload);
    }
};

// GameData::adSummon() creates three of these, all zero, when the list is empty.
struct AdSummon {
    int32_t sCount = 0;
    int32_t adCount = 0;
    int32_t reload = 0;
    template <class V> void Visit(V& v) {
        v("sCount", sCount);
        v("adCount", adCount);
        v("reload", reload);
    }
};

// A missing or mistyped field reads as a fresh entry's: a damaged record never locks the
// dungeon for the day.
struct DungeData {
    int32_t keys = 2;
    int32_t adCount = 2;
    int32_t level = 0;
    template <class V> void Visit(V& v) {
        v("keys", keys);
        v("adCount", adCount);
        v("level", level);
    }
};

struct RouleteData {
    bool isUsed = false;
    int32_t adCount = 0;
    int32_t reloadTime = 0;
    template <class V> void Visit(V& v) {
        v("isUsed", isUsed);
        v("adCount", adCount);
        v("reloadTime", reloadTime);
    }
};

// Reference object: shared by whoever holds it (the main pass and the event pass).
struct BattlePassData {
    int32_t progress = 0;
    int32_t indexComplete = 0;
    std::vector<bool> isReceivedNormal;
    std::vector<bool> isReceivedPrem;
    std::vector<bool> isReceivedPlus;
    int32_t dayNumber = 0;
    int32_t bpCoins = 0;
    int32_t dayCount = 0;
    int32_t recevedExtra = 0;
    std::vector<DailyQuest> quests;
    // Whole days left in the pass week before its weekly reset, as every countdown of the
    // week shows them: 6 on its first day, 0 on its last.
    int32_t DaysLeft() const { return 7 - (dayCount < 0 ? 0 : (dayCount > 7 ? 7 : dayCount)); }
    template <class V> void Visit(V& v) {
        v("progress", progress);
        v("indexComplete", indexComplete);
        v("isReceivedNormal", isReceivedNormal);
        v("isReceivedPrem", isReceivedPrem);
        v("isReceivedPlus", isReceivedPlus);
        v("dayNumber", dayNumber);
        v("bpCoins", bpCoins);
        v("dayCount", dayCount);
        v("recevedExtra", recevedExtra);
        v("quests", quests);
    }
};

// A separate record from GhostEventData. It is held by value, so it is never absent and an
// untouched one is simply all zero.
struct GameEventData {
    int32_t score = 0;
    int32_t dayCount = 0;
    int32_t adCount = 0;
    int32_t remainingTime = 0;
    std::vector<bool> isReceived;
    template <class V> void Visit(V& v) {
        v("score", score);
        v("dayCount", dayCount);
        v("adCount", adCount);
        v("remainingTime", remainingTime);
        v("isReceived", isReceived);
    }
};

struct IdleRwData {
    int32_t lastTime = 0;
    int32_t lastLevel = 0;
    int32_t timeToGet = 0;
    int32_t timeToObtain = 0;
    template <class V> void Visit(V& v) {
        v("lastTime", lastTime);
        v("lastLevel", lastLevel);
        v("timeToGet", timeToGet);
        v("timeToObtain", timeToObtain);
    }
};

// Starts closed. AddRelic only sets isOpen, so a relic that is granted again keeps its level and
// its equipped state.
struct RelicInfo {
    bool isOpen = false;
    int32_t level = 0;
    bool isEqip = false;
    template <class V> void Visit(V& v) {
        v("isOpen", isOpen);
        v("level", level);
        v("isEqip", isEqip);
    }
};

struct RelicData {
    int32_t searchLevel = 0;
    // The position is the relic's index. AddRelic lengthens the list as needed, so it can be
    // shorter than the number of relics and can hold closed entries between open ones; check the
    // size before reading.
    std::vector<RelicInfo> collection;
    template <class V> void Visit(V& v) {
        v("searchLevel", searchLevel);
        v("collection", collection);
    }
};

struct MineItemData {
    int32_t index = 0;
    int32_t state = 0; // an EnumData::MineCellState value
    template <class V> void Visit(V& v) {
        v("index", index);
        v("state", state);
    }
};

// Null in GameData until first needed. AddCurrency creates it for a grant of axes, bombs, shears
// or fireflies, but direct readers must check the pointer.
struct MineData {
    int32_t depth = 0;
    int32_t indexDepthReward = 0;
    int32_t axeUsed = 0;
    int32_t indexQuestReward = 0;
    // The three tools and the fireflies live here and not in Currency, and GetCurrency answers 0
    // for them, so read these fields directly.
    int32_t axe = 0;
    int32_t bomb = 0;
    int32_t shears = 0;
    int32_t axeAD = 0;
    int32_t bombAD = 0;
    int32_t shearsAD = 0;
    int32_t firefly = 0;
    int32_t axeRemaining = 0;
    int32_t questRemaining = 0;
    std::vector<MineItemData> items;
    template <class V> void Visit(V& v) {
        v("depth", depth);
        v("indexDepthReward", indexDepthReward);
        v("axeUsed", axeUsed);
        v("indexQuestReward", indexQuestReward);
        v("axe", axe);
        v("bomb", bomb);
        v("shears", shears);
        v("axeAD", axeAD);
        v("bombAD", bombAD);
        v("shearsAD", shearsAD);
        v("firefly", firefly);
        v("axeRemaining", axeRemaining);
        v("questRemaining", questRemaining);
        v("items", items);
    }
};

struct ResearchData {
    int32_t progress = 0;
    int32_t curentResearch = 0;
    int32_t adCount = 0;
    std::vector<int32_t> level;
    template <class V> void Visit(V& v) {
        v("progress", progress);
        v("curentResearch", curentResearch);
        v("adCount", adCount);
        v("level", level);
    }
};

struct MasteryData {
    // Target of the skillPoint currency in AddCurrency.
    int32_t skillPoint = 0;
    std::vector<int32_t> level;
    template <class V> void Visit(V& v) {
        v("skillPoint", skillPoint);
        v("level", level);
    }
};

// Two independent flags: nothing here makes a completed entry count as started as well.
struct TuttorialData {
    bool isComplete = false;
    bool isStarted = false;
    template <class V> void Visit(V& v) {
        v("isComplete", isComplete);
        v("isStarted", isStarted);
    }
};

// The default is a closed hero with no progress, which is what entries created by lengthening the
// list hold.
struct HeroData {
    bool isOpen = false;
    bool isEquip = false;
    int32_t progress = 0;
    int32_t level = 0;
    // Each hero's own points, separate from MasteryData::skillPoint, where skillPoint grants go.
    int32_t skillPoint = 0;
    template <class V> void Visit(V& v) {
        v("isOpen", isOpen);
        v("isEquip", isEquip);
        v("progress", progress);
        v("level", level);
        v("skillPoint", skillPoint);
    }
};

struct PowerData {
    // Indexed by powerup::ItemType. Read it through GameData::pwData(), which makes sure that all
    // 8 positions exist.
    std::vector<int32_t> pwItemsLvl;
    template <class V> void Visit(V& v) { v("pwItemsLvl", pwItemsLvl); }
};

struct LeaderData {
    // A float holds whole numbers exactly only up to 16,777,216; above that, adding 1 may leave
    // the score as it was.
    float score = 0;
    int32_t timeToUpdate = 0;
    int32_t time = 0;
    template <class V> void Visit(V& v) {
        v("score", score);
        v("timeToUpdate", timeToUpdate);
        v("time", time);
    }
};

// Reference object: the limited-time event's whole record.
struct GhostEventData {
    int32_t level = 0;
    int32_t weapon = 0;
    int32_t score = 0;
    // Held amount of the ghostRoulette currency.
    int32_t roulette = 0;
    bool receivedSuperPrize = false;
    bool receivedLeaderReward = false;
    // Grows through ghostQuestPoint, which GetCurrency does not cover, so read it here.
    int32_t questPoint = 0;
    // Held amount of the ghostCoin currency, despite the different name.
    int32_t ghostPoint = 0;
    // Null until the first ghostPassPoint grant or until other code creates it. A new event record
    // does not bring its own pass, so check before use.
    std::shared_ptr<BattlePassData> bpData;
    std::vector<int32_t> quest;
    std::vector<int32_t> records;
    std::vector<bool> pRewardState;
    std::vector<bool> sRewardState;
    std::vector<int32_t> buyLimits;
    int32_t spinCount = 0;
    double eventTime = 0;
    std::vector<DailyQuest> dQuest;
    std::vector<LeaderData> leaders;
    template <class V> void Visit(V& v) {
        v("level", level);
        v("weapon", weapon);
        v("score", score);
        v("roulette", roulette);
        v("receivedSuperPrize", receivedSuperPrize);
        v("receivedLeaderReward", receivedLeaderReward);
        v("questPoint", questPoint);
        v("ghostPoint", ghostPoint);
        v("bpData", bpData);
        v("quest", quest);
        v("records", records);
        v("pRewardState", pRewardState);
        v("sRewardState", sRewardState);
        v("buyLimits", buyLimits);
        v("spinCount", spinCount);
        v("eventTime", eventTime);
        v("dQuest", dQuest);
        v("leaders", leaders);
    }
};

// The level reached on one day of play (the clock's dayInGame, the first day 0).
struct DayLevel {
    int32_t day = 0;
    int32_t level = 0;
    template <class V> void Visit(V& v) {
        v("day", day);
        v("level", level);
    }
};

// The player's own story, counted from the game's events over the whole save. Numbers the
// game keeps elsewhere (relics found, event records) are read from there, not kept here.
struct StatisticsData {
    static constexpr size_t kRarities = 7;
    // The chart keeps the last 60 days of play; older days are dropped (the highest level
    // stays in highestLevel).
    static constexpr size_t kMaxDays = 60;

    int64_t playSeconds = 0; // seconds of the clock's real-time tick while the game ran
    int32_t kills = 0;       // every enemy beaten, bosses included, in every mode
    int32_t bosses = 0;
    int32_t defeats = 0;
    int32_t highestLevel = 0; // the battle's level drops after a defeat; this one never does
    double coinsEarned = 0;
    double coinsSpent = 0;
    double gemsEarned = 0;
    double gemsSpent = 0;
    std::vector<int32_t> summons; // copies summoned, by rarity (common..exotic)
    int32_t dungeonWins = 0;
    int32_t dungeonLosses = 0;
    std::vector<DayLevel> days; // oldest first, one entry per day, days rising
    template <class V> void Visit(V& v) {
        v("playSeconds", playSeconds);
        v("kills", kills);
        v("bosses", bosses);
        v("defeats", defeats);
        v("highestLevel", highestLevel);
        v("coinsEarned", coinsEarned);
        v("coinsSpent", coinsSpent);
        v("gemsEarned", gemsEarned);
        v("gemsSpent", gemsSpent);
        v("summons", summons);
        v("dungeonWins", dungeonWins);
        v("dungeonLosses", dungeonLosses);
        v("days", days);
    }
    // Holds the loaded counts to their ranges (none below 0, at most seven rarities, the days
    // rising and at most kMaxDays of them); the message names what was dropped, empty when
    // nothing was.
    std::string HoldToRange();
    // Counts `level` for `day`: a later day gets its own entry (the oldest goes past
    // kMaxDays), the same day keeps its highest level.
    void RecordLevel(int32_t day, int32_t level);
};

class GameData {
public:
    using CurrencyType = EnumData::CurrencyType;

    // Persistent progress. Arrays stand for absent while empty; reference records are
    // absent while null. Managers create what is absent when they start.
    static Currency currency;
    static Level level;
    static QuestData questData;
    static std::vector<SummonData> summonData;
    // Not saved: moves whenever summonData may have changed under its readers (the save
    // applied, the state reset, a level changed), so sums over it can be kept between.
    static inline uint64_t summonRevision = 0;
    static DateValue dateValue;
    static BoostData boost;
    static SettingsData settings;
    static std::vector<BlessingData> blessings;
    static std::vector<std::string> firstPurchase;
    static std::vector<FreePurchase> freePurchase;
    static RouleteData roulette;
    static std::vector<DungeData> dungeData;
    static std::vector<int32_t> flyBox;
    static std::shared_ptr<BattlePassData> bpData;
    static std::vector<CollectionData> collectionData;
    static GameEventData gameEventData;
    static IdleRwData idleRwData;
    static std::shared_ptr<RelicData> relicData;
    static std::shared_ptr<MineData> mineData;
    static ResearchData researchData;
    static MasteryData mastery;
    static std::vector<TuttorialData> tutorData;
    static StatisticsData statistics;

    // Properties that create their member on read.
    static PowerData& pwData();
    // Stores a copy as given, even a list that is too short; the next pwData() call pads it.
    static void SetPwData(const PowerData& value);
    static std::vector<AdSummon>& adSummon();
    static void SetAdSummon(const std::vector<AdSummon>& value);
    // Take the reference again after a call that may lengthen the list, since growth moves the
    // entries and leaves references to single heroes dangling.
    static std::vector<HeroData>& heroes();
    static void SetHeroes(const std::vector<HeroData>& value);
    static std::shared_ptr<GhostEventData>& gEData();
    static void SetGEData(std::shared_ptr<GhostEventData> value);
    // Does the same as gEData(): an existing record is kept, not cleared.
    static std::shared_ptr<GhostEventData>& InitGEData();

    // Number of authored heroes, set when the hero catalogue is loaded; `heroes()` grows to it.
    static int authoredHeroCount;

    // Run-time modifiers: never saved, rebuilt by their managers each session.
    static double boostDamage;
    static double boostHealth;
    static double boostRecoveryHealth;
    static float boostTimes;
    static float gameSpeed;
    static int32_t boostBossTime;
    static float boostGoldObtain;
    static float boostSkillAtk;
    static float boostHeroExp;
    static float boostIdleReward;
    static float boostCritDmg;
    static float boostEvasion;
    static float boostHpPerSkill;
    static double axeRecovery;
    static double axeLim;
    static double fireflyMult;
    static double researchMult;
    static double relicOwnedATK;
    static double relicOwnedHP;
    static std::vector<double> collectionEffect;

    // Play-session state.
    static EnumData::GameMode gameMode;
    // Not saved, so both dungeon positions are 0 again after a restart.
    static int32_t currentDungeLevel;
    static int32_t currentDungeWave;
    static EnumData::SummonType lastSummonType;
    static bool withoutSave;

    // Held amount of the currencies kept as integers that several panels compare against;
    // every other type (coins included) answers 0.
    static int32_t GetCurrency(CurrencyType type);

    // The dungeon entries, created as the dungeon hub creates them (5 entries, 2 keys and 2
    // rewarded entries each) when absent or short, so that a key grant never lands nowhere.
    static std::vector<DungeData>& EnsureDungeData();

    // Returns every member to its process-start state (zero, false, absent).
    static void Reset();

private:
    // The four private members may be empty, short or null at any time. Only their getters make up
    // for that, so code inside this class should go through them too.
    static PowerData _pwData;
    static std::vector<AdSummon> _adSummon;
    static std::vector<HeroData> _heroes;
    static std::shared_ptr<GhostEventData> _gEData;
};
