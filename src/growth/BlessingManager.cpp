// Blessing activations, renewal and the VIP level.
#include "growth/BlessingManager.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "growth/BlessingItem.h"
#include "placements/RewardAdService.h"

namespace {
// Runs three timed blessings held in GameData::blessings, and a vip entry whose overTime counts
// activations, not seconds. Start fills the rows and hooks up the ads; from then on Update counts
// the timers down once a second. Finished ads and free buttons reach Activate through GetReward,
// and Update calls it for a timer that has run out. Activate raises the levels, refreshes the
// display and announces the new power. This marker, once in GameData::firstPurchase, records that
// the free activation is spent.
constexpr const char* kFreeBlessing = "FreeBlessing";

bool HasMarker(const char* m) {
    return std::find(GameData::firstPurchase.begin(), GameData::firstPurchase.end(), m) !=
           GameData::firstPurchase.end();
}
} // namespace

void BlessingManager::Start() {
    _items = {_moneyItem, _atkItem, _spdItem};
    // Later code indexes the three timers and the vip entry, so a shorter list is padded first;
    // existing entries are kept.
    if (GameData::blessings.size() < 4) GameData::blessings.resize(4);
    for (size_t i = 0; i < _items.size(); ++i) {
        BlessingItem* item = _items[i];
        if (!item) continue;
        item->index = static_cast<int>(i);
        item->SetData();
        item->SetCdTime(_boostTime);
        item->SetTime(GameData::blessings[i].overTime);
    }
    SetUI();
    // Finished ads arrive by id, and GetReward ignores an id that matches none of the three rows.
    if (_adManager) _adManager->completeEvent += [this](const std::string& id) { GetReward(id); };
    SetFree();
}

void BlessingManager::GetReward(const std::string& adID) {
    for (int i = 0; i < 3; ++i)
        if (adID == "Blessing " + BlessingItem::TypeName(i)) GetReward(i);
}

void BlessingManager::GetReward(int index) { Activate(index, true); }

void BlessingManager::Activate(int index, bool taken) {
    if (index < 0 || index > 2) return;
    if (GameData::blessings.size() < 4) GameData::blessings.resize(4);
    // Read before anything changes, so that the difference raised below covers both the blessing
    // and a possible VIP level.
    const double before = DataCalculation::TotalPower();
    BlessingData& b = GameData::blessings[static_cast<size_t>(index)];
    SafeMath::Increment(b.level);
    // The time is set, not added: with a boost time of 300, activating at 100 seconds left gives
    // 300, not 400.
    b.overTime = _boostTime;
    if (static_cast<size_t>(index) < _items.size() && _items[static_cast<size_t>(index)])
        _items[static_cast<size_t>(index)]->SetData();
    SetNotification();

    BlessingData& vip = GameData::blessings[Idx(EnumData::BlessingType::vip)];
    // Read before the level rises, so the count is held against the requirement of the current
    // level.
    const int needed = DataCalculation::GetVipGradeForLevelUp();
    // Automatic renewals count toward VIP just as the player's activations do.
    SafeMath::Increment(vip.overTime);
    // With 10 needed and 9 counted, this activation makes 10: the level goes up and the count
    // restarts at 0.
    if (vip.overTime >= needed) {
        SafeMath::Increment(vip.level);
        vip.overTime = 0;
    }
    GameAnalitic::OtherEvent("activate_blessing", BlessingItem::TypeName(index));
    SetUI();
    const double now = DataCalculation::TotalPower();
    EventManager::ChangePower.Raise(now, now - before);

    // Only the player's own activation takes the free one; a renewal leaves it waiting.
    const size_t slot = static_cast<size_t>(index);
    // A visible free button means the offer still stands. An ad finished for that row also counts
    // as taken and uses the offer up.
    if (taken && slot < _freeButton.size() && _freeButton[slot] && _freeButton[slot]->object()->activeSelf()) {
        // There is one free activation for the whole set, so using it on one row hides the buttons
        // of the others too.
        for (auto* fb : _freeButton)
            if (fb) fb->object()->SetActive(false);
        if (_freeNotification) _freeNotification->SetActive(false);
        // The marker keeps SetFree from showing the offer at the next start.
        if (!HasMarker(kFreeBlessing)) GameData::firstPurchase.emplace_back(kFreeBlessing);
    }
}

void BlessingManager::SetUI() {
    if (GameData::blessings.size() < 4) return;
    const BlessingData& vip = GameData::blessings[Idx(EnumData::BlessingType::vip)];
    const std::string atk = BlessingItem::BonusText(DataCalculation::VipBoost(true));
    const std::string hp = BlessingItem::BonusText(DataCalculation::VipBoost(false));
    if (_vipBoostAtk) _vipBoostAtk->text = atk;
    if (_vipInfoBoostAtk) _vipInfoBoostAtk->text = atk;
    if (_vipBoostHP) _vipBoostHP->text = hp;
    if (_vipInfoBoostHP) _vipInfoBoostHP->text = hp;
    // Levels are stored from 0 and shown from 1, so a stored 0 reads "VIP 1".
    const std::string shownLevel = std::to_string(SafeMath::Add(vip.level, 1));
    if (_vipLvl) _vipLvl->text = "VIP " + shownLevel;
    if (_vipInfoLvl) _vipInfoLvl->text = shownLevel;
    const int needed = DataCalculation::GetVipGradeForLevelUp();
    if (_vipProgress) _vipProgress->text = std::to_string(vip.overTime) + "/" + std::to_string(needed);
    // The casts keep the fraction that integer division would drop: 3 of 12 fills 0.25. A
    // requirement of 0 gives an empty bar.
    if (_vipBar) _vipBar->SetFill(needed > 0 ? static_cast<float>(vip.overTime) / static_cast<float>(needed) : 0);
}

// Meant to run once, from Start: a second call while the offer stands would add another click
// handler, and one click would then activate twice.
void BlessingManager::SetFree() {
    if (HasMarker(kFreeBlessing)) return;
    for (size_t i = 0; i < _freeButton.size(); ++i) {
        engine::ui::Button* fb = _freeButton[i];
        if (!fb) continue;
        fb->object()->SetActive(true);
        fb->onClick += [this, i] { GetReward(static_cast<int>(i)); };
    }
    if (_freeNotification) _freeNotification->SetActive(true);
}

void BlessingManager::SetNotification() {
    // The badge asks for every blessing to have run out, which renewal never lets happen.
    if (!_notification || GameData::blessings.size() < 3) return;
    bool allOut = true;
    for (int i = 0; i < 3; ++i) allOut = allOut && GameData::blessings[static_cast<size_t>(i)].overTime < 0;
    _notification->SetActive(allOut);
}

bool BlessingManager::freeShown() const {
    for (auto* fb : _freeButton)
        if (fb && fb->object()->activeSelf()) return true;
    return false;
}

void BlessingManager::Update() {
    // Unscaled time keeps the blessings running at real speed whatever the time scale is, even at
    // 0.
    _sec += engine::Time::unscaledDeltaTime;
    if (_sec < 1.0f) return;
    // The frame's time past the second counts toward the next one, or every second would
    // last a frame too long; the whole seconds of a long hitch are not paid back.
    _sec -= 1.0f;
    // A total of 1.02 leaves 0.02 for the next second; a hitch of 3.5 leaves 2.5, which is dropped
    // to 0.
    if (_sec >= 1.0f) _sec = 0;
    if (GameData::blessings.size() < 4) GameData::blessings.resize(4);
    for (int i = 0; i < 3; ++i) {
        BlessingData& b = GameData::blessings[static_cast<size_t>(i)];
        if (b.overTime > 0) {
            // Taken before the decrement, so at expiry the difference spans the step from 1 to 0.
            const double before = DataCalculation::TotalPower();
            b.overTime -= 1;
            // The end is announced on this tick and the row shows zero; the next tick finds no
            // time left and renews the blessing.
            if (b.overTime == 0) {
                SetNotification();
                const double now = DataCalculation::TotalPower();
                EventManager::ChangePower.Raise(now, now - before);
            }
            if (static_cast<size_t>(i) < _items.size() && _items[static_cast<size_t>(i)])
                _items[static_cast<size_t>(i)]->SetTime(b.overTime);
        } else {
            // Also reached on the first tick by a blessing whose stored time is already 0 or less.
            Activate(i, false);
        }
    }
}
