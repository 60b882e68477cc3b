// The mascot's hint: freezes the game, waits out its guard in real time, closes on a tap.
#include "quests/CoalHintEvent.h"

#include "battle/Controll.h"
#include "core/Sounds.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "quests/TextChanger.h"
#include "quests/TutorialHandler.h"

// Shows a tutorial message over a frozen game and lets a tap dismiss it after a short guard.
// SetCoalHint stops time and resets the guard, Update counts it out and reveals the continue text,
// and a click anywhere reaches Close, which restarts time and moves the tutorial on.
void CoalHintEvent::Start() {
    if (!_subs.empty()) return;
    if (Sounds::chooseSound) Sounds::chooseSound->Play("hint");
    _subs.Add(Controll::clickAnyPlaceEvent, [this] { Close(); });
}

bool CoalHintEvent::showing() const { return _shown; }

void CoalHintEvent::SetCoalHint(const std::string& message) {
    // Subscribes to taps if the engine has not yet called Start; a later call returns early, so
    // the tap is not bound twice.
    Start();
    engine::Time::timeScale = 0;
    _shown = true;
    if (_view) _view->SetActive(true);
    if (_message) _message->SetText(message);
    if (_animation) {
        _animation->unscaledTime = true; // it moves while the game stands still
        _animation->Play("start", false);
        _animation->Queue("idle", true, 0);
    }
    if (Sounds::chooseSound) Sounds::chooseSound->Play("hint");
    _isCloseRady = false;
    _shownFor = 0;
    if (_pressToContinue && _pressToContinue->object()) _pressToContinue->object()->SetActive(false);
}

void CoalHintEvent::Update() {
    if (!_shown || _isCloseRady) return;
    // Scaled time stands still at timeScale 0, so a guard counted in it would never end.
    _shownFor += engine::Time::unscaledDeltaTime;
    if (_shownFor < kCloseGuard) return;
    _isCloseRady = true;
    if (_pressToContinue && _pressToContinue->object()) _pressToContinue->object()->SetActive(true);
}

void CoalHintEvent::Close() {
    if (!_shown || !_isCloseRady) return;
    engine::Time::timeScale = 1;
    _isCloseRady = false;
    _shown = false;
    if (_pressToContinue && _pressToContinue->object()) _pressToContinue->object()->SetActive(false);
    if (_view) _view->SetActive(false);
    // Comes last, so that a hint opened from inside this call is not hidden again by the lines
    // above.
    if (_tutorial) _tutorial->CompleteIteration();
}
