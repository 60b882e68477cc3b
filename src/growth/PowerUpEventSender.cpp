// Power announcements around a press of a buy button.
#include "growth/PowerUpEventSender.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "engine/ui/Widget.h"

// Measures what a press changed by comparing total power at pointer down and pointer up, and
// announces a large enough gain.
void PowerUpEventSender::Awake() {
    if (!_button) return;
    _button->onPointerDown += [this](engine::Vec2) { OnPointerDown(); };
    _button->onPointerUp += [this](engine::Vec2) { OnPointerUp(); };
}

void PowerUpEventSender::OnPointerDown() { _curPwr = DataCalculation::TotalPower(); }

void PowerUpEventSender::OnPointerUp() {
    const double now = DataCalculation::TotalPower();
    if (_curPwr <= 0) return; // no press recorded
    // With a threshold of 5, going from 200 to 212 is 6% and is announced; 210 is exactly 5% and
    // is not.
    if ((now - _curPwr) / _curPwr * 100.0 > _precentForShow) EventManager::ChangePower.Raise(now, now - _curPwr);
}
