// A press of the built-in player: what a player's finger could do to a button, counted.
#pragma once

#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace autoplay {

// Shown and enabled: a button a player could press now.
inline bool Pressable(const engine::ui::Button* b) { return b && b->object()->activeInHierarchy() && b->interactable; }

// Presses `b` if a player could, counting the press in `presses`; answers what the click did.
inline bool Press(engine::ui::Button* b, long& presses) {
    if (!Pressable(b)) return false;
    ++presses;
    return b->Click();
}

} // namespace autoplay
