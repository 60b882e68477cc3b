// The tutorial's dark cover with a clear hole: four dark panels around the hole's rectangle
// that take every press landing on them, so that only the hole lets a tap through.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine::ui {
class Image;
}

class CutOutMaskUI final : public engine::Behaviour {
public:
    engine::Rect _screen{0, 0, 540, 960};
    std::array<engine::ui::Image*, 4> _panels{}; // above, below, left of and right of the hole

    void SetHole(engine::Rect hole);
    const engine::Rect& hole() const { return _hole; }

private:
    engine::Rect _hole;
};
