// The hero screen's stats view: damage, health, recovery, attack speed, crit chance and crit
// power of the battle hero, kept current through power-ups and gear changes while it can be
// seen, and brought up to date whenever it shows. A switch toggles between it and the perk
// view. It sits on the stats view itself.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class HeroItem;

class HeroInfo final : public engine::Behaviour {
public:
    engine::ui::Text* _damage = nullptr;
    engine::ui::Text* _health = nullptr;
    engine::ui::Text* _recovery = nullptr;
    engine::ui::Text* _speed = nullptr;
    engine::ui::Text* _critChance = nullptr;
    engine::ui::Text* _critPower = nullptr;
    engine::Object* _statsView = nullptr;
    engine::Object* _perkView = nullptr;
    engine::ui::Button* _switchButton = nullptr;
    engine::ui::Text* _switchLabel = nullptr;

    void Init();
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void SetHero(const HeroItem* hero);
    void Refresh();
    void Switch();
    bool showingStats() const;

private:
    const HeroItem* _hero = nullptr;
    engine::Subscription _subs;
    bool _init = false;
};
