// The fixed-step runner without a window: tests, simulation and servers of nothing.
#pragma once

#include "app/common/Options.h"

namespace app {

// Runs the game headless; returns the process exit code.
int RunHeadless(const Options& options);

} // namespace app
