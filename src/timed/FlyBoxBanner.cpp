// The bonus box's offer and its reward.
#include "timed/FlyBoxBanner.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "timed/BonusStats.h"
#include "timed/FlyBoxManager.h"
#include "ui/BlackBack.h"

// The guard matters for money: a second completeEvent handler would pay the same placement twice.
void FlyBoxBanner::Init() {
    if (_init) return;
    _init = true;
    if (_watchButton) _watchButton->onClick += [this] { WatchAD(); };
    if (_adService) _adService->completeEvent += [this](const std::string& id) { GetReward(id); };
}

// The delayed task captures this, so it must not outlive the banner.
void FlyBoxBanner::OnDestroy() {
    engine::Scheduler::Cancel(_closeTask);
    _closeTask = 0;
}

// Worked out afresh on each call: with 50 coins per kill and a _count of 20 it gives 1000. If the
// value of a kill changes between Show and GetReward, the payment follows the newer value.
double FlyBoxBanner::Amount() const {
    return isCoins() ? DataCalculation::MoneyPerKill(false) * _count : static_cast<double>(_count);
}

void FlyBoxBanner::Show() {
    if (_countText) _countText->SetText(isCoins() ? MyString::Suffixation(Amount()) : std::to_string(_count));
    if (_closeButton) _closeButton->object()->SetActive(false);
    // Without this, the countdown of an earlier Show could reveal the close button too soon on a
    // reopened banner.
    engine::Scheduler::Cancel(_closeTask);
    _closeTask = engine::Scheduler::After(kCloseDelay, engine::TimeKind::real, [this] {
        _closeTask = 0;
        ShowCloseButton();
    });
    if (_modal)
        _modal->Open();
    else
        object()->SetActive(true);
}

void FlyBoxBanner::ShowCloseButton() {
    if (_closeButton) _closeButton->object()->SetActive(true);
}

void FlyBoxBanner::WatchAD() {
    if (_adService) _adService->ShowReward(_adID);
}

void FlyBoxBanner::GetReward(const std::string& adID) {
    // Other placements complete through the same service: they neither pay nor close this one.
    if (adID != _adID) return;
    const double amount = Amount();
    // A reference into the saved list, so the decrement below changes the save data directly.
    int32_t& left = FlyBoxManager::Allowance(_allowance);
    if (isCoins()) {
        EventManager::AddCoins(amount, false);
        BonusStats::boxCoins += amount;
    } else {
        EventManager::AddGems(_count, false);
        BonusStats::boxGems += _count;
    }
    // A claim spends the allowance, a flight does not. At 0 it stays 0.
    left = std::max(0, left - 1);
    ++BonusStats::boxesClaimed[static_cast<size_t>(std::clamp(_allowance, 0, 1))];
    // Clearing the flag makes the next flight wait spawndDelay again instead of spawnRepeat.
    isRepeat = false;
    engine::Scheduler::Cancel(_closeTask);
    _closeTask = 0;
    if (_modal)
        _modal->CloseAll();
    else
        object()->SetActive(false);
}
