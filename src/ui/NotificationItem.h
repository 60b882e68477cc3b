// An attention badge. A badge that is on keeps every badge above it on; a badge goes off
// only once no badge below it is on.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
}

class NotificationItem final : public engine::Behaviour {
public:
    std::vector<NotificationItem*> _perentNotificaions;
    engine::Object* _otherNotification = nullptr; // shown while the badge is off; optional
    engine::Object* _badge = nullptr;             // what is shown; null: this object

    ~NotificationItem() override;
    void OnEnable() override;

    void On();
    void Off();
    void SetNotification(bool isOn) { isOn ? On() : Off(); }
    void AddChild(NotificationItem* child, bool isAdd);
    void AddParent(NotificationItem* parent);

    bool isOn() const { return _isOn; }
    const std::vector<NotificationItem*>& childs() const { return _childs; }

private:
    void Show(bool on);
    void Watch(NotificationItem* parent);

    bool _isOn = false;
    std::vector<NotificationItem*> _childs;
    // Both sides of each parent link we have announced, so that neither dangles when one
    // side goes: the badges that told us we are their parent, and the parents we told.
    std::vector<NotificationItem*> _watchers;
    std::vector<NotificationItem*> _watching;
};
