// The built-in player's coordinator, and its place on the main scene.
#include "autoplay/Autoplayer.h"

#include "autoplay/BonusAutoplay.h"
#include "autoplay/GhostBattleAutoplay.h"
#include "autoplay/GhostRankAutoplay.h"
#include "autoplay/GhostRewardAutoplay.h"
#include "autoplay/HeroAutoplay.h"
#include "autoplay/IdleAutoplay.h"
#include "autoplay/MineAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/RelicAutoplay.h"
#include "autoplay/ResearchAutoplay.h"
#include "autoplay/ScoreEventAutoplay.h"
#include "battle/LostManager.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ui/MultiCloser.h"
#include "ui/RewardPanel.h"

// Runs the built-in player on the main scene. Update ticks the tutorial, growth and dungeon
// policies every frame and, once per _thinkEvery, calls Think, which lets the policies act in a
// fixed order. The policies that tap are mostly handed callbacks bound to Press and Click, so
// their taps go through one count. MainSceneSteps creates the component and copies in the widget
// pointers that all of this relies on.
bool Autoplayer::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

// Counts the click itself, while Press hands its counter to autoplay::Press. The tab must not be
// null.
void Autoplayer::Click(MultiCloser* tab) {
    ++presses;
    tab->Click();
}

void Autoplayer::Update() {
    // Unscaled time keeps the pace of the looks independent of the game's speed.
    const float dt = engine::Time::unscaledDeltaTime;
    _tutorial.Tick();
    _growth.Tick(dt);
    _wait -= dt;
    _dungeons.Tick(dt);
    if (_wait > 0) return;
    // Set afresh rather than added to, so a long frame leads to one look, not several in a row. At
    // 60 frames a second a look comes about every 30 frames; _wait starts at 0, so the first
    // Update looks at once.
    _wait = _thinkEvery;
    Think();
}

// The order is the priority: each policy meets the screen as the presses before it left it, and
// spending on growth comes last.
void Autoplayer::Think() {
    const auto press = [this](engine::ui::Button* b) { return Press(b); };
    const auto click = [this](MultiCloser* tab) { Click(tab); };
    if (_tutorial.Think()) return; // a tutorial step takes every tap until its block ends
    Press(_lostCloseButton);       // shown two seconds after a defeat
    // A reward shown is read and tapped away, as a player does; until then it covers the screen.
    for (RewardPanel* popup : _rewardPopups)
        if (popup->CanClose() && popup->_tapToClose) Press(popup->_tapToClose->GetComponent<engine::ui::Button>());
    _quests.Think(press);
    _dungeons.Think(press, click);
    _growth.KeepBoosts(press);
    // The pass and summon policies get the nominal interval as elapsed time, so their timers stand
    // still while a tutorial step holds Think. With 0.5 s a look, the pass policy's 10 s take 20
    // looks.
    _pass.Think(_thinkEvery, press);
    _summon.Think(_thinkEvery, press);
    _skills.Think(press);
    _growth.Spend(press, click);
}

namespace autoplay {
scene::MainSceneExtension MainSceneSteps() {
    return [](std::vector<engine::SceneManager::Step>& steps, const std::shared_ptr<const scene::MainRefs>& refs) {
        // The captured shared pointer keeps the refs alive until the step runs. Their fields are
        // read then, not when the step is added, so this step has to follow those that fill them.
        steps.push_back([shared = refs](engine::Object& root) {
            // The scene must already have its "Managers" object, as the result of Find is used
            // unchecked.
            auto* player = root.Find("Managers")->CreateChild("Autoplayer")->AddComponent<Autoplayer>();
            GrowthAutoplay& growth = player->_growth;
            growth._rows = shared->growth.rows;
            // Calling front() on an empty vector is undefined, so without amount buttons _buyOne
            // is left as it was.
            if (!shared->growth.amountButtons.empty()) growth._buyOne = shared->growth.amountButtons.front();
            growth._speedButton = shared->growth.speedButton;
            growth._speedFreeButton = shared->growth.speedFreeButton;
            growth._blessingFreeButtons = shared->growth.blessingFreeButtons;
            growth._callBossButton = shared->battle.callBoss;
            if (shared->battle.lostManager) player->_lostCloseButton = shared->battle.lostManager->_closeButton;
            if (shared->screen.screen) player->_rewardPopups = shared->screen.screen->_rewardPopups;
            growth._powerTab = shared->powerTab;
            DungeonAutoplay& dungeons = player->_dungeons;
            dungeons._handler = shared->dungeons.handler;
            dungeons._enter = shared->dungeons.enterButtons;
            dungeons._assets = shared->dungeons.assets;
            dungeons._start = shared->dungeons.startButton;
            dungeons._panelClose = shared->dungeons.panelClose;
            dungeons._rewardClose = shared->dungeons.rewardClose;
            dungeons._tab = shared->dungeonTab;
            // Policies added as components on their own child objects run apart from the
            // coordinator; the members of Autoplayer act only when its Update or Think calls them.
            root.Find("Managers")->CreateChild("ResearchAutoplayer")->AddComponent<ResearchAutoplay>()->_refs =
                shared->research;
            AddMineAutoplay(*root.Find("Managers"), shared->mine);
            AddGhostBattleAutoplay(*root.Find("Managers"), shared->ghostEvent);
            AddBonusAutoplay(*root.Find("Managers"), shared->roulette, shared->boxes, shared->screen.backdrop);
            autoplay::AddGhostRewardAutoplay(*root.Find("Managers"), shared->ghostEvent, shared->ghostRewards,
                                             shared->screen.backdrop);
            AddRelicAutoplay(*root.Find("Managers"), shared->relics, shared->summon.summonTab);
            player->_summon._refs = shared->summon;
            // Tabs are picked by position, here panel 2 for heroes and below panel 5 for the shop,
            // so a change in the panel order must be followed in both places.
            AddHeroAutoplay(*root.Find("Managers"), shared->heroes.manager, shared->screen.panels[2].tab);
            player->_skills._refs = shared->skills;
            player->_tutorial._refs = shared->tutorial;
            player->_pass._refs = shared->battlePass;
            player->_skills._enemies = shared->battle.enemyBase;
            player->_quests._refs = shared->quests;
            player->_quests._backdrop = shared->screen.backdrop;
            auto* idle = root.Find("Managers")->CreateChild("IdleAutoplayer")->AddComponent<IdleAutoplay>();
            idle->_idle = shared->idle;
            idle->_shop = shared->shop;
            idle->_shopTab = shared->screen.panels[5].tab;
            auto* rank = root.Find("Managers")->CreateChild("GhostRankAutoplayer")->AddComponent<GhostRankAutoplay>();
            rank->_ghost = shared->ghostEvent;
            rank->_rank = shared->ghostRank;
            root.Find("Managers")->CreateChild("ScoreEventAutoplayer")->AddComponent<ScoreEventAutoplay>()->_refs =
                shared->scoreEvent;
        });
    };
}
} // namespace autoplay
