// A button that also raises a tutorial event.
#include "quests/TutorialTriggerButton.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"

// Safe to repeat: _bound is set only once a button is found, so a call that finds none can be
// followed by another.
void TutorialTriggerButton::Bind() {
    if (_bound) return;
    engine::ui::Button* button =
        _button ? _button : (object() ? object()->GetComponent<engine::ui::Button>() : nullptr);
    if (!button) return;
    _bound = true;
    // The name is copied at binding; changing _iteration later has no effect.
    button->onClick += [name = _iteration] { TutorialHandler::tutorEvent.Raise(name); };
}
