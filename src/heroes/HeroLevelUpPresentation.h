// The pop-up after a level-up that reached a perk or the hero skill: the hero's figure, the
// perk's or skill's icon and text, and "<name> LV <level>".
#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class HeroItem;

class HeroLevelUpPresentation final : public engine::Behaviour {
public:
    engine::Object* _panel = nullptr;
    engine::ui::Image* _figure = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _title = nullptr;      // "<name> LV <level>"
    engine::ui::Text* _kind = nullptr;       // "NEW PERK" or "HERO SKILL"
    engine::ui::Text* _text = nullptr;       // the perk's text or the skill's description
    engine::ui::Button* _okButton = nullptr; // closes it
    std::function<void()> open, close;       // a modal's open and close; unset: the panel's flag

    // `index` is the perk slot when `isSkill` is false.
    void SetData(const HeroItem& hero, int index, bool isSkill);
    void Close();
    bool showing() const;
};
