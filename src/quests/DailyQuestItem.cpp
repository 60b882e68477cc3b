// One daily quest row: its look follows the saved counter; its button takes the reward.
#include "quests/DailyQuestItem.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "battle/LootSpawner.h"
#include "core/GameData.h"
#include "core/Sounds.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "ui/NotificationItem.h"

namespace quests {

namespace {
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

// The delayed move to the bottom captures this row, so it is cancelled before the row goes;
// otherwise it could run on a destroyed object.
DailyQuestItem::~DailyQuestItem() { engine::Scheduler::Cancel(_siblingTask); }

::DailyQuest* DailyQuestItem::Saved() {
    if (!dailyQuestManager) return nullptr;
    std::vector<::DailyQuest>& s = dailyQuestManager->saved();
    // Null when the row has no manager or its index lies outside the saved list; callers then read
    // a count of 0 and a reward not taken. The record is looked up anew at each use because a
    // pointer into the vector would not survive its reallocation.
    return _index >= 0 && static_cast<size_t>(_index) < s.size() ? &s[static_cast<size_t>(_index)] : nullptr;
}

// The counter is left out for goals of one step and for counts past the goal. With a goal of 5, a
// count of 3 adds "(3/5)", 5 adds "(5/5)", 6 adds nothing, and a negative count reads as 0.
std::string DailyQuestItem::DescriptionText(const std::string& description, int count, int maxCount, bool bonus) {
    std::string text = bonus ? "Bonus Quest: " + description : description;
    if (maxCount < 2 || count > maxCount) return text;
    return text + " (" + std::to_string(std::clamp(count, 0, maxCount)) + "/" + std::to_string(maxCount) + ")";
}

// The manager, its ad service and isEvent must be in place before the first call: the placement's
// id is built from isEvent, and the handlers are attached only once.
void DailyQuestItem::SetData(DailyQuest::QuestType type, const std::string& description, int maxCount, int reward,
                             bool adReward, int itemIndex, const RewardItem& rwItem) {
    qType = type;
    _description = description;
    // At least 1, because the progress bar divides by it.
    _maxCount = std::max(maxCount, 1);
    _reward = reward;
    _adReward = adReward;
    _index = itemIndex;
    _rwItem = rwItem;
    // The event's list has placements of its own: the same quest at the same place of both
    // lists would otherwise take the other's reward.
    _adIndex = std::string(isEvent ? "Ghost_Dayly_Quest_" : "Dayly_Quest_") + DailyQuest::TypeName(type) +
               std::to_string(itemIndex);
    if (_rewardIcon) _rewardIcon->sprite = _rwItem.icon();
    SetComplete(false);
    if (_rewardButton) {
        _rewardButton->interactable = false;
        _rewardButton->sprite = _adReward ? _adSprite : _normalSprite;
        // SetData may run again on the same row. A second pair of handlers would call the reward
        // code twice for one press or one finished placement.
        if (!_wired) {
            _wired = true;
            // The row keeps one handler and asks which way its reward goes at the press.
            _rewardButton->onClick += [this] { _adReward ? GetAdReward() : GetReward(false); };
            if (dailyQuestManager && dailyQuestManager->_adService)
                dailyQuestManager->_adService->completeEvent += [this](const std::string& id) { CompleteAd(id); };
        }
    }
    Show(_adMarker, _adReward);
    Show(_freeMarker, !_adReward);
    SetData();
}

// Redraws the row from the saved record, so it can be called whenever the counter may have
// changed. The row is claimable while the count has reached the goal and the reward is not taken.
void DailyQuestItem::SetData() {
    const ::DailyQuest* s = Saved();
    const int c = s ? std::max(s->count, 0) : 0;
    const bool taken = s && s->complete;
    const int m = _maxCount;
    if (_progressBar) _progressBar->SetFill(static_cast<float>(std::min(c, m)) / static_cast<float>(m));
    if (_rewardCountText) _rewardCountText->SetText("x" + std::to_string(_reward));
    if (_descriptionText) _descriptionText->SetText(DescriptionText(_description, c, m, _adReward));
    if (c >= m && !taken) {
        SetComplete(true);
        // The climb to the top of the list happens once; later refreshes of a claimable row leave
        // the order alone.
        if (!_isComplete) {
            _isComplete = true;
            if (object()) object()->SetSiblingIndex(0);
            if (dailyQuestManager) dailyQuestManager->PlaceRows();
        }
        if (dailyQuestManager) dailyQuestManager->SetNotification();
    } else {
        SetComplete(false);
    }
    Show(_doneMarker, taken);
    if (_rewardButtonText) _rewardButtonText->SetText(taken ? "DONE" : "CLAIM");
    // A row whose reward was already taken, as after loading a save, goes down at once, without
    // the delay that follows a claim.
    if (taken && !_atBottom) SetSibling();
}

// The flag means claimable, not merely reached: it drives the button directly, and picks one of
// three backs, with bonus quests having a claimable back of their own.
void DailyQuestItem::SetComplete(bool isComplete) {
    const ::DailyQuest* s = Saved();
    const bool taken = s && s->complete;
    Show(_completeText ? _completeText->object() : nullptr, isComplete);
    if (_notification) _notification->SetNotification(isComplete && !taken);
    if (_rewardButton) _rewardButton->interactable = isComplete;
    Show(_bonusCompleteBack, isComplete && _adReward);
    Show(_completeBack, isComplete && !_adReward);
    Show(_inProgressBack, !isComplete);
}

void DailyQuestItem::GetReward(bool isAD) {
    ::DailyQuest* s = Saved();
    // Only a reached goal pays, and only once.
    if (!s || s->complete || std::max(s->count, 0) < _maxCount) return;
    _rwItem.GetReward(_reward, false);
    if (_notification) _notification->Off();
    Show(_completeBack, false);
    Show(_bonusCompleteBack, false);
    Show(_inProgressBack, true);
    // Marked before the manager is told, so whatever it refreshes in response finds the reward
    // taken, and a second call stops at the check above.
    s->complete = true;
    if (dailyQuestManager) dailyQuestManager->QuestComplete();
    // One pending move at most: the id kept here is the one the destructor cancels.
    engine::Scheduler::Cancel(_siblingTask);
    _siblingTask = engine::Scheduler::After(0.7 * GameData::gameSpeed, engine::TimeKind::scaled, [this] {
        // The task has run, so its id is dropped and no later cancel uses it.
        _siblingTask = 0;
        SetSibling();
    });
    if (_rewardButton) _rewardButton->interactable = false;
    if (_rewardButtonText) _rewardButtonText->SetText("DONE");
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
    GameAnalitic::DailyQuestComplete(_index);
    // The burst of gems accompanies only rewards claimed directly; one paid through a placement
    // skips it.
    if (_rwItem._isCurency() && _rwItem.cType() == EnumData::CurrencyType::gems && !isAD && _gemLoot)
        _gemLoot->Spawn(_gemTarget);
    if (isEvent) {
        GameAnalitic::GECoins("get", "daily_quest", _reward);
        GameAnalitic::GEQuest("daily_quest", DailyQuest::TypeName(qType));
    }
}

// Only asks for the placement. The payment comes later, when the service's completeEvent reaches
// CompleteAd.
void DailyQuestItem::GetAdReward() {
    if (dailyQuestManager && dailyQuestManager->_adService) dailyQuestManager->_adService->ShowReward(_adIndex);
}

// Each wired row hears the id of a finished placement, so it must match its own before paying.
// GetReward still checks the goal and the taken mark.
void DailyQuestItem::CompleteAd(const std::string& adId) {
    if (adId == _adIndex) GetReward(true);
}

void DailyQuestItem::SetSibling() {
    const ::DailyQuest* s = Saved();
    // Checked again because the move is delayed: if the record was cleared in the meantime, the
    // row keeps its place.
    if (!s || !s->complete) return;
    if (object()) object()->SetAsLastSibling();
    _atBottom = true;
    Show(_doneMarker, true);
    if (dailyQuestManager) dailyQuestManager->PlaceRows();
}

} // namespace quests
