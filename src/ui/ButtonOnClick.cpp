// Remote button presses.
#include "ui/ButtonOnClick.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"

// Looks the button up on first use and passes on its click result.
bool ButtonOnClick::OnClick() {
    if (!_button && object()) _button = object()->GetComponent<engine::ui::Button>();
    return _button && _button->Click();
}
