// Every static reset in one place, so a new one is added here once.
#include "scene/GameStatics.h"

#include "battlepass/BattlePassHandler.h"
#include "ghostevent/GhostFinishManager.h"
#include "analytics/GameAnalitic.h"
#include "analytics/SocialSdk.h"
#include "balance/DataCalculation.h"
#include "battle/BattlePrefabs.h"
#include "battle/BattleStats.h"
#include "battle/Controll.h"
#include "battle/GroundMover.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SaveData.h"
#include "core/SpriteBase.h"
#include "dungeons/DungeonStats.h"
#include "engine/Loop.h"
#include "notifications/LocalNotificationService.h"
#include "placements/FreeItemButton.h"
#include "placements/GiftHeroPanel.h"
#include "quests/DailyQuest.h"
#include "quests/GeneralQuest.h"
#include "quests/TutorialHandler.h"
#include "heroes/EnhanceHero.h"
#include "heroes/HeroSkillActivator.h"
#include "heroes/HeroesBase.h"
#include "relics/RelicBase.h"
#include "research/MasteryManager.h"
#include "research/ResearchManager.h"
#include "skills/SkillObjects.h"
#include "skills/SkillStats.h"
#include "summon/SummonBase.h"
#include "summon/SummonStats.h"
#include "timed/BonusStats.h"
#include "timed/IdleReward.h"

namespace scene {

// Walks through the classes that keep process-wide state and puts each back in turn: the engine
// loop first, then game data, save status and events, then the analytics, battle, summon, hero,
// skill and quest classes. Most of them do the work in a static reset call of their own; where
// this code touches just a public counter, it sets that counter to zero directly. Nothing is
// passed in or returned and the lines share no local variables, so a class left out here carries
// its values on into the next start or test in the same process.
void ResetGameStatics() {
    engine::Loop::ResetEngine();
    GameData::Reset();
    SaveData::ResetStatus();
    EventManager::Reset();
    MyString::Reset();
    SpriteBase::Reset();
    // This class has two resets, one for its tables and one for its authored items, and both are
    // called.
    DataCalculation::ResetTables();
    DataCalculation::ResetAuthoredItems();
    GameAnalitic::Reset();
    SocialSdk::Reset();
    BattleStats::Reset();
    BattlePrefabs::Reset();
    Controll::Reset();
    GroundMover::Reset();
    DungeonStats::Reset();
    ResearchManager::finishedCount = 0;
    MasteryManager::levelsBought = 0;
    SummonBase::Reset();
    SummonStats::Reset();
    BonusStats::Reset();
    HeroesBase::Reset();
    EnhanceHero::levelsGained = EnhanceHero::perksReached = 0;
    HeroSkillActivator::fired = 0;
    RelicBase::Reset();
    SkillObjects::Reset();
    SkillStats::Reset();
    IdleReward::ResetStats();
    FreeItemButton::taken = 0;
    GiftHeroPanel::received = 0;
    LocalNotificationService::Reset();
    TutorialHandler::Reset();
    GeneralQuest::Reset();
    quests::DailyQuest::claimed = 0;
    BattlePassHandler::ResetStats();
    ghostevent::GhostFinishManager::ResetStats();
}

} // namespace scene
