// The game's scenes: build index 0 is the loading scene, 1 the main scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/SceneManager.h"
#include "scene/BattlePassPanels.h"
#include "scene/BattleScene.h"
#include "scene/BonusBoxes.h"
#include "scene/DungeonPanels.h"
#include "scene/GhostEventPanels.h"
#include "scene/GhostRankPanels.h"
#include "scene/GhostRewardPanels.h"
#include "scene/GrowthPanels.h"
#include "scene/HeroPanels.h"
#include "scene/IdlePanels.h"
#include "scene/MainScreen.h"
#include "scene/MinePanels.h"
#include "scene/QuestPanels.h"
#include "scene/RelicPanels.h"
#include "scene/ResearchPanels.h"
#include "scene/RoulettePanels.h"
#include "scene/ScoreEventPanels.h"
#include "scene/ShopPanels.h"
#include "scene/SkillPanels.h"
#include "scene/SummonPanels.h"
#include "scene/TutorialPanels.h"

class DateTimeManager;
class MultiCloser;
class RewardAdService;
class SoftLockManager;

namespace scene {

inline constexpr int kLoadingScene = 0;
inline constexpr int kMainScene = 1;

// What the main scene's authoring made: the managers every panel shares and the references
// of each panel, filled in step by step as the scene loads.
struct MainRefs {
    DateTimeManager* clock = nullptr;
    RewardAdService* ads = nullptr;
    MainScreenRefs screen;
    BattleRefs battle;
    GrowthRefs growth;
    DungeonRefs dungeons;
    MultiCloser* dungeonTab = nullptr;
    ResearchRefs research;
    MineRefs mine;
    MultiCloser* powerTab = nullptr;
    SummonRefs summon;
    RouletteRefs roulette;
    BonusBoxRefs boxes;
    HeroRefs heroes;
    RelicRefs relics;
    SkillBarRefs skills;
    IdleRefs idle;
    ShopRefs shop;
    SoftLockManager* locks = nullptr;
    QuestRefs quests;
    TutorialRefs tutorial;
    BattlePassRefs battlePass;
    GhostEventRefs ghostEvent;
    ScoreEventRefs scoreEvent;
    GhostRankRefs ghostRank;
    GhostRewardRefs ghostRewards;
};

// Steps that the layers above the scene (the built-in player, the developer tools) append
// to the main scene after its own. Called at every load of the main scene; the steps run
// once the scene's own steps have filled `refs`.
using MainSceneExtension =
    std::function<void(std::vector<engine::SceneManager::Step>& steps, const std::shared_ptr<const MainRefs>& refs)>;

// `tutorial`: whether the main scene's tutorial has a player to teach (see TutorialHandler).
void RegisterScenes(std::vector<MainSceneExtension> extensions = {},
                    TutorialHandler::Mode tutorial = TutorialHandler::Mode::idle);

} // namespace scene
