// The power hit's charge, preview and strike.
#include "ghostevent/GhostPowerHit.h"

#include <algorithm>
#include <vector>

#include "core/SafeMath.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"

namespace ghostevent {

// Collects charge and turns it into a strike on the whole field. SetScore adds charge; PowerHit
// needs a full one, pauses the battle through the shared isStart flag and plays the preview, whose
// end calls Strike to resume the battle and damage the ghosts. ClearScore empties the charge and
// cancels a preview. Init has to run first to bind the button and the preview's end.
void GhostPowerHit::Init() {
    if (_init) return;
    _init = true;
    if (_button) _button->onClick += [this] { PowerHit(); };
    if (_previewAnimation)
        _previewAnimation->onComplete += [this](const std::string& track) {
            // ClearScore may have cancelled the preview while its animation still played, for
            // instance when the level was closed; no strike may follow then.
            if (track == "start" && _previewing) Strike();
        };
    Refresh();
}

void GhostPowerHit::Refresh() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    const int full = data ? data->ScoreForPowerHit() : 3000;
    const bool ready = _charge >= full && !_previewing;
    // The charge can run past the full mark: 4500 of 3000 gives 1.5, shown as 1.
    if (_bar) _bar->fillAmount = std::clamp(static_cast<float>(_charge) / static_cast<float>(full), 0.0f, 1.0f);
    if (_button) _button->interactable = ready;
    if (_glow) _glow->SetActive(ready);
}

void GhostPowerHit::SetScore(int count) {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    _charge = SafeMath::Add(_charge, data ? data->PowerHitEnergy(count) : count);
    Refresh();
}

void GhostPowerHit::ClearScore() {
    _charge = 0;
    _previewing = false;
    if (_preview) _preview->SetActive(false);
    Refresh();
}

void GhostPowerHit::PowerHit() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    // Repeats the button's condition and adds isStart, which Refresh does not look at.
    if (!data || !data->isStart || _previewing || _charge < data->ScoreForPowerHit()) return;
    _previewing = true;
    data->isStart = false; // the ghosts and the countdown wait for the strike
    if (_preview) _preview->SetActive(true);
    if (_previewAnimation)
        _previewAnimation->Play("start", false);
    else
        Strike();
    // Locks the button while the preview plays, since ready requires that none is under way.
    Refresh();
}

void GhostPowerHit::Strike() {
    _previewing = false;
    if (_preview) _preview->SetActive(false);
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    GhostFinishManager* finish = _manager ? _manager->fManager() : nullptr;
    // A strike of a ghost during the preview can have lost the level: the battle stays over.
    if (!data || !finish || finish->levelOver()) {
        ClearScore();
        return;
    }
    // Undoes the pause set in PowerHit. The levelOver() test has to come first, or a level that
    // ended during the preview would run again.
    data->isStart = true;
    if (_strike) _strike->SetActive(true);
    if (_strikeAnimation) _strikeAnimation->Play("start", false);
    if (GhostEnemySpawner* spawner = _manager->spawner()) {
        const std::vector<GhostEnemy*> hit = spawner->enemies(); // kills leave the list
        for (GhostEnemy* e : hit) e->TakeDamage(kDamage);
    }
    // The kills of the strike scored, but their charge goes with it.
    ClearScore();
}

} // namespace ghostevent
