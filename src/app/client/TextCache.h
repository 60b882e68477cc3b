// Texts drawn with SDL2_ttf: the fonts found at run time, rich-text colour runs, word
// wrapping and alignment, rendered once into textures and kept while they are in use.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace app::client {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0; // pixels
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Opens the fonts: `overridePath` when given, else the DejaVu fonts of the system.
    // False when no font could be opened (texts are then not drawn).
    bool Open(const std::string& overridePath);
    bool ready() const { return _regular != nullptr; }
    const std::string& fontPath() const { return _path; }

    // The text rendered at `pixelSize`, wrapped to `wrapWidth` pixels when above 0, lines
    // aligned as asked. Null texture for an empty text.
    const Entry& Get(const std::string& text, int pixelSize, bool bold, engine::Color base, int wrapWidth,
                     engine::ui::Align align);
    // Width in pixels of the text on one line, tags left out.
    float Measure(const std::string& text, int pixelSize, bool bold);
    // Drops textures not asked for during the last `frames` frames once the cache is large.
    void EndFrame();
    size_t size() const { return _map.size(); }
    size_t bytes() const { return _bytes; } // pixels held, 4 bytes each

    static std::string FindFont(bool bold);

private:
    TTF_Font* Font(int pixelSize, bool bold);
    Entry Render(const std::string& text, int pixelSize, bool bold, engine::Color base, int wrapWidth,
                 engine::ui::Align align);

    struct Slot {
        Entry entry;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    SDL_Renderer* _renderer;
    TTF_Font* _regular = nullptr;
    TTF_Font* _bold = nullptr;
    bool _boldIsStyle = false; // the override font has no bold face: synthesise it
    std::string _path;
    std::unordered_map<std::string, Slot> _map;
    size_t _bytes = 0;
    uint64_t _frame = 0;
    Entry _empty;
};

} // namespace app::client
