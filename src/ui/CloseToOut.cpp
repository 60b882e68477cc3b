// Tap-outside closing.
#include "ui/CloseToOut.h"

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/ui/Widget.h"

// Each enabling starts a timer, and until it fires OnTap and Close do nothing, while CloseButton
// works regardless. Closing here only raises closeEvent; hiding the pop-up is left to its
// subscribers. The timer's callback captures this object, so destruction has to cancel it.
CloseToOut::~CloseToOut() { CancelTimer(); }

void CloseToOut::CancelTimer() {
    if (_timer) engine::Scheduler::Cancel(_timer);
    _timer = 0;
}

engine::ui::Widget* CloseToOut::rect() {
    if (!_rect && object()) _rect = object()->GetComponent<engine::ui::Widget>();
    return _rect;
}

void CloseToOut::OnEnable() {
    _beforeShowEvent.Raise();
    _closeRady = false;
    CancelTimer();
    _timer = engine::Scheduler::After(_delayShowAfter, engine::TimeKind::real, [this] {
        _timer = 0;
        _closeRady = true;
        _afterDelayEvent.Raise();
    });
}

void CloseToOut::OnDisable() {
    CancelTimer();
    _closeRady = false;
}

void CloseToOut::OnTap(engine::Vec2 position) {
    if (!_closeRady || !isActiveAndEnabled()) return;
    engine::ui::Widget* r = rect();
    if (r && r->Contains(position)) return;
    // Dropped before raising, so a second tap, or a handler that calls Close, does not raise the
    // event again.
    _closeRady = false;
    closeEvent.Raise();
}

void CloseToOut::Close() {
    if (!_closeRady) return;
    _closeRady = false;
    closeEvent.Raise();
}

void CloseToOut::CloseButton() {
    _closeRady = false;
    closeEvent.Raise();
}
