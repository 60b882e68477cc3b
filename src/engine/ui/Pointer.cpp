// Hit-testing in reverse drawing order and the press, drag and release of each control.
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// The widgets that take a press by themselves, without a subscriber. HitIn prefers them on an
// object, and Handler stops at them.
bool IsControl(const Widget& w) {
    return dynamic_cast<const Button*>(&w) || dynamic_cast<const Slider*>(&w) || dynamic_cast<const Toggle*>(&w) ||
           dynamic_cast<const ScrollList*>(&w);
}

bool Listens(Widget& w) { return w.onPointerDown.Count() + w.onPointerUp.Count() + w.onDrag.Count() > 0; }

// A disabled list is passed over, so it neither clips nor shifts what lies under it.
ScrollList* ListOn(const Object& o) {
    for (auto& b : o.behaviours())
        if (auto* l = dynamic_cast<ScrollList*>(b.get()); l && l->enabled()) return l;
    return nullptr;
}

// `clip` is in screen coordinates, while `shift` is the sum of the scroll offsets above, taken off
// each widget's rectangle: with a shift of 120, a row laid out at y 300 is hit at 180. Children
// are tried first, last drawn first, because they lie on top.
Widget* HitIn(const Object& o, Vec2 p, Rect clip, float shift) {
    if (!o.activeSelf()) return nullptr;
    Rect childClip = clip;
    float childShift = shift;
    if (ScrollList* list = ListOn(o)) {
        Rect r = list->screenRect();
        r.y -= shift;
        childClip = Pointer::Intersect(clip, r);
        // The list's own rectangle moves with the outer lists; its own offset moves what is below
        // it.
        childShift = shift + list->scrollOffset;
    }
    if (childClip.w > 0 && childClip.h > 0) {
        std::vector<Object*> order;
        Pointer::ChildrenInDrawOrder(o, order);
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (Widget* w = HitIn(**it, p, childClip, childShift)) return w;
    }
    // Tested after the children, which may reach outside this object's widgets. The object's own
    // widgets use the outer clip, not the one of its list.
    if (!clip.Contains(p)) return nullptr;
    // The object's own widgets draw under its children; among them a control wins.
    Widget* any = nullptr;
    for (auto it = o.behaviours().rbegin(); it != o.behaviours().rend(); ++it) {
        auto* w = dynamic_cast<Widget*>(it->get());
        if (!w || !w->enabled() || !w->raycastTarget) continue;
        Rect r = w->screenRect();
        r.y -= shift;
        if (!r.Contains(p)) continue;
        if (IsControl(*w)) return w;
        if (!any) any = w;
    }
    return any;
}

// Where a press on `hit` goes: the nearest control or pointer listener at or above it;
// a plain blocking widget (a backdrop) keeps it and nothing happens.
Widget* Handler(Widget* hit) {
    if (!hit) return nullptr;
    if (IsControl(*hit) || Listens(*hit)) return hit;
    // Starts at the hit widget's own object, as a control may sit beside it there.
    for (Object* o = hit->object(); o; o = o->parent())
        for (auto& b : o->behaviours())
            if (auto* w = dynamic_cast<Widget*>(b.get()); w && w->enabled() && (IsControl(*w) || Listens(*w))) return w;
    // Returning the hit rather than null makes a backdrop swallow the press.
    return hit;
}

// A widget that is itself a list counts; otherwise the search starts at the parent, so a list
// beside `w` on its object is not found.
ScrollList* ListAbove(Widget* w) {
    if (auto* l = dynamic_cast<ScrollList*>(w)) return l;
    for (Object* o = w->object() ? w->object()->parent() : nullptr; o; o = o->parent())
        if (ScrollList* l = ListOn(*o)) return l;
    return nullptr;
}

// Compares addresses and never follows `b`, so it can be asked about a widget that may have been
// destroyed.
bool HasBehaviour(const Object& o, const Behaviour* b) {
    for (auto& x : o.behaviours())
        if (x.get() == b) return true;
    for (auto& c : o.children())
        if (HasBehaviour(*c, b)) return true;
    return false;
}

void SlideTo(Slider& s, Vec2 p) {
    const Rect r = Pointer::VisibleRect(s);
    // Avoids a division by zero. With left edge 100 and width 200, a press at x 150 sets 0.25.
    if (r.w <= 0) return;
    s.SetNormalizedValue(std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f));
}

} // namespace

void Pointer::ChildrenInDrawOrder(const Object& o, std::vector<Object*>& out) {
    out.clear();
    bool sorted = false;
    for (auto& c : o.children()) {
        out.push_back(c.get());
        sorted = sorted || c->sortingOrder != 0;
    }
    // Skipped when all orders are 0. The sort is stable so that equal orders keep their child
    // order, which HitIn relies on for what is on top.
    if (sorted)
        std::stable_sort(out.begin(), out.end(),
                         [](const Object* a, const Object* b) { return a->sortingOrder < b->sortingOrder; });
}

Rect Pointer::Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet get size 0 instead of a negative one: spans 0..10 and 20..30
    // give x0 20, x1 10, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where the widget appears after scrolling. The walk starts at the parent because a list does not
// move its own rectangle.
Rect Pointer::VisibleRect(const Widget& w) {
    Rect r = w.screenRect();
    if (!w.object()) return r;
    for (const Object* o = w.object()->parent(); o; o = o->parent())
        if (ScrollList* l = ListOn(*o)) r.y -= l->scrollOffset;
    return r;
}

Rect Pointer::ClipRect(const Widget& w) {
    Rect clip = kEverywhere;
    if (!w.object()) return clip;
    for (const Object* o = w.object()->parent(); o; o = o->parent())
        if (ScrollList* l = ListOn(*o)) clip = Intersect(clip, VisibleRect(*l));
    return clip;
}

Object* Pointer::root() const { return _root ? _root : SceneManager::activeRoot(); }

Widget* Pointer::HitTest(Vec2 p) const {
    Object* r = root();
    return r ? HitIn(*r, p, kEverywhere, 0) : nullptr;
}

Widget* Pointer::Target(Vec2 p) const { return Handler(HitTest(p)); }

Pointer::Press_* Pointer::Find(int id) {
    for (auto& pr : _presses)
        if (pr.id == id) return &pr;
    return nullptr;
}

const Pointer::Press_* Pointer::Find(int id) const {
    for (auto& pr : _presses)
        if (pr.id == id) return &pr;
    return nullptr;
}

// Alive means found under the current root, so a widget in a tree that is no longer the root
// counts as gone.
bool Pointer::Alive(const Widget* w) const {
    Object* r = root();
    return w && r && HasBehaviour(*r, w);
}

void Pointer::Drop(int id) {
    std::erase_if(_presses, [id](const Press_& pr) { return pr.id == id; });
}

Widget* Pointer::Press(int id, Vec2 p) {
    if (Find(id)) Cancel(id); // a press we never saw end
    Widget* hit = HitTest(p);
    Input::Push(Touch{id, p, TouchPhase::began, hit != nullptr});
    // Presses on the battlefield are followed too, so that their touches end.
    Press_ pr;
    pr.id = id;
    pr.target = Handler(hit);
    pr.scroll = hit ? ListAbove(pr.target) : nullptr;
    pr.start = pr.last = p;
    // Stored before any listener runs, so a listener that cancels this id finds it.
    _presses.push_back(pr);
    if (!hit) return nullptr;

    Widget* t = pr.target;
    if (auto* b = dynamic_cast<Button*>(t)) {
        if (b->interactable) b->pressed = true;
    } else if (auto* s = dynamic_cast<Slider*>(t)) {
        if (s->interactable) SlideTo(*s, p);
    } else if (dynamic_cast<ScrollList*>(t)) {
        // A press on the list itself drags at once, without the threshold. The flag goes on the
        // stored copy, as `pr` is a local one.
        Find(id)->dragging = true;
    }
    // Listeners may reshape the tree; nothing of ours is touched after this.
    t->onPointerDown.Raise(p);
    return hit;
}

void Pointer::Move(int id, Vec2 p) {
    Press_* pr = Find(id);
    if (!pr) return;
    // Read before it is overwritten: the scroll step below needs the previous position.
    const Vec2 last = pr->last;
    Input::Push(Touch{id, p, TouchPhase::moved, true});
    pr->last = p;
    if (!pr->target) return;
    // Must come before the target is used, since its panel may have been destroyed since the
    // press.
    if (!Alive(pr->target)) {
        pr->target = nullptr; // gone with its panel; the touch itself lives on
        pr->scroll = nullptr;
        return;
    }
    Widget* t = pr->target;
    if (auto* s = dynamic_cast<Slider*>(t)) {
        if (s->interactable) SlideTo(*s, p);
    } else if (pr->scroll && !pr->dragging && Vec2::Distance(p, pr->start) > dragThreshold && Alive(pr->scroll)) {
        // A finger that travels inside a list scrolls it; the control under it lets go.
        pr->dragging = true;
        if (auto* b = dynamic_cast<Button*>(t)) b->pressed = false;
        // The first step covers the whole travel since the press, later ones the travel since the
        // last move: pressed at 300, moved to 280 past the threshold, then to 275, it scrolls by
        // 20, then 5.
        pr->scroll->ScrollBy(pr->start.y - p.y);
    } else if (pr->dragging && pr->scroll) {
        pr->scroll->ScrollBy(last.y - p.y);
    }
    // Raised last, since a listener may press or cancel and so invalidate `pr`.
    t->onDrag.Raise(p);
}

void Pointer::Release(int id, Vec2 p) {
    Press_* found = Find(id);
    if (!found) return;
    // Copied because Drop erases the entry. It is dropped before listeners run, so a nested
    // Release or Cancel of this id does nothing.
    const Press_ pr = *found;
    Drop(id);
    Input::Push(Touch{id, p, TouchPhase::ended, true});
    if (!pr.target || !Alive(pr.target)) return;
    Widget* t = pr.target;
    auto* button = dynamic_cast<Button*>(t);
    if (button) button->pressed = false;
    // A click needs the release over the same control, still on top there.
    const bool over = !pr.dragging && t->isActiveAndEnabled() && Target(p) == t;
    if (over) {
        if (button) {
            button->Click();
        } else if (auto* toggle = dynamic_cast<Toggle*>(t)) {
            if (toggle->interactable) toggle->SetIsOn(!toggle->isOn());
        }
    }
    // The press ends after its click, so that listeners of the release see what the click
    // did. The click may have reshaped the tree.
    if (Alive(t)) t->onPointerUp.Raise(p);
}

// Ends a press as Release does but without a click, at the last known position.
void Pointer::Cancel(int id) {
    Press_* found = Find(id);
    if (!found) return;
    const Press_ pr = *found;
    Drop(id);
    Input::Push(Touch{id, pr.last, TouchPhase::ended, true});
    if (!pr.target || !Alive(pr.target)) return;
    if (auto* b = dynamic_cast<Button*>(pr.target)) b->pressed = false;
    pr.target->onPointerUp.Raise(pr.last);
}

// The list is read afresh on each turn because listeners run by Cancel may change it.
void Pointer::CancelAll() {
    while (!_presses.empty()) Cancel(_presses.back().id);
}

bool Pointer::Wheel(Vec2 p, float notches) {
    Widget* hit = HitTest(p);
    if (!hit) return false;
    // Handler finds a list on the hit widget's own object, which ListAbove alone would pass over.
    ScrollList* list = ListAbove(Handler(hit));
    if (!list) list = ListAbove(hit);
    if (!list) return false;
    // The sign is turned: with a positive wheelStep, positive notches scroll the way a finger
    // dragged down does.
    list->ScrollBy(-notches * wheelStep);
    return true;
}

} // namespace engine::ui
