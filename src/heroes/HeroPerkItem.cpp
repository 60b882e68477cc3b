// Perk bonuses: attack and health in percentage points, the rest as fractions.
#include "heroes/HeroPerkItem.h"

#include "core/GameData.h"

// Routes one perk's whole-number value into the GameData bonus of its type, adding to what is
// already there, so applying the same perk twice counts it twice.
void HeroPerkItem::GetValue(int value) const {
    using PerkType = EnumData::PerkType;
    // The cast keeps the division from truncating: 25 becomes 0.25, where integer division would
    // give 0.
    const float share = static_cast<float>(value) / 100;
    switch (_type) {
    case PerkType::atk:
        GameData::boostDamage += value;
        break;
    case PerkType::hp:
        GameData::boostHealth += value;
        break;
    case PerkType::skillAtk:
        GameData::boostSkillAtk += share;
        break;
    case PerkType::goldObtain:
        GameData::boostGoldObtain += share;
        break;
    case PerkType::critDmg:
        GameData::boostCritDmg += share;
        break;
    }
}

std::string HeroPerkItem::Describe(int value) const { return _description + " " + std::to_string(value) + "%"; }
