// Colour-tag parsing.
#include "app/client/RichText.h"

namespace app::client {

namespace {
// Turns text with colour tags into runs of one colour. Parse scans once for '<', keeps a stack of
// colours with the base colour at the bottom, and hands the plain text between tags to Append,
// which drops empty pieces and joins neighbours of equal colour. ParseHex reads the tag's value
// through HexDigit, and Strip joins the text of Parse's runs.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void Append(std::vector<RichText::Run>& runs, std::string_view s, engine::Color c) {
    if (s.empty()) return;
    if (!runs.empty() && runs.back().color == c)
        runs.back().text.append(s);
    else
        runs.push_back({std::string(s), c});
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
} // namespace

bool RichText::ParseHex(std::string_view hex, engine::Color& out) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255, so a six-digit value such as ff8000 comes out opaque, while an
    // eight-digit one overwrites it.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Written once all digits have passed, so a malformed value leaves the caller's colour
    // untouched.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, engine::Color base) {
    std::vector<Run> runs;
    std::vector<engine::Color> stack{base};
    size_t plainFrom = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            const size_t end = rest.find('>');
            engine::Color c;
            if (end != std::string_view::npos && ParseHex(rest.substr(kOpen.size(), end - kOpen.size()), c)) {
                Append(runs, text.substr(plainFrom, i - plainFrom), stack.back());
                // The tag's alpha applies on top of the text's own.
                c.a = static_cast<uint8_t>(c.a * base.a / 255);
                stack.push_back(c);
                i += end + 1;
                plainFrom = i;
                continue;
            }
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            // The base colour stays on the stack: a closing tag needs two entries, and a stray one
            // remains in the text.
            Append(runs, text.substr(plainFrom, i - plainFrom), stack.back());
            stack.pop_back();
            i += kClose.size();
            plainFrom = i;
            continue;
        }
        // A '<' that began no valid tag stays plain text, since plainFrom has not moved.
        ++i;
    }
    Append(runs, text.substr(plainFrom), stack.back());
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Run& r : Parse(text, engine::Color::White())) out += r.text;
    return out;
}

} // namespace app::client
