// Authoring of the loading and main scenes: the objects, their references and the
// subscriptions an editor would set up.
#include "scene/Scenes.h"

#include "core/CurrencyManager.h"
#include "core/DateTimeManager.h"
#include "core/InitializeManager.h"
#include "core/LoadScene.h"
#include "core/Settings.h"
#include "core/Sounds.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "battle/EnemyBase.h"
#include "battle/GameModeManager.h"
#include "battle/LostManager.h"
#include "battle/LostOfferObject.h"
#include "engine/ui/ScrollList.h"
#include "growth/PowerUpBox.h"
#include "scene/BattlePassPanels.h"
#include "scene/BattleScene.h"
#include "scene/BonusBoxes.h"
#include "scene/FeatureLocks.h"
#include "scene/RoulettePanels.h"
#include "scene/DungeonPanels.h"
#include "scene/GrowthPanels.h"
#include "scene/IdlePanels.h"
#include "scene/ShopPanels.h"
#include "notifications/PushNotificationManager.h"
#include "scene/HeroPanels.h"
#include "heroes/HeroesBase.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "scene/SaveWarning.h"
#include "scene/RelicPanels.h"
#include "scene/ResearchPanels.h"
#include "scene/MinePanels.h"
#include "mine/MineManager.h"
#include "scene/SkillPanels.h"
#include "scene/StatisticsPanels.h"
#include "scene/PetsBattle.h"
#include "scene/SummonPanels.h"
#include "scene/TutorialPanels.h"
#include "engine/ui/ScrollList.h"
#include "growth/PowerUpItem.h"
#include "timed/FlyBoxManager.h"
#include "timed/Roulete.h"
#include "ui/MultiCloser.h"
#include "ui/NotificationItem.h"
#include "ui/RewardPanel.h"
#include "engine/ui/Button.h"

#include <memory>

namespace scene {

namespace {
using engine::Object;
using engine::Rect;

// The loading screen comes first because the loader is a component on that screen and needs its
// text and bar.
void BuildLoading(Object& root) {
    LoadingRefs refs = BuildLoadingScreen(root);
    auto* loader = refs.screen->AddComponent<LoadScene>();
    loader->_loadingText = refs.text;
    loader->_progressBar = refs.bar;
    // This index must be one that RegisterScenes registers; kMainScene is 1, the slot that runs
    // MainSteps.
    loader->_mainSceneIndex = kMainScene;
}

// The reward pop-up the currency display drives.
RewardPanel* BuildRewardPopup(Object& layer) {
    const Rect r{120, 300, 300, 260};
    // Two nested objects share one rectangle: this one carries the RewardPanel component, and the
    // child panel carries everything drawn. This one is inactive while it is built and switched on
    // at the end, so the component wakes with its references set; the panel stays off, so building
    // the pop-up shows nothing.
    Object* obj = Layout::AddObject(layer, "RewardPopup", r);
    obj->SetActive(false);
    Object* panel = Layout::AddObject(*obj, "Panel", r);
    panel->SetActive(false);
    Layout::AddImage(*panel, "Back", r, "popup_back")->raycastTarget = true;
    Layout lay(Layout(r).Inset(20));
    Layout::AddText(*panel, "Title", lay.TakeTop(36, 6), "REWARD", 28, engine::ui::Align::center,
                    engine::Color{255, 215, 90, 255});
    auto* popup = obj->AddComponent<RewardPanel>();
    popup->_panel = panel;
    // Place puts the 96 by 96 icon at the top of what is left of the layout; the band of 100 taken
    // next, with its gap of 6, moves the count below the icon.
    popup->_icon = Layout::AddImage(*panel, "Icon", lay.Place({96, 96}, Layout::kTop), "coin");
    lay.TakeTop(100, 6);
    popup->_countText = Layout::AddText(*panel, "Count", lay.TakeTop(36, 6), "", 28);
    engine::ui::Button* tap = Layout::AddButton(*panel, "TapToClose", lay.TakeBottom(44), "button_go", "OK", 24);
    // The handler keeps a bare pointer to the pop-up. The button is a descendant of the object
    // that holds the pop-up, so the two belong to one branch of the tree.
    tap->onClick += [popup] { popup->Close(); };
    popup->_tapToClose = tap->object();
    obj->SetActive(true);
    return popup;
}

// What the tutorial's blocks point at, from the panels built before it.
TutorialTargets TutorialTargetsOf(const MainRefs& m) {
    // Runs in the last of the scene's own steps, since it copies pointers that the screen, battle,
    // growth, summon, idle and quest steps fill in. A target whose panel made nothing keeps its
    // default value.
    TutorialTargets t;
    // The emptiness test has to come first, because front() on an empty vector is undefined.
    if (!m.growth.rows.empty() && m.growth.rows.front()->object()) t.attackRow = m.growth.rows.front()->object();
    t.levelInfo = m.screen.levelInfo;
    t.powerTab = m.powerTab;
    t.callBoss = m.battle.callBoss;
    if (m.battle.lostManager) t.lostClose = m.battle.lostManager->_closeButton;
    t.idleEntry = m.idle.entry;
    if (m.idle.accrued) t.idlePool = m.idle.accrued->object();
    t.summonTab = m.summon.summonTab;
    t.freeGear = m.summon.ad[0];
    t.freeGearTake = m.summon.adWatch;
    t.revealSkip = m.summon.revealSkip;
    t.revealClose = m.summon.revealClose;
    t.gearTab = m.summon.gearTab;
    // The cells of both item kinds go into one list, all of kind 0 ahead of all of kind 1. With 3
    // cells of kind 0, the first cell of kind 1 lands at index 3.
    for (size_t kind = 0; kind < 2; ++kind)
        t.gearCells.insert(t.gearCells.end(), m.summon.items[kind].begin(), m.summon.items[kind].end());
    t.cardEquip = m.summon.cardEquip;
    t.questClaim = m.quests.bannerButton;
    return t;
}

// Each hint of the defeat panel closes it and opens the place it names: the Summon tab, the
// Gear tab, or the Power tab at the market's top or at the blessings.
void BindDefeatHints(MainRefs& shared) {
    LostManager* lost = shared.battle.lostManager;
    // The highest panel index used below is 3, so four panels are enough. Without a defeat manager
    // or with fewer panels, no hint is bound at all.
    if (!lost || shared.screen.panels.size() < 4) return;
    for (LostOfferObject* offer : lost->_lostOffers) {
        if (!offer || !offer->_moveTo) continue;
        using T = LostOfferObject::LostOfferType;
        const T type = offer->type;
        // The type picks the panel: summon gives 3, enhance gives 1, and every other type falls to
        // 0. A type added later would therefore open panel 0 unless it gets a case here.
        MultiCloser* tab = shared.screen.panels[type == T::summon ? 3 : type == T::enhance ? 1 : 0].tab;
        // Only the two types that land inside the market get a list to scroll. For the others it
        // stays null and the click leaves the scroll position alone.
        engine::ui::ScrollList* list = type == T::sonPower || type == T::blessing ? shared.growth.list : nullptr;
        // sonPower scrolls to 0, the top of the market, and blessing to the offset that
        // BuildGrowth reported.
        const float offset = type == T::blessing ? shared.growth.blessingsOffset : 0;
        // Captured by value, since these locals end with each turn of the loop. The offset is
        // copied at binding time, so the growth panel must be built before this function runs; a
        // later change to blessingsOffset would not reach the handler.
        offer->_moveTo->onClick += [lost, tab, list, offset] {
            // The defeat panel is closed first, then the tab is opened if it is not open yet, and
            // the list is scrolled last, so a tab that is already open still jumps to the right
            // place.
            lost->Close();
            if (!tab->isOpen()) tab->Open();
            if (list) list->SetOffset(offset);
        };
    }
}

// The main scene, in the order an editor's hierarchy would hold it. Each step is one frame
// of the background load.
std::vector<engine::SceneManager::Step> MainSteps(const std::vector<MainSceneExtension>& extensions,
                                                  TutorialHandler::Mode tutorial) {
    // One set of references for each call. Every step holds a share of it, so it outlives this
    // function and a step can read what earlier steps stored. A new load starts from an empty set.
    auto shared = std::make_shared<MainRefs>();
    std::vector<engine::SceneManager::Step> steps;
    steps.push_back([shared](Object& root) {
        // Later steps find this object by the name "Managers" and use the result without a null
        // check, so it must be made in the first step and keep its name. The same holds for its
        // "InitializeManager" child.
        Object* managers = root.CreateChild("Managers");
        managers->CreateChild("Sounds")->AddComponent<Sounds>();
        AddAnalytics(*managers);
        shared->ads = AddPlacements(*managers);
        // The clock is made before the InitializeManager, which is handed a pointer to it below.
        shared->clock = managers->CreateChild("DateTimeManager")->AddComponent<DateTimeManager>();
        auto* init = managers->CreateChild("InitializeManager")->AddComponent<InitializeManager>();
        init->_clock = shared->clock;
    });
    steps.push_back([shared](Object& root) {
        // The screen has to exist before the battle, which is built into its battle view and given
        // its level info.
        shared->screen = BuildMainScreen(root);
        shared->battle = BuildBattle(*shared->screen.battleView, *shared->screen.levelInfo);
        if (shared->battle.enemyBase) shared->battle.enemyBase->_coinPositon = shared->screen.coinCounter;
        // The defeat panel covers the whole screen, boost and settings buttons included; Esc
        // closes it, and so does a tap outside once its close button has come.
        if (Object* lost = shared->battle.lostPanel)
            shared->screen.screen->AddModal(*lost, lost->GetComponent<engine::ui::Image>(), LostManager::kCloseDelay);
        // The defeat, the rewards and the power pop-up take turns.
        if (shared->battle.lostManager) shared->battle.lostManager->_modalQueue = shared->screen.screen->_modalQueue;
        AddSaveWarning(*shared->screen.canvas);
    });
    steps.push_back([shared](Object& root) {
        // The counters are on the shell; this display keeps the reward pop-ups.
        RewardPanel* popup = BuildRewardPopup(*shared->screen.popups);
        // The same queue that the defeat panel got in the step before, and that the power box gets
        // in the next one.
        popup->_queue = shared->screen.screen->_modalQueue;
        shared->screen.screen->_rewardPopups.push_back(popup);
        Object* obj = root.Find("Managers")->CreateChild("CurrencyManager");
        // Kept inactive until the container and the three callbacks are set, so the manager wakes
        // fully wired.
        obj->SetActive(false);
        auto* cm = obj->AddComponent<CurrencyManager>();
        cm->_mainPopupContainer = shared->screen.popups;
        cm->showMainReward = [popup](const std::string& icon, int count) { popup->SetData(icon, count); };
        // A copy of the callback above, so it must follow that assignment. Main and secondary
        // rewards both go through the one pop-up.
        cm->showSecondaryReward = cm->showMainReward;
        // A hero is shown with a count of 0 and a line of text instead. An index that yields no
        // hero still gives a pop-up, with the gift icon and "A new hero".
        cm->showHero = [popup](int index) {
            const HeroItem* hero = HeroesBase::Hero(index);
            popup->SetData(hero ? hero->_icon : "icon_gift", 0, hero ? hero->_name + " joins you" : "A new hero");
        };
        obj->SetActive(true);
    });
    steps.push_back([shared](Object& root) {
        // The first panel is the same one BindDefeatHints reaches as index 0.
        const PanelRefs& power = shared->screen.panels.front();
        // The research and mastery buttons take a band at the foot of the market.
        Rect market = power.contentRect;
        // Works on a copy of the panel's rectangle. With content height H and entry height E, the
        // market keeps H - E, then come a gap of 6 and a button band of E - 6, so the band ends
        // exactly at the old bottom edge.
        market.h -= kResearchEntryHeight;
        // The market's power and buy amounts take the title band: the tab's button names it.
        power.title->object()->SetActive(false);
        shared->growth = BuildGrowth(*power.content, power.headerRect, market, *shared->screen.popups,
                                     Rect{424, 88, 106, 40}, *root.Find("Managers"), shared->ads, shared->clock);
        // The power box is optional, hence the test before it joins the queue.
        if (shared->growth.powerBox) shared->growth.powerBox->_queue = shared->screen.screen->_modalQueue;
        shared->research = BuildResearch(*shared->screen.screen, *shared->screen.canvas->Find("Modals"), *power.content,
                                         Rect{market.x, market.y + market.h + 6, market.w, kResearchEntryHeight - 6},
                                         power.badge->Find("Dot")->GetComponent<NotificationItem>(),
                                         *root.Find("Managers"), shared->ads, shared->clock);
        // The market is the first thing a player needs: its tab starts open.
        shared->powerTab = power.tab;
        power.tab->Open();
        // Has to come after BuildGrowth, because the handlers copy its list and its blessings
        // offset.
        BindDefeatHints(*shared);
    });
    steps.push_back([shared](Object& root) {
        // This panel is looked up by name, while the others are taken by position. If no panel
        // carries the name, dungeonTab stays null and dungeons keeps its defaults, and the
        // statistics below receive that default handler.
        for (const PanelRefs& p : shared->screen.panels)
            if (p.name == "Dungeons") {
                shared->dungeonTab = p.tab;
                shared->dungeons = BuildDungeons(p, *shared->screen.canvas->Find("Modals"), *shared->screen.screen,
                                                 shared->battle, *root.Find("Managers"), shared->ads, shared->clock);
            }
        Object* managers = root.Find("Managers");
        BuildStatistics(*shared->screen.screen, *shared->screen.canvas->Find("Modals"), *managers, shared->clock,
                        shared->dungeons.handler, shared->screen.statisticsButton);
        shared->mine = BuildMine(*shared->screen.canvas, *managers, *shared->screen.screen, shared->ads, shared->clock);
        // The mine is made before the clock reports the time away, so its axes hear it.
        MineManager* mine = shared->mine.mine;
        // The handler captures the mine's pointer itself, not the shared references.
        managers->Find("InitializeManager")->GetComponent<InitializeManager>()->Initialize += [mine] { mine->Init(); };
        // The relics button takes a band at the foot of the summon tab.
        PanelRefs summonTab = shared->screen.panels[3];
        // summonTab is a copy, so the shorter height reaches BuildSummon and the relics rectangle
        // below but leaves the entry in the screen's panels as it was.
        summonTab.contentRect.h -= kRelicEntryHeight;
        shared->summon = BuildSummon(*root.Find("Managers"), summonTab, shared->screen.panels[1],
                                     *shared->screen.popups, *shared->screen.screen, shared->ads, shared->clock);
        // The skill bar and the pets take the summon manager, so both follow BuildSummon.
        shared->skills = BuildSkillBar(shared->battle, *shared->summon.manager);
        BuildPets(shared->battle, *shared->summon.manager);
        const Rect& c = summonTab.contentRect;
        // The band is worked out like the research one: it starts 6 below the shortened content
        // and ends at the old bottom edge. The badge and the battle world may be missing here, in
        // which case null is passed on instead of a looked-up child.
        shared->relics = BuildRelics(
            *shared->screen.screen, *shared->screen.canvas->Find("Modals"), *summonTab.content,
            Rect{c.x, c.y + c.h + 6, c.w, kRelicEntryHeight - 6},
            summonTab.badge ? summonTab.badge->Find("Dot")->GetComponent<NotificationItem>() : nullptr, *managers,
            *managers->Find("InitializeManager")->GetComponent<InitializeManager>(),
            shared->battle.world ? shared->battle.world->Find("Skills") : nullptr, shared->battle.enemyBase);
    });
    steps.push_back([shared](Object& root) {
        Object& managers = *root.Find("Managers");
        Object& modals = *shared->screen.canvas->Find("Modals");
        shared->roulette =
            BuildRoulette(*shared->screen.canvas, modals, *shared->screen.screen, managers, shared->ads, shared->clock);
        shared->boxes = BuildBonusBoxes(*shared->screen.battleView, modals, *shared->screen.screen, managers,
                                        shared->ads, shared->clock);
        // Both hear the clock's first new day and time away.
        auto* init = managers.Find("InitializeManager")->GetComponent<InitializeManager>();
        // Copies the two pointers under new names, so the handler does not hold on to the whole
        // set of references. The wheel is initialised before the boxes.
        init->Initialize += [wheel = shared->roulette.wheel, boxes = shared->boxes.manager] {
            wheel->Init();
            boxes->Init();
        };
        // The locks are given the addresses of six sets of references, so this call belongs after
        // all six have been filled; the roulette, filled just above, is the last of them.
        shared->locks = BuildFeatureLocks(managers, {&shared->screen, &shared->dungeons, &shared->mine,
                                                     &shared->research, &shared->growth, &shared->roulette});
    });
    steps.push_back([shared](Object& root) {
        Object* managers = root.Find("Managers");
        auto* init = managers->Find("InitializeManager")->GetComponent<InitializeManager>();
        shared->idle = BuildIdle(*shared->screen.canvas, *shared->screen.screen, *managers, *init, shared->ads,
                                 shared->clock, shared->screen.coinCounter);
        // Taken by position: the shop must be the sixth panel, and it must have a badge with a
        // "Dot" child, since both are used without a test.
        const PanelRefs& shop = shared->screen.panels[5];
        shared->shop =
            BuildShop(shop, shop.badge->Find("Dot")->GetComponent<NotificationItem>(), *managers, *init, shared->ads,
                      shared->clock, *shared->screen.screen, *shared->screen.canvas->Find("Modals"));
        managers->CreateChild("PushNotificationManager")->AddComponent<PushNotificationManager>();
    });
    steps.push_back([shared](Object& root) {
        Object* managers = root.Find("Managers");
        shared->battlePass =
            BuildBattlePass(*shared->screen.canvas, *shared->screen.screen, *managers,
                            *managers->Find("InitializeManager")->GetComponent<InitializeManager>(), shared->clock);
    });
    steps.push_back([shared](Object& root) {
        // The heroes take the panel at index 2.
        shared->heroes =
            BuildHeroes(shared->screen.panels[2], *shared->screen.screen, *shared->screen.canvas->Find("Modals"),
                        shared->battle, *root.Find("Managers"), shared->ads);
    });
    steps.push_back([shared](Object& root) {
        Object* managers = root.Find("Managers");
        // Needs the locks made in the roulette step, so it cannot move ahead of it.
        shared->quests = BuildQuests(shared->screen, *managers,
                                     *managers->Find("InitializeManager")->GetComponent<InitializeManager>(),
                                     shared->ads, shared->clock, shared->locks);
        // The banner belongs to the standard battle: a dungeon run's own title and goal stand there.
        if (shared->battle.modes && shared->quests.banner)
            for (ModeData& m : shared->battle.modes->_modes)
                (m.gameMode == EnumData::GameMode::standart ? m.openObjects : m.hideObjects)
                    .push_back(shared->quests.banner);
    });
    steps.push_back([shared](Object& root) {
        Object* managers = root.Find("Managers");
        // Takes the locks and the battle references as well, so it depends on both of those steps
        // having run.
        shared->ghostEvent = BuildGhostEvent(*shared->screen.canvas, *shared->screen.screen, *managers,
                                             *managers->Find("InitializeManager")->GetComponent<InitializeManager>(),
                                             shared->clock, shared->ads, shared->locks, shared->battle);
    });
    steps.push_back([shared](Object& root) {
        Object* managers = root.Find("Managers");
        auto* init = managers->Find("InitializeManager")->GetComponent<InitializeManager>();
        shared->scoreEvent = BuildScoreEvent(*shared->screen.canvas, *shared->screen.screen, *managers, *init,
                                             shared->ads, shared->clock);
        // The rank and the rewards both build on the ghost event's references, which the step
        // before this one fills.
        shared->ghostRank = BuildGhostRank(shared->ghostEvent, *managers, *init, shared->clock);
        shared->ghostRewards = BuildGhostRewards(shared->ghostEvent, *root.Find("Managers"));
    });
    steps.push_back([shared, tutorial](Object&) {
        // The targets are gathered when this step runs, not when the list of steps is put
        // together, when every reference would still be empty. It stays behind the scene's other
        // steps for that reason.
        shared->tutorial = BuildTutorial(*shared->screen.canvas, TutorialTargetsOf(*shared), tutorial);
    });
    // Extensions are called while the list is being built, before any step has run, so the
    // references they receive are still empty. An extension should keep the pointer and read it
    // only inside the steps it adds. They see the set as const and run in the order they were
    // registered.
    for (const MainSceneExtension& extend : extensions) extend(steps, shared);
    return steps;
}
} // namespace

// The extensions are taken by value and moved into the main scene's factory, which keeps them for
// as long as the registration lasts. The factory only reads them, so each load can pass the same
// list to MainSteps again.
void RegisterScenes(std::vector<MainSceneExtension> extensions, TutorialHandler::Mode tutorial) {
    // The loading scene is a single step, so it is built in one go, unlike the main scene.
    engine::SceneManager::Register(kLoadingScene, "Loading", [] {
        return std::vector<engine::SceneManager::Step>{[](Object& root) { BuildLoading(root); }};
    });
    engine::SceneManager::Register(
        kMainScene, "Main", [extensions = std::move(extensions), tutorial] { return MainSteps(extensions, tutorial); });
}

} // namespace scene
