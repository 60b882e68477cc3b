// Rectangle arithmetic and widget placement for panels.
#include "scene/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "ui/NotificationItem.h"

namespace scene {

using engine::Rect;
using engine::Vec2;

// The area is read once and stored, so a layout made here does not follow the widget if it moves
// or resizes later.
Layout Layout::Of(const engine::ui::Widget& w) { return Layout(engine::ui::Pointer::VisibleRect(w)); }

// The corner moves by the full `left` and `top` even when the margins are larger than the area;
// only the size stops at zero. A 540 x 52 area inset by 16, 8, 16, 8 becomes 508 x 36.
Layout Layout::Inset(float left, float top, float right, float bottom) const {
    return Layout({_area.x + left, _area.y + top, std::max(0.0f, _area.w - left - right),
                   std::max(0.0f, _area.h - top - bottom)});
}

// Each corner is worked out on its own as a fraction of the area plus its offset. With x 0, width
// 200, anchors 0 and 1 and offsets 10 and -10, the corners are 10 and 190, so the width is 180.
// Corners that cross give a zero size at the first corner.
Rect Layout::Anchor(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) const {
    const float x0 = _area.x + _area.w * anchorMin.x + offsetMin.x;
    const float y0 = _area.y + _area.h * anchorMin.y + offsetMin.y;
    const float x1 = _area.x + _area.w * anchorMax.x + offsetMax.x;
    const float y1 = _area.y + _area.h * anchorMax.y + offsetMax.y;
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The anchor is a fraction of the free space left around the rectangle, which is why its own
// matching point lands there. A 44 wide button at kTopRight with offset -10 in a 460 wide area
// starts at 416 - 10 = 406. The size is not limited, so a rectangle larger than the area sticks
// out of it.
Rect Layout::Place(Vec2 size, Vec2 anchor, Vec2 offset) const {
    const float x = _area.x + (_area.w - size.x) * anchor.x + offset.x;
    const float y = _area.y + (_area.h - size.y) * anchor.y + offset.y;
    return {x, y, size.x, size.y};
}

// Bands stack in the order of the calls. From a height of 100, TakeTop(64, 10) returns 64 and
// leaves 26, and the same call again returns only those 26 and leaves nothing. Limiting the gap as
// well keeps the remaining height from going negative.
Rect Layout::TakeTop(float h, float gap) {
    h = std::min(h, _area.h);
    const Rect band{_area.x, _area.y, _area.w, h};
    const float used = std::min(_area.h, h + gap);
    _area.y += used;
    _area.h -= used;
    return band;
}

// Only the height shrinks, because the top edge of what remains stays where it was.
Rect Layout::TakeBottom(float h, float gap) {
    h = std::min(h, _area.h);
    const Rect band{_area.x, _area.y + _area.h - h, _area.w, h};
    _area.h -= std::min(_area.h, h + gap);
    return band;
}

// The same cut as TakeTop along x: the rest moves right by the band and its gap, and a band wider
// than the rest is shortened to it.
Rect Layout::TakeLeft(float w, float gap) {
    w = std::min(w, _area.w);
    const Rect band{_area.x, _area.y, w, _area.h};
    const float used = std::min(_area.w, w + gap);
    _area.x += used;
    _area.w -= used;
    return band;
}

Rect Layout::TakeRight(float w, float gap) {
    w = std::min(w, _area.w);
    const Rect band{_area.x + _area.w - w, _area.y, w, _area.h};
    _area.w -= std::min(_area.w, w + gap);
    return band;
}

namespace {
// Splits `length` after the spacing into parts by weight; returns the offsets and sizes.
std::vector<std::pair<float, float>> Split(float length, const std::vector<float>& weights, float spacing) {
    std::vector<std::pair<float, float>> out;
    // With no weights, size() - 1 below would wrap around to a huge unsigned number.
    if (weights.empty()) return out;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The spacing comes off first and the weights share what is left. A length of 100 with weights
    // 1 and 3 and spacing 20 leaves 80, giving sizes 20 and 60 at offsets 0 and 40.
    const float room = std::max(0.0f, length - spacing * static_cast<float>(weights.size() - 1));
    float at = 0;
    for (float w : weights) {
        // Weights that add up to zero give empty parts instead of a division by zero.
        const float size = total > 0 ? room * (w / total) : 0;
        out.emplace_back(at, size);
        at += size + spacing;
    }
    return out;
}
// A negative count becomes an empty list; cast straight to size_t it would ask for an enormous
// one.
std::vector<float> Equal(int n) { return std::vector<float>(static_cast<size_t>(std::max(0, n)), 1.0f); }
} // namespace

std::vector<Rect> Layout::Row(int n, float spacing) const { return Row(Equal(n), spacing); }

std::vector<Rect> Layout::Row(const std::vector<float>& weights, float spacing) const {
    std::vector<Rect> out;
    // Split counts its offsets from zero, so the area's own corner is added here.
    for (auto [at, size] : Split(_area.w, weights, spacing)) out.push_back({_area.x + at, _area.y, size, _area.h});
    return out;
}

std::vector<Rect> Layout::Column(int n, float spacing) const { return Column(Equal(n), spacing); }

std::vector<Rect> Layout::Column(const std::vector<float>& weights, float spacing) const {
    std::vector<Rect> out;
    for (auto [at, size] : Split(_area.h, weights, spacing)) out.push_back({_area.x, _area.y + at, _area.w, size});
    return out;
}

std::vector<Rect> Layout::Grid(int columns, int count, float cellHeight, float spacingX, float spacingY) const {
    std::vector<Rect> out;
    // Zero columns would divide by zero in the row and column arithmetic below.
    if (columns <= 0) return out;
    const auto cols = Split(_area.w, Equal(columns), spacingX);
    for (int i = 0; i < count; ++i) {
        const auto [at, w] = cols[static_cast<size_t>(i % columns)];
        const float y = _area.y + static_cast<float>(i / columns) * (cellHeight + spacingY);
        out.push_back({_area.x + at, y, w, cellHeight});
    }
    return out;
}

Layout::List Layout::ListOf(int count, float itemHeight, float spacing) const {
    List list;
    for (int i = 0; i < count; ++i)
        list.items.push_back({_area.x, _area.y + static_cast<float>(i) * (itemHeight + spacing), _area.w, itemHeight});
    // Spacing counts only between items, so 5 items of 60 with spacing 8 need 5 * 60 + 4 * 8 =
    // 332.
    list.contentHeight =
        count > 0 ? static_cast<float>(count) * itemHeight + static_cast<float>(count - 1) * spacing : 0;
    return list;
}

// Only the corner of the rectangle is used here; Add gives the size to the widget.
engine::Object* Layout::AddObject(engine::Object& parent, std::string name, Rect r) {
    engine::Object* o = parent.CreateChild(std::move(name));
    o->SetPosition({r.x, r.y});
    return o;
}

engine::ui::Image* Layout::AddImage(engine::Object& parent, std::string name, Rect r, std::string sprite,
                                    engine::Color color) {
    auto* img = Add<engine::ui::Image>(parent, std::move(name), r);
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

engine::ui::Text* Layout::AddText(engine::Object& parent, std::string name, Rect r, std::string text, int fontSize,
                                  engine::ui::Align align, engine::Color color) {
    auto* t = Add<engine::ui::Text>(parent, std::move(name), r);
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->align = align;
    t->color = color;
    return t;
}

engine::ui::Button* Layout::AddButton(engine::Object& parent, std::string name, Rect r, std::string sprite,
                                      std::string label, int fontSize) {
    auto* b = Add<engine::ui::Button>(parent, std::move(name), r);
    b->sprite = std::move(sprite);
    if (!label.empty()) AddText(*b->object(), "Label", r, std::move(label), fontSize);
    return b;
}

engine::ui::Image* Layout::AddBar(engine::Object& parent, const std::string& name, engine::Rect r) {
    AddImage(parent, name + "Back", r, "bar_back");
    // The fill is 2 pixels smaller on each side, so the back shows as a rim around it.
    engine::ui::Image* fill = AddImage(parent, name, Layout(r).Inset(2).rect(), "bar_fill");
    fill->fillMethod = engine::ui::FillMethod::horizontal;
    fill->fillAmount = 0;
    return fill;
}

NotificationItem* Layout::AddBadge(engine::Object& parent, std::string name, engine::Rect at) {
    // The 24 pixel dot starts 22 pixels before the right edge and 6 above the top, so it overhangs
    // the corner by 2 and 6.
    engine::Object* dot = AddImage(parent, std::move(name), {at.x + at.w - 22, at.y - 6, 24, 24}, "badge")->object();
    auto* n = dot->AddComponent<NotificationItem>();
    dot->SetActive(false);
    return n;
}

engine::Object* Layout::AddModalFrame(engine::Object& modals, const std::string& name, const std::string& title,
                                      engine::Rect panel, engine::ui::Button*& close) {
    engine::Object* o = AddObject(modals, name, panel);
    o->SetActive(false);
    AddImage(*o, "Back", panel, "panel_back")->raycastTarget = true;
    engine::ui::Text* t = AddText(*o, "Title", {panel.x, panel.y + 12, panel.w, 40}, title, 30);
    t->bold = true;
    t->color = {255, 226, 140, 255};
    // The button comes back through `close` with no click handler attached; the caller has to
    // subscribe the closing.
    close = AddButton(*o, name + "Close", Layout(panel).Place({44, 44}, kTopRight, {-10, 10}), "button_close", "X", 24);
    return o;
}

} // namespace scene
