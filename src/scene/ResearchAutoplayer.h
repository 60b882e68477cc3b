// The built-in player's research and mastery habits: it collects a finished research at
// once, keeps one running at all times (the cheapest it can start), cuts long ones with the
// daily rewarded skips, and spends every skill point on mastery, each through the buttons.
#pragma once

#include "engine/Behaviour.h"
#include "scene/ResearchPanels.h"

namespace engine::ui {
class Button;
}

class ResearchAutoplayer final : public engine::Behaviour {
public:
    scene::ResearchRefs _refs;
    float _thinkEvery = 0.5f; // real seconds between looks at the screen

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
