// A mastery node's look follows its level and its prerequisites.
#include "research/MasteryObject.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/MasteryInfo.h"
#include "research/MasteryManager.h"

// Draws a tree node from the manager's answers about its item. Init hooks the node to its
// prerequisites' fullEvent and to the manager's resetEvent, and both lead back to SetData, which
// redraws the node and raises its own fullEvent when the item is maxed.
const MasteryItem& MasteryObject::item() const { return _manager->_base[static_cast<size_t>(_item)]; }

bool MasteryObject::CheckIsRady() const { return _manager->IsReady(_item); }
bool MasteryObject::isFull() const { return _manager->IsFull(_item); }

void MasteryObject::Init() {
    if (_button)
        _button->onClick += [this] {
            if (_info) _info->SetData(this);
        };
    for (MasteryObject* need : _needItem) need->fullEvent += [this] { SetData(); };
    _manager->resetEvent += [this] { SetData(); };
    SetData();
    // Compares addresses, which works because both sides refer to elements of the manager's _base.
    if (_info && _manager->GetCurItem() == &item()) _info->SetData(this);
}

void MasteryObject::SetData() {
    const MasteryItem& it = item();
    const bool ready = CheckIsRady();
    const int level = _manager->LevelOf(_item);
    if (_icon) _icon->sprite = ready ? it._icon : it._inactiveIcon;
    if (_back) _back->sprite = ready ? it._back : _inactiveBack;
    // The casts keep the fraction: level 3 of 5 fills 0.6, where integer division would give 0.
    if (_levelBar) _levelBar->SetFill(static_cast<float>(level) / static_cast<float>(it._lvCount));
    if (_levelText) _levelText->text = std::to_string(level) + "/" + std::to_string(it._lvCount);
    const bool full = isFull();
    if (_maxMarker) _maxMarker->SetActive(full);
    for (LineData& l : _line)
        if (l.line) l.line->sprite = full ? l.radyLine : "line";
    SetNotification();
    // Dependent nodes redraw inside this call and may raise their own event, so _needItem links
    // must not form a loop.
    if (full) fullEvent.Raise();
}

void MasteryObject::SetNotification() {
    if (_notification) _notification->SetActive(_manager->CanEnhance(_item));
}

void MasteryObject::Select(bool isSelect) {
    if (_selectFrame) _selectFrame->SetActive(isSelect);
    object()->localScale = isSelect ? engine::Vec2{1.15f, 1.15f} : engine::Vec2{1, 1};
}
