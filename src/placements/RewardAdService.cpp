// Synchronous completion of rewarded placements.
#include "placements/RewardAdService.h"

void RewardAdService::ShowReward(std::string adId) {
    _currentId = std::move(adId);
    // A copy: a listener may request another placement while this one is announced.
    const std::string id = _currentId;
    completeEvent.Raise(id);
}
