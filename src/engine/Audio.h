// The audio mixer the game talks to: exposed parameters in decibels and sound cues by
// name. The client puts an SDL device behind it; headless runs use the silent one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual void SetParameter(std::string_view name, float decibels) = 0;
    virtual float GetParameter(std::string_view name) const = 0;
    // Plays a one-shot cue; `pitch` 1 is the recorded pitch.
    virtual void PlayCue(std::string_view cue, float pitch = 1.0f) = 0;
    // Starts a looping music track, replacing the current one.
    virtual void PlayMusic(std::string_view track) = 0;
};

// Records what it was asked, plays nothing.
class SilentAudio final : public IAudio {
public:
    void SetParameter(std::string_view name, float decibels) override { params[std::string(name)] = decibels; }
    float GetParameter(std::string_view name) const override {
        auto it = params.find(std::string(name));
        return it == params.end() ? 0.0f : it->second;
    }
    void PlayCue(std::string_view cue, float /*pitch*/) override {
        // Long headless runs play millions of cues: keep only the recent ones.
        if (played.size() >= kKeep) played.erase(played.begin(), played.begin() + kKeep / 2);
        played.emplace_back(cue);
        ++cues;
    }
    void PlayMusic(std::string_view track) override { music = std::string(track); }

    static constexpr size_t kKeep = 4096;
    std::map<std::string, float> params;
    std::vector<std::string> played; // the most recent cues, oldest first
    long cues = 0;                   // every cue ever played
    std::string music;
};

} // namespace engine
