// The built-in player for --autoplay: it looks at the screen every half second and presses
// the same buttons a person would. This coordinator closes the defeat panel and asks each
// feature's policy in turn; the market, boosts and boss, the dungeons, summoning and the
// skill bar are its policies, the other features' policies are behaviours of their own.
//
// What the built-in player may touch: the widgets of the scene (it presses buttons, opens
// tabs, taps what flies) and, to decide, it reads the game state and the formulas. It never
// writes game state, never grants or spends through the hub and never calls a manager's
// actions: whatever it does, a player could have done by hand. Each feature's habits are one
// policy, `<Feature>Autoplay`; `autoplay::MainSceneSteps` puts them all on the main scene.
#pragma once

#include "autoplay/BattlePassAutoplay.h"
#include "autoplay/DungeonAutoplay.h"
#include "autoplay/GrowthAutoplay.h"
#include "autoplay/QuestAutoplay.h"
#include "autoplay/SkillAutoplay.h"
#include "autoplay/SummonAutoplay.h"
#include "autoplay/TutorialAutoplay.h"
#include "engine/Behaviour.h"
#include "scene/Scenes.h"

#include <vector>

namespace engine::ui {
class Button;
}
class MultiCloser;
class RewardPanel;

class Autoplayer final : public engine::Behaviour {
public:
    engine::ui::Button* _lostCloseButton = nullptr; // the defeat panel's X, closed once it shows
    std::vector<RewardPanel*> _rewardPopups;        // each closed by its OK once that shows
    GrowthAutoplay _growth;                         // the market, the boosts and the boss
    DungeonAutoplay _dungeons;                      // the dungeons, when the scene has them
    SummonAutoplay _summon;                         // summons and gear, when the scene has them
    SkillAutoplay _skills;                          // the skill bar, when the scene has one
    TutorialAutoplay _tutorial;                     // first of all: the tutorial's steps
    QuestAutoplay _quests;                          // the quest banner and the daily list
    BattlePassAutoplay _pass;                       // the battle pass, when the scene has one
    float _thinkEvery = 0.5f;                       // real seconds between looks at the screen

    // Presses of every policy above, for the run report.
    long presses = 0;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    void Click(MultiCloser* tab);
    void Think();
    float _wait = 0;
};

namespace autoplay {
// The main scene's last step for --autoplay: the coordinator and every policy on the
// scene's managers, wired to the widgets of the scene's panels.
scene::MainSceneExtension MainSceneSteps();
} // namespace autoplay
