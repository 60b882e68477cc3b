/*
 * Runs one slot through a cycle of charging, ready and in use. SetData binds a skill object and
 * starts a full charge, Update drains _curDelay and enables the button at 0, and Attack starts the
 * use and refills the delay. The charge then stands still until the skill's completion event
 * reaches CompleteAction. Init must run once for presses, walks and boss arrivals to be heard.
 */
#include "skills/SkillButton.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "battle/Player.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "skills/ISkill.h"
#include "summon/SummonItem.h"

void SkillButton::Init() {
    // The subscriptions double as the mark that Init has run; a second pass would add another
    // click listener, and one press would attack twice.
    if (!_subs.empty()) return;
    if (_button) _button->onClick += [this] { Attack(); };
    SetUsable(false);
    _subs.Add(EventManager::Move, [this](bool moving) { ActionPause(moving); });
    _subs.Add(EventManager::BossArrived, [this] { SetRady(); });
}

float SkillButton::FullDelay() const {
    const float blessing = DataCalculation::BlessingBoost(EnumData::BlessingType::skillSPD);
    // A speed of 0.1 with a blessing of 1.25 gives 1 / 0.1 / 1.25 = 8 seconds.
    const float d = 1.0f / _speed / (blessing > 0 ? blessing : 1.0f);
    // A speed of 0 would never charge; the catalogue rejects it, a damaged value waits a minute.
    return std::isfinite(d) ? d : 60.0f;
}

void SkillButton::SetData(engine::Object* object, float speed, const std::string& icon, const std::string& back) {
    if (_icon) {
        _icon->sprite = icon;
        _icon->object()->SetActive(true);
    }
    if (_back) {
        _back->sprite = back;
        _back->object()->SetActive(true);
    }
    _object = object;
    _item = object ? object->GetComponent<ISkill>() : nullptr;
    if (_item) {
        // Binding the same object again must not stack listeners, so the event is emptied first;
        // this drops listeners added by others too.
        _item->CompleteActionEvent().Clear();
        _item->CompleteActionEvent() += [this] { CompleteAction(); };
        _item->SetBase(_eBase);
    }
    _isEquped = true;
    _speed = speed;
    _delay = _curDelay = FullDelay();
    if (_porgress) _porgress->SetFill(1);
    SetUsable(false);
    _isComplete = true;
}

void SkillButton::Remove() {
    if (_object) _object->Destroy();
    _object = nullptr;
    _item = nullptr;
    if (_icon) _icon->object()->SetActive(false);
    if (_back) _back->object()->SetActive(false);
    _isEquped = false;
    if (_porgress) _porgress->SetFill(0);
    SetUsable(false);
}

void SkillButton::Attack() {
    if (!_isEquped || !_item) return;
    _delay = _curDelay = FullDelay();
    // Cleared before the skill starts, so that a completion raised inside its Attack is not
    // overwritten.
    _isComplete = false;
    if (SummonItem* item = _item->GetSummonItem()) item->ActivateRelic(true);
    _item->Attack();
    SetUsable(false);
    if (_porgress) _porgress->SetFill(1);
    // A mastery gives a chance to heal a twentieth of the hero's health with every use.
    if (engine::Random::Range(0, 100) < GameData::boostHpPerSkill && _hero && !_hero->_dying) {
        const double max = DataCalculation::PlayerHealth();
        // The heal stops at full health: with a maximum of 1000, a hero at 900 gains 50 and one at
        // 980 only 20.
        const double heal = std::min(max / 20, max - _hero->_currentHealth);
        if (heal > 0) _hero->TakeDamage(-heal);
    }
}

void SkillButton::CompleteAction() {
    if (_item)
        if (SummonItem* item = _item->GetSummonItem()) item->ActivateRelic(false);
    _isComplete = true;
}

// The short rest still has to run down in Update, so a skill in mid-use becomes ready only after
// it completes.
void SkillButton::SetRady() { _curDelay = 0.1f; }

bool SkillButton::ready() const { return _button && _button->interactable; }

void SkillButton::SetUsable(bool usable) {
    if (_button) _button->interactable = usable;
}

void SkillButton::Update() {
    if (!_isEquped) return;
    if (_curDelay > 0 && _isComplete) {
        _curDelay -= engine::Time::deltaTime;
        // Within a tenth of a millisecond is charged: frame steps add up with rounding errors.
        if (_curDelay <= 1e-4f) _curDelay = 0;
        if (_porgress) _porgress->SetFill(_delay > 0 ? _curDelay / _delay : 0);
    }
    if (_curDelay <= 0) {
        // Enabling comes before the automatic use, because Attack disables the button again; in
        // the other order it would stay pressable while charging.
        SetUsable(true);
        if (_isAuto && !_isPause) Attack();
    }
}
