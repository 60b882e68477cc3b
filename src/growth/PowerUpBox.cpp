// The power pop-up.
#include "growth/PowerUpBox.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ModalQueue.h"

// Turns power changes into a pop-up that hides itself after _showSeconds. Without a queue a change
// is shown at once; with one, changes add up until the queue gives the panel its turn.
PowerUpBox::~PowerUpBox() {
    // The timer's callback and the queued ones capture this, so both are withdrawn here.
    engine::Scheduler::Cancel(_hide);
    if (_queue) _queue->Forget(_panel);
}

void PowerUpBox::Init() {
    if (_inited) return;
    _inited = true;
    _subs.Add(EventManager::ChangePower, [this](double current, double changed) { ChangePower(current, changed); });
    // The arrow's authored look serves as the gain look, so it is saved before a loss can
    // overwrite it.
    if (_arrow) {
        _greenSprite = _arrow->sprite;
        _greenColor = _arrow->color;
    }
    if (_panel) _panel->SetActive(false);
}

bool PowerUpBox::shown() const { return _panel && _panel->activeSelf(); }

void PowerUpBox::ChangePower(double currentPwr, double changedPwr) {
    if (changedPwr == 0 || shown() || !_panel) return;
    if (!_queue) {
        Show(currentPwr, changedPwr);
        return;
    }
    _waitTotal = currentPwr;
    // A change to 110 by +10, then to 115 by +5, waits as one request and shows 115 with +15.
    _waitChange += changedPwr;
    if (_waiting) return;
    _waiting = true;
    // A passing notice: a reward or the defeat that comes while it shows takes its place.
    _queue->Request(
        _panel,
        [this] {
            // Reset before showing, so that a later change makes a new request and starts its sum
            // from zero.
            _waiting = false;
            const double change = _waitChange;
            _waitChange = 0;
            Show(_waitTotal, change);
        },
        false, [this] { Hide(); });
}

void PowerUpBox::Show(double currentPwr, double changedPwr) {
    if (changedPwr == 0) return;
    _panel->SetActive(true);
    if (_currentText) _currentText->text = MyString::Suffixation(currentPwr);
    const bool gain = changedPwr > 0;
    if (_arrow) {
        _arrow->sprite = gain ? _greenSprite : _redSprite;
        _arrow->color = gain ? _greenColor : _redColor;
    }
    if (_changeText) {
        // The sign is written separately, hence the absolute value.
        _changeText->text = (gain ? "+" : "-") + MyString::Suffixation(std::fabs(changedPwr));
        _changeText->color = gain ? _greenColor : _redColor;
    }
    // The pop-up lives for one play of its "start" track, on scaled time like the track.
    engine::Scheduler::Cancel(_hide);
    _hide = engine::Scheduler::After(_showSeconds, engine::TimeKind::scaled, [this] { Hide(); });
}

void PowerUpBox::Hide() {
    // Hide may come before the timer fires; cancelling keeps the old timer from cutting a later
    // showing short.
    engine::Scheduler::Cancel(_hide);
    _hide = 0;
    if (_panel) _panel->SetActive(false);
}
