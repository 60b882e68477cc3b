// Mixing: linear-interpolated voices, a looping track, ramped bus gains and a soft limiter.
#include "app/client/Mixer.h"

#include <algorithm>
#include <cmath>

namespace app::client {

float Mixer::DbToGain(float db) {
    if (!(db > kSilentDb)) return 0; // NaN reads as silence too
    // Caps the gain at about 15.8, so an extreme parameter cannot blow up the mix.
    if (db > 24) db = 24;
    return std::pow(10.0f, db / 20.0f);
}

float Mixer::BusGain(Bus b) const {
    // A parameter that was never set reads as 0 dB, a gain of 1. Because the two gains multiply,
    // silencing either one mutes the bus.
    return DbToGain(GetParameter("MasterVolume")) * DbToGain(GetParameter(BusParameter(b)));
}

void Mixer::AddCue(std::string name, Clip clip) {
    // Voices hold their own reference to a clip, so replacing a cue under the same name does not
    // disturb those already playing.
    _cues[std::move(name)] = std::make_shared<const Clip>(std::move(clip));
}

void Mixer::AddMusic(std::string name, Clip clip, double step) {
    // Zero, negative and NaN steps become 1, because Render uses the position as an index and it
    // must only move forwards.
    _tracks[std::move(name)] = Track{std::make_shared<const Clip>(std::move(clip)), step > 0 ? step : 1};
}

bool Mixer::HasCue(std::string_view name) const { return _cues.find(name) != _cues.end(); }

void Mixer::SetParameter(std::string_view name, float decibels) {
    auto it = _params.find(name);
    if (it == _params.end())
        _params.emplace(std::string(name), decibels);
    else
        it->second = decibels;
}

float Mixer::GetParameter(std::string_view name) const {
    auto it = _params.find(name);
    return it == _params.end() ? 0.0f : it->second;
}

void Mixer::PlayCue(std::string_view cue, float pitch) {
    auto it = _cues.find(cue);
    if (it == _cues.end()) {
        // Each unknown name is noted once, however often it is asked for.
        if (std::find(_unknown.begin(), _unknown.end(), cue) == _unknown.end()) _unknown.emplace_back(cue);
        return;
    }
    // A burst of hits steals the oldest voice rather than piling up.
    if (static_cast<int>(_voices.size()) >= kMaxVoices) _voices.erase(_voices.begin());
    // A pitch outside the range, or NaN, plays at normal speed. The step must be positive or the
    // voice would never finish.
    const double step = pitch > 0.05f && pitch < 8.0f ? pitch : 1.0;
    _voices.push_back(Voice{it->second, 0, step});
}

void Mixer::PlayMusic(std::string_view track) {
    auto it = _tracks.find(track);
    if (_musicName == track && _music) return; // already playing: no restart
    _musicName = std::string(track);
    // An unknown track stops the music. Its name is kept, but with no clip the check above lets a
    // later request for it through.
    _music = it == _tracks.end() ? nullptr : it->second.clip;
    _musicStep = it == _tracks.end() ? 1 : it->second.step;
    _musicPos = 0;
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * frames, 0.0f);
    const float musicTarget = BusGain(Bus::music) * kMusicLevel;
    const float effectsTarget = BusGain(Bus::effects) * kEffectsLevel;
    // The first buffer starts at its target gains instead of fading in from zero.
    if (!_rampStarted) {
        _rampStarted = true;
        _musicGain = musicTarget;
        _effectsGain = effectsTarget;
    }
    // Gains glide across the buffer: a slider dragged fast does not crackle.
    const float inv = 1.0f / static_cast<float>(frames);
    const float dm = (musicTarget - _musicGain) * inv, de = (effectsTarget - _effectsGain) * inv;

    if (_music && !_music->empty()) {
        const Clip& c = *_music;
        const size_t n = c.size();
        float g = _musicGain;
        for (int i = 0; i < frames; ++i) {
            const size_t k = static_cast<size_t>(_musicPos);
            const float f = static_cast<float>(_musicPos - static_cast<double>(k));
            // Position 2.25 mixes three quarters of sample 2 with one quarter of sample 3.
            const float s = (c[k] + (c[(k + 1) % n] - c[k]) * f) * g; // wraps: the loop is seamless
            out[2 * i] += s;
            out[2 * i + 1] += s;
            _musicPos += _musicStep;
            if (_musicPos >= static_cast<double>(n)) _musicPos -= static_cast<double>(n);
            g += dm;
        }
    }
    for (Voice& v : _voices) {
        const Clip& c = *v.clip;
        const double n = static_cast<double>(c.size());
        float g = _effectsGain;
        // Interpolation reads sample k + 1, so a voice ends before its last sample. With n as a
        // double, an empty clip gives a limit of -1 and plays nothing.
        for (int i = 0; i < frames && v.pos < n - 1; ++i) {
            const size_t k = static_cast<size_t>(v.pos);
            const float f = static_cast<float>(v.pos - static_cast<double>(k));
            const float s = (c[k] + (c[k + 1] - c[k]) * f) * g;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            v.pos += v.step;
            g += de;
        }
    }
    // Uses the same limit as the loop above, so finished voices go, as do clips of one sample or
    // none.
    std::erase_if(_voices, [](const Voice& v) { return v.pos >= static_cast<double>(v.clip->size()) - 1; });
    // Storing the exact targets keeps rounding in the ramps from carrying over into the next
    // buffer.
    _musicGain = musicTarget;
    _effectsGain = effectsTarget;
    // Many voices at once would clip; a soft knee keeps them musical.
    for (int i = 0; i < 2 * frames; ++i) {
        const float x = out[i];
        // Up to 0.8 the sample passes unchanged; above that tanh bends it towards 1. A sum of 1.2
        // becomes 0.8 + 0.2 * tanh(2), about 0.99.
        out[i] = std::fabs(x) <= 0.8f ? x : std::copysign(0.8f + 0.2f * std::tanh((std::fabs(x) - 0.8f) / 0.2f), x);
    }
}

} // namespace app::client
