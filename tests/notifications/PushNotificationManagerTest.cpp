// The idle reminder in the running game: cancelled at start and on focus, scheduled on
// focus loss and quit for the moment the pool is full plus five minutes.
#include "MainSceneFixture.h"
#include "core/GameData.h"
#include "engine/Services.h"
#include "notifications/MemoryNotificationService.h"
#include "notifications/PushNotificationManager.h"

namespace {

class PushNotificationManagerTest : public MainSceneFixture {
protected:
    void SetUp() override { LocalNotificationService::Reset(); }
    MemoryNotificationService& service() {
        return static_cast<MemoryNotificationService&>(LocalNotificationService::Current());
    }
    int64_t Now() const { return engine::Services::clock().NowUnixMicros() / 1000000; }
};

TEST_F(PushNotificationManagerTest, TheStartCancelsEverythingPendingThenRegistersTheChannel) {
    Boot();
    ASSERT_GE(service().calls.size(), 2u);
    EXPECT_EQ(service().calls[0], "cancel");
    EXPECT_EQ(service().calls[1], "channel idle");
    ASSERT_EQ(service().channels.size(), 1u);
    const NotificationChannel& c = service().channels[0];
    EXPECT_EQ(c.name, "IdleReward");
    EXPECT_EQ(c.description, "Receive Idle Reward");
    EXPECT_EQ(c.importance, NotificationImportance::high);
    EXPECT_TRUE(service().sent.empty());
}

TEST_F(PushNotificationManagerTest, LosingFocusSchedulesTheReminderForAFullPoolPlusFiveMinutes) {
    struct Case {
        int32_t pool;
        int32_t delay;
    };
    // The pool grows by the second of play the boot takes before it is set.
    for (const Case c : {Case{0, 43500}, Case{43200, 300}, Case{40000, 3500}, Case{-7, 43500}, Case{99999, 300}}) {
        SCOPED_TRACE(c.pool);
        Boot();
        GameData::idleRwData.lastTime = c.pool;
        host->Focus(false);
        ASSERT_EQ(service().pending.size(), 1u);
        const auto& sent = service().pending[0];
        EXPECT_EQ(sent.channelId, "idle");
        EXPECT_EQ(sent.notification.title, "Collect Your Idle Rewards");
        EXPECT_EQ(sent.notification.text, "Do it right now and save the benefits!");
        EXPECT_EQ(sent.notification.smallIcon, "pig_small");
        EXPECT_EQ(sent.notification.largeIcon, "pig_large");
        EXPECT_EQ(sent.notification.delaySeconds, c.delay);
        EXPECT_EQ(sent.notification.fireTime, Now() + c.delay);
        // Back before it is due: nothing stays pending.
        host->Focus(true);
        EXPECT_TRUE(service().pending.empty());
        TearDown();
        LocalNotificationService::Reset();
    }
}

TEST_F(PushNotificationManagerTest, QuittingSchedulesTheReminderFromThePoolAtThatMoment) {
    Boot();
    Step(10);
    const int32_t pool = GameData::idleRwData.lastTime;
    EXPECT_GE(pool, 10);
    host->Quit();
    ASSERT_EQ(service().pending.size(), 1u);
    EXPECT_EQ(service().pending[0].notification.delaySeconds, 43500 - pool);
}

TEST_F(PushNotificationManagerTest, AnInstalledServiceIsTheOneTheGameTalksTo) {
    MemoryNotificationService mine;
    prefs.values.clear();
    scene::HostConfig cfg = TestHostConfig(prefs, sink);
    cfg.autoplay = false;
    cfg.notifications = &mine;
    host = std::make_unique<scene::GameHost>(cfg);
    host->Start();
    for (int i = 0; i < 600 && !host->mainSceneReady(); ++i) host->Frame(kFrame);
    host->Focus(false);
    EXPECT_EQ(mine.sent.size(), 1u);
    host.reset();
    EXPECT_EQ(mine.sent.size(), 2u); // the quit
    // The host gives the slot back when it goes.
    EXPECT_NE(&LocalNotificationService::Current(), &mine);
}

} // namespace
