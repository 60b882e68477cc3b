// The built-in player's growth and boss habits, through the market's and the battle's
// buttons: keep the speed boost and a free blessing running, buy the cheapest affordable
// power-up, and call the boss again after a loss once the hero has grown enough to win.
#pragma once

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
}
class MultiCloser;
class PowerUpItem;

class GrowthAutoplay {
public:
    using Press = std::function<bool(engine::ui::Button*)>;
    using Click = std::function<void(MultiCloser*)>; // a tab pressed, counted as a press

    std::vector<PowerUpItem*> _rows;
    engine::ui::Button* _buyOne = nullptr; // the market's x1: the policy buys a level at a time
    engine::ui::Button* _speedButton = nullptr;
    engine::ui::Button* _speedFreeButton = nullptr;
    std::vector<engine::ui::Button*> _blessingFreeButtons;
    engine::ui::Button* _callBossButton = nullptr;
    MultiCloser* _powerTab = nullptr; // opened first when the market is not on screen
    int _buysPerLook = 20;

    long powerUpsBought = 0;
    double coinsSpent = 0;
    long bossCalls = 0;

    // Every frame, with its real seconds: how long the hero has been farming.
    void Tick(float dt);
    // The speed boost when it has run out, and one free blessing.
    void KeepBoosts(const Press& press);
    // The cheapest power-ups while coins last, then the boss when it is time.
    void Spend(const Press& press, const Click& click);

    // Whether the hero would likely beat the current level's boss in time.
    static bool CanLikelyWin();
    // The hero's expected damage per second.
    static double Dps();

private:
    float _farming = 0; // real seconds the call-boss button has been showing
    bool _wasFarming = false;
    double _powerAtLoss = 0; // the hero's power when the last boss fight was lost
};
