// One event weapon: its bonus kind and value, its icon, and its button on the level choice.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "ghostevent/GhostEventData.h"

namespace engine {
// Describes one event weapon twice: as the authored record read from data, and as the scene
// component that carries the same bonus beside its button and mark and leaves the choice of the
// equipped weapon to its manager.
class Object;
namespace ui {
class Button;
}
} // namespace engine

namespace ghostevent {

class GhostWeaponManager;

class GhostWeaponObject final : public engine::Behaviour {
public:
    // Authored.
    struct WeaponData {
        int32_t _index = 0;
        GhostEventData::WeaponBaf _type = GhostEventData::WeaponBaf::none;
        float _value = 1;
        std::string icon;
        std::string name;
        std::string description;
        template <class V> void Visit(V& v) {
            v("_index", _index);
            v("_type", _type);
            v("_value", _value);
            v("icon", icon);
            v("name", name);
            v("description", description);
        }
    };

    // Written to the save when equipped and matched against it at the next start, so two weapons
    // must not share an index.
    int32_t _index = 0;
    GhostEventData::WeaponBaf _type = GhostEventData::WeaponBaf::none;
    float _value = 1;
    std::string _icon;
    engine::ui::Button* _button = nullptr;
    engine::Object* _equippedMark = nullptr;
    // Set by the manager's Init; while it is null, Equip does nothing.
    GhostWeaponManager* _manager = nullptr;

    void Init();
    void Equip();
    void Remove();

private:
    // Keeps a repeated Init from adding the click handler twice.
    bool _wired = false;
};

} // namespace ghostevent
