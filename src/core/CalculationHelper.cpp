// Letter-notation parsing for the balance constants.
#include "core/CalculationHelper.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

// Past this many thousands every double overflows anyway; capping keeps the base-26 sum
// from overflowing on a long run of letters.
constexpr long long kMaxThousands = 1000;

size_t NumberLength(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
        ++i;
    }
    return i;
}

} // namespace

double CalculationHelper::GetValueByAlphabetLetter(std::string_view text) {
    return CalculateAlphabetValueResult(text, CalculateLetterAlphabetValue(text));
}

int CalculationHelper::CalculateLetterAlphabetValue(std::string_view text) {
    long long value = 0;
    for (char c : text.substr(NumberLength(text))) {
        if (c < 'A' || c > 'Z') {
            continue;
        }
        value = value * 26 + (c - 'A' + 1);
        if (value > kMaxThousands) {
            value = kMaxThousands;
        }
    }
    return static_cast<int>(value);
}

double CalculationHelper::CalculateAlphabetValueResult(std::string_view text, int multiplier) {
    std::string_view number = text.substr(0, NumberLength(text));
    double value = 0;
    if (!number.empty()) {
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec != std::errc{}) {
            value = 0;
        }
    }
    return value * std::pow(1000.0, multiplier);
}
