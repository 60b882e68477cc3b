// Letterbox arithmetic.
#include "app/client/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace app::client {

// Sizes below 1 count as 1, so a window of no size still gets a scale above zero, which ToCanvas
// needs for its division.
Letterbox::Letterbox(int pixelW, int pixelH, float canvasW, float canvasH) : _canvasW(canvasW), _canvasH(canvasH) {
    const float w = static_cast<float>(std::max(1, pixelW));
    const float h = static_cast<float>(std::max(1, pixelH));
    // The tighter side decides: a 1080 x 2400 drawable gives min(2, 2.5) = 2, so the canvas covers
    // 1080 x 1920 with bars of 240 pixels above and below.
    _scale = std::min(w / canvasW, h / canvasH);
    // Whole pixels for the bars, so the canvas edge does not shimmer.
    const float vw = canvasW * _scale, vh = canvasH * _scale;
    _viewport = {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
}

engine::Vec2 Letterbox::ToCanvas(engine::Vec2 pixel) const {
    return {(pixel.x - _viewport.x) / _scale, (pixel.y - _viewport.y) / _scale};
}

engine::Vec2 Letterbox::ToPixels(engine::Vec2 canvas) const {
    return {_viewport.x + canvas.x * _scale, _viewport.y + canvas.y * _scale};
}

engine::Rect Letterbox::ToPixels(const engine::Rect& r) const {
    const engine::Vec2 p = ToPixels(engine::Vec2{r.x, r.y});
    return {p.x, p.y, r.w * _scale, r.h * _scale};
}

bool Letterbox::OnCanvas(engine::Vec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < _canvasW && c.y < _canvasH; }

engine::Vec2 Letterbox::PointsToPixels(engine::Vec2 points, int windowW, int windowH, int pixelW, int pixelH) {
    // A window dimension of zero leaves that axis unscaled instead of dividing by zero. A
    // 540-point window with 1080 pixels gives a factor of 2.
    const float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1;
    const float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1;
    return {points.x * sx, points.y * sy};
}

} // namespace app::client
