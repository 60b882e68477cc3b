// A world sprite (hero, enemies, shots, ground): drawn by id, centred on its object, never
// hit by the pointer.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Sprite final : public Cloneable<Sprite, Widget> {
public:
    Sprite() {
        raycastTarget = false;
        pivot = {0.5f, 0.5f};
    }
    std::string id;
    Color color = Color::White();
    bool flipX = false;
};

} // namespace engine::ui
