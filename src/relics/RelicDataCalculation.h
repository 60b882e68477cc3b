// The numbers of the relic system: search and enhance prices, owned bonuses, and the
// strength, interval or multiplier of each relic effect by the relic's stored level L.
// Prices and owned bonuses come from letter-notation tables ("1.44A" is 1440) read on each
// lookup; a level outside a table is clamped into it, so a damaged save never reads past
// an end and a bonus never falls below that of the table's last level.
#pragma once

#include <optional>
#include <string>
#include <vector>

class RelicDataCalculation {
public:
    static constexpr int kRarities = 3;
    // Stored levels run 0..kTopLevel; the enhance price table ends one level below.
    static constexpr int kTopLevel = 199;
    static constexpr int kSearchPrices = 28;

    // Loads the enhance and owned tables from "Balance/RelicEnhance" and "Balance/RelicOwned"
    // now (they load on first use otherwise); throws engine::AssetError naming the table.
    static void LoadTables();
    static void ResetTables();

    // The price of the search after `relicCount` searches; past the last entry, the last.
    static double RelicPrice(int relicCount);
    // The price of going from `relicLevel` to the next level; 0 for a rarity without a
    // table. At kTopLevel and above there is no next level: callers check IsTopLevel.
    static double EnhancePrice(int relicRare, int relicLevel);
    static bool IsTopLevel(int relicLevel) { return relicLevel >= kTopLevel; }
    static double OwnedATK(int relicLevel, int relicRare);
    static double OwnedHP(int relicLevel, int relicRare);

    static float GameSpeedCalculation(int relicLevel);
    static double FireSpiritCalculation(int relicLevel);
    static float BombasticCalculation(int relicLevel);
    static float FireSkullCalculation(int relicLevel);
    static double LightningCalculation(int relicLevel);
    static float PetsSpeedCalculation(int relicLevel);
    static double HPRecoveryCalculation(int relicLevel);
    static double FistCalculation(int relicLevel);
    static float PetsPowerUpCalculation(int relicLevel);
    static double ExplosionCalculation(int relicLevel);
    static float InsectSpeedCalculation(int relicLevel);
    static double ElementalSkillCalculation(int relicLevel);

    // The damage factors behind the three damage formulas (damage = PlayerDamage() x factor).
    static float ElementalFactor(int relicLevel);
    static float FireSpiritFactor(int relicLevel);
    static float ExplosionFactor(int relicLevel);

private:
    struct Tables {
        std::vector<std::vector<std::string>> enhance; // by rarity
        std::vector<std::vector<std::string>> owned;   // by rarity
    };
    static std::optional<Tables> _tables;
    static const Tables& GetTables();
};
