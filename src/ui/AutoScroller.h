// Scrolls a list to the first of its marked items (the rows that want attention).
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine::ui {
class ScrollList;
}

class AutoScroller final : public engine::Behaviour {
public:
    engine::ui::ScrollList* _scroll = nullptr; // null: the list on this object
    int _itemCount = 0;                        // rows in the list

    void OnEnable() override;
    void SetPosition(int n, bool isAdd);
    const std::vector<int>& active() const { return _active; }

private:
    void Scroll();
    std::vector<int> _active;
};
