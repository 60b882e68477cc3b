// Mastery amounts, texts and bonuses, and the loading of the tree.
#include "research/MasteryItem.h"

#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Services.h"

namespace {
using Type = EnumData::MasteryType;
} // namespace

// The total at a level, not one step. With a start of 5 and a value of 2, level 3 gives 5 + 2 x 2
// = 9; a start of 0 means every level adds the value, giving 6.
int64_t MasteryItem::GetValue(int lvl) const {
    if (lvl <= 0) return 0;
    if (_startValue != 0) return _startValue + static_cast<int64_t>(lvl - 1) * _value;
    return static_cast<int64_t>(lvl) * _value;
}

// Adds or takes back one level's step. isFirst belongs to the first level alone: then the steps 5
// + 2 + 2 add up to the 9 of GetValue(3), and Remove leaves nothing behind.
void MasteryItem::GetValue(bool isAdd, bool isFirst) const {
    const int v = isFirst && _startValue != 0 ? _startValue : _value;
    Apply(isAdd ? v : -v);
}

void MasteryItem::Remove(int lvl) const { Apply(-static_cast<double>(GetValue(lvl))); }

// Adding and taking back share this path, with the sign of the amount giving the direction. An
// amount of 25 is a share of 0.25.
void MasteryItem::Apply(double amount) const {
    // The fractions are kept in single precision, as the battle reads them.
    const float share = static_cast<float>(amount) / 100.0f;
    switch (_type) {
    case Type::atk:
        GameData::boostDamage += amount;
        return;
    case Type::hp:
        GameData::boostHealth += amount;
        return;
    case Type::goldObtain:
        GameData::boostGoldObtain += share;
        return;
    case Type::exp:
        GameData::boostHeroExp += share;
        return;
    case Type::timeLimit:
        GameData::boostBossTime += static_cast<int32_t>(amount);
        return;
    case Type::spd:
        GameData::boostTimes += static_cast<float>(amount);
        return;
    case Type::healPerSkill:
        // The chances are rolled as whole percent: they take the amount itself.
        GameData::boostHpPerSkill += static_cast<float>(amount);
        return;
    case Type::reward:
        GameData::boostIdleReward += share;
        return;
    case Type::skillAtk:
        GameData::boostSkillAtk += share;
        return;
    case Type::evasion:
        GameData::boostEvasion += static_cast<float>(amount); // whole percent, as heal on skill
        return;
    case Type::petSPD:
    case Type::moveSpd:
    case Type::range:
        return; // these change nothing in battle yet
    }
}

std::string MasteryItem::GetDescription(int level, bool isNext) const {
    if (isNext && level >= _lvCount) return "MAX";
    // For the next value the total is that of level + 1: with a start of 5 and a value of 2, level
    // 3 shows 11.
    const int64_t total = GetValue(isNext ? level + 1 : level);
    switch (_type) {
    case Type::timeLimit:
        return _description + " " + std::to_string(total) + " seconds";
    case Type::spd:
        return _description + " +" + std::to_string(total);
    default:
        return _description + " " + std::to_string(total) + "%";
    }
}

std::vector<MasteryItem> LoadMasteryItems() {
    auto items = engine::LoadIndexedCatalog<MasteryItem>(engine::Services::assets(), "Mastery");
    for (const MasteryItem& it : items) {
        const std::string at = "Mastery: mastery " + std::to_string(it._index) + ".";
        // Evasion is the upper bound, so a type numbered above it is refused until this check is
        // widened.
        if (Idx(it._type) < 0 || Idx(it._type) > Idx(Type::evasion))
            throw engine::AssetError(at + "_type: " + std::to_string(Idx(it._type)) + " is no mastery type");
        if (it._lvCount < 1 || it._lvCount > 1000) throw engine::AssetError(at + "_lvCount: must lie in 1..1000");
        if (it._price < 1) throw engine::AssetError(at + "_price: must be at least 1");
        if (it._value < 0 || it._value > 100000 || it._startValue < 0 || it._startValue > 100000)
            throw engine::AssetError(at + "_value: amounts must lie in 0..100000");
        // Amounts are not negative, so the total never shrinks with the level and checking the top
        // one is enough. A start of 5 and a value of 2 reach 99 at 48 levels and pass; 49 levels
        // reach 101 and are refused.
        if ((it._type == Type::evasion || it._type == Type::healPerSkill) && it.GetValue(it._lvCount) > 100)
            throw engine::AssetError(at + "_value: a chance of more than 100% at the top level");
        for (int32_t need : it._needItems)
            if (need < 0 || need >= it._index)
                throw engine::AssetError(at + "_needItems: " + std::to_string(need) +
                                         " is not a mastery listed before this one");
    }
    return items;
}
