// An event pass level.
#include "ghostevent/GhostBattlePassItem.h"

#include <string>

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostBPRewardItem.h"

namespace ghostevent {

// Shows one pass level. Init stores the index before it reaches the tiles, because SetState,
// called last, reads that index to paint the bar and mark from the saved record. SetComplete
// paints the same reached look without reading the record, and also tells the tiles.
void GhostBattlePassItem::Init(int index, int lvUpCount) {
    _index = index;
    // The points the level needs.
    if (_levelText) _levelText->SetText(std::to_string(SafeMath::Mul(lvUpCount, index)));
    for (GhostBPRewardItem* tile : {_normItem, _premItem, _plusItem})
        if (tile) tile->Init(index, this);
    SetState();
}

void GhostBattlePassItem::SetState() {
    const auto& bp = GameData::gEData()->bpData;
    // Strictly below: with indexComplete at 3, levels 0, 1 and 2 show as reached and level 3 does
    // not. Without a pass record none does.
    const bool complete = bp && _index < bp->indexComplete;
    if (_bar) _bar->SetFill(complete ? 1.0f : 0.0f);
    if (_completeMark) _completeMark->SetActive(complete);
}

void GhostBattlePassItem::SetComplete() {
    if (_bar) _bar->SetFill(1);
    if (_completeMark) _completeMark->SetActive(true);
    for (GhostBPRewardItem* tile : {_normItem, _premItem, _plusItem})
        if (tile) tile->RewardRady();
}

} // namespace ghostevent
