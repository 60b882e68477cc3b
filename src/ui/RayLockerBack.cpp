// The backdrop's stack of panels.
#include "ui/RayLockerBack.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Time.h"
#include "ui/BlackBack.h"

namespace {
// Shown with nothing to show: the backdrop gives up after this long.
constexpr float kCheckEvery = 1.0f;
} // namespace

RayLockerBack::~RayLockerBack() {
    for (BlackBack* b : _tracked) b->_blackBack = nullptr;
}

void RayLockerBack::Track(BlackBack* b) {
    if (std::find(_tracked.begin(), _tracked.end(), b) == _tracked.end()) _tracked.push_back(b);
}

void RayLockerBack::Forget(BlackBack* b) { std::erase(_tracked, b); }

void RayLockerBack::ForgetPanel(engine::Object* panel) {
    std::erase_if(_childs, [panel](const Entry& e) { return e.panel == panel; });
}

void RayLockerBack::OnEnable() { _second = 0; }

bool RayLockerBack::covering() const {
    return object()->activeSelf() &&
           std::any_of(_childs.begin(), _childs.end(), [](const Entry& e) { return e.panel->activeSelf(); });
}

void RayLockerBack::Update() {
    _second += engine::Time::unscaledDeltaTime; // a frozen game keeps no empty dark layer
    if (_second < kCheckEvery) return;
    _second = 0;
    const bool anyShown =
        std::any_of(_childs.begin(), _childs.end(), [](const Entry& e) { return e.panel->activeSelf(); });
    // Panels hidden by their own hand, not through the backdrop, go home and leave the stack:
    // a stale entry would keep claiming a modal is up long after the backdrop has gone.
    if (!anyShown) RemoveAll();
}

void RayLockerBack::PutBack(const Entry& e) {
    if (!e.parent || e.panel->parent() == e.parent) return;
    ++_moving;
    e.panel->SetParent(e.parent, e.position, true);
    --_moving;
}

void RayLockerBack::PutBackAll() {
    // Lowest home position first, so panels sharing a parent land in their old order.
    std::vector<Entry> order(_childs.begin(), _childs.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry& a, const Entry& b) { return a.position < b.position; });
    for (const Entry& e : order) PutBack(e);
}

void RayLockerBack::PlaceOnTop(const Entry& e) {
    ++_moving;
    // As the backdrop's last child the panel draws over the dark layer and takes presses first.
    if (e.panel->parent() != object())
        e.panel->SetParent(object(), -1, true);
    else
        e.panel->SetAsLastSibling();
    --_moving;
}

void RayLockerBack::SetBack(engine::Object* panel, engine::Object* parent, int position) {
    if (!panel) return;
    ++_moving;
    if (!object()->activeSelf()) {
        object()->SetActive(true);
        _second = 0;
    }
    // Every stacked panel goes home; a panel shown again moves to the top of the stack.
    PutBackAll();
    ForgetPanel(panel);
    _childs.push_back(Entry{panel, parent, position});
    PlaceOnTop(_childs.back());
    --_moving;
}

void RayLockerBack::Remove() {
    ++_moving;
    if (!_childs.empty() && !_childs.back().panel->activeSelf()) {
        PutBack(_childs.back());
        _childs.pop_back();
    }
    if (_childs.empty())
        object()->SetActive(false);
    else
        PlaceOnTop(_childs.back());
    --_moving;
}

void RayLockerBack::RemoveAll() {
    ++_moving;
    PutBackAll();
    _childs.clear();
    object()->SetActive(false);
    --_moving;
}
