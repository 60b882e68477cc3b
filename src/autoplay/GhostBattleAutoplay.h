// The built-in player's ghost event battle: once the event is open and the day's level
// waits, it opens the event screen, chooses that level, equips the wide lantern, and
// defends the shrine by tapping the ghost nearest the shrine on a person's rhythm, with the
// power hit whenever it is charged; it takes the result and closes the screen. A lost night
// is tried again a while later.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"
#include "engine/ui/Pointer.h"
#include "scene/GhostEventPanels.h"

namespace engine {
class Object;
}

class GhostBattleAutoplay final : public engine::Behaviour {
public:
    scene::GhostEventRefs _refs;
    float _thinkEvery = 0.5f; // real seconds between looks while no night runs
    float _retryAfter = 600;  // real seconds before a lost night is tried again
    float _tapEvery = 0.3f;   // a person's pace of taps, with a little play around it

    long presses = 0;
    long taps = 0;
    long nights = 0;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    bool Wants() const;
    void Begin();
    void Fight(float dt);
    void TapAt(engine::Vec2 p);

    engine::ui::Pointer _pointer;
    float _wait = 0;
    float _tapWait = 0;
    float _sinceLoss = 1e9f;
    int _rhythm = 0;
    bool _down = false;
    bool _playing = false;
    bool _lastNightWon = false; // this run: nothing more to play
    engine::Vec2 _at;
};

namespace autoplay {
// The built-in player's event battle, on `managers`, pressing the widgets of `refs`.
GhostBattleAutoplay* AddGhostBattleAutoplay(engine::Object& managers, const scene::GhostEventRefs& refs);
} // namespace autoplay
