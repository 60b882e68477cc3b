// A behaviour that writes each lifecycle hook it receives into a shared log as
// "<object name>.<hook>", so that tests can compare whole sequences.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class LifecycleProbe : public engine::Cloneable<LifecycleProbe> {
public:
    explicit LifecycleProbe(std::vector<std::string>* log, bool logUpdates = false)
        : log(log), logUpdates(logUpdates) {}

    std::vector<std::string>* log;
    bool logUpdates;
    int value = 0;                                 // copied by Clone
    std::function<void(LifecycleProbe&)> onUpdate; // runs inside Update

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    // Leaves or rejoins the per-frame walk.
    void Rest(bool resting) { SetTicking(!resting); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (log) log->push_back(object()->name() + "." + hook);
    }
};
