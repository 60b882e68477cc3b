// Storage of the static game state and its create-on-read properties.
#include "core/GameData.h"

#include "core/MyString.h"

#include <algorithm>
#include <cstddef>

// Defines the single, process-wide copy of the player's state that the rest of the game reads and
// writes directly. Members that may be absent or short after a load sit behind accessors that fill
// them in on read and return references to the live data. The HoldToRange methods repair loaded
// settings and statistics and report what they changed, and RecordLevel then extends the day list
// under the same limits. Reset repeats the starting values given here, so a static member added to
// one must be added to the other.
Currency GameData::currency;
Level GameData::level;
QuestData GameData::questData;
std::vector<SummonData> GameData::summonData;
DateValue GameData::dateValue;
BoostData GameData::boost;
SettingsData GameData::settings;
std::vector<BlessingData> GameData::blessings;
std::vector<std::string> GameData::firstPurchase;
std::vector<FreePurchase> GameData::freePurchase;
RouleteData GameData::roulette;
std::vector<DungeData> GameData::dungeData;
std::vector<int32_t> GameData::flyBox;
std::shared_ptr<BattlePassData> GameData::bpData;
std::vector<CollectionData> GameData::collectionData;
GameEventData GameData::gameEventData;
IdleRwData GameData::idleRwData;
std::shared_ptr<RelicData> GameData::relicData;
std::shared_ptr<MineData> GameData::mineData;
ResearchData GameData::researchData;
MasteryData GameData::mastery;
std::vector<TuttorialData> GameData::tutorData;
StatisticsData GameData::statistics;

int GameData::authoredHeroCount = 0;

double GameData::boostDamage = 0;
double GameData::boostHealth = 0;
double GameData::boostRecoveryHealth = 0;
float GameData::boostTimes = 0;
float GameData::gameSpeed = 0;
int32_t GameData::boostBossTime = 0;
float GameData::boostGoldObtain = 0;
float GameData::boostSkillAtk = 0;
float GameData::boostHeroExp = 0;
float GameData::boostIdleReward = 0;
float GameData::boostCritDmg = 0;
float GameData::boostEvasion = 0;
float GameData::boostHpPerSkill = 0;
double GameData::axeRecovery = 0;
double GameData::axeLim = 0;
double GameData::fireflyMult = 0;
double GameData::researchMult = 0;
double GameData::relicOwnedATK = 0;
double GameData::relicOwnedHP = 0;
std::vector<double> GameData::collectionEffect;

EnumData::GameMode GameData::gameMode = EnumData::GameMode::standart;
int32_t GameData::currentDungeLevel = 0;
int32_t GameData::currentDungeWave = 0;
EnumData::SummonType GameData::lastSummonType = EnumData::SummonType::armour;
bool GameData::withoutSave = false;

// Kept private so that readers go through the accessors below; read directly, these could still be
// empty, short or null.
PowerData GameData::_pwData;
std::vector<AdSummon> GameData::_adSummon;
std::vector<HeroData> GameData::_heroes;
std::shared_ptr<GhostEventData> GameData::_gEData;

// Rows are only added, never cut, so saved levels survive: a save with 5 rows keeps them and gains
// 3 at 0.
PowerData& GameData::pwData() {
    // A damaged save may hold fewer rows than the market has; the missing rows start at 0.
    if (_pwData.pwItemsLvl.size() < static_cast<size_t>(powerup::kItemTypeCount))
        _pwData.pwItemsLvl.resize(powerup::kItemTypeCount, 0);
    return _pwData;
}

// Appends only what is missing, so saved entries keep their spent keys: 3 entries gain 2 fresh
// ones. Appending can move the storage, so do not hold a reference to an entry across a call that
// may grow the list.
std::vector<DungeData>& GameData::EnsureDungeData() {
    while (dungeData.size() < 5) dungeData.push_back(DungeData{});
    return dungeData;
}

// Stores the record as given; a short one is padded at the next pwData() call.
void GameData::SetPwData(const PowerData& value) { _pwData = value; }

std::vector<AdSummon>& GameData::adSummon() {
    // Only an empty list is filled. A shorter one that is not empty stays as it is, so its size is
    // not guaranteed to be 3.
    if (_adSummon.empty()) _adSummon.assign(3, AdSummon{});
    return _adSummon;
}

void GameData::SetAdSummon(const std::vector<AdSummon>& value) { _adSummon = value; }

// Grows to the catalogue's size but never shrinks, so entries past it are kept. Before the
// catalogue is loaded the count is 0 and nothing is added. Growth can move the entries and
// invalidate references to them.
std::vector<HeroData>& GameData::heroes() {
    if (static_cast<int>(_heroes.size()) < authoredHeroCount) _heroes.resize(static_cast<size_t>(authoredHeroCount));
    return _heroes;
}

void GameData::SetHeroes(const std::vector<HeroData>& value) { _heroes = value; }

// Never returns null. The reference is to the stored pointer itself, so assigning through it
// replaces the record for everyone who reads it here.
std::shared_ptr<GhostEventData>& GameData::gEData() {
    if (!_gEData) _gEData = std::make_shared<GhostEventData>();
    return _gEData;
}

// Passing null discards the current record, and the next gEData() call starts a new one.
void GameData::SetGEData(std::shared_ptr<GhostEventData> value) { _gEData = std::move(value); }

std::shared_ptr<GhostEventData>& GameData::InitGEData() { return gEData(); }

// The ghost cases go through gEData() and may therefore create the event record, even though this
// is only a query.
int32_t GameData::GetCurrency(CurrencyType type) {
    switch (type) {
    case CurrencyType::gems:
        return currency.gems;
    case CurrencyType::goldRushKey:
        // Reads without creating: an absent entry counts as 0 keys here, while EnsureDungeData
        // would create it with 2.
        return dungeData.size() > 0 ? dungeData[0].keys : 0;
    case CurrencyType::bossRushKey:
        return dungeData.size() > 1 ? dungeData[1].keys : 0;
    case CurrencyType::relicRaidKey:
        return dungeData.size() > 2 ? dungeData[2].keys : 0;
    // The event record is created if needed, but a missing pass inside it is left missing and read
    // as 0.
    case CurrencyType::ghostPassPoint: {
        auto& ge = gEData();
        return ge->bpData ? ge->bpData->bpCoins : 0;
    }
    case CurrencyType::ghostRoulette:
        return gEData()->roulette;
    case CurrencyType::ghostCoin:
        return gEData()->ghostPoint;
    default:
        return 0;
    }
}

void GameData::Reset() {
    currency = {};
    level = {};
    questData = {};
    summonData.clear();
    // Advanced rather than set back to 0: a sum cached at revision 5 must not find 5 again after
    // the data was cleared.
    ++summonRevision;
    dateValue = {};
    boost = {};
    settings = {};
    blessings.clear();
    firstPurchase.clear();
    freePurchase.clear();
    roulette = {};
    dungeData.clear();
    flyBox.clear();
    // Releases only this class's share. Code still holding the pointer keeps the old record alive
    // and no longer sees the game's current one.
    bpData.reset();
    collectionData.clear();
    gameEventData = {};
    idleRwData = {};
    relicData.reset();
    mineData.reset();
    researchData = {};
    mastery = {};
    tutorData.clear();
    statistics = {};
    _pwData = {};
    _adSummon.clear();
    _heroes.clear();
    _gEData.reset();
    // With the count back at 0, heroes() stays empty until the catalogue sets it again or heroes
    // are loaded or granted.
    authoredHeroCount = 0;

    boostDamage = boostHealth = boostRecoveryHealth = 0;
    boostTimes = gameSpeed = 0;
    boostBossTime = 0;
    boostGoldObtain = boostSkillAtk = boostHeroExp = boostIdleReward = boostCritDmg = boostEvasion = boostHpPerSkill =
        0;
    axeRecovery = axeLim = fireflyMult = researchMult = 0;
    relicOwnedATK = relicOwnedHP = 0;
    collectionEffect.clear();

    gameMode = EnumData::GameMode::standart;
    currentDungeLevel = currentDungeWave = 0;
    lastSummonType = EnumData::SummonType::armour;
    withoutSave = false;
}

std::string SettingsData::HoldToRange() {
    std::string dropped;
    // The message is built before the value is replaced, so it can name the bad number: 9 is
    // reported as 9 and then becomes 0.
    if (buyAmount < 0 || buyAmount > 3) {
        dropped = "the buy amount " + std::to_string(buyAmount) + " (buying one level at a time)";
        buyAmount = 0;
    }
    if (notation < 0 || notation >= MyString::kNotationCount) {
        // The separator is added only if the buy amount was reported first, so a single problem
        // has no leading comma.
        dropped += (dropped.empty() ? "" : ", ") + std::string("the number notation ") + std::to_string(notation) +
                   " (writing numbers with letters)";
        notation = 0;
    }
    return dropped;
}

namespace {
// A count below 0 reads 0; the message names it.
template <class T> void NotNegative(T& value, const char* name, std::string& dropped) {
    // Written as a test for good values because NaN fails every comparison: a NaN coin total falls
    // through here and becomes 0, whereas a test for value < 0 would let it pass.
    if (value >= 0) return;
    dropped += (dropped.empty() ? "" : ", ") + std::string(name) + " below 0";
    value = 0;
}
} // namespace

// Repairs the plain counts first, then the rarities and the days, and raises highestLevel last,
// once both it and the days' levels are valid.
std::string StatisticsData::HoldToRange() {
    std::string dropped;
    NotNegative(playSeconds, "the play time", dropped);
    NotNegative(kills, "the kills", dropped);
    NotNegative(bosses, "the bosses beaten", dropped);
    NotNegative(defeats, "the defeats", dropped);
    NotNegative(highestLevel, "the highest level", dropped);
    NotNegative(coinsEarned, "the coins earned", dropped);
    NotNegative(coinsSpent, "the coins spent", dropped);
    NotNegative(gemsEarned, "the gems earned", dropped);
    NotNegative(gemsSpent, "the gems spent", dropped);
    NotNegative(dungeonWins, "the dungeon wins", dropped);
    NotNegative(dungeonLosses, "the dungeon losses", dropped);
    // Trimmed before the loop below, so entries that are dropped anyway are not also reported as
    // negative. With 9 entries, the last 2 go.
    if (summons.size() > kRarities) {
        dropped += (dropped.empty() ? "" : ", ") + std::string("summons past exotic");
        summons.resize(kRarities);
    }
    for (int32_t& n : summons) NotNegative(n, "a rarity's summons", dropped);
    // The days rise one entry each: an entry at or before the one it follows, or with a
    // negative day, cannot be placed on the chart.
    std::vector<DayLevel> kept;
    bool misplaced = false;
    // Works on a copy, so the level can be corrected before the entry is kept.
    for (DayLevel d : days) {
        // Compares with the last entry kept, not the last one read: days 3, 5, 4, 6 become 3, 5,
        // 6.
        if (d.day < 0 || (!kept.empty() && d.day <= kept.back().day)) {
            misplaced = true;
            continue;
        }
        NotNegative(d.level, "a day's level", dropped);
        kept.push_back(d);
    }
    if (misplaced) dropped += (dropped.empty() ? "" : ", ") + std::string("days out of order");
    // Runs after misplaced days are gone, so only valid ones count towards the limit. With 63
    // left, the message says 3 and the three oldest are erased from the front.
    if (kept.size() > kMaxDays) {
        dropped += (dropped.empty() ? "" : ", ") + std::to_string(kept.size() - kMaxDays) + " days past the last " +
                   std::to_string(kMaxDays);
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMaxDays));
    }
    days = std::move(kept);
    // Keeps highestLevel at or above every charted day: a saved 20 beside a day at level 30
    // becomes 30. This adds nothing to the message, since no data was dropped.
    for (const DayLevel& d : days) highestLevel = std::max(highestLevel, d.level);
    return dropped;
}

// Negative input is raised to 0 first, so the entries stored here meet the rules HoldToRange
// checks at load. highestLevel is updated before the day is looked at, so it counts on every path.
void StatisticsData::RecordLevel(int32_t day, int32_t level) {
    day = std::max(day, 0);
    level = std::max(level, 0);
    highestLevel = std::max(highestLevel, level);
    // With day 5 at level 40 last, level 35 for day 5 changes nothing, while level 50 for day 4
    // raises day 5 to 50. Appending day 4 instead would break the rising order.
    if (!days.empty() && day <= days.back().day) {
        // The same day (or a clock that went back): the day keeps its best.
        days.back().level = std::max(days.back().level, level);
        return;
    }
    days.push_back({day, level});
    // One entry is added per call, so removing the oldest one is enough to go from 61 back to 60.
    if (days.size() > kMaxDays) days.erase(days.begin());
}
