// The built-in player's research and mastery habits: it collects a finished research at
// once, keeps one running at all times (the cheapest it can start), cuts long ones with the
// daily rewarded skips, and spends every skill point on mastery, each through the buttons.
#pragma once

#include "engine/Behaviour.h"
#include "scene/ResearchPanels.h"

namespace engine::ui {
class Button;
}

class ResearchAutoplay final : public engine::Behaviour {
public:
    scene::ResearchRefs _refs;
    // Real seconds between looks at the screen: research steps last minutes, so a look every
    // few seconds loses nothing.
    float _thinkEvery = 2.0f;

    long presses = 0;
    long researchStarted = 0;
    long skipsWatched = 0;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    void Think();
    void KeepResearching();
    void SpendSkillPoints();
    float _wait = 0;
};
