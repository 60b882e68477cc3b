// The level's countdown and its result.
#include "ghostevent/GhostFinishManager.h"

#include <algorithm>
#include <string>

#include "analytics/GameAnalitic.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostLevelManager.h"
#include "quests/DailyQuest.h"

namespace ghostevent {

namespace {
// Runs a level's clock and settles its result. ResetCounter starts the clock and clears the score
// and kills; Update counts down only while isStart is set and asks the level manager to finish at
// zero. Finish then records the best total, advances the saved level on a win, fills the result
// panel and raises the events. The _over flag, cleared only by ResetCounter, lets one result
// through per level.
void SetText(engine::ui::Text* t, std::string s) {
    if (t) t->SetText(std::move(s));
}
void ShowStars(const std::array<engine::Object*, GhostFinishManager::kStarImages>& images, int stars) {
    // Image 0 is shown even at 0 stars; 2 stars show images 0, 1 and 2.
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->SetActive(stars >= static_cast<int>(i));
}
} // namespace

void GhostFinishManager::ResetCounter() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    _over = false;
    _time = data ? data->TimeLength() : 60;
    if (data) {
        data->enemiesCount.fill(0);
        data->finishEnemy = 0;
        data->score = 0;
    }
    SetText(_timeText, "COUNTDOWN: " + MyString::GetMS(_time));
    SetScore();
    // Stars never returns -1, so the stars are redrawn even if their number is unchanged. They
    // follow baseHealth, which is not reset here: it must already hold the new level's health.
    _shownStars = -1;
    SetCurrentStars();
}

void GhostFinishManager::Update() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    // Time at or below zero stops the method, so the finish is asked for once per countdown.
    if (!data || !data->isStart || _time <= 0) return;
    _time -= engine::Time::unscaledDeltaTime;
    SetText(_timeText, "COUNTDOWN: " + MyString::GetMS(std::max(_time, 0.0f)));
    if (_time <= 0)
        if (GhostLevelManager* levels = _manager->lManager()) levels->FinishLevel();
}

void GhostFinishManager::SetScore() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    SetText(_scoreText, std::to_string(data ? data->score : 0));
}

void GhostFinishManager::SetCurrentStars() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    const int stars = data ? data->Stars() : 0;
    if (stars == _shownStars) return;
    _shownStars = stars;
    ShowStars(_currentStars, stars);
}

void GhostFinishManager::Finish(bool isWin) {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    // One result per level: a strike that lands after the end does not end it again.
    if (!data || _over) return;
    _over = true;
    ::GhostEventData& record = *GameData::gEData();
    const int level = std::clamp(data->level, 0, GhostEventData::kLevels - 1);
    const int32_t total = data->Total();
    // Grows the list just far enough: an empty one gets 4 entries for level 3. The reference below
    // is taken afterwards because a resize may move the entries.
    if (record.records.size() < static_cast<size_t>(level) + 1)
        record.records.resize(static_cast<size_t>(level) + 1, 0);
    int32_t& best = record.records[static_cast<size_t>(level)];
    best = std::max(best, total);
    SetText(_recordText, "BEST RECORD: " + std::to_string(best));
    if (isWin) {
        GameAnalitic::GEGame("end", "win", level, total, data->baseHealth, record.weapon);
        // Once the event is over no further level opens: the ones open stay to be played.
        if (level == record.level && !_manager->timeIsOver()) record.level = SafeMath::Add(record.level, 1);
        // Winning level 8 would raise the saved level to 9, past the last one.
        record.level = std::min(record.level, GhostEventData::kLevels - 1);
        if (GhostLevelManager* levels = _manager->lManager()) levels->OpenLevel();
        if (quests::DailyQuest* daily = _manager->dqManager()) daily->FinishGame();
    } else {
        GameAnalitic::GEGame("end", "lost", level, total, data->baseHealth, record.weapon);
    }
    // Halts this countdown as well as the ghosts' walking and new strikes.
    data->isStart = false;
    const int stars = data->Stars();
    _lastStars = stars;
    _lastWon = isWin;
    _lastTotal = total;
    ++(isWin ? stats.won : stats.lost);
    int& bestStars = stats.bestStars[static_cast<size_t>(level)];
    bestStars = std::max(bestStars, stars);
    SetText(_resultTitle, isWin ? "THE SHRINE STILL SHINES!" : "THE SHRINE WENT DARK");
    SetText(_resultScore, std::to_string(data->score));
    SetText(_resultTotal, std::to_string(total));
    SetText(_resultHealth, std::to_string(data->baseHealth));
    for (size_t k = 0; k < _killTexts.size() && k < data->enemiesCount.size(); ++k)
        SetText(_killTexts[k], "X" + std::to_string(data->enemiesCount[k]));
    ShowStars(_resultStars, stars);
    if (_resultPanel) _resultPanel->SetActive(true);
    // The flag tells the two values apart: false comes with the stars, true with the total. All
    // events are raised last, so listeners find the record, stats and panel already settled.
    questValue.Raise(stars, false);
    questValue.Raise(total, true);
    finished.Raise(isWin);
}

} // namespace ghostevent
