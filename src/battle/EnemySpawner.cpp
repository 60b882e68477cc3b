// Waves, boss, level advance and the consequences of a defeat.
#include "battle/EnemySpawner.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "battle/BetweenLevelScreen.h"
#include "battle/EnemyBase.h"
#include "battle/GroundMover.h"
#include "battle/LocProgressInfo.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "core/Sounds.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace {
void Cue(std::string_view cue) {
    if (Sounds::chooseSound) Sounds::chooseSound->Play(cue);
}
} // namespace

bool EnemySpawner::Standard() { return GameData::gameMode == EnumData::GameMode::standart; }

// The saved wave and level are brought into range before anything reads them, since ChangeLevel at
// the end picks the pool and the ground from the level.
void EnemySpawner::Start() {
    // A damaged save must not send the driver past its stages: waves run 0..4, levels from 0.
    GameData::level.wave = std::clamp(GameData::level.wave, 0, kBossWave);
    GameData::level.level = std::max(0, GameData::level.level);
    _subs.Add(EventManager::EnemyDeath, [this](bool isBoss) { OnEnemyDeath(isBoss); });
    _subs.Add(EventManager::PlayerDie, [this] { OnPlayerDie(); });
    _subs.Add(EventManager::ChangeGameMode, [this] { ChangeLevel(); });
    if (_callBoss) _callBoss->onClick += [this] { CallBoss(); };
    if (_fightBossAnimation)
        _fightBossAnimation->onComplete += [this](const std::string&) {
            if (_fightBossAnimation->object()) _fightBossAnimation->object()->SetActive(false);
        };
    // A full counter tells Update that the wave is already sent, so nothing spawns during the
    // first scroll. It must be set before ChangeLevel, which without a ground calls NewWave at
    // once and needs its zero to stand.
    _enemyCounter = DataCalculation::EnemyCount();
    ChangeLevel();
}

// With 10 levels per location and 3 grounds, level 27 gives 27 / 10 = 2 and so ground 2, while
// level 30 gives 3 mod 3 = 0 and starts over.
int EnemySpawner::GroundIndex() const {
    const int count = static_cast<int>(_gMover.size());
    if (count == 0) return 0;
    const int per = std::max(1, DataCalculation::ChangeLocLevel());
    return (std::max(0, GameData::level.level) / per) % count;
}

GroundMover* EnemySpawner::currentGround() const {
    if (_gMover.empty()) return nullptr;
    return _gMover[static_cast<size_t>(std::clamp(_currentGround, 0, static_cast<int>(_gMover.size()) - 1))];
}

// Reads the pool's lists directly and only when built, because enemies() would build a whole pool
// just to hide it.
void EnemySpawner::HideEnemies() {
    if (!_base || !_base->built()) return;
    for (Enemy* e : _base->_enemies) e->Hide();
    for (Enemy* b : _base->_bosses) b->Hide();
}

// The next wave waits for the ground's finishEvent, which ChangeLevel ties to NewWave.
void EnemySpawner::Scroll() {
    if (GroundMover* g = currentGround())
        g->Move();
    else
        NewWave(); // no ground to scroll: the next wave comes at once
}

// Also runs on every change of game mode. Leaving the standard battle only hides the enemies and
// the button; coming back rebuilds the pool, picks the ground and scrolls into a new wave.
void EnemySpawner::ChangeLevel() {
    HideEnemies();
    // The call-boss button belongs to the standard battle: a dungeon run hides it, and the
    // return shows it again to a player who still has the boss to call.
    if (_callBoss && _callBoss->object()) _callBoss->object()->SetActive(Standard() && _isloose);
    if (!Standard()) return;
    if (_base) _base->CreateBase();
    for (GroundMover* g : _gMover) {
        if (!g) continue;
        g->object()->SetActive(false);
        // The old listeners are cleared before one is added to the current ground. Otherwise each
        // level change would add another, and one scroll would start several waves.
        g->finishEvent.Clear();
    }
    _currentGround = GroundIndex();
    if (GroundMover* g = currentGround()) {
        g->object()->SetActive(true);
        g->finishEvent += [this] { NewWave(); };
    }
    Scroll();
}

// The only place that turns spawning on. It zeroes both counters together, since the wave ends
// when the kills match the number sent.
void EnemySpawner::NewWave() {
    _killCounter = 0;
    _enemyCounter = 0;
    if (_base) _base->SetRandom();
    _isMoveEnemy = true;
}

// Null means "not yet". Update then leaves its counters alone and asks again next frame. With a
// pool of 3, the fifth enemy (counter 4) is entry 4 mod 3 = 1, and it is sent once its earlier
// fight is over.
Enemy* EnemySpawner::NextOrdinary() {
    if (!_base) return nullptr;
    const std::vector<Enemy*>& pool = _base->enemies();
    if (pool.empty()) return nullptr;
    // A pool smaller than the wave reuses its enemies; one still fighting is waited for.
    Enemy* e = pool[static_cast<size_t>(_enemyCounter) % pool.size()];
    return e->shown() ? nullptr : e;
}

// The spawn delay and the boss clock run on game time, while the wave time for analytics runs on
// real time.
void EnemySpawner::Update() {
    if (!Standard()) return;
    const float dt = engine::Time::deltaTime;
    _bossDuration += dt;
    _delay -= dt;
    if (_delay <= 0) {
        if (_enemyCounter >= DataCalculation::EnemyCount()) {
            _isMoveEnemy = false;
        } else if (_isMoveEnemy) {
            Enemy* next = nullptr;
            // After a defeat _isloose keeps the boss away, and the boss wave is filled with
            // ordinary enemies until the player calls the boss.
            const bool boss = GameData::level.wave == kBossWave && !_isloose;
            if (boss) {
                next = _base ? _base->boss() : nullptr;
                if (next) {
                    // The boss clock starts at the spawn, so the time left is always BossLifeTime
                    // less this value.
                    _bossDuration = 0;
                    GameAnalitic::PlayerSate("Boss_Spawn");
                    EventManager::BossArrived.Raise();
                    _isMoveEnemy = false; // the boss comes alone
                }
            } else {
                next = NextOrdinary();
            }
            if (next) {
                _currentEnemy = next;
                // OnPlayerDie reads this to tell a lost boss fight from a lost wave.
                _lastWasBoss = boss;
                next->Action();
                _delay = _delayBetween;
                _enemyCounter += 1;
            }
        }
    }
    _waveTime += engine::Time::unscaledDeltaTime;
}

void EnemySpawner::OnEnemyDeath(bool isBoss) {
    if (!Standard()) return;
    Level& lv = GameData::level;
    if (!isBoss) {
        _killCounter += 1;
        // The exact match ends the wave once; a kill beyond the count does not end it again.
        if (_killCounter != DataCalculation::EnemyCount()) return;
        // Waves go 0, 1, 2, 3, 4 and then stay at 4, so a player farming after a defeat repeats
        // the last wave without gaining a level.
        lv.wave = lv.wave >= 3 ? kBossWave : lv.wave + 1;
        Scroll();
        EventManager::WaveComplete.Raise();
        if (lv.wave == kBossWave && !_isloose) {
            if (_fightBossAnimation) {
                _fightBossAnimation->object()->SetActive(true);
                _fightBossAnimation->Play("start", false);
            }
            Cue("bossFIght");
        }
        return;
    }
    if (_screen) _screen->Show(true);
    _isloose = false;
    lv.wave = 0;
    lv.level = SafeMath::Add(lv.level, 1);
    // The wave time is reported before it is zeroed below, so it covers the time since the last
    // boss kill.
    GameAnalitic::WaveComplete(static_cast<int>(_waveTime));
    GameAnalitic::BossState("Complete", static_cast<float>(DataCalculation::BossLifeTime()) - _bossDuration, 0);
    GameAnalitic::PlayerSate("Level_Complete");
    Cue("bossKolosFinish");
    _waveTime = 0;
    EventManager::WaveComplete.Raise();
    // With 10 levels per location, going from 9 to 10 changes the location, while 10 to 11 only
    // scrolls on. ChangeLevel scrolls by itself, so just one of the two may run.
    if (lv.level % std::max(1, DataCalculation::ChangeLocLevel()) == 0)
        ChangeLevel();
    else
        Scroll();
    if (_screen) _screen->Show(false);
}

void EnemySpawner::OnPlayerDie() {
    if (!Standard()) return;
    Level& lv = GameData::level;
    if (_lastWasBoss) {
        Enemy* boss = _currentEnemy.get();
        // The boss may already be gone, and then its health is reported as 0.
        const double health = boss ? boss->health() : 0;
        const float left = static_cast<float>(DataCalculation::BossLifeTime()) - _bossDuration;
        // The boss timer is the judge of whether time remained.
        const bool timeRemained = !(_locInfo && _locInfo->timedOut()) && left > 0;
        if (timeRemained) {
            GameAnalitic::BossState("Hero_Die", left, health);
            GameAnalitic::PlayerSate("Boss_Time_Over");
        } else {
            GameAnalitic::BossState("Time_Over", 0, health);
        }
    } else {
        // A defeat in an ordinary wave costs a level: dying in wave 2 of level 7 leaves the player
        // in wave 4 of level 6, and level 0 stays 0. A defeat by the boss keeps both wave and
        // level.
        lv.wave = kBossWave;
        lv.level = std::max(SafeMath::Sub(lv.level, 1), 0);
        if (_locInfo) _locInfo->SetLevelData();
    }
    _isloose = true;
    if (_callBoss && _callBoss->object()) _callBoss->object()->SetActive(true);
    HideEnemies();
    Scroll();
}

void EnemySpawner::CallBoss() {
    if (!Standard()) return; // the button waits for the standard battle to return
    if (_callBoss && _callBoss->object()) _callBoss->object()->SetActive(false);
    _isloose = false;
    // Spawning stops until the scroll ends in NewWave. With the wave and _isloose set as they are
    // here, Update could otherwise send the boss while the ground is still moving.
    _isMoveEnemy = false;
    GameData::level.wave = kBossWave;
    HideEnemies();
    Scroll();
}

// Clears the field and stops spawning without scrolling, so nothing comes until NewWave runs
// again. The zero delay lets that wave's first enemy come at once.
void EnemySpawner::ReturnLevel() {
    HideEnemies();
    _isMoveEnemy = false;
    _delay = 0;
}
