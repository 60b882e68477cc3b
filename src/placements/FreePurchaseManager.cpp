// The free gifts' saved entries, daily refill and cooldowns.
#include "placements/FreePurchaseManager.h"

#include <algorithm>

#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "placements/FreeItemButton.h"

void FreePurchaseManager::Init() {
    if (_ready) return;
    _ready = true;
    if (_clock) {
        _clock->everySecondEvent += [this] { SetItemsData(); };
        _clock->dayInGameEvent += [this] { NewDay(); };
    }
    // One entry per gift; a save from a shorter row keeps its entries.
    size_t need = 0;
    for (FreeItemButton* item : _items)
        if (item->_dataIndex >= 0) need = std::max(need, static_cast<size_t>(item->_dataIndex) + 1);
    if (GameData::freePurchase.size() < need) GameData::freePurchase.resize(need);
    // A damaged entry waits at most its gift's cooldown and holds at most the day's takes.
    for (FreeItemButton* item : _items)
        if (FreePurchase* d = item->data()) {
            d->adCount = std::clamp(d->adCount, 0, FreeItemButton::kAdsPerDay);
            d->reload = std::clamp(d->reload, 0, std::max(0, item->_reload));
        }
    for (FreeItemButton* item : _items) item->Init(_adService, item->_dataIndex);
}

void FreePurchaseManager::NewDay() {
    for (FreePurchase& p : GameData::freePurchase) {
        p.isBuy = false;
        p.adCount = FreeItemButton::kAdsPerDay;
        p.reload = 0;
    }
    SetItemsData();
}

void FreePurchaseManager::SetItemsData() {
    for (FreeItemButton* item : _items) {
        if (FreePurchase* d = item->data(); d && d->reload > 0) d->reload -= 1;
        item->SetData();
    }
}
