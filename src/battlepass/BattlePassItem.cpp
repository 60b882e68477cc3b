// A pass level.
#include "battlepass/BattlePassItem.h"

#include "battlepass/BPRewardItem.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Draws one level from the save and passes its index to both tiles, which look up their own flags.
// Init must run before SetComplete, which BattlePassHandler calls when points complete the level
// during play.
void BattlePassItem::Init(int index) {
    _index = index;
    if (_levelText) _levelText->SetText(std::to_string(index + 1));
    if (_normItem) _normItem->Init(index, this);
    if (_premItem) _premItem->Init(index, this);
    const bool complete = GameData::bpData && index < GameData::bpData->indexComplete;
    if (_bar) _bar->SetFill(complete ? 1.0f : 0.0f);
    if (_completeMark) _completeMark->SetActive(complete);
}

void BattlePassItem::SetComplete() {
    if (_bar) _bar->SetFill(1);
    if (_completeMark) _completeMark->SetActive(true);
    // A tile already received ignores this call.
    if (_normItem) _normItem->RewardRady();
    if (_premItem) _premItem->RewardRady();
}
