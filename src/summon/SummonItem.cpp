/*
 * Works out an item's current damage and speed as its base value times the multipliers of the
 * linked relics, and passes equip and use changes on to those relics; without links the multiplier
 * is 1.
 */
#include "summon/SummonItem.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/SpriteBase.h"
#include "summon/IRelic.h"

std::string SummonItem::back() const {
    const auto& backs = SpriteBase::rareBack();
    auto it = backs.find(rare());
    return it == backs.end() ? std::string() : it->second._back;
}

bool SummonItem::ClassBelong(EnumData::PetClass c) const {
    return std::find(_class.begin(), _class.end(), c) != _class.end();
}

float SummonItem::RelicMultiplier(bool speed) const {
    const bool isSkill = _type == SummonType::skills;
    float m = 1;
    for (const RelicLink& link : _relicLinks) {
        // Links meant for the other kind are skipped, and so are links without a relic.
        if (!link.relic || link.forSkills != isSkill) continue;
        const float v = speed ? link.relic->SpeedMultiplier() : link.relic->AtkMultiplier();
        // Zero means no effect: multipliers of 1.5 and 0 give 1.5, not 0.
        if (v != 0) m *= v;
    }
    return m;
}

double SummonItem::DamageCalculation() const {
    return static_cast<double>(static_cast<float>(DataCalculation::EquipEffect(_type, _index)) *
                               RelicMultiplier(false));
}

float SummonItem::SpeedCalculation() const { return _speed * RelicMultiplier(true); }

void SummonItem::ActivateRelic(bool active) {
    const bool isPet = _type == SummonType::pets;
    // Unlike the multiplier, this ignores forSkills.
    for (const RelicLink& link : _relicLinks)
        if (link.relic) link.relic->Activate(active, isPet);
}
