// The event weapons: the one equipped gives the battle its bonus, and is kept in the save.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace ghostevent {

class GhostEventManager;
class GhostWeaponObject;

class GhostWeaponManager final : public engine::Behaviour {
public:
    GhostEventManager* _manager = nullptr;
    std::vector<GhostWeaponObject*> _weapons;
    engine::ui::Image* _currentIcon = nullptr;

    // Binds every weapon's button and equips the saved one; once, when the screen is made.
    void Init();
    void Equip(GhostWeaponObject* obj);

    GhostWeaponObject* equipped() const { return _equipped; }

private:
    GhostWeaponObject* _equipped = nullptr;
    bool _init = false;
};

} // namespace ghostevent
