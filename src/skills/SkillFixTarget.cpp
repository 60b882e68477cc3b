/*
 * Draws x and y separately within _targetBounds, anew for each call and whatever the target.
 */
#include "skills/SkillFixTarget.h"

#include "engine/Random.h"

engine::Vec2 SkillFixTarget::AreaCentre(Enemy* /*target*/) {
    const BoundsData& b = _data->_targetBounds;
    const float x = engine::Random::Range(b.x, b.x + b.w);
    const float y = engine::Random::Range(b.y, b.y + b.h);
    return {x, y};
}
