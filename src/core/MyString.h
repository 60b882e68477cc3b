// Display texts: large numbers with letter suffixes, clock formats, colour markers and
// number placeholders.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

class MyString {
public:
    // Display suffix by power of one thousand: "", k, m, b, t, then aa (10^15) to az (10^90).
    static constexpr std::array<std::string_view, 31> _unit = {
        "",   "k",  "m",  "b",  "t",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
        "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

    // Colour id to six upper-case hex digits; absent until the first coloured text.
    static std::optional<std::map<std::string, std::string, std::less<>>> colors;

    // How big numbers are written, chosen in the settings: letter suffixes ("1.23aa"),
    // scientific ("1.23e15") or engineering, whose exponent is a multiple of three ("123e12").
    // The values are saved: never renumber them.
    enum class Notation : int32_t { letters = 0, scientific = 1, engineering = 2 };
    static constexpr int32_t kNotationCount = 3;
    static Notation notation() { return _notation; }
    // Every number text formatted from now on follows `n` (a value that is no notation means
    // letters); notationChanged tells the texts already on screen to write themselves again.
    static void SetNotation(Notation n);
    static inline engine::Event<> notationChanged;

    // The one place that writes a big number for the player, in the chosen notation. Below a
    // thousand every notation reads the same: 12.5 -> "12.5", 0.125 -> "0.12" (but letters
    // count a minus sign as a digit: -100 -> "-0.1k"). Letters: 1234.5 -> "1.23k", 25e6 -> "25m". Scientific and
    // engineering keep three significant digits: 1234.5 -> "1.23e3"; 1.5e14 -> "1.5e14" or "150e12". Not a number reads
    // "0".
    static std::string Suffixation(double value);
    // `value` in notation `n`, whatever the chosen one (tables, tests).
    static std::string Format(double value, Notation n);

    // A float with at most `decimals` decimals, trailing zeros dropped, rounded from the
    // float itself: 39.999996f -> "40", 30.499994f -> "30.5". Shows figures such as percents
    // without the noise of their float arithmetic.
    static std::string FloatText(float value, int decimals = 2);

    // At least two digits, like "%02d": 7 -> "07", 123 -> "123".
    static std::string TwoDigits(int64_t v);

    // Clock texts of a number of seconds, cut to whole seconds; negative or NaN reads as 0.
    static std::string GetDH(double seconds);  // "01d02h"
    static std::string GetHM(double seconds);  // "02:03", days dropped
    static std::string GetHMS(double seconds); // "02:03:04", days dropped
    static std::string GetMS(double seconds);  // "03:04", hours dropped
    // Minutes and seconds below an hour, hours below a day, else days and hours.
    static std::string GetAutoTime(double seconds);

    // Loads the "Colors" folder once; throws engine::AssetError on a broken entry or a
    // duplicate id.
    static void ColorInit();
    // Wraps text in a rich-text colour tag; an unknown id leaves the text as it is.
    static std::string ColorText(std::string_view text, std::string_view colorId);
    // Replaces every marker "color_<id> <text>&" by the coloured text, leftmost first. A
    // marker without its space or closing '&' ends the replacement there.
    static std::string SetColorText(std::string res);

    // Replaces every "value_<d>" by values[d] in shortest float form. A marker without a
    // digit, or with a digit past the end of values, is left as it is.
    static std::string SetValueInText(const std::vector<float>& values, std::string res);

    // Drops the loaded colours, goes back to letters and forgets the notation's listeners.
    static void Reset();

private:
    static inline Notation _notation = Notation::letters;
};
