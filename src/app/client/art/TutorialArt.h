// The tutorial's drawings: the hole's frames, the pointing finger, the mascot and its bubble.
#pragma once

#include <optional>
#include <string_view>

#include "app/client/SpriteArt.h"

namespace app::client {
// `id` drawn to fill w x h pixels, or nothing when the id is not the tutorial's.
std::optional<SpriteArt::Bitmap> TutorialArt(std::string_view id, int w, int h);
} // namespace app::client
