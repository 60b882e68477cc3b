// Idle coins, dungeon completion rewards, the mine's axes, research time and hero prices.
#include "balance/DataCalculation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/CalculationHelper.h"
#include "core/GameData.h"
#include "core/SafeMath.h"

namespace {

// Read at dungeon level + 1, the same shift the health tables use, so a dungeon's health and
// reward stay paired. Dungeon level 0 pays "2240", and entry 0 is left for levels below 0. From
// level 199 on the last entry repeats.
constexpr std::array<std::string_view, 201> kGoldRushReward = {
    "1",      "2240",   "2676",   "35.3A",  "59.7A",  "110A",   "147A",   "198A",   "426A",   "668A",   "1.05B",
    "2.24B",  "7.91B",  "21.5B",  "52.4B",  "168B",   "429B",   "1.07C",  "3.32C",  "9.24C",  "25.4C",  "81.9C",
    "255C",   "786C",   "2.41D",  "9.41D",  "33.2D",  "117D",   "481D",   "1.85E",  "7.11E",  "30.8E",  "137E",
    "614E",   "2.74F",  "12.2F",  "54.6F",  "244F",   "1.09G",  "4.86G",  "21.7G",  "96.9G",  "433G",   "1.93H",
    "8.63H",  "38.5H",  "172H",   "768H",   "3.43I",  "15.3I",  "68.4I",  "305I",   "1.36J",  "6.09J",  "27.2J",
    "121J",   "542J",   "2.42K",  "10.8K",  "48.2K",  "215K",   "961K",   "4.29L",  "19.2L",  "85.6L",  "382L",
    "1.71M",  "7.62M",  "34M",    "152M",   "678M",   "3.03N",  "13.5N",  "60.3N",  "269N",   "1.20O",  "5.37O",
    "24O",    "107O",   "478O",   "2.13P",  "9.53P",  "42.6P",  "190P",   "849P",   "3.79Q",  "16.9Q",  "75.5Q",
    "337Q",   "1.51R",  "6.72R",  "30R",    "134R",   "598R",   "2.67S",  "11.9S",  "53.3S",  "238S",   "1.06T",
    "4.74T",  "21.2T",  "94.5T",  "422T",   "1.88U",  "8.41U",  "37.6U",  "168U",   "749U",   "3.34V",  "14.9V",
    "66.7V",  "298V",   "1.33W",  "5.93W",  "26.5W",  "118W",   "528W",   "2.36X",  "10.5X",  "47X",    "210X",
    "937X",   "4.19Y",  "18.7Y",  "83.4Y",  "373Y",   "1.66Z",  "7.43Z",  "33.2Z",  "148Z",   "661Z",   "2.95AA",
    "13.2AA", "58.9AA", "263AA",  "1.17AB", "5.24AB", "23.4AB", "104AB",  "466AB",  "2.08AC", "9.3AC",  "41.5AC",
    "185AC",  "828AC",  "3.69AD", "16.5AD", "73.7AD", "329AD",  "1.47AE", "6.56AE", "29.3AE", "131AE",  "584AE",
    "2.61AF", "11.6AF", "52AF",   "232AF",  "1.04AG", "4.62AG", "20.6AG", "92.2AG", "412AG",  "1.84AH", "8.21AH",
    "36.6AH", "164AH",  "730AH",  "3.26AI", "14.6AI", "65AI",   "290AI",  "1.3AJ",  "5.79AJ", "25.8AJ", "115AJ",
    "515AJ",  "2.3AK",  "10.3AK", "45.9AK", "205AK",  "914AK",  "4.08AL", "18.2AL", "81.4AL", "363AL",  "1.62AM",
    "7.24AM", "32.3AM", "144AM",  "645AM",  "2.88AN", "12.9AN", "57.4AN", "256AN",  "1.14AO", "5.11AO", "22.8AO",
    "102AO",  "455AO",  "2.03AP",
};
// Shifted like the gold-rush list; dungeon level 0 pays 10 and levels from 99 up pay the last
// entry.
constexpr std::array<std::string_view, 101> kLairRaidReward = {
    "1",     "10",    "15",    "22",    "34",    "51",    "78",    "118",   "178",   "270",   "408",   "616",   "930",
    "1.41A", "2.12A", "3.2A",  "4.84A", "7.31A", "11A",   "16.7A", "25.2A", "38A",   "57.3A", "86.6A", "131A",  "197A",
    "298A",  "450A",  "680A",  "1.03B", "1.55B", "2.34B", "3.53B", "5.34B", "8.06B", "12.2B", "18.4B", "27.7B", "41.9B",
    "63.3B", "95.5B", "144B",  "218B",  "329B",  "497B",  "750B",  "1.13C", "1.71C", "2.58C", "3.9C",  "5.89C", "8.89C",
    "13.4C", "20.3C", "30.6C", "46.2C", "69.8C", "105C",  "159C",  "240C",  "363C",  "548C",  "827C",  "1.25D", "1.89D",
    "2.85D", "4.3D",  "6.49D", "9.81D", "14.8D", "22.4D", "33.8D", "51D",   "77D",   "116D",  "176D",  "265D",  "400D",
    "604D",  "912D",  "1.38E", "2.08E", "3.14E", "4.74E", "7.16E", "8.22E", "10.8E", "13.3E", "16.3E", "20.1E", "24.7E",
    "30.3E", "37.2E", "45.8E", "56.2E", "69.1E", "84.9E", "104E",  "128E",  "158E",  "194E",
};

// The boss-rush reward rises by 10 a level to 1490, then by 5, up to dungeon level 149.
constexpr int kBossRushRewardCount = 151;

// Takes the dungeon level already raised by 1, so an index of 0 or less stands for a level below 0
// and pays 1, as entry 0 of the two tables does.
double BossRushReward(long long i) {
    if (i <= 0) {
        return 1;
    }
    if (i >= kBossRushRewardCount) {
        i = kBossRushRewardCount - 1;
    }
    // Both pieces give 1490 at i = 100, so the reward has no jump there. Dungeon level 0 gives i =
    // 1 and pays 500; the cap at i = 150 pays 1740.
    return i <= 100 ? 490.0 + 10.0 * i : 1490.0 + 5.0 * (i - 100);
}

// A bonus as whole units, cut toward zero and held in the int range; the products below
// are taken in 64 bits, where they cannot overflow.
int64_t Trunc(double value) { return SafeMath::ToInt(value); }

} // namespace

double DataCalculation::OffLineCoinsReward(int minutes) {
    // Idle time counts for twelve hours at most.
    const int counted = minutes < 0 ? 0 : (minutes > 720 ? 720 : minutes);
    // Each minute is worth 25 kills of an ordinary enemy at the current level. With no bonuses,
    // level 0 earns 46 * 25 * 60 = 69000 for an hour. MoneyPerKill already holds the gold bonus,
    // so the idle bonus below multiplies on top of it.
    const double x = MoneyPerKill(false) * 25 * counted;
    return SafeMath::Finite(x + x * GameData::boostIdleReward);
}

double DataCalculation::OverDungeReward(EnumData::DungeonType type) {
    // Pays for the dungeon level currently set, so currentDungeLevel must not move on before the
    // reward is taken. The two-argument form can quote another level.
    return OverDungeReward(type, GameData::currentDungeLevel);
}

double DataCalculation::OverDungeReward(EnumData::DungeonType type, int dungeLevel) {
    // Widened to 64 bits before adding 1, so the largest int does not wrap round to a negative
    // index and pay the smallest reward.
    const long long i = static_cast<long long>(dungeLevel) + 1;
    switch (type) {
    case EnumData::DungeonType::goldRush:
        return CalculationHelper::GetValueByAlphabetLetter(ClampedAt(kGoldRushReward, i));
    case EnumData::DungeonType::bossRush:
        return BossRushReward(i);
    case EnumData::DungeonType::lairRaid:
        return CalculationHelper::GetValueByAlphabetLetter(ClampedAt(kLairRaidReward, i));
    }
    return 0;
}

// Fractions of a bonus are dropped before the base of 60 is added: an axeLim of 2.9 gives 62 axes.
int DataCalculation::AxeCount() { return SafeMath::Clamp(Trunc(GameData::axeLim) + 60); }

// The bonus is a whole percentage taken off 900 seconds, and dividing by -100 supplies the minus
// sign. A bonus of 25 gives -225, so 675 seconds remain. Each full percent is worth exactly 9
// seconds.
int DataCalculation::AxeRecoverySeconds() { return SafeMath::Clamp(Trunc(GameData::axeRecovery) * 900 / -100 + 900); }

int DataCalculation::ResearchTime(int baseTime) {
    // Integer division toward zero: the bonus is rounded in favour of the longer time.
    return SafeMath::Clamp(baseTime + static_cast<int64_t>(baseTime) * Trunc(GameData::researchMult) / -100);
}

int DataCalculation::FireflyReward(int count) {
    // The share is a sum of percents over 100: 0.29 * 100 lands a hair below 29, which
    // must still pay 29.
    const double extra = std::floor(GameData::fireflyMult * count + 1e-9);
    return SafeMath::Clamp(static_cast<int64_t>(count) + SafeMath::ToInt(extra));
}

int DataCalculation::EnhanceHeroPrice(int level) {
    // The price grows with the square of the level: 15 at level 0, 19 at level 1, 25 at level 2
    // and 145 at level 10. Both factors are widened first, because an int product would overflow
    // from levels around 46000.
    return SafeMath::Clamp(static_cast<int64_t>(level) * (static_cast<int64_t>(level) + 3) + 15);
}
