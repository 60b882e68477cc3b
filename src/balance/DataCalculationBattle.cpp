// Battle scaling: enemies, boss, coins per kill, the hero's stats and the power-up market.
#include "balance/DataCalculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/CalculationHelper.h"
#include "core/GameData.h"
#include "core/SafeMath.h"

namespace {

using BlessingType = EnumData::BlessingType;
using CollectionBoostType = EnumData::CollectionBoostType;
using GameMode = EnumData::GameMode;
using ItemType = powerup::ItemType;

// Indexed by the zero-based level that EnemyCount reads. The length has to match the limit of 9
// tested there, since an entry added past it would not be read until that test moves too.
constexpr std::array<int, 10> kEnemiesPerWave = {
    1, 2, 2, 3, 3, 4, 4, 5, 5, 5,
};
// Boss health for levels 0 to 25. From level 26 EnemyHealth switches to an exponential, which
// starts near 42 million, above the last entry here. A longer table needs the test in EnemyHealth
// raised with it.
constexpr std::array<double, 26> kBossHealth = {
    60,     700,    2310,   4400,    6600,    11000,   18000,   27000,   40000,   60000,   91000,   138000,   207000,
    311000, 467000, 701000, 1053000, 1263000, 1516000, 2728000, 5456000, 6547000, 7856000, 9427000, 16968000, 33936443,
};
constexpr std::array<double, 50> kBossDamage = {
    10,     10,     25,     33,      44,      60,      76,      98,      114,     160,     190,     250,    320,
    370,    450,    500,    600,     750,     850,     1000,    1500,    3000,    6000,    10000,   15000,  22000,
    30000,  40000,  60000,  90000,   120000,  150000,  180000,  230000,  280000,  310000,  350000,  400000, 500000,
    650000, 750000, 900000, 1200000, 1500000, 2000000, 3000000, 3700000, 4200000, 5000000, 6000000,
};
// Coins for levels 0 to 49. The values do not rise steadily: level 8 pays 51 and level 9 pays 31,
// so nothing should assume that a higher level pays more.
constexpr std::array<double, 50> kCoinsPerKill = {
    46,  40,  52,  43,  52,  45,  51,  46,  51,  31,  38,  40,  44,  42,  50,  40,  50,
    60,  70,  140, 130, 150, 100, 149, 170, 100, 100, 200, 184, 190, 200, 220, 250, 230,
    260, 300, 320, 360, 400, 420, 430, 450, 470, 500, 550, 570, 600, 610, 630, 650,
};
// Health as number-and-letter text, which Letters turns into a number when an enemy's health is
// asked for. Entry 0 answers only for a dungeon level below 0, because EnemyHealth adds 1 before
// reading: dungeon level 0 gets "0.208B".
constexpr std::array<std::string_view, 101> kBossRushHealth = {
    "1A",     "0.208B", "2.51B",  "5.26B",  "30B",    "57.7B",  "0.111C", "0.312C", "0.751C", "3.35C",  "11.3C",
    "21.5C",  "42.7C",  "0.23D",  "0.653D", "2.18D",  "18.8D",  "98.4D",  "0.223E", "1.67E",  "6.71E",  "14.5E",
    "47.4E",  "0.161F", "0.471F", "0.829F", "2.63F",  "17.1F",  "67.2F",  "0.132G", "0.303G", "0.707G", "1.78G",
    "2.63G",  "4.94G",  "14.2G",  "24.7G",  "39.1G",  "64.6G",  "0.286H", "0.978H", "2.52H",  "20.5H",  "79.4H",
    "0.356I", "0.88I",  "2.59I",  "9.57I",  "32.3I",  "88.5I",  "0.239J", "0.829J", "3.21J",  "8.43J",  "20.8J",
    "76.7J",  "0.234K", "0.57K",  "1.34K",  "6.28K",  "22.2K",  "52.7K",  "0.163L", "0.809L", "3.47L",  "9.75L",
    "39.5L",  "0.162M", "0.543M", "1.37M",  "3.24M",  "11.5M",  "40M",    "92.3M",  "0.312N", "1.12N",  "3.88N",
    "8.81N",  "19.2N",  "59.5N",  "0.207O", "0.421O", "0.902O", "9.74O",  "32.1O",  "71.6O",  "0.149P", "0.534P",
    "1.59P",  "3.56P",  "7.13P",  "22.3P",  "0.227Q", "1.46Q",  "4.76Q",  "21.4Q",  "78.5Q",  "0.191R", "0.43R",
    "1.57R",  "5.34R",
};
constexpr std::array<std::string_view, 141> kGoldRushHealth = {
    "1A",    "260A",  "2.08B", "25.1B", "52.6B", "300B",  "577B",  "1.11C", "3.12C", "7.51C", "33.5C", "113C",  "215C",
    "427C",  "2.3D",  "6.53D", "21.8D", "188D",  "984D",  "2.23E", "16.7E", "67.1E", "145E",  "474E",  "1.61F", "4.71F",
    "8.29F", "26.3F", "171F",  "672F",  "1.32G", "3.03G", "7.07G", "17.8G", "26.3G", "49.4G", "142G",  "247G",  "391G",
    "646G",  "2.86H", "9.78H", "25.2H", "205H",  "794H",  "3.56I", "8.8I",  "25.9I", "95.7I", "323I",  "885I",  "2.39J",
    "8.29J", "32.1J", "84.3J", "208J",  "767J",  "2.34K", "5.7K",  "13.4K", "62.8K", "222K",  "527K",  "1.63L", "8.09L",
    "34.7L", "97.5L", "395L",  "1.62M", "5.43M", "13.7M", "32.4M", "115M",  "400M",  "923M",  "3.12N", "11.2N", "38.8N",
    "88.1N", "192N",  "595N",  "2.07O", "4.21O", "9.02O", "97.4O", "321O",  "716O",  "1.49P", "5.34P", "15.9P", "35.6P",
    "71.3P", "223P",  "2.27Q", "14.6Q", "47.6Q", "214Q",  "785Q",  "1.91R", "4.3R",  "15.7R", "53.4R", "161R",  "353R",
    "1.16S", "3.6S",  "9.2S",  "18.7S", "62.2S", "201S",  "462S",  "1.03T", "3.24T", "10.7T", "23T",   "47.2T", "152T",
    "453T",  "926T",  "1.75U", "5.17U", "14.6U", "28.3U", "52.4U", "152U",  "794U",  "1.76V", "3.37V", "9.84V", "27.6V",
    "53.1V", "97.7V", "280V",  "839V",  "1.87W", "5.03W", "20.9W", "75.5W", "179W",  "388W",  "1.28X",
};
// Entry i is the price of going from level i to i + 1, so the first purchase costs 22. From level
// 201 on, the last entry, 183000, repeats.
constexpr std::array<double, 202> kAttackSpeedPrice = {
    22,     30,     38,     46,     54,     62,     70,     78,     86,     94,     102,    103,    116,    130,
    143,    157,    170,    184,    197,    211,    224,    241,    257,    274,    291,    308,    324,    341,
    358,    374,    391,    408,    424,    441,    458,    475,    491,    508,    525,    541,    558,    575,
    591,    608,    625,    650,    720,    790,    860,    930,    1000,   1070,   1140,   1210,   1280,   1350,
    1420,   1490,   1560,   1630,   1700,   1770,   1840,   1910,   1980,   2050,   2120,   2190,   2260,   2330,
    2400,   2470,   2540,   2610,   2680,   2750,   2820,   3100,   3400,   3700,   4000,   4300,   4600,   4900,
    5200,   5500,   5800,   6100,   6400,   6700,   7000,   7300,   7600,   7900,   8200,   8500,   8800,   9100,
    9400,   9700,   10000,  10300,  10600,  10900,  11200,  11500,  11800,  12100,  12400,  12700,  13000,  13300,
    13600,  13900,  14200,  14500,  14800,  15100,  15400,  15700,  16510,  17320,  18130,  18940,  19750,  20560,
    21370,  22180,  22990,  23800,  24610,  25420,  26230,  27040,  27850,  28660,  29470,  30280,  31090,  31900,
    32710,  33520,  34330,  35140,  35950,  36760,  37570,  38380,  44800,  47400,  50000,  52600,  55200,  57800,
    60400,  63000,  65600,  68200,  70800,  73400,  76000,  78600,  81200,  83800,  86400,  89000,  91600,  94200,
    96800,  99400,  102000, 104600, 107200, 109800, 112400, 115000, 117600, 120200, 122800, 125400, 128000, 130600,
    133200, 135800, 138400, 141000, 143600, 146200, 148800, 151400, 154000, 156600, 159200, 161800, 164400, 167000,
    169600, 172200, 174800, 177400, 180000, 183000,
};

// Lair raid reads the gold-rush list without its entries 1 to 6, 101 entries long.
constexpr size_t kLairRaidHealthCount = 101;
constexpr size_t kLairRaidSkipped = 6;

// Percentages by VIP level, 0 to 10, turned into factors by VipBoost. Higher VIP levels read the
// last entry.
constexpr std::array<double, 11> kVipAtkPercent = {0, 10, 10, 30, 30, 50, 50, 70, 70, 100, 100};
constexpr std::array<double, 11> kVipHpPercent = {0, 0, 2, 2, 5, 5, 9, 9, 14, 14, 20};
// One entry shorter than the two percentage tables, so VIP level 10 reads 500 again, as level 9
// does.
constexpr std::array<int, 10> kVipProgress = {10, 50, 100, 150, 200, 250, 300, 350, 400, 500};

// The damage curve of late bosses and of dungeon enemies.
constexpr float kDamageExp = 3.2245219f;
constexpr float kDamageStep = 0.0075231236f;

// A float power taken in double and rounded back, as the float curves do, held inside the
// float range.
float PowerFloat(float base, float power) {
    // Computing in double lets a result too large for a float reach ToFloat as a number that can
    // still be held in range, where a float power would already be infinite.
    return SafeMath::ToFloat(std::pow(static_cast<double>(base), static_cast<double>(power)));
}

double Letters(std::string_view text) { return CalculationHelper::GetValueByAlphabetLetter(text); }

} // namespace

// The stored level counts from 0 while the curves count from 1. Tables in this file are read with
// the raw level and formulas with this value; mixing the two shifts the difficulty by one level.
int DataCalculation::GameLevel() { return SafeMath::Add(GameData::level.level, 1); }

int DataCalculation::EnemyCount() {
    const int l = GameData::level.level;
    // The count jumps from 5 at level 9 to 9 at level 10 and stays there. The result is at least 1
    // even for a negative level, which matters because EnemyHealth divides by it.
    return l <= 9 ? ClampedAt(kEnemiesPerWave, l) : 9;
}

double DataCalculation::EnemyHealth(bool isBoss) {
    // Widened before adding 1, so the largest int cannot overflow; the table reads then clamp
    // whatever comes out.
    const long long dungeIndex = static_cast<long long>(GameData::currentDungeLevel) + 1;
    switch (GameData::gameMode) {
    case GameMode::standart: {
        const int l = GameData::level.level;
        double h = 0;
        if (l <= 25) {
            h = ClampedAt(kBossHealth, l);
        } else {
            // The slope steepens at level 40. Level 26 gives exp(5 * 27 * 0.043 + 11.75), about 42
            // million, while level 40 uses 0.047 with a game level of 41.
            const double k = l <= 39 ? 0.043 : 0.047;
            // Past level 3000 or so the curve leaves the double range: it stays at its top.
            h = SafeMath::Finite(std::exp(5.0 * GameLevel() * k + 11.75));
        }
        // A full wave together has one eleventh of the boss's health, however many enemies share
        // it. At level 0 that is 60 / 11, about 5.5, for the single enemy.
        return isBoss ? h : h / (11.0 * EnemyCount());
    }
    case GameMode::bossRush:
        // Boss rush and gold rush do not look at isBoss, so each enemy there has the full listed
        // health.
        return Letters(ClampedAt(kBossRushHealth, dungeIndex));
    case GameMode::goldRush:
        return Letters(ClampedAt(kGoldRushHealth, dungeIndex));
    case GameMode::lairRaid: {
        // This index is clamped by hand because the raid stops at its own length of 101, well
        // before the 141 entries of the shared list. ClampedAt would let it run on to the end.
        long long i = dungeIndex < 0 ? 0 : dungeIndex;
        if (i >= static_cast<long long>(kLairRaidHealthCount)) {
            i = kLairRaidHealthCount - 1;
        }
        // Index 0 stays on entry 0 and the others jump over six entries. Dungeon level 0 gives i =
        // 1 and reads entry 7, "1.11C"; the top index 100 reads entry 106, still inside the list.
        const double v = Letters(kGoldRushHealth[static_cast<size_t>(i == 0 ? 0 : i + kLairRaidSkipped)]);
        return isBoss ? v * 1.5 : v / 5;
    }
    default:
        return 0; // the ghost event's battle has rules of its own
    }
}

double DataCalculation::EnemyDamage(bool isBoss) {
    switch (GameData::gameMode) {
    case GameMode::standart: {
        const int l = GameData::level.level;
        if (l <= 49) {
            const double t = ClampedAt(kBossDamage, l);
            // Ordinary enemies deal a ninth of the boss's damage up to level 49: at level 4 the
            // boss hits for 44 and the others for about 4.9.
            return isBoss ? t : t / 9;
        }
        // The two-argument form takes GameLevel(), so level 50 is evaluated as 51. Past the table
        // the boss gets twice the curve and the others a ninth of it, each plus 10, so the ratio
        // between them is no longer nine.
        const double x = ValueByGameLevel(kDamageExp, kDamageStep);
        return isBoss ? 2 * x + 10 : x / 9 + 10;
    }
    case GameMode::bossRush:
        // Each dungeon level counts as three game levels on the same curve, starting from 11:
        // dungeon level 10 hits like game level 41. The saturating Add and Mul keep a huge level
        // from overflowing int.
        return ValueByGameLevel(SafeMath::Add(SafeMath::Mul(3, GameData::currentDungeLevel), 11), kDamageExp,
                                kDamageStep);
    case GameMode::lairRaid:
        return ValueByGameLevel(SafeMath::Add(GameData::currentDungeLevel, 9), kDamageExp, kDamageStep);
    default:
        // Gold rush has no case above, so its enemies deal no damage.
        return 0;
    }
}

int DataCalculation::BossLifeTime() { return SafeMath::Add(20, GameData::boostBossTime); }

double DataCalculation::MoneyPerKill(bool /*isBoss: bosses pay like everyone else*/) {
    const int l = GameData::level.level;
    double b = 0;
    if (l <= 49) {
        // Gold bonuses still apply to this amount in the last line, although the money blessing
        // does not.
        b = ClampedAt(kCoinsPerKill, l);
    } else {
        // The money blessing only reaches the coin curve, not the early table.
        b = (static_cast<double>(ValueByGameLevel(1.46016f, 0.0020295237f)) + 30) * BlessingBoost(BlessingType::money);
    }
    // The curve is held inside the float range, so b is finite and a bonus of 0 adds 0.
    return SafeMath::Finite(b + b * GameData::boostGoldObtain);
}

double DataCalculation::PlayerDamage() {
    // The same base as PowerUpValue gives for atk. A change to one formula must be made in the
    // other, or the market and the battle will disagree.
    const double a = 10.0 * PowerUpLevel(ItemType::atk) + 10;
    const float factor = BlessingBoost(BlessingType::strength) * VipBoost(true);
    // Two percentage bonuses multiply each other, while relic and owned percentages are summed
    // first. The collection part is added afterwards and scales the bare base, with atkMlt as a
    // plain multiplier. With a = 50, boostDamage 20, owned 30, relic 20, atkMlt 2 and atkAdd 5,
    // that is 1.2 * 50 * 1.5 + 105 = 195, before the blessing and VIP factor.
    return ((GameData::boostDamage + 100) / 100 * a * (CalculationATKOwned() + 100 + GameData::relicOwnedATK) / 100 +
            (CollectionEffect(CollectionBoostType::atkMlt) * a + CollectionEffect(CollectionBoostType::atkAdd))) *
           factor;
}

double DataCalculation::PlayerHealth() {
    const double h = 10.0 * PowerUpLevel(ItemType::hp) + 110;
    // Built like PlayerDamage, but only armour feeds the owned part and no blessing applies, just
    // the VIP factor.
    return ((GameData::boostHealth + 100) / 100 * h * (CalculationHPOwned() + 100 + GameData::relicOwnedHP) / 100 +
            (CollectionEffect(CollectionBoostType::hpMlt) * h + CollectionEffect(CollectionBoostType::hpAdd))) *
           VipBoost(false);
}

float DataCalculation::PlayerHealthRecovery() {
    const float r = static_cast<float>(PowerUpLevel(ItemType::hpr)) * 0.7f + 7.0f;
    // boostHealth raises recovery as well as health, and boostRecoveryHealth is added to it before
    // multiplying. The collection bonuses are the ones PlayerHealth uses, while relics and VIP do
    // not enter.
    const double total =
        (CalculationHPOwned() + 100) / 100 * ((GameData::boostHealth + 100 + GameData::boostRecoveryHealth) / 100 * r) +
        (CollectionEffect(CollectionBoostType::hpMlt) * r + CollectionEffect(CollectionBoostType::hpAdd));
    return SafeMath::ToFloat(total);
}

float DataCalculation::PlayerHitPerSeconds() {
    const float base = static_cast<float>(PowerUpLevel(ItemType::spd)) * 0.01f + 1.0f;
    // Two units meet here: boostTimes is added as hits, the collection bonus as a percentage.
    // Power-up level 50 with boostTimes 0.2 and a collection bonus of 30 gives 1.5 + 0.2 + 0.3 = 2
    // hits.
    return SafeMath::ToFloat(base + GameData::boostTimes + CollectionEffect(CollectionBoostType::spd) / 100);
}

double DataCalculation::CalculationATKOwned() {
    // The three sums come from a cache, so after an item's level changes OwnedChanged must be
    // called, or damage keeps the old bonus.
    return CalculationOwnedForType(SummonType::weapon) + CalculationOwnedForType(SummonType::pets) +
           CalculationOwnedForType(SummonType::skills);
}

double DataCalculation::CalculationHPOwned() { return CalculationOwnedForType(SummonType::armour); }

double DataCalculation::CollectionEffect(int index) {
    const auto& effects = GameData::collectionEffect;
    // An index outside the list means no bonus. Clamping as the tables do would hand out another
    // collection's effect instead.
    return index >= 0 && index < static_cast<int>(effects.size()) ? effects[static_cast<size_t>(index)] : 0;
}

double DataCalculation::PowerUpValue(ItemType type, int level) {
    level = std::max(level, 0);
    const float lv = static_cast<float>(level);
    // These are the values from the power-up level alone, except for crpw. dbs and tps start at 0,
    // whereas crch already has 0.1 at level 0.
    switch (type) {
    case ItemType::atk:
        return 10.0 * level + 10;
    case ItemType::hp:
        return 10.0 * level + 110;
    case ItemType::hpr:
        return lv * 0.7f + 7.0f;
    case ItemType::crch:
        return lv * 0.1f + 0.1f;
    case ItemType::crpw:
        // Hero perks add their critical damage in percentage points.
        return CollectionEffect(CollectionBoostType::critDmg) + level + 120 +
               static_cast<double>(GameData::boostCritDmg) * 100;
    case ItemType::spd:
        return lv * 0.01f + 1.0f;
    case ItemType::dbs:
    case ItemType::tps:
        return lv * 0.1f;
    }
    return 0;
}

double DataCalculation::PowerUpValue(ItemType type) { return PowerUpValue(type, PowerUpLevel(type)); }

double DataCalculation::PowerUpValueForUI(ItemType type, int level) {
    // For atk, hp and hpr the level argument is not used: the result is the hero's present stat
    // with its bonuses. The other types show the value at the level passed in.
    switch (type) {
    case ItemType::atk:
        return PlayerDamage();
    case ItemType::hp:
        return PlayerHealth();
    case ItemType::hpr:
        return PlayerHealthRecovery();
    default:
        return PowerUpValue(type, level);
    }
}

double DataCalculation::PowerUpPrice(ItemType type, int level) {
    // A negative level would make prices negative (a purchase that pays); at the top of the
    // range the next level is the top itself.
    level = std::max(level, 0);
    // The formulas price the level being bought, one above the level owned; only the spd table is
    // read with the owned level.
    const int m = SafeMath::Add(level, 1);
    const float mf = static_cast<float>(m);
    float c = 0;
    // A base price in four straight pieces, used by atk, hp, hpr and crpw with a share each. It
    // steps up where the pieces meet: 299.6 at m = 94, then 400 at m = 95. The first atk purchase
    // costs 29.9 * 0.35, about 10.5.
    if (m < 95) {
        c = 2.9f * mf + 27.0f;
    } else if (m < 295) {
        c = 8.0f * mf - 360.0f;
    } else if (m < 595) {
        c = 90.0f * mf - 23550.0f;
    } else {
        c = 1000.0f * mf - 555000.0f;
    }
    switch (type) {
    case ItemType::atk:
        return c * 0.35f;
    case ItemType::hp:
    case ItemType::hpr:
        return c * 0.23f;
    case ItemType::crpw:
        return c * 0.18f;
    case ItemType::crch: {
        // Slope and offset for m of 196 and above; the branches below replace them for lower
        // levels. The offset is subtracted, so -4 adds 4 and the first purchase costs 11 + 4 = 15.
        float s = 16600.0f;
        float o = 3000000.0f;
        if (m < 20) {
            s = 11.0f;
            o = -4.0f;
        } else if (m < 70) {
            s = 40.0f;
            o = 652.0f;
        } else if (m < 123) {
            s = 258.0f;
            o = 15600.0f;
        } else if (m < 196) {
            s = 2000.0f;
            o = 225000.0f;
        }
        return s * mf - o;
    }
    case ItemType::spd:
        return ClampedAt(kAttackSpeedPrice, level);
    case ItemType::dbs:
        // The exponent shrinks slowly as the level grows, being 3.16 at m = 69. For the first
        // purchase the power of 1 is 1, so the price is 314; tps works the same way and starts at
        // 986.
        return PowerFloat(mf, (mf - 69.0f) / -254.0f * 0.15600729f + 3.1600769f) + 313.0f;
    case ItemType::tps:
        return PowerFloat(mf, (mf - 43.0f) / -80.0f * 0.25051975f + 6.941338f) + 985.0f;
    }
    return 0;
}

double DataCalculation::TotalPower() {
    const double d = PlayerDamage();
    // Only damage and the two critical stats count. Attack speed, dbs, tps and health leave this
    // number unchanged.
    return SafeMath::Finite(d + d * (PowerUpValue(ItemType::crch) * PowerUpValue(ItemType::crpw) / 100));
}

float DataCalculation::FakeATKMultiplier() { return 1.0f; }

float DataCalculation::BlessingBoost(BlessingType type) {
    // A blessing whose overTime is 0 gives 1, so callers can multiply without testing.
    // BlessingBoostCalculate skips this check and gives the boost for the level whether or not the
    // blessing is running.
    return Blessing(type).overTime != 0 ? BlessingBoostCalculate(type) : 1.0f;
}

float DataCalculation::BlessingBoostCalculate(BlessingType type) {
    const int d = std::max(Blessing(type).level, 0); // a negative level reads as level 0
    // Integer halving makes the boost rise every second level and stop at level 60. Levels 0 and 1
    // give -1, levels 2 and 3 give 0, and level 10 gives 4, which makes strength 2.4. At the cap
    // strength is 4.9 and money 4.4.
    const float s = static_cast<float>(d < 60 ? d / 2 - 1 : 29);
    switch (type) {
    case BlessingType::money:
        return 1.5f + 0.1f * s;
    case BlessingType::strength:
        return 2.0f + 0.1f * s;
    case BlessingType::skillSPD:
        return 1.305f + 0.005f * s;
    default:
        return 1.0f;
    }
}

float DataCalculation::VipBoost(bool isAtk) {
    // VIP depends on the level alone; overTime is not looked at. VIP level 5 gives 1.5 for attack
    // and 1.05 for health.
    const int vip = Blessing(BlessingType::vip).level;
    const double percent = isAtk ? ClampedAt(kVipAtkPercent, vip) : ClampedAt(kVipHpPercent, vip);
    return 1.0f + static_cast<float>(percent) / 100.0f;
}

int DataCalculation::GetVipGradeForLevelUp() { return ClampedAt(kVipProgress, Blessing(BlessingType::vip).level); }

int DataCalculation::ChangeLocLevel() { return GameData::level.level <= 10 ? 2 : 5; }
