// UTF-8 sequence checks.
#include "engine/Utf8.h"

#include <cstdint>

namespace engine::utf8 {

// `i` must be below s.size(), since the lead byte is read unchecked.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0)
        n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
        n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
        n = 4, cp = c & 0x07;
    else
        return 0;
    // Must come before the loop, which would read past the end of a cut sequence.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The least value allowed for each length, indexed by n: C0 80 decodes to 0, below 0x80, so it
    // is refused.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string Cut(std::string_view s, size_t most) {
    if (s.size() <= most) return std::string(s);
    // s[end] is the first byte dropped; a continuation byte there means a split character. Bytes
    // 61 C3 A9 cut at 2 step back to 1, giving "a...".
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    std::string out(s.substr(0, end));
    out += "...";
    return out;
}

} // namespace engine::utf8
