// Tool stocks, axe regeneration, the daily refill and rewarded tools.
#include "mine/MineCurrencyManager.h"

#include "balance/DataCalculation.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "mine/MineState.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"

#include <algorithm>

namespace {
// Shows the stocks of axes, bombs, shears and fireflies from the saved mine data and grants tools
// over time, daily and for watched ads. Awake connects the currency event and the ad buttons, and
// Init cleans the stocks, connects the clock and draws the first values. From then on the clock
// drives AxeRecovery and AdKeyRecovery, and a finished ad reaches GetToolForAd by its id. Grants
// go out through EventManager::AddCurrency, and each CurrencyChange event redraws the row of its
// type.
int32_t& AdCount(EnumData::CurrencyType type) {
    MineData& m = mine::Data();
    if (type == EnumData::CurrencyType::bomb) return m.bombAD;
    if (type == EnumData::CurrencyType::shears) return m.shearsAD;
    return m.axeAD;
}

void ShowAdButton(engine::ui::Button* b, engine::ui::Text* t, int32_t left) {
    if (b) b->interactable = left > 0;
    if (t) t->text = std::to_string(left < 0 ? 0 : left) + "/" + std::to_string(MineCurrencyManager::kAdPerDay);
}
} // namespace

// The same function builds the id for ShowReward and for the comparison in GetToolForAd, so a
// completed ad finds its tool again.
std::string MineCurrencyManager::AdId(CurrencyType type) {
    return std::string(kAdPrefix) + std::string(kCurrencyTypeNames[static_cast<size_t>(type)]);
}

// The hub outlives the scene: a reloaded scene's stocks must not hear it through this one.
MineCurrencyManager::~MineCurrencyManager() {
    if (_currencySub) EventManager::CurrencyChange.Unsubscribe(_currencySub);
}

void MineCurrencyManager::Awake() {
    // A second run would double the handlers, and one finished ad would then be handled twice.
    if (_subscribed) return;
    _subscribed = true;
    _currencySub = EventManager::CurrencyChange.Subscribe([this](CurrencyType type, bool) { ChangeCurency(type); });
    if (_adService) {
        _adService->completeEvent += [this](const std::string& id) { GetToolForAd(id); };
        for (const ToolInfoData& d : _data)
            if (d.adButton && d.type != CurrencyType::fireFly)
                d.adButton->onClick += [this, type = d.type] { _adService->ShowReward(AdId(type)); };
        if (_neAxeAdButton) _neAxeAdButton->onClick += [this] { _adService->ShowReward(AdId(CurrencyType::axe)); };
    }
}

// A damaged save may hold stocks below zero: they read as none, so that a refill or a
// grant starts from an empty stock.
void MineCurrencyManager::ClampStocks() {
    MineData& m = mine::Data();
    for (int32_t* f : {&m.axe, &m.bomb, &m.shears, &m.firefly, &m.axeAD, &m.bombAD, &m.shearsAD})
        if (*f < 0) *f = 0;
}

void MineCurrencyManager::Init() {
    ClampStocks();
    // A saved countdown longer than one interval would hold the next axe back for as long.
    MineData& m = mine::Data();
    m.axeRemaining = std::min(m.axeRemaining, std::max(1, DataCalculation::AxeRecoverySeconds()));
    if (_dateTimeManager) {
        _dateTimeManager->everySecondEvent += [this] { AxeRecovery(1); };
        _dateTimeManager->setTimeOffline += [this](int32_t seconds) { AxeRecovery(seconds); };
        _dateTimeManager->dayInGameEvent += [this] { AdKeyRecovery(); };
    }
    for (size_t i = 0; i < _data.size(); ++i) ChangeCount(static_cast<int>(i));
    SetAdButtons();
}

void MineCurrencyManager::ChangeCount(int idx) {
    if (idx < 0 || idx >= static_cast<int>(_data.size())) return;
    const ToolInfoData& d = _data[static_cast<size_t>(idx)];
    const MineData& m = mine::Data();
    std::string text;
    bool showAd = false;
    switch (d.type) {
    case CurrencyType::fireFly:
        text = MyString::Suffixation(m.firefly);
        break;
    case CurrencyType::axe:
        _shownAxeCap = DataCalculation::AxeCount();
        text = std::to_string(m.axe) + "/" + std::to_string(_shownAxeCap);
        showAd = m.axe <= 0;
        mine::Show(_axeIsFullNotification, m.axe >= DataCalculation::AxeCount());
        if (_axeText) _axeText->text = text;
        break;
    case CurrencyType::bomb:
        text = "x" + std::to_string(m.bomb);
        showAd = m.bomb < 1;
        if (_bombText) _bombText->text = text;
        break;
    case CurrencyType::shears:
        text = "x" + std::to_string(m.shears);
        showAd = m.shears < 1;
        if (_shaersText) _shaersText->text = text;
        break;
    default:
        return;
    }
    if (d.toolCountText) d.toolCountText->text = text;
    if (d.adButton && d.type != CurrencyType::fireFly) mine::Show(d.adButton->object(), showAd);
}

void MineCurrencyManager::ChangeCurency(CurrencyType type) {
    for (size_t i = 0; i < _data.size(); ++i)
        if (_data[i].type == type) {
            ChangeCount(static_cast<int>(i));
            // Only the first row of a type is redrawn, so `_data` should hold each type once.
            return;
        }
}

void MineCurrencyManager::SetAdButtons() {
    // Fireflies have no ad counter of their own, and AdCount would return the axes' one for them.
    for (const ToolInfoData& d : _data)
        if (d.type != CurrencyType::fireFly) ShowAdButton(d.adButton, d.adCounttext, AdCount(d.type));
    ShowAdButton(_neAxeAdButton, _neAxeAdCountText, mine::Data().axeAD);
}

void MineCurrencyManager::GetToolForAd(const std::string& adID) {
    for (const ToolInfoData& d : _data) {
        if (d.type == CurrencyType::fireFly || AdId(d.type) != adID) continue;
        // A reference into the saved data, so the subtraction below lowers the stored count
        // itself.
        int32_t& left = AdCount(d.type);
        // A completion with no grant left today (a stale button) pays nothing.
        if (left <= 0) return;
        left = SafeMath::Sub(left, 1);
        SetAdButtons();
        if (d.type == CurrencyType::axe) {
            // The callback, when set, takes over closing the panel; otherwise the panel is just
            // hidden.
            if (closeNoAxePanel)
                closeNoAxePanel();
            else
                mine::Show(_noAxePanel, false);
        }
        EventManager::AddCurrency(d.type, d.countPerAd, false);
        return;
    }
}

void MineCurrencyManager::AxeRecovery(int seconds) {
    ClampStocks();
    MineData& m = mine::Data();
    if (seconds < 0) seconds = 0; // a clock set back owes no axes
    m.axeRemaining = SafeMath::Sub(m.axeRemaining, seconds);
    const int cap = DataCalculation::AxeCount();
    const int interval = std::max(1, DataCalculation::AxeRecoverySeconds());
    if (m.axeRemaining <= 0) {
        // Whole intervals at once: a long time away is one grant, never a loop per axe.
        const int64_t due = (-static_cast<int64_t>(m.axeRemaining) / interval) + 1;
        const int64_t room = m.axe < cap ? static_cast<int64_t>(cap) - m.axe : 0;
        const int64_t grant = std::min(due, room);
        if (grant > 0) EventManager::AddCurrency(CurrencyType::axe, static_cast<double>(grant), false);
        // With the stock full the countdown restarts at a whole interval.
        m.axeRemaining = grant < due ? interval : SafeMath::Clamp(m.axeRemaining + due * interval);
    }
    // The cap shown is the cap that holds, also when a research raised it since the count was drawn.
    if (cap != _shownAxeCap) ChangeCurency(CurrencyType::axe);
    if (_remainigAxeText) {
        const bool show = m.axe < cap;
        mine::Show(_remainigAxeText->object(), show);
        if (show) _remainigAxeText->text = MyString::GetMS(m.axeRemaining);
    }
}

void MineCurrencyManager::AdKeyRecovery() {
    ClampStocks();
    MineData& m = mine::Data();
    // Set, not added to, so ads left unused the day before do not carry over.
    m.axeAD = m.bombAD = m.shearsAD = kAdPerDay;
    const int cap = DataCalculation::AxeCount();
    // Tops the axes up to the cap: 3 of 10 receives 7, and a stock above the cap is kept. Bombs
    // and shears get only their ad counts back.
    if (m.axe < cap) EventManager::AddCurrency(CurrencyType::axe, static_cast<double>(cap) - m.axe, false);
    SetAdButtons();
}
