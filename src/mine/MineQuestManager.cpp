// Mine quests counted in tool uses.
#include "mine/MineQuestManager.h"

#include <algorithm>

#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "mine/MineState.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Counts tool uses toward the current quest and pays its reward when the target is met. UseAxe
// adds to the saved count and redraws the button, markers and bar; GetReward pays, takes the
// target off the count, steps the saved index and calls UseAxe(0) to redraw for the quest that
// follows. With an empty quest table uses are still counted, but no reward is shown or paid.
int MineQuestManager::current() const {
    if (_quests.empty()) return -1;
    return std::clamp(mine::Data().indexQuestReward, 0, static_cast<int32_t>(_quests.size()) - 1);
}

void MineQuestManager::Init() {
    // A second Init must not add another listener, or one press would run GetReward twice.
    if (!_wired && _getRwButton) _getRwButton->onClick += [this] { GetReward(); };
    _wired = true;
    ShowReward();
    UseAxe(0);
    SetRemainigTime();
}

void MineQuestManager::ShowReward() {
    const int i = current();
    if (i < 0) return;
    const Questdata& q = _quests[static_cast<size_t>(i)];
    if (_rwIcon) _rwIcon->sprite = q.reward.icon();
    if (_rwCountText) _rwCountText->text = "x" + std::to_string(q.rwCount);
}

void MineQuestManager::UseAxe(int count) {
    MineData& m = mine::Data();
    m.axeUsed = SafeMath::Add(std::max(m.axeUsed, 0), std::max(count, 0));
    const int i = current();
    if (i < 0) return;
    // At least 1, since the target divides the progress below.
    const int target = std::max(1, _quests[static_cast<size_t>(i)].axeCount);
    const bool ready = m.axeUsed >= target;
    if (_getRwButton) _getRwButton->interactable = ready;
    mine::Show(_notification, ready);
    mine::Show(_radyEffect, ready);
    if (_progText) _progText->text = std::to_string(m.axeUsed) + "/" + std::to_string(target);
    if (_progBar) _progBar->SetFill(static_cast<float>(m.axeUsed) / static_cast<float>(target));
}

void MineQuestManager::GetReward() {
    const int i = current();
    if (i < 0) return;
    MineData& m = mine::Data();
    const Questdata& q = _quests[static_cast<size_t>(i)];
    const int target = std::max(1, q.axeCount);
    if (m.axeUsed < target) return; // a stale press pays nothing
    if (_getRwButton) _getRwButton->interactable = false;
    mine::Show(_notification, false);
    mine::Show(_radyEffect, false);
    q.reward.GetReward(q.rwCount);
    ++questsDone;
    // Uses beyond the target carry over: 34 used against a target of 30 leaves 4 for the next
    // quest.
    m.axeUsed = SafeMath::Sub(m.axeUsed, target);
    // On the last quest the index stays put, so that quest repeats.
    m.indexQuestReward = std::min(i + 1, static_cast<int>(_quests.size()) - 1);
    ShowReward();
    UseAxe(0);
}

void MineQuestManager::SetRemainigTime() {
    if (!_remainingText) return;
    // The mine's week is the battle pass's: the same days left as the pass shows.
    const int32_t days = GameData::bpData ? GameData::bpData->DaysLeft() : 7;
    // The days come from the pass, or are 7 without pass data, while the hours and minutes run to
    // midnight.
    _remainingText->text =
        "Time remaining: d" + std::to_string(days) + ":" + MyString::GetHM(DateTimeManager::SecondsToMidnight());
}
