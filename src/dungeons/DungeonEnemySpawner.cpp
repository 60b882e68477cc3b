// Dungeon waves: one enemy at a time, or a column of ordinary enemies with the boss last.
#include "dungeons/DungeonEnemySpawner.h"

#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/GroundMover.h"
#include "core/EventManager.h"
#include "core/GameData.h"

// Waves run in a loop tied to the arena's scrolling. SetData prepares the roster and starts the
// arena; when it stops, OverDash calls Spawn, and the last death of the wave scrolls the arena on.
// Several entry points check the game mode first, since enemy deaths are announced for other modes
// too.
bool DungeonEnemySpawner::InMode() const { return GameData::gameMode == _mode; }

void DungeonEnemySpawner::Awake() {
    _subs.Add(EventManager::EnemyDeath, [this](bool) { OnEnemyDeath(); });
    _subs.Add(EventManager::ChangeGameMode, [this] { CancelSpawns(); });
}

void DungeonEnemySpawner::CancelSpawns() {
    for (engine::Scheduler::Id id : _tasks) engine::Scheduler::Cancel(id);
    _tasks.clear();
}

void DungeonEnemySpawner::SetData(int count, GroundMover* arena, IDunge* /*dunge*/) {
    CancelSpawns();
    _arena = arena;
    _waveCount = count;
    _enemies.clear();
    _currentEnemy.reset();
    if (_enemyBase) {
        _enemyBase->CreateBase();
        _enemies = _enemyBase->_enemies;
        // Handlers are assigned after CreateBase, to ordinary enemies and bosses alike.
        if (_handlerFor) {
            for (Enemy* e : _enemyBase->_enemies) e->handler = _handlerFor(*e);
            for (Enemy* b : _enemyBase->_bosses) b->handler = _handlerFor(*b);
        }
    }
    if (!_enemies.empty()) _currentEnemy = _enemies[static_cast<size_t>(count) % _enemies.size()];
    if (_arena) {
        // Old listeners are dropped so repeated runs do not stack OverDash calls, and the new one
        // is in place before Move.
        _arena->finishEvent.Clear();
        _arena->finishEvent += [this] { OverDash(); };
        _arena->Move();
    } else {
        OverDash();
    }
}

void DungeonEnemySpawner::OverDash() {
    Enemy* current = _currentEnemy.get();
    // An enemy still on screen means the wave is not over, so no second one is sent.
    if (!InMode() || !current || current->shown()) return;
    Spawn();
}

void DungeonEnemySpawner::Send(Enemy* e) {
    if (!e || !InMode()) return;
    _currentEnemy = e;
    e->Action();
}

void DungeonEnemySpawner::Spawn() {
    CancelSpawns();
    // Counts the boss as well, since every death in this mode lowers it.
    _ccntInwiWave = _countInWave;
    if (!_enemyBase) return;
    const std::vector<Enemy*>& roster = _enemyBase->_enemies;
    if (_countInWave <= 1) {
        if (roster.empty()) return;
        Send(roster[static_cast<size_t>(_waveCount) % roster.size()]);
        return;
    }
    // One timed column: the ordinary enemies 0.2 s apart, then the boss 2 s after the last.
    float at = 0;
    for (int i = 0; i < _countInWave - 1; ++i) {
        // With _countInWave 5, four enemies come at 0.2, 0.4, 0.6 and 0.8 s and the boss at 2.8 s.
        at += kBetween;
        if (roster.empty()) break;
        LiveRef<Enemy> e = roster[static_cast<size_t>(i) % roster.size()];
        _tasks.push_back(engine::Scheduler::After(at, engine::TimeKind::scaled, [this, e] { Send(e.get()); }));
    }
    at += kBossDelay;
    // The boss is looked up when the task fires, not when it is scheduled.
    _tasks.push_back(engine::Scheduler::After(at, engine::TimeKind::scaled, [this] { Send(_enemyBase->boss()); }));
}

void DungeonEnemySpawner::OnEnemyDeath() {
    if (!InMode()) return;
    _ccntInwiWave -= 1;
    if (_ccntInwiWave > 0 || !_arena) return;
    // Done before Move, because the end of that scroll leads to the next Spawn.
    if (_enemyBase) _enemyBase->SetRandom();
    _arena->Move();
    EventManager::WaveComplete.Raise();
}
