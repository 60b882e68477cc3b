// The built-in player's use of the score event, through its buttons: it takes the event's
// own bonus whenever it is ready and claims every reached milestone.
#pragma once

#include "engine/Behaviour.h"
#include "scene/ScoreEventPanels.h"

class ScoreEventAutoplay final : public engine::Behaviour {
public:
    scene::ScoreEventRefs _refs;
    float _thinkEvery = 5.0f; // real seconds between looks

    long presses = 0;
    long bonuses = 0;
    long claims = 0;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    bool SomethingReady() const;
    void Think();
    float _wait = 0;
};
