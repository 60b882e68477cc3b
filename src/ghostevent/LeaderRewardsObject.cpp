// A reward tier's texts and icons.
#include "ghostevent/LeaderRewardsObject.h"

#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ghostevent {

// Lays a tier's rewards over a fixed set of icon slots, with the position range as a heading; the
// highlight is set by a separate call and survives a refill.
std::string LeaderRewardsObject::PositionText(int minPos, int maxPos) {
    return maxPos != 0 ? std::to_string(minPos) + "-" + std::to_string(maxPos) : std::to_string(minPos);
}

void LeaderRewardsObject::SetData(const std::vector<RewardData>& rewards, int minPos, int maxPos) {
    if (_positionText) _positionText->SetText(PositionText(minPos, maxPos));
    for (size_t i = 0; i < _icons.size(); ++i) {
        // With three icons and two rewards, slot 2 is hidden; rewards beyond the last icon are not
        // displayed.
        const bool shown = i < rewards.size();
        if (_icons[i]) {
            _icons[i]->object()->SetActive(shown);
            if (shown) _icons[i]->sprite = rewards[i].item.icon();
        }
        // There may be fewer count texts than icons.
        if (i < _countTexts.size() && _countTexts[i]) {
            _countTexts[i]->object()->SetActive(shown);
            if (shown) _countTexts[i]->SetText("x" + MyString::Suffixation(rewards[i].count));
        }
    }
}

void LeaderRewardsObject::SetCurrent(bool isCurrent) {
    if (_back) _back->sprite = isCurrent ? "row_highlight" : "row_back";
}

} // namespace ghostevent
