// The game's scenes: build index 0 is the loading scene, 1 the main scene.
#pragma once

#include <vector>

#include "scene/DevGrants.h"

namespace engine {
class ShiftedClock;
}

namespace scene {

inline constexpr int kLoadingScene = 0;
inline constexpr int kMainScene = 1;

// The developer tools of the main scene; none by default.
struct DevSetup {
    bool panel = false;                    // the developer panel (hidden until toggled)
    engine::ShiftedClock* clock = nullptr; // the clock the panel moves ahead
    std::vector<CurrencyGrant> grants;     // applied once, by the first main scene
};

void RegisterScenes(bool autoplay = false, DevSetup dev = {});

} // namespace scene
