// The rewarded-placement service every bonus button goes through: a request completes at
// once and the completion is announced with the placement's id to every listener, which
// acts on its own ids only.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"

class RewardAdService final : public engine::Behaviour {
public:
    engine::Event<std::string> completeEvent;

    // The completion handlers have all run when this returns.
    void ShowReward(std::string adId);
    const std::string& currentId() const { return _currentId; }

private:
    std::string _currentId;
};
