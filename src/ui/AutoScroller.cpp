// Scrolling to marked rows.
#include "ui/AutoScroller.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/ScrollList.h"

// Keeps the marked row numbers in the order they were marked and scrolls to the one at the front,
// both on enabling and after each call that adds or removes a mark.
void AutoScroller::OnEnable() { Scroll(); }

void AutoScroller::SetPosition(int n, bool isAdd) {
    auto it = std::find(_active.begin(), _active.end(), n);
    if (isAdd) {
        if (it == _active.end()) _active.push_back(n);
    } else if (it != _active.end()) {
        _active.erase(it);
    }
    Scroll();
}

void AutoScroller::Scroll() {
    if (!_scroll && object()) _scroll = object()->GetComponent<engine::ui::ScrollList>();
    // An empty list has no position to go to.
    if (!_scroll || _active.empty() || _itemCount <= 0) return;
    // Row 0 gives 1 and later rows give less: with 10 rows, front row 3 gives 1 - 3/10 = 0.7.
    const float v = 1.0f - static_cast<float>(_active.front()) / static_cast<float>(_itemCount);
    _scroll->SetVerticalNormalizedPosition(v < 0 ? 0 : (v > 1 ? 1 : v));
}
