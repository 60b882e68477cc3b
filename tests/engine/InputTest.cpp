// Touches as the frame sees them: a press made by the game itself during a frame (the
// built-in player's tap) reaches every listener on the next frame, once.
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

namespace {

using namespace engine;

// Counts the began touches it sees in its update.
class Listener final : public Behaviour {
public:
    int began = 0;
    void Update() override {
        for (const Touch& t : Input::touches()) began += t.phase == TouchPhase::began;
    }
};

// Runs `act` in its update, with the frame's number.
class Actor final : public Behaviour {
public:
    std::function<void(int)> act;
    int frame = 0;
    void Update() override { act(++frame); }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::ResetEngine();
        SceneManager::Register(7, "Test", [] { return std::vector<SceneManager::Step>{}; });
        SceneManager::LoadScene(7);
        Loop::Frame(1.0f / 60);
        root = SceneManager::activeRoot();
    }
    void TearDown() override { Loop::ResetEngine(); }
    Object* root = nullptr;
};

TEST_F(InputTest, APressMadeDuringAFrameBeginsOnTheNextForEveryListener) {
    struct Case {
        const char* what;
        int releaseFrame; // the frame whose update lets go
    };
    for (const Case c : {Case{"let go a frame later", 2}, Case{"let go at once", 1}}) {
        SCOPED_TRACE(c.what);
        Input::Reset();
        Object* o = root->CreateChild(c.what);
        auto* listener = o->AddComponent<Listener>(); // updates before the actor
        auto* actor = o->AddComponent<Actor>();
        actor->act = [&c](int frame) {
            if (frame == 1) Input::Push({90, {10, 10}, TouchPhase::began, true});
            if (frame == c.releaseFrame) Input::Push({90, {10, 10}, TouchPhase::ended, true});
        };
        for (int i = 0; i < 4; ++i) Loop::Frame(1.0f / 60);
        EXPECT_EQ(listener->began, 1);
        EXPECT_TRUE(Input::touches().empty());
        o->Destroy();
        Loop::Frame(1.0f / 60);
    }
}

TEST_F(InputTest, APressBetweenFramesBeginsOnTheComingFrame) {
    auto* listener = root->CreateChild("L")->AddComponent<Listener>();
    Loop::Frame(1.0f / 60);
    Input::Push({1, {10, 10}, TouchPhase::began, false});
    Loop::Frame(1.0f / 60);
    EXPECT_EQ(listener->began, 1);
    Input::Push({1, {10, 10}, TouchPhase::ended, false});
    Loop::Frame(1.0f / 60);
    Loop::Frame(1.0f / 60);
    EXPECT_EQ(listener->began, 1);
    EXPECT_TRUE(Input::touches().empty());
}

} // namespace
