// 8-bit RGBA colour.
#pragma once

#include <cstdint>

namespace engine {

// Equality is memberwise, alpha included, so Clear() and Black() differ although both hold zero in
// r, g and b.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Linear blend from a (t = 0) to b (t = 1).
    static Color Lerp(Color a, Color b, float t);
};

inline Color Color::Lerp(Color a, Color b, float t) {
    // Keeps t within 0 to 1, so each mixed channel stays between its two ends and fits a byte.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // The cast truncates, so the added half rounds to nearest: 0 to 255 at t = 0.5 gives 128.
    auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

} // namespace engine
