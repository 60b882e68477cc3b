/*
 * Turns stored levels, rarities and search counts into prices, bonuses and effect strengths.
 * Search prices sit in a constant array, while enhance prices and owned bonuses come from asset
 * tables that GetTables loads and checks once, then keeps until ResetTables. The effect formulas
 * that depend on the level clamp it to 0..199 first, and the three damage formulas multiply
 * DataCalculation::PlayerDamage() by a factor.
 */
#include "relics/RelicDataCalculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "balance/DataCalculation.h"
#include "core/CalculationHelper.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Services.h"

namespace {

// The search prices grow with every relic found.
constexpr std::array<std::string_view, RelicDataCalculation::kSearchPrices> kRelicPrice = {
    "10",    "24",   "36",    "56",    "97",    "148",   "223",   "337",   "566",   "904",
    "1.44A", "2.3A", "4.23A", "6.69A", "13.1A", "25.8A", "661A",  "2.16B", "7.62B", "26.9B",
    "109B",  "386B", "1.36C", "4.82C", "218C",  "940C",  "4.06D", "17.5D"};

struct RelicTable {
    int32_t _index = 0;
    std::vector<std::string> values;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("values", values);
    }
};

// The result is later indexed by rarity, while the expected length is picked by _index, so the
// records must arrive in index order 0, 1, 2.
std::vector<std::vector<std::string>> Load(const char* folder, const std::array<size_t, 3>& lengths) {
    std::vector<RelicTable> records = engine::LoadIndexedCatalog<RelicTable>(engine::Services::assets(), folder);
    if (records.size() != lengths.size())
        throw engine::AssetError(std::string(folder) + ": expected 3 tables, found " + std::to_string(records.size()));
    std::vector<std::vector<std::string>> tables;
    for (RelicTable& t : records) {
        const std::string where = std::string(folder) + ": table " + std::to_string(t._index) + ": values";
        const size_t want = lengths[static_cast<size_t>(t._index)];
        if (t.values.size() != want)
            throw engine::AssetError(where + ": expected " + std::to_string(want) + " entries, found " +
                                     std::to_string(t.values.size()));
        double last = 0;
        for (size_t i = 0; i < t.values.size(); ++i) {
            const std::string& text = t.values[i];
            const double v = CalculationHelper::GetValueByAlphabetLetter(text);
            // The first character must be a digit, which turns away signs and bare letters; !(v >
            // 0) also rejects NaN.
            if (text.empty() || !(text[0] >= '0' && text[0] <= '9') || !(v > 0))
                throw engine::AssetError(where + "[" + std::to_string(i) + "]: \"" + text + "\" is no positive number");
            // Equal neighbours pass and only a drop is refused, so prices and bonuses never shrink
            // as the level rises.
            if (v < last) throw engine::AssetError(where + "[" + std::to_string(i) + "]: lower than the level before");
            last = v;
        }
        tables.push_back(std::move(t.values));
    }
    return tables;
}

// Load refuses a table of the wrong length, so last is never negative here. In a 199-entry table,
// level 199 reads entry 198.
double At(const std::vector<std::string>& table, int index) {
    const int last = static_cast<int>(table.size()) - 1;
    return CalculationHelper::GetValueByAlphabetLetter(table[static_cast<size_t>(std::clamp(index, 0, last))]);
}

// Levels reach the formulas from saves: keep them inside the levels a relic can have.
int Clamp(int level) { return std::clamp(level, 0, RelicDataCalculation::kTopLevel); }

} // namespace

std::optional<RelicDataCalculation::Tables> RelicDataCalculation::_tables;

const RelicDataCalculation::Tables& RelicDataCalculation::GetTables() {
    if (!_tables) {
        // Filled aside and moved in at the end: if either Load throws, _tables stays empty and the
        // next call tries again.
        Tables t;
        t.enhance = Load("Balance/RelicEnhance", {199, 199, 199});
        // Rarity 1 has no bonus for the top level; it keeps that of the level below.
        t.owned = Load("Balance/RelicOwned", {200, 199, 200});
        _tables = std::move(t);
    }
    return *_tables;
}

void RelicDataCalculation::LoadTables() { GetTables(); }

void RelicDataCalculation::ResetTables() { _tables.reset(); }

// Prices are whole shovels: "4.06D" parses a hair below 4.06e12, and a spend truncated
// toward zero would charge one shovel less than the price shown.
double RelicDataCalculation::RelicPrice(int relicCount) {
    // A count of 0 costs 10; 27 and above cost 17.5D.
    const int i = std::clamp(relicCount, 0, kSearchPrices - 1);
    return std::round(CalculationHelper::GetValueByAlphabetLetter(kRelicPrice[static_cast<size_t>(i)]));
}

// Rarity comes first here but second in OwnedATK and OwnedHP; both are ints, so swapped arguments
// still compile.
double RelicDataCalculation::EnhancePrice(int relicRare, int relicLevel) {
    if (relicRare < 0 || relicRare >= kRarities) return 0;
    return std::round(At(GetTables().enhance[static_cast<size_t>(relicRare)], relicLevel));
}

double RelicDataCalculation::OwnedATK(int relicLevel, int relicRare) {
    if (relicRare < 0 || relicRare >= kRarities) return 0;
    return At(GetTables().owned[static_cast<size_t>(relicRare)], relicLevel);
}

// HP reads the same table as ATK but stops growing at level 100: level 150 gives the bonus of
// level 100.
double RelicDataCalculation::OwnedHP(int relicLevel, int relicRare) {
    return OwnedATK(std::min(relicLevel, 100), relicRare);
}

float RelicDataCalculation::GameSpeedCalculation(int relicLevel) {
    return 0.003f * static_cast<float>(Clamp(relicLevel)) + 0.2f;
}

// An interval in seconds: 1.99 at level 0, 0.01 less per level, held at 1.01 from level 98 on.
float RelicDataCalculation::BombasticCalculation(int relicLevel) {
    return std::max(1.01f, 2.0f - static_cast<float>(Clamp(relicLevel) + 1) / 100.0f);
}

double RelicDataCalculation::FistCalculation(int relicLevel) {
    return static_cast<double>(std::max(1.01f, 2.0f - static_cast<float>(Clamp(relicLevel) + 1) / 100.0f));
}

float RelicDataCalculation::FireSkullCalculation(int /*relicLevel*/) { return 3.0f; }

double RelicDataCalculation::LightningCalculation(int /*relicLevel*/) { return 1.0; }

// Starts at 0.6 and gains 0.1 per level up to the cap of 10.4, reached at level 98.
float RelicDataCalculation::PetsSpeedCalculation(int relicLevel) {
    return static_cast<float>(std::min(10 * Clamp(relicLevel) + 60, 1040)) / 100.0f;
}

double RelicDataCalculation::HPRecoveryCalculation(int relicLevel) {
    return static_cast<double>(0.0025f * static_cast<float>(Clamp(relicLevel) + 1) + 0.1f);
}

// Flat at 0.2 through level 99, then 0.01 more per level: 0.21 at 100 and 1.2 at 199.
float RelicDataCalculation::PetsPowerUpCalculation(int relicLevel) {
    const int l = Clamp(relicLevel);
    return l + 1 <= 100 ? 0.2f : static_cast<float>(l - 99) / 100.0f + 0.2f;
}

float RelicDataCalculation::InsectSpeedCalculation(int relicLevel) {
    return static_cast<float>(Clamp(relicLevel) + 1) / 100.0f + 0.3f;
}

// The factor jumps at level 100, where a second term joins: 140 at level 99, then 0.78 x 141 + 140
// = 249.98.
float RelicDataCalculation::ElementalFactor(int relicLevel) {
    const int l = Clamp(relicLevel);
    if (l + 1 <= 100) return static_cast<float>(l + 41);
    return 0.78f * static_cast<float>(l + 41) + static_cast<float>(l + 40);
}

// The same kind of step: 46.3 at level 99, then 46.3 + 0.18 x 46.633, about 54.69, at level 100.
float RelicDataCalculation::FireSpiritFactor(int relicLevel) {
    const int l = Clamp(relicLevel);
    const float a = 0.333f * static_cast<float>(l + 1);
    if (l + 1 <= 100) return a + 13.0f;
    return (0.333f * static_cast<float>(l) + 13.0f) + 0.18f * (a + 13.0f);
}

// 0.7 at level 99, then 0.7 + 0.38 x 0.705, about 0.968, at level 100.
float RelicDataCalculation::ExplosionFactor(int relicLevel) {
    const int l = Clamp(relicLevel);
    const float a = 0.005f * static_cast<float>(l + 1);
    if (l + 1 <= 100) return a + 0.2f;
    return (0.005f * static_cast<float>(l) + 0.2f) + 0.38f * (a + 0.2f);
}

double RelicDataCalculation::ElementalSkillCalculation(int relicLevel) {
    return DataCalculation::PlayerDamage() * static_cast<double>(ElementalFactor(relicLevel));
}

double RelicDataCalculation::FireSpiritCalculation(int relicLevel) {
    return DataCalculation::PlayerDamage() * static_cast<double>(FireSpiritFactor(relicLevel));
}

double RelicDataCalculation::ExplosionCalculation(int relicLevel) {
    return DataCalculation::PlayerDamage() * static_cast<double>(ExplosionFactor(relicLevel));
}
