// A vertical scroll view: its children form the content, clipped to the widget's rectangle
// and shifted up by the scroll offset.
#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

class ScrollList final : public Cloneable<ScrollList, Widget> {
public:
    float contentHeight = 0; // set by whoever fills the list
    float scrollOffset = 0;  // pixels scrolled from the top, 0..max
    float maxOffset() const { return contentHeight > size.y ? contentHeight - size.y : 0; }
    void ScrollBy(float dy) { SetOffset(scrollOffset + dy); }
    void SetOffset(float o) { scrollOffset = o < 0 ? 0 : (o > maxOffset() ? maxOffset() : o); }
    // 1 is the top, 0 the bottom.
    float verticalNormalizedPosition() const { return maxOffset() > 0 ? 1 - scrollOffset / maxOffset() : 1; }
    void SetVerticalNormalizedPosition(float v) { SetOffset((1 - v) * maxOffset()); }
};

} // namespace engine::ui
