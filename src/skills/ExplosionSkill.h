// Bursts that rise under the first enemy of the line (the boss when it is there) and hurt
// every enemy on the field near it; nothing shown or heard at the start.
#pragma once

#include "skills/BulletSkill.h"

class ExplosionSkill final : public BulletSkill {
protected:
    void StartUse() override {}
    void Hit() override;
};
