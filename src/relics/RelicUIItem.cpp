/*
 * Fills one relic slot from the relic it holds and raises ChoseRelic with that relic on selection.
 * SetData stores the pointer first, because the equipped and enhance markers are worked out from
 * it.
 */
#include "relics/RelicUIItem.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "relics/RelicBase.h"
#include "relics/RelicDataCalculation.h"
#include "ui/NotificationItem.h"

void RelicUIItem::SetData(RelicItem* relic) {
    item = relic;
    // A null relic hides the whole slot and leaves its parts as they were.
    object()->SetActive(relic != nullptr);
    if (!relic) return;
    if (_icon) _icon->sprite = relic->icon();
    if (_lock) _lock->SetActive(!RelicBase::Info(relic->index()).isOpen);
    SetNotification(EnumData::CurrencyType::shovel);
    SetEquip();
}

void RelicUIItem::Select() {
    if (_selectFrame) _selectFrame->SetActive(true);
    ChoseRelic.Raise(item);
}

void RelicUIItem::Deselect() {
    if (_selectFrame) _selectFrame->SetActive(false);
}

void RelicUIItem::SetEquip() {
    if (_equipped) _equipped->SetActive(item && RelicBase::Info(item->index()).isEqip);
}

void RelicUIItem::SetNotification(EnumData::CurrencyType type) {
    // Changes of other currencies leave the marker as it is, since only shovels pay for enhancing.
    if (type != EnumData::CurrencyType::shovel || !_notification) return;
    bool on = false;
    if (item) {
        const RelicInfo& info = RelicBase::Info(item->index());
        const int level = RelicBase::SavedLevel(item->index());
        // Holding exactly the price is enough: a price of 30 with 30 shovels lights the marker.
        on = info.isOpen && !RelicDataCalculation::IsTopLevel(level) &&
             RelicDataCalculation::EnhancePrice(item->rare(), level) <= GameData::currency.shovel;
    }
    _notification->SetNotification(on);
}
