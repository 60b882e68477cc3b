#include "summon/SummonItem.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/SpriteBase.h"

std::string SummonItem::back() const {
    const auto& backs = SpriteBase::rareBack();
    auto it = backs.find(rare());
    return it == backs.end() ? std::string() : it->second._back;
}

bool SummonItem::ClassBelong(EnumData::PetClass c) const {
    return std::find(_class.begin(), _class.end(), c) != _class.end();
}

// Relics multiply damage and speed once they exist; until then every multiplier is 1.
double SummonItem::DamageCalculation() const {
    return static_cast<double>(static_cast<float>(DataCalculation::EquipEffect(_type, _index)));
}

float SummonItem::SpeedCalculation() const { return _speed; }

void SummonItem::ActivateRelic(bool /*active*/) {}
