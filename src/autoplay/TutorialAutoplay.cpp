// Taps through the tutorial's steps as a player would.
#include "autoplay/TutorialAutoplay.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "quests/CoalHintEvent.h"
#include "quests/Hole.h"
#include "quests/TutorialHandler.h"

namespace {
constexpr int kTutorialPointer = 90; // clear of the mouse, real fingers and scripts
}

bool TutorialAutoplay::Teaching() { return GameData::withoutSave || TutorialHandler::starting; }

void TutorialAutoplay::Tick() {
    // _down doubles as "a press is waiting for its release"; without this guard a release would be
    // sent on frames with no press.
    if (!_down) return;
    _pointer.Release(kTutorialPointer, _at);
    _down = false;
}

void TutorialAutoplay::Tap(engine::Vec2 at) {
    // A tap is refused until Tick has released the last one, so presses and releases pair up and
    // taps counts only real presses.
    if (_down) return;
    _at = at;
    _down = true;
    ++taps;
    _pointer.Press(kTutorialPointer, at);
}

bool TutorialAutoplay::Think() {
    if (!Teaching()) return false;
    // The mascot goes first: while it shows, the hole is left alone even if ready.
    if (_refs.mascot && _refs.mascot->showing()) {
        if (_refs.mascot->closeReady()) Tap({270, 480});
    } else if (_refs.hole && _refs.hole->showing() && _refs.hole->ready()) {
        Tap(_refs.hole->rect().center());
    }
    // Also true when nothing was ready to tap.
    return true;
}
