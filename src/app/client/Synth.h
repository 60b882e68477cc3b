// The game's sounds, synthesized when the client starts: a short cue for every sound
// name the game plays and two quiet music loops. No sound files are needed.
#pragma once

#include <string_view>
#include <vector>

namespace app::client {

class Synth {
public:
    using Clip = std::vector<float>;
    // A cue by the game's name; an unknown name gets a soft generic blip.
    static Clip Cue(std::string_view name, int sampleRate);
    // A seamless loop for a music track name ("backGroundSmith", "backGroundFight").
    static Clip Music(std::string_view track, int sampleRate);
    static const std::vector<std::string_view>& MusicTracks();
};

} // namespace app::client
