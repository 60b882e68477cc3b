// The frame order every front-end shares.
#include "engine/Loop.h"

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

namespace engine {

void Loop::Frame(float unscaledDt) {
    Input::BeginFrame();
    Time::Advance(unscaledDt);
    Services::clock().Advance(unscaledDt);
    SceneManager::StepLoading();
    Behaviour::UpdateAll();
    Scheduler::Tick();
    // Runs after the scheduler, so late updates see what due tasks changed.
    Behaviour::LateUpdateAll();
    SceneManager::ApplyPendingLoad();
    // Destroy only queues an object; the delete and its OnDestroy hooks wait until both update
    // passes are over.
    Object::FlushDestroyed();
    Input::EndFrame();
}

void Loop::ResetEngine() {
    SceneManager::Reset();
    // Goodbye hooks of still-queued objects run here, before the scheduler, time and services are
    // reset.
    Object::FlushDestroyed();
    Scheduler::Reset();
    Time::Reset();
    Services::Reset();
    Random::InitState(0);
    Input::Reset();
}

} // namespace engine
