// Panel layout for scene authoring: anchored rectangles inside a parent rectangle, bands
// cut off its edges, rows, columns, grids and lists, and the objects and widgets placed at
// them. Rectangles are canvas coordinates; placing converts to the parent's frame.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vec2.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class Button;
class Image;
class Widget;
} // namespace engine::ui

class NotificationItem;

namespace scene {

class Layout {
public:
    // Anchor points as fractions of the area: x from the left, y from the top.
    static constexpr engine::Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
    static constexpr engine::Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
    static constexpr engine::Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

    struct List {
        std::vector<engine::Rect> items;
        float contentHeight = 0; // for the scroll list that holds them
    };

    explicit Layout(engine::Rect area) : _area(area) {}
    // The area of a widget as it sits on the canvas.
    static Layout Of(const engine::ui::Widget& w);
    const engine::Rect& rect() const { return _area; }

    Layout Inset(float all) const { return Inset(all, all, all, all); }
    Layout Inset(float left, float top, float right, float bottom) const;

    // Stretches between two anchor points; the offsets move the corners in pixels.
    engine::Rect Anchor(engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 offsetMin = {},
                        engine::Vec2 offsetMax = {}) const;
    // A fixed size whose own matching point sits on the anchor point: kBottomRight puts the
    // rectangle in the bottom-right corner.
    engine::Rect Place(engine::Vec2 size, engine::Vec2 anchor, engine::Vec2 offset = {}) const;

    // Cut a band off an edge; the layout keeps the rest (less `gap`).
    engine::Rect TakeTop(float h, float gap = 0);
    engine::Rect TakeBottom(float h, float gap = 0);
    engine::Rect TakeLeft(float w, float gap = 0);
    engine::Rect TakeRight(float w, float gap = 0);

    // Cells side by side / one above the other, equal or by weight, `spacing` between.
    std::vector<engine::Rect> Row(int n, float spacing = 0) const;
    std::vector<engine::Rect> Row(const std::vector<float>& weights, float spacing = 0) const;
    std::vector<engine::Rect> Column(int n, float spacing = 0) const;
    std::vector<engine::Rect> Column(const std::vector<float>& weights, float spacing = 0) const;
    // `count` cells of `columns` per line, `cellHeight` tall, from the top.
    std::vector<engine::Rect> Grid(int columns, int count, float cellHeight, float spacingX = 0,
                                   float spacingY = 0) const;
    // `count` items of `itemHeight` from the top, full width.
    List ListOf(int count, float itemHeight, float spacing = 0) const;

    // --- Placing objects ----------------------------------------------------------------
    // A child whose top-left corner sits at the rectangle's.
    static engine::Object* AddObject(engine::Object& parent, std::string name, engine::Rect r);
    // A child carrying a widget the size of the rectangle.
    template <class W> static W* Add(engine::Object& parent, std::string name, engine::Rect r) {
        engine::Object* o = AddObject(parent, std::move(name), r);
        W* w = o->AddComponent<W>();
        w->size = {r.w, r.h};
        return w;
    }
    static engine::ui::Image* AddImage(engine::Object& parent, std::string name, engine::Rect r, std::string sprite,
                                       engine::Color color = engine::Color::White());
    static engine::ui::Text* AddText(engine::Object& parent, std::string name, engine::Rect r, std::string text,
                                     int fontSize = 24, engine::ui::Align align = engine::ui::Align::center,
                                     engine::Color color = engine::Color::White());
    // A button with its label as a child text named "Label" (empty label: none).
    static engine::ui::Button* AddButton(engine::Object& parent, std::string name, engine::Rect r, std::string sprite,
                                         std::string label = {}, int fontSize = 24);
    // A horizontal bar: its back named `name` + "Back" and its fill named `name`, empty.
    static engine::ui::Image* AddBar(engine::Object& parent, const std::string& name, engine::Rect r);
    // A notification dot, hidden, at the top-right corner of `at`; its NotificationItem shows it.
    static NotificationItem* AddBadge(engine::Object& parent, std::string name, engine::Rect at);
    // A modal panel, hidden: its back, its title and a close button named `name` + "Close" at
    // the top right.
    static engine::Object* AddModalFrame(engine::Object& modals, const std::string& name, const std::string& title,
                                         engine::Rect panel, engine::ui::Button*& close);

private:
    engine::Rect _area;
};

} // namespace scene
