// Hero experience, levels, perks and the level panel.
#include "heroes/EnhanceHero.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroLevelUpPresentation.h"
#include "heroes/HeroesBase.h"
#include "heroes/PerkObject.h"
#include "ui/NotificationItem.h"

using CurrencyType = EnumData::CurrencyType;

// Turns power gems into hero experience and levels, and applies perks as levels reach the slot
// levels. Init runs its body once and copies the slot levels into _lvsForUp, which CheckLevelUp,
// SetHero and GetPerk read in step with a hero's _perks, so it has to run before them. SetHero
// picks the hero and its next slot level in _curlvForUp; Enhance then spends a gem, raises levels
// and calls GetPerk when that level is met. Counted applies the perks of heroes that already have
// levels.
void EnhanceHero::Init() {
    if (_init) return;
    _init = true;
    if (_enhanceButton) _enhanceButton->onClick += [this] { Enhance(); };
    _lvsForUp.clear();
    for (size_t i = 0; i < _perkSlots.size(); ++i) {
        _perkSlots[i]->_slot = static_cast<int>(i);
        _lvsForUp.push_back(_perkSlots[i]->_level);
    }
    _subs.Add(EventManager::CurrencyChange, [this](CurrencyType type, bool) {
        if (type == CurrencyType::powerGem) SetUI();
    });
    // A hero unlocked with levels already on its record (a damaged or older save) brings its
    // reached perks with it, once.
    _subs.Add(EventManager::OpenHero, [this](int index) {
        if (const HeroItem* h = HeroesBase::Hero(index)) Counted(*h);
    });
    InitAllHero();
}

// The mark is set only after the open check, so a locked hero stays unmarked and is still picked
// up when OpenHero names it. Once marked, a repeated event can't apply the same perks twice.
void EnhanceHero::Counted(const HeroItem& hero) {
    const HeroData* d = HeroesBase::Saved(hero._index);
    if (!d || !d->isOpen) return;
    const size_t i = static_cast<size_t>(hero._index);
    if (_counted.size() <= i) _counted.resize(i + 1, false);
    if (_counted[i]) return;
    _counted[i] = true;
    CheckLevelUp(hero);
}

void EnhanceHero::InitAllHero() {
    for (const auto& [index, hero] : HeroesBase::forIndex()) Counted(*hero);
}

// Slot i belongs to perk i, and the shorter list ends the loop. With slot levels 10, 20 and 30 and
// a hero at level 20, the first two perks are applied. Nothing here remembers that, so Counted
// guards the call.
void EnhanceHero::CheckLevelUp(const HeroItem& hero) {
    const int level = HeroesBase::Level(hero._index);
    for (size_t i = 0; i < hero._perks.size() && i < _lvsForUp.size(); ++i)
        if (_lvsForUp[i] <= level)
            if (const HeroPerkItem* p = HeroesBase::Perk(hero._perks[i])) p->GetValue(hero._perks[i].value);
}

void EnhanceHero::SetHero(const HeroItem* hero) {
    _hero = hero;
    const int level = hero ? HeroesBase::Level(hero->_index) : 0;
    _curlvForUp = 0;
    for (int lv : _lvsForUp)
        if (lv > level) {
            // The first slot level above the hero's own is taken, which needs _lvsForUp in
            // ascending order: with 10, 20 and 30, level 20 gives 30. Past the last slot it stays
            // 0.
            _curlvForUp = lv;
            break;
        }
    RefreshSlots();
    SetUI();
}

void EnhanceHero::RefreshSlots() {
    const int level = _hero ? HeroesBase::Level(_hero->_index) : 0;
    for (PerkObject* slot : _perkSlots) slot->SetData(_hero, level);
}

bool EnhanceHero::CanEnhance() const {
    if (!_hero) return false;
    const HeroData* d = HeroesBase::Saved(_hero->_index);
    return d && d->isOpen && GameData::currency.powerGem >= 1 && d->level < kMaxLevel;
}

void EnhanceHero::Enhance() {
    if (!CanEnhance()) return;
    const HeroItem& hero = *_hero;
    HeroData* d = HeroesBase::Saved(hero._index);
    const int bonus = SafeMath::ToInt(static_cast<double>(GameData::boostHeroExp) * _startExpPerCrystal);
    // With 5 per crystal and a boost of 2, the bonus is 10 and the gem gives 15. The floor of 0
    // keeps a negative boost from taking progress away.
    d->progress = SafeMath::Add(d->progress, std::max(0, SafeMath::Add(_startExpPerCrystal, bonus)));
    bool showSkill = false;
    // The price is read again for each new level and the remainder carries over: progress 12
    // against prices 5 and then 6 gives two levels and leaves 1.
    for (int price = DataCalculation::EnhanceHeroPrice(d->level); d->progress >= price && d->level < SafeMath::kIntMax;
         price = DataCalculation::EnhanceHeroPrice(d->level)) {
        d->progress -= price;
        d->level += 1;
        ++levelsGained;
        EventManager::AddCurrency(CurrencyType::skillPoint, 1, false);
        // GetPerk moves _curlvForUp on to the next slot, so a later turn of this same loop can
        // reach another perk.
        if (d->level == _curlvForUp) GetPerk();
        if (d->level == hero._openSkillLevel && !hero._skill.empty()) showSkill = true;
    }
    // Held back until the loop ends, because GetPerk fills the same pop-up and would overwrite the
    // skill's text.
    if (showSkill && _levelUp) _levelUp->SetData(hero, 0, true);
    // Spent after level and progress are written, so that listeners redrawing on a gem change read
    // the new values.
    EventManager::AddCurrency(CurrencyType::powerGem, -1, false);
    RefreshSlots();
    SetUI();
}

void EnhanceHero::GetPerk() {
    if (!_hero) return;
    for (size_t i = 0; i < _lvsForUp.size(); ++i) {
        if (_lvsForUp[i] != _curlvForUp) continue;
        if (i < _hero->_perks.size())
            if (const HeroPerkItem* p = HeroesBase::Perk(_hero->_perks[i])) {
                p->GetValue(_hero->_perks[i].value);
                ++perksReached;
                if (_levelUp) _levelUp->SetData(*_hero, static_cast<int>(i), false);
            }
        // Moves on even when the hero has no perk in this slot. After the last slot, the target is
        // a level that is out of reach.
        _curlvForUp = i + 1 < _lvsForUp.size() ? _lvsForUp[i + 1] : kAfterLastSlot;
        return;
    }
}

void EnhanceHero::SetUI() {
    if (!_hero) return;
    const HeroData* d = HeroesBase::Saved(_hero->_index);
    const int level = d ? d->level : 0;
    const int progress = d ? d->progress : 0;
    const int price = DataCalculation::EnhanceHeroPrice(level);
    if (_levelText) _levelText->text = "Lv. " + std::to_string(level);
    if (_progressText) _progressText->text = std::to_string(progress) + "/" + std::to_string(price);
    // Both sides are cast because integer division would leave the bar at 0 until it is full: 3 of
    // 12 has to give 0.25.
    if (_progressBar) _progressBar->SetFill(static_cast<float>(progress) / static_cast<float>(price));
    const bool usable = CanEnhance();
    if (_enhanceButton) {
        _enhanceButton->interactable = usable;
        _enhanceButton->object()->SetActive(d && d->isOpen);
    }
    if (_notification) _notification->SetNotification(usable);
    if (_gemText) _gemText->text = std::to_string(GameData::currency.powerGem) + "/1";
    const bool locked = level < _hero->_openSkillLevel;
    if (_skillLock) _skillLock->SetActive(locked);
    if (_skillLevelText) _skillLevelText->text = locked ? "Lv." + std::to_string(_hero->_openSkillLevel) : "";
}
