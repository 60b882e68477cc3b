// Tooltips shown while an activator is pressed.
#include "ui/TooltipActivator.h"

#include "engine/Object.h"
#include "ui/SceneLife.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

// Shows a tooltip on pointer down and hides it on release, on a timeout or when the activator is
// disabled. Start subscribes to the pressed widget, and OnDestroy drops those subscriptions
// because their callbacks capture this. Show may move the tooltip to a canvas, and Hide brings it
// back under the activator, so the move happens only while the tree is live. _showing gates the
// countdown in Update.
void TooltipActivator::Start() {
    if (!_widget) _widget = object()->GetComponent<engine::ui::Widget>();
    if (_widget && !_downSub) {
        _downSub = _widget->onPointerDown.Subscribe([this](engine::Vec2) { OnPointerDown(); });
        _upSub = _widget->onPointerUp.Subscribe([this](engine::Vec2) { OnPointerUp(); });
    }
}

void TooltipActivator::OnDestroy() {
    // Hidden where it is: moving objects while the tree is torn down is not safe.
    if (_tooltipe && _showing) _tooltipe->SetActive(false);
    _showing = false;
    if (_widget && _downSub) {
        _widget->onPointerDown.Unsubscribe(_downSub);
        _widget->onPointerUp.Unsubscribe(_upSub);
    }
    _downSub = _upSub = 0;
}

void TooltipActivator::OnDisable() {
    // Hide could reparent the tooltip, so in a tree being torn down it is only made inactive.
    if (!SceneLife::Live(object())) {
        if (_tooltipe && _showing) _tooltipe->SetActive(false);
        _showing = false;
        return;
    }
    Hide();
}

void TooltipActivator::OnPointerDown() {
    Show();
    // Each press starts the full countdown again, even if the tooltip is already up.
    _curDelay = _delay;
}

void TooltipActivator::OnPointerUp() {
    // Without _holdActive a release changes nothing, and the tooltip stays until its delay runs
    // out or the activator is disabled.
    if (_holdActive) Hide();
}

void TooltipActivator::Update() {
    // A zero or negative _delay means no timeout. With a delay of 1 and frames of 0.25 seconds,
    // the fourth update hides the tooltip.
    if (!_showing || _delay <= 0) return;
    _curDelay -= engine::Time::deltaTime;
    if (_curDelay <= 0) Hide();
}

void TooltipActivator::Show() {
    if (!_tooltipe) return;
    _showing = true;
    if (_onTopEverything) {
        // Lifted out of any clipping list or panel, drawn over everything.
        engine::Object* canvas = _canvas ? _canvas : object()->root();
        _tooltipe->SetParent(canvas, -1, true);
    } else if (_tooltipe->parent() != object()) {
        _tooltipe->SetParent(object(), -1, true);
    }
    // Done after the reparenting, so that the move cannot undo the alignment.
    if (_alignPosition) _tooltipe->SetPosition(object()->position());
    _tooltipe->SetActive(true);
}

void TooltipActivator::Hide() {
    if (!_tooltipe) return;
    _showing = false;
    _tooltipe->SetActive(false);
    if (_onTopEverything && _tooltipe->parent() != object()) _tooltipe->SetParent(object(), -1, true);
}

void TooltipActivator::SetToolTypeText(const std::string& text) {
    if (_descriptionText) _descriptionText->SetText(text);
}
