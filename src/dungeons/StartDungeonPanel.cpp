// Level choice, entries and the start of a run.
#include "dungeons/StartDungeonPanel.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "ui/BlackBack.h"

namespace {
// Drives the panel shown before a dungeon run. SetData takes over a dungeon, preselects its
// highest unlocked level and opens the panel; ChangeLevel then moves within the unlocked range.
// SetButtonStatus turns the saved keys and rewarded entries into an action, which the start button
// carries out: start at once, or show the rewarded placement, whose completion adds a key and
// starts the run. Levels count from 0 inside and from 1 on screen. Init has to run before the
// buttons respond.
void SetText(engine::ui::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
} // namespace

void StartDungeonPanel::Init() {
    // A second subscription would make one click move two levels.
    if (_init) return;
    _init = true;
    if (_levelUp) _levelUp->onClick += [this] { ChangeLevel(true); };
    if (_levelDown) _levelDown->onClick += [this] { ChangeLevel(false); };
    if (_startButton)
        _startButton->onClick += [this] {
            // The action is read at the click, so this one listener serves whatever
            // SetButtonStatus chose last.
            if (_action == Action::start)
                StartDungeon();
            else if (_action == Action::watch)
                WatchAD();
        };
    if (_adService) _adService->completeEvent += [this](const std::string& id) { AdFinished(id); };
}

int StartDungeonPanel::unlocked() const {
    if (_dungeIndex < 0 || _dungeIndex >= static_cast<int>(GameData::dungeData.size())) return 0;
    // A saved level of 12 with _maxLevel 9 counts as 9; an index outside the save counts as level
    // 0.
    return std::clamp(GameData::dungeData[static_cast<size_t>(_dungeIndex)].level, 0, _maxLevel);
}

void StartDungeonPanel::SetRewards(int level, int clearLevel) {
    SetText(_rewardText, MyString::Suffixation(DataCalculation::OverDungeReward(_curType, level)));
    SetText(_clearRewardText, MyString::Suffixation(DataCalculation::OverDungeReward(_curType, clearLevel)));
}

void StartDungeonPanel::SetData(const DungeHandler::DungeData& data, int index) {
    _dungeIndex = index;
    _curType = data.type;
    _dName = data.name;
    _maxLevel = data.maxLevel;
    // unlocked() reads _dungeIndex and _maxLevel, so both must be set by now.
    _chooseLevel = unlocked();
    SetText(_nameLevelText, _dName + " " + std::to_string(_chooseLevel + 1));
    SetText(_nameText, _dName);
    SetText(_descriptionText, data.description);
    // The second description is the goal on the run's cover: a panel opened during a run
    // leaves the running dungeon's goal there.
    if (GameData::gameMode == EnumData::GameMode::standart) SetText(_descriptionText2, data.description);
    if (_rewardIcon) _rewardIcon->sprite = data.currencySprite;
    if (_clearRewardIcon) _clearRewardIcon->sprite = data.currencySprite;
    // currentDungeLevel is one value shared by the dungeons, so it may lie above this one's top
    // level and is clamped.
    SetRewards(_chooseLevel, std::clamp(GameData::currentDungeLevel, 0, _maxLevel));
    _adRewardId = data.name;
    ShowLevel();
    SetButtonStatus();
    Show(true);
}

void StartDungeonPanel::ShowLevel() {
    SetInteractableLevelButton();
    if (_levelStatus) _levelStatus->sprite = _chooseLevel == unlocked() ? _topLevelSprite : _clearedLevelSprite;
    std::string level = std::to_string(_chooseLevel + 1);
    // _maxLevel is the last valid level, not a count: with 9, the top level reads "10 MAX".
    if (_chooseLevel >= _maxLevel) level += " MAX";
    SetText(_levelText, level);
}

void StartDungeonPanel::SetInteractableLevelButton() {
    if (_levelUp) _levelUp->interactable = _chooseLevel < unlocked() && _chooseLevel < _maxLevel;
    if (_levelDown) _levelDown->interactable = _chooseLevel > 0;
}

void StartDungeonPanel::ChangeLevel(bool up) {
    const int next = _chooseLevel + (up ? 1 : -1);
    // Stepping down from 0 gives -1 and is held at 0; stepping up stops at the highest unlocked
    // level.
    _chooseLevel = std::clamp(next, 0, std::min(unlocked(), _maxLevel));
    ShowLevel();
    SetRewards(_chooseLevel, _chooseLevel);
    SetText(_nameLevelText, _dName + " " + std::to_string(_chooseLevel + 1));
}

void StartDungeonPanel::SetButtonStatus() {
    // Starting from none means an index outside the save leaves a click without effect.
    _action = Action::none;
    if (_dungeIndex < 0 || _dungeIndex >= static_cast<int>(GameData::dungeData.size())) return;
    const DungeData& e = GameData::dungeData[static_cast<size_t>(_dungeIndex)];
    const int k = e.keys, a = e.adCount;
    const std::string of = "/" + std::to_string(DungeHandler::kDailyKeys);
    // A run in progress comes first: the keys are still shown, but the action stays none and the
    // button is disabled below.
    if (_handler && _handler->running()) {
        SetText(_keyCountText, std::to_string(std::max(k, 0)) + of);
        SetText(_startLabel, "IN A RUN");
    } else if (k > 0) {
        // Keys go before rewarded entries: with 1 key and 2 rewarded entries the button starts the
        // run, and the placement is offered only at 0 keys.
        _action = Action::start;
        if (_keyImage) _keyImage->sprite = _keySprite;
        if (_startButton) _startButton->sprite = _buttonSprite;
        SetText(_startLabel, "START");
        SetText(_keyCountText, std::to_string(k) + of);
    } else if (a > 0) {
        _action = Action::watch;
        if (_keyImage) _keyImage->sprite = _adSprite;
        if (_startButton) _startButton->sprite = _adButtonSprite;
        SetText(_startLabel, "BONUS ENTRY");
        SetText(_keyCountText, std::to_string(a) + of);
    } else {
        SetText(_keyCountText, "0" + of);
        SetText(_startLabel, "NO ENTRIES");
    }
    if (_startButton) _startButton->interactable = _action != Action::none;
}

void StartDungeonPanel::WatchAD() {
    if (_adService) _adService->ShowReward(_adRewardId);
}

void StartDungeonPanel::AdFinished(const std::string& adID) {
    // The event brings the id of the placement that finished, so ids other than this dungeon's are
    // ignored.
    if (adID != _adRewardId || _adRewardId.empty()) return;
    if (_dungeIndex < 0 || _dungeIndex >= static_cast<int>(GameData::EnsureDungeData().size())) return;
    DungeData& e = GameData::dungeData[static_cast<size_t>(_dungeIndex)];
    // A rewarded entry only while one is left today.
    if (e.adCount <= 0) return;
    // The rewarded entry is turned into a key: 0 keys and 2 entries become 1 and 1.
    e.keys = SafeMath::Add(e.keys, 1);
    e.adCount = SafeMath::Sub(e.adCount, 1);
    GameAnalitic::AdRewardComplete(adID);
    // If a run is already going, this returns at once and the added key stays in the save.
    StartDungeon();
}

void StartDungeonPanel::StartDungeon() {
    if (_handler && _handler->running()) return; // one run at a time; the level played stays
    SetText(_runTitle, _dName + " " + std::to_string(_chooseLevel + 1));
    GameData::currentDungeLevel = _chooseLevel;
    if (_handler) {
        // The handler's StartDungeon takes no argument, so the dungeon has to be set here first.
        _handler->_curIndex = _dungeIndex;
        _handler->StartDungeon();
    }
    Show(false);
}

void StartDungeonPanel::Show(bool show) {
    // The backdrop entry takes precedence; _panel is switched directly only when there is none.
    if (_modal) {
        if (show)
            _modal->Open();
        else
            _modal->Close();
    } else if (_panel) {
        _panel->SetActive(show);
    }
}
