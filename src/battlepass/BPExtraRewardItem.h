// The extra reward after the last pass level: every 20 points held buy one, and one press
// takes all that the points allow.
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

class BPExtraRewardItem final : public engine::Behaviour {
public:
    static constexpr int kPrice = 20;

    RewardItem _reward;

    engine::ui::Text* _countText = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _rays = nullptr;
    engine::ui::Text* _remainingText = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Text* _barText = nullptr;

    static inline long claimed = 0; // extra rewards taken this run, for the report

    void SetData(int maxRwCount);
    void GetReward();
    void Activate(bool isActive);

private:
    int _max = 0;
    bool _wired = false;
};
