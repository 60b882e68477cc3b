// The event pass's repeatable extra reward.
#include "ghostevent/GhostBPExtraRewardItem.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

namespace {
// The points past the last level, less those the rewards already taken stood for; wide, so
// that a saved count near the top of the range cannot overflow.
int64_t Surplus(int64_t start, int64_t step) {
    const auto& bp = GameData::gEData()->bpData;
    // Without a record the result is the same as for zero points. With a start of 0 or more it
    // stays below one step, so ready() is false and GetReward never touches the missing record.
    if (!bp) return -start;
    return static_cast<int64_t>(bp->bpCoins) - start - step * bp->recevedExtra;
}
} // namespace

void GhostBPExtraRewardItem::SetData(int maxRwCount, int countForlvlUp, int startCount) {
    _max = maxRwCount;
    // At least 1, because the step divides the bar's fill, and GetReward's loop ends only if each
    // reward lowers the surplus.
    _step = std::max(1, countForlvlUp);
    _start = startCount;
    // The button must be set before the first SetData: `_wired` goes up either way, and later
    // calls only update the numbers.
    if (!_wired && _button) _button->onClick += [this] { GetReward(); };
    _wired = true;
}

bool GhostBPExtraRewardItem::ready() const { return Surplus(_start, _step) >= _step; }

void GhostBPExtraRewardItem::SetUI() {
    const auto& bp = GameData::gEData()->bpData;
    const int32_t taken = bp ? bp->recevedExtra : 0;
    const int64_t surplus = Surplus(_start, _step);
    if (_remainingText)
        _remainingText->SetText("(" + std::to_string(SafeMath::Sub(_max, taken)) + "/" + std::to_string(_max) + ")");
    _barFill = static_cast<float>(surplus) / static_cast<float>(_step);
    if (_bar) _bar->SetFill(_barFill);
    if (_barText) _barText->SetText(std::to_string(std::max<int64_t>(0, surplus)) + "/" + std::to_string(_step));
    const bool on = ready();
    if (_button) _button->interactable = on;
    if (_notification) _notification->SetNotification(on);
}

void GhostBPExtraRewardItem::GetReward() {
    // Takes all that is due in one press. With a start of 900, a step of 100 and 1250 points, the
    // surplus runs 350, 250, 150, 50: three rewards, and 50 points carry over.
    while (ready()) {
        _reward.GetReward(1);
        SafeMath::Increment(GameData::gEData()->bpData->recevedExtra);
        ++claimed;
    }
    SetUI();
}

void GhostBPExtraRewardItem::Activate(bool isActive) { object()->SetActive(isActive); }

} // namespace ghostevent
