// The record serialiser: exact output, round trips, forgiving and strict reading, equality.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace json = engine::json;

namespace {

// The values leave a gap between 1 and 7, and the serialiser writes the number, not the name:
// Kind::seven comes out as 7. The fixed int32_t base lets the enum hold an int32_t that has no
// enumerator.
enum class Kind : int32_t { none = 0, one = 1, seven = 7 };

// A record describes itself through Visit, which hands over every field with its key, in the order
// in which the keys are written. Being a template, one Visit serves writing, reading and comparing
// alike, so a member left out of it would be missing from all three.
struct Inner {
    int32_t x = 0;
    std::string s;
    template <class V> void Visit(V& v) {
        v("x", x);
        v("s", s);
    }
};

// Defaults that are not zero, so that "written as a default record" is visible.
struct Ref {
    // A null pointer to a Ref is written as {"n":5,"v":[]}; with a default of 0 that text could
    // not be told from a record that was merely zeroed.
    int32_t n = 5;
    std::vector<int32_t> v;
    // The visitor is called v_ because v is a field here. A parameter named v would hide the
    // field, and the last call would pass the visitor to itself.
    template <class V> void Visit(V& v_) {
        v_("n", n);
        v_("v", v);
    }
};

// One member for each kind of field the tests need, from plain bool to nested vectors and a shared
// record. A member added here must also go into Visit, into Filled and into the exact text of the
// first write test, or the tests do not cover it.
struct Every {
    bool flag = false;
    int32_t i = 0;
    int64_t big = 0;
    uint32_t u = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Kind kind = Kind::none;
    // vector<bool> packs its entries and hands out proxies instead of bool references, so it
    // cannot be visited entry by entry like the other vectors.
    std::vector<bool> bits;
    std::vector<int32_t> ints;
    std::vector<std::string> names;
    std::vector<Inner> inners;
    Inner inner;
    // Null in a fresh record. The text has no sign of that, since a null pointer is written like a
    // default Ref, and Equal treats the two as the same.
    std::shared_ptr<Ref> ref;
    std::vector<std::vector<double>> grid;
    std::vector<Kind> kinds;
    template <class V> void Visit(V& v) {
        v("flag", flag);
        v("i", i);
        v("big", big);
        v("u", u);
        v("f", f);
        v("d", d);
        v("text", text);
        v("kind", kind);
        v("bits", bits);
        v("ints", ints);
        v("names", names);
        v("inners", inners);
        v("inner", inner);
        v("ref", ref);
        v("grid", grid);
        v("kinds", kinds);
    }
};

// Gives every member a value that differs from its default, so a field lost on the way through
// text shows up as a difference. Each call builds a separate record with its own Ref, which lets
// the equality test change one copy while the other stays as it was.
Every Filled() {
    Every e;
    e.flag = true;
    e.i = std::numeric_limits<int32_t>::min();
    e.big = std::numeric_limits<int64_t>::max();
    e.u = std::numeric_limits<uint32_t>::max();
    e.f = 0.1f;
    // Needs more digits than a float has, so a detour through float would change it.
    e.d = 63915474000.125;
    // Covers a quote, a backslash, short escapes, control characters without a short form, and
    // UTF-8 sequences of two and four bytes. The spaces after \x1f and \xa9 matter, because a hex
    // escape runs on for as long as hex digits follow.
    e.text = "quote \" back \\ slash / tab \t nl \n ctl \x01\x1f caf\xc3\xa9 \xf0\x9f\x98\x80";
    e.kind = Kind::seven;
    e.bits = {true, false, true};
    e.ints = {-1, 0, 2147483647};
    e.names = {"", "a", "b c"};
    e.inners = {{1, "one"}, {-2, ""}};
    e.inner = {3, "three"};
    e.ref = std::make_shared<Ref>();
    // Differs from the default 5, so a reader that makes a new Ref but skips n would be caught.
    e.ref->n = 0;
    e.ref->v = {4, 5};
    // The empty row checks that nesting survives without entries. The second row holds the values
    // that are easiest to lose: a zero with a sign, a very large number and the smallest positive
    // double.
    e.grid = {{}, {0.5, -0.0, 1e300, 5e-324}};
    e.kinds = {Kind::one, Kind::none};
    return e;
}

// Pins key order, the absence of spaces and the form of empty fields. ref is left null and still
// comes out as {"n":5,"v":[]}. f must be written as 0.1, so it has to be formatted as a float;
// widened to double first, it would show the extra digits of 0.1f.
TEST(JsonWrite, SmallRecordHasTheExactText) {
    Every e;
    e.f = 0.1f;
    e.d = 0.1;
    e.kind = Kind::seven;
    e.inners = {{2, "x"}};
    const std::string expected =
        R"({"flag":false,"i":0,"big":0,"u":0,"f":0.1,"d":0.1,"text":"","kind":7,"bits":[],"ints":[],"names":[],)"
        R"("inners":[{"x":2,"s":"x"}],"inner":{"x":0,"s":""},"ref":{"n":5,"v":[]},"grid":[],"kinds":[]})";
    EXPECT_EQ(json::Write(e), expected);
}

TEST(JsonWrite, WriteToAppends) {
    Inner in{1, "a"};
    std::string out = "prefix:";
    json::WriteTo(out, in);
    EXPECT_EQ(out, R"(prefix:{"x":1,"s":"a"})");
}

// Integers around the short path's edge, an odd field name, and a text far past the first
// buffer: the text a write makes depends on none of the shortcuts.
struct Edges {
    std::vector<int32_t> ints{0, 9, 10, 99, 100, -1, -10, INT32_MAX, INT32_MIN};
    // Does not fit a signed 64-bit integer; passed through one it would be written as -1.
    uint64_t u = UINT64_MAX;
    // uint8_t is a character type in C++, so code that prints it as a character would give the
    // letter c here. The expected text has the number 99.
    uint8_t small = 99;
    std::string long_text = std::string(20000, 'z');
    int quoted = 7;
    template <class V> void Visit(V& v) {
        v("ints", ints);
        v("u", u);
        v("small", small);
        v("long", long_text);
        // Keys need the same escaping as strings: this one must appear as "a\"b" with the
        // backslash in the text.
        v("a\"b", quoted);
        // A key held in a local string_view instead of a literal. The same field is visited under
        // two names, so 7 appears twice in the text.
        const std::string_view name = "view";
        v(name, quoted);
    }
};

TEST(JsonWrite, ShortcutsWriteTheSameText) {
    const std::string expected = R"({"ints":[0,9,10,99,100,-1,-10,2147483647,-2147483648],"u":18446744073709551615,)"
                                 R"("small":99,"long":")" +
                                 std::string(20000, 'z') + R"(","a\"b":7,"view":7})";
    EXPECT_EQ(json::Write(Edges{}), expected);
    // A second Write followed by an appending WriteTo: text left over from an earlier call would
    // appear in front of or between the two copies.
    std::string twice = json::Write(Edges{});
    json::WriteTo(twice, Edges{});
    EXPECT_EQ(twice, expected + expected) << "the kept buffer starts clean each time";
}

// With a single field, the text of the record is the text of the number between fixed ends, as in
// {"d":0.1}. F does the same for float.
struct D {
    double d = 0;
    template <class V> void Visit(V& v) { v("d", d); }
};
struct F {
    float f = 0;
    template <class V> void Visit(V& v) { v("f", f); }
};

// Finite values get the fewest digits that read back to the same value, with an exponent where
// that is shorter: 1e+21, but 123456789012 in full. JSON has no form for NaN and the infinities,
// so they become 0 and do not survive a round trip.
TEST(JsonWrite, NumbersUseTheShortestRoundTripText) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {3.0, "3"},
        {-0.0, "-0"},
        {1e21, "1e+21"},
        {123456789012.0, "123456789012"},
        {1.5e-7, "1.5e-07"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& row : doubles) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(json::Write(D{row.value}), std::string("{\"d\":") + row.text + "}");
    }
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"},
        {-12.5f, "-12.5"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& row : floats) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(json::Write(F{row.value}), std::string("{\"f\":") + row.text + "}");
    }
}

TEST(JsonWrite, StringsAreEscaped) {
    const struct {
        // A std::string and not a char pointer, because one row holds a NUL byte and has to be
        // built with an explicit length of 3.
        std::string value;
        const char* text;
    } rows[] = {
        {"plain", R"("plain")"},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"/ and \x7f and caf\xc3\xa9", "\"/ and \x7f and caf\xc3\xa9\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Inner in{0, row.value};
        EXPECT_EQ(json::Write(in), std::string("{\"x\":0,\"s\":") + row.text + "}");
    }
}

// Every byte that is not part of a well-formed sequence gets its own U+FFFD. The three bytes of an
// encoded surrogate give three of them, and \xe2\x82 followed by x gives two and then the x, which
// is kept.
TEST(JsonWrite, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    const struct {
        // The row with \xff is split into two literals because the b after it is a hex digit and
        // would be taken into the escape.
        std::string value;
        std::string text;
    } rows[] = {
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"}, // kept
        {"a\xff"
         "b",
         "a" + r + "b"},                     // never a UTF-8 byte
        {"\x80", r},                         // a lone continuation byte
        {"caf\xc3", "caf" + r},              // cut at the end
        {"\xe2\x82x", r + r + "x"},          // cut in the middle
        {"\xc0\xaf", r + r},                 // an overlong '/'
        {"\xed\xa0\x80", r + r + r},         // a surrogate
        {"\xf4\x90\x80\x80", r + r + r + r}, // past U+10FFFF
        {"\xff\"\n", r + "\\\"\\n"},         // escapes still follow
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string text = json::Write(Inner{0, row.value});
        EXPECT_EQ(text, "{\"x\":0,\"s\":\"" + row.text + "\"}");
        EXPECT_TRUE(nlohmann::json::accept(text)) << "a strict reader takes it";
        Inner back;
        ASSERT_TRUE(json::Read(text, back));
        // The replacement character is itself valid UTF-8, so a second write finds nothing more to
        // replace.
        EXPECT_EQ(json::Write(back), text) << "and it stays the same from then on";
    }
}

// Checks the trip in three ways: Equal on the records, the text of a second write, and another
// parser. The last one matters because a writer and a reader that share the same mistake would
// still agree with each other.
TEST(JsonRoundTrip, EveryFieldKindComesBack) {
    const Every before = Filled();
    const std::string text = json::Write(before);
    Every after;
    std::string error;
    ASSERT_TRUE(json::Read(text, after, &error)) << error;
    EXPECT_TRUE(json::Equal(before, after));
    EXPECT_EQ(json::Write(after), text);
    EXPECT_EQ(after.text, before.text);
    // -0.0 == 0.0 is true, so an ordinary comparison would not notice a lost sign. This entry is
    // the -0.0 from Filled.
    EXPECT_TRUE(std::signbit(after.grid[1][1]));

    // An independent parser agrees that the text is JSON with the same values.
    const auto parsed = nlohmann::json::parse(text);
    // 9223372036854775807 has no exact double; a parser going through one would end up at
    // 9223372036854775808.
    EXPECT_EQ(parsed["big"].get<int64_t>(), before.big);
    EXPECT_EQ(parsed["text"].get<std::string>(), before.text);
    EXPECT_EQ(parsed["grid"][1][3].get<double>(), 5e-324);
    EXPECT_EQ(parsed["ref"]["v"][1].get<int>(), 5);
}

TEST(JsonRoundTrip, RandomFloatsAndDoublesComeBackBitForBit) {
    // A fixed seed makes the sequence the same on every run, so a failure can be repeated.
    std::mt19937_64 bits(20261222);
    for (int n = 0; n < 20000; ++n) {
        const uint64_t raw = bits();
        // Random bits, unlike random values from a range, reach all exponents, including the
        // denormal numbers. The float takes the upper half of the same draw.
        const double d = std::bit_cast<double>(raw);
        const float f = std::bit_cast<float>(static_cast<uint32_t>(raw >> 32));
        // NaN and infinity are written as 0 and cannot come back. The float shares its sign and
        // exponent bits with the top of the double, so about one draw in 256 is skipped.
        if (!std::isfinite(d) || !std::isfinite(f)) continue;
        D dIn{d}, dOut;
        F fIn{f}, fOut;
        ASSERT_TRUE(json::Read(json::Write(dIn), dOut));
        ASSERT_TRUE(json::Read(json::Write(fIn), fOut));
        // Compares bits, so that 0 and -0 count as different. ASSERT ends the test at the first
        // bad value instead of reporting thousands.
        ASSERT_EQ(std::bit_cast<uint64_t>(dOut.d), raw) << json::Write(dIn);
        ASSERT_EQ(std::bit_cast<uint32_t>(fOut.f), static_cast<uint32_t>(raw >> 32)) << json::Write(fIn);
    }
}

// Reading into a fresh Small and writing it again shows every member at once.
struct Small {
    // Apart from in, the defaults are not zero or empty, so a field that kept its value ("a":1)
    // can be told from one that was reset ("a":0).
    int32_t a = 1;
    double d = 2.5;
    bool b = true;
    std::string s = "x";
    std::vector<int32_t> v = {9};
    Kind k = Kind::one;
    Inner in;
    float f = 0.5f;
    template <class V> void Visit(V& v_) {
        v_("a", a);
        v_("d", d);
        v_("b", b);
        v_("s", s);
        v_("v", v);
        v_("k", k);
        v_("in", in);
        v_("f", f);
    }
};

// Must match the defaults and the Visit order of Small. The rows below repeat most of this text,
// so changing a default means changing them as well.
constexpr const char* kSmallDefault = R"({"a":1,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0.5})";

// Read succeeds on any well-formed text within the depth limit, even a bare 5. A value of the
// wrong type leaves its field alone, while a number that does not fit is bent to fit: 98.7 becomes
// 98, -2.5 becomes -2, and 2147483648 becomes 2147483647. An array replaces the old vector, so a
// bad entry has no old value to keep and gets the default: [1,"x",3.5,4] gives [1,0,3,4].
TEST(JsonRead, ForgivingReadKeepsWhatItCannotUse) {
    const struct {
        const char* name;
        const char* text;
        // The whole record as text, so a row also fails when a field it does not mention has
        // changed.
        const char* after;
    } rows[] = {
        {"empty object", "{}", kSmallDefault},
        {"missing keys keep their values", R"({"a":5})",
         R"({"a":5,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"unknown keys are ignored", R"({"zz":{"deep":[1,2,{"x":null}],"t":"\u0041"},"a":5,"yy":null})",
         R"({"a":5,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"wrong types keep their values", R"({"a":"5","d":true,"b":1,"s":5,"v":{},"k":"one","in":[],"f":"0"})",
         kSmallDefault},
        {"null is a wrong type", R"({"a":null,"s":null,"in":null,"v":null})", kSmallDefault},
        {"integral forms of an integer", R"({"a":3e2,"in":{"x":-0}})",
         R"({"a":300,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"3.0 and 0.03e2 are integers", R"({"a":3.0,"in":{"x":0.03e2}})",
         R"({"a":3,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":3,"s":""},"f":0.5})"},
        {"a fraction is cut to the integer toward zero", R"({"a":98.7,"in":{"x":-2.5},"k":1e-400})",
         R"({"a":98,"d":2.5,"b":true,"s":"x","v":[9],"k":0,"in":{"x":-2,"s":""},"f":0.5})"},
        {"an integer beyond the type is held to its range", R"({"a":2147483648,"in":{"x":-1e308}})",
         R"({"a":2147483647,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":-2147483648,"s":""},"f":0.5})"},
        {"int32 limits", R"({"a":-2147483648,"in":{"x":2147483647}})",
         R"({"a":-2147483648,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":2147483647,"s":""},"f":0.5})"},
        {"a number too big for the type is held to its range", R"({"d":-1e400,"f":1e39})",
         R"({"a":1,"d":-1.7976931348623157e+308,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":3.4028235e+38})"},
        {"number too small for the type is zero", R"({"d":-1e-400,"f":1e-50})",
         R"({"a":1,"d":-0,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0})"},
        {"an array replaces the whole vector", R"({"v":[]})",
         R"({"a":1,"d":2.5,"b":true,"s":"x","v":[],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"a wrong entry stays default in its place", R"({"v":[1,"x",3.5,4]})",
         R"({"a":1,"d":2.5,"b":true,"s":"x","v":[1,0,3,4],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"enums take any integer", R"({"k":7})",
         R"({"a":1,"d":2.5,"b":true,"s":"x","v":[9],"k":7,"in":{"x":0,"s":""},"f":0.5})"},
        {"string escapes", R"({"s":"\u00e9\ud83d\ude00\n\/\"\\\b\f\r\t"})",
         "{\"a\":1,\"d\":2.5,\"b\":true,\"s\":\"\xc3\xa9\xf0\x9f\x98\x80\\n/\\\"\\\\\\b\\f\\r\\t\",\"v\":[9],"
         "\"k\":1,\"in\":{\"x\":0,\"s\":\"\"},\"f\":0.5}"},
        {"half a surrogate pair becomes U+FFFD", R"({"s":"\ud800x\udc00"})",
         "{\"a\":1,\"d\":2.5,\"b\":true,\"s\":\"\xef\xbf\xbdx\xef\xbf\xbd\",\"v\":[9],\"k\":1,"
         "\"in\":{\"x\":0,\"s\":\"\"},\"f\":0.5}"},
        {"escaped key", R"({"\u0061":4})",
         R"({"a":4,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"keys in any order", R"({"f":0.25,"in":{"s":"q","x":4},"zz":1,"a":2})",
         R"({"a":2,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":4,"s":"q"},"f":0.25})"},
        {"the last of duplicate keys wins", R"({"a":4,"a":6})",
         R"({"a":6,"d":2.5,"b":true,"s":"x","v":[9],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"whitespace anywhere", " \r\n\t{ \"a\" : 5 , \"v\" : [ 1 , 2 ] , \"b\" : false } \n",
         R"({"a":5,"d":2.5,"b":false,"s":"x","v":[1,2],"k":1,"in":{"x":0,"s":""},"f":0.5})"},
        {"a top-level array is a wrong type", "[1,2]", kSmallDefault},
        {"a top-level number is a wrong type", "5", kSmallDefault},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Small s;
        std::string error;
        EXPECT_TRUE(json::Read(row.text, s, &error)) << error;
        EXPECT_EQ(json::Write(s), row.after);
    }
}

struct Grid {
    std::vector<std::vector<int32_t>> g;
    template <class V> void Visit(V& v) { v("g", g); }
};

// A repair reads as path: found text (reason); kept value, where the kept value is the one the
// field has after the read. Missing and unknown keys are not repairs. In the row with five entries
// for v, three are damaged for different reasons; the first is described and the others are
// counted. Found text is cut after 40 characters and marked with three dots.
TEST(JsonRead, ForgivingReadNamesEachFieldItRepaired) {
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> repairs; // field: found (why); kept
    } rows[] = {
        {"a clean text needs none", R"({"a":5,"zz":"unknown keys are no damage","in":{"x":1}})", {}},
        {"a wrong type keeps the value",
         R"({"a":"abc","in":{"s":7}})",
         {R"(a: "abc" (expected an integer); kept 1)", R"(in.s: 7 (expected a string); kept "")"}},
        {"clamped and cut numbers",
         R"({"a":2147483648,"in":{"x":98.7},"d":1e400})",
         {"a: 2147483648 (out of range); kept 2147483647", "in.x: 98.7 (not a whole number); kept 98",
          "d: 1e400 (out of range); kept 1.7976931348623157e+308"}},
        {"a whole record of the wrong kind",
         R"({"in":[1,2]})",
         {R"(in: [1,2] (expected an object); kept {"x":0,"s":""})"}},
        {"entries of one array field are named once",
         R"({"v":[1,"x",3.5,null,4]})",
         {R"(v[1]: "x" (expected an integer); kept 0, and 2 more entries)"}},
        {"a long value is cut",
         R"({"s":[")"
         "0123456789012345678901234567890123456789012345678901234567890"
         R"("]})",
         {R"(s: [")"
          "01234567890123456789012345678901234567"
          R"(... (expected a string); kept "x")"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Small s;
        std::string error;
        json::Repairs repairs;
        ASSERT_TRUE(json::Read(row.text, s, &error, &repairs)) << error;
        std::vector<std::string> lines;
        for (const json::Repair& r : repairs) lines.push_back(r.Describe());
        // The order counts too: repairs follow the text, not Visit. In the row with the clamped
        // numbers, in.x comes before d, although Visit lists d first.
        EXPECT_EQ(lines, row.repairs);
    }

    // Thousands of damaged entries still make one line per field.
    std::string text = R"({"v":[)";
    for (int i = 0; i < 5000; ++i) text += i ? ",true" : "true";
    text += "]}";
    Small s;
    json::Repairs repairs;
    ASSERT_TRUE(json::Read(text, s, nullptr, &repairs));
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].Describe(), "v[0]: true (expected an integer); kept 0, and 4999 more entries");

    // Entries of nested arrays count as one field too.
    Grid grid;
    // Emptied so that the size checked below is about the next read alone.
    repairs.clear();
    // The damaged entries are g[0][1] and g[1][0]. They lie in different rows but belong to the
    // one field g, so the second is counted as "1 more entry".
    ASSERT_TRUE(json::Read(R"({"g":[[1,"a"],["b"]]})", grid, nullptr, &repairs));
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].Describe(), R"(g[0][1]: "a" (expected an integer); kept 0, and 1 more entry)");
}

TEST(JsonRead, AnArrayCutToTheLimitIsARepair) {
    std::string text = "{\"v\":[";
    // All entries are valid integers, so the cut itself is the one thing to report.
    for (size_t i = 0; i < json::kMaxArray + 5; ++i) text += i ? ",1" : "1";
    text += "]}";
    Small s;
    json::Repairs repairs;
    ASSERT_TRUE(json::Read(text, s, nullptr, &repairs));
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].field, "v");
    // The limit is spelled out in these messages, so a new kMaxArray needs new text here and in
    // the strict test further down.
    EXPECT_EQ(repairs[0].why, "more than 100000 entries");
    EXPECT_EQ(repairs[0].kept, "the first 100000");
}

TEST(JsonRead, TextThatIsNotJsonFails) {
    const struct {
        const char* name;
        std::string text;
        // Counted from 0, at the byte that cannot be accepted. In {"a":05} the 0 at byte 5 is
        // already a complete number, so the error is at the 5 in byte 6. A misspelt literal is
        // reported at its first letter, a bad escape just after its backslash, and a text that
        // breaks off at its length.
        size_t offset;
    } rows[] = {
        {"empty", "", 0},
        {"only space", "  ", 2},
        {"unclosed object", R"({"a":5)", 6},
        {"trailing comma", R"({"a":5,})", 7},
        {"trailing garbage", R"({"a":5}x)", 7},
        {"two values", R"({"a":1}{"a":2})", 7},
        {"leading zero", R"({"a":05})", 6},
        {"no digits after the point", R"({"a":1.})", 7},
        {"no leading digit", R"({"a":.5})", 5},
        {"plus sign", R"({"a":+1})", 5},
        {"bare exponent", R"({"a":1e})", 7},
        {"single quotes", R"({'a':1})", 1},
        {"missing colon", R"({"a" 1})", 5},
        {"bad literal", R"({"b":tru})", 5},
        {"NaN", R"({"d":NaN})", 5},
        {"raw control character", std::string("{\"s\":\"a\x01\"}"), 7},
        {"invalid escape", R"({"s":"\x"})", 7},
        {"short \\u escape", R"({"s":"\u12g4"})", 7},
        {"unterminated string", R"({"s":"abc)", 9},
        {"bad text in an ignored key", R"({"zz":[1 2],"a":3})", 9},
        {"bad text in an unknown key's object", R"({"zz":{"k" 1}})", 11},
        {"embedded NUL", std::string("{\"a\":1\0}", 8), 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Small s;
        std::string error;
        EXPECT_FALSE(json::Read(row.text, s, &error));
        // rfind with position 0 tests for a prefix. The reason after the colon is left open, so
        // its wording may change without breaking the rows.
        EXPECT_EQ(error.rfind("invalid JSON at byte " + std::to_string(row.offset) + ": ", 0), 0u) << error;
    }
}

TEST(JsonRead, NestingDeeperThanTheLimitFails) {
    // Puts the arrays under a key that Small does not have, which shows that skipped values count
    // towards the depth as well.
    auto nested = [](int arrays) {
        return std::string("{\"zz\":") + std::string(static_cast<size_t>(arrays), '[') +
               std::string(static_cast<size_t>(arrays), ']') + "}";
    };
    Small s;
    std::string error;
    EXPECT_TRUE(json::Read(nested(json::kMaxDepth - 1), s, &error)) << error; // 64 levels with the object
    EXPECT_FALSE(json::Read(nested(json::kMaxDepth), s, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    // Far too deep for any stack: refused, not followed.
    EXPECT_FALSE(json::Read(std::string(1000000, '['), s, &error));

    // The same limit holds where the record itself nests.
    Grid grid;
    EXPECT_TRUE(json::Read(R"({"g":[[1],[2,3]]})", grid));
    EXPECT_EQ(grid.g.size(), 2u);
    // Opens more + 2 arrays inside the object. With 61 that makes 63 arrays and 64 levels, which
    // is still allowed; 62 goes one level too far. The extra arrays stand where integers belong,
    // but a wrong type alone does not fail a forgiving read.
    auto deepGrid = [](size_t more) { return "{\"g\":[[" + std::string(more, '[') + std::string(more + 2, ']') + "}"; };
    EXPECT_TRUE(json::Read(deepGrid(61), grid));
    EXPECT_FALSE(json::Read(deepGrid(62), grid));
}

TEST(JsonRead, ArraysLongerThanTheLimitAreCut) {
    std::string text = "{\"v\":[";
    for (size_t i = 0; i < json::kMaxArray + 5; ++i) {
        if (i) text += ',';
        // Each entry equals its index, so the last one kept, 99999, proves that the front of the
        // array stays and the tail is dropped.
        text += std::to_string(i);
    }
    text += "],\"a\":5}";
    Small s;
    ASSERT_TRUE(json::Read(text, s));
    ASSERT_EQ(s.v.size(), json::kMaxArray);
    EXPECT_EQ(s.v.back(), static_cast<int32_t>(json::kMaxArray - 1));
    EXPECT_EQ(s.a, 5); // the text after the cut array is still read

    // The text that the forgiving read shortens is an error for the strict one.
    std::string error;
    Small strict;
    EXPECT_FALSE(json::ReadStrict(text, strict, &error));
    EXPECT_EQ(error, "v: more than 100000 entries");
}

struct Wide {
    int64_t big = 1;
    uint32_t u = 1;
    template <class V> void Visit(V& v) {
        v("big", big);
        v("u", u);
    }
};

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes back exact only if
// integers are not read through double. The huge exponents check that the exponent may itself be
// out of any integer's range: 1e1000000000000 is held to the maximum, while 0e1000000000000 is
// still 0.
TEST(JsonRead, WideIntegersAreExact) {
    const struct {
        const char* text;
        int64_t big;
        uint32_t u;
    } rows[] = {
        {R"({"big":9223372036854775807,"u":4294967295})", std::numeric_limits<int64_t>::max(), 4294967295u},
        {R"({"big":-9223372036854775808,"u":-0})", std::numeric_limits<int64_t>::min(), 0},
        {R"({"big":9007199254740993,"u":42})", 9007199254740993, 42},
        // Beyond the type: held to its range.
        {R"({"big":9223372036854775808,"u":4294967296})", std::numeric_limits<int64_t>::max(), 4294967295u},
        {R"({"big":-9223372036854775809,"u":-1})", std::numeric_limits<int64_t>::min(), 0},
        {R"({"big":1e19,"u":1e1000000000000})", std::numeric_limits<int64_t>::max(), 4294967295u},
        {R"({"big":12345678901234567890123,"u":0e1000000000000})", std::numeric_limits<int64_t>::max(), 0},
        {R"({"big":1.5e1,"u":4294967295.000})", 15, 4294967295u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Wide w;
        ASSERT_TRUE(json::Read(row.text, w));
        EXPECT_EQ(w.big, row.big);
        EXPECT_EQ(w.u, row.u);
    }
}

TEST(JsonRead, ReadingAReferenceRecordMakesAFreshOne) {
    Every e;
    // The test keeps its own pointer to the old record, so it can see both that e.ref was replaced
    // and that the old record was not written to.
    auto shared = std::make_shared<Ref>();
    shared->v = {1};
    e.ref = shared;
    ASSERT_TRUE(json::Read(R"({"ref":{"v":[2]}})", e));
    ASSERT_TRUE(e.ref);
    EXPECT_NE(e.ref, shared);
    EXPECT_EQ(e.ref->n, 5); // default of the fresh record, not the old one's
    EXPECT_EQ(e.ref->v, std::vector<int32_t>{2});
    EXPECT_EQ(shared->v, std::vector<int32_t>{1}); // whoever else holds the old one keeps it

    Every absent;
    // An empty object is enough to make a Ref with all its defaults; the null further down makes
    // none.
    ASSERT_TRUE(json::Read(R"({"ref":{}})", absent));
    ASSERT_TRUE(absent.ref);
    EXPECT_EQ(absent.ref->n, 5);
    Every keep;
    ASSERT_TRUE(json::Read(R"({"ref":null})", keep));
    EXPECT_FALSE(keep.ref);
}

// json::optional marks the fields a strict read may find missing, here _icon, grid and _scale. The
// other three are required.
struct Authored {
    int32_t _index = 0;
    std::string _icon;
    Inner _inner;
    std::vector<Inner> items;
    std::vector<std::vector<double>> grid;
    float _scale = 1;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_icon", _icon, json::optional);
        v("_inner", _inner);
        v("items", items);
        v("grid", grid, json::optional);
        v("_scale", _scale, json::optional);
    }
};

TEST(JsonReadStrict, ErrorsNameTheFieldPath) {
    // The required fields other than _index, so that most rows spell out just the part that is
    // wrong.
    const char* complete = R"("_inner":{"x":1,"s":""},"items":[])";
    const struct {
        std::string text;
        const char* error;
    } rows[] = {
        {R"({"_index":"3",)" + std::string(complete) + "}", "_index: expected an integer"},
        {R"({"_index":3.5,)" + std::string(complete) + "}", "_index: expected an integer"},
        {R"({"_index":3000000000,)" + std::string(complete) + "}", "_index: number out of range"},
        {R"({)" + std::string(complete) + "}", "_index: missing"},
        {R"({"_index":0,"items":[]})", "_inner: missing"},
        {R"({"_index":0,"_inner":{"s":""},"items":[]})", "_inner.x: missing"},
        {R"({"_index":0,"_inner":{"x":true,"s":""},"items":[]})", "_inner.x: expected an integer"},
        {R"({"_index":0,"_inner":{"x":1,"s":""},"items":[{"x":1,"s":""},{"x":2,"s":3}]})",
         "items[1].s: expected a string"},
        {R"({"_index":0,"_inner":{"x":1,"s":""},"items":[{"x":1,"s":""},{"x":2}]})", "items[1].s: missing"},
        {R"({"_index":0,"_inner":{"x":1,"s":""},"items":[{"x":1,"s":""},7]})", "items[1]: expected an object"},
        {R"({"_index":0,"_inner":{"x":1,"s":""},"items":{}})", "items: expected an array"},
        {R"({"_index":0,)" + std::string(complete) + R"(,"grid":[[1],[2,3,"4"]]})", "grid[1][2]: expected a number"},
        {R"({"_index":0,)" + std::string(complete) + R"(,"_scale":1e39})", "_scale: number out of range"},
        {R"({"_index":0,)" + std::string(complete) + R"(,"_icon":null})", "_icon: expected a string"},
        {"[]", "expected an object"},
        {R"({"_index":0,)", "invalid JSON at byte 12: expected a key in quotes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Authored a;
        std::string error;
        EXPECT_FALSE(json::ReadStrict(row.text, a, &error));
        // Compares the entire message. Strict reading refuses what the forgiving one bends: 3.5 is
        // not an integer, and 3000000000 is out of range instead of being clamped. Optional means
        // that the key may be absent, not that its value may be wrong, so a null _icon fails.
        EXPECT_EQ(error, row.error);
    }
}

TEST(JsonReadStrict, OptionalFieldsMayBeMissingAndUnknownKeysPass) {
    Authored a;
    std::string error;
    ASSERT_TRUE(
        json::ReadStrict(R"({"_index":3.0,"_inner":{"x":1,"s":"y"},"items":[{"x":2,"s":""}],"note":[1]})", a, &error))
        << error;
    // 3.0 has a decimal point but is a whole number, and strict reading takes it.
    EXPECT_EQ(a._index, 3);
    EXPECT_EQ(a._inner.s, "y");
    EXPECT_EQ(a._scale, 1.0f);
    ASSERT_EQ(a.items.size(), 1u);

    // A vector can be the top-level value; the path then starts with the index. The second entry
    // lacks both _inner and items, and the error names _inner, which Visit lists first.
    std::vector<Authored> list;
    EXPECT_FALSE(json::ReadStrict(R"([{"_index":0,"_inner":{"x":1,"s":""},"items":[]},{"_index":1}])", list, &error));
    EXPECT_EQ(error, "[1]._inner: missing");
}

TEST(JsonEqual, ComparesEveryFieldExactly) {
    const Every base = Filled();
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one changes
        // a single place, by the smallest possible step for the floating-point fields, so a
        // comparison with a tolerance would fail.
        void (*change)(Every&);
    } rows[] = {
        {"bool", [](Every& e) { e.flag = false; }},
        {"int64", [](Every& e) { e.big -= 1; }},
        {"float by one step", [](Every& e) { e.f = std::nextafter(e.f, 1.0f); }},
        {"double by one step", [](Every& e) { e.d = std::nextafter(e.d, 0.0); }},
        {"string", [](Every& e) { e.text += ' '; }},
        {"enum", [](Every& e) { e.kind = Kind::one; }},
        {"vector<bool> entry", [](Every& e) { e.bits[1] = true; }},
        {"vector length", [](Every& e) { e.ints.pop_back(); }},
        {"record in a vector", [](Every& e) { e.inners[1].s = "z"; }},
        {"nested record", [](Every& e) { e.inner.x = 4; }},
        {"pointee", [](Every& e) { e.ref->v.push_back(6); }},
        {"null against a changed pointee", [](Every& e) { e.ref = nullptr; }},
        {"nested vector", [](Every& e) { e.grid[0].push_back(0); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Every changed = Filled();
        // Shows that the two records are equal before the change, so the difference found
        // afterwards comes from the change alone.
        EXPECT_TRUE(json::Equal(base, changed));
        row.change(changed);
        EXPECT_FALSE(json::Equal(base, changed));
        // Asked both ways round, since a comparison that walks only the entries of its first
        // argument could miss a longer vector in the second.
        EXPECT_FALSE(json::Equal(changed, base));
    }

    Every a, b;
    b.ref = std::make_shared<Ref>();
    EXPECT_TRUE(json::Equal(a, b)); // null equals a default pointee
    b.ref->n = 6;
    EXPECT_FALSE(json::Equal(a, b));
    // Both records now point to the same Ref, whose n is 6, so they are equal although that value
    // is not the default.
    a.ref = b.ref;
    EXPECT_TRUE(json::Equal(a, b));
}

} // namespace
