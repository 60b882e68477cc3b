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

namespace scene {

namespace {
using engine::Object;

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

std::vector<engine::SceneManager::Step> MainSteps() {
    std::vector<engine::SceneManager::Step> steps;
    steps.push_back([](Object& root) {
        Object* managers = root.CreateChild("Managers");
        managers->CreateChild("Sounds")->AddComponent<Sounds>();
        auto* clock = managers->CreateChild("DateTimeManager")->AddComponent<DateTimeManager>();
        auto* init = managers->CreateChild("InitializeManager")->AddComponent<InitializeManager>();
        init->_clock = clock;
    });
    steps.push_back([](Object& root) {
        Object* ui = root.CreateChild("Canvas");
        Object* counters = ui->CreateChild("Currencies");
        auto* coinsObj = counters->CreateChild("Coins");
        coinsObj->localPosition = {20, 530};
        auto* coins = coinsObj->AddComponent<engine::ui::Text>();
        coins->align = engine::ui::Align::left;
        auto* gemsObj = counters->CreateChild("Gems");
        gemsObj->localPosition = {300, 530};
        auto* gems = gemsObj->AddComponent<engine::ui::Text>();
        gems->align = engine::ui::Align::left;
        auto* cm = counters->AddComponent<CurrencyManager>();
        cm->_coinsText = coins;
        cm->_gemsText = gems;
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
        auto* settings = root.Find("Managers")->CreateChild("Settings")->AddComponent<Settings>();
        settings->_musicSlider = music;
        settings->_soundSlider = sound;
        settings->_muteToggle = mute;
    });
    return steps;
}
} // namespace

void RegisterScenes(bool /*autoplay*/) {
    engine::SceneManager::Register(kLoadingScene, "Loading", [] {
        return std::vector<engine::SceneManager::Step>{[](Object& root) { BuildLoading(root); }};
    });
    engine::SceneManager::Register(kMainScene, "Main", [] { return MainSteps(); });
}

} // namespace scene
