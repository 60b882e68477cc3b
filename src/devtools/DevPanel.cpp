// Authoring and actions of the developer panel.
#include "devtools/DevPanel.h"

#include <algorithm>
#include <string>

#include "balance/DataCalculation.h"
#include "battle/EnemySpawner.h"
#include "battle/LocProgressInfo.h"
#include "core/EnumData.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ShiftedClock.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"

namespace devtools {

namespace {
using engine::Object;
using engine::Rect;
namespace ui = engine::ui;
using scene::Layout;
using CurrencyType = EnumData::CurrencyType;

constexpr int kLastCurrency = static_cast<int>(kCurrencyTypeNames.size()) - 1;
constexpr int64_t kHour = 3600, kDay = 24 * kHour;

std::string CurrencyLabel(int currency) {
    return "+" + std::to_string(DevPanel::kCurrencyGrant) + " " +
           std::string(kCurrencyTypeNames[static_cast<size_t>(currency)]);
}
} // namespace

void DevPanel::Start() {
    Refresh();
    SetTicking(shown());
}

void DevPanel::Update() {
    // The status follows play while it is shown; a hidden panel rests.
    if (!shown()) {
        SetTicking(false);
        return;
    }
    _sinceRefresh += engine::Time::unscaledDeltaTime;
    if (_sinceRefresh >= 0.5f) Refresh();
}

void DevPanel::Toggle() {
    if (!_panel) return;
    _panel->SetActive(!_panel->activeSelf());
    if (shown()) Refresh();
    SetTicking(shown());
}

bool DevPanel::shown() const { return _panel && _panel->activeSelf(); }

void DevPanel::GrantCoins() {
    EventManager::AddCoins(DataCalculation::MoneyPerKill(false) * kCoinGrantKills, true);
    Refresh();
}

void DevPanel::GrantGems() {
    EventManager::AddGems(kGemGrant, true);
    Refresh();
}

void DevPanel::NextCurrency() {
    // Coins and gems have their own buttons; the roulette key is not held by the game.
    do {
        _currency = _currency >= kLastCurrency ? Idx(CurrencyType::goldRushKey) : _currency + 1;
    } while (_currency == Idx(CurrencyType::rouleteKey));
    if (_currencyLabel) _currencyLabel->SetText(CurrencyLabel(_currency));
}

void DevPanel::GrantCurrency() {
    EventManager::AddCurrency(static_cast<CurrencyType>(_currency), kCurrencyGrant, true);
    Refresh();
}

void DevPanel::RaiseLevel(int by) {
    Level& lv = GameData::level;
    // A saved level is untrusted: the sum stays inside the 32-bit range.
    const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(lv.level) + by, 0, INT32_MAX);
    lv.level = static_cast<int32_t>(next);
    lv.wave = 0;
    // In a dungeon the standard driver takes the new level up when the mode returns.
    if (_spawner && GameData::gameMode == EnumData::GameMode::standart) {
        // The level starts afresh the way the driver starts a new location: enemies leave,
        // the ground of the level's location scrolls in, and the first wave follows.
        _spawner->_isloose = false;
        if (_spawner->_callBoss && _spawner->_callBoss->object()) _spawner->_callBoss->object()->SetActive(false);
        _spawner->ChangeLevel();
        if (_spawner->_locInfo) _spawner->_locInfo->SetLevelData();
    }
    Refresh();
}

void DevPanel::SkipTime(int64_t seconds) {
    if (!_clock) return;
    // Away the way a phone goes to the background: focus goes (the game saves), the pause
    // stamps the clock, the time passes, and the return reports the time away.
    engine::Behaviour::BroadcastFocus(false);
    engine::Behaviour::BroadcastPause(true);
    _clock->Shift(seconds);
    engine::Behaviour::BroadcastPause(false);
    engine::Behaviour::BroadcastFocus(true);
    Refresh();
}

void DevPanel::Refresh() {
    _sinceRefresh = 0;
    if (!_status) return;
    const int64_t shift = _clock ? _clock->shiftSeconds() : 0;
    std::string s = "Level " + std::to_string(GameData::level.level) + " (" +
                    DataCalculation::LevelToText(GameData::level.level, true) + "), day " +
                    std::to_string(GameData::dateValue.dayInGame) + "\n" +
                    engine::clock_util::FormatLocal(engine::Services::clock().NowUnixMicros());
    if (shift > 0) s += " (ahead " + MyString::GetDH(static_cast<double>(shift)) + ")";
    s += "\n" + MyString::Suffixation(GameData::currency.coins) + " coins, " + std::to_string(GameData::currency.gems) +
         " gems";
    _status->SetText(std::move(s));
}

DevPanel* BuildDevPanel(Object& canvas, Object& managers, EnemySpawner* spawner, engine::ShiftedClock* clock) {
    const Rect area{30, 90, 480, 430};
    Object* panel = Layout::AddObject(canvas, "DevPanel", area);
    panel->SetActive(false);
    Layout::AddImage(*panel, "Back", area, "panel_back")->raycastTarget = true;
    Layout body = Layout(area).Inset(16, 12, 16, 16);
    ui::Text* title = Layout::AddText(*panel, "Title", body.TakeTop(36, 6), "Developer", 26);
    title->bold = true;

    auto* dev = managers.CreateChild("DevPanel")->AddComponent<DevPanel>();
    dev->_panel = panel;
    dev->_spawner = spawner;
    dev->_clock = clock;
    dev->_status = Layout::AddText(*panel, "Status", body.TakeTop(78, 10), "", 18);

    struct Def {
        const char* name;
        std::string label;
        void (*action)(DevPanel&);
    };
    const Def defs[] = {
        {"GrantCoins", "+Coins", [](DevPanel& d) { d.GrantCoins(); }},
        {"GrantGems", "+" + std::to_string(static_cast<int>(DevPanel::kGemGrant)) + " gems",
         [](DevPanel& d) { d.GrantGems(); }},
        {"GrantCurrency", CurrencyLabel(dev->_currency), [](DevPanel& d) { d.GrantCurrency(); }},
        {"NextCurrency", "Next currency", [](DevPanel& d) { d.NextCurrency(); }},
        {"LevelUp1", "Level +1", [](DevPanel& d) { d.RaiseLevel(1); }},
        {"LevelUp10", "Level +10", [](DevPanel& d) { d.RaiseLevel(10); }},
        {"SkipHour", "+1 hour", [](DevPanel& d) { d.SkipTime(kHour); }},
        {"SkipDay", "+1 day", [](DevPanel& d) { d.SkipTime(kDay); }},
    };
    const auto cells = body.Grid(2, static_cast<int>(std::size(defs)), 56, 12, 12);
    for (size_t i = 0; i < std::size(defs); ++i) {
        ui::Button* b = Layout::AddButton(*panel, defs[i].name, cells[i], "button_blue", defs[i].label, 20);
        b->onClick += [dev, action = defs[i].action] { action(*dev); };
        if (std::string_view(defs[i].name) == "GrantCurrency")
            dev->_currencyLabel = b->object()->Find("Label")->GetComponent<ui::Text>();
    }
    ui::Button* close = Layout::AddButton(*panel, "Close", Layout(area).Place({44, 44}, Layout::kTopRight, {-8, 8}),
                                          "button_close", "X", 24);
    close->onClick += [dev] { dev->Toggle(); };
    return dev;
}

} // namespace devtools
