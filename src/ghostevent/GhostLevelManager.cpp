// The event battle's level choice and a level's course.
#include "ghostevent/GhostLevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostLevelObject.h"

namespace ghostevent {

namespace {
int Count(const std::vector<GhostLevelObject*>& levels) { return static_cast<int>(levels.size()); }
} // namespace

void GhostLevelManager::Init() {
    if (_init) return;
    _init = true;
    ::GhostEventData& record = *GameData::gEData();
    if (record.records.empty()) record.records.assign(_levels.size(), 0);
    const double days = GhostEventData::OverTime();
    for (int a = 0; a < Count(_levels); ++a) {
        GhostLevelObject* b = _levels[static_cast<size_t>(a)];
        if (!b) continue;
        b->_manager = this;
        b->SetLevel(a);
        b->SetOpen(record.level >= a && days > a);
    }
    const int wholeDays = SafeMath::ToInt(std::floor(days));
    if (!_levels.empty()) SelectLevel(std::clamp(std::min(record.level, wholeDays), 0, Count(_levels) - 1));
}

void GhostLevelManager::SelectLevel(int level) {
    if (level < 0 || level >= Count(_levels)) return;
    if (_selected >= 0 && _selected < Count(_levels) && _levels[static_cast<size_t>(_selected)])
        _levels[static_cast<size_t>(_selected)]->Select(false);
    _selected = level;
    if (GhostLevelObject* b = _levels[static_cast<size_t>(level)]) b->Select(true);
    if (_dayText) _dayText->SetText("DAY " + std::to_string(level + 1) + " BEST:");
    const std::vector<int32_t>& records = GameData::gEData()->records;
    const size_t at = static_cast<size_t>(level);
    if (_recordText) _recordText->SetText(std::to_string(at < records.size() ? records[at] : 0));
}

void GhostLevelManager::OpenLevel() {
    const int level = GameData::gEData()->level;
    if (level < 0 || level >= Count(_levels)) return;
    if (GhostEventData::OverTime() > level)
        if (GhostLevelObject* b = _levels[static_cast<size_t>(level)]) b->SetOpen(true);
}

} // namespace ghostevent
