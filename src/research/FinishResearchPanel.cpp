// The finished-research pop-up.
#include "research/FinishResearchPanel.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/ResearchManager.h"

void FinishResearchPanel::CompleteResearch(const ResearchItem& item) {
    if (_back) _back->sprite = item._back;
    if (_icon) _icon->sprite = item._icon;
    if (_name) _name->text = item._name;
    // The step is not collected until the panel closes, so the text is for one level above the
    // current one: at level 2 it describes level 3.
    if (_description) _description->text = item.Description(_manager ? _manager->LevelOf(item._index) + 1 : 1);
    if (open)
        open();
    else if (_panel)
        _panel->SetActive(true);
    _wasShowing = showing();
    SetTicking(true); // watches the panel until it goes
}

void FinishResearchPanel::Close() {
    if (close)
        close();
    else if (_panel)
        _panel->SetActive(false);
    // Cleared so that the next Update sees no change from showing to hidden and does not collect
    // the same step a second time.
    _wasShowing = false;
    if (_manager) _manager->CompleteResearch();
}

bool FinishResearchPanel::showing() const { return _panel && _panel->activeSelf(); }

void FinishResearchPanel::Update() {
    const bool now = showing();
    // Acts only on the change from showing to hidden, which covers closings that did not go
    // through Close.
    if (_wasShowing && !now && _manager) _manager->CompleteResearch();
    _wasShowing = now;
    if (!now) SetTicking(false); // nothing to watch until the next finish
}
