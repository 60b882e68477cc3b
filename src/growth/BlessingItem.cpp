// Blessing row display and its placement request.
#include "growth/BlessingItem.h"

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"

// Turns one entry of GameData::blessings into the row's texts and button state, and asks for a
// rewarded ad on a click. The ad id is built from the name returned here, and the manager rebuilds
// the same text to recognise a finished ad, so the names of 0 to 2 must stay distinct.
std::string BlessingItem::TypeName(int index) {
    switch (index) {
    case 0:
        return "money";
    case 1:
        return "strength";
    case 2:
        return "skillSPD";
    default:
        return "vip";
    }
}

std::string BlessingItem::BonusText(float factor) { return "+" + MyString::FloatText((factor - 1) * 100) + "%"; }

void BlessingItem::Awake() {
    // Built once, from the index held at this moment; a later change of index does not update it.
    _rwId = "Blessing " + TypeName(index);
    if (_watchAd) _watchAd->onClick += [this] { WatchAd(); };
}

void BlessingItem::WatchAd() {
    if (_adManager) _adManager->ShowReward(_rwId);
}

void BlessingItem::SetActiveLook(int overTime) {
    const bool active = overTime > 0;
    // The ad button is disabled while time remains, so a running blessing cannot be asked for
    // again from here.
    if (_watchAd) _watchAd->interactable = !active;
    if (_activete) _activete->SetActive(active);
    if (_buttonIcon) _buttonIcon->SetActive(active);
}

void BlessingItem::SetData() {
    // The cast makes a negative index huge, so this one test covers both ends.
    if (static_cast<size_t>(index) >= GameData::blessings.size()) return;
    const BlessingData& b = GameData::blessings[static_cast<size_t>(index)];
    SetActiveLook(b.overTime);
    // Two activations make one shown level: level 5 shows "3", "1/2" and a half-full bar.
    if (_lvlText) _lvlText->text = std::to_string(b.level / 2 + 1);
    if (_rwToLvlText) _rwToLvlText->text = std::to_string(b.level % 2) + "/2";
    if (_bar) _bar->SetFill((b.level % 2) * 0.5f);
    if (_powerText)
        _powerText->text =
            BonusText(DataCalculation::BlessingBoostCalculate(static_cast<EnumData::BlessingType>(index)));
}

void BlessingItem::SetTime(int overTime) {
    SetActiveLook(overTime);
    if (_timerText) {
        // "mm:ss"; the minutes go on past an hour.
        const int t = overTime < 0 ? 0 : overTime;
        _timerText->text = MyString::TwoDigits(t / 60) + ":" + MyString::TwoDigits(t % 60);
    }
}

void BlessingItem::SetCdTime(int cd) {
    if (_cdTime) _cdTime->text = std::to_string(cd / 60) + " minutes";
}
