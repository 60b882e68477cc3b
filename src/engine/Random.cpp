// xoshiro256** seeded through splitmix64.
#include "engine/Random.h"

namespace engine {

uint64_t Random::_s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
uint64_t Random::_seed = 0;

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

void Seed(uint64_t (&s)[4], uint64_t seed) {
    uint64_t x = seed;
    for (auto& v : s) v = SplitMix(x);
}

uint64_t Step(uint64_t (&s)[4]) {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int RangeOf(uint64_t (&s)[4], int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Step(s);
    while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}
} // namespace

void Random::InitState(uint64_t seed) {
    _seed = seed;
    Seed(_s, seed);
}

uint64_t Random::seed() { return _seed; }

uint64_t Random::Next() { return Step(_s); }

int Random::Range(int lo, int hi) { return RangeOf(_s, lo, hi); }

RandomStream::RandomStream(uint64_t seed) { Seed(_s, seed); }

uint64_t RandomStream::Next() { return Step(_s); }

int RandomStream::Range(int lo, int hi) { return RangeOf(_s, lo, hi); }

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float lo, float hi) {
    const float r = lo + (hi - lo) * value();
    // Rounding can step just past a bound; the range is closed, so hold it inside.
    const float a = lo < hi ? lo : hi, b = lo < hi ? hi : lo;
    return r < a ? a : (r > b ? b : r);
}

} // namespace engine
