// A hero list entry.
#include "heroes/HeroIUIItem.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroesBase.h"

// Fills one hero list entry and hands presses to the manager. Init needs _hero and writes the
// fixed looks once; without a hero it leaves _init unset, so it can be called again later. Refresh
// redraws what depends on the saved record and the selection, on power gem changes and when
// HeroManager refreshes its entries, which SetData does after a press.
void HeroIUIItem::Init() {
    if (_init || !_hero) return;
    _init = true;
    if (_icon) _icon->sprite = _hero->_icon;
    if (_rarity) _rarity->sprite = _hero->_rarityIcon;
    if (_name) _name->text = _hero->_name;
    if (_button) _button->onClick += [this] { Press(); };
    _subs.Add(EventManager::OpenHero, [this](int index) {
        if (_hero && index == _hero->_index && _lock) _lock->SetActive(false);
    });
    // Every level bought spends a power gem: the level shown follows.
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type == EnumData::CurrencyType::powerGem) Refresh(_manager ? _manager->_curHero : nullptr);
    });
    Refresh(nullptr);
}

// Brings the screen back to the active hero whenever the list shows, whichever hero was being
// viewed before.
void HeroIUIItem::OnEnable() {
    if (!_hero || !_manager) return;
    const HeroData* d = HeroesBase::Saved(_hero->_index);
    if (d && d->isEquip) Press();
}

void HeroIUIItem::OnDestroy() { _subs.Clear(); }

void HeroIUIItem::Press() {
    if (_manager && _hero) _manager->SetData(_hero);
}

void HeroIUIItem::Refresh(const HeroItem* selected) {
    if (!_hero) return;
    const HeroData* d = HeroesBase::Saved(_hero->_index);
    // Hero 0 counts as open even without a saved record, and then reads "Lv 0".
    const bool open = _hero->_index == 0 || (d && d->isOpen);
    if (_lock) _lock->SetActive(!open);
    if (_level) _level->text = open ? "Lv " + std::to_string(d ? d->level : 0) : "";
    if (_selected) _selected->SetActive(selected == _hero);
    if (_equipped) _equipped->SetActive(d && d->isEquip);
}
