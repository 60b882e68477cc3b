// The dark panels around the tutorial's hole.
#include "quests/CutOutMaskUI.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Image.h"

// Covers the screen around a hole with four panels. The hole's edges are clamped to the screen,
// the strips above and below take its full width, and the side strips fill only the height between
// them.
void CutOutMaskUI::SetHole(engine::Rect hole) {
    _hole = hole;
    const engine::Rect& s = _screen;
    const float left = std::clamp(hole.x, s.x, s.x + s.w), right = std::clamp(hole.x + hole.w, s.x, s.x + s.w);
    const float top = std::clamp(hole.y, s.y, s.y + s.h), bottom = std::clamp(hole.y + hole.h, s.y, s.y + s.h);
    // On the default screen a hole at (100, 200) of 50 by 60 leaves 200 high above, 700 below, and
    // sides 100 and 390 wide.
    const engine::Rect parts[4] = {{s.x, s.y, s.w, top - s.y},                     // above
                                   {s.x, bottom, s.w, s.y + s.h - bottom},         // below
                                   {s.x, top, left - s.x, bottom - top},           // left
                                   {right, top, s.x + s.w - right, bottom - top}}; // right
    for (size_t i = 0; i < _panels.size(); ++i) {
        engine::ui::Image* p = _panels[i];
        if (!p || !p->object()) continue;
        p->object()->SetPosition({parts[i].x, parts[i].y});
        p->size = {std::max(0.0f, parts[i].w), std::max(0.0f, parts[i].h)};
    }
}
