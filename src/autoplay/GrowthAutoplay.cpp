// The autoplay policy for the market, the boosts and the boss.
#include "autoplay/GrowthAutoplay.h"

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "growth/PowerUpItem.h"
#include "growth/PowerUpMarket.h"
#include "ui/MultiCloser.h"

double GrowthAutoplay::Dps() {
    using powerup::ItemType;
    const double crit = DataCalculation::PowerUpValue(ItemType::crch) / 100.0;
    const double critPower = DataCalculation::PowerUpValue(ItemType::crpw) / 100.0;
    const double extraShots =
        (DataCalculation::PowerUpValue(ItemType::dbs) + DataCalculation::PowerUpValue(ItemType::tps)) / 100.0;
    const double perShot = DataCalculation::PlayerDamage() * (1 + crit * (critPower - 1)) * (1 + extraShots);
    return perShot * DataCalculation::PlayerHitPerSeconds();
}

bool GrowthAutoplay::CanLikelyWin() {
    // Walking in and the first shots take a few seconds of the limit: keep a margin.
    const double time = DataCalculation::BossLifeTime() * 0.6;
    return Dps() * time >= DataCalculation::EnemyHealth(true);
}

void GrowthAutoplay::Tick(float dt) {
    if (_callBossButton && _callBossButton->object()->activeInHierarchy())
        _farming += dt;
    else
        _farming = 0;
}

void GrowthAutoplay::KeepBoosts(const Press& press) {
    if (GameData::boost.speedBoost <= 0) {
        if (!press(_speedFreeButton)) press(_speedButton);
    }
    for (engine::ui::Button* b : _blessingFreeButtons)
        if (press(b)) break; // one free blessing, the rest renew on their own
}

void GrowthAutoplay::Spend(const Press& press, const Click& click) {
    // The market must be on screen to press its buttons: open its tab like a person would.
    if (_powerTab && !_rows.empty() && _rows.front()->_buyBtn &&
        !_rows.front()->_buyBtn->object()->activeInHierarchy()) {
        if (!_powerTab->isOpen()) click(_powerTab);
    }
    // The policy weighs single levels: a saved x10 or MAX goes back to x1 first.
    if (_buyOne && PowerUpMarket::amount() != BuyAmount::x1) press(_buyOne);
    for (int i = 0; i < _buysPerLook; ++i) {
        PowerUpItem* best = nullptr;
        for (PowerUpItem* row : _rows)
            if (row->_buyBtn && row->_buyBtn->interactable && (!best || row->price() < best->price())) best = row;
        if (!best) break;
        const double price = best->price();
        if (!press(best->_buyBtn)) break;
        ++powerUpsBought;
        coinsSpent += price;
    }

    // After a loss the hero farms; call the boss when it can likely win and has grown a
    // fifth since the loss (the estimate ignores the boss's hits), or after a long farm in
    // any case so that a bad estimate never stalls the run.
    const bool farming = _callBossButton && _callBossButton->object()->activeInHierarchy();
    if (farming && !_wasFarming) _powerAtLoss = DataCalculation::TotalPower();
    _wasFarming = farming;
    const bool grown = DataCalculation::TotalPower() >= _powerAtLoss * 1.2;
    if (farming && ((CanLikelyWin() && grown) || _farming > 240)) {
        if (press(_callBossButton)) ++bossCalls;
    }
}
