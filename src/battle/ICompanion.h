// The companion figure that may stand beside the battle hero; the hero roster supplies it.
#pragma once

#include <memory>

namespace engine {
class Object;
struct SkeletonData;
} // namespace engine

class ICompanion {
public:
    virtual ~ICompanion() = default;
    virtual void Dash() = 0;
    // One attack swing, played when the hero's companion skill fires.
    virtual void Attack() = 0;
    virtual void Death() = 0;
    // Shows the companion with this skeleton; null hides it.
    virtual void SetCompanion(std::shared_ptr<const engine::SkeletonData> skeleton) = 0;
};
