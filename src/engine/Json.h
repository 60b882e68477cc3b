// Plain records to and from compact JSON, driven by each record's one field list (Visit).
//
// A record is any type with a member `template <class V> void Visit(V& v)` that calls
// `v("name", member)` (or `v("name", member, json::optional)`) once per field in declaration
// order. Field kinds: bool, integers, float, double, std::string, enums (as their integer
// value), std::vector of any kind, nested records, and std::shared_ptr to a record (null
// means absent; it is written as a default record and read back as a fresh one).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

inline constexpr size_t kMaxArray = 100000;
inline constexpr int kMaxDepth = 64;

// Third argument of a visit: the field may be missing from authored data (strict reads).
struct OptionalTag {};
inline constexpr OptionalTag optional{};

// What a forgiving read changed so that a text fits its record: a value of the wrong type
// it passed over, a number it held to its field's range, an array it cut.
struct Repair {
    std::string field; // "sLevel.level", "sHeroes[2].level": the first entry of its field
    std::string found; // the value as written, cut to a readable length
    std::string why;   // "expected an integer", "not a whole number", "out of range", ...
    std::string kept;  // what the member holds now, as JSON (cut), or "the first 100000"
    size_t more = 0;   // further entries of the same array field repaired as well
    // "sLevel.level: 98.7 (not a whole number); kept 98"
    std::string Describe() const;
};
using Repairs = std::vector<Repair>;

template <class T> std::string Write(const T& record);
template <class T> void WriteTo(std::string& out, const T& record);
// Forgiving read, for saves: missing keys keep the member's current value, unknown keys are
// ignored, a value of the wrong type keeps the member's current value (inside an array, the
// entry stays default so later entries keep their positions), a number that does not fit
// its field is held to the field's range (an integer field takes a fraction's whole part,
// toward zero), arrays are cut to kMaxArray. Each field that needed one of these lands in
// `repairs` once, however many entries of an array shared it. False only for text that is
// not JSON or nests deeper than kMaxDepth; the record may then be partly written, so
// callers read into a fresh record. `keys`, when given, gets the keys of the outermost
// object: how many are fields of the record (none: a JSON object, but not this record) and
// the names of those that are not, which the read passed over.
struct TopKeys {
    size_t known = 0;
    std::vector<std::string> unknown;
};
template <class T>
bool Read(std::string_view text, T& record, std::string* error = nullptr, Repairs* repairs = nullptr,
          TopKeys* keys = nullptr);
// Strict read, for authored data: a missing (non-optional) field, a wrong type, a number
// that does not fit and an array over kMaxArray are errors naming the field path
// ("items[3]._index: expected an integer"). Unknown keys are allowed.
template <class T> bool ReadStrict(std::string_view text, T& record, std::string* error);
// Field by field, numbers compared exactly (so NaN never equals), shared_ptr by pointee with
// null equal to a default record.
template <class T> bool Equal(const T& a, const T& b);

namespace detail {

// --- kinds of field -----------------------------------------------------------------

struct AnyVisitor {
    template <class F> void operator()(std::string_view, F&, OptionalTag = {}) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, AnyVisitor& v) {
    t.Visit(v);
};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The record is not changed by visiting it; Visit is simply not const.
template <class T> T& Mutable(const T& t) { return const_cast<T&>(t); }

// --- writing ------------------------------------------------------------------------

// Appends to a string through a raw cursor into a buffer of the thread's that is kept from
// one write to the next (so it is grown, and zero-filled, only while saves grow); what was
// written goes to the string when the sink goes away (also when an exception passes).
class Sink {
public:
    explicit Sink(std::string& out);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // Room for at least n more bytes at `cur`.
    char* Room(size_t n) {
        if (static_cast<size_t>(_end - cur) < n) Grow(n);
        return cur;
    }
    void Put(char c) {
        Room(1);
        *cur++ = c;
    }
    void Put(std::string_view s) {
        Room(s.size());
        std::memcpy(cur, s.data(), s.size());
        cur += s.size();
    }
    char* cur;

private:
    void Grow(size_t n);
    std::string& _out;
    std::string _buf;
    char* _end;
};

void PutString(Sink& out, std::string_view s); // quoted and escaped; bytes that are not UTF-8 become U+FFFD
void PutSigned(Sink& out, int64_t v);
void PutUnsigned(Sink& out, uint64_t v);
void PutDouble(Sink& out, double v); // shortest round trip; non-finite as 0
void PutFloat(Sink& out, float v);

// Whether a field name can be written between quotes as it stands.
constexpr bool PlainName(const char* name, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const char c = name[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
    }
    return true;
}

// "name": (names are identifiers, so the escaping pass almost never has work to do)
inline void PutKey(Sink& out, std::string_view name) {
    if (!PlainName(name.data(), name.size())) {
        PutString(out, name);
        out.Put(':');
        return;
    }
    char* at = out.Room(name.size() + 3);
    *at++ = '"';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '"';
    *at++ = ':';
    out.cur = at;
}

// Field names seen to be plain, by where they are: field lists name their fields with string
// literals, which stay where they are and never change, so each one is looked through once
// per thread. (A name built at run time goes through the std::string_view overload.)
struct PlainNames {
    static constexpr size_t kSlots = 256;
    const char* seen[kSlots] = {};
    bool Has(const char* name) const { return seen[Slot(name)] == name; }
    void Add(const char* name) { seen[Slot(name)] = name; }
    static size_t Slot(const char* name) { return (reinterpret_cast<uintptr_t>(name) >> 2) % kSlots; }
};
inline thread_local PlainNames tPlainNames;

// The same for a name written in the field list as a literal, whose length is known here:
// the copy is a few moves instead of a call.
template <size_t N> inline void PutKey(Sink& out, const char (&name)[N]) {
    constexpr size_t n = N - 1;
    if (!tPlainNames.Has(name)) {
        if (name[n] != '\0' || !PlainName(name, n)) {
            PutKey(out, std::string_view(name));
            return;
        }
        tPlainNames.Add(name);
    }
    char* at = out.Room(n + 3);
    *at++ = '"';
    std::memcpy(at, name, n);
    at += n;
    *at++ = '"';
    *at++ = ':';
    out.cur = at;
}

// Most integers in a save are a digit or two: those need no conversion call.
template <class T> inline void PutInteger(Sink& out, T v) {
    if (v >= 0 && v < 100) {
        const auto u = static_cast<unsigned>(v);
        char* at = out.Room(2);
        if (u >= 10) *at++ = static_cast<char>('0' + u / 10);
        *at++ = static_cast<char>('0' + u % 10);
        out.cur = at;
    } else if constexpr (std::is_signed_v<T>) {
        PutSigned(out, v);
    } else {
        PutUnsigned(out, v);
    }
}

template <class T> void WriteValue(Sink& out, const T& value);

struct WriteVisitor {
    Sink& out;
    bool first = true;
    template <class F> void operator()(std::string_view name, F& field, OptionalTag = {}) {
        if (!first) out.Put(',');
        first = false;
        PutKey(out, name);
        WriteValue(out, field);
    }
    template <size_t N, class F> void operator()(const char (&name)[N], F& field, OptionalTag = {}) {
        if (!first) out.Put(',');
        first = false;
        PutKey(out, name);
        WriteValue(out, field);
    }
};

template <class T> void WriteValue(Sink& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        PutInteger(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        PutFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        PutDouble(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        PutString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        bool first = true;
        for (const auto& item : value) {
            if (!first) out.Put(',');
            first = false;
            WriteValue(out, static_cast<const typename T::value_type&>(item));
        }
        out.Put(']');
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            const typename T::element_type absent{};
            WriteValue(out, absent);
        }
    } else if constexpr (Record<T>) {
        out.Put('{');
        WriteVisitor visitor{out};
        Mutable(value).Visit(visitor);
        out.Put('}');
    } else {
        static_assert(!sizeof(T*), "engine::json: unsupported field type");
    }
}

// --- reading ------------------------------------------------------------------------

// A number token as it stands in the text, already checked against the JSON grammar.
struct Number {
    const char* begin = nullptr;
    const char* end = nullptr;
    const char* intBegin = nullptr; // digits before the point
    const char* intEnd = nullptr;
    const char* fracBegin = nullptr; // digits after the point (empty range when none)
    const char* fracEnd = nullptr;
    int64_t exponent = 0; // saturated far beyond any representable magnitude
    bool negative = false;
};

enum class IntegerFit { ok, notIntegral, outOfRange };

// Exact: "3", "3.0", "3e2" and "-0" are integers, "3.5" and "1e-400" are not. For those
// that are not, `magnitude` is the whole part ("98.7" gives 98); outOfRange wins over
// notIntegral.
IntegerFit ToMagnitude(const Number& n, uint64_t& magnitude);
bool ToDouble(const Number& n, double& out); // false when it overflows; underflow gives 0
bool ToFloat(const Number& n, float& out);

class Reader {
public:
    Reader(std::string_view text, bool strict)
        : begin(text.data()), p(text.data()), end(text.data() + text.size()), strict(strict) {}

    const char* const begin;
    const char* p;
    const char* const end;
    const bool strict;
    int depth = 0;

    char Peek() const { return p < end ? *p : '\0'; }
    void SkipSpace() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }
    bool Enter() { return ++depth <= kMaxDepth || Syntax("nested deeper than 64 levels"); }
    void Leave() { --depth; }

    // At '"'. The view points into the text, or into a scratch buffer when the key holds
    // escapes; it stays valid until the next key is read.
    bool Key(std::string_view& key);
    bool String(std::string& out); // at '"'
    bool Literal(bool& value);     // at 't' or 'f'
    bool Scan(Number& n);          // at '-' or a digit
    // Checks and passes over any value (also what a forgiving read does with a wrong type).
    bool Skip();

    // Both return false so that callers can `return Syntax(...)`.
    bool Syntax(const char* what);
    bool Type(const char* what);
    // A wrong type: forgiving reads pass over the value, and note it with what `kept` holds;
    // strict ones fail.
    template <class T> bool Mismatch(const char* what, const T& kept) {
        return strict ? Type(what) : PassOver(what, kept);
    }
    // Out of line: damaged saves are rare, and the readers of every field stay small.
    template <class T> [[gnu::noinline, gnu::cold]] bool PassOver(const char* what, const T& kept) {
        const char* from = p;
        if (!Skip()) return false;
        if (repairs) Repaired(from, what, Shown(kept));
        return true;
    }

    // Where the read is, for repairs; kept only while repairs are collected.
    Repairs* repairs = nullptr;
    TopKeys* keys = nullptr; // the outermost object's keys
    void PushField(std::string_view name) { _steps.push_back({name, 0}); }
    void PushIndex(size_t index) { _steps.push_back({{}, index}); }
    void PopStep() { _steps.pop_back(); }
    // The value from `from` to here was not taken as it stands.
    void Repaired(const char* from, const char* why, std::string kept);
    template <class T> static std::string Shown(const T& value) { return Cut(Write(value)); }
    static std::string Cut(std::string_view text);

    // While a type error unwinds, each level puts its own step in front of the path.
    void PrependField(std::string_view name);
    void PrependIndex(size_t index);
    bool syntaxFailed() const { return _syntax; }
    std::string Message() const;

private:
    bool SkipString();
    struct Step {
        std::string_view name; // empty: an array entry
        size_t index;
    };
    std::vector<Step> _steps;
    std::vector<std::pair<std::string, size_t>> _repairedFields; // field without indexes, its repair
    bool _failed = false;
    bool _syntax = false;
    size_t _offset = 0;
    std::string _what;
    std::string _path;
    std::string _scratch;
};

template <class T> bool ReadValue(Reader& r, T& value);

// A forgiving read of an integer that does not fit its type: the whole part, or the nearer
// end of the type's range. Out of line: damaged saves are rare.
template <class T>
[[gnu::noinline, gnu::cold]] bool HeldToRange(Reader& r, const Number& n, IntegerFit fit, T result, T& value) {
    if (fit == IntegerFit::outOfRange)
        result = n.negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    value = result;
    if (r.repairs)
        r.Repaired(n.begin, fit == IntegerFit::notIntegral ? "not a whole number" : "out of range",
                   Reader::Shown(value));
    return true;
}

template <class T> bool ReadInteger(Reader& r, T& value) {
    const char c = r.Peek();
    if (c != '-' && (c < '0' || c > '9')) return r.Mismatch("expected an integer", value);
    Number n;
    if (!r.Scan(n)) return false;
    uint64_t magnitude = 0;
    IntegerFit fit = IntegerFit::ok;
    if (n.fracBegin == n.fracEnd && n.exponent == 0 && n.intEnd - n.intBegin <= 18) {
        // Up to 18 digits cannot overflow, and most integers in a save are short.
        for (const char* d = n.intBegin; d < n.intEnd; ++d) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*d - '0');
        }
    } else {
        fit = ToMagnitude(n, magnitude);
    }
    T result{};
    if (fit != IntegerFit::outOfRange) {
        if (n.negative && magnitude != 0) {
            using U = std::make_unsigned_t<T>;
            if (!std::is_signed_v<T> || magnitude - 1 > static_cast<U>(std::numeric_limits<T>::max())) {
                fit = IntegerFit::outOfRange;
            } else {
                result = static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
            }
        } else if (magnitude > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max())) {
            fit = IntegerFit::outOfRange;
        } else {
            result = static_cast<T>(magnitude);
        }
    }
    if (fit == IntegerFit::ok) {
        value = result;
        return true;
    }
    if (r.strict) return r.Type(fit == IntegerFit::notIntegral ? "expected an integer" : "number out of range");
    return HeldToRange(r, n, fit, result, value);
}

template <class T> bool ReadReal(Reader& r, T& value) {
    const char c = r.Peek();
    if (c != '-' && (c < '0' || c > '9')) return r.Mismatch("expected a number", value);
    Number n;
    if (!r.Scan(n)) return false;
    T result{};
    bool fits;
    if constexpr (std::is_same_v<T, float>) {
        fits = ToFloat(n, result);
    } else {
        fits = ToDouble(n, result);
    }
    if (fits) {
        value = result;
        return true;
    }
    if (r.strict) return r.Type("number out of range");
    // Only a magnitude too large fails: underflow reads as zero.
    value = n.negative ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    if (r.repairs) r.Repaired(n.begin, "out of range", Reader::Shown(value));
    return true;
}

template <class T, class A> bool ReadArray(Reader& r, std::vector<T, A>& value) {
    if (r.Peek() != '[') return r.Mismatch("expected an array", value);
    const char* const start = r.p;
    if (!r.Enter()) return false;
    ++r.p;
    value.clear();
    r.SkipSpace();
    if (r.Peek() == ']') {
        ++r.p;
        r.Leave();
        return true;
    }
    for (size_t index = 0;; ++index) {
        if (index < kMaxArray) {
            bool ok;
            if (r.repairs) r.PushIndex(index);
            if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
                T item{};
                ok = ReadValue(r, item);
                value.push_back(item);
            } else {
                ok = ReadValue(r, value.emplace_back());
            }
            if (r.repairs) r.PopStep();
            if (!ok) {
                if (!r.syntaxFailed()) r.PrependIndex(index);
                return false;
            }
        } else if (r.strict) {
            return r.Type("more than 100000 entries");
        } else if (!r.Skip()) {
            return false;
        }
        r.SkipSpace();
        const char c = r.Peek();
        if (c == ',') {
            ++r.p;
            r.SkipSpace();
        } else if (c == ']') {
            ++r.p;
            r.Leave();
            if (index >= kMaxArray && r.repairs) r.Repaired(start, "more than 100000 entries", "the first 100000");
            return true;
        } else {
            return r.Syntax("expected ',' or ']' in an array");
        }
    }
}

// Field names are short: a plain loop beats a call to memcmp.
inline bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// Reads the value of the field named `key` if the record has one among the fields
// [from, to) of its visit order.
struct FieldReader {
    Reader& r;
    std::string_view key;
    int from = 0;
    int to = 0;
    int index = 0;
    int matched = -1;
    bool ok = true;
    template <class F> void operator()(std::string_view name, F& field, OptionalTag = {}) {
        if (matched < 0 && index >= from && index < to && SameName(name, key)) {
            matched = index;
            if (r.repairs) r.PushField(name);
            ok = ReadValue(r, field);
            if (r.repairs) r.PopStep();
            if (!ok && !r.syntaxFailed()) r.PrependField(name);
        }
        ++index;
    }
};

struct FieldCounter {
    size_t count = 0;
    template <class F> void operator()(std::string_view, F&, OptionalTag = {}) { ++count; }
};

// Strict reads: the first field that is neither present nor optional.
struct MissingFinder {
    const std::vector<bool>& seen;
    size_t index = 0;
    std::string_view missing{};
    bool found = false;
    template <class F> void operator()(std::string_view name, F&) {
        if (!found && !seen[index]) {
            found = true;
            missing = name;
        }
        ++index;
    }
    template <class F> void operator()(std::string_view, F&, OptionalTag) { ++index; }
};

template <class T> bool ReadRecord(Reader& r, T& record) {
    if (r.Peek() != '{') return r.Mismatch("expected an object", record);
    if (!r.Enter()) return false;
    ++r.p;
    int next = 0;
    std::vector<bool> seen;
    if (r.strict) {
        FieldCounter counter;
        record.Visit(counter);
        seen.assign(counter.count, false);
    }
    r.SkipSpace();
    if (r.Peek() == '}') {
        ++r.p;
    } else {
        for (;;) {
            if (r.Peek() != '"') return r.Syntax("expected a key in quotes");
            std::string_view key;
            if (!r.Key(key)) return false;
            r.SkipSpace();
            if (r.Peek() != ':') return r.Syntax("expected ':' after a key");
            ++r.p;
            r.SkipSpace();
            // Keys usually come in visit order, so the search starts after the last match.
            FieldReader reader{r, key, next, std::numeric_limits<int>::max()};
            record.Visit(reader);
            if (reader.matched < 0 && next > 0) {
                reader.index = 0;
                reader.from = 0;
                reader.to = next;
                record.Visit(reader);
            }
            if (reader.matched >= 0) next = reader.matched + 1;
            if (r.keys && r.depth == 1) {
                if (reader.matched >= 0)
                    ++r.keys->known;
                else
                    r.keys->unknown.emplace_back(key);
            }
            if (reader.matched < 0) {
                if (!r.Skip()) return false;
            } else {
                if (!reader.ok) return false;
                if (r.strict) seen[static_cast<size_t>(reader.matched)] = true;
            }
            r.SkipSpace();
            const char c = r.Peek();
            if (c == ',') {
                ++r.p;
                r.SkipSpace();
            } else if (c == '}') {
                ++r.p;
                break;
            } else {
                return r.Syntax("expected ',' or '}' in an object");
            }
        }
    }
    r.Leave();
    if (r.strict) {
        MissingFinder finder{seen};
        record.Visit(finder);
        if (finder.found) {
            r.Type("missing");
            r.PrependField(finder.missing);
            return false;
        }
    }
    return true;
}

template <class T> bool ReadValue(Reader& r, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        const char c = r.Peek();
        if (c != 't' && c != 'f') return r.Mismatch("expected true or false", value);
        return r.Literal(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Starts from the current value, which a wrong type leaves in place.
        auto raw = static_cast<std::underlying_type_t<T>>(value);
        if (!ReadInteger(r, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (Integer<T>) {
        return ReadInteger(r, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadReal(r, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (r.Peek() != '"') return r.Mismatch("expected a string", value);
        return r.String(value);
    } else if constexpr (IsVector<T>::value) {
        return ReadArray(r, value);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (r.Peek() != '{') return r.Mismatch("expected an object", value);
        value = std::make_shared<typename T::element_type>();
        return ReadRecord(r, *value);
    } else if constexpr (Record<T>) {
        return ReadRecord(r, value);
    } else {
        static_assert(!sizeof(T*), "engine::json: unsupported field type");
    }
}

template <class T>
bool ReadText(std::string_view text, T& record, std::string* error, bool strict, Repairs* repairs = nullptr,
              TopKeys* keys = nullptr) {
    Reader r(text, strict);
    r.repairs = repairs;
    r.keys = keys;
    r.SkipSpace();
    bool ok = ReadValue(r, record);
    if (ok) {
        r.SkipSpace();
        if (r.p != r.end) ok = r.Syntax("unexpected text after the value");
    }
    if (!ok && error) *error = r.Message();
    return ok;
}

// --- equality -----------------------------------------------------------------------

template <class T> bool EqualValue(const T& a, const T& b);

// One type per field kind, to check that two visits line up before comparing.
template <class F> inline constexpr char kFieldTag = 0;

struct FieldRef {
    std::string_view name;
    const void* tag;
    const void* field;
};

struct FieldCollector {
    std::vector<FieldRef>& fields;
    template <class F> void operator()(std::string_view name, F& field, OptionalTag = {}) {
        fields.push_back({name, &kFieldTag<F>, &field});
    }
};

struct FieldComparer {
    const std::vector<FieldRef>& other;
    size_t index = 0;
    bool equal = true;
    template <class F> void operator()(std::string_view name, F& field, OptionalTag = {}) {
        if (!equal) return;
        if (index >= other.size() || other[index].tag != &kFieldTag<F> || other[index].name != name) {
            equal = false;
            return;
        }
        equal = EqualValue(field, *static_cast<const F*>(other[index].field));
        ++index;
    }
};

template <class T> bool EqualValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_arithmetic_v<T> ||
                  std::is_same_v<T, std::string>) {
        return a == b;
    } else if constexpr (IsVector<T>::value) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!EqualValue(static_cast<const typename T::value_type&>(a[i]),
                            static_cast<const typename T::value_type&>(b[i]))) {
                return false;
            }
        }
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        using R = typename T::element_type;
        if (a && b) return a == b || EqualValue(*a, *b);
        if (!a && !b) return true;
        const R absent{};
        return EqualValue(a ? *a : absent, b ? *b : absent);
    } else if constexpr (Record<T>) {
        std::vector<FieldRef> fields;
        FieldCollector collector{fields};
        Mutable(b).Visit(collector);
        FieldComparer comparer{fields};
        Mutable(a).Visit(comparer);
        return comparer.equal && comparer.index == fields.size();
    } else {
        static_assert(!sizeof(T*), "engine::json: unsupported field type");
    }
}

} // namespace detail

template <class T> void WriteTo(std::string& out, const T& record) {
    detail::Sink sink(out);
    detail::WriteValue(sink, record);
}

template <class T> std::string Write(const T& record) {
    std::string out;
    WriteTo(out, record);
    return out;
}

template <class T> bool Read(std::string_view text, T& record, std::string* error, Repairs* repairs, TopKeys* keys) {
    return detail::ReadText(text, record, error, false, repairs, keys);
}

template <class T> bool ReadStrict(std::string_view text, T& record, std::string* error) {
    return detail::ReadText(text, record, error, true);
}

template <class T> bool Equal(const T& a, const T& b) { return detail::EqualValue(a, b); }

} // namespace engine::json
