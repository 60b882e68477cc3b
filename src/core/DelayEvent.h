// A scene component that raises its entries' start events periodically, each with its own
// delay, while playing; stopping resets them and raises their stop events.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

class DelayEvent final : public engine::Behaviour {
public:
    struct Entry {
        std::shared_ptr<engine::Event<>> startEvent = std::make_shared<engine::Event<>>();
        std::shared_ptr<engine::Event<>> stopEvent = std::make_shared<engine::Event<>>();
        float delay = 1;
        float elapsed = 0;
    };
    std::vector<Entry> _entries;
    bool _unscaledTime = false;
    bool _playOnAwake = false;

    void Play() { _started = true; }
    void Stop();
    bool playing() const { return _started; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _started = false;
};
