// A built-in player for --autoplay: it looks at the screen and presses the same buttons a
// person would, with a plain policy: close the defeat panel, keep the speed boost and
// blessings running, buy the cheapest affordable power-up, and call the boss again after a
// loss once the hero has grown enough to win.
//
// What the built-in player may touch: the widgets of the scene (it presses buttons, opens
// tabs, reads texts and enabled flags) and, to decide, the game state and the formulas. What
// it may not: it never writes game state, never grants or spends through the hub and never
// calls a manager's actions directly; whatever it does, a player could have done by hand.
// Each feature's habits are one policy (`<Feature>Autoplay`); this coordinator and the
// behaviours beside it are put on the main scene by `autoplay::MainSceneSteps`.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "scene/Scenes.h"
#include "autoplay/SkillAutoplay.h"
#include "autoplay/SummonAutoplay.h"

#include "dungeons/DungeonAsset.h"

namespace engine::ui {
class Button;
}
class DungeHandler;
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
    // The dungeons: the hub, each dungeon's enter button and authored values, the start
    // panel's start and close buttons, the win panel's OK and the Dungeons tab.
    DungeHandler* _dungeons = nullptr;
    std::vector<engine::ui::Button*> _dungeonEnter;
    std::vector<DungeonAsset> _dungeonAssets;
    engine::ui::Button* _dungeonStart = nullptr;
    engine::ui::Button* _dungeonPanelClose = nullptr;
    engine::ui::Button* _dungeonRewardClose = nullptr;
    MultiCloser* _dungeonTab = nullptr;
    SummonAutoplay _summon;    // summons and gear, when the scene has them
    SkillAutoplay _skills;     // the skill bar, when the scene has one
    float _thinkEvery = 0.5f;  // real seconds between looks at the screen
    float _dungeonsEvery = 10; // real seconds between looks at the dungeons
    int _buysPerLook = 20;

    // Counters for the run report.
    long presses = 0;
    long powerUpsBought = 0;
    double coinsSpent = 0;
    long bossCalls = 0;
    long dungeonRuns = 0;

    void Update() override;
    // Whether the hero would likely beat the current level's boss in time.
    static bool CanLikelyWin();
    // Whether the hero would likely clear dungeon `index` at `level` in its time.
    bool CanLikelyWinDungeon(int index, int level) const;

private:
    bool Press(engine::ui::Button* b);
    void Think();
    void ThinkDungeons();
    // The hero's expected damage per second.
    static double Dps();
    float _wait = 0;
    float _dungeonWait = 0;
    float _farming = 0; // real seconds the call-boss button has been showing
    bool _wasFarming = false;
    double _powerAtLoss = 0; // the hero's power when the last boss fight was lost
    // The run under way (dungeon, level, wins before it) and the defeats at each level.
    int _runIndex = -1, _runLevel = 0, _winsBefore = 0;
    int _defeats[3] = {0, 0, 0};
    int _defeatLevel[3] = {-1, -1, -1};
    double _powerAtBlock[3] = {0, 0, 0}; // two defeats at a level: wait to grow a fifth
};

namespace autoplay {
// The main scene's last step for --autoplay: the coordinator and every policy on the
// scene's managers, wired to the widgets of the scene's panels.
scene::MainSceneExtension MainSceneSteps();
} // namespace autoplay
