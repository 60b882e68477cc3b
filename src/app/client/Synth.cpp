// Recipes for the synthesized cues: tones with pitch sweeps, noise bursts and envelopes.
#include "app/client/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace app::client {

namespace {

// Turns a cue or track name and a sample rate into a finished buffer of float samples, computed
// from formulas with no recorded audio. Recipes add voices to a builder that sums them into one
// buffer sized up front, may then low-pass the sum, and end by scaling the peak to a chosen level
// and moving the buffer out. That order matters, because filtering covers only what is already
// mixed and nothing can be added once the buffer is gone. Short effects are picked by exact name,
// while music goes through the same builder as one long pass over eight bars.
constexpr float kTau = 6.28318530718f;

enum class Wave { sine, triangle, square, noise };

// One voice of a cue: a tone gliding from f0 to f1 with an attack and exponential decay.
struct Tone {
    float start = 0; // seconds into the cue
    float length = 0.1f;
    // The glide divides f1 by f0, so a pitched voice needs both above zero. For noise neither
    // value has any effect, and recipes often pass 1 and 1.
    float f0 = 440, f1 = 440;
    Wave wave = Wave::sine;
    // Weighs this voice against the others in the same cue; Done rescales the sum, so multiplying
    // every level by the same factor leaves the result unchanged.
    float level = 0.5f;
    float attack = 0.004f;
    float decay = 8; // per second; larger dies faster
};

// Mixes voices into one mono buffer. Add and LowPass return the builder itself, so a recipe can
// chain them on a temporary, which lives until Done has returned the samples.
class Builder {
public:
    // The length is fixed here and never grows, so it has to cover the latest start plus length
    // among the voices. The extra sample keeps the buffer from being empty even for zero seconds.
    Builder(int rate, float seconds)
        : _rate(rate), _out(static_cast<size_t>(seconds * static_cast<float>(rate)) + 1, 0.0f) {}

    // Sums one voice onto what is already there. The start must not be negative. A voice that runs
    // past the end of the buffer is cut there, before its closing fade.
    Builder& Add(const Tone& t) {
        const size_t from = static_cast<size_t>(t.start * static_cast<float>(_rate));
        const size_t n = static_cast<size_t>(t.length * static_cast<float>(_rate));
        // Phase is accumulated in cycles rather than computed as frequency times time, so the wave
        // stays continuous while the pitch glides. Wrapping it to below 1 keeps precision over
        // long voices and suits the half-cycle tests below.
        double phase = 0;
        for (size_t i = 0; i < n && from + i < _out.size(); ++i) {
            const float time = static_cast<float>(i) / static_cast<float>(_rate);
            const float k = static_cast<float>(i) / static_cast<float>(n);
            // Exponential glide sounds even to the ear.
            const float f = t.f0 * std::pow(t.f1 / t.f0, k);
            phase += f / static_cast<float>(_rate);
            phase -= std::floor(phase);
            const float p = static_cast<float>(phase);
            float s = 0;
            switch (t.wave) {
            case Wave::sine:
                s = std::sin(kTau * p);
                break;
            case Wave::triangle:
                // Runs from 1 at phase 0 down to -1 at phase 0.5 and back up. It starts at its
                // peak, so the attack ramp is what prevents a jump at the onset.
                s = 4 * std::fabs(p - 0.5f) - 1;
                break;
            case Wave::square:
                s = (p < 0.5f ? 0.6f : -0.6f);
                break;
            case Wave::noise:
                s = Noise();
                break;
            }
            // Rises linearly to 1 over the attack, then decays from there. An attack of 0 never
            // takes the first branch, so nothing is divided by zero.
            float env = time < t.attack ? time / t.attack : std::exp(-(time - t.attack) * t.decay);
            // A short fade at the very end: no click when the tone stops.
            const float tail = static_cast<float>(n - i) / static_cast<float>(_rate);
            if (tail < 0.005f) env *= tail / 0.005f;
            _out[from + i] += s * env * t.level;
        }
        return *this;
    }
    // A one-pole low-pass over everything so far (softens noise into whooshes and thumps).
    Builder& LowPass(float cutoff) {
        // Converts the cutoff in Hz to a smoothing step between 0 and 1. For example, 2500 Hz at a
        // rate of 44100 gives about 0.30, so each output moves 30% of the way to its input.
        const float a = 1 - std::exp(-kTau * cutoff / static_cast<float>(_rate));
        float y = 0;
        for (float& x : _out) x = y += a * (x - y);
        return *this;
    }
    // Ends the build: scales the loudest sample to gain and moves the buffer out, leaving the
    // builder spent. A silent buffer skips the division and is returned as zeros.
    Synth::Clip Done(float gain = 1) {
        float peak = 0;
        for (float x : _out) peak = std::max(peak, std::fabs(x));
        if (peak > 0) {
            const float k = gain / peak; // every cue peaks at its own level
            for (float& x : _out) x *= k;
        }
        return std::move(_out);
    }

private:
    // A linear congruential generator that relies on unsigned wraparound. Dropping the low 8 bits
    // leaves 24, which a float holds exactly, and the division maps them to -1 up to just under 1.
    // The seed is fixed per builder, so a cue sounds identical each time it is built.
    float Noise() {
        _seed = _seed * 1664525u + 1013904223u;
        return static_cast<float>(_seed >> 8) / 8388608.0f - 1.0f;
    }
    int _rate;
    Synth::Clip _out;
    uint32_t _seed = 12345;
};

// Equal temperament: 12 semitones double the frequency, so 12 gives 880 Hz and -12 gives 220 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// Starts a note every step seconds, each ringing 0.35 s over the next with a quieter, faster-dying
// octave above. Four notes at 0.09 s make a 0.71 s buffer whose last note starts at 0.27 s and
// ends at 0.62 s.
Synth::Clip Arpeggio(int rate, std::initializer_list<int> notes, float step, Wave wave, float level, float decay) {
    Builder b(rate, step * static_cast<float>(notes.size()) + 0.35f);
    float t = 0;
    for (int n : notes) {
        b.Add({t, 0.35f, Note(n), Note(n), wave, level, 0.003f, decay});
        b.Add({t, 0.3f, Note(n + 12), Note(n + 12), Wave::sine, level * 0.25f, 0.003f, decay * 1.5f});
        t += step;
    }
    return b.Done(0.7f);
}

Synth::Clip Clang(int rate, float base, float gain) {
    Builder b(rate, 0.5f);
    // Inharmonic partials ring like struck metal.
    for (float ratio : {1.0f, 2.76f, 5.40f, 8.93f})
        b.Add({0, 0.5f, base * ratio, base * ratio * 0.995f, Wave::sine, 0.4f / ratio, 0.001f, 6 + ratio * 2});
    b.Add({0, 0.03f, 3000, 1500, Wave::noise, 0.5f, 0.001f, 60});
    return b.Done(gain);
}

// Attack and decay scale with the duration, so the swell has the same shape at any length: it
// peaks at 40% and has fallen to about exp(-2.4), or 9%, by the end.
Synth::Clip Whoosh(int rate, float seconds, float cutoff, float gain) {
    Builder b(rate, seconds);
    b.Add({0, seconds, 1, 1, Wave::noise, 1, seconds * 0.4f, 4 / seconds}).LowPass(cutoff);
    return b.Done(gain);
}

} // namespace

// Names are matched exactly, including case and odd spellings, so a changed key silently falls
// through to the short blip at the end.
Synth::Clip Synth::Cue(std::string_view name, int rate) {
    const std::string n(name);
    if (n == "otherButtons")
        return Builder(rate, 0.06f).Add({0, 0.06f, 1200, 900, Wave::sine, 0.6f, 0.001f, 60}).Done(0.45f);
    if (n == "buttonCraftFigth")
        return Builder(rate, 0.12f)
            .Add({0, 0.08f, 520, 380, Wave::triangle, 0.7f, 0.001f, 35})
            .Add({0.03f, 0.09f, 1040, 1040, Wave::sine, 0.3f, 0.001f, 40})
            .Done(0.5f);
    if (n == "buyAtCoins")
        return Builder(rate, 0.32f)
            .Add({0, 0.08f, Note(14), Note(14), Wave::square, 0.4f, 0.001f, 25})
            .Add({0.07f, 0.25f, Note(19), Note(19), Wave::square, 0.4f, 0.001f, 12})
            .Done(0.4f);
    if (n == "enemyHit")
        return Builder(rate, 0.1f)
            .Add({0, 0.1f, 180, 70, Wave::sine, 0.8f, 0.001f, 30})
            .Add({0, 0.05f, 1, 1, Wave::noise, 0.5f, 0.001f, 60})
            .LowPass(2500)
            .Done(0.5f);
    if (n == "heroHit")
        return Builder(rate, 0.18f)
            .Add({0, 0.18f, 140, 55, Wave::triangle, 0.9f, 0.001f, 18})
            .Add({0, 0.06f, 1, 1, Wave::noise, 0.6f, 0.001f, 50})
            .LowPass(1800)
            .Done(0.6f);
    if (n == "enemyDie")
        return Builder(rate, 0.3f)
            .Add({0, 0.3f, 420, 90, Wave::triangle, 0.7f, 0.002f, 9})
            .Add({0, 0.12f, 1, 1, Wave::noise, 0.3f, 0.001f, 25})
            .LowPass(3000)
            .Done(0.45f);
    if (n == "levelUp") return Arpeggio(rate, {3, 7, 10, 15}, 0.09f, Wave::triangle, 0.6f, 6);
    if (n == "reward" || n == "purchaseReward") return Arpeggio(rate, {10, 14, 17, 22}, 0.07f, Wave::sine, 0.6f, 7);
    if (n == "purchaseRewardCell") return Arpeggio(rate, {17, 22}, 0.06f, Wave::sine, 0.5f, 10);
    if (n == "openLootBox") return Arpeggio(rate, {5, 9, 12, 17, 21}, 0.05f, Wave::triangle, 0.5f, 8);
    if (n == "bubble") return Builder(rate, 0.12f).Add({0, 0.12f, 300, 1200, Wave::sine, 0.6f, 0.002f, 14}).Done(0.4f);
    if (n == "hint" || n == "helpMessage")
        return Builder(rate, 0.45f)
            .Add({0, 0.3f, Note(12), Note(12), Wave::sine, 0.5f, 0.003f, 7})
            .Add({0.12f, 0.33f, Note(16), Note(16), Wave::sine, 0.5f, 0.003f, 7})
            .Done(0.45f);
    if (n == "abilityReady")
        return Builder(rate, 0.35f)
            .Add({0, 0.35f, Note(24), Note(24), Wave::sine, 0.5f, 0.001f, 9})
            .Add({0, 0.3f, Note(31), Note(31), Wave::sine, 0.25f, 0.001f, 12})
            .Done(0.4f);
    if (n == "abilityRoulette")
        return Builder(rate, 0.05f).Add({0, 0.05f, 2000, 1500, Wave::square, 0.4f, 0.001f, 70}).Done(0.3f);
    if (n == "startAbility") {
        Clip w = Whoosh(rate, 0.35f, 2500, 0.5f);
        Clip tone = Builder(rate, 0.35f).Add({0, 0.35f, 300, 900, Wave::triangle, 0.4f, 0.02f, 6}).Done(0.3f);
        // Both clips are already scaled, to peaks of 0.5 and 0.3, and the sum is not rescaled; it
        // can reach 0.8 at most, which stays within full scale.
        for (size_t i = 0; i < w.size() && i < tone.size(); ++i) w[i] += tone[i];
        return w;
    }
    if (n == "swordAttack") return Whoosh(rate, 0.18f, 3500, 0.35f);
    if (n == "sonAttack") return Whoosh(rate, 0.1f, 4500, 0.2f);
    if (n == "forgin") return Clang(rate, 620, 0.45f);
    if (n == "createNewSword") return Clang(rate, 780, 0.5f);
    if (n == "mergeWeapon") {
        Clip a = Clang(rate, 520, 0.35f);
        Clip b = Arpeggio(rate, {12, 19}, 0.08f, Wave::sine, 0.4f, 8);
        // The result keeps the clang's 0.5 s. The arpeggio's buffer is 0.51 s, but its last note
        // ends at 0.43 s, so only silence is dropped. Peaks add up to at most 0.35 + 0.7 * 0.6 =
        // 0.77.
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] += b[i] * 0.6f;
        return a;
    }
    // Two low square waves a fifth apart, about 98 and 147 Hz, under a falling thump; the low-pass
    // dulls the squares' buzzing edges.
    if (n == "bossKolosStart" || n == "bossFIght")
        return Builder(rate, 0.9f)
            .Add({0, 0.9f, Note(-26), Note(-26), Wave::square, 0.5f, 0.05f, 3})
            .Add({0, 0.9f, Note(-19), Note(-19), Wave::square, 0.35f, 0.05f, 3})
            .Add({0, 0.25f, 90, 40, Wave::sine, 0.9f, 0.002f, 10})
            .LowPass(1600)
            .Done(0.6f);
    if (n == "bossKolosFinish")
        return Builder(rate, 0.8f)
            .Add({0, 0.8f, Note(-14), Note(-26), Wave::triangle, 0.7f, 0.01f, 4})
            .Add({0, 0.3f, 1, 1, Wave::noise, 0.4f, 0.001f, 10})
            .LowPass(2000)
            .Done(0.6f);
    // As cues, the track names give a brief three-note chord; the full loops come from Music.
    if (n == "backGroundSmith" || n == "backGroundFight") return Arpeggio(rate, {0, 4, 7}, 0.1f, Wave::sine, 0.4f, 5);
    return Builder(rate, 0.08f).Add({0, 0.08f, 700, 600, Wave::sine, 0.5f, 0.002f, 40}).Done(0.35f);
}

// The list is built once on first use and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string_view>& Synth::MusicTracks() {
    static const std::vector<std::string_view> kTracks = {"backGroundSmith", "backGroundFight"};
    return kTracks;
}

// Any name other than the fight track gets the calmer version, without drums.
Synth::Clip Synth::Music(std::string_view track, int rate) {
    // Eight bars of I-V-vi-IV at 100 beats a minute: soft pads, a plucked arpeggio and, in
    // the fight, a light pulse of drums. The loop's length is whole bars, so it repeats
    // without a seam.
    const bool fight = track == "backGroundFight";
    const float beat = 60.0f / (fight ? 112.0f : 96.0f);
    const int bars = 8;
    // Four beats to a bar: at 96 beats a minute a beat is 0.625 s and the loop 20 s; at 112 it is
    // about 17.1 s.
    const float seconds = beat * 4 * static_cast<float>(bars);
    Builder b(rate, seconds);
    const int roots[4] = {-9, -2, 0, -4}; // C, G, A minor, F around A3
    const bool minor[4] = {false, false, true, false};
    for (int bar = 0; bar < bars; ++bar) {
        const int root = roots[bar % 4];
        const int third = minor[bar % 4] ? 3 : 4;
        const float t0 = static_cast<float>(bar) * 4 * beat;
        // The pad is the chord's root, third and fifth plus the root an octave lower. Each voice
        // fills its bar exactly, and the slow 0.4 s attack softens the chord change.
        for (int n : {root - 12, root, root + third, root + 7})
            b.Add({t0, 4 * beat, Note(n), Note(n), Wave::sine, 0.12f, 0.4f, 0.6f});
        // Semitones above the root raised an octave, one per half beat. Using third here keeps the
        // plucks in the bar's major or minor chord, and each rings a full beat, overlapping the
        // next.
        const int pattern[8] = {0, 7, 12, third + 12, 7, 12, third, 7};
        for (int i = 0; i < 8; ++i)
            b.Add({t0 + static_cast<float>(i) * beat / 2, beat, Note(root + 12 + pattern[i]),
                   Note(root + 12 + pattern[i]), Wave::triangle, 0.09f, 0.004f, 7});
        if (fight)
            for (int i = 0; i < 4; ++i) {
                b.Add({t0 + static_cast<float>(i) * beat, 0.2f, 110, 45, Wave::sine, 0.35f, 0.002f, 18});
                // Noise lands on the second and fourth beats only, as a backbeat to the low drum
                // on every beat.
                if (i % 2 == 1) b.Add({t0 + static_cast<float>(i) * beat, 0.08f, 1, 1, Wave::noise, 0.08f, 0.001f, 40});
            }
    }
    return b.LowPass(5000).Done(0.5f);
}

} // namespace app::client
