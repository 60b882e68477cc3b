// A line chart: points in its own units joined by a line inside axes, with tick labels and
// axis titles. It holds what to draw; the client draws it. The plot area leaves room on the
// left for the value labels and at the bottom for the step labels and the axis title.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Chart final : public Cloneable<Chart, Widget> {
public:
    struct Tick {
        float value = 0;
        std::string text;
    };

    Chart() { raycastTarget = false; }

    std::vector<Vec2> points; // in chart units, x rising
    float xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    std::vector<Tick> xTicks, yTicks;
    std::string xTitle, yTitle;
    Color lineColor{255, 210, 90, 255};
    Color axisColor{200, 190, 230, 255};
    Color gridColor{255, 255, 255, 40};
    Color labelColor{220, 214, 240, 255};
    int fontSize = 16;
    float lineWidth = 3;
    float leftMargin = 56, bottomMargin = 46, topMargin = 24, rightMargin = 14;

    // Where the axes meet and the line runs, in canvas points.
    Rect plotRect() const {
        const Rect r = screenRect();
        return {r.x + leftMargin, r.y + topMargin, r.w - leftMargin - rightMargin, r.h - topMargin - bottomMargin};
    }
    // A point in chart units on the canvas; a range of no width puts its points mid-axis.
    Vec2 ToCanvas(Vec2 p) const {
        const Rect a = plotRect();
        const float fx = xMax > xMin ? (p.x - xMin) / (xMax - xMin) : 0.5f;
        const float fy = yMax > yMin ? (p.y - yMin) / (yMax - yMin) : 0.5f;
        return {a.x + fx * a.w, a.y + a.h - fy * a.h};
    }
};

} // namespace engine::ui
