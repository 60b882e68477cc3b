// The stats view and its switch.
#include "heroes/HeroInfo.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using ItemType = powerup::ItemType;

// Shows the battle hero's stats and switches between them and the perk view. Init subscribes to
// the events that can change the figures, and each one leads to Refresh, which pulls all six anew
// from DataCalculation. Refresh does nothing while the view is hidden, so OnEnable and Switch call
// it again on showing. Init starts on the perk view.
void HeroInfo::Init() {
    if (_init) return;
    _init = true;
    _subs.Add(EventManager::PowerUp, [this](ItemType) { Refresh(); });
    _subs.Add(EventManager::EquipItem, [this](EnumData::SummonType, int) { Refresh(); });
    _subs.Add(EventManager::RemoveItem, [this](EnumData::SummonType, int) { Refresh(); });
    // Perks reached with power gems change damage, health and crit power too.
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type == EnumData::CurrencyType::powerGem) Refresh();
    });
    if (_switchButton) _switchButton->onClick += [this] { Switch(); };
    if (_statsView) _statsView->SetActive(false);
    if (_perkView) _perkView->SetActive(true);
    if (_switchLabel) _switchLabel->text = "STATS";
    Refresh();
}

void HeroInfo::OnDestroy() { _subs.Clear(); }

void HeroInfo::SetHero(const HeroItem* hero) {
    _hero = hero;
    Refresh();
}

void HeroInfo::Refresh() {
    // Hidden texts wait: the view refreshes as it shows.
    if (!object() || !object()->activeInHierarchy()) return;
    // Skips a text that isn't set. The parts are joined as label, space, shortened number and
    // suffix, so crit chance reads "CRIT", its value and then "%".
    auto set = [](engine::ui::Text* t, const char* label, double v, const char* suffix = "") {
        if (t) t->text = std::string(label) + " " + MyString::Suffixation(v) + suffix;
    };
    set(_damage, "ATK", DataCalculation::PlayerDamage());
    set(_health, "HP", DataCalculation::PlayerHealth());
    set(_recovery, "REC", DataCalculation::PlayerHealthRecovery(), "/s");
    set(_speed, "SPD", DataCalculation::PowerUpValue(ItemType::spd));
    set(_critChance, "CRIT", DataCalculation::PowerUpValue(ItemType::crch), "%");
    set(_critPower, "CRIT DMG", DataCalculation::PowerUpValue(ItemType::crpw), "%");
}

void HeroInfo::Switch() {
    // Taken before either view changes, since showingStats reads the stats view's own flag.
    const bool stats = !showingStats();
    if (_statsView) _statsView->SetActive(stats);
    if (_perkView) _perkView->SetActive(!stats);
    // The label names the view that the next press leads to, not the one showing.
    if (_switchLabel) _switchLabel->text = stats ? "PERKS" : "STATS";
    // Comes after SetActive, because Refresh returns early on a hidden object.
    if (stats) Refresh();
}

bool HeroInfo::showingStats() const { return _statsView && _statsView->activeSelf(); }
