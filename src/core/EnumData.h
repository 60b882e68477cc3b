// The game's shared enumerations. Their numeric values are stored in saves and used as
// array indexes, so they never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Groups the enumerations under one class name, so other code writes them as
// EnumData::CurrencyType and converts them to indexes with Idx. Values pass through events as the
// enum type, while saved records such as MineItemData hold a plain int32_t. Two of the
// enumerations have a name table below it, indexed by the same values, and a static_assert ties
// each table's length to its last member.
class EnumData {
public:
    // The balances do not live in one place: coins, gems, shovels and power gems are in Currency,
    // the dungeon keys in dungeData, and others in the mine, mastery, pass or event records.
    // EventManager::AddCurrency maps each type to its field, so a new member needs a case there as
    // well as a name in kCurrencyTypeNames.
    enum class CurrencyType : int32_t {
        coins = 0,
        gems = 1,
        goldRushKey = 2,
        bossRushKey = 3,
        rouleteKey = 4,
        bpCoin = 5,
        shovel = 6,
        relicRaidKey = 7,
        fireFly = 8,
        axe = 9,
        bomb = 10,
        shears = 11,
        powerGem = 12,
        skillPoint = 13,
        ghostPassPoint = 14,
        ghostRoulette = 15,
        ghostCoin = 16,
        ghostQuestPoint = 17,
    };
    // NtfType puts skills at 2 and pets at 3, the reverse of this order, so a cast between the two
    // would swap them.
    enum class SummonType : int32_t { armour = 0, weapon = 1, pets = 2, skills = 3 };
    enum class PetClass : int32_t {
        nature = 0,
        cultist = 1,
        elemental = 2,
        toy = 3,
        thing = 4,
        necro = 5,
        animal = 6,
        insect = 7,
        geanie = 8,
        reaper = 9,
        warrior = 10,
        fruit = 11,
    };
    enum class StrengthType : int32_t { damag = 0, aoeDamag = 1, armour = 2 };
    // The seven values match StatisticsData::kRarities, which limits the summons counted by
    // rarity.
    enum class Rare : int32_t { common = 0, uncommon = 1, rare = 2, epic = 3, legenadry = 4, mythic = 5, exotic = 6 };
    enum class NtfType : int32_t { summonArmor = 0, summonWeapon = 1, summonSkill = 2, summonPet = 3 };
    enum class BlessingType : int32_t { money = 0, strength = 1, skillSPD = 2, vip = 3 };
    // These values differ from GameMode, where goldRush is 2 and lairRaid is 3; only bossRush is 1
    // in both, so convert by name.
    enum class DungeonType : int32_t { goldRush = 0, bossRush = 1, lairRaid = 2 };
    enum class GameMode : int32_t { standart = 0, bossRush = 1, goldRush = 2, lairRaid = 3, ghostEvent = 4 };
    enum class RewardType : int32_t { currency = 0, summonChest = 1, hero = 2, summon = 3 };
    enum class BpQestType : int32_t {
        kill = 0,
        bossRush = 1,
        goldRush = 2,
        daily = 3,
        login = 4,
        idleReward = 5,
        summon = 6
    };
    enum class CollectionBoostType : int32_t {
        atkMlt = 0,
        atkAdd = 1,
        hpMlt = 2,
        hpAdd = 3,
        spd = 4,
        bossDmg = 5,
        critDmg = 6,
        petSpd = 7
    };
    enum class RelicType : int32_t { book = 0, crystal = 1, egg = 2, carrot = 3, fan = 4, featherl = 5, potion = 6 };
    enum class ResearchType : int32_t { atk = 0, hp = 1, axeRecSPD = 2, axeLim = 3, fireflyMult = 4, researchSPD = 5 };
    enum class MineCellState : int32_t { full = 0, open = 1, clear = 2, damaged = 3 };
    enum class PerkType : int32_t { atk = 0, hp = 1, skillAtk = 2, goldObtain = 3, critDmg = 4 };
    // Only atk and hp share their values with PerkType: goldObtain is 2 here and 3 there, skillAtk
    // 11 here and 2 there.
    enum class MasteryType : int32_t {
        atk = 0,
        hp = 1,
        goldObtain = 2,
        petSPD = 3,
        exp = 4,
        timeLimit = 5,
        moveSpd = 6,
        spd = 7,
        healPerSkill = 8,
        range = 9,
        reward = 10,
        skillAtk = 11,
        evasion = 12,
    };
    enum class BpType : int32_t { normal = 0, prem = 1, plus = 2 };
};

// The currency type members as written above, indexed by value: command lines and tools
// name currencies this way.
inline constexpr std::array<std::string_view, 18> kCurrencyTypeNames = {
    "coins",    "gems",         "goldRushKey",    "bossRushKey",   "rouleteKey", "bpCoin",
    "shovel",   "relicRaidKey", "fireFly",        "axe",           "bomb",       "shears",
    "powerGem", "skillPoint",   "ghostPassPoint", "ghostRoulette", "ghostCoin",  "ghostQuestPoint"};
// The last value 17 plus 1 gives the 18 names. The check covers the length, not the order or the
// spelling, and it must be moved to the new last member when one is appended.
static_assert(static_cast<int>(EnumData::CurrencyType::ghostQuestPoint) + 1 == kCurrencyTypeNames.size());

// The pet class members as written above, indexed by value: the item card names a pet's
// classes this way (upper-cased).
inline constexpr std::array<std::string_view, 12> kPetClassNames = {"nature", "cultist", "elemental", "toy",
                                                                    "thing",  "necro",   "animal",    "insect",
                                                                    "geanie", "reaper",  "warrior",   "fruit"};
// The same check for pet classes: fruit is 11, so the table holds 12 names.
static_assert(static_cast<int>(EnumData::PetClass::fruit) + 1 == kPetClassNames.size());

// The power-up market's row kinds; the value indexes GameData::pwData().pwItemsLvl.
class PowerUpMarket;
namespace powerup {
enum class ItemType : int32_t { atk = 0, hp = 1, hpr = 2, crch = 3, crpw = 4, spd = 5, dbs = 6, tps = 7 };
// One past the last value, tps = 7. GameData::pwData() pads the saved rows to this count, so it
// has to rise with each kind added.
inline constexpr int kItemTypeCount = 8;
} // namespace powerup

// Plain integer index of an enumeration member.
template <class E> constexpr int Idx(E e) { return static_cast<int>(e); }
