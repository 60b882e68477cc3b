// A research node's look follows the saved levels and the running research.
#include "research/ResearchObject.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "research/ResearchInfo.h"
#include "research/ResearchManager.h"
#include "ui/NotificationItem.h"

// Paints one node of the tree from the manager's saved state and passes clicks on to the info
// panel. Init wires the button once; SetStatus repaints the node whenever a research starts or is
// collected and ends with SetNotification, which firefly changes also call by itself. The node
// needs _manager set and _item inside _itemBase, because item() indexes without a check. SetBadge
// switches a plain object directly and goes through NotificationItem where there is one.
void SetBadge(engine::Object* badge, bool on) {
    if (!badge) return;
    if (auto* n = badge->GetComponent<NotificationItem>())
        n->SetNotification(on);
    else
        badge->SetActive(on);
}

const ResearchItem& ResearchObject::item() const { return _manager->_itemBase[static_cast<size_t>(_item)]; }

bool ResearchObject::CheckIsRady() const { return _manager->IsReady(_item); }
bool ResearchObject::CheckIsFull() const { return _manager->IsFull(_item); }

void ResearchObject::Init() {
    if (_icon) _icon->sprite = item()._icon;
    if (_button)
        _button->onClick += [this] {
            if (_info) _info->SetData(this);
        };
    SetStatus();
    const int cur = _manager->running();
    // The info panel opens on the running research, or on the first node when none runs.
    if (_info && (cur == _item || (cur < 0 && _item == 0))) _info->SetData(this);
}

void ResearchObject::SetStatus() {
    const int running = _manager->running();
    // Hidden first and shown again below only for a completed node.
    if (_completeImage) _completeImage->SetActive(false);
    // While a step runs its node stays selected; no other can be chosen.
    if (_button) _button->interactable = running < 0;
    if (_inProcess) _inProcess->SetActive(running == _item);
    const int steps = item().steps();
    // The cast keeps the division from dropping the fraction: 2 of 5 steps fill 0.4.
    if (_progressBar) _progressBar->SetFill(steps > 0 ? static_cast<float>(_manager->LevelOf(_item)) / steps : 0);
    const bool ready = CheckIsRady();
    if (_back) _back->sprite = ready ? item()._back : _lockedBack;
    if (_progressBar) _progressBar->object()->SetActive(ready);
    // Frame and connectors are only switched on here, as a completed research stays complete.
    if (ready && CheckIsFull()) {
        if (_completeImage) _completeImage->SetActive(true);
        if (_selectFrame) _selectFrame->SetActive(true);
        for (LineData& l : _lines)
            if (l.line) l.line->sprite = l.radyLine;
    }
    SetNotification();
}

void ResearchObject::OnSelect(bool isSelect) {
    // A completed node keeps its frame when the selection moves away.
    if (_selectFrame) _selectFrame->SetActive(isSelect || CheckIsFull());
    object()->localScale = isSelect ? engine::Vec2{1.15f, 1.15f} : engine::Vec2{1, 1};
}

void ResearchObject::SetNotification() {
    if (!_notification) return;
    // The same conditions as ResearchManager::CanStart, so badge and start agree.
    _notification->SetActive(_manager->running() < 0 && CheckIsRady() && !CheckIsFull() &&
                             FireflyHeld() >= _manager->PriceOf(_item));
}
