/*
 * Adds an equipped item's effect to a shared boost total and takes it off again, and words the
 * effects for display. Weapons feed the damage boost and armour the health boost. Skills only
 * supply texts here, which vary with _style.
 */
#include "summon/GearObject.h"

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"

using SummonType = EnumData::SummonType;

void GearObject::Equip() {
    if (_isApplied) return; // already counted: a second equip would add the effect twice
    // The amount is remembered because EquipEffect may give another value by the time of removal;
    // Remove subtracts exactly what was added.
    _applied = DataCalculation::EquipEffect(_type, _index);
    _boost += _applied;
    _isApplied = true;
}

void GearObject::Remove() {
    if (!_isApplied) return;
    _boost -= _applied;
    _applied = 0;
    _isApplied = false;
}

std::string GearObject::GetEquipInfo() {
    return std::string(_label) + "+" + MyString::Suffixation(DataCalculation::EquipEffect(_type, _index)) + "%";
}

std::string GearObject::GetOwnedInfo() {
    return std::string(_label) + "+" + MyString::Suffixation(DataCalculation::OwnedEffect(_type, _index)) + "%";
}

Weapon::Weapon() : GearObject(SummonType::weapon, GameData::boostDamage, "ATK") {}

Armour::Armour() : GearObject(SummonType::armour, GameData::boostHealth, "HP") {}

std::string SkillObject::GetEquipInfo() {
    const double effect = DataCalculation::EquipEffect(SummonType::skills, _index);
    // The effect tables hold percents already: a buff's share reads as the effect itself.
    if (_style == Style::buff) return MyString::Suffixation(effect) + "%";
    return "ATK " + MyString::Suffixation(effect) + "%";
}

std::string SkillObject::GetOwnedInfo() {
    if (_style == Style::noOwned) return "";
    return "ATK " + MyString::Suffixation(DataCalculation::OwnedEffect(SummonType::skills, _index)) + "%";
}

std::string SkillObject::GetSpeed() {
    // Written as !(x > 0) so that zero, negative and NaN speeds all give no text and never reach
    // the division. A speed of 4 gives 0.25 seconds.
    if (_style == Style::noOwned || !(_itemSpeed > 0)) return "";
    return MyString::FloatText(1.0f / _itemSpeed, 2) + " sec";
}
