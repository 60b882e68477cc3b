// The hero skill's timer and damage.
#include "heroes/HeroSkillActivator.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "heroes/HeroesBase.h"
#include "skills/ISkill.h"

// Runs one hero skill on a repeating timer. SetNewSkill replaces the skill object and loads the
// interval, SetActive decides from the saved record whether the timer may run, and Update counts
// down and attacks. A skill point change runs SetActive again, so a level gained during play can
// switch the skill on without making it anew.
void HeroSkillActivator::Awake() {
    // Skill points come with every hero level, so this is where the skill level is reached.
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type == EnumData::CurrencyType::skillPoint) SetActive();
    });
}

void HeroSkillActivator::OnDestroy() { _subs.Clear(); }

void HeroSkillActivator::DropSkill() {
    if (_currentSkill && _currentSkill->GetObject()) _currentSkill->GetObject()->Destroy();
    _currentSkill = nullptr;
}

void HeroSkillActivator::SetNewSkill(const HeroItem* hero, engine::Vec2 position) {
    DropSkill();
    _hero = hero;
    _isActive = false;
    if (!hero) return;
    if (!hero->_skill.empty() && _createSkill && object()) {
        _currentSkill = _createSkill(*object(), hero->_skill);
        if (_currentSkill) {
            if (engine::Object* o = _currentSkill->GetObject()) o->SetPosition(position);
            _currentSkill->SetBase(_enemies);
            // Damage is worked out each time the skill calls back, so a change in the player's
            // damage needs no new skill object.
            _currentSkill->SetDamage([this](SummonItem* item) { return Damage(item); });
        }
    }
    _spd = hero->_skillSpd;
    // The first use waits a full interval: a speed of 0.5 gives 2 seconds. With a speed of 0,
    // Update returns before it would divide.
    _delay = _spd > 0 ? 1 / _spd : 0;
    SetActive();
}

void HeroSkillActivator::SetActive() {
    const HeroData* d = _hero ? HeroesBase::Saved(_hero->_index) : nullptr;
    _isActive = d && d->isEquip && d->level >= _hero->_openSkillLevel;
}

void HeroSkillActivator::Update() {
    if (!_isActive || !_currentSkill || !(_spd > 0)) return;
    _delay -= engine::Time::deltaTime;
    if (_delay > 0) return;
    // The delay is set anew, not added to, so a frame longer than several intervals still fires
    // once.
    _delay = 1 / _spd;
    ++fired;
    _currentSkill->Attack();
}

double HeroSkillActivator::Damage(SummonItem*) const {
    return DataCalculation::PlayerDamage() * (_hero ? _hero->_skilldmgMult : 0);
}
