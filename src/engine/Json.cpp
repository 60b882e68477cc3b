// The non-template half of the record serialiser: text escaping, numbers, and the scanner.
#include "engine/Json.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace engine::json::detail {

namespace {

// Characters that need an escape inside a JSON string.
constexpr bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Bytes a string writes as they are without a second look: ASCII that needs no escape.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    // Bytes from 0x80 up stay false, so PutString sends them to its UTF-8 check instead of copying
    // them unseen.
    for (int c = 0; c < 0x80; ++c) plain[static_cast<size_t>(c)] = !NeedsEscape(static_cast<unsigned char>(c));
    return plain;
}();

// Room may move the buffer, so the write position is taken from its result. to_chars writes no
// terminator, and the end it returns becomes the new cursor.
template <class T> void PutChars(Sink& out, T value) {
    constexpr size_t kLongest = 32; // "-1.7976931348623157e+308" and every integer fit
    char* at = out.Room(kLongest);
    out.cur = std::to_chars(at, at + kLongest, value).ptr;
}

template <class T> void PutReal(Sink& out, T value) {
    if (!std::isfinite(value)) {
        out.Put('0'); // JSON has no NaN or infinity
        return;
    }
    PutChars(out, value);
}

// Gives -1 for anything that is not a hex digit, which callers test before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point up to 0x10FFFF that is not half of a surrogate pair; String replaces lone
// halves before calling. For example 0xE9 takes two bytes: 0xC0 | 3 and 0x80 | 0x29, that is C3
// A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// When from_chars reports a range error the value is either too large or too small for the
// type; the position of the first significant digit tells which.
bool Underflows(const Number& n) {
    // The power of ten of the first significant digit before the exponent applies: "1234" gives 3,
    // "0.05" gives -2.
    int64_t magnitude;
    const char* first = n.intBegin;
    while (first < n.intEnd && *first == '0') ++first;
    if (first < n.intEnd) {
        magnitude = (n.intEnd - first) - 1;
    } else {
        const char* f = n.fracBegin;
        while (f < n.fracEnd && *f == '0') ++f;
        if (f == n.fracEnd) return true; // zero never overflows
        magnitude = -((f - n.fracBegin) + 1);
    }
    // "0.05e-400" comes to -402 and is too small; "1e400" comes to 400 and is too large.
    return magnitude + n.exponent < 0;
}

// False means the number is too large for T, and `out` is then left alone. A number too small
// becomes zero and keeps its sign.
template <class T> bool ToReal(const Number& n, T& out) {
    T value{};
    const auto result = std::from_chars(n.begin, n.end, value);
    if (result.ec == std::errc()) {
        out = value;
        return true;
    }
    if (result.ec == std::errc::result_out_of_range && Underflows(n)) {
        out = n.negative ? -T(0) : T(0);
        return true;
    }
    return false;
}

} // namespace

// --- writing ------------------------------------------------------------------------

namespace {
// Taken by a sink while it writes; a sink made inside another finds it empty and grows its own.
thread_local std::string tBuffer;
} // namespace

Sink::Sink(std::string& out) : _out(out) {
    // `_buf` starts empty, so the swap leaves the thread's buffer empty while this sink holds the
    // storage.
    _buf.swap(tBuffer);
    // Growing to the capacity already allocated gives the cursor all of it without a new
    // allocation.
    if (_buf.size() < 4096) _buf.resize(std::max<size_t>(_buf.capacity(), 4096));
    cur = _buf.data();
    _end = _buf.data() + _buf.size();
}

Sink::~Sink() {
    // Only the bytes up to the cursor were written; the rest of the buffer is filler.
    _out.append(_buf.data(), static_cast<size_t>(cur - _buf.data()));
    // The larger buffer goes back to the thread. A sink made inside this one may already have left
    // its own there, and the smaller of the two is freed.
    if (_buf.size() > tBuffer.size()) _buf.swap(tBuffer);
}

void Sink::Grow(size_t n) {
    // Resizing may move the bytes, so the cursor is remembered as an offset and both pointers are
    // set again afterwards.
    const size_t used = static_cast<size_t>(cur - _buf.data());
    // Doubling keeps many small writes cheap, and `used + n` covers one long text: with 4096
    // bytes, 4090 used and 10000 wanted, the buffer becomes 14090.
    _buf.resize(std::max(_buf.size() * 2, used + n));
    cur = _buf.data() + used;
    _end = _buf.data() + _buf.size();
}

void PutString(Sink& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.Put('"');
    // `run` marks the first byte not yet copied. Plain bytes and valid UTF-8 only lengthen the
    // run, which is copied in one go when something has to be replaced or the text ends.
    const char* run = s.data();
    const char* const end = s.data() + s.size();
    for (const char* c = run; c < end; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        if (kPlain[u]) continue;
        if (u >= 0x80) {
            // Text from elsewhere (a name, a pasted string) may not be UTF-8; strict readers
            // refuse such a file whole, so each bad byte is written as U+FFFD instead.
            const size_t n = utf8::SequenceLength(s, static_cast<size_t>(c - s.data()));
            if (n > 0) {
                // The loop's own increment steps over the last byte of the sequence.
                c += n - 1;
                continue;
            }
            out.Put(std::string_view(run, static_cast<size_t>(c - run)));
            out.Put(utf8::kReplacement);
            // Just one byte is dropped, so the next is judged on its own: a quote right after a
            // bad byte still gets its escape.
            run = c + 1;
            continue;
        }
        // The run before this character goes out first, then its escape; the new run starts behind
        // it so the raw character is never copied.
        out.Put(std::string_view(run, static_cast<size_t>(c - run)));
        run = c + 1;
        switch (u) {
        case '"':
            out.Put("\\\"");
            break;
        case '\\':
            out.Put("\\\\");
            break;
        case '\b':
            out.Put("\\b");
            break;
        case '\f':
            out.Put("\\f");
            break;
        case '\n':
            out.Put("\\n");
            break;
        case '\r':
            out.Put("\\r");
            break;
        case '\t':
            out.Put("\\t");
            break;
        default: {
            const char escape[6] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]};
            out.Put(std::string_view(escape, sizeof escape));
        }
        }
    }
    out.Put(std::string_view(run, static_cast<size_t>(end - run)));
    out.Put('"');
}

void PutSigned(Sink& out, int64_t v) { PutChars(out, v); }
void PutUnsigned(Sink& out, uint64_t v) { PutChars(out, v); }
void PutDouble(Sink& out, double v) { PutReal(out, v); }
// Converted as a float, not widened to double first, so 0.1f is written as 0.1 and not with the
// extra digits its double value would show.
void PutFloat(Sink& out, float v) { PutReal(out, v); }

// --- numbers ------------------------------------------------------------------------

IntegerFit ToMagnitude(const Number& n, uint64_t& magnitude) {
    // The digits before and after the point as one sequence; the point sits after
    // `point` of them once the exponent has moved it.
    const int64_t intCount = n.intEnd - n.intBegin;
    const int64_t fracCount = n.fracEnd - n.fracBegin;
    const int64_t total = intCount + fracCount;
    // "12.5e1" has the digits 125 and its point after 3 of them, so it is the integer 125. "5e-3"
    // has its point at -2, left of every digit.
    const int64_t point = intCount + n.exponent;
    auto digit = [&](int64_t i) { return i < intCount ? n.intBegin[i] : n.fracBegin[i - intCount]; };

    uint64_t value = 0;
    const int64_t last = point < total ? point : total;
    for (int64_t i = 0; i < last; ++i) {
        const auto d = static_cast<uint64_t>(digit(i) - '0');
        // Tests value * 10 + d against the limit without overflowing. With value
        // 1844674407370955161 a digit 5 still fits, giving exactly UINT64_MAX, and a digit 6 is
        // refused.
        if (value > (UINT64_MAX - d) / 10) return IntegerFit::outOfRange;
        value = value * 10 + d;
    }
    // Zero stays zero whatever the exponent, and skipping it avoids a loop as long as the exponent
    // is large. Any other value leaves the loop by overflow after at most 19 multiplications.
    if (value != 0) {
        // Zeros the exponent appends after the last digit.
        for (int64_t i = total; i < point; ++i) {
            if (value > UINT64_MAX / 10) return IntegerFit::outOfRange;
            value *= 10;
        }
    }
    // Stored before the fraction is checked, because a forgiving read keeps the whole part of a
    // number that turns out notIntegral.
    magnitude = value;
    // Digits right of the point must all be zero: "1200e-2" leaves "00" and passes, "98.7" leaves
    // 7 and does not.
    for (int64_t i = point < 0 ? 0 : point; i < total; ++i) {
        if (digit(i) != '0') return IntegerFit::notIntegral;
    }
    return IntegerFit::ok;
}

bool ToDouble(const Number& n, double& out) { return ToReal(n, out); }
// Converts straight to float, so the range checked is float's own: "1e39" fails here though it
// fits a double.
bool ToFloat(const Number& n, float& out) { return ToReal(n, out); }

// --- repairs ------------------------------------------------------------------------

std::string Reader::Cut(std::string_view text) { return utf8::Cut(text, 40); }

void Reader::Repaired(const char* from, const char* why, std::string kept) {
    // `field` is the path with its indexes, for display; `key` has "[]" in their place, so
    // sHeroes[2].level and sHeroes[5].level count as the same field.
    std::string field, key;
    for (const Step& step : _steps) {
        if (step.name.empty()) {
            field += '[' + std::to_string(step.index) + ']';
            key += "[]";
        } else {
            // Both strings grow together, so one test for emptiness serves both.
            if (!field.empty()) {
                field += '.';
                key += '.';
            }
            field.append(step.name);
            key.append(step.name);
        }
    }
    // A field already noted only raises the count on its first repair; the new value and reason
    // are not kept.
    for (const auto& [seen, at] : _repairedFields) {
        if (seen == key) {
            ++(*repairs)[at].more;
            return;
        }
    }
    // Takes the size before the push below, which is the index the new repair will get. An index
    // stays good when the vector reallocates.
    _repairedFields.emplace_back(std::move(key), repairs->size());
    // The excerpt runs from `from` to the current position, so the caller must have moved past the
    // value before reporting it.
    repairs->push_back(
        {std::move(field), Cut(std::string_view(from, static_cast<size_t>(p - from))), why, std::move(kept), 0});
}

// --- scanning -----------------------------------------------------------------------

bool Reader::Syntax(const char* what) {
    // The first error wins, so callers further up can report again while unwinding without hiding
    // the real cause.
    if (!_failed) {
        _failed = true;
        _syntax = true;
        _offset = static_cast<size_t>(p - begin);
        _what = what;
    }
    return false;
}

bool Reader::Type(const char* what) {
    // `_syntax` stays false, which tells the levels above to build the field path that Message
    // shows.
    if (!_failed) {
        _failed = true;
        _offset = static_cast<size_t>(p - begin);
        _what = what;
    }
    return false;
}

void Reader::PrependField(std::string_view name) {
    // Steps arrive innermost first: "level", then "[2]" in front of it, then "sHeroes", which
    // gives "sHeroes[2].level". No dot goes before a bracket.
    if (_path.empty()) {
        _path.assign(name);
    } else if (_path.front() == '[') {
        _path.insert(0, name);
    } else {
        _path.insert(0, 1, '.');
        _path.insert(0, name);
    }
}

void Reader::PrependIndex(size_t index) {
    std::string step(1, '[');
    step.append(std::to_string(index));
    step.push_back(']');
    // An index needs a dot only before a name; an array inside an array gives "[0][1]".
    if (!_path.empty() && _path.front() != '[') step.push_back('.');
    _path.insert(0, step);
}

std::string Reader::Message() const {
    // A syntax error is placed by byte offset, a type error by field path. The path is empty when
    // the outermost value itself was wrong.
    if (_syntax) return "invalid JSON at byte " + std::to_string(_offset) + ": " + _what;
    if (_path.empty()) return _what;
    return _path + ": " + _what;
}

bool Reader::Literal(bool& value) {
    // The length is checked first because the text need not end in a terminator. What follows the
    // word is not looked at: in "truex" the caller meets the x where it expects a delimiter.
    const size_t left = static_cast<size_t>(end - p);
    if (left >= 4 && std::memcmp(p, "true", 4) == 0) {
        p += 4;
        value = true;
        return true;
    }
    if (left >= 5 && std::memcmp(p, "false", 5) == 0) {
        p += 5;
        value = false;
        return true;
    }
    return Syntax("invalid literal");
}

bool Reader::Scan(Number& n) {
    n.begin = p;
    n.negative = Peek() == '-';
    if (n.negative) ++p;
    n.intBegin = p;
    const char first = Peek();
    // A leading zero stands alone, as JSON requires: "01" scans as 0 and leaves the 1 for the
    // caller to refuse.
    if (first == '0') {
        ++p;
    } else if (first >= '1' && first <= '9') {
        while (p < end && *p >= '0' && *p <= '9') ++p;
    } else {
        return Syntax("invalid number");
    }
    n.intEnd = p;
    // An empty fraction range together with exponent 0 is how ReadInteger recognises a plain
    // integer and takes its short path.
    n.fracBegin = n.fracEnd = p;
    n.exponent = 0;
    if (Peek() == '.') {
        ++p;
        n.fracBegin = p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        n.fracEnd = p;
        if (n.fracBegin == n.fracEnd) return Syntax("invalid number: no digits after the point");
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++p;
        bool negativeExponent = false;
        if (Peek() == '+' || Peek() == '-') {
            negativeExponent = *p == '-';
            ++p;
        }
        const char* digits = p;
        int64_t exponent = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            // Further digits are still consumed but no longer counted, so the exponent stays below
            // ten billion and cannot overflow, nor can the sums made with it later.
            if (exponent < 1000000000) exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        if (digits == p) return Syntax("invalid number: no digits in the exponent");
        n.exponent = negativeExponent ? -exponent : exponent;
    }
    n.end = p;
    return true;
}

bool Reader::Key(std::string_view& key) {
    // A key without escapes is returned as a view into the text, with no copy.
    const char* start = ++p;
    while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
    if (p < end && *p == '"') {
        key = std::string_view(start, static_cast<size_t>(p - start));
        ++p;
        return true;
    }
    // An escape, a control character or the end of the text stopped the fast scan. String starts
    // over from the opening quote and either decodes the key or reports the error.
    p = start - 1;
    _scratch.clear();
    if (!String(_scratch)) return false;
    key = _scratch;
    return true;
}

bool Reader::String(std::string& out) {
    // The old content goes at once, so after a failure `out` holds whatever was decoded up to the
    // error.
    out.clear();
    ++p; // the opening quote
    for (;;) {
        const char* run = p;
        while (p < end && !NeedsEscape(static_cast<unsigned char>(*p))) ++p;
        out.append(run, p);
        if (p == end) return Syntax("unterminated string");
        const char c = *p;
        if (c == '"') {
            ++p;
            return true;
        }
        if (c != '\\') return Syntax("control character in a string");
        ++p;
        if (p == end) return Syntax("unterminated string");
        switch (*p) {
        case '"':
            out.push_back('"');
            break;
        case '\\':
            out.push_back('\\');
            break;
        case '/':
            out.push_back('/');
            break;
        case 'b':
            out.push_back('\b');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'u': {
            auto hex4 = [&](const char* at, uint32_t& cp) {
                // On failure `cp` may hold a partial value; callers use it only when this returns
                // true.
                if (end - at < 4) return false;
                cp = 0;
                for (int i = 0; i < 4; ++i) {
                    const int d = HexDigit(at[i]);
                    if (d < 0) return false;
                    cp = cp * 16 + static_cast<uint32_t>(d);
                }
                return true;
            };
            uint32_t cp;
            if (!hex4(p + 1, cp)) return Syntax("invalid \\u escape");
            // Stops on the last hex digit, since the shared step after the switch moves past it.
            p += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                uint32_t low;
                // Looks for a second escape right behind the first; the length test comes before
                // p[1] and p[2] are read, and hex4 checks its own four bytes.
                if (end - p >= 3 && p[1] == '\\' && p[2] == 'u' && hex4(p + 3, low) && low >= 0xDC00 && low <= 0xDFFF) {
                    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    p += 6;
                } else {
                    // Only the first escape is used up, so whatever follows is decoded on its own.
                    cp = 0xFFFD; // half a pair has no UTF-8 form
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            AppendUtf8(out, cp);
            break;
        }
        default:
            return Syntax("invalid escape in a string");
        }
        ++p;
    }
}

bool Reader::SkipString() {
    // Follows the same grammar as String without decoding, so a skipped value is checked as
    // closely as one that is read. A change to the escapes accepted there belongs here too.
    ++p;
    for (;;) {
        while (p < end && !NeedsEscape(static_cast<unsigned char>(*p))) ++p;
        if (p == end) return Syntax("unterminated string");
        if (*p == '"') {
            ++p;
            return true;
        }
        if (*p != '\\') return Syntax("control character in a string");
        ++p;
        if (p == end) return Syntax("unterminated string");
        switch (*p) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++p;
            break;
        case 'u':
            // Five bytes are needed: the u and its four digits.
            if (end - p < 5 || HexDigit(p[1]) < 0 || HexDigit(p[2]) < 0 || HexDigit(p[3]) < 0 || HexDigit(p[4]) < 0) {
                return Syntax("invalid \\u escape");
            }
            p += 5;
            break;
        default:
            return Syntax("invalid escape in a string");
        }
    }
}

bool Reader::Skip() {
    // Expects leading space to be skipped already. Objects and arrays recurse, and Enter bounds
    // how deep.
    switch (Peek()) {
    case '"':
        return SkipString();
    case 't':
    case 'f': {
        bool ignored;
        return Literal(ignored);
    }
    case 'n':
        if (end - p >= 4 && std::memcmp(p, "null", 4) == 0) {
            p += 4;
            return true;
        }
        return Syntax("invalid literal");
    case '{': {
        // A failure leaves the depth raised, which does no harm because it ends the whole read.
        if (!Enter()) return false;
        ++p;
        SkipSpace();
        if (Peek() == '}') {
            ++p;
            Leave();
            return true;
        }
        for (;;) {
            // Also refuses a trailing comma: in {"a":1,} the loop comes back here and finds the
            // closing brace.
            if (Peek() != '"') return Syntax("expected a key in quotes");
            if (!SkipString()) return false;
            SkipSpace();
            if (Peek() != ':') return Syntax("expected ':' after a key");
            ++p;
            SkipSpace();
            if (!Skip()) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++p;
                SkipSpace();
            } else if (Peek() == '}') {
                ++p;
                Leave();
                return true;
            } else {
                return Syntax("expected ',' or '}' in an object");
            }
        }
    }
    case '[': {
        if (!Enter()) return false;
        ++p;
        SkipSpace();
        if (Peek() == ']') {
            ++p;
            Leave();
            return true;
        }
        for (;;) {
            // After a trailing comma, as in [1,], this meets the bracket and fails with
            // "unexpected character".
            if (!Skip()) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++p;
                SkipSpace();
            } else if (Peek() == ']') {
                ++p;
                Leave();
                return true;
            } else {
                return Syntax("expected ',' or ']' in an array");
            }
        }
    }
    default: {
        const char c = Peek();
        if (c == '-' || (c >= '0' && c <= '9')) {
            Number ignored;
            return Scan(ignored);
        }
        // Peek gives a zero byte at the end of the text, but the text may contain one too; only
        // the position tells them apart.
        return p == end ? Syntax("unexpected end of text") : Syntax("unexpected character");
    }
    }
}

} // namespace engine::json::detail

namespace engine::json {

std::string Repair::Describe() const {
    std::string text =
        (field.empty() ? std::string("the record") : field) + ": " + found + " (" + why + "); kept " + kept;
    // `more` leaves out the entry described, so three bad entries read "..., and 2 more entries".
    if (more > 0) text += ", and " + std::to_string(more) + (more == 1 ? " more entry" : " more entries");
    return text;
}

} // namespace engine::json
