// An event weapon's button.
#include "ghostevent/GhostWeaponObject.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ghostevent/GhostWeaponManager.h"

namespace ghostevent {

// Turns a click on the weapon's button into a request to the manager, which decides what is
// equipped; Init wires the button once and starts with the equipped mark hidden.
void GhostWeaponObject::Init() {
    if (_button && !_wired) {
        _wired = true;
        _button->onClick += [this] { Equip(); };
    }
    Remove();
}

void GhostWeaponObject::Equip() {
    if (_manager) _manager->Equip(this);
}

void GhostWeaponObject::Remove() {
    if (_equippedMark) _equippedMark->SetActive(false);
}

} // namespace ghostevent
