// The score event's autoplay policy.
#include "autoplay/ScoreEventAutoplay.h"

#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "scoreevent/EventRewardUIItem.h"

bool ScoreEventAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void ScoreEventAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

// Checked before anything is opened, so the panel does not open for nothing. For the bonus only
// interactable is read, not whether the button is on screen, as Think opens the panel afterwards.
bool ScoreEventAutoplay::SomethingReady() const {
    if (_refs.bonusButton && _refs.bonusButton->interactable) return true;
    for (const scoreevent::EventRewardUIItem* r : _refs.rewards)
        if (r && r->unlocked() && !r->received()) return true;
    return false;
}

void ScoreEventAutoplay::Think() {
    if (!SomethingReady() || !Press(_refs.openButton)) return;
    // Bonuses and claims count only clicks that report success, while presses counts each click
    // made through Press.
    if (Press(_refs.bonusButton)) ++bonuses;
    for (scoreevent::EventRewardUIItem* r : _refs.rewards)
        if (r && Press(r->_button)) ++claims;
    Press(_refs.close);
}
