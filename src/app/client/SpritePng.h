// The game's art outside the window's frames: one drawing written as a PNG (the desktop
// icons are made this way at build time) and the window's own icon.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace app::client {

// The window's icon: the same drawing as the installed icons.
void SetWindowIcon(SDL_Window* window);

// Draws `id` at size x size pixels into `path`; false (and a line on stderr) when the id has
// no drawing of its own or the file cannot be written.
bool WriteSpritePng(std::string_view id, int size, const std::string& path);

// `waveforge draw-sprite ID SIZE FILE`, SIZE 1 to 1024: exit status 0 when written, 1 when
// not, 2 for a bad command line.
int RunDrawSprite(const std::vector<std::string>& args);

} // namespace app::client
