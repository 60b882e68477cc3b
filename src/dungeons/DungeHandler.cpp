// Entries, runs, rewards and the daily refill of the dungeons.
#include "dungeons/DungeHandler.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "battle/GameModeManager.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "dungeons/DungeUIItem.h"
#include "dungeons/DungeonStats.h"
#include "dungeons/IDunge.h"
#include "dungeons/StartDungeonPanel.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BlackBack.h"
#include "ui/ModalQueue.h"

using DungeonType = EnumData::DungeonType;

namespace {
// A panel on the modal backdrop comes and goes through its BlackBack.
void ShowPanel(engine::Object* panel, bool show) {
    // A panel that was not wired is skipped, so callers need no check of their own.
    if (!panel) return;
    if (auto* modal = panel->GetComponent<BlackBack>())
        show ? modal->Open() : modal->Close();
    else
        panel->SetActive(show);
}
} // namespace

// Gold rush at level 139 reads its tables at 140. A type outside the switch gets 0, which makes
// LoadAssets refuse any _maxLevel above 0 for it.
int DungeHandler::TableTopLevel(DungeonType type) {
    // Enemy health and the reward are read at level + 1; the smaller table bounds the level.
    switch (type) {
    case DungeonType::goldRush:
        return 139;
    case DungeonType::bossRush:
    case DungeonType::lairRaid:
        return 99;
    }
    return 0;
}

// The names are string literals, so the pointer stays valid for the whole run of the program.
const char* DungeHandler::TypeName(DungeonType type) {
    switch (type) {
    case DungeonType::goldRush:
        return "goldRush";
    case DungeonType::bossRush:
        return "bossRush";
    case DungeonType::lairRaid:
        return "lairRaid";
    }
    return "";
}

// The first broken rule throws, naming the dungeon and the field, so a list that is returned holds
// exactly kDungeons checked items.
std::vector<DungeonAsset> DungeHandler::LoadAssets() {
    auto items = engine::LoadIndexedCatalog<DungeonAsset>(engine::Services::assets(), "Dungeons");
    if (items.size() != kDungeons) throw engine::AssetError("Dungeons: three dungeons expected");
    for (const DungeonAsset& d : items) {
        const std::string where = "Dungeons: " + d.name + ": ";
        // The asset's _index is read as the DungeonType, so the authored order must follow the
        // enum.
        const int top = TableTopLevel(static_cast<DungeonType>(d._index));
        if (d._maxLevel < 0 || d._maxLevel > top)
            throw engine::AssetError(where + "_maxLevel must lie in 0.." + std::to_string(top));
        if (std::find(kCurrencyTypeNames.begin(), kCurrencyTypeNames.end(), d.cType) == kCurrencyTypeNames.end())
            throw engine::AssetError(where + "cType: no currency \"" + d.cType + "\"");
        if (d._count < 1) throw engine::AssetError(where + "_count must be at least 1");
        if (d._timeLife < 1) throw engine::AssetError(where + "_timeLife must be at least 1");
        if (d._countInWave < 1 || d._countInWave > 10)
            throw engine::AssetError(where + "_countInWave must lie in 1..10");
        // Written as negated comparisons so that a NaN, for which every comparison is false, is
        // refused too.
        if (!(d._speed > 0) || !(d._comebackSpeed >= 0))
            throw engine::AssetError(where + "_speed must be above 0 and _comebackSpeed not negative");
        if (d.name.empty()) throw engine::AssetError(where + "name: empty");
    }
    return items;
}

void DungeHandler::Awake() {
    // Before the clock starts: the first new day of the session refills the keys.
    if (_clock) {
        _clock->dayInGameEvent += [this] { RestoreKeys(); };
        _clock->everySecondEvent += [this] { UpdateRemainigTime(); };
    }
}

::DungeData& DungeHandler::Entry(int index) {
    // Repairs are written into the saved entry itself, not a copy: with a maxLevel of 99, a level
    // of 150 becomes 99, -3 keys become 0 and an adCount of 5 becomes 2. Keys have no upper limit,
    // since grants may exceed the daily two. An index outside the array is clamped to its nearest
    // end.
    std::vector<::DungeData>& entries = GameData::EnsureDungeData();
    ::DungeData& e = entries[static_cast<size_t>(std::clamp(index, 0, kEntries - 1))];
    // An index with no dungeon behind it has a top of 0, so the level of that entry is reset to 0.
    const int top =
        index >= 0 && index < static_cast<int>(_data.size()) ? _data[static_cast<size_t>(index)].maxLevel : 0;
    e.level = std::clamp(e.level, 0, top);
    e.keys = std::max(e.keys, 0);
    e.adCount = std::clamp(e.adCount, 0, kDailyKeys);
    return e;
}

// Calling Entry is enough, as it repairs what it returns. Start does this first so that the hub
// items show values already in range.
void DungeHandler::Init() {
    GameData::EnsureDungeData();
    for (int i = 0; i < static_cast<int>(_data.size()); ++i) Entry(i);
}

void DungeHandler::Start() {
    Init();
    for (int i = 0; i < static_cast<int>(_data.size()); ++i) {
        DungeData& d = _data[static_cast<size_t>(i)];
        if (d.startButton) d.startButton->onClick += [this, i] { ShowInfoPanel(i); };
        if (d.uiItem) {
            d.uiItem->SetIndex(i, d);
            d.uiItem->Init();
            d.uiItem->UpdateData();
        }
        // A driver wired beforehand is kept; otherwise it is looked up on the dungeon's object. A
        // dungeon left without one stays in the hub, but StartDungeon refuses it.
        if (!d.iDunge && d.dungeon) d.iDunge = d.dungeon->GetComponent<IDunge>();
        // The event does not say which dungeon ended; OverDungeon takes that from _runIndex.
        if (d.iDunge) d.iDunge->OverDungeonEvent += [this](bool win) { OverDungeon(win); };
    }
    if (_dungeButton) _dungeButton->onClick += [this] { StartDungeon(); };
    if (_startPanel) _startPanel->Init();
    // Fills the countdown at once instead of leaving it blank until the first one-second tick.
    UpdateRemainigTime();
}

// Falls back to goldRush when the selection points at no dungeon, for instance while _data is
// empty.
DungeonType DungeHandler::curType() const {
    if (_curIndex < 0 || _curIndex >= static_cast<int>(_data.size())) return DungeonType::goldRush;
    return _data[static_cast<size_t>(_curIndex)].type;
}

// Also selects the dungeon that StartDungeon will play. A bad index changes nothing, so the
// earlier selection stands.
void DungeHandler::ShowInfoPanel(int index) {
    if (index < 0 || index >= static_cast<int>(_data.size())) return;
    _curIndex = index;
    if (_startPanel) _startPanel->SetData(_data[static_cast<size_t>(index)], index);
}

void DungeHandler::StartDungeon() {
    // A second click during a run, or a click in any mode but the standard one, is ignored.
    if (_running || GameData::gameMode != EnumData::GameMode::standart) return;
    if (_curIndex < 0 || _curIndex >= static_cast<int>(_data.size())) return;
    DungeData& d = _data[static_cast<size_t>(_curIndex)];
    ::DungeData& entry = Entry(_curIndex);
    if (entry.keys < 1 || !d.iDunge) return;
    // The chosen level lives in shared game data, so it is brought into 0..maxLevel before the
    // driver starts.
    GameData::currentDungeLevel = std::clamp(GameData::currentDungeLevel, 0, d.maxLevel);
    // The key stays in the save while the run lasts: only a win spends it, so a defeat, a
    // quit or the refill at midnight during the run never makes or loses one.
    _running = true;
    _runIndex = _curIndex;
    // An earlier result may still be waiting in the queue or be open; both are cleared so that it
    // cannot appear over the new run.
    if (_queue && _rewardPanel) _queue->Forget(_rewardPanel);
    ShowPanel(_rewardPanel, false);
    if (_startPanel) _startPanel->Close();
    d.iDunge->StartDungeon();
    EventManager::BossArrived.Raise();
    if (_cap) _cap->SetActive(true);
    GameAnalitic::DungeonEvent("start", TypeName(d.type), GameData::currentDungeLevel);
    DungeonStats::CountRun(_curIndex);
    if (d.uiItem) d.uiItem->UpdateData();
}

// Settles a run in a fixed order: reward, level and key first, then the return to the standard
// mode, then the hub display, the event and the result panel. A defeat skips the first part and
// changes neither level nor keys.
void DungeHandler::OverDungeon(bool isVin) {
    if (GameData::gameMode == EnumData::GameMode::standart || GameData::gameMode == EnumData::GameMode::ghostEvent)
        return;
    // Cleared at once, so a second end reported for the same run pays nothing.
    if (!_running) return;
    _running = false;
    // The run ends for the dungeon it started in, whichever panel was opened since.
    _curIndex = _runIndex;
    DungeData& d = _data[static_cast<size_t>(_curIndex)];
    ::DungeData& entry = Entry(_curIndex);
    // Looked up at the end of the run, because the keys may have changed since the start, for
    // instance through the daily refill.
    const bool noKey = entry.keys < 1;
    const char* type = TypeName(d.type);
    const bool outOfTime = !isVin && d.iDunge && d.iDunge->outOfTime;
    double reward = 0;
    bool unlocked = false;
    if (isVin) {
        reward = DataCalculation::OverDungeReward(d.type);
        EventManager::AddCurrency(d.cType, reward, false);
        GameAnalitic::DungeonEvent("win", type, GameData::currentDungeLevel);
        // Only a win at the highest unlocked level opens the next, never past the top.
        if (GameData::currentDungeLevel >= entry.level) {
            // With the top at 139, a win at level 4 with 4 open gives 5 and unlocks it. At 139 the
            // minimum stays 139, so nothing is reported as unlocked. Replaying level 2 with 4 open
            // never gets here.
            const int next = std::min(SafeMath::Add(entry.level, 1), d.maxLevel);
            unlocked = next > entry.level;
            entry.level = next;
        }
        DungeonStats::CountEnd(_curIndex, true, reward);
        // The win pays with the entry it was started on: a key (a rewarded entry became one
        // before the start), or a rewarded entry when no key is left.
        if (noKey)
            entry.adCount = std::max(SafeMath::Sub(entry.adCount, 1), 0);
        else
            entry.keys = SafeMath::Sub(entry.keys, 1);
    } else {
        GameAnalitic::DungeonEvent("defeat", type, GameData::currentDungeLevel);
    }
    if (_modeManager) _modeManager->StandartMode();
    if (d.uiItem) d.uiItem->UpdateData();
    if (_cap) _cap->SetActive(false);
    // Shown after the payment, so the start panel is given the selection of the run just played
    // and not one opened meanwhile.
    ShowInfoPanel(_curIndex);
    // Uses the count after payment: winning with the last key disables the button.
    if (_dungeButton) _dungeButton->interactable = entry.keys > 0;
    // Raised once reward, level and keys are settled, so listeners read the final values.
    overEvent.Raise(d.type, isVin);
    ShowResult(d, isVin, outOfTime, reward, unlocked);
}

// Currencies without a word of their own go by their enum member name, and a value past the table
// gives an empty string.
std::string DungeHandler::CurrencyWord(EnumData::CurrencyType type) {
    switch (type) {
    case EnumData::CurrencyType::coins:
        return "coins";
    case EnumData::CurrencyType::gems:
        return "gems";
    case EnumData::CurrencyType::shovel:
        return "shovels";
    default:
        break;
    }
    const size_t i = static_cast<size_t>(type);
    return i < kCurrencyTypeNames.size() ? std::string(kCurrencyTypeNames[i]) : std::string();
}

// Runs after OverDungeon has updated the entry, so level and keys are the new ones. Each text is
// optional.
void DungeHandler::ShowResult(const DungeData& d, bool win, bool outOfTime, double reward, bool unlocked) {
    const ::DungeData& entry = Entry(_curIndex);
    auto set = [](engine::ui::Text* t, std::string text) {
        if (t) t->SetText(std::move(text));
    };
    set(_resultTitle, win ? "VICTORY" : outOfTime ? "OUT OF TIME" : "DEFEAT");
    set(_resultName, d.name + " " + std::to_string(SafeMath::Add(GameData::currentDungeLevel, 1)));
    if (_rewardIcon) {
        _rewardIcon->sprite = d.currencySprite;
        _rewardIcon->object()->SetActive(win);
    }
    set(_rewardText, win ? "+" + MyString::Suffixation(reward) + " " + CurrencyWord(d.cType) : "No reward");
    // Levels are stored from 0 and shown from 1: a stored 5 reads "Level 6".
    const std::string level = std::to_string(SafeMath::Add(entry.level, 1));
    set(_resultLevel, unlocked ? "Level " + level + " unlocked" : "Highest level " + level);
    set(_resultKeys, "Keys left " + std::to_string(std::max(entry.keys, 0)) + "/" + std::to_string(kDailyKeys));
    // The texts above are set even without a panel; only the showing is skipped.
    if (!_rewardPanel) return;
    // Over the start panel it reopened: the result answers the run the player started.
    if (_queue)
        _queue->Request(
            _rewardPanel, [this] { ShowPanel(_rewardPanel, true); }, true);
    else
        ShowPanel(_rewardPanel, true);
}

// Tops keys up without taking extra ones away: 0 becomes 2, while 5 stays 5. The rewarded entries
// are set back to 2 whatever was left. All saved entries are refilled, including those that serve
// no dungeon.
void DungeHandler::RestoreKeys() {
    for (::DungeData& e : GameData::EnsureDungeData()) {
        e.keys = std::max(e.keys, kDailyKeys);
        e.adCount = kDailyKeys;
    }
    for (DungeData& d : _data)
        if (d.uiItem) d.uiItem->UpdateData();
    // The start panel may be open across the change of day, so its button has to follow the new
    // key count.
    if (_startPanel) _startPanel->SetButtonStatus();
}

void DungeHandler::UpdateRemainigTime() {
    constexpr double kDay = 86400;
    const double now = engine::Services::clock().SecondsStamp();
    // The remainder is the time since the last multiple of 86400 seconds: a stamp of 90000 leaves
    // 3600, so 82800 seconds or 23 hours remain. Exactly on the boundary the full 24 hours are
    // shown, not zero.
    const std::string text = MyString::GetHMS(kDay - std::fmod(now, kDay));
    if (_remainingTime) _remainingTime->SetText(text);
    if (_remainingTimeDungePanel) _remainingTimeDungePanel->SetText(text);
}

// With the flag down, an end still reported by the driver is ignored by OverDungeon and pays
// nothing.
void DungeHandler::OnApplicationQuit() {
    // The run is abandoned: it cost nothing, the level is unchanged, and the next start
    // plays the standard battle.
    _running = false;
}
