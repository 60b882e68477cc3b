// The mastery detail panel's texts and buttons.
#include "research/MasteryInfo.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/MasteryManager.h"
#include "research/MasteryObject.h"

void MasteryInfo::init() {
    if (_enhanceButton) _enhanceButton->onClick += [this] { Enhance(); };
    if (_openResetButton)
        _openResetButton->onClick += [this] {
            if (_resetConfirm) _resetConfirm->SetActive(true);
        };
    if (_resetButton)
        _resetButton->onClick += [this] {
            manager->Reset();
            if (_resetConfirm) _resetConfirm->SetActive(false);
        };
    // A reset changes the selected mastery's level, so its texts and buttons are built again from
    // the manager.
    manager->resetEvent += [this] { SetData(_selectObj); };
    if (_resetConfirm) _resetConfirm->SetActive(false);
}

int MasteryInfo::selected() const { return _selectObj ? _selectObj->_item : -1; }

void MasteryInfo::SetData(MasteryObject* node) {
    // Enhance and the reset pass the node already selected; it then keeps its frame and only the
    // contents are refreshed.
    if (_selectObj && _selectObj != node) _selectObj->Select(false);
    _selectObj = node;
    // With no node the old texts stay and nothing is selected, so selected() gives -1.
    if (!node) return;
    node->Select(true);
    const MasteryItem& item = node->item();
    const int level = manager->LevelOf(node->_item);
    if (_curObject) _curObject->sprite = node->CheckIsRady() ? item._icon : item._inactiveIcon;
    if (_nameText) _nameText->text = item._mName;
    if (_currentValue) _currentValue->text = item.GetDescription(level, false);
    if (_nextValue) _nextValue->text = item.GetDescription(level, true);
    if (_priceText) _priceText->text = std::to_string(item._price);
    SetInteractable();
}

void MasteryInfo::SetInteractable() {
    const int index = selected();
    if (_pointsText) _pointsText->text = std::to_string(GameData::mastery.skillPoint);
    if (_enhanceButton && index >= 0) {
        // The button is visible while the mastery is unlocked and below its top level; missing
        // skill points only disable it, so the player still sees that a level can be bought.
        _enhanceButton->object()->SetActive(manager->IsReady(index) && !manager->IsFull(index));
        _enhanceButton->interactable = manager->CanEnhance(index);
        if (_enhanceNotification) _enhanceNotification->SetActive(_enhanceButton->interactable);
    }
    if (_openResetButton && manager) {
        // Opening the confirmation takes two things: the highest levelled mastery must not be a
        // stop item, which decides visibility, and the gems must cover the cost, which decides
        // whether it can be pressed.
        _openResetButton->object()->SetActive(manager->CheckResetRady());
        _openResetButton->interactable = GameData::currency.gems >= MasteryManager::kResetGems;
    }
    if (_resetButton) _resetButton->interactable = GameData::currency.gems >= MasteryManager::kResetGems;
}

void MasteryInfo::Enhance() {
    // The panel is rebuilt only after a successful purchase, as a refused one changes no level.
    if (_selectObj && manager->Enhance(_selectObj->_item)) SetData(_selectObj);
}
