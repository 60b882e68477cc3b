// The built-in player's use of the event leaderboard and the exchange, through the event
// screen's buttons: ghost coins beyond what the event shop may want go into pass points
// (they raise the pass and the player's place), all of them in the event's last hours and
// before the claim; once the event is over it claims the tier of its final place.
#pragma once

#include "engine/Behaviour.h"
#include "scene/GhostEventPanels.h"
#include "scene/GhostRankPanels.h"

class GhostRankAutoplay final : public engine::Behaviour {
public:
    scene::GhostEventRefs _ghost;
    scene::GhostRankRefs _rank;
    int _keepForShop = 60;    // ghost coins kept for the event shop while the event runs
    double _lastHours = 6;    // within these hours of the end every coin is exchanged
    float _thinkEvery = 5.0f; // real seconds between looks

    long presses = 0;
    long exchanged = 0; // ghost coins sent
    bool claimed = false;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    bool OpenPage(const char* name);
    void Close();
    void Exchange(int amount);
    void Think();
    float _wait = 0;
};
