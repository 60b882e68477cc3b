// The built-in player's relics: when a search is affordable, an enhance is in reach or a
// type has no relic on, it opens the relic screen from its button, searches while the
// shovels last, equips the rarest found relic of each type, enhances the relic that gives
// the most owned bonus per shovel, and closes the screen again.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "scene/RelicPanels.h"

class MultiCloser;
class RelicItem;

class RelicAutoplay final : public engine::Behaviour {
public:
    scene::RelicRefs _refs;
    MultiCloser* _tab = nullptr; // the tab that holds the entry button
    float _thinkEvery = 2;       // real seconds between looks
    int _enhancesPerLook = 40;

    long presses = 0;
    long searches = 0;
    long enhances = 0;
    long equips = 0;

    void Update() override;
    // The found relic below its top level whose next level adds the most owned bonus per
    // shovel among those the held shovels pay for; null when none.
    RelicItem* BestEnhance() const;
    // The rarest found relic of the type, when it is not the equipped one; null otherwise.
    RelicItem* BetterEquip(int type) const;

private:
    bool Press(engine::ui::Button* b);
    bool WantsScreen() const;
    void Think();
    // Opens the type's panel on `relic`'s slot.
    bool Show(const RelicItem& relic);
    float _wait = 0;
};

namespace autoplay {
// The built-in player's relics on `managers`, opening `tab` to reach the entry button.
RelicAutoplay* AddRelicAutoplay(engine::Object& managers, const scene::RelicRefs& refs, MultiCloser* tab);
// The report's line of the relic player under `root`: its searches, enhances, equips and
// presses (empty when there is none).
std::string RelicAutoplayReportText(const engine::Object* root);
} // namespace autoplay
