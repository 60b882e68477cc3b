// The built-in player's use of the ghost event's rewards, through their buttons: when there
// is something to do it opens the event screen, spins its tickets (ten at a time when it
// can), takes the spin-count rewards and the super prize, the points ladder, every pass track
// and the extra reward, the event quests, buys from the shop what it can use, and closes the
// screen again. It opens nothing over another panel.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "scene/GhostEventPanels.h"
#include "scene/GhostRewardPanels.h"

namespace engine::ui {
class Button;
}
class RayLockerBack;

class GhostRewardAutoplay final : public engine::Behaviour {
public:
    scene::GhostRewardRefs _refs;
    engine::ui::Button* _entry = nullptr; // the event screen's button on the battle screen
    engine::ui::Button* _close = nullptr;
    engine::ui::Button* _wheelTab = nullptr;
    engine::ui::Button* _passTab = nullptr;
    engine::ui::Button* _shopTab = nullptr;
    engine::ui::Button* _questsTab = nullptr;
    RayLockerBack* _backdrop = nullptr;
    float _thinkEvery = 0.5f; // real seconds between looks while the screen is open
    float _lookEvery = 30;    // real seconds between looks for something to do

    long presses = 0;
    long visits = 0;
    long spinTurns = 0;
    long purchases = 0;

    void Update() override;

    // Whether a press on the screen would do something now.
    bool SomethingToDo() const;
    std::string ReportText() const;

private:
    bool Press(engine::ui::Button* b);
    void Think();
    bool Wheel();
    void ClaimRest();
    void Shop();
    bool WantsToBuy(const ghostevent::GemMarketItem& item) const;
    float _wait = 0;
    float _sinceLook = 0;
    bool _open = false;
};

namespace autoplay {
// Sets the built-in player up on `managers` with the event screen's and its reward pages'
// widgets.
GhostRewardAutoplay* AddGhostRewardAutoplay(engine::Object& managers, const scene::GhostEventRefs& event,
                                            const scene::GhostRewardRefs& rewards, RayLockerBack* backdrop);
} // namespace autoplay
