/*
 * Runs a rewarded-ad summon: a finished ad is matched by its id, pays out through the summoner and
 * starts a countdown. Ads left, batch growth and wait live in a shared GameData record, which
 * SetUI turns into the button, badge and timer state. Init wires the buttons and ads, SetListeners
 * the clock.
 */
#include "summon/SummonForAd.h"

#include <algorithm>

#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "summon/SummonStats.h"
#include "summon/Summoner.h"

AdSummon& SummonForAd::Record() {
    std::vector<AdSummon>& records = GameData::adSummon();
    // Growing the list first keeps it from being empty, so the clamp below has a valid upper
    // bound.
    if (records.size() < static_cast<size_t>(kAdsPerDay)) records.resize(kAdsPerDay);
    const int i = std::clamp(_summonIndex, 0, static_cast<int>(records.size()) - 1);
    return records[static_cast<size_t>(i)];
}

int SummonForAd::Size() {
    // With a start of 10 and sCount 4 the batch is 14; from sCount 25 on it stays at 35.
    const int size = SafeMath::Add(_startCount, std::max(Record().sCount, 0));
    return std::min(size, kMaxSize);
}

void SummonForAd::Init() {
    // A second binding would pay every finished ad twice.
    if (_bound) return;
    _bound = true;
    if (_button) _button->onClick += [this] { OnClick(); };
    if (_extraButton) _extraButton->onClick += [this] { ExtraSummonClick(); };
    if (_ads) _subs.Add(_ads->completeEvent, [this](const std::string& id) { WatchIdComplete(id); });
    if (_countText) _countText->text = "(" + std::to_string(Record().adCount) + "/3)";
    SetUI();
}

void SummonForAd::SetListeners(DateTimeManager& clock) {
    // Not guarded like Init: a repeated call would make the wait run down twice as fast.
    _subs.Add(clock.everySecondEvent, [this] { Tic(1); });
    _subs.Add(clock.setTimeOffline, [this](int32_t seconds) { Tic(seconds); });
    _subs.Add(clock.dayInGameEvent, [this] { ReloadAd(); });
}

void SummonForAd::OnClick() {
    if (openInfo) openInfo(Size());
}

void SummonForAd::WatchAD() {
    if (_ads) _ads->ShowReward(_id);
}

void SummonForAd::WatchIdComplete(const std::string& id) {
    if (id == _id) {
        AdSummon& rec = Record();
        rec.adCount = SafeMath::Sub(rec.adCount, 1);
        // Taken before sCount rises, so the player gets the size the pop-up offered.
        const int size = Size();
        SafeMath::Increment(rec.sCount);
        if (_summoner) {
            _summoner->RandomSummon(size);
            SummonStats::CountAd(size, false);
        }
        if (_countText) _countText->text = "(" + std::to_string(Record().adCount) + "/3)";
        Record().reload = _reloadSeconds;
        SetUI();
        if (closeInfo) closeInfo();
    } else if (id == _extraSummonId) {
        // The extra summon uses up no daily ad and starts no wait.
        if (_summoner) {
            _summoner->RandomSummon(10);
            SummonStats::CountAd(10, true);
        }
    }
}

void SummonForAd::SetUI() {
    const AdSummon& rec = Record();
    if (_button) {
        _button->interactable = rec.adCount > 0;
        _button->object()->SetActive(rec.reload <= 0);
    }
    if (_ntf) _ntf->SetActive(rec.adCount > 0 && rec.reload <= 0);
    if (_timerText) {
        _timerText->object()->SetActive(rec.reload > 0);
        if (rec.reload > 0) _timerText->text = MyString::GetMS(rec.reload);
    }
    changed.Raise();
}

void SummonForAd::Tic(int seconds) {
    AdSummon& rec = Record();
    // Negative seconds count as 0, so they can't lengthen the wait; 300 left after 1000 away
    // becomes 0.
    rec.reload = std::max(SafeMath::Sub(rec.reload, std::max(seconds, 0)), 0);
    SetUI();
}

void SummonForAd::ReloadAd() {
    // Only the ad count is renewed; batch growth and a running wait carry over.
    Record().adCount = kAdsPerDay;
    if (_countText) _countText->text = "(" + std::to_string(Record().adCount) + "/3)";
    SetUI();
}

void SummonForAd::ExtraSummonClick() {
    if (!_summoner || !_summoner->CheckTypeEquals()) return;
    if (_ads) _ads->ShowReward(_extraSummonId);
}
