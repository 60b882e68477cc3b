// Scenes: building in the background with load progress, activation that retires the old
// scene before the new one wakes, held activation, and immediate loads.
#include "engine/SceneManager.h"

#include "LifecycleProbe.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Loop;
using engine::Object;
using engine::SceneManager;
using Log = std::vector<std::string>;

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scenes and the loop are shared by the whole program, so whatever an earlier test left
        // has to go first.
        Loop::ResetEngine();
        SceneManager::Register(0, "Loading", [this] {
            return std::vector<SceneManager::Step>{
                [this](Object& root) { root.CreateChild("loader")->AddComponent<LifecycleProbe>(&log); }};
        });
        // Three build steps, one object each.
        SceneManager::Register(1, "Main", [this] {
            std::vector<SceneManager::Step> steps;
            // The name is captured by value because the loop variable changes before the steps
            // run.
            for (const char* name : {"m1", "m2", "m3"})
                steps.push_back(
                    [this, name](Object& root) { root.CreateChild(name)->AddComponent<LifecycleProbe>(&log); });
            return steps;
        });
        SceneManager::LoadScene(0);
    }
    // The registered builders capture this fixture and the probes write to its log, so the engine
    // is reset while both still exist.
    void TearDown() override { Loop::ResetEngine(); }
    // Hands over the events and leaves the log empty, so each check sees just what happened since
    // the last one.
    Log Take() {
        Log out;
        out.swap(log);
        return out;
    }
    Log log;
};

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressThenActivates) {
    // The load in SetUp has woken the object already; Start waits for the first frame.
    EXPECT_EQ(Take(), (Log{"loader.Awake", "loader.OnEnable"}));
    EXPECT_EQ(SceneManager::activeName(), "Loading");
    auto op = SceneManager::LoadSceneAsync(1);
    EXPECT_FLOAT_EQ(op->progress, 0.0f);

    // One step is built per frame, and building accounts for 0.9 of the progress: three steps give
    // 0.3 each. The rest belongs to activation.
    const float expected[] = {0.3f, 0.6f, 0.9f};
    for (float p : expected) {
        Loop::Frame(0.1f);
        EXPECT_FLOAT_EQ(op->progress, p);
        EXPECT_FALSE(op->isDone);
    }
    EXPECT_EQ(Take(), (Log{"loader.Start"})) << "the new scene's objects exist but have not woken";
    EXPECT_EQ(SceneManager::activeIndex(), 0);

    Loop::Frame(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::activeIndex(), 1);
    EXPECT_EQ(SceneManager::activeName(), "Main");
    // The old scene is gone before the first new object wakes. The new objects then wake one after
    // another, and their Start calls follow once all three are awake, still in this frame.
    EXPECT_EQ(Take(), (Log{"loader.OnDisable", "loader.OnDestroy", "m1.Awake", "m1.OnEnable", "m2.Awake", "m2.OnEnable",
                           "m3.Awake", "m3.OnEnable", "m1.Start", "m2.Start", "m3.Start"}));
    EXPECT_EQ(SceneManager::activeRoot()->childCount(), 3u);
}

TEST_F(SceneManagerTest, ActivationCanBeHeldAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    // Three frames build the scene; the other seven must pass without activating it.
    for (int i = 0; i < 10; ++i) Loop::Frame(0.1f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::activeName(), "Loading");
    op->allowSceneActivation = true;
    Loop::Frame(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::activeName(), "Main");
}

TEST_F(SceneManagerTest, ImmediateLoadRetiresTheOldSceneFirst) {
    // Drops the events of the load in SetUp, which this test is not about.
    Take();
    SceneManager::LoadScene(1);
    // No frame has run since the load, so there are no Start calls yet.
    EXPECT_EQ(Take(), (Log{"loader.OnDisable", "loader.OnDestroy", "m1.Awake", "m1.OnEnable", "m2.Awake", "m2.OnEnable",
                           "m3.Awake", "m3.OnEnable"}));
    EXPECT_EQ(SceneManager::activeIndex(), 1);
}

TEST_F(SceneManagerTest, UnknownSceneLeavesTheActiveOneAlone) {
    auto op = SceneManager::LoadSceneAsync(9);
    // Finished at once, so that code waiting for the operation does not wait for ever.
    EXPECT_TRUE(op->isDone);
    // A frame gives a wrongly queued load the chance to show itself.
    Loop::Frame(0.1f);
    EXPECT_EQ(SceneManager::activeName(), "Loading");
    SceneManager::LoadScene(9);
    EXPECT_EQ(SceneManager::activeName(), "Loading");
}

TEST_F(SceneManagerTest, AButtonMayReplaceTheSceneItLivesIn) {
    auto* button = SceneManager::activeRoot()->CreateChild("button")->AddComponent<engine::ui::Button>();
    int later = 0;
    // This listener retires the button while its own Click is still running, so the call has to
    // survive losing the object it was made on.
    button->onClick += [] { SceneManager::LoadScene(1); };
    button->onClick += [&] { ++later; };
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(SceneManager::activeName(), "Main");
    // The second listener was added after the one that loads the scene, so it would have run on a
    // button that is no longer part of any active scene.
    EXPECT_EQ(later, 0) << "the button's listeners went with it";
}

} // namespace
