// Lanes, approach, attack rhythm and the pay of a kill.
#include "battle/StandartEnemyHandler.h"

#include "balance/DataCalculation.h"
#include "battle/IBullet.h"
#include "core/EventManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Random.h"

void StandartEnemyHandler::Death() {
    // The wave driver counts the kill before the coins of it arrive.
    EventManager::EnemyDeath.Raise(_isBoss);
    EventManager::AddCoins(DataCalculation::MoneyPerKill(_isBoss), false);
    EventManager::ShakeCamera.Raise(1.0f);
}

double StandartEnemyHandler::Health() { return DataCalculation::EnemyHealth(_isBoss); }

void StandartEnemyHandler::Run(engine::Object* enemyTransform, engine::ui::Sprite* /*enemySprite*/, bool isLongShot,
                               bool isBoss) {
    _eTransform = enemyTransform;
    _isBoss = isBoss;
    if (isLongShot) _ranged = true;
    _endPosition = _ranged ? longShotPosition : endPosition;
    EventManager::EnemySpawn.Raise(isBoss);
    const int lanes = static_cast<int>(startPosition.size());
    if (isBoss)
        lane = kBossLane;
    else
        lane = engine::Random::Range(0, lanes > 0 ? lanes : 1);
    // Lower lanes draw over higher ones.
    const int order = engine::Random::Range(0, 10) + 10 * lane;
    // An authored template with fewer lanes than the boss lane keeps the boss on the last one.
    const int at = lanes == 0 ? -1 : (lane < lanes ? lane : lanes - 1);
    const engine::Vec2 laneStart = at < 0 ? engine::Vec2{} : startPosition[static_cast<size_t>(at)];
    const float startX = lanes == 0 ? 0 : startPosition.front().x;
    if (_eTransform) {
        _eTransform->sortingOrder = order;
        _eTransform->localPosition = {startX, laneStart.y};
    }
    _runProgress = 0;
    // Every approach starts ready to strike: the first attack comes on arrival.
    _delay = 0;
}

bool StandartEnemyHandler::EnemyUpdate(float dt) {
    _delay -= dt;
    if (_runProgress < 1) {
        _runProgress += dt * speed;
        if (_eTransform && !startPosition.empty()) {
            const float p = _runProgress < 0 ? 0 : (_runProgress > 1 ? 1 : _runProgress);
            const float startX = startPosition.front().x;
            _eTransform->localPosition.x = startX + (_endPosition.x - startX) * p;
        }
        if (_runProgress < 1) return false;
    }
    if (_delay <= 0) {
        _delay = attackDelay;
        return true;
    }
    return false;
}

void StandartEnemyHandler::Attack(IBullet* bullet, engine::Vec2 shooting) {
    if (!target && playerPositon)
        if (auto* t = playerPositon->GetComponent<ITarget>()) target = t;
    ITarget* hero = target.get();
    if (!hero) return;
    const double damage = DataCalculation::EnemyDamage(_isBoss);
    if (bullet)
        bullet->Shot(damage, shooting, hero->GetPosition(), hero);
    else
        hero->TakeDamage(damage);
}

std::unique_ptr<IEnemyHandler> StandartEnemyHandler::Copy() const {
    auto copy = std::make_unique<StandartEnemyHandler>(*this);
    copy->_eTransform = nullptr;
    copy->_runProgress = 1;
    return copy;
}
