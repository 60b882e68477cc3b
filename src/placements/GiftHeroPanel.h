// The shop's gift hero: one authored hero the player claims once, for nothing, from its
// panel. Owning the hero, however it came, hides the panel's items for good.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class NotificationItem;

class GiftHeroPanel final : public engine::Behaviour {
public:
    // Authored.
    int32_t _heroIndex = 0;
    engine::ui::Button* _receiveButton = nullptr;
    std::vector<engine::Object*> _giftItems;
    NotificationItem* _notification = nullptr;

    // Runs at start: the claim waits unless the hero is already owned.
    void SetReceivedRady();
    void ReceiveHero();
    void HideItems();

    bool owned() const;
    static inline long received = 0; // claims this process, for the run report

private:
    bool _ready = false;
    engine::Subscription _subs; // the hub outlives the scene
};
