// The battle pass autoplay policy.
#include "autoplay/BattlePassAutoplay.h"

#include "autoplay/Press.h"
#include "battlepass/BPQuestHandler.h"
#include "battlepass/BPQuestItem.h"
#include "battlepass/BPRewardItem.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// Adds up the time between looks and, once _lookEvery has passed, opens the battle pass if
// anything is ready, presses through its claim buttons and closes it. SomethingReady decides from
// the same refs that Think presses, so a new kind of reward belongs in both.
bool BattlePassAutoplay::SomethingReady() const {
    if (!_refs.pass) return false;
    for (const BPRewardItem* t : _refs.normal)
        if (t->ready()) return true;
    for (const BPRewardItem* t : _refs.premiumTiles)
        if (t->ready()) return true;
    if (autoplay::Pressable(_refs.extra)) return true;
    return _refs.quests && _refs.quests->anyClaimable();
}

void BattlePassAutoplay::Think(float dt, const Press& press) {
    _sinceLook += dt;
    if (_sinceLook < _lookEvery) return;
    // Reset before the checks, so a look that finds nothing or cannot open the pass also waits a
    // full interval.
    _sinceLook = 0;
    if (!SomethingReady()) return;
    if (!press(_refs.openButton)) return;
    ++visits;
    // Quests first: their points may complete levels whose rewards come next.
    press(_refs.questTab);
    for (BPQuestItem* q : _refs.questItems) press(q->_claimButton);
    press(_refs.passTab);
    for (BPRewardItem* t : _refs.normal) press(t->_button);
    for (BPRewardItem* t : _refs.premiumTiles) press(t->_button);
    press(_refs.extra);
    press(_refs.close);
}
