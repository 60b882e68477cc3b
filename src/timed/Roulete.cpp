// The daily roulette's spins, wheel and rewards.
#include "timed/Roulete.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalitic.h"
#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Animation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "timed/BonusStats.h"
#include "ui/NotificationItem.h"

// Runs the daily wheel from authored data to paid reward. LoadData checks the data, SetData copies
// it in, and Init, which needs that copy, wires the buttons, clock and placements. The free button
// or a completed placement leads to Spin, which draws the sector; Update turns the wheel and calls
// GetReward when it stops. The day's counters live in GameData::roulette, and _isRoll holds off
// new spins and timer ticks while the wheel turns.
Roulete::WheelData Roulete::LoadData() {
    auto files = engine::LoadCatalog<WheelData>(engine::Services::assets(), "Roulette");
    if (files.size() != 1) throw engine::AssetError("Roulette: one wheel expected");
    WheelData d = files.front();
    const std::string where = "Roulette: ";
    if (d._rewards.size() != kSectors) throw engine::AssetError(where + "_rewards: eight sectors expected");
    int sum = 0;
    for (size_t i = 0; i < d._rewards.size(); ++i) {
        const RewrdData& r = d._rewards[i];
        const std::string at = where + "_rewards[" + std::to_string(i) + "].";
        if (r.chance < 0 || r.chance > 100) throw engine::AssetError(at + "chance must lie in 0..100");
        if (r.count < 1) throw engine::AssetError(at + "count must be at least 1");
        if (r.reward.icon().empty()) throw engine::AssetError(at + "reward: no icon");
        sum += r.chance;
    }
    // A sum below 100 is allowed: IndexForRoll gives the unassigned rolls to sector 0.
    if (sum > 100) throw engine::AssetError(where + "_rewards: the chances add up to more than 100");
    if (d._adCount < 1) throw engine::AssetError(where + "_adCount must be at least 1");
    if (d._reloadSeconds < 0) throw engine::AssetError(where + "_reloadSeconds must not be negative");
    // Written as a negated comparison so that a NaN speed is rejected too.
    if (!(d._rotationSpeed > 0)) throw engine::AssetError(where + "_rotationSpeed must be above 0");
    if (d._turnCount < 1) throw engine::AssetError(where + "_turnCount must be at least 1");
    return d;
}

void Roulete::SetData(const WheelData& d) {
    _rewards = d._rewards;
    _adCount = d._adCount;
    _reloadSeconds = d._reloadSeconds;
    _rotationSpeed = d._rotationSpeed;
    _turnCount = d._turnCount;
}

void Roulete::Init() {
    // Subscribing twice would make each clock second take two off the cooldown.
    if (_init) return;
    _init = true;
    if (_spinButton) _spinButton->onClick += [this] { Spin(); };
    if (_watchButton) _watchButton->onClick += [this] { WatchAD(); };
    if (_clock) {
        _clock->dayInGameEvent += [this] { ResetRoulette(); };
        _clock->everySecondEvent += [this] { ADTimer(1); };
        _clock->setTimeOffline += [this](int32_t seconds) { ADTimer(seconds); };
    }
    if (_adService) _adService->completeEvent += [this](const std::string& id) { CompleteWatch(id); };
    // Runs before the texts and buttons below read the saved counters.
    ClampState();
    const RouleteData& r = GameData::roulette;
    if (_freeBadge) _freeBadge->SetNotification(!r.isUsed);
    ShowCount();
    if (_spinButton) _spinButton->object()->SetActive(!r.isUsed);
    if (_watchButton) _watchButton->interactable = r.adCount > 0;
    for (size_t i = 0; i < _rewards.size(); ++i) {
        if (i < _sectorTexts.size() && _sectorTexts[i])
            _sectorTexts[i]->SetText("x" + std::to_string(_rewards[i].count));
        if (i < _sectorIcons.size() && _sectorIcons[i]) _sectorIcons[i]->sprite = _rewards[i].reward.icon();
    }
    PlaceSectors();
    // Zero seconds takes nothing off the wait; the call only brings the timer, watch button and
    // badge in line with the saved state.
    ADTimer(0);
}

void Roulete::ClampState() {
    // A hand-edited save may hold any count: the day never gives more than the authored spins,
    // and no wait is longer than the cooldown itself.
    GameData::roulette.adCount = std::clamp(GameData::roulette.adCount, 0, std::max(0, _adCount));
    GameData::roulette.reloadTime = std::min(GameData::roulette.reloadTime, std::max(0, _reloadSeconds));
}

void Roulete::ShowCount() {
    if (_countText) _countText->SetText("(DAILY REMAINING COUNT " + std::to_string(GameData::roulette.adCount) + ")");
}

// With chances 10, 20 and 30 the running sums are 10, 30 and 60, so a roll of 9 draws sector 0, 10
// draws sector 1 and 30 draws sector 2. A roll of 95 passes every sum and falls back to 0.
int Roulete::IndexForRoll(const std::vector<RewrdData>& rewards, int r) {
    int sum = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        sum += rewards[i].chance;
        if (r < sum) return static_cast<int>(i);
    }
    return 0;
}

int Roulete::GetIndexPerChanse() const { return IndexForRoll(_rewards, engine::Random::Range(0, 100)); }

// Sectors are centred on multiples of 45 degrees, so half a sector is added before dividing: 30
// becomes 52.5 and gives sector 1, while 350 wraps to 12.5 and gives sector 0. The modulo turns a
// quotient of 8 into 0.
int Roulete::SectorAt(float angle) {
    return static_cast<int>(std::floor(WheelTurn::Wrap360(angle + kSectorAngle / 2) / kSectorAngle)) % kSectors;
}

void Roulete::Spin() {
    // One spin at a time: a second press or completion while the wheel turns would draw a
    // new sector under the one already promised.
    if (_isRoll || _rewards.empty()) return;
    _curIndex = GetIndexPerChanse();
    // The random offset of up to 20 degrees stays within the half-sector of 22.5, so the wheel
    // never rests on a border. The counters are left alone until GetReward.
    _turn.Start(_curIndex, engine::Random::Range(-20.0f, 20.0f), _turnCount);
    if (_spinButton) _spinButton->object()->SetActive(false);
    if (_watchButton) _watchButton->interactable = false;
    if (_watchBadge) _watchBadge->Off();
    if (_closeButton) _closeButton->interactable = false;
    if (_rewardPanel) _rewardPanel->SetActive(false);
    _isRoll = true;
    if (_wheelAnim) {
        _wheelAnim->Play("start", false);
        _wheelAnim->Queue("spin", true);
    }
    GameAnalitic::OtherEvent("activate_roulette", "");
}

void Roulete::Update() {
    if (!_turn.turning()) return;
    // Unscaled time keeps the wheel turning at its own speed whatever the game's time scale.
    const bool stopped = _turn.Step(engine::Time::unscaledDeltaTime, _rotationSpeed);
    // Placed before the payout, so the tiles already stand at their final angle when the reward
    // panel opens.
    PlaceSectors();
    if (stopped) GetReward();
}

void Roulete::PlaceSectors() {
    WheelTurn::Place(_sectorObjects, _wheelCentre, _wheelRadius, _sectorSize, _turn.angle());
}

void Roulete::GetReward() {
    RouleteData& r = GameData::roulette;
    if (_spinButton) _spinButton->object()->SetActive(false);
    // Must be read before isUsed is set below: the first spin after a reset counts as free and
    // starts no cooldown, later ones as paid.
    const bool paid = r.isUsed;
    r.reloadTime = paid ? _reloadSeconds : 0;
    if (_timer) _timer->SetActive(true);
    ClampState();
    r.adCount = std::max(0, r.adCount - 1);
    ShowCount();
    r.isUsed = true;
    if (_freeBadge) _freeBadge->Off();
    if (_wheelAnim) _wheelAnim->Play("idle", true);
    // The upper bound needs at least one reward, which Spin ensures by refusing to start on an
    // empty list.
    const int index = std::clamp(_curIndex, 0, static_cast<int>(_rewards.size()) - 1);
    const RewrdData& won = _rewards[static_cast<size_t>(index)];
    won.reward.GetReward(won.count, false);
    ++(paid ? BonusStats::paidSpins : BonusStats::freeSpins);
    if (index < static_cast<int>(BonusStats::spinsBySector.size()))
        ++BonusStats::spinsBySector[static_cast<size_t>(index)];
    BonusStats::rouletteRewards[won.reward.icon()] += won.count;
    _isRoll = false;
    if (_closeButton) _closeButton->interactable = true;
    if (_rewardPanel) _rewardPanel->SetActive(true);
    if (_rewardIcon) _rewardIcon->sprite = won.reward.icon();
    if (_rewardCount) _rewardCount->SetText("x" + std::to_string(won.count));
    // Has to follow the clearing of _isRoll, since ADTimer returns at once during a roll. It
    // settles the timer and watch button that were switched earlier.
    ADTimer(0);
}

// Takes the elapsed seconds off the cooldown and redraws the paid-spin controls. With 300 left,
// 120 seconds away leaves 180 and the timer showing; 400 makes the spin ready. With no spins left,
// both the timer and the button are off.
void Roulete::ADTimer(int seconds) {
    if (_isRoll) return;
    RouleteData& r = GameData::roulette;
    if (seconds < 0) seconds = 0; // a clock set back lengthens no wait
    r.reloadTime = SafeMath::Sub(r.reloadTime, seconds);
    const bool waiting = r.reloadTime > 0 && r.adCount > 0;
    if (_timer) _timer->SetActive(waiting);
    if (waiting && _timerText) _timerText->SetText(MyString::GetMS(r.reloadTime));
    const bool ready = r.reloadTime <= 0 && r.adCount > 0;
    if (_watchButton) _watchButton->interactable = ready;
    if (_watchBadge) _watchBadge->SetNotification(ready);
}

void Roulete::WatchAD() {
    const RouleteData& r = GameData::roulette;
    if (_isRoll || r.reloadTime > 0 || r.adCount <= 0 || !_adService) return;
    _adService->ShowReward(ADID);
}

void Roulete::CompleteWatch(const std::string& id) {
    // Completions of other placements arrive through the same event and must not turn the wheel.
    if (id == ADID) Spin();
}

void Roulete::ResetRoulette() {
    RouleteData& r = GameData::roulette;
    r.isUsed = false;
    r.adCount = _adCount;
    // Cleared before ADTimer runs, so a new day's paid spins are available without waiting out the
    // old cooldown.
    r.reloadTime = 0;
    if (_spinButton) _spinButton->object()->SetActive(true);
    ShowCount();
    if (_freeBadge) _freeBadge->On();
    ADTimer(0);
}
