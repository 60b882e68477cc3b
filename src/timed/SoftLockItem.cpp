// Lock markers and their texts.
#include "timed/SoftLockItem.h"

#include "balance/DataCalculation.h"
#include "engine/ui/Text.h"

void SoftLockItem::Start() {
    if (_unlockLevel > 0) SetOpenData(_unlockLevel);
}

SoftLockItem* SoftLockItem::TextHolder() {
    // An authored chain that loops back on itself ends where it would repeat.
    SoftLockItem* at = this;
    for (int steps = 0; at->_toolTipe && at->_toolTipe != this && steps < 16; ++steps) at = at->_toolTipe;
    return at;
}

void SoftLockItem::SetOpenData(int locLevel) {
    TextHolder()->SetOpenData("UNLOCK AT " + DataCalculation::LevelToText(locLevel, false));
}

void SoftLockItem::SetOpenQuestData(int questLv) {
    TextHolder()->SetOpenData("UNLOCK AT QUEST " + std::to_string(questLv));
}

void SoftLockItem::SetOpenData(const std::string& level) {
    if (_levelText) _levelText->SetText(level);
}

const std::string& SoftLockItem::text() const {
    static const std::string none;
    return _levelText ? _levelText->text : none;
}
