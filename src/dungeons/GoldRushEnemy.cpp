// The gold enemy's flight, the coins its hits show, and its death.
#include "dungeons/GoldRushEnemy.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "battle/Enemy.h"
#include "battle/GroundMover.h"
#include "core/GameData.h"
#include "dungeons/DungeonGoldRush.h"
#include "engine/Animation.h"
#include "engine/Object.h"

// Moves one enemy between two points by a path fraction that EnemyUpdate raises in flight and
// lowers while the ground scrolls. The arena's finish event calls SetMove, which starts the flight
// and the dungeon's clock; reaching the end point stops both and scrolls the arena again. Hits
// turn lost health into shown coins, and death ends the run through OverDunge. Run supplies the
// transform and animation that the other steps use.
void GoldRushEnemy::StartRush(Enemy& enemy, engine::Vec2 startPos, engine::Vec2 endPos, GroundMover* arena,
                              DungeonGoldRush* dunge) {
    _enemy = &enemy;
    _startPosition = startPos;
    _endPosition = endPos;
    _arena = arena;
    _dunge = dunge;
    _isDied = false;
    _movePos = 1;
    _onMove = false;
    // Shows the enemy at full health; health and the bar read EnemyHealth as below.
    enemy.Action();
    _maxHealth = DataCalculation::EnemyHealth(false);
    _reward = DataCalculation::OverDungeReward(EnumData::DungeonType::goldRush);
    Place();
    if (_animation) {
        // The flag outlives a run, so a repeated rush does not subscribe a second time.
        if (!_listening) {
            _listening = true;
            _animation->onComplete += [this](const std::string& track) { OnAnimationComplete(track); };
        }
        _animation->Play("dash", true);
    }
    GameData::currentDungeWave = 0;
    if (_arena) {
        // Drops the handler of an earlier rush, so one finish calls SetMove once.
        _arena->finishEvent.Clear();
        _arena->finishEvent += [this] { SetMove(); };
        _arena->Move();
    } else {
        SetMove();
    }
}

void GoldRushEnemy::Run(engine::Object* enemyTransform, engine::ui::Sprite*, bool, bool) {
    _transform = enemyTransform;
    _animation = enemyTransform ? enemyTransform->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void GoldRushEnemy::SetMove() {
    // The scroll may finish after the kill; a dead enemy must not restart the clock.
    if (_isDied) return;
    _onMove = true;
    if (_dunge) _dunge->onTime = true;
}

void GoldRushEnemy::Place() {
    if (!_transform) return;
    const float p = std::clamp(_movePos, 0.0f, 1.0f);
    _transform->localPosition = _startPosition + (_endPosition - _startPosition) * p;
}

bool GoldRushEnemy::EnemyUpdate(float dt) {
    if (_isDied) return false;
    if (_onMove) {
        // At 0.05 per second, a flight from 0.9 reaches 1 in two seconds.
        _movePos += dt * _speed;
        if (_movePos >= 1) {
            // Out of reach: the ground scrolls after it, and the clock waits meanwhile.
            _onMove = false;
            if (_dunge) _dunge->onTime = false;
            if (_arena) _arena->Move();
        }
    } else {
        // The fraction may fall below 0 here; Place clamps only the position it draws.
        _movePos -= dt * _comebackSpeed;
    }
    Place();
    return false;
}

void GoldRushEnemy::TakeDamage() {
    if (!_enemy || !_dunge) return;
    // The hits so far are worth their share of the full reward: what health has been lost.
    const double full = _maxHealth > 0 ? _maxHealth : 1;
    // Health below 0 counts as 0, so overkill earns nothing extra. With 200 full, 50 left and a
    // reward of 1000, the coins are 150 / 200 * 1000 = 750.
    const double lost = std::max(0.0, full - std::max(0.0, _enemy->health()));
    _dunge->SetCoins(lost / full * _reward);
}

void GoldRushEnemy::Death() {
    _isDied = true;
    if (_arena) _arena->StopMove();
    if (_animation)
        _animation->Play("death", false);
    else
        OverDunge();
}

void GoldRushEnemy::OnAnimationComplete(const std::string& track) {
    if (track == "death" || _isDied) {
        OverDunge();
        return;
    }
    if (_animation) _animation->Play("dash", true);
}

void GoldRushEnemy::OverDunge() {
    DungeonGoldRush* d = _dunge;
    _dunge = nullptr; // one win per run
    if (d) d->OverDunge();
}

double GoldRushEnemy::Health() { return DataCalculation::EnemyHealth(false); }

// Copies only the tuned speeds; the run's state and pointers start fresh.
std::unique_ptr<IEnemyHandler> GoldRushEnemy::Copy() const {
    auto copy = std::make_unique<GoldRushEnemy>();
    copy->_speed = _speed;
    copy->_comebackSpeed = _comebackSpeed;
    return copy;
}
