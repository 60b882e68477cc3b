// The research detail panel's texts and buttons.
#include "research/ResearchInfo.h"

#include <charconv>

#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/ResearchManager.h"
#include "research/ResearchObject.h"

void ResearchInfo::init() {
    if (_enhanceButton) _enhanceButton->onClick += [this] { StartResearch(); };
    if (_gemButton) _gemButton->onClick += [this] { SkipForGem(); };
    if (_adButton) _adButton->onClick += [this] { _manager->WatchAD(); };
    // When the research status changes, the start button is worked out again without rebuilding
    // the texts.
    _manager->setResearchStatus += [this] { SetEnhanceIntercatable(); };
    SetAdData();
    SetTime();
}

int ResearchInfo::selected() const { return _selectObject ? _selectObject->_item : -1; }

void ResearchInfo::SetData(ResearchObject* node) {
    // The old node is deselected first even if it is the same one, so the selection that follows
    // always wins.
    if (_selectObject) _selectObject->OnSelect(false);
    _selectObject = node;
    if (node) node->OnSelect(true);
    SetUI();
    // Needed on each selection, because the in-research panel shows only on the page of the
    // running research.
    SetTime();
}

void ResearchInfo::SetUI() {
    const int index = selected();
    // With nothing selected the index is -1, which must not reach the list lookup below.
    if (index < 0) return;
    const ResearchItem& item = _manager->_itemBase[static_cast<size_t>(index)];
    const int level = _manager->LevelOf(index);
    if (_rObject) _rObject->sprite = item._icon;
    if (_nameText) _nameText->text = item._name + " " + std::to_string(level) + "/" + std::to_string(item.steps());
    if (_nameText2) _nameText2->text = item._name;
    if (_currentValue) _currentValue->text = item.Description(level);
    if (_nextValue) _nextValue->text = item.Description(level + 1);
    if (_priceText) _priceText->text = std::to_string(_manager->PriceOf(index));
    if (_timeText) _timeText->text = MyString::GetAutoTime(_manager->TimeOf(index));
    SetEnhanceIntercatable();
}

void ResearchInfo::SetEnhanceIntercatable() {
    const int index = selected();
    if (!_enhanceButton || index < 0) return;
    // A negative running() means no research is under way. The button disappears while one runs,
    // whichever it is, and also once the selected research is full.
    const bool shown = !_manager->IsFull(index) && _manager->running() < 0;
    _enhanceButton->object()->SetActive(shown);
    // Visible does not mean usable: CanStart decides whether the button can be pressed, and the
    // marker follows the same answer.
    const bool enabled = _manager->CanStart(index);
    _enhanceButton->interactable = enabled;
    if (_enhanceNotification) _enhanceNotification->SetActive(enabled);
}

void ResearchInfo::StartResearch() {
    // The texts are rebuilt only if the manager accepted the start; a refusal leaves the page as
    // it was.
    if (_manager->StartResearch(selected())) SetUI();
}

void ResearchInfo::SetTime() {
    const int cur = _manager->running();
    // The in-research panel belongs to the running research's page.
    if (_researchedPanel) _researchedPanel->SetActive(cur >= 0 && cur == selected());
    const int left = GameData::researchData.progress;
    if (_timeLeftText) {
        _timeLeftText->object()->SetActive(cur >= 0 && left > 0);
        // A negative remainder is shown as zero time.
        _timeLeftText->text = MyString::GetAutoTime(left > 0 ? left : 0);
    }
    const int price = GetGemPrice();
    if (_gemPriceText) _gemPriceText->text = std::to_string(price);
    // The skip needs a running research with time left as well as the gems, so a step that is
    // already done cannot be paid for.
    if (_gemButton) _gemButton->interactable = cur >= 0 && left > 0 && GameData::currency.gems >= price;
    SetAdData();
}

void ResearchInfo::SkipForGem() { _manager->SkipForGem(); }

int ResearchInfo::GetGemPrice() const { return _manager->GetGemPrice(); }

void ResearchInfo::SetAdData() {
    // Holds the skips still left, not those used, so the text counts down towards 0 and the button
    // is disabled there.
    const int left = GameData::researchData.adCount;
    if (_adButton)
        _adButton->interactable = left > 0 && _manager->running() >= 0 && GameData::researchData.progress > 0;
    if (_adCountText) _adCountText->text = std::to_string(left) + "/" + std::to_string(ResearchManager::kSkipsPerDay);
}

// Rebuilds the texts from the manager's current level and hides the in-research panel directly,
// without going through SetTime.
void ResearchInfo::SetComplete() {
    SetUI();
    if (_researchedPanel) _researchedPanel->SetActive(false);
}
