// One entry of the hero list: icon, name, rarity back and level; a lock while the hero is
// locked (never on hero 0). Pressing it shows the hero; showing the list presses the
// active hero's entry.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class HeroItem;
class HeroManager;

class HeroIUIItem final : public engine::Behaviour {
public:
    const HeroItem* _hero = nullptr;
    HeroManager* _manager = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _rarity = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _level = nullptr;
    engine::Object* _lock = nullptr;
    engine::Object* _selected = nullptr;
    engine::Object* _equipped = nullptr;

    void Init();
    void OnEnable() override;
    void OnDestroy() override;
    void Press();
    // Lock, level, selection and active marks from the saved record.
    void Refresh(const HeroItem* selected);

private:
    engine::Subscription _subs;
    bool _init = false;
};
