// The developer tools of a run (--dev, --grant): the wall clock the developer panel moves
// ahead, and the main scene's steps that put the panel and the grants on it.
#pragma once

#include <memory>
#include <vector>

#include "devtools/DevGrants.h"
#include "scene/Scenes.h"

namespace engine {
class IWallClock;
class ShiftedClock;
} // namespace engine

namespace devtools {

// Wraps `clock` in a clock the developer panel can move ahead; `shifted` is set to it.
std::unique_ptr<engine::IWallClock> ShiftClock(std::unique_ptr<engine::IWallClock> clock,
                                               engine::ShiftedClock*& shifted);

// The main scene's steps for the developer tools: the panel (hidden until toggled) when
// `panel`, moving `clock`; and the grants, applied by the first load of the main scene only.
scene::MainSceneExtension MainSceneSteps(bool panel, engine::ShiftedClock* clock, std::vector<CurrencyGrant> grants);

} // namespace devtools
