// A milestone reward's states and its claim.
#include "scoreevent/EventRewardUIItem.h"

#include "analytics/GameAnalitic.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NotificationItem.h"

namespace scoreevent {

// Run this once per item, because each call adds another click handler to the button. The item
// starts locked with its button off, so code that restores a saved state must call SetUnlock and
// SetReceived after this, or Init would cover what they show.
void EventRewardUIItem::Init(int index) {
    _index = index;
    if (_icon) _icon->sprite = _reward.icon();
    if (_nameText) _nameText->SetText(_reward._rwName());
    if (_countText) _countText->SetText("x" + MyString::Suffixation(_count));
    if (_button) {
        _button->onClick += [this] { ReceiveReward(); };
        _button->interactable = false;
    }
    if (_rays) _rays->SetActive(false);
    if (_receivedMark) _receivedMark->SetActive(false);
    if (_lock) _lock->SetActive(true);
}

// For a reward already taken, only the flag and the lock change; the button, rays and notification
// stay as SetReceived left them.
void EventRewardUIItem::SetUnlock() {
    _unlocked = true;
    if (_lock) _lock->SetActive(false);
    if (_received) return;
    if (_button) _button->interactable = true;
    if (_rays) _rays->SetActive(true);
    if (_notification) _notification->SetNotification(true);
}

void EventRewardUIItem::SetReceived() {
    _received = true;
    if (_receivedMark) _receivedMark->SetActive(true);
    if (_button) _button->interactable = false;
    if (_rays) _rays->SetActive(false);
    if (_notification) _notification->SetNotification(false);
}

void EventRewardUIItem::ReceiveReward() {
    // Claimed once, and only once reached.
    if (_received || !_unlocked) return;
    _reward.GetReward(_count);
    SetReceived();
    // Raised after SetReceived, so a listener already finds received() true.
    getRwEvent.Raise(_index);
    GameAnalitic::RockStarEvent(_index);
}

} // namespace scoreevent
