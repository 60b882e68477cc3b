// Main-scene start-up: auto-save on the clock's tick, the frame rate, the managers'
// initialisation event and the analytics start; also saves when focus is lost and on quit,
// and waits for the save writer when the game goes to the background or the scene ends.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"

class DateTimeManager;

class InitializeManager final : public engine::Behaviour {
public:
    DateTimeManager* _clock = nullptr;
    engine::Event<> Initialize;
    // Starts the analytics services; answers false with a status text when their
    // dependencies cannot be resolved. Unset: nothing to start.
    std::function<bool(std::string& status)> startAnalytics;

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void LoadScene(int idx);
};
