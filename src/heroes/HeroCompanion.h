// The companion figure beside the battle hero: idles, dashes with the hero, swings when its
// hero skill fires and falls with the hero; after any track it goes back to idling.
#pragma once

#include <memory>

#include "battle/ICompanion.h"
#include "engine/Behaviour.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Sprite;
}
} // namespace engine

class HeroCompanion final : public engine::Behaviour, public ICompanion {
public:
    engine::SkeletonAnimation* _animation = nullptr; // "idle", "dash", "attack", "death"
    engine::ui::Sprite* _sprite = nullptr;           // takes the skeleton's name as its look

    void Awake() override;
    void OnDestroy() override;

    void Idle();
    void Dash() override;
    void Attack() override;
    void Death() override;
    void SetCompanion(std::shared_ptr<const engine::SkeletonData> skeleton) override;
    bool shown() const;

private:
    void Bind();
    int _completeSub = 0;
    bool _bound = false;
};
