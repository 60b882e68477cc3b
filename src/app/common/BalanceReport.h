// `waveforge balance`: the battle, reward and summon formulas at chosen levels, for a fresh
// game or for a save (read only), as a table to read or as JSON.
#pragma once

#include <string>
#include <vector>

namespace app {

// Levels are the saved level numbers, from 0 ("NORMAL 1-1"). Higher ones are shown at this
// one: a round end a little before the enemies' damage leaves the range of a float (1229).
inline constexpr int kBalanceMaxLevel = 1000;

// The arguments after "balance"; returns the exit code (2 for bad arguments, 1 for data or
// a save that cannot be read).
int RunBalance(const std::vector<std::string>& args);
std::string BalanceUsage();

} // namespace app
