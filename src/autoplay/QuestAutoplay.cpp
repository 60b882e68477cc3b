// The quest autoplay policy.
#include "autoplay/QuestAutoplay.h"

#include "autoplay/Press.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "quests/DailyQuestItem.h"
#include "quests/GeneralQuest.h"
#include "ui/RayLockerBack.h"

namespace {} // namespace

void QuestAutoplay::Think(const Press& press) {
    // A frozen game is a defeat or a lesson on screen: they come first.
    if (engine::Time::timeScale <= 0) return;
    // The banner's button before the goal only shows the way: pressed only when it claims.
    if (_refs.general && _refs.general->_isReady && press(_refs.bannerButton)) ++mainClaimed;
    bool any = false;
    for (const quests::DailyQuestItem* row : _refs.dailyRows)
        any = any || (row->_rewardButton && row->_rewardButton->interactable);
    if (!any || (_backdrop && _backdrop->top()) || !press(_refs.dailyEntry)) return;
    for (quests::DailyQuestItem* row : _refs.dailyRows) {
        if (!autoplay::Pressable(row->_rewardButton)) continue;
        const bool bonus = row->_adReward;
        if (press(row->_rewardButton)) {
            ++dailyClaimed;
            if (bonus) ++bonusClaimed;
        }
    }
    press(_refs.dailyClose);
}
