// Touches to battlefield events.
#include "battle/Controll.h"

#include "engine/Input.h"
#include "engine/Time.h"

// Turns the first frame of each touch into static events; the battlefield tap events come first
// and need a running game and a touch off the UI.
void Controll::Update() {
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase != engine::TouchPhase::began) continue;
        if (!t.overUi && engine::Time::timeScale != 0) {
            clickEven.Raise();
            getOutUiPositionEvent.Raise(t.position);
        }
        clickAnyPlaceEvent.Raise();
        getPositionEvent.Raise(t.position);
    }
}

// Clears the static handlers, which can outlive the Controll object.
void Controll::Reset() {
    clickEven.Clear();
    clickAnyPlaceEvent.Clear();
    getPositionEvent.Clear();
    getOutUiPositionEvent.Clear();
}
