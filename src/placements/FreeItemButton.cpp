// A free gift's takes and its buttons.
#include "placements/FreeItemButton.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "ui/NotificationItem.h"

// Ties one saved gift entry to its free button and its ad button. GetFree and WatchComplete both
// update the entry first and then call GetReward, which pays the gems and redraws through SetData.
// An index outside the saved list gives null, which SetData shows as nothing to take.
FreePurchase* FreeItemButton::data() const {
    auto& all = GameData::freePurchase;
    if (_dataIndex < 0 || _dataIndex >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<size_t>(_dataIndex)];
}

void FreeItemButton::Init(RewardAdService* adManager, int /*dataIndex*/) {
    // A second call would add the handlers again, and one finished ad would then pay twice. The
    // index argument is ignored in favour of _dataIndex.
    if (_ready) return;
    _ready = true;
    _ads = adManager;
    if (_ads) _ads->completeEvent += [this](const std::string& id) { WatchComplete(id); };
    if (_freeButton) _freeButton->onClick += [this] { GetFree(); };
    if (_adButton) _adButton->onClick += [this] { WatchAd(); };
    SetData();
}

void FreeItemButton::SetData() {
    FreePurchase* d = data();
    const bool free = d && !d->isBuy;
    if (_freeButton) _freeButton->object()->SetActive(free);
    if (_freeBadge) _freeBadge->SetNotification(free);
    // A hand-edited count beyond the day's allowance reads as the allowance.
    const int32_t left = d ? std::clamp(d->adCount, 0, kAdsPerDay) : 0;
    const int32_t reload = d ? d->reload : 0;
    if (_adBadge) _adBadge->SetNotification(left > 0 && reload <= 0);
    std::string label;
    bool enabled = false;
    // Running out is tested before the cooldown, so the last take shows "0/3" at once. With two
    // left the label is "2/3" and the button works, or the remaining time while reload is above
    // zero.
    if (left <= 0) {
        label = "0/" + std::to_string(kAdsPerDay);
    } else if (reload <= 0) {
        label = std::to_string(left) + "/" + std::to_string(kAdsPerDay);
        enabled = true;
    } else {
        label = MyString::GetMS(reload);
    }
    if (_adButton) _adButton->interactable = enabled;
    if (_adText) _adText->text = label;
}

void FreeItemButton::GetFree() {
    FreePurchase* d = data();
    if (!d || d->isBuy) return;
    if (_freeButton) _freeButton->object()->SetActive(false);
    if (_freeBadge) _freeBadge->Off();
    // Set before GetReward, whose SetData would otherwise show the button again.
    d->isBuy = true;
    GetReward();
}

void FreeItemButton::WatchAd() {
    FreePurchase* d = data();
    if (!_ads || !d || d->adCount <= 0 || d->reload > 0) return;
    _ads->ShowReward(_adId);
}

void FreeItemButton::WatchComplete(const std::string& adId) {
    // The event carries the placement's id, so completions meant for other placements are dropped
    // here.
    if (adId != _adId) return;
    FreePurchase* d = data();
    if (!d) return;
    // A saved count of 50 becomes 3 here and 2 after this take.
    d->adCount = std::clamp(d->adCount, 0, kAdsPerDay);
    if (d->adCount <= 0) return; // no take left today
    d->adCount -= 1;
    d->reload = _reload;
    GetReward();
}

void FreeItemButton::GetReward() {
    ++taken;
    EventManager::AddGems(_rwCount, false);
    EventManager::ShowReward.Raise(_rwSprite, _rwCount);
    SetData();
}
