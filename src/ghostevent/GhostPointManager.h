// The points ladder of the ghost event: a reward at every 100 event pass points. Pass
// points are never spent, so the ladder reads the same total as the event pass.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine::ui {
class Text;
}
class NotificationItem;

namespace ghostevent {

class PointRewardItem;

class GhostPointManager final : public engine::Behaviour {
public:
    static constexpr int kStep = 100; // pass points per ladder step

    // Authored: one tile per step, in ladder order.
    std::vector<PointRewardItem*> _items;

    // Scene references (any may be null).
    engine::ui::Text* _balanceText = nullptr;
    NotificationItem* _notification = nullptr;

    // Ladder steps claimed since the process started, for the run report.
    static inline long claimed = 0;

    // Creates or lengthens the claim flags, shows every step and listens to the pass points.
    // Runs once.
    void Init();
    void AddPoints();
    void SetNotification();

    bool anyReady() const;

private:
    int _lastGrade = 0; // bpCoins / 100 at the last refresh
    bool _init = false;
    engine::Subscription _subs;
};

} // namespace ghostevent
