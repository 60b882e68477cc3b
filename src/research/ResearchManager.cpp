// Research start, countdown, collection and skips.
#include "research/ResearchManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "research/FinishResearchPanel.h"
#include "research/MasteryManager.h"
#include "research/ResearchInfo.h"
#include "research/ResearchObject.h"

// Runs a single research step from payment to collection, with its state in
// GameData::researchData. StartResearch stores the index and the seconds left; clock ticks, time
// away, gems and placements all shorten it through SetTime, which opens the finish panel at zero
// but does not grant the level. CompleteResearch then raises the level, applies the bonus and
// frees the slot. Init must come first, since it loads the tree, repairs the saved state and adds
// the bonuses that OnDestroy later removes.
int FireflyHeld() { return GameData::mineData ? GameData::mineData->firefly : 0; }

void ResearchManager::Init() {
    if (_ready) return;
    _ready = true;
    if (_itemBase.empty()) _itemBase = LoadResearchItems();
    ResearchData& rd = GameData::researchData;
    if (rd.level.empty()) {
        rd.level.assign(_itemBase.size(), 0);
        rd.curentResearch = -1;
    } else if (rd.level.size() < _itemBase.size()) {
        // A save from a smaller tree: the new researches start at 0, the rest stays.
        rd.level.resize(_itemBase.size(), 0);
    }
    // A saved index outside the tree, or one whose research is already full, would hold the only
    // slot with no step to finish, so the slot is freed.
    if (rd.curentResearch < -1 || rd.curentResearch >= static_cast<int>(_itemBase.size()) ||
        (rd.curentResearch >= 0 && IsFull(rd.curentResearch)))
        rd.curentResearch = -1;
    rd.adCount = std::clamp(rd.adCount, 0, kSkipsPerDay);
    // The bonuses go in before the time left is capped, because TimeOf depends on the
    // research-speed bonus.
    Rebuild(1);
    // No step has more time left than it takes: a damaged save would block the tree for years.
    if (running() >= 0) rd.progress = std::min(rd.progress, TimeOf(running()));

    if (_clock) {
        _clock->setTimeOffline += [this](int32_t seconds) { OnOffline(seconds); };
        _clock->everySecondEvent += [this] { SetTime(1); };
        _clock->dayInGameEvent += [this] {
            GameData::researchData.adCount = kSkipsPerDay;
            if (_info) _info->SetAdData();
        };
    }
    if (_adService) _adService->completeEvent += [this](const std::string& id) { SkipTimeForAd(id); };
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type != EnumData::CurrencyType::fireFly) return;
        if (_info) _info->SetEnhanceIntercatable();
        for (ResearchObject* node : _rObjects) node->SetNotification();
        RefreshBadge();
    });
    // CompleteResearch and StartResearch raise this after changing the state, so the handlers can
    // read the saved data directly.
    setResearchStatus += [this] {
        RefreshBadge();
        RefreshTimer();
    };
    if (_info) _info->init();
    for (ResearchObject* node : _rObjects) {
        node->Init();
        setResearchStatus += [node] { node->SetStatus(); };
    }
    RefreshBadge();
    RefreshTimer();
}

void ResearchManager::RefreshTimer() {
    if (!_entryTimer) return;
    const int left = GameData::researchData.progress;
    const bool shown = running() >= 0 && left > 0;
    _entryTimer->object()->SetActive(shown);
    if (shown) _entryTimer->text = MyString::GetAutoTime(left);
}

void ResearchManager::RefreshBadge() {
    if (!_entryBadge) return;
    bool on = waiting();
    // A finished step already turns the badge on, so the tree is searched only when none is
    // waiting, and only up to the first research that can start.
    for (size_t i = 0; i < _itemBase.size() && !on; ++i) on = CanStart(static_cast<int>(i));
    SetBadge(_entryBadge, on);
}

void ResearchManager::OnDestroy() {
    // The bonuses belong to this session's manager; a new scene rebuilds them.
    if (_ready) Rebuild(-1);
}

// Applies the steps already done, with sign 1 to add and -1 to remove. At level 2 with values 2, 3
// and 5 it applies 2 and 3. Removal balances only if the levels match what was added, which
// CompleteResearch keeps true by changing both together.
void ResearchManager::Rebuild(double sign) {
    for (const ResearchItem& item : _itemBase) {
        const int level = LevelOf(item._index);
        for (int s = 0; s < level; ++s) item.ApplyValue(sign * item._value[static_cast<size_t>(s)].value);
    }
}

int ResearchManager::LevelOf(int index) const {
    const auto& levels = GameData::researchData.level;
    if (index < 0 || index >= static_cast<int>(_itemBase.size()) || index >= static_cast<int>(levels.size())) return 0;
    // Clamping keeps Rebuild inside _value: a saved 9 on a five-step research reads as 5, and -1
    // as 0.
    return std::clamp(levels[static_cast<size_t>(index)], 0, _itemBase[static_cast<size_t>(index)].steps());
}

bool ResearchManager::IsFull(int index) const {
    return index >= 0 && index < static_cast<int>(_itemBase.size()) &&
           LevelOf(index) >= _itemBase[static_cast<size_t>(index)].steps();
}

bool ResearchManager::IsReady(int index) const {
    if (index < 0 || index >= static_cast<int>(_itemBase.size())) return false;
    for (int32_t need : _itemBase[static_cast<size_t>(index)]._needItems)
        if (!IsFull(need)) return false;
    return true;
}

int ResearchManager::running() const {
    const int cur = GameData::researchData.curentResearch;
    // A result of 0 or more is a valid index into _itemBase, so callers test only the sign.
    return cur >= 0 && cur < static_cast<int>(_itemBase.size()) ? cur : -1;
}

bool ResearchManager::waiting() const { return running() >= 0 && GameData::researchData.progress <= 0; }

int ResearchManager::TimeOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_itemBase.size())) return 0;
    // For a full research StepFor falls back to the last step, so a time still comes back;
    // CanStart is what refuses it.
    return DataCalculation::ResearchTime(_itemBase[static_cast<size_t>(index)].StepFor(LevelOf(index)).time);
}

int ResearchManager::PriceOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_itemBase.size())) return 0;
    return _itemBase[static_cast<size_t>(index)].StepFor(LevelOf(index)).price;
}

bool ResearchManager::CanStart(int index) const {
    // One research at a time: a finished step that has not been collected still blocks the next
    // start.
    return running() < 0 && index >= 0 && index < static_cast<int>(_itemBase.size()) && !IsFull(index) &&
           IsReady(index) && PriceOf(index) <= FireflyHeld();
}

bool ResearchManager::StartResearch(int index) {
    if (!CanStart(index)) return false;
    EventManager::AddCurrency(EnumData::CurrencyType::fireFly, -PriceOf(index), false);
    GameData::researchData.curentResearch = index;
    // Stored before the event below, whose handlers read the index and the time left.
    GameData::researchData.progress = TimeOf(index);
    setResearchStatus.Raise();
    if (_info) _info->SetTime();
    return true;
}

void ResearchManager::SetTime(int seconds) {
    if (running() < 0) return;
    int32_t& progress = GameData::researchData.progress;
    progress = SafeMath::Sub(progress, seconds);
    if (_info) _info->SetTime();
    RefreshTimer();
    // Ticks go on after the step is over, so without the showing() test the panel would be filled
    // again every second. Skips can take off more than is left, hence <= 0.
    if (progress <= 0 && _finishPanel && !_finishPanel->showing()) {
        _finishPanel->CompleteResearch(_itemBase[static_cast<size_t>(running())]);
        if (_completeNotification) _completeNotification->SetActive(true);
        RefreshBadge();
    }
}

void ResearchManager::OnOffline(int seconds) {
    // Time away that goes backwards (a clock set back) takes nothing off.
    if (seconds <= 0) return;
    SetTime(seconds);
    // A step that finished while the game was closed is collected now, before play
    // starts; the finish panel that SetTime opened stays as the news of it.
    if (waiting()) CompleteResearch();
}

void ResearchManager::CompleteResearch() {
    const int cur = running();
    if (cur < 0 || GameData::researchData.progress > 0) return;
    const ResearchItem& item = _itemBase[static_cast<size_t>(cur)];
    const int done = LevelOf(cur);
    // At level 2 the step collected is _value[2] and the level becomes 3. If the research is
    // already full, nothing is granted but the slot is still freed below.
    if (done < item.steps()) {
        // Writes the clamped level plus one, so a negative saved level is repaired here: -3 reads
        // as 0 and becomes 1.
        GameData::researchData.level[static_cast<size_t>(cur)] = done + 1;
        item.ApplyValue(item._value[static_cast<size_t>(done)].value);
        ++finishedCount;
    }
    // Cleared before the event, so that badges and nodes see a free slot and can offer the next
    // step.
    GameData::researchData.curentResearch = -1;
    GameData::researchData.progress = 0;
    setResearchStatus.Raise();
    if (_info) _info->SetComplete();
    if (_completeNotification) _completeNotification->SetActive(false);
}

int ResearchManager::GetGemPrice() const {
    const int cur = running();
    if (cur < 0) return 10;
    const ResData& step = _itemBase[static_cast<size_t>(cur)].StepFor(LevelOf(cur));
    const int time = DataCalculation::ResearchTime(step.time);
    if (time <= 0) return 10;
    // The full step price scaled by the share of time left: 450 of 1800 seconds at a full price of
    // 300 gives 75.
    const float x = static_cast<float>(GameData::researchData.progress) / static_cast<float>(time) *
                    static_cast<float>(step.gemPrice());
    // A damaged save may hold more time left than the step has: the price stays bounded.
    const int whole = std::clamp(SafeMath::ToInt(std::floor(x)), 0, 1'000'000);
    // Rounds up to a multiple of ten, never below 10: 75 gives 80, 80 stays 80, and 0 gives 10
    // because -1 / 10 truncates to 0.
    return (whole - 1) / 10 * 10 + 10;
}

bool ResearchManager::SkipForGem() {
    if (running() < 0 || GameData::researchData.progress <= 0) return false;
    const int price = GetGemPrice();
    if (GameData::currency.gems < price) return false;
    EventManager::AddGems(-price, false);
    GameAnalitic::SpendGems(price, "research");
    // Takes off all the time left, so the step ends along the same path as a normal countdown and
    // still has to be collected. The price was read before this, while it still reflected that
    // time.
    SetTime(GameData::researchData.progress);
    return true;
}

void ResearchManager::WatchAD() {
    if (GameData::researchData.adCount <= 0 || running() < 0 || !_adService) return;
    // The daily count is only checked here; SkipTimeForAd lowers it on completion, so a placement
    // that is not completed costs no skip.
    _adService->ShowReward(kSkipPlacement);
}

void ResearchManager::SkipTimeForAd(const std::string& adID) {
    // The event carries a placement id, and only the research one may shorten the step.
    if (adID != kSkipPlacement) return;
    SetTime(kSkipSeconds);
    GameData::researchData.adCount = std::max(0, GameData::researchData.adCount - 1);
    if (_info) _info->SetAdData();
}

std::string ResearchManager::ReportText() {
    long done = 0, held = 0;
    // Sums the saved levels directly, without LevelOf's upper clamp, and counts negative ones as
    // 0: 2, -1 and 3 give 5.
    for (int32_t l : GameData::researchData.level) done += std::max(0, l);
    for (int32_t l : GameData::mastery.level) held += std::max(0, l);
    return "research: " + std::to_string(finishedCount) + " steps finished this run, " + std::to_string(done) +
           " done in all\nmastery: " + std::to_string(MasteryManager::levelsBought) + " levels bought this run, " +
           std::to_string(held) + " held, " + std::to_string(GameData::mastery.skillPoint) + " skill points left\n";
}
