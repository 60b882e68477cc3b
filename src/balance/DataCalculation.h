// The balance formulas: battle scaling, equipment and summon odds, rewards and timers.
// Every function reads GameData afresh, so a change of level or upgrade shows at the next
// call. An index outside a table (a damaged save, a level past the authored end) is
// clamped into the table instead of reading past it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/EnumData.h"

struct BlessingData;

// One authored table of the equipped or owned effects: "_index" is the item index (or the
// Rare value for the per-rarity tables), "values" the effect by enhancement level.
struct BalanceTable {
    int32_t _index = 0;
    std::vector<double> values;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("values", values);
    }
};

// A collection's value: the bonus at level l is firstValue + l * stepValue.
struct CollectionPair {
    double firstValue = 0;
    double stepValue = 0;
};

// The least-squares line of PerformLinearRegression.
struct RegressionLine {
    double Slope = 0;
    double Intercept = 0;
};

class DataCalculation {
public:
    // ---- Defeat hints ----
    // Which hint the defeat panel leads with; constant answers for now.
    static bool CheckBlessingNeed() { return false; }
    static bool CheckSonPower() { return false; }
    static bool CheckSummonPower() { return true; }
    static bool CheckEnhance() { return false; }

    using SummonType = EnumData::SummonType;
    using Rare = EnumData::Rare;
    using ItemType = powerup::ItemType;

    static constexpr int kRarityCount = 7;
    static constexpr int kSummonLevelCount = 10;
    using SummonChanceTable = std::array<std::array<float, kRarityCount>, kSummonLevelCount>;

    // ---- Authored tables and items ----
    // Loads the equipped and owned tables from "Balance/..." now (they load on first use
    // otherwise); throws engine::AssetError naming the folder and table.
    static void LoadTables();
    static void ResetTables();
    // The authored items of a kind by item index, as their rarities; the summon catalogue
    // fills this when it loads. The owned bonuses sum over these items.
    static void SetAuthoredItems(SummonType type, std::vector<Rare> rarities);
    static void ResetAuthoredItems();

    // ---- Curves ----
    // gameLevel ^ (gameLevel * step + exp) in float; the two-argument form uses GameLevel().
    static float ValueByGameLevel(int gameLevel, float exp, float step);
    static float ValueByGameLevel(float exp, float step);
    // Steps from lowPointExp to highPointExp once targetLevel reaches highPointLevel.
    static float ValueByPoints(int targetLevel, int lowPointLevel, float lowPointExp, int highPointLevel,
                               float highPointExp);
    static double ValueByRarity(int targetLevel, int targetRare, float levelExp, float levelTrend, float rarityExp);
    // The least-squares line through (i, values[i - 1]), i from 1, evaluated at targetLevel.
    static double ValueByArray(const std::vector<double>& values, int targetLevel);
    // Fewer than two distinct x give a flat line through the mean of y (0 for no points).
    static RegressionLine PerformLinearRegression(const std::vector<int>& x, const std::vector<double>& y);
    static double PredictPercentage(int level, double slope, double intercept);

    // ---- Battle ----
    static int EnemyCount();
    static double EnemyHealth(bool isBoss);
    static double EnemyDamage(bool isBoss);
    static int BossLifeTime();
    static double MoneyPerKill(bool isBoss);
    static double PlayerDamage();
    static double PlayerHealth();
    static float PlayerHealthRecovery();
    static float PlayerHitPerSeconds();
    static double CalculationATKOwned();
    static double CalculationHPOwned();
    static double CollectionEffect(int index);
    static double CollectionEffect(EnumData::CollectionBoostType index) { return CollectionEffect(Idx(index)); }
    static double PowerUpValue(ItemType type, int level);
    static double PowerUpValue(ItemType type);
    static double PowerUpValueForUI(ItemType type, int level);
    static double PowerUpPrice(ItemType type, int level);
    static double TotalPower();
    static float FakeATKMultiplier();
    static float BlessingBoost(EnumData::BlessingType type);
    static float BlessingBoostCalculate(EnumData::BlessingType type);
    static float VipBoost(bool isAtk);
    static int GetVipGradeForLevelUp();
    static int ChangeLocLevel();
    static int GameLevel();

    // ---- Equipment, collections, summons ----
    static double EquipEffect(SummonType type, int index);
    static double EquipGear(SummonType type, int index);
    static double EquipPet(SummonType type, int index);
    static double EquipSkill(SummonType type, int index);
    static double OwnedEffect(SummonType type, int index);
    static double OwnedGear(SummonType type, int index);
    static double OwnedPet(SummonType type, int index);
    static double OwnedSkill(SummonType type, int index);
    // The owned bonus of a kind summed over its items. The sum is kept until something moves
    // it: a level (OwnedChanged), the save record or the state reset (GameData::summonRevision),
    // the tables or the authored items.
    static double CalculationOwnedForType(SummonType type);
    // Call after changing an item's level in GameData::summonData.
    static void OwnedChanged();
    static double CollectionCalculate(int typeIndex, int number, int level);
    static double CollectionValue(double firstValue, double stepValue, int level);
    static int CountToEnhance(int level);
    static std::string LevelToText(int level, bool suffix);
    static SummonChanceTable SummonChances();
    static int GetItemRare(int level);
    static std::array<int, kSummonLevelCount> SummonCountForLvUp();
    static int GetChanceRare(int countSummon);
    static int SummonChancesLevel(SummonType type);
    static int UnlockSummonItemsCount(SummonType type);

    // ---- Rewards and timers ----
    static double OffLineCoinsReward(int minutes);
    static double OverDungeReward(EnumData::DungeonType type);
    static double OverDungeReward(EnumData::DungeonType type, int dungeLevel);
    static int AxeCount();
    static int AxeRecoverySeconds();
    static int ResearchTime(int baseTime);
    // A firefly reward of `count` with the research bonus: count + floor(fireflyMult * count).
    static int FireflyReward(int count);
    static int EnhanceHeroPrice(int level);

    // Collection values (first value and step are equal).
    static constexpr CollectionPair gCol_0{100, 100}, gCol_1{1, 1}, gCol_2{1000, 1000}, gCol_3{8, 8}, gCol_4{15, 15},
        gCol_5{50, 50}, gCol_6{150, 150}, gCol_7{75, 75}, gCol_8{50, 50}, gCol_9{500, 500};
    static constexpr CollectionPair pCol_0{1, 1}, pCol_1{2000, 2000}, pCol_2{10, 10}, pCol_3{10, 10}, pCol_4{4, 4},
        pCol_5{10, 10}, pCol_6{45, 45}, pCol_7{120, 120}, pCol_8{250, 250}, pCol_9{500, 500};
    static constexpr CollectionPair sCol_0{500, 500}, sCol_1{12, 12}, sCol_2{15, 15}, sCol_3{100, 100};
    static constexpr std::array<CollectionPair, 10> _gearCollection{gCol_0, gCol_1, gCol_2, gCol_3, gCol_4,
                                                                    gCol_5, gCol_6, gCol_7, gCol_8, gCol_9};
    static constexpr std::array<CollectionPair, 10> _petCollection{pCol_0, pCol_1, pCol_2, pCol_3, pCol_4,
                                                                   pCol_5, pCol_6, pCol_7, pCol_8, pCol_9};
    static constexpr std::array<CollectionPair, 4> _skillCollection{sCol_0, sCol_1, sCol_2, sCol_3};
    // Group 0 gear, 1 pets, 2 skills.
    static constexpr std::array<std::span<const CollectionPair>, 3> _summonCollections{
        std::span<const CollectionPair>(_gearCollection), std::span<const CollectionPair>(_petCollection),
        std::span<const CollectionPair>(_skillCollection)};

private:
    // Shared by the formula files.
    // Entry i of a non-empty table with i clamped into it: negative reads the first entry,
    // past the end the last. The tables are static, so the reference stays valid.
    template <class Table> static const auto& ClampedAt(const Table& table, long long i) {
        const long long last = static_cast<long long>(table.size()) - 1;
        return table[static_cast<size_t>(i < 0 ? 0 : (i > last ? last : i))];
    }
    static int LevelOf(SummonType type, int index);
    static int PowerUpLevel(ItemType type);
    static BlessingData Blessing(EnumData::BlessingType type);
    static double EquipFrom(const std::vector<std::vector<double>>& tables, int index, int position);
    static double OwnedFrom(const std::vector<std::vector<double>>& tables, SummonType type, int index);

    struct Tables {
        std::vector<std::vector<double>> equipGear, equipPet, equipSkill, ownedGear, ownedPet, ownedSkill;
    };
    static const Tables& GetTables();
    static std::optional<Tables> _tables;
    static std::array<std::vector<Rare>, 4> _authoredItems;
    static double SumOwned(SummonType type);
    struct OwnedSum {
        double sum = 0;
        uint64_t revision = 0;
        bool valid = false;
    };
    static std::array<OwnedSum, 4> _ownedSums;
};
