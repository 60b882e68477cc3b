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
#include "scene/Autoplayer.h"
#include "scene/BattleScene.h"
#include "scene/GrowthPanels.h"
#include "scene/Layout.h"

#include <memory>

namespace scene {

namespace {
using engine::Object;
using engine::Rect;

void BuildLoading(Object& root) {
    Object* screen = root.CreateChild("LoadingScreen");
    auto* back = screen->AddComponent<engine::ui::Image>();
    back->sprite = "loading_back";
    back->size = {540, 960};
    Object* textObj = screen->CreateChild("LoadingText");
    textObj->localPosition = {0, 560};
    auto* text = textObj->AddComponent<engine::ui::Text>();
    text->size = {540, 40};
    text->fontSize = 28;
    text->text = "Loading... 0%";
    Object* barObj = screen->CreateChild("LoadingBar");
    barObj->localPosition = {70, 610};
    auto* bar = barObj->AddComponent<engine::ui::Image>();
    bar->sprite = "bar_fill";
    bar->size = {400, 24};
    bar->fillMethod = engine::ui::FillMethod::horizontal;
    bar->fillAmount = 0;
    auto* loader = screen->AddComponent<LoadScene>();
    loader->_loadingText = text;
    loader->_progressBar = bar;
    loader->_mainSceneIndex = kMainScene;
}

// The main scene, in the order an editor's hierarchy would hold it. Each step is one frame
// of the background load.
std::vector<engine::SceneManager::Step> MainSteps(bool autoplay) {
    struct Shared {
        DateTimeManager* clock = nullptr;
        RewardAdService* ads = nullptr;
        BattleRefs battle;
        GrowthRefs growth;
    };
    auto shared = std::make_shared<Shared>();
    std::vector<engine::SceneManager::Step> steps;
    steps.push_back([shared](Object& root) {
        Object* managers = root.CreateChild("Managers");
        managers->CreateChild("Sounds")->AddComponent<Sounds>();
        AddAnalytics(*managers);
        shared->ads = AddPlacements(*managers);
        shared->clock = managers->CreateChild("DateTimeManager")->AddComponent<DateTimeManager>();
        auto* init = managers->CreateChild("InitializeManager")->AddComponent<InitializeManager>();
        init->_clock = shared->clock;
    });
    steps.push_back([shared](Object& root) {
        Object* canvas = root.CreateChild("Canvas");
        Object* battleView = Layout::AddObject(*canvas, "BattleView", Rect{0, 0, 540, 520});
        Object* levelInfo = Layout::AddObject(*canvas, "LevelInfo", Rect{120, 8, 300, 70});
        shared->battle = BuildBattle(*battleView, *levelInfo);
    });
    steps.push_back([shared](Object& root) {
        Object* canvas = root.Find("Canvas");
        Object* bar = Layout::AddObject(*canvas, "Currencies", Rect{0, 520, 540, 44});
        Layout::AddImage(*bar, "Back", Rect{0, 520, 540, 44}, "bar_currency");
        Layout lay(Layout(Rect{0, 520, 540, 44}).Inset(12, 6, 12, 6));
        const auto cols = lay.Row(2, 12);
        Layout::AddImage(*bar, "CoinIcon", Rect{cols[0].x, cols[0].y, 32, 32}, "coin");
        auto* coins = Layout::AddText(*bar, "Coins", Rect{cols[0].x + 40, cols[0].y, cols[0].w - 40, 32}, "0", 26,
                                      engine::ui::Align::left, engine::Color{255, 215, 90, 255});
        Layout::AddImage(*bar, "GemIcon", Rect{cols[1].x, cols[1].y, 32, 32}, "gem");
        auto* gems = Layout::AddText(*bar, "Gems", Rect{cols[1].x + 40, cols[1].y, cols[1].w - 40, 32}, "0", 26,
                                     engine::ui::Align::left, engine::Color{140, 220, 255, 255});
        bar->SetActive(false);
        auto* cm = bar->AddComponent<CurrencyManager>();
        cm->_coinsText = coins;
        cm->_gemsText = gems;
        bar->SetActive(true);
        if (shared->battle.enemyBase) shared->battle.enemyBase->_coinPositon = engine::Vec2{cols[0].x + 16, cols[0].y + 16};
    });
    steps.push_back([shared](Object& root) {
        Object* canvas = root.Find("Canvas");
        Object* panel = Layout::AddObject(*canvas, "PowerUpPanel", Rect{0, 564, 540, 396});
        Layout::AddImage(*panel, "Back", Rect{0, 564, 540, 396}, "panel_back");
        shared->growth = BuildGrowth(*panel, Layout(Rect{0, 564, 540, 396}).Inset(10).rect(), *canvas,
                                     Rect{424, 88, 106, 40}, shared->ads, shared->clock);
    });
    steps.push_back([](Object& root) {
        Object* panel = root.Find("Canvas")->CreateChild("SettingsPanel");
        panel->SetActive(false);
        auto* music = panel->CreateChild("MusicSlider")->AddComponent<engine::ui::Slider>();
        music->minValue = -80;
        music->maxValue = 0;
        auto* sound = panel->CreateChild("SoundSlider")->AddComponent<engine::ui::Slider>();
        sound->minValue = -80;
        sound->maxValue = 0;
        auto* mute = panel->CreateChild("MuteToggle")->AddComponent<engine::ui::Toggle>();
        // The settings logic lives on an always-active object so saved volumes apply at start.
        Object* obj = root.Find("Managers")->CreateChild("Settings");
        obj->SetActive(false);
        auto* settings = obj->AddComponent<Settings>();
        settings->_musicSlider = music;
        settings->_soundSlider = sound;
        settings->_muteToggle = mute;
        obj->SetActive(true);
    });
    if (autoplay) {
        steps.push_back([shared](Object& root) {
            auto* player = root.Find("Managers")->CreateChild("Autoplayer")->AddComponent<Autoplayer>();
            player->_rows = shared->growth.rows;
            player->_speedButton = shared->growth.speedButton;
            player->_speedFreeButton = shared->growth.speedFreeButton;
            player->_blessingFreeButtons = shared->growth.blessingFreeButtons;
            player->_callBossButton = shared->battle.callBoss;
        });
    }
    return steps;
}
} // namespace

void RegisterScenes(bool autoplay) {
    engine::SceneManager::Register(kLoadingScene, "Loading", [] {
        return std::vector<engine::SceneManager::Step>{[](Object& root) { BuildLoading(root); }};
    });
    engine::SceneManager::Register(kMainScene, "Main", [autoplay] { return MainSteps(autoplay); });
}

} // namespace scene
