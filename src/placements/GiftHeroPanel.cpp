// The gift hero's claim.
#include "placements/GiftHeroPanel.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/NotificationItem.h"

// An index outside the hero list counts as not owned. The sign test comes first, so a negative
// index is never cast to a huge unsigned one.
bool GiftHeroPanel::owned() const {
    const auto& heroes = GameData::heroes();
    return _heroIndex >= 0 && static_cast<size_t>(_heroIndex) < heroes.size() &&
           heroes[static_cast<size_t>(_heroIndex)].isOpen;
}

void GiftHeroPanel::SetReceivedRady() {
    // Handlers are bound on the first call alone, so a later call refreshes the panel without
    // making one press claim twice.
    if (!_ready) {
        _ready = true;
        if (_receiveButton) _receiveButton->onClick += [this] { ReceiveHero(); };
        // A hero that joins some other way takes the gift with it.
        _subs.Add(EventManager::OpenHero, [this](int index) {
            if (index == _heroIndex) HideItems();
        });
    }
    if (owned()) {
        HideItems();
        return;
    }
    if (_notification) _notification->On();
    if (_receiveButton) _receiveButton->object()->SetActive(true);
}

void GiftHeroPanel::ReceiveHero() {
    // The hero may have joined since the panel was set up, so ownership is tested again before
    // anything is counted or added.
    if (owned()) {
        HideItems();
        return;
    }
    if (_notification) _notification->Off();
    ++received;
    EventManager::AddHero(_heroIndex);
    HideItems();
}

void GiftHeroPanel::HideItems() {
    if (_notification) _notification->Off();
    for (engine::Object* item : _giftItems)
        if (item) item->SetActive(false);
    if (_receiveButton) _receiveButton->object()->SetActive(false);
}
