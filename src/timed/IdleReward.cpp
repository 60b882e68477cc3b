// The idle pool, its claims and its panel's texts.
#include "timed/IdleReward.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "battle/LootSpawner.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "timed/IdleRewardHandler.h"
#include "ui/NotificationItem.h"

namespace {
// Minutes and seconds; a full hour keeps its hour, or the bonus timer would read 00:00
// for the first second of its wait.
std::string Timer(int32_t seconds) { return seconds >= 3600 ? MyString::GetHMS(seconds) : MyString::GetMS(seconds); }
} // namespace

// A close scheduled by CompleteAd captures this and may still be pending when the object goes
// away.
IdleReward::~IdleReward() { engine::Scheduler::Cancel(_closeTask); }

// Repairs the saved values before subscribing, so the first clock event already works on values in
// range. The _ready guard keeps a second call from doubling every handler, which would make the
// pool grow two seconds per second.
void IdleReward::Initialize() {
    if (_ready) return;
    _ready = true;
    // A damaged save may hold any pool: it counts within the cap from here on.
    IdleRwData& d = GameData::idleRwData;
    // A saved 50000 becomes 43200 and a saved -5 becomes 0.
    d.lastTime = std::clamp(d.lastTime, 0, kMaxPool);
    d.lastLevel = std::max(0, d.lastLevel);
    // No cooldown is ever set longer than its length: a longer one would lock a claim for years.
    d.timeToGet = std::min(d.timeToGet, kCollectCooldown);
    // Only the upper end is limited: a value at or below zero simply means the wait is over.
    d.timeToObtain = std::min(d.timeToObtain, kBonusCooldown);
    if (_clock) {
        // Time away arrives as one large step and play as steps of one second; both go through the
        // same method, so the cap and cooldowns behave alike.
        _clock->setTimeOffline += [this](int32_t seconds) { AddOfflineTime(seconds); };
        _clock->everySecondEvent += [this] { AddOfflineTime(1); };
    }
    if (_collectButton) _collectButton->onClick += [this] { GetReward(); };
    if (_watchButton) _watchButton->onClick += [this] { WachAd(); };
    if (_adService) _adService->completeEvent += [this](const std::string& id) { CompleteAd(id); };
    if (_handler) _handler->Init();
    SetTimer();
}

// Moves the pool up and both cooldowns down by the same seconds, then redraws. The pool stops at
// the cap: 43000 plus 500 is stored as 43200.
void IdleReward::AddOfflineTime(int seconds) {
    if (seconds <= 0) return; // a clock set back adds nothing
    IdleRwData& d = GameData::idleRwData;
    // Summed in 64 bits, because a very long absence added to a full pool could overflow 32 bits
    // before the cap is applied.
    const int64_t pool = static_cast<int64_t>(std::clamp(d.lastTime, 0, kMaxPool)) + seconds;
    d.lastTime = static_cast<int32_t>(std::min<int64_t>(pool, kMaxPool));
    d.timeToGet = SafeMath::Sub(d.timeToGet, seconds);
    d.timeToObtain = SafeMath::Sub(d.timeToObtain, seconds);
    SetTimer();
    // The step of one second sent during play never reaches kOpenAfter, so only a reported absence
    // opens the panel from here.
    if (seconds >= kOpenAfter && GameData::questData.qNumber >= kOpenFromQuest) SetUI();
}

// The pool must exceed the minimum: 120 seconds are refused, 121 are enough. Cooldowns are tested
// with <= 0, so a large step need not land exactly on zero.
bool IdleReward::canCollect() const {
    return GameData::idleRwData.timeToGet <= 0 && GameData::idleRwData.lastTime > kMinPool;
}

bool IdleReward::canObtain() const { return GameData::idleRwData.timeToObtain <= 0; }

void IdleReward::SetTimer() {
    const IdleRwData& d = GameData::idleRwData;
    // After a claim the panel follows the pool again until it is filled anew.
    if (_claimed) SetCollectAmount();
    if (_poolText) _poolText->text = MyString::Suffixation(DataCalculation::OffLineCoinsReward(d.lastTime / 60));
    if (_collectButton) _collectButton->interactable = canCollect();
    if (_bonusButton) _bonusButton->interactable = canObtain();
    if (_watchButton) _watchButton->interactable = canObtain();
    if (_collectTimer) _collectTimer->text = d.timeToGet <= 0 ? "COLLECT" : Timer(d.timeToGet);
    if (_bonusTimer) _bonusTimer->text = d.timeToObtain <= 0 ? "OBTAIN BONUS" : Timer(d.timeToObtain);
    if (_notification) _notification->SetNotification(canObtain());
}

void IdleReward::SetCollectAmount() {
    const int minutes = std::clamp(GameData::idleRwData.lastTime, 0, kMaxPool) / 60;
    _reward = DataCalculation::OffLineCoinsReward(minutes);
    if (_durationText) _durationText->text = "Collect for " + std::to_string(minutes) + " minutes";
}

void IdleReward::SetUI() {
    if (_handler) _handler->SetReward();
    _claimed = false;
    SetCollectAmount();
    if (_bonusCoinsText)
        _bonusCoinsText->text = MyString::Suffixation(DataCalculation::OffLineCoinsReward(kBonusMinutes));
    if (_rateText) _rateText->text = MyString::Suffixation(DataCalculation::OffLineCoinsReward(1)) + "/min";
    SetTimer();
    if (openPanel) openPanel();
}

void IdleReward::GetReward() {
    if (!canCollect()) return;
    EventManager::AddCoins(_reward, false);
    EventManager::QuestEvent.Raise(EnumData::BpQestType::idleReward);
    GameAnalitic::ReceiveIdleRewrard("Normal", GameData::idleRwData.lastTime);
    ++collects;
    coinsCollected += _reward;
    if (_handler)
        _handler->GetReward(false);
    else
        GameData::idleRwData.lastTime = 0;
    GameData::idleRwData.timeToGet = kCollectCooldown;
    _claimed = true; // the emptied pool reads "Collect for 0 minutes", and the next claim pays what gathers
    if (_coinBurst) _coinBurst->Spawn(_coinTarget);
    SetTimer();
}

// Only starts the placement; the payment waits for CompleteAd.
void IdleReward::WachAd() {
    if (_adService && canObtain()) _adService->ShowReward(ADID);
}

void IdleReward::CompleteAd(const std::string& AdId) {
    // The service reports every placement through one event, so other ids must be ignored here.
    if (AdId != ADID) return;
    GameAnalitic::ReceiveIdleRewrard("Bonus", GameData::idleRwData.lastTime);
    // Based on a fixed number of minutes, not on the pool, so the coins are the same after a short
    // or a long absence.
    const double coins = DataCalculation::OffLineCoinsReward(kBonusMinutes);
    EventManager::AddCoins(coins, false);
    ++bonuses;
    coinsCollected += coins;
    if (_handler) _handler->GetReward(true);
    GameData::idleRwData.timeToObtain = kBonusCooldown;
    if (_bonusCoinBurst) _bonusCoinBurst->Spawn(_coinTarget);
    // The sub-panel stays a moment so the player sees what the bonus paid.
    engine::Scheduler::Cancel(_closeTask);
    // Runs on real time. The id is cleared first so that a later Cancel does not refer to a task
    // that has already run.
    _closeTask = engine::Scheduler::After(0.7, engine::TimeKind::real, [this] {
        _closeTask = 0;
        BbClose();
    });
    SetTimer();
}

void IdleReward::BbClose() {
    if (_bonusPanel) _bonusPanel->SetActive(false);
}

// The coin figure adds normal claims and bonuses together.
std::string IdleReward::ReportText() {
    return "idle rewards: " + std::to_string(collects) + " collected, " + std::to_string(bonuses) + " bonuses, " +
           MyString::Suffixation(coinsCollected) + " coins\n";
}

// Clears only the report figures; the saved pool and cooldowns stay as they are.
void IdleReward::ResetStats() {
    collects = 0;
    bonuses = 0;
    coinsCollected = 0;
}
