// The points ladder.
#include "ghostevent/GhostPointManager.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/ui/Text.h"
#include "ghostevent/PointRewardItem.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

namespace {
// Feeds a ladder of reward tiles from the pass points in the saved event data, taken as 0 when
// there is no pass data. Init gives the tiles their claim flag, threshold and points, then listens
// for currency changes, which lead to AddPoints. A claim sets the saved flag, and the notification
// follows whether a tile is ready.
int32_t PassPoints() {
    const auto& bp = GameData::gEData()->bpData;
    return bp ? bp->bpCoins : 0;
}
} // namespace

void GhostPointManager::Init() {
    if (_init) return;
    _init = true;
    std::vector<bool>& state = GameData::gEData()->pRewardState;
    // Only ever lengthened, so saved claims survive, and state[i] below stays within the list.
    if (state.size() < _items.size()) state.resize(_items.size(), false);
    const int32_t points = PassPoints();
    for (size_t i = 0; i < _items.size(); ++i) {
        PointRewardItem* item = _items[i];
        if (!item) continue;
        // Tile 0 gets the threshold 100, tile 2 gets 300.
        item->Init(state[i], SafeMath::Mul(kStep, static_cast<int32_t>(i) + 1), kStep);
        item->SetPoints(points);
        item->clickEvent += [this, i] {
            std::vector<bool>& s = GameData::gEData()->pRewardState;
            if (s.size() <= i) s.resize(i + 1, false);
            s[i] = true;
            ++claimed;
            SetNotification();
        };
    }
    // 250 points give grade 2: tiles 0 and 1 are full, and the next refresh starts at tile 2.
    _lastGrade = std::max(0, points / kStep);
    if (_balanceText) _balanceText->SetText(std::to_string(points));
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type == EnumData::CurrencyType::ghostPassPoint) AddPoints();
    });
    SetNotification();
}

void GhostPointManager::AddPoints() {
    const int32_t points = PassPoints();
    if (_balanceText) _balanceText->SetText(std::to_string(points));
    // Steps below the last refresh's grade were full then and stay full.
    const size_t from = std::min(static_cast<size_t>(std::max(0, _lastGrade)), _items.size());
    for (size_t i = from; i < _items.size(); ++i)
        if (_items[i]) _items[i]->SetPoints(points);
    _lastGrade = std::max(0, points / kStep);
    SetNotification();
}

bool GhostPointManager::anyReady() const {
    return std::any_of(_items.begin(), _items.end(), [](const PointRewardItem* i) { return i && i->ready(); });
}

void GhostPointManager::SetNotification() {
    if (_notification) _notification->SetNotification(anyReady());
}

} // namespace ghostevent
