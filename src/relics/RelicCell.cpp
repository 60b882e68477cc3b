/*
 * Shows the equipped relic of one type and switches its effect on and off. A cell starts locked,
 * is made ready by SetRady and is filled by SetData, which can be called again to swap relics.
 * Until it is ready, clicks do nothing.
 */
#include "relics/RelicCell.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicBase.h"
#include "relics/RelicDataCalculation.h"
#include "relics/RelicEffect.h"
#include "ui/NotificationItem.h"

void RelicCell::SetType(const RelicTypeItem& type) {
    if (_typeIcon) _typeIcon->sprite = type.icon();
    if (_typeText) _typeText->text = type.tName();
}

void RelicCell::SetRady() {
    _isRady = true;
    if (_lock) _lock->SetActive(false);
    if (_typeIcon && !_relic) _typeIcon->object()->SetActive(false);
    // A cell that already holds a relic keeps its look; the ready picture is for an empty one.
    if (!_relic) {
        if (_readyNotification) _readyNotification->On();
        if (_back) _back->sprite = _radySprite;
        if (_placeholder) {
            _placeholder->sprite = _radyTypeSprite;
            _placeholder->object()->SetActive(true);
        }
    }
}

void RelicCell::SetData(RelicItem* relic) {
    // The old effect is removed before the new one is equipped, so two relics of a cell never work
    // together, and setting the same relic again does not equip it twice.
    if (_relic && _relic->relic()) _relic->relic()->Remove();
    _relic = relic;
    if (!_relic) return;
    if (_icon) {
        _icon->sprite = _relic->icon();
        _icon->object()->SetActive(true);
    }
    if (_typeIcon) _typeIcon->object()->SetActive(true);
    RefreshLevel();
    if (_readyNotification) _readyNotification->Off();
    if (IRelic* effect = _relic->relic()) {
        // The level is set first, so the effect starts at the saved level.
        effect->SetLevel(RelicBase::SavedLevel(_relic->index()));
        effect->Equip();
    }
    if (_back) _back->sprite = _setSprite;
    if (_placeholder) _placeholder->object()->SetActive(false);
    SetNotification(EnumData::CurrencyType::shovel);
}

void RelicCell::RefreshLevel() {
    if (_relic && _levelText) _levelText->text = "LV" + std::to_string(RelicBase::SavedLevel(_relic->index()) + 1);
}

void RelicCell::SetNotification(EnumData::CurrencyType type) {
    if (type != EnumData::CurrencyType::shovel || !_relic || !_enhanceNotification) return;
    const int level = RelicBase::SavedLevel(_relic->index());
    // Lit when the next level exists and the shovels cover its price; an exact match is enough.
    _enhanceNotification->SetNotification(!RelicDataCalculation::IsTopLevel(level) &&
                                          RelicDataCalculation::EnhancePrice(_relic->rare(), level) <=
                                              GameData::currency.shovel);
}

void RelicCell::OnClick() {
    // The relic passed on is null when the type is unlocked but nothing is equipped.
    if (_isRady && openPanel) openPanel(_type, _relic);
}
