// The built-in player's hero habits, through the Heroes tab's buttons: it recruits every
// hero it can have for free (by level or by video), chooses the strongest unlocked hero,
// spends every power gem on the active hero, and closes the level-up pop-up.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
}
class HeroItem;
class HeroManager;
class MultiCloser;
namespace engine::ui {
class Button;
}

class HeroAutoplay final : public engine::Behaviour {
public:
    HeroManager* _manager = nullptr; // its buttons are the ones pressed
    MultiCloser* _tab = nullptr;
    float _thinkEvery = 3.0f; // real seconds between looks

    long presses = 0;
    long recruited = 0;
    long gemsSpent = 0;
    long heroChanges = 0;

    void Update() override;
    // What the active hero adds to a fight: its hero skill's damage per second, as a share
    // of the hero's damage, once the skill level is reached (perks count for every hero).
    static double Strength(const HeroItem& hero);

private:
    bool Press(engine::ui::Button* b);
    bool OpenTab();
    void Think();
    float _wait = 0;
};

namespace autoplay {
// The hero player on `managers` for the manager and the tab of the Heroes tab.
HeroAutoplay* AddHeroAutoplay(engine::Object& managers, HeroManager* manager, MultiCloser* tab);
} // namespace autoplay
