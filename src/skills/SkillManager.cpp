/*
 * Keeps the skill buttons in step with the equipped skills: the equip and remove events reach
 * SetData() and RemoveItem(), which find the button through the item's saved cellNumber. SetData()
 * builds the skill object and hands it to the button with the item's speed and pictures. Damage()
 * is static, so the skills that receive it as their damage source need no pointer to this manager.
 */
#include "skills/SkillManager.h"

#include <algorithm>
#include <cmath>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "skills/ISkill.h"
#include "skills/SkillButton.h"
#include "skills/SkillObjects.h"
#include "summon/SummonBase.h"

void SkillManager::Awake() {
    // Listening before the slots re-equip the saved skills, which makes their objects.
    _subs.Add(EventManager::EquipItem, [this](SummonType kind, int index) { SetData(kind, index); });
    _subs.Add(EventManager::RemoveItem, [this](SummonType kind, int index) { RemoveItem(kind, index); });
    _autoAttack = true;
    for (SkillButton* b : _skillButtons) b->Init();
    SkillObjects::BindCatalogue();
    SetAuto();
}

// Null for another summon kind, an index outside the saved list or a cellNumber that is no slot;
// both callers then do nothing.
SkillButton* SkillManager::ButtonOf(SummonType kind, int index) const {
    if (kind != SummonType::skills) return nullptr;
    const size_t k = static_cast<size_t>(Idx(kind));
    if (k >= GameData::summonData.size()) return nullptr;
    const auto& info = GameData::summonData[k].info;
    if (index < 0 || index >= static_cast<int>(info.size())) return nullptr;
    const int slot = info[static_cast<size_t>(index)].cellNumber;
    if (slot < 0 || slot >= static_cast<int>(_skillButtons.size())) return nullptr;
    return _skillButtons[static_cast<size_t>(slot)];
}

void SkillManager::SetData(SummonType kind, int index) {
    SkillButton* button = ButtonOf(kind, index);
    SummonItem* item = button ? SummonBase::Item(kind, index) : nullptr;
    if (!item || !_position) return;
    // A slot holds one skill: an object left from before goes first.
    if (button->_isEquped) button->Remove();
    ISkill* skill = SkillObjects::Create(*_position, item->_object);
    skill->SetDamage(&SkillManager::Damage);
    skill->SetSummonItem(item);
    button->SetData(skill->GetObject(), item->speed(), item->icon(), item->back());
}

void SkillManager::RemoveItem(SummonType kind, int index) {
    if (SkillButton* button = ButtonOf(kind, index)) button->Remove();
}

// Applies the flag and then flips it: after Awake() the buttons are automatic, the text reads
// "OFF" and _autoAttack is already false for the next press.
void SkillManager::SetAuto() {
    for (SkillButton* b : _skillButtons) b->_isAuto = _autoAttack;
    if (_switchText) _switchText->text = _autoAttack ? "OFF" : "ON";
    _autoAttack = !_autoAttack;
}

double SkillManager::Damage(SummonItem* item) {
    // The hero's own critical rule: the chance counts in whole percent, held to 0..100 %.
    const double c = DataCalculation::PowerUpValue(powerup::ItemType::crch);
    const double p = DataCalculation::PowerUpValue(powerup::ItemType::crpw);
    // A chance of 5.7 is cut to 5, so t is 50 and rolls from 0 to 50 are critical.
    const int t = 10 * static_cast<int>(std::trunc(std::clamp(c, -1.0, 100.0)));
    const int r = engine::Random::Range(0, 1000);
    const float factor = r <= t ? static_cast<float>((p + 100) / 100) : 1.0f;
    const double effect = item ? item->damage() : 0.0;
    // An effect of 50 and a critical with p = 100 give 2 * 1.5 = 3 times the hero's damage; a null
    // item counts as effect 0.
    return factor * DataCalculation::PlayerDamage() * (effect / 100 + 1);
}
