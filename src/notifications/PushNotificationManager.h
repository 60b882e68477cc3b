// The idle reminder: every pending notification goes when the game starts or comes back
// into focus; losing focus or quitting schedules the reminder for the moment the idle pool
// is full, plus five minutes.
#pragma once

#include "engine/Behaviour.h"
#include "notifications/LocalNotificationService.h"

class PushNotificationManager final : public engine::Behaviour {
public:
    static constexpr const char* kChannel = "idle";
    static constexpr int32_t kFullPool = 43200;
    static constexpr int32_t kGrace = 300;

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void InitChanal();
    void SetNotification();
    // The reminder as it would be sent now.
    static LocalNotification Reminder();
    static NotificationChannel Channel();
};
