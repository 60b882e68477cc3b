// The one seedable source of uniform random numbers. Integer ranges exclude the upper
// bound; float ranges include both bounds. The same seed gives the same sequence on every
// platform (no standard-library distributions involved).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int lo, int hi);       // [lo, hi); answers lo when hi <= lo
    static float Range(float lo, float hi); // [lo, hi]
    static float value();                   // [0, 1]
    static uint64_t Next();
    static uint64_t seed();

private:
    static uint64_t _s[4];
    static uint64_t _seed;
};

// A sequence of its own, with the same draws as Random, for a simulation that must not move
// the game's one sequence (what the battle draws stays what it was with or without it).
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0);
    uint64_t Next();
    int Range(int lo, int hi); // [lo, hi); answers lo when hi <= lo

private:
    uint64_t _s[4];
};

} // namespace engine
