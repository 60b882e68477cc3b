// A built-in player for --autoplay: it looks at the screen and presses the same buttons a
// person would, with a plain policy: close the defeat panel, keep the speed boost and
// blessings running, buy the cheapest affordable power-up, and call the boss again after a
// loss once the hero has grown enough to win.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "scene/SummonAutoplay.h"

namespace engine::ui {
class Button;
}
class MultiCloser;
class PowerUpItem;

class Autoplayer final : public engine::Behaviour {
public:
    std::vector<PowerUpItem*> _rows;
    engine::ui::Button* _speedButton = nullptr;
    engine::ui::Button* _speedFreeButton = nullptr;
    std::vector<engine::ui::Button*> _blessingFreeButtons;
    engine::ui::Button* _callBossButton = nullptr;
    engine::ui::Button* _lostCloseButton = nullptr; // the defeat panel's X, closed once it shows
    MultiCloser* _powerTab = nullptr;               // opened first when the market is not on screen
    SummonAutoplay _summon;                         // summons and gear, when the scene has them
    float _thinkEvery = 0.5f;                       // real seconds between looks at the screen
    int _buysPerLook = 20;

    // Counters for the run report.
    long presses = 0;
    long powerUpsBought = 0;
    double coinsSpent = 0;
    long bossCalls = 0;

    void Update() override;
    // Whether the hero would likely beat the current level's boss in time.
    static bool CanLikelyWin();

private:
    bool Press(engine::ui::Button* b);
    void Think();
    float _wait = 0;
    float _farming = 0; // real seconds the call-boss button has been showing
    bool _wasFarming = false;
    double _powerAtLoss = 0; // the hero's power when the last boss fight was lost
};
