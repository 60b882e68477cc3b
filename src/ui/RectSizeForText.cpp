// Text-sized rectangles.
#include "ui/RectSizeForText.h"

#include "engine/ui/Text.h"

namespace {
// Counts characters, not bytes, and leaves out colour tags, which take no room.
float Estimate(const engine::ui::Text& t) {
    // For "<color=red>Hi</color>" at font size 20 both tags are skipped and 2 glyphs remain,
    // giving 2 * 20 * 0.55 = 22.
    size_t glyphs = 0;
    const std::string& s = t.text;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i);
            // Other tags, and a colour tag with no closing '>', are counted as ordinary
            // characters.
            if (close != std::string::npos && (s.compare(i, 7, "<color=") == 0 || s.compare(i, 8, "</color>") == 0)) {
                i = close;
                continue;
            }
        }
        // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte letter counts once, by
        // its lead byte.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++glyphs;
    }
    return static_cast<float>(glyphs) * static_cast<float>(t.fontSize) * 0.55f;
}
} // namespace

float RectSizeForText::PreferredWidth(const engine::ui::Text& text) { return measure ? measure(text) : Estimate(text); }

void RectSizeForText::LateUpdate() {
    if (!_text) return;
    // Only the text and font size are compared; after changing _padding, _rect or measure, call
    // Fit directly.
    if (_text->text == _seen && _text->fontSize == _seenSize) return;
    Fit();
}

void RectSizeForText::Fit() {
    if (!_text) return;
    _seen = _text->text;
    _seenSize = _text->fontSize;
    engine::ui::Widget* r = _rect ? _rect : _text;
    r->size.x = PreferredWidth(*_text) + 2 * _padding;
}
