// The skeletal-animation stand-in: tracks, loops, queues with delays, completion callbacks,
// skeleton swaps and scaled or real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Animation.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;

// Advances SkeletonAnimation components by fixed amounts of time and checks which track is
// current, how far it has run and which tracks have completed. Each test gets its component from
// Anim(), which puts it on a new child of the scene and adds a listener that appends finished
// track names to `done`. Two components made in one test share that list, so its size counts the
// completions of both. Most tests call Advance directly; the one about scaled time goes through
// the fixture's Step, because the time scale has to take part.
std::shared_ptr<const SkeletonData> Skeleton() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "hero";
    d->tracks = {{"idle", 1.0f}, {"attack", 0.5f}, {"start", 0.25f}, {"death", 2.0f}};
    return d;
}

class AnimationTest : public GameFixture {
protected:
    SkeletonAnimation& Anim() {
        auto* a = Scene().CreateChild("Skeleton")->AddComponent<SkeletonAnimation>(Skeleton());
        a->onComplete += [this](const std::string& t) { done.push_back(t); };
        return *a;
    }
    std::vector<std::string> done;
};

TEST_F(AnimationTest, AOnceTrackCompletesAfterItsDurationAndStops) {
    SkeletonAnimation& a = Anim();
    a.Play("attack", false);
    // The track lasts 0.5 s: 0.49 stops just short of the end and the next 0.02 carries it to
    // 0.51.
    a.Advance(0.49f);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(a.currentTrack(), "attack");
    a.Advance(0.02f);
    EXPECT_EQ(done, (std::vector<std::string>{"attack"}));
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.currentTrack(), "");
    // A finished track must not raise its completion again, however much time follows.
    a.Advance(5);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(AnimationTest, ALoopCompletesEveryPass) {
    SkeletonAnimation& a = Anim();
    a.Play("start", true);
    a.Advance(1.0f); // four passes of 0.25 s
    // Completions count passes, not calls: one Advance of 1.0 over a 0.25 s track raises four.
    EXPECT_EQ(done.size(), 4u);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(a.currentTrack(), "start");
}

TEST_F(AnimationTest, QueuedTracksFollowWithTheirDelayAndLeftoverTimeCarriesOn) {
    SkeletonAnimation& a = Anim();
    a.Play("start", false);
    a.Queue("attack", false, 0.5f);
    a.Queue("idle", true);
    a.Advance(0.3f); // start done at 0.25, 0.05 into the delay
    EXPECT_EQ(done, (std::vector<std::string>{"start"}));
    // Nothing plays during a delay, even though tracks are waiting in the queue.
    EXPECT_FALSE(a.isPlaying());
    a.Advance(0.5f); // the delay ends at 0.75, attack runs 0.05
    EXPECT_EQ(a.currentTrack(), "attack");
    // The steps 0.3 and 0.5 have no exact float form, so the position is compared with a
    // tolerance.
    EXPECT_NEAR(a.trackTime(), 0.05f, 1e-5);
    a.Advance(0.5f); // attack done at 1.25; idle loops on
    EXPECT_EQ(done, (std::vector<std::string>{"start", "attack"}));
    EXPECT_EQ(a.currentTrack(), "idle");
    EXPECT_TRUE(a.looping());
}

TEST_F(AnimationTest, QueueingBehindALoopWaitsForTheEndOfItsPass) {
    SkeletonAnimation& a = Anim();
    a.Play("idle", true);
    a.Advance(0.4f);
    a.Queue("attack", false);
    // The loop stands at 0.9 of its 1.0 s here, so the queued track must still wait although it
    // has no delay.
    a.Advance(0.5f);
    EXPECT_EQ(a.currentTrack(), "idle");
    a.Advance(0.2f); // the pass ends at 1.0
    EXPECT_EQ(done, (std::vector<std::string>{"idle"}));
    EXPECT_EQ(a.currentTrack(), "attack");
}

TEST_F(AnimationTest, AListenerMayChooseTheNextTrack) {
    SkeletonAnimation& a = Anim();
    a.onComplete += [&](const std::string& t) {
        if (t == "attack") a.Play("idle", true);
    };
    a.Play("attack", false);
    a.Queue("death", false); // replaced by the listener's choice
    // The step overshoots attack by 0.1 s, and that remainder must go to the track the listener
    // started from inside the completion.
    a.Advance(0.6f);
    EXPECT_EQ(a.currentTrack(), "idle");
    EXPECT_NEAR(a.trackTime(), 0.1f, 1e-5);
}

TEST_F(AnimationTest, AnUnknownTrackCompletesAtOnceInsteadOfHangingForever) {
    SkeletonAnimation& a = Anim();
    a.Play("dance", false);
    EXPECT_FLOAT_EQ(a.Duration("dance"), 0);
    a.Advance(0.01f);
    EXPECT_EQ(done, (std::vector<std::string>{"dance"}));
    a.Play("dance", true); // a zero-length loop completes once a step, never spins
    a.Advance(1);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(AnimationTest, ScaledTimeFreezesWithTheGameAndRealTimeDoesNot) {
    SkeletonAnimation& scaled = Anim();
    SkeletonAnimation& real = Anim();
    real.unscaledTime = true;
    scaled.Play("death", false);
    real.Play("death", false);
    engine::Time::timeScale = 0;
    // 2.1 s outlasts death's 2.0 s for the component on real time, while the other gains nothing
    // at time scale 0.
    Step(2.1);
    EXPECT_EQ(done, (std::vector<std::string>{"death"}));
    EXPECT_TRUE(scaled.isPlaying());
    EXPECT_FLOAT_EQ(scaled.trackTime(), 0);
    engine::Time::timeScale = 2;
    // At time scale 2 this step is worth 2.1 s, enough for the scaled track; 1.05 s alone would
    // not finish it.
    Step(1.05);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(AnimationTest, PlaybackSpeedShortensTracks) {
    SkeletonAnimation& a = Anim();
    a.timeScale = 4;
    a.Play("death", false);
    // Speed 4 turns the 2.0 s track into 0.5 s: 0.49 reaches 1.96 and the further 0.02 reaches
    // 2.04.
    a.Advance(0.49f);
    EXPECT_TRUE(done.empty());
    a.Advance(0.02f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(AnimationTest, SwappingTheSkeletonDropsWhatPlayedAndUsesTheNewDurations) {
    SkeletonAnimation& a = Anim();
    a.Play("idle", true);
    a.Queue("attack", false);
    auto other = std::make_shared<SkeletonData>();
    other->tracks = {{"idle", 3.0f}};
    a.SetSkeletonData(other);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.queued(), 0u);
    a.Play("idle", false);
    // The old skeleton's idle lasted 1.0 s, so an empty list at 2.9 shows that the new 3.0 s
    // counts and that the dropped tracks raised no completion.
    a.Advance(2.9f);
    EXPECT_TRUE(done.empty());
    a.Advance(0.2f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(AnimationTest, ACopyPlaysOnItsOwnAndHasNoListeners) {
    SkeletonAnimation& a = Anim();
    a.Play("attack", false);
    engine::Object* copyObj = a.object()->Clone(&Scene());
    auto* copy = copyObj->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copy, &a);
    EXPECT_EQ(copy->currentTrack(), "attack");
    EXPECT_EQ(copy->skeletonData(), a.skeletonData());
    // One second finishes the copy's 0.5 s attack, while the source has not moved and must still
    // be playing.
    copy->Advance(1);
    EXPECT_TRUE(done.empty()); // the copy's completion reaches nobody
    EXPECT_TRUE(a.isPlaying());
}

} // namespace
