// A threshold reward tile.
#include "ghostevent/PointRewardItem.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ghostevent {

namespace {
// Takes a reward tile from locked to ready to received. Init sets the threshold and locks the
// tile, SetPoints unlocks it once the points reach that threshold, and a press pays the reward and
// closes it.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void PointRewardItem::Init(bool isReceved, int needPoints, int pointGrade) {
    _needPoints = needPoints;
    // The grade divides in SetPoints, so it is at least 1.
    _pointGrade = std::max(1, pointGrade);
    _isReceived = isReceved;
    _ready = false;
    if (_icon) _icon->sprite = _reward.icon();
    if (_countText) _countText->SetText("x" + std::to_string(_rwCount));
    // Init may run again for another step; the handler is added once.
    if (!_wired && _button) _button->onClick += [this] { GetReward(); };
    _wired = true;
    if (_button) _button->interactable = false;
    Show(_rays, false);
    Show(_lock, true);
    Show(_check, isReceved);
}

void PointRewardItem::SetPoints(int curPoints) {
    if (_pointsText) _pointsText->SetText(std::to_string(curPoints) + "/" + std::to_string(_needPoints));
    // The step starts at needPoints - pointGrade: with 30 and 10, 25 points give 5 and a fill of
    // 0.5, and 15 points give 0. The sum is 64-bit so that it cannot overflow.
    const long long within = std::max(0LL, static_cast<long long>(_pointGrade) + curPoints - _needPoints);
    _barFill = static_cast<float>(within) / static_cast<float>(_pointGrade);
    if (_bar) _bar->SetFill(_barFill);
    if (curPoints >= _needPoints && !_isReceived) {
        _ready = true;
        Show(_lock, false);
        Show(_rays, true);
        if (_button) _button->interactable = true;
    }
}

void PointRewardItem::GetReward() {
    // One claim per step, whatever presses the button twice in a frame.
    if (!_ready || _isReceived) return;
    _reward.GetReward(_rwCount);
    // Closed before the event is raised, so listeners already see isReceived() true.
    SetReceived();
    clickEvent.Raise();
}

void PointRewardItem::SetReceived() {
    _isReceived = true;
    _ready = false;
    Show(_check, true);
    Show(_lock, true);
    Show(_rays, false);
    if (_button) _button->interactable = false;
}

} // namespace ghostevent
