// Clipboard text through SDL.
#include "app/client/SdlClipboard.h"

#include <SDL.h>

#include <string>

namespace app::client {

// Reads and writes clipboard text through SDL, treating an empty clipboard as no text at all.
std::optional<std::string> SdlClipboard::GetText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    if (out.empty()) return std::nullopt;
    return out;
}

// The copy supplies the terminating null that a view need not have.
bool SdlClipboard::SetText(std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; }

} // namespace app::client
