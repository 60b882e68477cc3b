// Gold rush: one gold enemy flees along a path across the arena; every hit shows its share of
// the level's reward, and the run is won when the enemy's death has played out. The
// countdown runs only while the enemy is in reach.
#pragma once

#include "dungeons/IDunge.h"
#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class EnemyBase;
class GameModeManager;
class GroundMover;
class GoldRushEnemy;
namespace engine::ui {
class Text;
}

class DungeonGoldRush final : public engine::Behaviour, public IDunge {
public:
    bool onTime = false;
    engine::Vec2 _startPoint, _endPoint;
    GroundMover* _arena = nullptr;
    EnemyBase* _enemyBase = nullptr;
    int _timeLife = 30;
    engine::ui::Text* _timerBar = nullptr;
    engine::ui::Text* _countText = nullptr;
    GameModeManager* _modeManager = nullptr;
    double _moneyCount = 0;
    float _curTimeLife = 0;
    float _speed = 0.05f; // the gold enemy's, authored with the dungeon
    float _comebackSpeed = 0.02f;

    void Awake() override { SetTicking(false); }
    void Update() override;
    void StartDungeon() override;

    void AddCoins(double c);
    // The shown coins set to a total, held at the level's reward like AddCoins.
    void SetCoins(double total);
    void OverDunge();
    GoldRushEnemy* goldEnemy() const { return _gold; }

private:
    GoldRushEnemy* _gold = nullptr;
};
