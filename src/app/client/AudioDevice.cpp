// SDL audio output.
#include "app/client/AudioDevice.h"

#include <SDL.h>

#include <cstdio>

#include "app/client/Synth.h"
#include "core/Sounds.h"

namespace app::client {

// Plays the game's sounds by letting SDL's audio thread pull stereo float frames out of a Mixer.
// Open fills a second mixer made for the device's real rate and swaps it in before playback
// starts. From then on the public calls reach it under Lock; until then they reach the default
// mixer, and Lock does nothing because the handle is zero.
class AudioDevice::Lock {
public:
    explicit Lock(uint32_t d) : _d(d) {
        if (_d) SDL_LockAudioDevice(_d);
    }
    ~Lock() {
        if (_d) SDL_UnlockAudioDevice(_d);
    }

private:
    uint32_t _d;
};

AudioDevice::~AudioDevice() {
    // Closing here stops the callback before _mixer is destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
}

bool AudioDevice::Open() {
    if (_device) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "waveforge: no audio (%s); playing silently\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, which is why have.freq is used below. Callback
    // relies on float samples and two channels.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (dev == 0) {
        std::fprintf(stderr, "waveforge: no audio device (%s); playing silently\n", SDL_GetError());
        return false;
    }
    // Settings chosen before the device opened carry over to the real mixer.
    auto mixer = std::make_unique<Mixer>(have.freq);
    for (const char* p : {"MasterVolume", "MusicVolume", "SoundsVolume"})
        mixer->SetParameter(p, _mixer->GetParameter(p));
    for (std::string_view cue : Sounds::kCues) mixer->AddCue(std::string(cue), Synth::Cue(cue, have.freq));
    // Music is smooth enough for half the rate, which halves its memory.
    for (std::string_view track : Synth::MusicTracks())
        mixer->AddMusic(std::string(track), Synth::Music(track, have.freq / 2), 0.5);
    // Music asked for before the device opened starts once the new mixer has the tracks.
    if (!_mixer->music().empty()) mixer->PlayMusic(_mixer->music());
    _mixer = std::move(mixer);
    _device = dev;
    // SDL opens a device paused, so the callback first runs here, with the filled mixer in place.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioDevice::Callback(void* self, uint8_t* stream, int len) {
    auto* d = static_cast<AudioDevice*>(self);
    // The length is in bytes and a stereo frame takes eight, so 8192 bytes are 1024 frames.
    d->_mixer->Render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void AudioDevice::SetParameter(std::string_view name, float decibels) {
    Lock l(_device);
    _mixer->SetParameter(name, decibels);
}

float AudioDevice::GetParameter(std::string_view name) const {
    Lock l(_device);
    return _mixer->GetParameter(name);
}

void AudioDevice::PlayCue(std::string_view cue, float pitch) {
    Lock l(_device);
    _mixer->PlayCue(cue, pitch);
}

void AudioDevice::PlayMusic(std::string_view track) {
    Lock l(_device);
    _mixer->PlayMusic(track);
}

} // namespace app::client
