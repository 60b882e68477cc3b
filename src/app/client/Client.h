// The desktop client: a resizable portrait window that runs the game, draws it, takes
// mouse, touch and keys, and plays its sound. With --screenshot it plays --seconds of
// simulated time as fast as it can, writes a PNG of the window and quits.
#pragma once

#include "app/common/Options.h"

namespace app::client {

int Run(const app::Options& options);

} // namespace app::client
