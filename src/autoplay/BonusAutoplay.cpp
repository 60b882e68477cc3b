// The built-in player's roulette spins and box catches.
#include "autoplay/BonusAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "scene/BonusBoxes.h"
#include "scene/RoulettePanels.h"
#include "timed/FlyBoxManager.h"
#include "timed/FlyingBox.h"
#include "timed/Roulete.h"
#include "ui/RayLockerBack.h"

// Catches flying boxes and works the roulette for the built-in player. Update stays idle during a
// tutorial, tries a box every frame, and only when none was tapped counts down to Think.
// _inRoulette carries a roulette visit across several looks: one opens it, later ones spin or
// wait, and the last closes it.
bool BonusAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void BonusAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    // A box crosses the sky in a few seconds: it is looked for every frame.
    if (CatchBox()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

bool BonusAutoplay::CatchBox() {
    if (!_boxes) return false;
    for (FlyingBox* box : {_boxes->_gemBox.box, _boxes->_coinBox.box}) {
        if (!box || !box->inFlight()) continue;
        // Returning false lets Update go on to Think, which can still work the open panel.
        if (_backdrop && _backdrop->top()) return false; // a panel lies over the battle
        box->OnClick(box->object()->position());
        ++boxesTapped;
        return true;
    }
    return false;
}

void BonusAutoplay::Think() {
    // At most one claim is pressed in a look, and it ends that look.
    for (engine::ui::Button* claim : _claim)
        if (Press(claim)) return;
    if (!_wheel) return;
    if (_inRoulette) {
        if (!_close || !_close->object()->activeInHierarchy()) {
            _inRoulette = false; // closed under us
            return;
        }
        // While the wheel turns nothing is pressed; the visit goes on at a later look.
        if (_wheel->isRoll()) return;
        if (Press(_spin) || Press(_watch)) return;
        Press(_close);
        _inRoulette = false;
        return;
    }
    // activeSelf reads the spin button's own flag, which can be set even while the closed panel
    // around it hides the button.
    const bool spinWaits = (_spin && _spin->object()->activeSelf()) || (_watch && _watch->interactable);
    if (!spinWaits || (_backdrop && _backdrop->top())) return;
    if (Press(_rouletteButton)) _inRoulette = true;
}

namespace autoplay {

BonusAutoplay* AddBonusAutoplay(engine::Object& managers, const scene::RouletteRefs& roulette,
                                const scene::BonusBoxRefs& boxes, RayLockerBack* backdrop) {
    auto* p = managers.CreateChild("BonusAutoplayer")->AddComponent<BonusAutoplay>();
    p->_wheel = roulette.wheel;
    p->_rouletteButton = roulette.openButton;
    p->_spin = roulette.spin;
    p->_watch = roulette.watch;
    p->_close = roulette.close;
    p->_boxes = boxes.manager;
    p->_claim[0] = boxes.claim[0];
    p->_claim[1] = boxes.claim[1];
    p->_backdrop = backdrop;
    return p;
}

} // namespace autoplay
