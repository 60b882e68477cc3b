// The repeatable extra reward after the last pass level.
#include "battlepass/BPExtraRewardItem.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Turns battle pass points into repeatable rewards at kPrice each. SetData redraws the widgets
// from GameData and hooks up the button; a press runs GetReward, which pays out and redraws
// through SetData. Without pass data the points read as 0 and the button stays disabled.
int32_t Points() { return GameData::bpData ? GameData::bpData->bpCoins : 0; }
} // namespace

void BPExtraRewardItem::SetData(int maxRwCount) {
    _max = maxRwCount;
    // Added once only: SetData runs again after each claim, and a second handler would stack on
    // the first.
    if (!_wired && _button) _button->onClick += [this] { GetReward(); };
    _wired = true;
    const int32_t points = Points();
    const bool ready = points >= kPrice;
    // Whole rewards only: 2 * kPrice + 1 points show "x2".
    if (_countText) _countText->SetText(ready ? "x" + std::to_string(points / kPrice) : "");
    if (_button) _button->interactable = ready;
    if (_rays) _rays->SetActive(ready);
    const int32_t taken = GameData::bpData ? GameData::bpData->recevedExtra : 0;
    if (_remainingText)
        _remainingText->SetText("(" + std::to_string(SafeMath::Sub(maxRwCount, taken)) + "/" +
                                std::to_string(maxRwCount) + ")");
    if (_bar) _bar->SetFill(static_cast<float>(points) / kPrice);
    if (_barText) _barText->SetText(std::to_string(points) + "/" + std::to_string(kPrice));
}

void BPExtraRewardItem::GetReward() {
    // One press takes every reward the points pay for; the maximum shown is no limit.
    while (GameData::bpData && GameData::bpData->bpCoins >= kPrice) {
        _reward.GetReward(1);
        SafeMath::Increment(GameData::bpData->recevedExtra);
        ++claimed;
        // The loop ends only when bpCoins falls below kPrice, so this deduction must land before
        // the next check.
        EventManager::AddCurrency(EnumData::CurrencyType::bpCoin, -kPrice, true);
    }
    SetData(_max);
}

void BPExtraRewardItem::Activate(bool isActive) { object()->SetActive(isActive); }
