// The built-in player's use of summoning and equipment, through the same buttons a person
// presses: every advertisement summon when it is ready, the 35-copy batch whenever the gems
// allow (the cheapest copies), the best weapon and armour worn, free pet and skill slots
// filled with the rarest owned items, and enhance-all on every kind.
#pragma once

#include <functional>

#include "scene/SummonPanels.h"

namespace engine::ui {
class Button;
}

class SummonAutoplay {
public:
    using Press = std::function<bool(engine::ui::Button*)>;

    scene::SummonRefs _refs; // empty: the scene has no summoning
    float _gearEvery = 20;   // real seconds between visits to the Gear tab
    int _batchesPerLook = 2; // a huge gem balance is spent over many looks

    // Called at each of the player's looks at the screen, with the seconds since the last.
    void Think(float dt, const Press& press);

    long adSummons = 0;
    long paidSummons = 0;

private:
    void OpenTab(MultiCloser* tab);
    void CloseReveal(const Press& press);
    void VisitGear(const Press& press);
    float _sinceGear = 0;
};
