// The input router: presses, moves and releases at canvas points go to the widget drawn
// on top there (buttons, sliders, toggles, scroll lists, pointer listeners), and every
// press is also reported to Input as a touch that says whether it landed on a widget.
#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {

class Widget;
class ScrollList;

class Pointer {
public:
    // Routes into `root`'s tree; null follows the active scene.
    explicit Pointer(Object* root = nullptr) : _root(root) {}

    // The widget that took the press, or null when it landed on no widget (the battlefield).
    Widget* Press(int id, Vec2 p);
    void Move(int id, Vec2 p);
    void Release(int id, Vec2 p);
    // The press ends without a click (focus lost, window left).
    void Cancel(int id);
    void CancelAll();
    // Mouse wheel over a scroll list; positive `notches` scroll towards the top. True when
    // a list took it.
    bool Wheel(Vec2 p, float notches);

    // The widget that would take a press at `p`, or null.
    Widget* HitTest(Vec2 p) const;
    // Where a press at `p` goes: the control or pointer listener that would handle it, the
    // plain widget that would keep it (a backdrop), or null on the battlefield.
    Widget* Target(Vec2 p) const;
    bool pressed(int id) const { return Find(id) != nullptr; }

    // Movement past this many canvas pixels turns a press inside a scroll list into a drag
    // of the list.
    float dragThreshold = 12;
    float wheelStep = 60;

    // --- Shared with the renderer, so that what is drawn is what is hit -----------------
    // Children in drawing order: sibling order, lower sorting orders first.
    static void ChildrenInDrawOrder(const Object& o, std::vector<Object*>& out);
    // The widget's rectangle where it is drawn: its screen rectangle moved by the scroll
    // offsets of the lists it sits in.
    static Rect VisibleRect(const Widget& w);
    // Where the widget can be seen: the intersection of the lists it sits in; the whole
    // plane when it sits in none.
    static Rect ClipRect(const Widget& w);
    static Rect Intersect(Rect a, Rect b);
    static constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

private:
    struct Press_ {
        int id = 0;
        Widget* target = nullptr;     // the control or listener that took the press
        ScrollList* scroll = nullptr; // the list it sits in, if any
        Vec2 start, last;
        bool dragging = false; // the list is being dragged
    };
    Object* root() const;
    Press_* Find(int id);
    const Press_* Find(int id) const;
    bool Alive(const Widget* w) const;
    void Drop(int id);

    Object* _root = nullptr;
    std::vector<Press_> _presses;
};

} // namespace ui
} // namespace engine
