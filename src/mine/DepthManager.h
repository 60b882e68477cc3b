// The metres dug and the rewards paid at authored depths; the last reward repeats every
// 200 m.
#pragma once

#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Json.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

struct RewardData {
    RewardItem item;
    int32_t count = 1;
    int32_t depth = 0;
    template <class V> void Visit(V& v) {
        v("item", item);
        v("count", count);
        v("depth", depth);
    }
};

class DepthManager final : public engine::Behaviour {
public:
    static constexpr int kRepeatEvery = 200;

    engine::ui::Text* _depthText = nullptr;
    engine::ui::Text* _targetText = nullptr;
    engine::ui::Text* _rwCountText = nullptr;
    engine::ui::Image* _rwIcon = nullptr;
    engine::ui::Button* _getRewardButton = nullptr;
    engine::Object* _notification = nullptr;
    engine::Object* _radyEffect = nullptr;
    std::vector<RewardData> _rewards;

    long rewardsTaken = 0; // for the run report

    void Init();
    void AddDepth();
    // Raised after each metre dug: what the mine's badge follows.
    engine::Event<> depthChanged;
    void SetUI();
    void GetReward();
    // The reward the player works toward: the saved index clamped to the table.
    int current() const;

private:
    void Refresh();
    bool _wired = false;
};
