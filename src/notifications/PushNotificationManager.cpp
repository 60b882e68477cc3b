// Scheduling and cancelling the idle reminder.
#include "notifications/PushNotificationManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Services.h"
#include "engine/WallClock.h"

// Keeps the idle reminder pending only while the player is away, by cancelling and sending through
// whichever service is current. Awake registers the channel up front, so its settings are known
// before the first send.
void PushNotificationManager::Awake() {
    LocalNotificationService::Current().CancelAll();
    InitChanal();
}

void PushNotificationManager::OnApplicationFocus(bool focus) {
    if (focus)
        LocalNotificationService::Current().CancelAll();
    else
        SetNotification();
}

// A quit after losing focus sends twice; the desktop service replaces the first reminder with the
// second.
void PushNotificationManager::OnApplicationQuit() { SetNotification(); }

NotificationChannel PushNotificationManager::Channel() {
    return {kChannel, "IdleReward", "Receive Idle Reward", NotificationImportance::high};
}

void PushNotificationManager::InitChanal() { LocalNotificationService::Current().RegisterChannel(Channel()); }

LocalNotification PushNotificationManager::Reminder() {
    LocalNotification n;
    n.title = "Collect Your Idle Rewards";
    n.text = "Do it right now and save the benefits!";
    n.smallIcon = "pig_small";
    n.largeIcon = "pig_large";
    // The saved pool is clamped: the delay stays within 5 minutes and 12 h 5 min.
    const int32_t pool = std::clamp(GameData::idleRwData.lastTime, 0, kFullPool);
    // An empty pool gives 43500 seconds, a pool of 40000 gives 3500, and a full one leaves the 300
    // of grace.
    n.delaySeconds = kFullPool + kGrace - pool;
    n.fireTime = engine::Services::clock().NowUnixMicros() / 1000000 + n.delaySeconds;
    return n;
}

void PushNotificationManager::SetNotification() { LocalNotificationService::Current().Send(kChannel, Reminder()); }
