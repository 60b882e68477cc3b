#include "autoplay/SkillAutoplay.h"

#include "battle/EnemyBase.h"
#include "skills/SkillButton.h"
#include "skills/SkillManager.h"

void SkillAutoplay::Think(const Press& press) {
    if (!_refs.manager || !_refs.autoSwitch) return;
    int equipped = 0;
    for (const SkillButton* b : _refs.buttons) equipped += b->_isEquped ? 1 : 0;
    if (equipped == 0) return; // nothing to choose for yet
    const bool wantAutomatic = equipped >= kAutomaticFrom;
    if (_refs.manager->automatic() != wantAutomatic && press(_refs.autoSwitch)) ++switchPresses;
    if (_refs.manager->automatic()) return;
    // Fired at an empty field a skill is wasted: wait for the next enemies.
    if (!_enemies || !_enemies->ShownBossOrLast()) return;
    for (SkillButton* b : _refs.buttons)
        if (b->_isEquped && !b->_isPause && b->ready() && press(b->_button)) ++byHand;
}
