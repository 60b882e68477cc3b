// Number, clock and colour texts shown all over the game.
#include "core/MyString.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/ColorCode.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Services.h"

std::optional<std::map<std::string, std::string, std::less<>>> MyString::colors;

namespace {

std::string Fixed2(double value) {
    // Wide enough for the two-decimal text of the largest double. The same correctly
    // rounded digits as printf's "%.2f", several times faster: counters redraw on every kill.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    return std::string(buf, res.ec == std::errc() ? res.ptr : buf);
}

// Whole values read whole and halves read as halves: "168m", "1.5k", never "168.00m".
// The same rule as the shortest form below a thousand.
void DropTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

std::string Shortest(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// Rounds to two decimals with ties to even, the way the counter always has: scale by 100,
// round half to even, scale back; values too large to carry cents stay as they are.
double RoundCents(double value) {
    if (std::fabs(value) < 1e16) {
        return std::nearbyint(value * 100) / 100;
    }
    return value;
}

struct Span {
    int64_t days, hours, minutes, seconds;
};

Span ToSpan(double seconds) {
    // Beyond this the days no longer fit any display; it also keeps the cast defined.
    constexpr double kMaxSeconds = 9e15;
    int64_t s = 0;
    if (seconds > 0) {
        s = static_cast<int64_t>(seconds < kMaxSeconds ? seconds : kMaxSeconds);
    }
    return {s / 86400, s / 3600 % 24, s / 60 % 60, s % 60};
}

// Below a thousand: cents, in the shortest form.
std::string Small(double value) {
    double rounded = RoundCents(value);
    if (rounded == 0) {
        return "0"; // no "-0" for a tiny negative amount
    }
    return Shortest(rounded);
}

// 1000^k for every unit, exactly as pow(10, 3k) gives them.
const std::array<double, MyString::_unit.size()> kThousands = [] {
    std::array<double, MyString::_unit.size()> t{};
    for (size_t k = 0; k < t.size(); ++k) t[k] = std::pow(10.0, 3 * static_cast<double>(k));
    return t;
}();

std::string LettersOf(double value) {
    std::string fixed = Fixed2(value);
    int n = static_cast<int>(fixed.size()) - 4;
    if (n > 2 && n / 3 < static_cast<int>(MyString::_unit.size())) {
        int k = n / 3;
        std::string mantissa = Fixed2(value / kThousands[k]);
        DropTrailingZeros(mantissa);
        return mantissa + std::string(MyString::_unit[k]);
    }
    return Small(value);
}

// Whether a magnitude reads as a thousand or more once rounded to cents, as the letters
// count it: 999.995 does, 999.99 does not.
bool Thousands(double magnitude) {
    if (magnitude >= 1000) return true;
    return magnitude >= 999.99 && Fixed2(magnitude).size() > 6;
}

// Three significant digits and a power of ten: "1.23e15", or with the exponent a multiple of
// three, "123e12". The digits come rounded from to_chars, so 9.995e14 already reads 1.00e15.
std::string ExponentOf(double value, bool engineering) {
    const double magnitude = std::fabs(value);
    if (!Thousands(magnitude)) return Small(value);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 2);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf)); // "1.23e+15"
    const size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const std::string digits{text[0], text[2], text[3]}; // the point sits after the first
    size_t point = 1;
    if (engineering) {
        const int shift = exponent % 3;
        point += static_cast<size_t>(shift);
        exponent -= shift;
    }
    std::string mantissa = digits.substr(0, point);
    if (point < digits.size()) mantissa += "." + digits.substr(point);
    DropTrailingZeros(mantissa);
    return (value < 0 ? "-" : "") + mantissa + "e" + std::to_string(exponent);
}

std::string FormatOf(double value, MyString::Notation n) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    switch (n) {
    case MyString::Notation::scientific:
        return ExponentOf(value, false);
    case MyString::Notation::engineering:
        return ExponentOf(value, true);
    case MyString::Notation::letters:
        break;
    }
    return LettersOf(value);
}

// The same figure is often shown again and again (every hit of one damage, a counter that
// did not move): the last answer is kept, until the notation changes.
double lastValue = 0;
std::string lastText = "0";

} // namespace

void MyString::SetNotation(Notation n) {
    if (static_cast<int32_t>(n) < 0 || static_cast<int32_t>(n) >= kNotationCount) n = Notation::letters;
    if (n == _notation) return;
    _notation = n;
    lastValue = 0;
    lastText = "0";
    notationChanged.Raise();
}

std::string MyString::Format(double value, Notation n) { return FormatOf(value, n); }

std::string MyString::Suffixation(double value) {
    if (value == lastValue) return lastText;
    std::string text = FormatOf(value, _notation);
    lastValue = value;
    lastText = text;
    return text;
}

std::string MyString::FloatText(float value, int decimals) {
    if (!std::isfinite(value)) return "0";
    // Wide enough for the fixed text of the largest float.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (res.ec != std::errc()) return "0";
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    if (text.find('.') != std::string_view::npos) {
        while (text.back() == '0') text.remove_suffix(1);
        if (text.back() == '.') text.remove_suffix(1);
    }
    if (text == "-0") return "0";
    return std::string(text);
}

std::string MyString::TwoDigits(int64_t v) {
    char buf[24];
    char* at = buf;
    if (v >= 0 && v < 10) *at++ = '0';
    at = std::to_chars(at, buf + sizeof buf, v).ptr;
    return std::string(buf, at);
}

std::string MyString::GetDH(double seconds) {
    Span t = ToSpan(seconds);
    return TwoDigits(t.days) + "d" + TwoDigits(t.hours) + "h";
}

std::string MyString::GetHM(double seconds) {
    Span t = ToSpan(seconds);
    return TwoDigits(t.hours) + ":" + TwoDigits(t.minutes);
}

std::string MyString::GetHMS(double seconds) {
    Span t = ToSpan(seconds);
    return TwoDigits(t.hours) + ":" + TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds);
}

std::string MyString::GetMS(double seconds) {
    Span t = ToSpan(seconds);
    return TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds);
}

std::string MyString::GetAutoTime(double seconds) {
    if (seconds < 3600) {
        return GetMS(seconds);
    }
    if (seconds < 86400) {
        return GetHMS(seconds);
    }
    return GetDH(seconds);
}

void MyString::ColorInit() {
    if (colors) {
        return;
    }
    std::map<std::string, std::string, std::less<>> table;
    for (const ColorCode& code : engine::LoadCatalog<ColorCode>(engine::Services::assets(), "Colors")) {
        for (int32_t c : {code._color.r, code._color.g, code._color.b}) {
            if (c < 0 || c > 255) {
                throw engine::AssetError("Colors: colour \"" + code._id + "\": _color: channel " + std::to_string(c) +
                                         " is outside 0..255");
            }
        }
        if (!table.emplace(code._id, code.colorCode()).second) {
            throw engine::AssetError("Colors: _id: \"" + code._id + "\" is defined twice");
        }
    }
    colors = std::move(table);
}

std::string MyString::ColorText(std::string_view text, std::string_view colorId) {
    ColorInit();
    auto it = colors->find(colorId);
    if (it == colors->end()) {
        return std::string(text);
    }
    std::string out = "<color=#";
    out += it->second;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

std::string MyString::SetColorText(std::string res) {
    static constexpr std::string_view kMarker = "color_";
    // Every pass removes one marker and the colour tags it adds hold no marker, so this ends.
    for (size_t start = res.find(kMarker); start != std::string::npos; start = res.find(kMarker)) {
        size_t idBegin = start + kMarker.size();
        size_t space = res.find(' ', idBegin);
        if (space == std::string::npos) {
            break;
        }
        size_t end = res.find('&', space + 1);
        if (end == std::string::npos) {
            break;
        }
        std::string colored = ColorText(std::string_view(res).substr(space + 1, end - space - 1),
                                        std::string_view(res).substr(idBegin, space - idBegin));
        res.replace(start, end + 1 - start, colored);
    }
    return res;
}

std::string MyString::SetValueInText(const std::vector<float>& values, std::string res) {
    static constexpr std::string_view kMarker = "value_";
    size_t from = 0;
    for (size_t at = res.find(kMarker, from); at != std::string::npos; at = res.find(kMarker, from)) {
        size_t digitAt = at + kMarker.size();
        char d = digitAt < res.size() ? res[digitAt] : '\0';
        size_t index = static_cast<size_t>(d - '0');
        if (d < '0' || d > '9' || index >= values.size()) {
            from = at + 1; // leave the malformed marker and go on with the rest
            continue;
        }
        char buf[32];
        auto conv = std::to_chars(buf, buf + sizeof buf, values[index]);
        std::string number(buf, conv.ptr);
        std::string marker = std::string(kMarker) + d;
        for (size_t p = res.find(marker); p != std::string::npos; p = res.find(marker, p + number.size())) {
            res.replace(p, marker.size(), number);
        }
    }
    return res;
}

void MyString::Reset() {
    colors.reset();
    notationChanged.Clear();
    _notation = Notation::letters;
    lastValue = 0;
    lastText = "0";
}
