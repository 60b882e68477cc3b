// The built-in player's tutorial habit: while a step shows, it taps the mascot once its
// "Tap to continue" shows, and taps inside the hole once the hole has settled, through the
// pointer a player's finger uses. The other habits wait while a block runs.
#pragma once

#include "engine/ui/Pointer.h"
#include "scene/TutorialPanels.h"

class TutorialAutoplay {
public:
    scene::TutorialRefs _refs;
    long taps = 0;

    // True while a tutorial block runs: the rest of the built-in player waits.
    static bool Teaching();
    // One look at the screen; true when a block runs.
    bool Think();
    // Every frame: a tap is let go on the frame after its press.
    void Tick();

private:
    void Tap(engine::Vec2 at);
    engine::ui::Pointer _pointer;
    bool _down = false;
    engine::Vec2 _at;
};
