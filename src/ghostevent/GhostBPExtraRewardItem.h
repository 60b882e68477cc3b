// The repeatable extra reward after the last event pass level: one more for every level's
// worth of points past the last level. No points are spent, and the maximum it shows is no
// limit.
#pragma once

#include "core/RewardItem.h"
#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;

namespace ghostevent {

class GhostBPExtraRewardItem final : public engine::Behaviour {
public:
    RewardItem _reward;

    // Scene references (any may be null).
    engine::ui::Button* _button = nullptr;
    NotificationItem* _notification = nullptr;
    engine::ui::Text* _remainingText = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Text* _barText = nullptr;

    // Extra rewards taken since the process started, for the run report.
    static inline long claimed = 0;

    void SetData(int maxRwCount, int countForlvlUp, int startCount);
    void SetUI();
    void GetReward();
    void Activate(bool isActive);

    bool ready() const;
    float barFill() const { return _barFill; }

private:
    int _max = 0;
    int _step = 1;
    int _start = 0;
    float _barFill = 0;
    bool _wired = false;
};

} // namespace ghostevent
