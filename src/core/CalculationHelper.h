// Reads the letter notation of the balance tables: "1.44A" is 1440, "2B" two million,
// "3AA" 3e81 (A = 10^3, B = 10^6, ... Z = 10^78, AA = 10^81, ...).
#pragma once

#include <string_view>

class CalculationHelper {
public:
    // Number and suffix together: the leading number times 1000 ^ (suffix value).
    static double GetValueByAlphabetLetter(std::string_view text);
    // The suffix after the leading run of digits and dots as a bijective base-26 number
    // ("A" 1, "Z" 26, "AA" 27); no letters give 0. Characters other than 'A'..'Z' in the
    // suffix are ignored.
    static int CalculateLetterAlphabetValue(std::string_view text);
    // The leading run of digits and dots read as a decimal number (0 when there is none),
    // times 1000 ^ multiplier.
    static double CalculateAlphabetValueResult(std::string_view text, int multiplier);
};
