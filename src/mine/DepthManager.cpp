// Depth display and depth rewards.
#include "mine/DepthManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "mine/MineState.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Shows the depth dug and the next reward, and pays that reward once its depth is reached.
// AddDepth moves the saved depth and decides whether the button can be pressed; GetReward pays,
// then moves the saved index on or pushes the last reward deeper, and redraws through Refresh. The
// reward in play comes from current(), which gives -1 for an empty table, so its callers check
// before indexing.
int DepthManager::current() const {
    if (_rewards.empty()) return -1;
    return std::clamp(mine::Data().indexDepthReward, 0, static_cast<int32_t>(_rewards.size()) - 1);
}

void DepthManager::Init() {
    if (!_wired && _getRewardButton) _getRewardButton->onClick += [this] { GetReward(); };
    _wired = true;
    Refresh();
}

void DepthManager::Refresh() {
    MineData& m = mine::Data();
    // Takes one metre off because AddDepth puts it back: a saved 37 goes to 36 and returns to 37,
    // with the button and text redrawn.
    m.depth = SafeMath::Sub(std::max(m.depth, 0), 1);
    AddDepth();
    SetUI();
}

void DepthManager::AddDepth() {
    MineData& m = mine::Data();
    SafeMath::Increment(m.depth);
    const int i = current();
    const bool ready = i >= 0 && m.depth >= _rewards[static_cast<size_t>(i)].depth;
    if (_getRewardButton) _getRewardButton->interactable = ready;
    if (ready) mine::Show(_notification, true);
    mine::Show(_radyEffect, ready);
    if (_depthText) _depthText->text = std::to_string(m.depth) + "m";
    depthChanged.Raise();
}

void DepthManager::SetUI() {
    const int i = current();
    if (i < 0) return;
    const RewardData& r = _rewards[static_cast<size_t>(i)];
    if (_rwIcon) _rwIcon->sprite = r.item.icon();
    if (_targetText) _targetText->text = std::to_string(r.depth) + "m";
    if (_rwCountText) _rwCountText->text = "x" + std::to_string(r.count);
}

void DepthManager::GetReward() {
    const int i = current();
    if (i < 0) return;
    MineData& m = mine::Data();
    RewardData& r = _rewards[static_cast<size_t>(i)];
    // The button is the only way here; a stale press before the depth pays nothing.
    if (m.depth < r.depth) return;
    r.item.GetReward(r.count);
    ++rewardsTaken;
    if (i + 1 < static_cast<int>(_rewards.size()))
        m.indexDepthReward = i + 1;
    else
        r.depth = SafeMath::Add(r.depth, kRepeatEvery);
    // AddDepth only turns the notification on, so it is hidden here first; Refresh lights it again
    // if the next reward is already reached.
    mine::Show(_notification, false);
    Refresh();
}
