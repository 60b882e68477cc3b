// The mine quests: tool uses counted toward a target, a reward at each target, the surplus
// carried over; the last quest repeats.
#pragma once

#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"

class ProgressBar;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

struct Questdata {
    int32_t axeCount = 1;
    RewardItem reward;
    int32_t rwCount = 1;
    template <class V> void Visit(V& v) {
        v("axeCount", axeCount);
        v("reward", reward);
        v("rwCount", rwCount);
    }
};

class MineQuestManager final : public engine::Behaviour {
public:
    engine::ui::Button* _getRwButton = nullptr;
    engine::ui::Image* _rwIcon = nullptr;
    engine::ui::Text* _rwCountText = nullptr;
    engine::ui::Text* _progText = nullptr;
    engine::ui::Text* _remainingText = nullptr;
    engine::ui::Image* _progBar = nullptr;
    engine::Object* _radyEffect = nullptr;
    engine::Object* _notification = nullptr;
    std::vector<Questdata> _quests;

    long questsDone = 0; // for the run report

    void Init();
    void UseAxe(int count);
    void GetReward();
    void SetRemainigTime();
    int current() const;

private:
    void ShowReward();
    bool _wired = false;
};
