// One milestone's reward on the score event's ladder: locked until the milestone is
// reached, then claimed once with its button.
#pragma once

#include <cstdint>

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
class NotificationItem;

namespace scoreevent {

class EventRewardUIItem final : public engine::Behaviour {
public:
    RewardItem _reward;
    int32_t _count = 1;

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::Object* _rays = nullptr;
    engine::Object* _lock = nullptr;
    engine::Object* _receivedMark = nullptr;
    NotificationItem* _notification = nullptr;

    // Raised with the milestone's index once its reward has been granted.
    engine::Event<int32_t> getRwEvent;

    void Init(int index);
    void ReceiveReward();
    void SetReceived();
    void SetUnlock();

    int32_t index() const { return _index; }
    bool received() const { return _received; }
    bool unlocked() const { return _unlocked; }

private:
    int32_t _index = 0;
    bool _received = false;
    bool _unlocked = false;
};

} // namespace scoreevent
