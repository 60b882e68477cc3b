// Rendering and caching of texts.
#include "app/client/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/client/RichText.h"

namespace app::client {

namespace {
// Past this the least recently drawn texts go (floating numbers make many short-lived ones).
constexpr size_t kMaxBytes = 6u << 20;
// Counted in calls of EndFrame, not in time. A text used in the current frame is already 1 frame
// old when the check runs, so it can go by age at the 91st EndFrame after its last use.
constexpr uint64_t kKeepFrames = 90;

// Opening for reading tests more than presence: a font that cannot be read is passed over, and
// FindFont goes on to the next folder.
bool Exists(const std::string& p) {
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// One piece of a line: a run's text in its colour.
struct Piece {
    std::string text;
    SDL_Color color;
    int w = 0;
};
struct Line {
    std::vector<Piece> pieces;
    int w = 0;
};
} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}

// The renderer and SDL_ttf must both still be up here, because the textures belong to the one and
// the fonts to the other.
TextCache::~TextCache() {
    for (auto& [k, s] : _map)
        if (s.entry.texture) SDL_DestroyTexture(s.entry.texture);
    // Without a bold face both pointers hold the same font, which must be closed just once.
    if (_bold && _bold != _regular) TTF_CloseFont(_bold);
    if (_regular) TTF_CloseFont(_regular);
}

std::string TextCache::FindFont(bool bold) {
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"};
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* d : dirs)
        if (Exists(std::string(d) + name)) return std::string(d) + name;
    return {};
}

bool TextCache::Open(const std::string& overridePath) {
    std::string regular = overridePath.empty() ? FindFont(false) : overridePath;
    // An override names a single file, so no system bold is mixed with it; the empty path leads to
    // the synthesised bold below.
    std::string bold = overridePath.empty() ? FindFont(true) : std::string();
    if (regular.empty()) return false;
    // The size is only a start value, since Font sets the wanted one before each use.
    _regular = TTF_OpenFont(regular.c_str(), 24);
    if (!_regular) {
        std::fprintf(stderr, "waveforge: cannot open font %s: %s\n", regular.c_str(), TTF_GetError());
        return false;
    }
    _path = regular;
    if (!bold.empty()) _bold = TTF_OpenFont(bold.c_str(), 24);
    if (!_bold) {
        // From here both weights share one handle, and only the style set in Font tells them
        // apart.
        _bold = _regular;
        _boldIsStyle = true;
    }
    TTF_SetFontHinting(_regular, TTF_HINTING_LIGHT);
    if (_bold != _regular) TTF_SetFontHinting(_bold, TTF_HINTING_LIGHT);
    return true;
}

// Size and style are state of the shared handle, so a returned font keeps them only until the next
// call. Sizes are held to 4..400: asking for 2 gives 4.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    TTF_Font* f = bold ? _bold : _regular;
    if (!f) return nullptr;
    TTF_SetFontSize(f, std::clamp(pixelSize, 4, 400));
    // The style is set on each call, normal included; otherwise a shared handle would stay bold
    // after the first bold text.
    TTF_SetFontStyle(f, bold && _boldIsStyle ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return f;
}

float TextCache::Measure(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return 0;
    int w = 0, h = 0;
    const std::string plain = RichText::Strip(text);
    // A text made only of tags is empty once stripped and measures 0, as does one SDL_ttf fails to
    // size.
    if (plain.empty() || TTF_SizeUTF8(f, plain.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// The reference stays valid while other texts are added, since an unordered_map does not move its
// elements when it grows. It ends when EndFrame drops the entry, so it should not be kept across
// frames.
const TextCache::Entry& TextCache::Get(const std::string& text, int pixelSize, bool bold, engine::Color base,
                                       int wrapWidth, engine::ui::Align align) {
    if (text.empty() || !_regular) return _empty;
    // The key holds everything that changes the pixels. Size 24, regular, wrapped to 300 gives
    // "24r300", then one alignment digit, three raw colour bytes, a bar and the text. The letter
    // keeps size and width from running together.
    std::string key;
    key.reserve(text.size() + 24);
    key.append(std::to_string(pixelSize)).push_back(bold ? 'b' : 'r');
    key.append(std::to_string(wrapWidth)).push_back(static_cast<char>('0' + static_cast<int>(align)));
    const char rgb[3] = {static_cast<char>(base.r), static_cast<char>(base.g), static_cast<char>(base.b)};
    key.append(rgb, 3).push_back('|');
    key.append(text);
    auto it = _map.find(key);
    if (it == _map.end()) {
        Slot s;
        // Alpha comes from the widget when drawing, so a fading text keeps one texture.
        s.entry = Render(text, pixelSize, bold, {base.r, base.g, base.b, 255}, wrapWidth, align);
        // Four bytes per pixel, so 200 by 30 counts as 24000. A text with nothing visible is
        // stored too, at 0 bytes, which saves laying it out again each frame.
        s.bytes = static_cast<size_t>(s.entry.w) * static_cast<size_t>(s.entry.h) * 4;
        _bytes += s.bytes;
        it = _map.emplace(std::move(key), s).first;
    }
    it->second.lastUsed = _frame;
    return it->second.entry;
}

// Up to 6 MiB nothing is dropped. Above that, entries past the age limit go; while the total is
// above 12 MiB any entry met goes, even one used this frame. Entries are met in the map's own
// order, not by age.
void TextCache::EndFrame() {
    ++_frame;
    if (_bytes <= kMaxBytes) return;
    for (auto it = _map.begin(); it != _map.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames || _bytes > 2 * kMaxBytes) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            _bytes -= it->second.bytes;
            it = _map.erase(it);
            // Stopping at 3 MiB, half the limit, leaves room so that the next new text does not
            // start another sweep.
            if (_bytes <= kMaxBytes / 2) break;
        } else {
            ++it;
        }
    }
}

// Works in three passes: words are laid into lines, line ends are trimmed and measured, then the
// pieces are drawn onto one surface that becomes the texture. The widths need the font as set
// here, so nothing in between may call Font again.
TextCache::Entry TextCache::Render(const std::string& text, int pixelSize, bool bold, engine::Color base, int wrapWidth,
                                   engine::ui::Align align) {
    Entry e;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return e;
    auto width = [f](const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    // Words (with their colours) laid greedily into lines; explicit newlines break too.
    std::vector<Line> lines(1);
    const int space = width(" ");
    for (const RichText::Run& run : RichText::Parse(text, base)) {
        const SDL_Color col{run.color.r, run.color.g, run.color.b, run.color.a};
        size_t i = 0;
        // A run without a newline leaves its last line open for the next run, so a colour change
        // does not break the line. "a\n\nb" gives three lines, the middle one empty.
        while (i <= run.text.size()) {
            const size_t nl = run.text.find('\n', i);
            const std::string segment = run.text.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
            size_t j = 0;
            while (j < segment.size()) {
                size_t k = segment.find(' ', j);
                const bool lastWord = k == std::string::npos;
                std::string word = segment.substr(j, lastWord ? std::string::npos : k - j + 1); // keeps its space
                const int ww = width(word);
                Line& line = lines.back();
                const int trimmed = ww - (word.back() == ' ' ? space : 0);
                // The word's own space is left out of the fit: at 60 of 100 pixels, a 45 pixel
                // word with a 5 pixel space still fits. A word wider than the wrap stays whole,
                // and the test for a started line keeps it from leaving an empty line before it.
                if (wrapWidth > 0 && line.w > 0 && line.w + trimmed > wrapWidth) lines.emplace_back();
                // Fetched again because adding a line may move the vector's storage and leave the
                // earlier reference dangling.
                Line& into = lines.back();
                if (!into.pieces.empty() && into.pieces.back().color.r == col.r &&
                    into.pieces.back().color.g == col.g && into.pieces.back().color.b == col.b &&
                    into.pieces.back().color.a == col.a) {
                    into.pieces.back().text += word;
                    // The joined text is measured as a whole, since kerning can make it differ
                    // from the sum of its words.
                    into.pieces.back().w = width(into.pieces.back().text);
                } else {
                    into.pieces.push_back({word, col, ww});
                }
                into.w = 0;
                for (auto& p : into.pieces) into.w += p.w;
                j = lastWord ? segment.size() : k + 1;
            }
            if (nl == std::string::npos) break;
            lines.emplace_back();
            i = nl + 1;
        }
    }
    const int lineH = TTF_FontLineSkip(f);
    int maxW = 0;
    for (Line& l : lines) {
        // Trailing spaces take no room at the end of a line.
        while (!l.pieces.empty() && !l.pieces.back().text.empty() && l.pieces.back().text.back() == ' ') {
            l.pieces.back().text.pop_back();
            l.pieces.back().w = width(l.pieces.back().text);
            // Removing an emptied piece lets the loop go on trimming the piece before it.
            if (l.pieces.back().text.empty()) l.pieces.pop_back();
        }
        l.w = 0;
        for (auto& p : l.pieces) l.w += p.w;
        maxW = std::max(maxW, l.w);
    }
    if (maxW <= 0) return e;
    const int totalH = lineH * static_cast<int>(lines.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, maxW, totalH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return e;
    // Zero is fully transparent here, so gaps between and beside the lines stay see-through.
    SDL_FillRect(surface, nullptr, 0);
    int y = 0;
    for (const Line& l : lines) {
        // Lines are placed within the widest line, not within the wrap width: 120 pixels in 200
        // start at 0, 80 or 40 for left, right or centre.
        int x =
            align == engine::ui::Align::left ? 0 : (align == engine::ui::Align::right ? maxW - l.w : (maxW - l.w) / 2);
        for (const Piece& p : l.pieces) {
            if (p.text.empty()) continue;
            SDL_Color solid = p.color;
            const uint8_t alpha = solid.a;
            // Drawn opaque first, so that the run's alpha is applied once, by the blit, and not
            // twice.
            solid.a = 255;
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), solid)) {
                // A run with its own alpha (a tag's #RRGGBBAA) keeps it through the blit.
                SDL_SetSurfaceAlphaMod(s, alpha);
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                if (alpha != 255) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_Rect dst{x, y, s->w, s->h};
                SDL_BlitSurface(s, nullptr, surface, &dst);
                SDL_FreeSurface(s);
            }
            // The measured width moves the pen even when a piece failed to render, so the later
            // ones keep their places.
            x += p.w;
        }
        y += lineH;
    }
    e.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.w = surface->w;
    e.h = surface->h;
    SDL_FreeSurface(surface);
    return e;
}

} // namespace app::client
