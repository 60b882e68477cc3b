// Counters follow the hub's change events.
#include "core/CurrencyManager.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// Keeps the counters in step with GameData and routes rewards to a pop-up. The handlers read the
// stored balance, not the event's amount, so the balance must be updated before the event is
// raised. Refresh fills in the starting values, and Show picks the pop-up.
void CurrencyManager::Awake() {
    _subs.Add(EventManager::CoinsChange, [this](double, bool) {
        if (_coinsText) _coinsText->text = MyString::Suffixation(GameData::currency.coins);
    });
    _subs.Add(EventManager::GemsChange, [this](int amount, bool presentation) {
        if (_gemsText) _gemsText->text = std::to_string(GameData::currency.gems);
        // The counter updates either way; the flag decides only whether the gem pop-up appears.
        if (presentation) Show(_gemIcon, amount);
    });
    _subs.Add(EventManager::OpenHero, [this](int index) {
        if (showHero)
            showHero(index);
        else
            Show("hero_" + std::to_string(index), 0);
    });
    _subs.Add(EventManager::ShowReward, [this](const std::string& icon, int count) { Show(icon, count); });
    Refresh();
}

void CurrencyManager::Refresh() {
    if (_coinsText) _coinsText->text = MyString::Suffixation(GameData::currency.coins);
    if (_gemsText) _gemsText->text = std::to_string(GameData::currency.gems);
}

void CurrencyManager::Show(const std::string& icon, int count) {
    // An active main container with no showMainReward set shows nothing; there is no fallback to
    // the secondary pop-up.
    if (_mainPopupContainer && _mainPopupContainer->activeInHierarchy()) {
        if (showMainReward) showMainReward(icon, count);
    } else if (showSecondaryReward) {
        showSecondaryReward(icon, count);
    }
}
