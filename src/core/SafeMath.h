// Arithmetic on saved and derived numbers that cannot overflow. Saved integers come from a
// file anyone can edit, so a level of 2147483647 must not wrap on the next level-up:
// integers are held at the ends of their range, doubles at the largest finite value.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

class SafeMath {
public:
    static constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
    static constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
    static constexpr double kDoubleMax = std::numeric_limits<double>::max();
    static constexpr float kFloatMax = std::numeric_limits<float>::max();

    // A wide integer held inside the 32-bit range.
    static constexpr int32_t Clamp(int64_t v) {
        return static_cast<int32_t>(v > kIntMax ? kIntMax : (v < kIntMin ? kIntMin : v));
    }
    static constexpr int32_t Add(int32_t a, int32_t b) { return Clamp(static_cast<int64_t>(a) + b); }
    static constexpr int32_t Sub(int32_t a, int32_t b) { return Clamp(static_cast<int64_t>(a) - b); }
    static constexpr int32_t Mul(int32_t a, int32_t b) { return Clamp(static_cast<int64_t>(a) * b); }
    // Adds one to a counter kept in the game state, stopping at the top of the range.
    static constexpr void Increment(int32_t& field) { field = Add(field, 1); }

    // Truncation toward zero, held at the ends of the range; NaN is none at all, 0.
    static int32_t ToInt(double v) {
        if (std::isnan(v)) return 0;
        if (v >= static_cast<double>(kIntMax)) return kIntMax;
        if (v <= static_cast<double>(kIntMin)) return kIntMin;
        return static_cast<int32_t>(v);
    }

    // Infinities become the largest double of their sign; NaN becomes `nan`.
    static double Finite(double v, double nan = 0) {
        if (std::isnan(v)) return nan;
        if (v > kDoubleMax) return kDoubleMax;
        if (v < -kDoubleMax) return -kDoubleMax;
        return v;
    }
    // A double narrowed to a float without leaving the float range (which is undefined).
    static float ToFloat(double v, float nan = 0) {
        if (std::isnan(v)) return nan;
        if (v > static_cast<double>(kFloatMax)) return kFloatMax;
        if (v < -static_cast<double>(kFloatMax)) return -kFloatMax;
        return static_cast<float>(v);
    }
};
