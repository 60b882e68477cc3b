// The mine entry's badge follows the mine's own notifications.
#include "mine/MineBadge.h"

#include "mine/MineState.h"

void MineBadge::Update() {
    bool on = false;
    for (engine::Object* s : _sources) on = on || (s && s->activeSelf());
    mine::Show(_badge, on);
}
