/*
 * Shows one relic type at a time and spends shovels on the relic picked from its slots. A slot's
 * ChoseRelic event leads to GetRelicInfo, which records the relic and fills the panel; Enhance,
 * Equip and the shovel listener then find that relic again through shown(). Two positions are kept
 * apart: _choseIndex is the relic's catalogue index, while _indexUI is its slot, from which
 * NexItem steps. Init must come before ShowRelics, or the slot it selects has no handler here to
 * fill the panel.
 */
#include "relics/ChoseRelicPanel.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicBase.h"
#include "relics/RelicDataCalculation.h"
#include "relics/RelicEffect.h"
#include "relics/RelicUIItem.h"

using RDC = RelicDataCalculation;

namespace {
std::string Percent(double v) { return "+" + MyString::Suffixation(v) + "%"; }
} // namespace

void ChoseRelicPanel::Init() {
    for (RelicUIItem* slot : _relicUI) {
        slot->ChoseRelic += [this](RelicItem* r) { GetRelicInfo(r); };
        if (slot->_button) slot->_button->onClick += [slot] { slot->Select(); };
    }
    if (_enhanceButton) _enhanceButton->onClick += [this] { Enhance(); };
    if (_equipButton) _equipButton->onClick += [this] { Equip(); };
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type != EnumData::CurrencyType::shovel) return;
        // The slots follow the shovels even before a relic has been picked; the price needs a
        // shown relic.
        for (RelicUIItem* slot : _relicUI) slot->SetNotification(type);
        if (shown()) SetEnhancePrice();
    });
}

// Null until a relic has been picked, since _choseIndex starts at -1 and relicForIndex refuses it;
// callers test for that.
RelicItem* ChoseRelicPanel::shown() const { return _relicBase ? _relicBase->relicForIndex(_choseIndex) : nullptr; }

void ChoseRelicPanel::ShowRelics(EnumData::RelicType type) {
    if (open) open();
    const std::vector<RelicItem*>& list = _relicBase->RelicsOfType(type);
    // Slots beyond the type's relics are given null, so nothing from the previously shown type
    // stays in them.
    for (size_t i = 0; i < _relicUI.size(); ++i) _relicUI[i]->SetData(i < list.size() ? list[i] : nullptr);
    // The equipped relic first; else the last found one; else the first slot.
    int chosen = -1, lastFound = -1;
    for (size_t i = 0; i < _relicUI.size() && i < list.size(); ++i) {
        const RelicInfo& info = RelicBase::Info(list[i]->index());
        if (!info.isOpen) continue;
        lastFound = static_cast<int>(i);
        if (info.isEqip && chosen < 0) chosen = static_cast<int>(i);
    }
    // With slots 0 and 2 found and neither equipped, slot 2 is chosen; if slot 0 is equipped, it
    // wins. With none found, slot 0 shows an unowned relic.
    if (chosen < 0) chosen = lastFound < 0 ? 0 : lastFound;
    if (chosen < static_cast<int>(_relicUI.size()) && _relicUI[static_cast<size_t>(chosen)]->item)
        _relicUI[static_cast<size_t>(chosen)]->Select();
}

void ChoseRelicPanel::GetRelicInfo(RelicItem* relic) {
    if (!relic) return;
    _choseIndex = relic->index();
    const RelicInfo& info = RelicBase::Info(relic->index());
    if (_nameText) _nameText->text = relic->rName();
    if (_icon) _icon->sprite = relic->icon();
    // Saved levels count from 0 and are shown one higher, so level 0 reads LV1.
    if (_levelText)
        _levelText->text = info.isOpen ? "LV" + std::to_string(RelicBase::SavedLevel(relic->index()) + 1) : "UNOWNED";
    if (const RelicTypeItem* t = _relicBase->TypeItem(relic->type())) {
        if (_typeText) _typeText->text = t->tName();
        if (_typeIcon) _typeIcon->sprite = t->icon();
    }
    if (_equipButton) {
        _equipButton->interactable = !info.isEqip;
        _equipButton->object()->SetActive(info.isOpen);
    }
    if (_enhanceButton) _enhanceButton->object()->SetActive(info.isOpen);
    if (_unowned) _unowned->SetActive(!info.isOpen);
    SetUIText(relic);
    GetItemIndex(relic);
    SetEnhancePrice();
}

void ChoseRelicPanel::SetUIText(RelicItem* relic) {
    const int level = RelicBase::SavedLevel(relic->index());
    if (_descriptionText) _descriptionText->text = relic->description();
    if (_atkText) _atkText->text = Percent(RDC::OwnedATK(level, relic->rare()));
    if (_hpText) _hpText->text = Percent(RDC::OwnedHP(level, relic->rare()));
}

// Notes which slot holds the relic and deselects the others, so one slot at most stays marked.
void ChoseRelicPanel::GetItemIndex(RelicItem* relic) {
    for (size_t i = 0; i < _relicUI.size(); ++i) {
        if (_relicUI[i]->item == relic)
            _indexUI = static_cast<int>(i);
        else
            _relicUI[i]->Deselect();
    }
}

void ChoseRelicPanel::SetEnhancePrice() {
    RelicItem* relic = shown();
    if (!relic) return;
    const int level = RelicBase::SavedLevel(relic->index());
    const bool top = RDC::IsTopLevel(level);
    // No price is looked up at the top level, where there is no next step to pay for.
    const double price = top ? 0 : RDC::EnhancePrice(relic->rare(), level);
    if (_priceText) _priceText->text = top ? "MAX" : MyString::Suffixation(price);
    if (_enhanceButton)
        _enhanceButton->interactable =
            !top && RelicBase::Info(relic->index()).isOpen && price <= GameData::currency.shovel;
    if (_shovelText) _shovelText->text = MyString::Suffixation(GameData::currency.shovel);
}

void ChoseRelicPanel::Enhance() {
    RelicItem* relic = shown();
    if (!relic) return;
    RelicInfo& info = RelicBase::Info(relic->index());
    const int level = RelicBase::SavedLevel(relic->index());
    // The button's state is not relied on: ownership, top level and price are checked again, so a
    // call that does not qualify changes nothing.
    if (!info.isOpen || RDC::IsTopLevel(level)) return;
    const double price = RDC::EnhancePrice(relic->rare(), level);
    if (price > GameData::currency.shovel) return;
    // The new level builds on the clamped one, so a saved -3 counts as 0 and becomes 1. It is
    // stored before the shovels are spent, so a currency listener that reads the saved level finds
    // the new one.
    info.level = level + 1;
    if (IRelic* effect = relic->relic()) effect->SetLevel(info.level);
    EventManager::AddCurrency(EnumData::CurrencyType::shovel, -price, false);
    if (_levelText) _levelText->text = "LV" + std::to_string(info.level + 1);
    SetUIText(relic);
    SetEnhancePrice();
    for (RelicUIItem* slot : _relicUI) slot->SetNotification(EnumData::CurrencyType::shovel);
    if (onEnhance) onEnhance();
}

void ChoseRelicPanel::Equip() {
    RelicItem* relic = shown();
    if (!relic || !RelicBase::Info(relic->index()).isOpen) return;
    // Clearing the whole type before setting one flag keeps at most one relic of a type equipped.
    for (RelicItem* r : _relicBase->RelicsOfType(relic->type())) RelicBase::Info(r->index()).isEqip = false;
    RelicBase::Info(relic->index()).isEqip = true;
    for (RelicUIItem* slot : _relicUI) slot->SetEquip();
    // Raised after the flags are set, because FindRelicPanel::SetNewRelic reads isEqip to decide
    // whether the relic goes into a cell.
    EventManager::ChangeRelic.Raise(relic->index());
    if (_equipButton) _equipButton->interactable = false;
}

void ChoseRelicPanel::NexItem(bool isNext) {
    const int n = static_cast<int>(_relicUI.size());
    if (n == 0) return;
    // Adding n before the second remainder keeps the result in range when stepping back. With four
    // slots, previous from 0 gives -1, then 3; next from 3 gives 0. An empty target slot leaves
    // the selection as it is.
    const int next = ((_indexUI + (isNext ? 1 : -1)) % n + n) % n;
    if (_relicUI[static_cast<size_t>(next)]->item) _relicUI[static_cast<size_t>(next)]->Select();
}
