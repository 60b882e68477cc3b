// `waveforge save export|import|check FILE`: the save record carried to and from a file of
// the player's own, through the game's own reader and the save directory's lock.
#pragma once

#include <string>
#include <vector>

namespace app {

// The arguments after "save"; returns the exit code: 0 done; 1 when check found fields it
// had to drop or hold, or export or import could not finish; 2 for a bad command line, a
// save directory in use, or a FILE that cannot be read or is not a save.
int RunSave(const std::vector<std::string>& args);
std::string SaveUsage();

} // namespace app
