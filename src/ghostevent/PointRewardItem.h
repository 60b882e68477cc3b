// A claim-once reward tile unlocked at a point threshold: the spin-count rewards of the
// event roulette and the steps of the points ladder.
#pragma once

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace ghostevent {

class PointRewardItem final : public engine::Behaviour {
public:
    // Authored.
    RewardItem _reward;
    int32_t _rwCount = 1;

    // Scene references (any may be null).
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Text* _pointsText = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _lock = nullptr;
    engine::Object* _rays = nullptr;
    engine::Object* _check = nullptr;

    // Raised after the reward was granted; the owner marks the step claimed.
    engine::Event<> clickEvent;

    void Init(bool isReceved, int needPoints, int pointGrade);
    void SetPoints(int curPoints);
    void GetReward();
    void SetReceived();

    int needPoints() const { return _needPoints; }
    int pointGrade() const { return _pointGrade; }
    bool isReceived() const { return _isReceived; }
    // Reached and not yet taken.
    bool ready() const { return _ready; }
    // The bar's fill within this step: above 1 once the points are past the step.
    float barFill() const { return _barFill; }

private:
    int _needPoints = 0;
    int _pointGrade = 1;
    bool _isReceived = false;
    bool _ready = false;
    bool _wired = false;
    float _barFill = 0;
};

} // namespace ghostevent
