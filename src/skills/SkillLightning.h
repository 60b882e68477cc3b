// Bolts one by one: each strikes the boss when it is there, else a random enemy on the
// field, landing _animationDelay seconds after it starts; with nobody there it looks again
// 0.2 s later without spending a bolt. Walking does not stop it.
#pragma once

#include <vector>

#include "battle/ITarget.h"
#include "skills/SkillBase.h"

class SkillLightning final : public SkillBase {
public:
    static constexpr float kRetry = 0.2f;
    void Attack() override;
    void Update() override;
    int strikesLeft() const { return _count; }
    bool running() const { return _running; }

protected:
    // A track ends: the figure leaves unless a strike is still on its way.
    bool HidesAfter(const std::string&) const override { return _landings.empty(); }

private:
    struct Landing {
        float wait;
        LiveRef<Enemy> target;
    };
    void Strike();
    std::vector<Landing> _landings;
    float _between = 0;
    int _count = 0;
    bool _running = false;
};
