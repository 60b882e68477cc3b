// A volley from the night sky: the archer and its blast appear, night falls, and
// _animationDelay seconds later every enemy on the field takes one hit while the blast
// stays behind on the scrolling ground. It never reports an end, so it serves only drivers
// that do not wait for one (hero and relic skills).
#pragma once

#include "skills/SkillBase.h"

namespace engine {
class SkeletonAnimation;
}

class SkillArcher final : public SkillBase {
public:
    static constexpr float kNightAfterHit = 2;
    engine::SkeletonAnimation* _blast = nullptr; // child "Blast"
    engine::Object* _night = nullptr;            // child "Night"

    void Awake() override;
    void OnDestroy() override;
    void Attack() override;
    void Update() override;
    bool nightShown() const;

protected:
    bool HidesAfter(const std::string&) const override { return true; }

private:
    engine::Vec2 _blastStart;
    float _wait = -1;
    float _nightOff = -1;
};
