// An image drawn from a sprite id, optionally filled partly (bars, timers, cool-downs).
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class FillMethod { none, horizontal, vertical, radial360 };

class Image final : public Cloneable<Image, Widget> {
public:
    Image() { raycastTarget = false; }
    std::string sprite;
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::none;
    float fillAmount = 1; // 0..1, used when fillMethod is not none
    bool flipX = false;
    void SetFill(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
};

} // namespace engine::ui
