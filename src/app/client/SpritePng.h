// One drawing of the game's art written as a PNG: the desktop icons are made this way at
// build time, from the same art the window draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::client {

// Draws `id` at size x size pixels into `path`; false (and a line on stderr) when the id has
// no drawing of its own or the file cannot be written.
bool WriteSpritePng(std::string_view id, int size, const std::string& path);

// `waveforge draw-sprite ID SIZE FILE`, SIZE 1 to 1024: exit status 0 when written, 1 when
// not, 2 for a bad command line.
int RunDrawSprite(const std::vector<std::string>& args);

} // namespace app::client
