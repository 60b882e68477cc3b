// An event quest's row.
#include "ghostevent/GhostQuestItem.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostQuestManager.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

// Takes one quest row from open through achieved to claimed. The state lives in the saved quest
// list under _index, not in the row, so SetData has to set the index first; an index outside the
// list reads as open. CheckPoints marks the quest achieved, Receive pays it and marks it claimed,
// and both redraw the row and raise moveEvent.
int32_t GhostQuestItem::state() const {
    const std::vector<int32_t>& q = GameData::gEData()->quest;
    if (_index < 0 || static_cast<size_t>(_index) >= q.size()) return open;
    return q[static_cast<size_t>(_index)];
}

void GhostQuestItem::SetState(int32_t s) {
    std::vector<int32_t>& q = GameData::gEData()->quest;
    if (_index < 0) return;
    // Gaps are filled as open: storing index 4 in a list of two grows it to five, with entries 2
    // and 3 open.
    if (q.size() <= static_cast<size_t>(_index)) q.resize(static_cast<size_t>(_index) + 1, open);
    q[static_cast<size_t>(_index)] = s;
}

// Levels count from 0 in the data and from 1 in the text, so _level 2 reads "Level 3".
std::string GhostQuestItem::Description() const {
    if (_isPont) return "Earn " + std::to_string(_count) + " points in the Level " + std::to_string(_level + 1);
    return "Clear Level " + std::to_string(_level + 1) + " with at leat " + std::to_string(_count) + " stars";
}

void GhostQuestItem::ShowState() {
    const int32_t s = state();
    if (_claimButton) {
        _claimButton->interactable = s == achieved;
        _claimButton->object()->SetActive(s != claimed);
    }
    if (_notification) _notification->SetNotification(s == achieved);
    if (_receivedMark) _receivedMark->SetActive(s == claimed);
}

void GhostQuestItem::SetData(int index) {
    _index = index;
    // The handler works on whatever _index is current, so a repeated SetData need not bind it
    // again.
    if (!_wired && _claimButton) _claimButton->onClick += [this] { Receive(); };
    _wired = true;
    if (_descriptionText) _descriptionText->SetText(Description());
    for (RewardData& r : _rwData) {
        if (r.icon) r.icon->sprite = r.item.icon();
        if (r.countText) r.countText->SetText("x" + std::to_string(r.count));
    }
    ShowState();
}

// Does not look at _isPont: the caller has to pass stars to star quests and totals to point
// quests.
void GhostQuestItem::CheckPoints(int value) {
    const int played = _manager ? _manager->playedLevel() : GameData::gEData()->level;
    if (state() == claimed || _level != played || value < _count) return;
    // Read before the state changes, so replaying the level with an already achieved quest raises
    // no second move.
    const bool moved = state() != achieved;
    SetState(achieved);
    ShowState();
    if (moved) moveEvent.Raise();
}

void GhostQuestItem::Receive() {
    if (state() != achieved) return;
    for (const RewardData& r : _rwData) {
        r.item.GetReward(r.count, false);
        if (r.item.rwType() != EnumData::RewardType::currency) continue;
        if (r.item.cType() == EnumData::CurrencyType::ghostCoin) GameAnalitic::GECoins("get", "event_quest", r.count);
        if (r.item.cType() == EnumData::CurrencyType::ghostRoulette)
            GameAnalitic::GERoullette("get", "event_quest", r.count);
    }
    GameAnalitic::GEQuest("event_quest", _isPont ? "earn points" : "clear level");
    // From here on the check at the top of Receive turns away another click, so the rewards are
    // paid once.
    SetState(claimed);
    ++claimedCount;
    ShowState();
    moveEvent.Raise();
}

} // namespace ghostevent
