// The event battle's level choice and a level's course.
#include "ghostevent/GhostLevelManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalitic.h"
#include "battle/GameModeManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostBase.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostLevelObject.h"
#include "ghostevent/GhostPowerHit.h"

namespace ghostevent {

namespace {
// Drives a level through the phases idle, starting, running and ending. StartLevel prepares the
// field and plays the banner, whose completion reaches OnBanner and starts the battle; after
// FinishLevel the same callback asks the finish manager for the win. The finished event, or Close,
// leads to LevelOver, which returns to idle and gives the main battle back. The level buttons are
// opened and selected from the saved record and the day count. Init has to run first, as it binds
// both events.
int Count(const std::vector<GhostLevelObject*>& levels) { return static_cast<int>(levels.size()); }
} // namespace

void GhostLevelManager::Init() {
    if (_init) return;
    _init = true;
    if (_bannerAnimation) _bannerAnimation->onComplete += [this](const std::string& track) { OnBanner(track); };
    if (GhostFinishManager* finish = _manager ? _manager->fManager() : nullptr) {
        finish->ResetCounter();
        // The counter has just been reset for display, but no level runs yet, so the level is
        // marked over.
        finish->MarkClosed();
        finish->finished += [this](bool) { LevelOver(); };
    }
    ::GhostEventData& record = *GameData::gEData();
    // Only an empty list is filled. A shorter saved one keeps its length, which is why SelectLevel
    // checks the index and shows 0 past the end.
    if (record.records.empty()) record.records.assign(_levels.size(), 0);
    const double days = GhostEventData::OverTime();
    for (int a = 0; a < Count(_levels); ++a) {
        GhostLevelObject* b = _levels[static_cast<size_t>(a)];
        if (!b) continue;
        b->_manager = this;
        b->SetLevel(a);
        // Both conditions must hold: with record.level 2 and 1.5 days, levels 0 and 1 open, while
        // level 2 stays locked because 1.5 > 2 fails.
        b->SetOpen(record.level >= a && days > a);
    }
    const int wholeDays = SafeMath::ToInt(std::floor(days));
    // With record.level 2 and 1.5 days the smaller value, 1, is chosen. The clamp catches a
    // negative day count and a record past the last button; it needs a list that is not empty, or
    // its upper bound would be -1, below the lower one.
    if (!_levels.empty()) SelectLevel(std::clamp(std::min(record.level, wholeDays), 0, Count(_levels) - 1));
}

// Checks the range only, not whether the level is open; SetOpen is what makes a locked button not
// interactable.
void GhostLevelManager::SelectLevel(int level) {
    if (level < 0 || level >= Count(_levels)) return;
    // The old button is deselected first, so choosing the same level again still ends with it
    // marked.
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
    // The same strict day test as in Init: level 3 opens only when OverTime() is above 3.
    if (GhostEventData::OverTime() > level)
        if (GhostLevelObject* b = _levels[static_cast<size_t>(level)]) b->SetOpen(true);
}

} // namespace ghostevent

namespace ghostevent {

namespace {
// Every mode except the standard battle and the ghost event counts as a dungeon, so a newly added
// mode blocks StartLevel unless it is listed here.
bool InDungeon() {
    using M = EnumData::GameMode;
    return GameData::gameMode != M::standart && GameData::gameMode != M::ghostEvent;
}
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void GhostLevelManager::OnDisable() {
    if (playing()) Close();
}

void GhostLevelManager::StartLevel() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (!data || _selected < 0) return;
    // A dungeon run holds the battle scene until it ends.
    if (InDungeon()) {
        if (_hintText) _hintText->SetText("Finish the dungeon run first");
        return;
    }
    if (_hintText) _hintText->SetText("");
    GhostEnemySpawner* spawner = _manager->spawner();
    GhostFinishManager* finish = _manager->fManager();
    _closed = false;
    // Stays false until the banner has ended, so taps and the power hit do nothing during the
    // starting phase.
    data->isStart = false;
    data->wave = 0;
    data->level = _selected;
    if (_levelText) _levelText->SetText("LEVEL " + std::to_string(_selected + 1));
    if (finish && finish->_resultPanel) finish->_resultPanel->SetActive(false);
    if (spawner) spawner->StartSpawn();
    Show(_banner, true);
    Show(_bannerStart, true);
    Show(_bannerEnd, false);
    Show(_choicePanel, false);
    // Has to be set before the banner plays: OnBanner picks its action by the phase, and without
    // an animation it is called directly at the end of this method.
    _phase = Phase::starting;
    data->baseHealth = data->ghostHealth();
    if (GhostBase* base = _manager->gBase()) base->Refresh();
    if (GhostPowerHit* power = _manager->powerHit()) power->ClearScore();
    if (finish) finish->ResetCounter();
    GameAnalitic::GEGame("start", "", data->level, 0, data->baseHealth, GameData::gEData()->weapon);
    // LevelOver went back to the standard mode after the previous level, so a replay enters the
    // event mode again.
    if (_modes && GameData::gameMode != EnumData::GameMode::ghostEvent) _modes->GhostEventMode();
    if (_bannerAnimation)
        _bannerAnimation->Play("start", false);
    else
        OnBanner("start");
}

// The opening and the end banner play the same "start" track, so the phase tells which of them has
// completed. In idle or running the callback changes nothing.
void GhostLevelManager::OnBanner(const std::string& track) {
    if (track != "start") return;
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (!data) return;
    if (_phase == Phase::starting) {
        _phase = Phase::running;
        Show(_banner, false);
        data->isStart = true;
    } else if (_phase == Phase::ending) {
        // The phase remains ending here; LevelOver sets it to idle when the finish manager raises
        // finished.
        Show(_banner, false);
        if (!_closed)
            if (GhostFinishManager* finish = _manager->fManager()) finish->Finish(true);
    }
}

void GhostLevelManager::FinishLevel() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    // A second call during the end banner is turned away, because the first one has already left
    // the running phase.
    if (!data || _phase != Phase::running) return;
    if (GhostEnemySpawner* spawner = _manager->spawner()) spawner->DestroyEnemies();
    if (GhostPowerHit* power = _manager->powerHit()) power->ClearScore();
    data->isStart = false;
    _phase = Phase::ending;
    Show(_banner, true);
    Show(_bannerStart, false);
    Show(_bannerEnd, true);
    if (_bannerAnimation)
        _bannerAnimation->Play("start", false);
    else
        OnBanner("start");
}

// May be called with no level under way: it then still clears the field and shows the level
// choice, but does not touch the game mode.
void GhostLevelManager::Close() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (!data) return;
    if (GhostEnemySpawner* spawner = _manager->spawner()) spawner->DestroyEnemies();
    if (GhostPowerHit* power = _manager->powerHit()) power->ClearScore();
    data->isStart = false;
    const bool wasPlaying = _phase != Phase::idle;
    _closed = true;
    if (GhostFinishManager* finish = _manager->fManager()) {
        finish->MarkClosed();
        if (finish->_resultPanel) finish->_resultPanel->SetActive(false);
    }
    if (_bannerAnimation) _bannerAnimation->ClearTracks();
    Show(_banner, false);
    Show(_choicePanel, true);
    // MarkClosed raises no finished event, so LevelOver has to be called directly.
    if (wasPlaying) LevelOver();
}

// The result is in or the level was left: the main battle comes back.
void GhostLevelManager::LevelOver() {
    // Set before the mode switch: should that switch disable the page, OnDisable finds playing()
    // false and does not call Close again.
    _phase = Phase::idle;
    if (_modes && GameData::gameMode == EnumData::GameMode::ghostEvent) _modes->StandartMode();
}

} // namespace ghostevent
