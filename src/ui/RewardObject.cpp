// Reward slots.
#include "ui/RewardObject.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RewardObject::Start() {
    if (_item) SetReward(*_item, _rwCount);
}

void RewardObject::SetReward(const RewardItem& item, int count) {
    object()->SetActive(true);
    if (_back) {
        const std::string& back = item.back();
        _back->object()->SetActive(!back.empty());
        _back->sprite = back;
    }
    if (_icon) _icon->sprite = item.icon();
    // A hero joins once: the slot names him instead of counting.
    if (_countText) _countText->SetText(item._isHero() ? item._rwName() : std::to_string(count));
}
