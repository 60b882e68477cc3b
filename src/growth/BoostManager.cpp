// The speed boost and the time scale.
#include "growth/BoostManager.h"

#include <algorithm>

#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"

namespace {
// Counts down a speed boost and derives the time scale from it. A finished ad or the free button
// calls GetBoost, which fills GameData::boost.speedBoost; SetTime, run by the time manager's
// every-second event, takes a second off and sets the scale. SetLook follows both, so buttons and
// timer match the stored time. The scale itself changes at the next tick, not inside GetBoost.
constexpr const char* kSpeedUp = "Speed_Up";
bool HasSpeedUp() {
    return std::find(GameData::firstPurchase.begin(), GameData::firstPurchase.end(), kSpeedUp) !=
           GameData::firstPurchase.end();
}
} // namespace

void BoostManager::Start() {
    if (_speedGameButton) _speedGameButton->onClick += [this] { OnSpeedBoost(); };
    if (_adManager) _adManager->completeEvent += [this](const std::string& id) { GetBoost(id); };
    if (_timeManager) _timeManager->everySecondEvent += [this] { SetTime(); };
    // The free offer stands until the next start after its first use.
    _freeOffered = _freeButton && !HasSpeedUp();
    if (_freeOffered) _freeButton->onClick += [this] { GetBoost(SPEEDUP); };
    SetLook();
}

void BoostManager::SetLook() {
    const int left = GameData::boost.speedBoost;
    const bool running = left > 0;
    if (_freeButton) _freeButton->object()->SetActive(_freeOffered && !running);
    if (_speedGameButton) _speedGameButton->interactable = !running;
    if (_timerContainer) _timerContainer->SetActive(running);
    if (running && _timeText) _timeText->text = MyString::GetMS(left);
}

void BoostManager::OnSpeedBoost() {
    if (GameData::boost.speedBoost > 0 || !_adManager) return;
    _adManager->ShowReward(SPEEDUP);
}

void BoostManager::GetBoost(const std::string& adId) {
    // Rewards for other placements are ignored.
    if (adId != SPEEDUP) return;
    if (!HasSpeedUp()) GameData::firstPurchase.emplace_back(kSpeedUp);
    GameData::boost.speedBoost = kBoostSeconds;
    SetLook();
}

void BoostManager::SetTime() {
    int& left = GameData::boost.speedBoost;
    if (left > 0) left -= 1;
    // A scale of 0 is left alone, since writing one here would set a stopped game moving again.
    if (engine::Time::timeScale > 0) {
        GameData::gameSpeed = std::clamp(GameData::gameSpeed, 1.0f, 2.0f);
        // A game speed of 1.5 gives a scale of 3 while the boost runs and 1.5 from the tick that
        // brings it to 0.
        engine::Time::timeScale = left <= 0 ? GameData::gameSpeed : 2 * GameData::gameSpeed;
    }
    SetLook();
}
