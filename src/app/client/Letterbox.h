// The portrait canvas inside a window of any shape: the largest uniform scale that fits,
// centred, with bars on the spare sides. Maps window pixels to canvas points and back.
#pragma once

#include "engine/Vec2.h"

namespace app::client {

class Letterbox {
public:
    static constexpr float kCanvasWidth = 540;
    static constexpr float kCanvasHeight = 960;

    Letterbox() = default;
    // `pixelW` x `pixelH`: the drawable size in pixels (HiDPI windows have more pixels than
    // window points).
    Letterbox(int pixelW, int pixelH, float canvasW = kCanvasWidth, float canvasH = kCanvasHeight);

    float scale() const { return _scale; } // pixels per canvas point
    // The canvas's rectangle in pixels.
    const engine::Rect& viewport() const { return _viewport; }
    engine::Vec2 ToCanvas(engine::Vec2 pixel) const;
    engine::Vec2 ToPixels(engine::Vec2 canvas) const;
    engine::Rect ToPixels(const engine::Rect& canvas) const;
    // A point in the bars maps outside the canvas; this tells.
    bool OnCanvas(engine::Vec2 canvas) const;
    // Window points (mouse events) to pixels when the window reports fewer points than
    // pixels.
    static engine::Vec2 PointsToPixels(engine::Vec2 points, int windowW, int windowH, int pixelW, int pixelH);

private:
    float _canvasW = kCanvasWidth, _canvasH = kCanvasHeight;
    float _scale = 1;
    engine::Rect _viewport{0, 0, kCanvasWidth, kCanvasHeight};
};

} // namespace app::client
