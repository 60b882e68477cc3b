// Save texts whose every number stands at the end of its range, made from the golden save,
// and a check for numbers printed from infinity or from no number.
#pragma once

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace extreme {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

struct Values {
    int64_t integer; // every integer of the save
    double real;     // every number with a fraction
};

// The saves worth trying: both ends of the int range, -1 and 0, with the reals at either
// end of theirs.
inline constexpr Values kCases[] = {
    {kIntMax, 1e308},      {kIntMin, -1e308},    {-1, -1}, {0, 0}, {kIntMax, -kDoubleMax},
    {kIntMin, kDoubleMax}, {kIntMax - 1, 1e300},
};

// The JSON with every integer and every fractional number replaced; flags and texts stay.
inline nlohmann::json Fill(const nlohmann::json& j, const Values& v) {
    if (j.is_object() || j.is_array()) {
        nlohmann::json out = j;
        for (auto& item : out) item = Fill(item, v);
        return out;
    }
    if (j.is_number_float()) return v.real;
    if (j.is_number_integer()) return v.integer;
    return j;
}

// The golden save (every record, every field) with its numbers replaced.
inline std::string SaveText(const Values& v) {
    std::ifstream in(std::string(WAVEFORGE_FIXTURES_DIR) + "/save_golden.json");
    std::stringstream text;
    text << in.rdbuf();
    return Fill(nlohmann::json::parse(text.str()), v).dump();
}

// Whether a text shows "inf" or "nan" as a word of its own (also "-inf", "1.5nan").
inline bool ShowsNoNumber(const std::string& text) {
    auto letter = [&](size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
    for (const char* word : {"inf", "nan"}) {
        for (size_t at = 0; at + 3 <= text.size(); ++at) {
            bool same = true;
            for (size_t k = 0; k < 3; ++k)
                same = same && std::tolower(static_cast<unsigned char>(text[at + k])) == word[k];
            if (same && (at == 0 || !letter(at - 1)) && !letter(at + 3)) return true;
        }
    }
    return false;
}

} // namespace extreme
