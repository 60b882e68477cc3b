// Drawings as PNG files (through SDL2_image) and as the window's icon.
#include "app/client/SpritePng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "app/client/SpriteArt.h"
#include "app/common/Options.h"

namespace app::client {

namespace {
// A surface over the bitmap's pixels, which it borrows: its 0xAARRGGBB words are SDL's
// ARGB8888, row after row without padding.
SDL_Surface* Borrow(SpriteArt::Bitmap& art) {
    return SDL_CreateRGBSurfaceWithFormatFrom(art.pixels.data(), art.w, art.h, 32, art.w * 4, SDL_PIXELFORMAT_ARGB8888);
}
} // namespace

void SetWindowIcon(SDL_Window* window) {
    SpriteArt::Bitmap art = SpriteArt::Draw("app_icon", 64, 64);
    if (SDL_Surface* s = Borrow(art)) {
        SDL_SetWindowIcon(window, s);
        SDL_FreeSurface(s);
    }
}

bool WriteSpritePng(std::string_view id, int size, const std::string& path) {
    if (!SpriteArt::Knows(id)) {
        std::fprintf(stderr, "waveforge: draw-sprite: no drawing is called '%.*s'\n", static_cast<int>(id.size()),
                     id.data());
        return false;
    }
    SpriteArt::Bitmap art = SpriteArt::Draw(id, size, size);
    SDL_Surface* s = Borrow(art);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "waveforge: draw-sprite: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

int RunDrawSprite(const std::vector<std::string>& args) {
    double size = 0;
    // The range is checked before the cast: a double outside int's range has no int.
    if (args.size() != 3 || !app::ParseNumber(args[1], size) || !(size >= 1 && size <= 1024) ||
        size != static_cast<int>(size)) {
        std::fprintf(stderr, "waveforge: usage: waveforge draw-sprite ID SIZE FILE (SIZE 1 to 1024 whole pixels)\n");
        return 2;
    }
    return WriteSpritePng(args[0], static_cast<int>(size), args[2]) ? 0 : 1;
}

} // namespace app::client
