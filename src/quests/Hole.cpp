// The tutorial's spotlight: the hole's glide onto its target and the taps it lets through.
#include "quests/Hole.h"

#include <algorithm>
#include <cmath>

#include "battle/Controll.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "quests/CutOutMaskUI.h"

namespace {

// The widget that gives the target its place: its own (a button first), else the first
// one of its parts (a row's back).
engine::ui::Widget* FirstWidget(const engine::Object& o) {
    engine::ui::Widget* any = nullptr;
    for (auto& b : o.behaviours()) {
        auto* w = dynamic_cast<engine::ui::Widget*>(b.get());
        if (!w) continue;
        if (dynamic_cast<engine::ui::Button*>(w)) return w;
        if (!any) any = w;
    }
    if (any) return any;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (engine::ui::Widget* w = FirstWidget(*o.child(i))) return w;
    return nullptr;
}

} // namespace

bool Hole::CanPress(const engine::Object* target, std::string& why) {
    if (!target) {
        why = "no target";
        return false;
    }
    if (!target->activeInHierarchy()) {
        why = "hidden";
        return false;
    }
    engine::ui::Widget* w = FirstWidget(*target);
    if (auto* b = target->GetComponent<engine::ui::Button>(); b && (!b->interactable || !b->enabled())) {
        why = "disabled";
        return false;
    }
    if (!w) return true; // a point of the battlefield: nothing can lie over it
    const engine::Rect r = engine::ui::Pointer::VisibleRect(*w);
    engine::ui::Pointer pointer(const_cast<engine::Object*>(target)->root());
    engine::ui::Widget* taker = pointer.Target(r.center());
    // What takes a press there must be the target, a part of it, or what holds it (its list
    // or panel); anything else lies over it.
    const engine::Object* at = taker ? taker->object() : nullptr;
    if (at && at != target && !at->IsDescendantOf(target) && !target->IsDescendantOf(at)) {
        why = "covered by " + at->name();
        return false;
    }
    return true;
}

void Hole::Start() {
    if (_started) return;
    _started = true;
    if (_holeImage) _startPosition = engine::ui::Pointer::VisibleRect(*_holeImage).center();
    _position = _startPosition;
    newRect = {kStartSize, kStartSize};
    _stepCounter = 1;
    _subs.Add(Controll::getPositionEvent, [this](engine::Vec2 p) { ClickInHole(p); });
}

bool Hole::showing() const { return _back && _back->activeSelf(); }

engine::Rect Hole::rect() const {
    return {_position.x - newRect.x / 2, _position.y - newRect.y / 2, newRect.x, newRect.y};
}

void Hole::SetNewHolePosition(const TutorialHandler::tData& step) {
    Start();
    engine::Time::timeScale = 0;
    if (_back) _back->SetActive(true);
    _tData = step;
    _isRady = false;
    _target = step.lookObject;
    engine::ui::Widget* w = _target ? FirstWidget(*_target) : nullptr;
    // Widgets sit on the canvas; a battlefield object's position is its point on the screen.
    const engine::Rect target = w ? engine::ui::Pointer::VisibleRect(*w) : engine::Rect{};
    _endPosition = w ? target.center() : (_target ? _target->position() : _startPosition);
    _stepCounter = 0;
    _position = _startPosition;
    newRect = {kStartSize, kStartSize};
    _isFinger = step.finger;
    if (_finger) _finger->SetActive(_isFinger);
    if (step.isCustomHole && w) {
        _targetSize = {target.w + kCustomMargin, target.h + kCustomMargin};
        if (_holeImage) _holeImage->sprite = _customHole;
    } else {
        _targetSize = kStandardSize;
        if (_holeImage) _holeImage->sprite = _standardHole;
    }
    _targetButton = _target ? _target->GetComponent<engine::ui::Button>() : nullptr;
    Place();
}

void Hole::Update() {
    if (_stepCounter >= 1 || !showing()) return;
    const float s = std::clamp(_stepCounter, 0.0f, 1.0f);
    _position = _position + (_endPosition - _position) * s;
    newRect = newRect + (_targetSize - newRect) * s;
    _stepCounter += engine::Time::unscaledDeltaTime * _speedAnimation;
    // The glide ends exactly on the target, however the frames fell.
    if (_stepCounter >= 1) {
        _position = _endPosition;
        newRect = _targetSize;
    }
    if (_stepCounter >= 0.5f) _isRady = true;
    Place();
}

void Hole::Place() {
    const engine::Rect r = rect();
    if (_holeImage && _holeImage->object()) {
        _holeImage->object()->SetPosition({r.x, r.y});
        _holeImage->size = {r.w, r.h};
    }
    if (_mask) _mask->SetHole(r);
    // The finger points at the hole's lower right corner.
    if (_finger) _finger->SetPosition({r.x + r.w * 0.7f, r.y + r.h * 0.7f});
}

void Hole::ClickInHole(engine::Vec2 screenPosition) {
    if (!_isRady || !showing()) return;
    if (_isFinger) {
        if (!rect().Contains(screenPosition)) return;
        engine::ui::Button* button = _targetButton;
        engine::Object* target = _target;
        Close();
        if (button)
            button->Click();
        else if (target)
            Controll::getOutUiPositionEvent.Raise(screenPosition);
        if (_handler) _handler->CompleteIteration();
        return;
    }
    Close();
    if (_handler) _handler->CompleteIteration();
}

void Hole::Close() {
    engine::Time::timeScale = 1;
    _isRady = false;
    _stepCounter = 1;
    if (_finger) _finger->SetActive(false);
    if (_back) _back->SetActive(false);
}
