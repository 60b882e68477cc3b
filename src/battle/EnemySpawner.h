// The standard mode's driver: scroll, four waves of enemies, then the boss against the
// clock; a boss kill raises the level, a defeat sends the hero back to farm until the boss
// is called again. It stands idle while a dungeon or the event runs.
#pragma once

#include <vector>

#include "battle/Enemy.h"
#include "battle/ITarget.h"
#include "engine/Subscription.h"
#include "engine/Behaviour.h"

class BetweenLevelScreen;
class EnemyBase;
class GroundMover;
class LocProgressInfo;
namespace engine {
class SkeletonAnimation;
namespace ui {
class Button;
}
} // namespace engine

class EnemySpawner final : public engine::Behaviour {
public:
    static constexpr int kBossWave = 4;

    EnemyBase* _base = nullptr;
    float _delayBetween = 1;
    std::vector<GroundMover*> _gMover;
    engine::ui::Button* _callBoss = nullptr;
    LocProgressInfo* _locInfo = nullptr;
    engine::SkeletonAnimation* _fightBossAnimation = nullptr; // track "start"
    BetweenLevelScreen* _screen = nullptr;

    int _enemyCounter = 0;
    float _delay = 0;
    int _killCounter = 0;
    bool _isloose = false;
    float _waveTime = 0;
    float _bossDuration = 0;
    int _currentGround = 0;
    bool _isMoveEnemy = false;

    void Start() override;
    void Update() override;

    void ChangeLevel();
    void NewWave();
    void CallBoss();
    void ForcedCallBoss() { CallBoss(); }
    void ReturnLevel();

    // The last enemy spawned, while it lives.
    Enemy* currentEnemy() const { return _currentEnemy.get(); }
    bool lastWasBoss() const { return _lastWasBoss; }
    GroundMover* currentGround() const;
    // The ground index for a level: (L / ChangeLocLevel()) mod the number of grounds.
    int GroundIndex() const;

private:
    void OnEnemyDeath(bool isBoss);
    void OnPlayerDie();
    void HideEnemies();
    void Scroll();
    Enemy* NextOrdinary();
    static bool Standard();

    LiveRef<Enemy> _currentEnemy;
    bool _lastWasBoss = false;
    engine::Subscription _subs;
};
