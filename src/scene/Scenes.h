// The game's scenes: build index 0 is the loading scene, 1 the main scene.
#pragma once

namespace scene {

inline constexpr int kLoadingScene = 0;
inline constexpr int kMainScene = 1;

void RegisterScenes(bool autoplay = false);

} // namespace scene
