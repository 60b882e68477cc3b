// The autoplay policy.
#include "autoplay/Autoplayer.h"

#include "autoplay/BonusAutoplay.h"
#include "autoplay/HeroAutoplay.h"
#include "autoplay/IdleAutoplay.h"
#include "autoplay/MineAutoplay.h"
#include "autoplay/RelicAutoplay.h"
#include "autoplay/ResearchAutoplay.h"
#include "battle/LostManager.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "dungeons/DungeHandler.h"
#include "dungeons/DungeonStats.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "growth/PowerUpItem.h"
#include "ui/MultiCloser.h"

bool Autoplayer::Press(engine::ui::Button* b) {
    if (!b || !b->object()->activeInHierarchy() || !b->interactable) return false;
    ++presses;
    return b->Click();
}

double Autoplayer::Dps() {
    using powerup::ItemType;
    const double crit = DataCalculation::PowerUpValue(ItemType::crch) / 100.0;
    const double critPower = DataCalculation::PowerUpValue(ItemType::crpw) / 100.0;
    const double extraShots =
        (DataCalculation::PowerUpValue(ItemType::dbs) + DataCalculation::PowerUpValue(ItemType::tps)) / 100.0;
    const double perShot = DataCalculation::PlayerDamage() * (1 + crit * (critPower - 1)) * (1 + extraShots);
    return perShot * DataCalculation::PlayerHitPerSeconds();
}

bool Autoplayer::CanLikelyWin() {
    // Walking in and the first shots take a few seconds of the limit: keep a margin.
    const double time = DataCalculation::BossLifeTime() * 0.6;
    return Dps() * time >= DataCalculation::EnemyHealth(true);
}

bool Autoplayer::CanLikelyWinDungeon(int index, int level) const {
    if (index < 0 || index >= static_cast<int>(_dungeonAssets.size())) return false;
    const DungeonAsset& a = _dungeonAssets[static_cast<size_t>(index)];
    static constexpr EnumData::GameMode kModes[] = {EnumData::GameMode::goldRush, EnumData::GameMode::bossRush,
                                                    EnumData::GameMode::lairRaid};
    // The formulas read the mode and level being played: look at them as the run would.
    const EnumData::GameMode mode = GameData::gameMode;
    const int dungeLevel = GameData::currentDungeLevel;
    GameData::gameMode = kModes[index];
    GameData::currentDungeLevel = level;
    double health = DataCalculation::EnemyHealth(false);
    if (index == 1) health *= a._count;
    if (index == 2) health = a._count * ((a._countInWave - 1) * health + DataCalculation::EnemyHealth(true));
    const double hit = DataCalculation::EnemyDamage(true);
    GameData::gameMode = mode;
    GameData::currentDungeLevel = dungeLevel;
    // Scrolls and walking in take their share of the time; boss rush enemies strike back.
    const bool survives = index != 1 || DataCalculation::PlayerHealth() >= 4 * hit;
    return survives && Dps() * a._timeLife * 0.5 >= health;
}

void Autoplayer::ThinkDungeons() {
    // The estimates are not free: a look every few seconds is soon enough for a daily key.
    if (!_dungeons || _dungeons->running() || _dungeonWait > 0) return;
    _dungeonWait = _dungeonsEvery;
    if (GameData::gameMode != EnumData::GameMode::standart) return;
    // The run that just ended: two defeats at one level wait for the hero to grow.
    if (_runIndex >= 0) {
        const size_t i = static_cast<size_t>(_runIndex);
        if (DungeonStats::wins[i] > _winsBefore) {
            _defeats[i] = 0;
        } else {
            _defeats[i] = _defeatLevel[i] == _runLevel ? _defeats[i] + 1 : 1;
            _defeatLevel[i] = _runLevel;
            if (_defeats[i] >= 2) _powerAtBlock[i] = DataCalculation::TotalPower();
        }
        _runIndex = -1;
        Press(_dungeonRewardClose);
        Press(_dungeonPanelClose);
    }
    for (int i = 0; i < static_cast<int>(_dungeonEnter.size()) && i < 3; ++i) {
        if (i >= static_cast<int>(GameData::dungeData.size())) break;
        const DungeData& e = GameData::dungeData[static_cast<size_t>(i)];
        if (e.keys <= 0 && e.adCount <= 0) continue;
        const size_t s = static_cast<size_t>(i);
        if (_defeats[s] >= 2 && _defeatLevel[s] == e.level && DataCalculation::TotalPower() < _powerAtBlock[s] * 1.2)
            continue;
        if (!CanLikelyWinDungeon(i, e.level)) continue;
        if (_dungeonTab && !_dungeonTab->object()->activeInHierarchy()) return; // not open yet
        if (_dungeonTab && !_dungeonTab->isOpen()) {
            ++presses;
            _dungeonTab->Click();
        }
        if (!Press(_dungeonEnter[s])) continue;
        _runIndex = i;
        _runLevel = e.level;
        _winsBefore = DungeonStats::wins[s];
        // With no key left the start button shows the placement, which then starts the run.
        if (Press(_dungeonStart) && _dungeons->running()) {
            ++dungeonRuns;
        } else {
            _runIndex = -1;
            Press(_dungeonPanelClose);
        }
        return;
    }
}

void Autoplayer::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    if (_callBossButton && _callBossButton->object()->activeInHierarchy())
        _farming += dt;
    else
        _farming = 0;
    _wait -= dt;
    _dungeonWait -= dt;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

void Autoplayer::Think() {
    Press(_lostCloseButton); // shown two seconds after a defeat
    ThinkDungeons();
    if (GameData::boost.speedBoost <= 0) {
        if (!Press(_speedFreeButton)) Press(_speedButton);
    }
    for (engine::ui::Button* b : _blessingFreeButtons)
        if (Press(b)) break; // one free blessing, the rest renew on their own
    _summon.Think(_thinkEvery, [this](engine::ui::Button* b) { return Press(b); });
    _skills.Think([this](engine::ui::Button* b) { return Press(b); });

    // The market must be on screen to press its buttons: open its tab like a person would.
    if (_powerTab && !_rows.empty() && _rows.front()->_buyBtn &&
        !_rows.front()->_buyBtn->object()->activeInHierarchy()) {
        if (!_powerTab->isOpen()) {
            ++presses;
            _powerTab->Click();
        }
    }
    for (int i = 0; i < _buysPerLook; ++i) {
        PowerUpItem* best = nullptr;
        for (PowerUpItem* row : _rows)
            if (row->_buyBtn && row->_buyBtn->interactable && (!best || row->price() < best->price())) best = row;
        if (!best) break;
        const double price = best->price();
        if (!Press(best->_buyBtn)) break;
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
        if (Press(_callBossButton)) ++bossCalls;
    }
}

namespace autoplay {
scene::MainSceneExtension MainSceneSteps() {
    return [](std::vector<engine::SceneManager::Step>& steps, const std::shared_ptr<const scene::MainRefs>& refs) {
        steps.push_back([shared = refs](engine::Object& root) {
            auto* player = root.Find("Managers")->CreateChild("Autoplayer")->AddComponent<Autoplayer>();
            player->_rows = shared->growth.rows;
            player->_speedButton = shared->growth.speedButton;
            player->_speedFreeButton = shared->growth.speedFreeButton;
            player->_blessingFreeButtons = shared->growth.blessingFreeButtons;
            player->_callBossButton = shared->battle.callBoss;
            if (shared->battle.lostManager) player->_lostCloseButton = shared->battle.lostManager->_closeButton;
            player->_powerTab = shared->powerTab;
            player->_dungeons = shared->dungeons.handler;
            player->_dungeonEnter = shared->dungeons.enterButtons;
            player->_dungeonAssets = shared->dungeons.assets;
            player->_dungeonStart = shared->dungeons.startButton;
            player->_dungeonPanelClose = shared->dungeons.panelClose;
            player->_dungeonRewardClose = shared->dungeons.rewardClose;
            player->_dungeonTab = shared->dungeonTab;
            root.Find("Managers")->CreateChild("ResearchAutoplayer")->AddComponent<ResearchAutoplay>()->_refs =
                shared->research;
            AddMineAutoplay(*root.Find("Managers"), shared->mine);
            AddBonusAutoplay(*root.Find("Managers"), shared->roulette, shared->boxes, shared->screen.backdrop);
            AddRelicAutoplay(*root.Find("Managers"), shared->relics, shared->summon.summonTab);
            player->_summon._refs = shared->summon;
            AddHeroAutoplay(*root.Find("Managers"), shared->heroes.manager, shared->screen.panels[2].tab);
            player->_skills._refs = shared->skills;
            player->_skills._enemies = shared->battle.enemyBase;
            auto* idle = root.Find("Managers")->CreateChild("IdleAutoplayer")->AddComponent<IdleAutoplay>();
            idle->_idle = shared->idle;
            idle->_shop = shared->shop;
            idle->_shopTab = shared->screen.panels[5].tab;
        });
    };
}
} // namespace autoplay
