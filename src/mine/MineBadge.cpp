// The mine entry's badge follows the mine's own notifications.
#include "mine/MineBadge.h"

#include "core/EventManager.h"
#include "engine/ui/Button.h"
#include "mine/DepthManager.h"
#include "mine/MineState.h"

void MineBadge::Start() {
    const auto later = [dirty = _dirty](auto&&...) { *dirty = true; };
    // Tools used, bought or regrown, and the rewards claimed, all go through the hub.
    _subs.Add(EventManager::CurrencyChange, later);
    if (_depth) _depth->depthChanged += later;
    for (engine::ui::Button* b : _claims)
        if (b) b->onClick += later;
}

void MineBadge::Update() {
    if (!*_dirty) return;
    *_dirty = false;
    Refresh();
}

void MineBadge::Refresh() {
    bool on = false;
    for (engine::Object* s : _sources) on = on || (s && s->activeSelf());
    mine::Show(_badge, on);
}
