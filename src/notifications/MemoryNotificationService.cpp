// The in-memory notification service and the service slot.
#include "notifications/MemoryNotificationService.h"

namespace {
// Holds the slot that decides which notification service the game talks to, and the in-memory
// service used while the slot is empty. That default is built on first use and lives until the
// process ends.
MemoryNotificationService& Default() {
    static MemoryNotificationService s;
    return s;
}
LocalNotificationService* gInstalled = nullptr;
} // namespace

LocalNotificationService& LocalNotificationService::Current() { return gInstalled ? *gInstalled : Default(); }

void LocalNotificationService::Install(LocalNotificationService* service) { gInstalled = service; }

void LocalNotificationService::Reset() {
    gInstalled = nullptr;
    // Assigning over the same object keeps references from Current() valid while clearing its
    // records.
    Default() = MemoryNotificationService{};
}

void MemoryNotificationService::RegisterChannel(const NotificationChannel& channel) {
    calls.push_back("channel " + channel.id);
    // A repeated id replaces the channel in place and keeps its position.
    for (NotificationChannel& c : channels)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels.push_back(channel);
}

void MemoryNotificationService::Send(const std::string& channelId, const LocalNotification& notification) {
    calls.push_back("send " + channelId);
    sent.push_back({channelId, notification});
    pending.push_back({channelId, notification});
}

void MemoryNotificationService::CancelAll() {
    calls.push_back("cancel");
    ++cancels;
    // The history in sent and calls survives.
    pending.clear();
}
