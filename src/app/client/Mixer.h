// The game's audio mixer without a device: exposed parameters in decibels, a music bus and
// a sound-effects bus, one looping music track and a handful of one-shot voices, mixed into
// stereo float frames. The SDL device calls Render from its audio thread (under its lock).
//
// The game's settings drive the parameters with crossed names (the music slider sets
// "SoundsVolume", the sound slider "MusicVolume"), so the buses are wired the same way
// round: what the player moves is what the player hears change.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace app::client {

class Mixer final : public engine::IAudio {
public:
    using Clip = std::vector<float>; // mono samples at the mixer's rate
    enum class Bus { music, effects };

    static constexpr float kSilentDb = -80; // this or lower is silence
    static constexpr int kMaxVoices = 24;
    // Music sits under the effects, the way players expect of a phone game.
    static constexpr float kMusicLevel = 0.35f;
    static constexpr float kEffectsLevel = 0.8f;

    explicit Mixer(int sampleRate = 48000) : _rate(sampleRate) {}
    int sampleRate() const { return _rate; }

    // 0 dB is 1, -6 dB about 0.5, kSilentDb and below 0.
    static float DbToGain(float db);
    // Which parameter, after the master, sets a bus.
    static std::string_view BusParameter(Bus b) { return b == Bus::music ? "SoundsVolume" : "MusicVolume"; }
    // Master times the bus's parameter, as a linear gain.
    float BusGain(Bus b) const;

    void AddCue(std::string name, Clip clip);
    // `step`: samples of the clip per output sample (0.5 for a clip at half the rate).
    void AddMusic(std::string name, Clip clip, double step = 1);
    bool HasCue(std::string_view name) const;

    // engine::IAudio
    void SetParameter(std::string_view name, float decibels) override;
    float GetParameter(std::string_view name) const override;
    void PlayCue(std::string_view cue, float pitch = 1.0f) override;
    void PlayMusic(std::string_view track) override;

    // Mixes `frames` interleaved stereo frames into `out` (overwritten).
    void Render(float* out, int frames);

    size_t activeVoices() const { return _voices.size(); }
    const std::string& music() const { return _musicName; }
    // Cues asked for that we have no sound for (a typo in a cue name shows up here).
    const std::vector<std::string>& unknownCues() const { return _unknown; }

private:
    struct Voice {
        std::shared_ptr<const Clip> clip;
        double pos = 0;
        double step = 1;
    };
    struct Track {
        std::shared_ptr<const Clip> clip;
        double step = 1;
    };
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> _cues;
    std::map<std::string, Track, std::less<>> _tracks;
    std::map<std::string, float, std::less<>> _params;
    std::vector<Voice> _voices;
    std::shared_ptr<const Clip> _music;
    double _musicStep = 1;
    std::string _musicName;
    double _musicPos = 0;
    float _musicGain = 0, _effectsGain = 0; // last applied, ramped towards the targets
    bool _rampStarted = false;
    std::vector<std::string> _unknown;
    int _rate;
};

} // namespace app::client
