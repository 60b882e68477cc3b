// Local notifications for headless runs and tests: nothing reaches the desktop; every call
// is recorded, and the pending notifications are kept as a device would keep them.
#pragma once

#include <vector>

#include "notifications/LocalNotificationService.h"

class MemoryNotificationService final : public LocalNotificationService {
public:
    struct Sent {
        std::string channelId;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const std::string& channelId, const LocalNotification& notification) override;
    void CancelAll() override;

    std::vector<NotificationChannel> channels; // registered, in order
    std::vector<Sent> sent;                    // every send, in order
    std::vector<Sent> pending;                 // sent since the last cancel
    int cancels = 0;
    std::vector<std::string> calls; // "channel <id>", "send <id>", "cancel", in order
};
