// The gold rush run.
#include "dungeons/DungeonGoldRush.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/GameModeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "dungeons/GoldRushEnemy.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

// Resets a gold rush run, counts its time down and raises its end. StartDungeon gives the boss a
// GoldRushEnemy handler and starts ticking; Update then takes time off only while onTime is set,
// and the clock reaching zero is a defeat. OverDunge is the winning end. Both ends stop the
// ticking before they raise the event.
void DungeonGoldRush::StartDungeon() {
    if (_modeManager) _modeManager->GoldRushMode();
    _curTimeLife = static_cast<float>(_timeLife);
    onTime = false;
    if (_timerBar) _timerBar->SetText(MyString::GetMS(_curTimeLife));
    _moneyCount = 0;
    if (_countText) _countText->SetText("0");
    _gold = nullptr;
    if (_enemyBase) {
        _enemyBase->CreateBase();
        if (Enemy* boss = _enemyBase->boss()) {
            auto handler = std::make_unique<GoldRushEnemy>();
            handler->_speed = _speed;
            handler->_comebackSpeed = _comebackSpeed;
            // The boss owns the handler and _gold only points at it; moving the unique_ptr leaves
            // that address valid.
            _gold = handler.get();
            boss->handler = std::move(handler);
            _gold->StartRush(*boss, _startPoint, _endPoint, _arena, this);
        }
    }
    SetTicking(true);
}

void DungeonGoldRush::Update() {
    if (GameData::gameMode != EnumData::GameMode::goldRush || _curTimeLife <= 0) {
        SetTicking(false);
        return;
    }
    if (!onTime) return;
    _curTimeLife -= engine::Time::deltaTime;
    // The last frame can overshoot: 0.01 s left less 0.02 s gives -0.01, shown as 0.
    if (_timerBar) _timerBar->SetText(MyString::GetMS(_curTimeLife > 0 ? _curTimeLife : 0));
    if (_curTimeLife <= 0) {
        SetTicking(false);
        RaiseOver(false, true);
    }
}

void DungeonGoldRush::SetCoins(double total) {
    // With a reward of 100 and 95 shown, adding 10 asks for 105 and keeps 100.
    _moneyCount = std::min(DataCalculation::OverDungeReward(EnumData::DungeonType::goldRush), total);
    if (_countText) _countText->SetText(MyString::Suffixation(_moneyCount));
}

void DungeonGoldRush::AddCoins(double c) { SetCoins(_moneyCount + c); }

void DungeonGoldRush::OverDunge() {
    // Once the mode has changed, a late call raises neither the win nor the quest.
    if (GameData::gameMode != EnumData::GameMode::goldRush) return;
    SetTicking(false);
    RaiseOver(true);
    EventManager::QuestEvent.Raise(EnumData::BpQestType::goldRush);
}
