// The event quests' list.
#include "ghostevent/GhostQuestManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"

namespace ghostevent {

namespace {
// Loads and checks the authored event quests, ties the list's rows to the saved quest states and
// keeps the rows in order. LoadData reads authored data alone. Init first brings the saved states
// to length and range, then gives each row its manager and index, and listens for rows that ask to
// be placed again. Battle results go through SetValue to the rows of the matching kind. The saved
// states decide the order on screen, and _items itself is not reordered.
constexpr int32_t kLevels = 9; // the event's battle levels
}

std::vector<GhostQuestItem::QuestData> GhostQuestManager::LoadData() {
    auto quests = engine::LoadCatalog<GhostQuestItem::QuestData>(engine::Services::assets(), "Events/Ghost/Quests");
    for (size_t i = 0; i < quests.size(); ++i) {
        const GhostQuestItem::QuestData& q = quests[i];
        const std::string at = "Events/Ghost/Quests: [" + std::to_string(i) + "].";
        // Levels are 0-based: 8 passes and 9 is refused. The message spells the range out, so it
        // has to change together with kLevels.
        if (q._level < 0 || q._level >= kLevels) throw engine::AssetError(at + "_level must lie in 0..8");
        if (q._count < 1) throw engine::AssetError(at + "_count must be at least 1");
        // The upper bound is for star quests alone; a points quest has no maximum here.
        if (!q._isPont && q._count > 4) throw engine::AssetError(at + "_count: a level pays at most 4 stars");
        if (q._rwData.empty()) throw engine::AssetError(at + "_rwData: at least one reward expected");
        for (size_t k = 0; k < q._rwData.size(); ++k) {
            const std::string r = at + "_rwData[" + std::to_string(k) + "].";
            if (q._rwData[k].count < 1) throw engine::AssetError(r + "count must be at least 1");
            if (q._rwData[k].item.icon().empty()) throw engine::AssetError(r + "item: no icon");
        }
    }
    return quests;
}

void GhostQuestManager::Init() {
    if (_init) return;
    _init = true;
    std::vector<int32_t>& states = GameData::gEData()->quest;
    // The list is lengthened but not cut: with 3 saved states and 5 quests, two open ones are
    // added, while a longer saved list keeps its extra entries.
    if (states.size() < _items.size()) states.resize(_items.size(), GhostQuestItem::open);
    int dropped = 0;
    for (int32_t& s : states) {
        if (s >= GhostQuestItem::open && s <= GhostQuestItem::claimed) continue;
        // A state goes to the nearer end of the range: -1 becomes open and 7 becomes claimed, so a
        // value that is too high does not reopen a quest.
        s = std::clamp(s, static_cast<int32_t>(GhostQuestItem::open), static_cast<int32_t>(GhostQuestItem::claimed));
        ++dropped;
    }
    if (dropped > 0)
        std::fprintf(stderr, "waveforge: event quests: %d saved states outside 0..2 held to that range\n", dropped);
    for (size_t i = 0; i < _items.size(); ++i) {
        GhostQuestItem* item = _items[i];
        if (!item) continue;
        item->_manager = this;
        item->SetData(static_cast<int>(i));
        // Subscribed after SetData, so the rows are placed once after the loop and not during the
        // set-up. The handler holds a bare pointer to this manager, which must outlive the event.
        item->moveEvent += [this] { PlaceRows(); };
    }
    PlaceRows();
}

int GhostQuestManager::playedLevel() const {
    if (_playedLevel) return _playedLevel();
    return GameData::gEData()->level;
}

void GhostQuestManager::SetValue(int value, bool isPoint) {
    // The kinds must match, or a result of 3 stars would be checked against a goal counted in
    // points.
    for (GhostQuestItem* item : _items)
        if (item && item->isPont() == isPoint) item->CheckPoints(value);
}

void GhostQuestManager::PlaceRows() {
    if (_rowSpacing <= 0) return;
    // Null entries are left out before the places are counted, so they leave no gap in the list.
    std::vector<GhostQuestItem*> order;
    for (GhostQuestItem* item : _items)
        if (item) order.push_back(item);
    const auto rank = [](const GhostQuestItem* q) {
        const int32_t s = q->state();
        return s == GhostQuestItem::achieved ? 0 : (s == GhostQuestItem::claimed ? 2 : 1);
    };
    // A stable sort that starts from _items each time, so rows of equal rank stay in authored
    // order whatever the last placement was. States claimed, open, achieved, open at indexes 0 to
    // 3 give the order 2, 1, 3, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&rank](const GhostQuestItem* a, const GhostQuestItem* b) { return rank(a) < rank(b); });
    for (size_t k = 0; k < order.size(); ++k) {
        // With _top 10 and _rowSpacing 50 the first three rows sit at 10, 60 and 110.
        order[k]->object()->localPosition.y = _top + _rowSpacing * static_cast<float>(k);
    }
}

bool GhostQuestManager::anyClaimable() const {
    return std::any_of(_items.begin(), _items.end(),
                       [](const GhostQuestItem* q) { return q && q->state() == GhostQuestItem::achieved; });
}

} // namespace ghostevent
