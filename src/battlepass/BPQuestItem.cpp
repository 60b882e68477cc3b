// A pass quest's tile.
#include "battlepass/BPQuestItem.h"

#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NotificationItem.h"

namespace {
// Shows one saved quest and pays its points when claimed. The tile keeps the index and the
// authored values, while the count and the complete flag are looked up through Saved on each use,
// so a reset made in the save appears at the next SetUI. With no save or an index outside it,
// Saved gives null, which is drawn as no progress and cannot be claimed.
DailyQuest* Saved(int index) {
    BattlePassData* bp = GameData::bpData.get();
    if (!bp || index < 0 || static_cast<size_t>(index) >= bp->quests.size()) return nullptr;
    return &bp->quests[static_cast<size_t>(index)];
}
} // namespace

void BPQuestItem::SetData(int index, const std::string& description, int rwCount, int targetCount,
                          const std::string& backSprite, bool isWeekly) {
    _index = index;
    _description = description;
    _rwCount = rwCount;
    // SetUI divides by the target, so 0 or less becomes 1.
    _targetCount = targetCount > 0 ? targetCount : 1;
    _isWeekly = isWeekly;
    // A repeated SetData must not add a second handler. The button has to be set before the first
    // call, as _wired becomes true even without one.
    if (!_wired && _claimButton) _claimButton->onClick += [this] { GetReward(); };
    _wired = true;
    if (_back && !backSprite.empty()) _back->sprite = backSprite;
    if (_descriptionText) _descriptionText->SetText(description);
    if (_rwCountText) _rwCountText->SetText("+" + std::to_string(rwCount));
    SetUI();
}

bool BPQuestItem::claimable() const {
    const DailyQuest* q = Saved(_index);
    // The count may go on rising after a claim, so the flag, not the count, stops a second
    // payment.
    return q && !q->complete && q->count >= _targetCount;
}

void BPQuestItem::SetUI() {
    const DailyQuest* q = Saved(_index);
    const int32_t count = q ? q->count : 0;
    if (_bar) _bar->SetFill(static_cast<float>(count) / static_cast<float>(_targetCount));
    if (_barText) _barText->SetText(std::to_string(count) + "/" + std::to_string(_targetCount));
    if (_doneMark) _doneMark->SetActive(q && q->complete);
    const bool ready = claimable();
    if (_claimButton) _claimButton->object()->SetActive(ready);
    if (_badge) _badge->SetNotification(ready);
}

void BPQuestItem::SetTimer(const std::string& overTime) {
    if (_timerText) _timerText->SetText(overTime);
}

void BPQuestItem::GetReward() {
    DailyQuest* q = Saved(_index);
    if (!q || !claimable()) return;
    // Marked first: the points may complete levels whose claims refresh this tile again.
    q->complete = true;
    ++claimed;
    EventManager::AddCurrency(EnumData::CurrencyType::bpCoin, _rwCount, true);
    GameAnalitic::BPEvent("bp_ quest_complete", _description);
    SetUI();
}
