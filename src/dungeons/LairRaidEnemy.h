// A lair-raid enemy: it leaps in and stands its ground, neither approaching nor striking,
// and otherwise lives and dies as an ordinary enemy does (its kill counts and pays).
#pragma once

#include <memory>

#include "battle/IEnemyHandler.h"

class ParticleEffect;

class LairRaidEnemy final : public IEnemyHandler {
public:
    static constexpr float kLeap = 0.35f; // seconds of the leap in
    static constexpr float kStep = 0.1f;  // then a short step forward
    static constexpr float kGuardX = 400; // where it lands, lane by lane a little apart
    static constexpr float kStepX = 30;
    // The enemy's child that carries its hit effect.
    static constexpr const char* kHitEffect = "HitEffect";

    explicit LairRaidEnemy(std::unique_ptr<IEnemyHandler> ordinary) : _ordinary(std::move(ordinary)) {}

    void TakeDamage() override;
    void Death() override { _ordinary->Death(); }
    void Destroy() override { _ordinary->Destroy(); }
    double Health() override { return _ordinary->Health(); }
    void Run(engine::Object* enemyTransform, engine::ui::Sprite* enemySprite, bool isLongShot, bool isBoss) override;
    void TimeOver() override {}
    bool EnemyUpdate(float dt) override;
    void Attack(IBullet*, engine::Vec2) override {}
    std::unique_ptr<IEnemyHandler> Copy() const override;

    ParticleEffect* _hitEffect = nullptr; // found on the enemy when it is sent

private:
    std::unique_ptr<IEnemyHandler> _ordinary;
    engine::Object* _transform = nullptr;
    float _fromX = 0, _toX = 0, _t = 0;
};
