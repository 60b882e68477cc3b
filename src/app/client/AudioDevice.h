// The mixer on an SDL audio device. The game talks to it as its audio service; calls from
// the main thread take the device's lock, so the audio thread never sees half a change.
// Without a device (none can be opened) it keeps the parameters and plays nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/client/Mixer.h"
#include "engine/Audio.h"

namespace app::client {

class AudioDevice final : public engine::IAudio {
public:
    AudioDevice() = default;
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default device and synthesises the game's sounds for it. False (and
    // silent) when there is no device.
    bool Open();
    bool open() const { return _device != 0; }

    void SetParameter(std::string_view name, float decibels) override;
    float GetParameter(std::string_view name) const override;
    void PlayCue(std::string_view cue, float pitch = 1.0f) override;
    void PlayMusic(std::string_view track) override;

private:
    static void Callback(void* self, uint8_t* stream, int len);
    class Lock;
    std::unique_ptr<Mixer> _mixer = std::make_unique<Mixer>();
    uint32_t _device = 0;
};

} // namespace app::client
