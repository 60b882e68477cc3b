// Equipping the event weapons.
#include "ghostevent/GhostWeaponManager.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostWeaponObject.h"

namespace ghostevent {

// Keeps at most one event weapon equipped and passes its bonus to the battle data. Init links each
// weapon to this manager before the weapon's own Init, then equips the one whose index the save
// holds; clicks later come back through Equip, which updates the mark, the icon, the battle data
// and the save.
void GhostWeaponManager::Init() {
    if (_init) return;
    _init = true;
    const int saved = GameData::gEData()->weapon;
    GhostWeaponObject* chosen = nullptr;
    for (GhostWeaponObject* w : _weapons) {
        if (!w) continue;
        w->_manager = this;
        w->Init();
        if (w->_index == saved) chosen = w;
    }
    // Equipped after the loop, because each weapon's Init hides its mark. If no index matches the
    // save, nothing is equipped.
    if (chosen) Equip(chosen);
}

void GhostWeaponManager::Equip(GhostWeaponObject* obj) {
    if (!obj) return;
    // Choosing the weapon already equipped skips this, so its mark stays on.
    if (_equipped && _equipped != obj) _equipped->Remove();
    _equipped = obj;
    if (obj->_equippedMark) obj->_equippedMark->SetActive(true);
    if (_currentIcon) _currentIcon->sprite = obj->_icon;
    if (GhostEventData* data = _manager ? _manager->data() : nullptr) {
        data->wType = obj->_type;
        data->wValue = obj->_value;
    }
    GameData::gEData()->weapon = obj->_index;
}

} // namespace ghostevent
