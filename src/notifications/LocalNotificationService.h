// The device's local notifications: channels, notifications due at a time, and cancelling
// every pending one. The game reaches the installed service through Current(); with none
// installed it talks to an in-memory one that only records what it was asked.
#pragma once

#include <cstdint>
#include <string>

enum class NotificationImportance { low, normal, high };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::normal;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTime = 0;     // Unix seconds of the game clock at which it is due
    int32_t delaySeconds = 0; // from the moment it was sent
};

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const std::string& channelId, const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;

    static LocalNotificationService& Current();
    // Non-owning; null restores the in-memory default.
    static void Install(LocalNotificationService* service);
    // Back to the default, emptied (tests and each new game host).
    static void Reset();
};
