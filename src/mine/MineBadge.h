// The mine entry's badge: on while a depth reward or a mine quest waits to be claimed, or
// while the axes are full and could be digging. It looks again after a tool or a currency
// of the mine changes, or a metre is dug, once in the frame after it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class DepthManager;

class MineBadge final : public engine::Behaviour {
public:
    engine::Object* _badge = nullptr;
    std::vector<engine::Object*> _sources; // any of them shown turns the badge on
    DepthManager* _depth = nullptr;
    std::vector<engine::ui::Button*> _claims; // a reward claimed, whatever it pays

    void Start() override;
    void Update() override;
    void Refresh();

private:
    engine::Subscription _subs;
    // Shared with the listeners, so that one outliving the badge sets it harmlessly.
    std::shared_ptr<bool> _dirty = std::make_shared<bool>(true);
};
