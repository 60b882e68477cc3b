// The reveal of a found relic: its icon, name and full description over the search screen.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class RelicItem;

class ShowRelicAnimation final : public engine::Behaviour {
public:
    engine::Object* _animation = nullptr; // the reveal, hidden until a relic is found
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _description = nullptr;

    void StartAnimation(const RelicItem& relic);
    void Close();
};
