// The authored effect tables, the item registry, the curve toolkit and the state readers
// the formula files share.
#include "balance/DataCalculation.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Services.h"

// Supplies the numbers that formulas are built from: effect tables, growth curves and levels held
// in the game state. The tables are read through the asset catalog on first request and stay
// cached until they are reset, while item rarities are handed in per summon type. Each change to
// either ends with OwnedChanged. The curves work from their arguments alone, except the overload
// that takes the current game level, and the state readers answer a type or index out of range
// with 0 or a default value.
std::optional<DataCalculation::Tables> DataCalculation::_tables;
std::array<std::vector<EnumData::Rare>, 4> DataCalculation::_authoredItems;
std::array<DataCalculation::OwnedSum, 4> DataCalculation::_ownedSums;

namespace {

// Reads one folder of effect tables. A table must hold at least one value, every value a
// finite non-negative number, never falling from one level to the next.
std::vector<std::vector<double>> LoadFolder(const char* folder, size_t requiredTables) {
    std::vector<BalanceTable> records = engine::LoadIndexedCatalog<BalanceTable>(engine::Services::assets(), folder);
    // A requiredTables of 0 accepts any count but none; otherwise the folder must hold exactly
    // that many.
    if (records.empty() || (requiredTables != 0 && records.size() != requiredTables)) {
        throw engine::AssetError(std::string(folder) + ": expected " +
                                 (requiredTables ? std::to_string(requiredTables) : std::string("at least 1")) +
                                 " tables, found " + std::to_string(records.size()));
    }
    std::vector<std::vector<double>> tables;
    tables.reserve(records.size());
    for (BalanceTable& record : records) {
        // Errors name the record's own _index, while the number in brackets added below is the
        // position in its values, from 0.
        const std::string where = std::string(folder) + ": table " + std::to_string(record._index) + ": values";
        if (record.values.empty()) {
            throw engine::AssetError(where + ": empty");
        }
        for (size_t i = 0; i < record.values.size(); ++i) {
            double value = record.values[i];
            // NaN compares false with everything, so without the isfinite test it would pass both
            // this check and the order check below.
            if (!std::isfinite(value) || value < 0) {
                throw engine::AssetError(where + "[" + std::to_string(i) + "]: not a finite non-negative number");
            }
            // Equal neighbours pass: 5, 5, 7 loads, while 5, 4 throws at values[1].
            if (i > 0 && value < record.values[i - 1]) {
                throw engine::AssetError(where + "[" + std::to_string(i) + "]: lower than the level before");
            }
        }
        tables.push_back(std::move(record.values));
    }
    return tables;
}

} // namespace

// ---- Authored tables and items ----

const DataCalculation::Tables& DataCalculation::GetTables() {
    if (!_tables) {
        // Filled in a local first: if one folder throws, _tables stays empty and the next call
        // reads all six again instead of finding half a set.
        Tables t;
        t.equipGear = LoadFolder("Balance/EquipGear", 0);
        t.equipPet = LoadFolder("Balance/EquipPet", 0);
        t.equipSkill = LoadFolder("Balance/EquipSkill", 0);
        t.ownedGear = LoadFolder("Balance/OwnedGear", kRarityCount);
        t.ownedPet = LoadFolder("Balance/OwnedPet", kRarityCount);
        t.ownedSkill = LoadFolder("Balance/OwnedSkill", kRarityCount);
        _tables = std::move(t);
        OwnedChanged();
    }
    // The reference points into the cache, so it must not be kept across ResetTables.
    return *_tables;
}

// Forces the read at a moment the caller chooses, so a broken table throws here and not in the
// middle of a formula.
void DataCalculation::LoadTables() { GetTables(); }

void DataCalculation::ResetTables() {
    _tables.reset();
    OwnedChanged();
}

void DataCalculation::SetAuthoredItems(SummonType type, std::vector<Rare> rarities) {
    int t = Idx(type);
    // A type without a slot is ignored, and the list passed for it is dropped.
    if (t >= 0 && t < static_cast<int>(_authoredItems.size())) {
        _authoredItems[static_cast<size_t>(t)] = std::move(rarities);
    }
    OwnedChanged();
}

void DataCalculation::ResetAuthoredItems() {
    for (auto& items : _authoredItems) {
        // Only the lists are emptied; the four slots stay, so a type's index remains usable.
        items.clear();
    }
    OwnedChanged();
}

// ---- Curves ----

float DataCalculation::ValueByGameLevel(int gameLevel, float exp, float step) {
    const float level = static_cast<float>(gameLevel);
    // The exponent grows with the level too: level 100 with exp 1.5 and step 0.005 gives 100 to
    // the power 2, or 10000.
    const float power = level * step + exp;
    // Far past the authored levels the curve leaves the float range: it stays at the
    // largest float. A negative level to a fractional power has no real value: none, 0.
    return SafeMath::ToFloat(std::pow(static_cast<double>(level), static_cast<double>(power)));
}

float DataCalculation::ValueByGameLevel(float exp, float step) { return ValueByGameLevel(GameLevel(), exp, step); }

float DataCalculation::ValueByPoints(int targetLevel, int lowPointLevel, float lowPointExp, int highPointLevel,
                                     float highPointExp) {
    // Coinciding points would divide by zero: the curve then stays at its low value.
    const int64_t span = static_cast<int64_t>(highPointLevel) - lowPointLevel;
    // Integer division counts whole spans, so the curve moves in steps. With points at 10 and 20,
    // level 19 gives 0 and the low value, 20 gives 1 and the high value, and 35 gives 2, one more
    // full difference above the high value. The 64-bit operands keep the subtraction from
    // overflowing.
    const int64_t q = span == 0 ? 0 : (static_cast<int64_t>(targetLevel) - lowPointLevel) / span;
    return lowPointExp + (highPointExp - lowPointExp) * static_cast<float>(q);
}

double DataCalculation::ValueByRarity(int targetLevel, int targetRare, float levelExp, float levelTrend,
                                      float rarityExp) {
    // With a positive trend the exponent shrinks as the level rises. Level 4, levelExp 2 and trend
    // 0.25 give power 1, so 4; rarity 3 with exponent 2 adds 9, for 13.
    const float power = levelExp - static_cast<float>(targetLevel) * levelTrend;
    return std::pow(static_cast<double>(targetLevel), static_cast<double>(power)) +
           std::pow(static_cast<double>(targetRare), static_cast<double>(rarityExp));
}

double DataCalculation::ValueByArray(const std::vector<double>& values, int targetLevel) {
    std::vector<int> x(values.size());
    for (size_t i = 0; i < x.size(); ++i) {
        // Levels count from 1, so values[0] belongs to level 1.
        x[i] = static_cast<int>(i + 1);
    }
    // The answer lies on the fitted line, even for a level the table holds: 1, 2, 6 fits slope 2.5
    // and intercept -2, so level 3 gives 5.5, not 6. Levels past the end follow the same line.
    RegressionLine line = PerformLinearRegression(x, values);
    return PredictPercentage(targetLevel, line.Slope, line.Intercept);
}

RegressionLine DataCalculation::PerformLinearRegression(const std::vector<int>& x, const std::vector<double>& y) {
    // Only pairs count; the surplus of the longer list is ignored.
    const size_t n = x.size() < y.size() ? x.size() : y.size();
    if (n == 0) {
        return {};
    }
    long long sumX = 0;
    long long sumX2 = 0;
    double sumY = 0;
    double sumXY = 0;
    for (size_t i = 0; i < n; ++i) {
        sumX += x[i];
        sumX2 += static_cast<long long>(x[i]) * x[i];
        sumY += y[i];
        sumXY += static_cast<double>(x[i]) * y[i];
    }
    const double count = static_cast<double>(n);
    // Kept in integers so that the zero test is exact. A single point also lands here: n is 1 and
    // both terms are x squared, so the line is flat at that one value.
    const long long denominator = static_cast<long long>(n) * sumX2 - sumX * sumX;
    if (denominator == 0) {
        return {0, sumY / count}; // every x alike: no slope to fit
    }
    const double slope = (count * sumXY - static_cast<double>(sumX) * sumY) / static_cast<double>(denominator);
    return {slope, (sumY - slope * static_cast<double>(sumX)) / count};
}

double DataCalculation::PredictPercentage(int level, double slope, double intercept) {
    return level * slope + intercept;
}

// ---- State readers ----

int DataCalculation::LevelOf(SummonType type, int index) {
    const int t = Idx(type);
    // The type is checked before summonData is indexed, and the sizes are cast to int so that a
    // negative index compares as negative.
    if (t < 0 || t >= static_cast<int>(GameData::summonData.size())) {
        return 0;
    }
    const auto& info = GameData::summonData[static_cast<size_t>(t)].info;
    if (index < 0 || index >= static_cast<int>(info.size())) {
        return 0;
    }
    return info[static_cast<size_t>(index)].level;
}

int DataCalculation::PowerUpLevel(ItemType type) {
    const auto& levels = GameData::pwData().pwItemsLvl;
    const int t = Idx(type);
    // A damaged save's negative level reads as 0: it would turn the hero's stats negative.
    return t >= 0 && t < static_cast<int>(levels.size()) && levels[static_cast<size_t>(t)] > 0
               ? levels[static_cast<size_t>(t)]
               : 0;
}

BlessingData DataCalculation::Blessing(EnumData::BlessingType type) {
    const int t = Idx(type);
    // Returned by value, so a caller changing the result leaves GameData untouched.
    return t >= 0 && t < static_cast<int>(GameData::blessings.size()) ? GameData::blessings[static_cast<size_t>(t)]
                                                                      : BlessingData{};
}
