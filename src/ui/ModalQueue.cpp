// The line of pop-ups.
#include "ui/ModalQueue.h"

#include <algorithm>

#include "engine/Object.h"
#include "ui/RayLockerBack.h"

void ModalQueue::Request(engine::Object* panel, std::function<void()> show, bool overPanels,
                         std::function<void()> yield) {
    if (!show) return;
    const bool yields = static_cast<bool>(yield);
    auto known = std::find_if(_known.begin(), _known.end(), [panel](const Known& k) { return k.panel == panel; });
    if (known == _known.end())
        _known.push_back(Known{panel, std::move(yield)});
    else if (yields)
        known->yield = std::move(yield);
    _line.push_back(Entry{panel, std::move(show), overPanels, yields});
    Pump();
}

void ModalQueue::Forget(engine::Object* panel) {
    std::erase_if(_known, [panel](const Known& k) { return k.panel == panel; });
    std::erase_if(_line, [panel](const Entry& e) { return e.panel == panel; });
}

bool ModalQueue::Up(const Entry& e) const {
    // A passing notice holds back only another notice.
    for (const Known& k : _known)
        if (k.panel && k.panel->activeInHierarchy() && (e.yields || !k.yield)) return true;
    if (e.overPanels || !_backdrop || !_backdrop->object()->activeSelf()) return false;
    const auto& stack = _backdrop->stack();
    return std::any_of(stack.begin(), stack.end(), [](const RayLockerBack::Entry& s) { return s.panel->activeSelf(); });
}

void ModalQueue::Pump() {
    for (;;) {
        // In turn, except that passing notices let the pop-ups behind them go first; one
        // that may not show yet holds back those behind it.
        auto next = std::find_if(_line.begin(), _line.end(), [](const Entry& e) { return !e.yields; });
        if (next == _line.end()) next = _line.begin();
        if (next == _line.end() || Up(*next)) return;
        Entry e = std::move(*next);
        _line.erase(next);
        if (!e.yields)
            for (const Known& k : _known)
                if (k.yield && k.panel && k.panel->activeInHierarchy()) k.yield();
        e.show();
    }
}

void ModalQueue::Update() {
    // Only while someone waits: a closed pop-up lets the next one in on the next frame.
    if (!_line.empty()) Pump();
}
