// Several rewards in one pop-up.
#include "ui/MultiRewardPanel.h"

#include "core/RewardItem.h"
#include "core/Sounds.h"
#include "engine/Object.h"
#include "ui/RewardObject.h"

// Shows the panel and fills its slots from the reward list by index; closing hides the panel and
// its slots again.
void MultiRewardPanel::SetData(const std::vector<std::pair<RewardItem, int>>& rewards) {
    panel()->SetActive(true);
    for (size_t i = 0; i < _rwObj.size(); ++i) {
        if (!_rwObj[i]) continue;
        // With 2 rewards and 4 slots, slots 0 and 1 are filled and 2 and 3 hidden.
        if (i < rewards.size())
            _rwObj[i]->SetReward(rewards[i].first, rewards[i].second);
        else
            _rwObj[i]->object()->SetActive(false); // left over from an earlier, longer list
    }
}

void MultiRewardPanel::Close() {
    panel()->SetActive(false);
    for (RewardObject* slot : _rwObj)
        if (slot) slot->object()->SetActive(false);
    // Without a sound object the panel closes silently.
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
}
