// UTF-8 checks shared by the JSON writers (what they write must read in any strict reader),
// and the cut that keeps long texts in messages readable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// U+FFFD, which stands in for bytes that are not UTF-8.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at s[i] (1 for ASCII), or 0 when the bytes
// there are not one: a stray continuation byte, a cut sequence, an overlong form, a
// surrogate or a value past U+10FFFF.
size_t SequenceLength(std::string_view s, size_t i);

// `s` when it has at most `most` bytes, else its first `most` bytes or fewer, never half a
// character, followed by "...".
std::string Cut(std::string_view s, size_t most);

} // namespace engine::utf8
