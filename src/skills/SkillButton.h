// One skill slot on the battle screen: the equipped skill's icon on its rarity back, the
// charge fill, and the button that uses the skill. It charges over the cooldown once the
// last use has finished; charged, it is used by a press or, in automatic mode, at once
// (never while the hero walks between waves).
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

class EnemyBase;
class ISkill;
class Player;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

class SkillButton final : public engine::Behaviour {
public:
    // Authored.
    engine::ui::Image* _porgress = nullptr; // the cooldown fill: full when just used
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _back = nullptr;
    engine::ui::Button* _button = nullptr;
    EnemyBase* _eBase = nullptr;
    Player* _hero = nullptr;

    // Runtime.
    bool _isAuto = false;
    ISkill* _item = nullptr;
    engine::Object* _object = nullptr;
    bool _isEquped = false;
    float _speed = 0;
    float _delay = 0;
    float _curDelay = 0;
    bool _isComplete = true;
    bool _isPause = false;

    void Init();
    void SetData(engine::Object* object, float speed, const std::string& icon, const std::string& back);
    void Remove();
    void Attack();
    void CompleteAction();
    void ActionPause(bool isPause) { _isPause = isPause; }
    void SetRady();
    // Seconds of a full cooldown now: 1 / speed / the skill-speed blessing.
    float FullDelay() const;
    bool ready() const;
    void Update() override;

private:
    void SetUsable(bool usable);
    engine::Subscription _subs;
};
