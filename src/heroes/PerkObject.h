// One perk slot of the hero screen: authored with the hero level that reaches it, it shows
// perk i of whichever hero is shown, dim below that level and lit from it.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class HeroItem;

class PerkObject final : public engine::Behaviour {
public:
    int _level = 1; // the hero level at which this slot's perk is reached
    int _slot = 0;  // which of the hero's perks it shows
    engine::ui::Image* _icon = nullptr;
    engine::Object* _reachedMark = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Text* _tooltipText = nullptr; // the perk's text, shown while the slot is held

    // Shows `hero`'s perk of this slot at `heroLevel`; a hero without one leaves it empty.
    void SetData(const HeroItem* hero, int heroLevel);
    bool reached() const { return _reached; }

private:
    bool _reached = false;
};
