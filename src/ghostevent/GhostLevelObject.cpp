// A level button of the event battle.
#include "ghostevent/GhostLevelObject.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostLevelManager.h"

namespace ghostevent {

// Keeps one level button's number, lock and highlight, each set separately. A click goes to the
// manager's SelectLevel, which calls Select back on the old and the new button.
void GhostLevelObject::SetLevel(int level) {
    _level = level;
    if (_levelText) _levelText->SetText(std::to_string(level + 1));
    if (_button && !_wired) {
        _wired = true;
        _button->onClick += [this] {
            if (_manager) _manager->SelectLevel(_level);
        };
    }
}

void GhostLevelObject::SetOpen(bool isOpen) {
    _open = isOpen;
    if (_lock) _lock->SetActive(!isOpen);
    if (_button) _button->interactable = isOpen;
}

void GhostLevelObject::Select(bool isSelect) {
    if (_button) _button->sprite = isSelect ? _selectSprite : _normalSprite;
    if (!object()) return;
    // Grown about its middle: the button's corner moves out by the growth's half.
    if (!_homeTaken) {
        // Read on the first Select only; a later reading could include the shift below, and the
        // button would drift.
        _home = object()->localPosition;
        _homeTaken = true;
    }
    const float k = isSelect ? kSelectedScale : 1.0f;
    const engine::Vec2 size = _button ? _button->size : engine::Vec2{};
    object()->localScale = {k, k};
    // At scale 1.15 a width of 200 shifts the corner by 200 * 0.15 / 2 = 15; at scale 1 the shift
    // is 0.
    object()->localPosition = _home - size * ((k - 1) / 2);
}

} // namespace ghostevent
