// The pop-up that lists several rewards at once in its reward slots.
#pragma once

#include <utility>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
}
class RewardItem;
class RewardObject;

class MultiRewardPanel final : public engine::Behaviour {
public:
    std::vector<RewardObject*> _rwObj;
    engine::Object* _panel = nullptr; // null: this object

    // Shows the first slots with the rewards; rewards beyond the last slot are not shown.
    void SetData(const std::vector<std::pair<RewardItem, int>>& rewards);
    void Close();

private:
    engine::Object* panel() { return _panel ? _panel : object(); }
};
