// Front-end independent start-up of the game.
#include "app/common/GameHost.h"

#include "autoplay/Autoplayer.h"
#include "balance/DataCalculation.h"
#include "core/MyString.h"
#include "core/SaveData.h"
#include "core/SpriteBase.h"
#include "devtools/DevTools.h"
#include "engine/Analytics.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/OffsetClock.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SaveWriter.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "notifications/LocalNotificationService.h"
#include "scene/BattleScene.h"
#include "scene/GameStatics.h"
#include "scene/Scenes.h"
#include "skills/SkillObjects.h"
#include "summon/SummonBase.h"
#include "summon/SummonCollectionManager.h"

namespace scene {

GameHost::GameHost(HostConfig config) : _config(std::move(config)) {}

GameHost::~GameHost() {
    if (!_quit) Quit();
    engine::Loop::ResetEngine();
    LocalNotificationService::Install(nullptr);
}

void GameHost::Start() {
    ResetGameStatics();

    if (_config.simulatedClock) {
        const int64_t start = _config.nowUnixMicros ? *_config.nowUnixMicros : engine::SystemClock().NowUnixMicros();
        _clock = std::make_unique<engine::SimulatedClock>(start);
    } else if (_config.nowUnixMicros) {
        _clock = std::make_unique<engine::OffsetClock>(*_config.nowUnixMicros);
    } else {
        _clock = std::make_unique<engine::SystemClock>();
    }
    engine::ShiftedClock* shifted = nullptr; // the clock the developer panel moves ahead
    if (_config.dev) _clock = devtools::ShiftClock(std::move(_clock), shifted);
    if (!_config.prefs) {
        // One copy of the game per save directory: a second one would overwrite the first
        // one's play. Throws before anything is read or written.
        auto files = std::make_unique<engine::FilePrefs>(_config.saveDir);
        files->Lock();
        _prefs = std::move(files);
    }
    _assets = std::make_unique<engine::FileAssets>(_config.dataDir);
    engine::Services::SetClock(_clock.get());
    engine::Services::SetPrefs(_config.prefs ? _config.prefs : _prefs.get());
    // The files are written off the frame thread; a store the caller gave is written at once.
    if (_prefs) {
        _writer = std::make_unique<engine::SaveWriter>(*_prefs, _config.saveGap);
        SaveData::UseWriter(_writer.get());
    }
    engine::Services::SetAssets(_assets.get());
    if (!_config.analytics)
        _analytics = std::make_unique<engine::JsonlFileSink>(_config.saveDir + "/analytics.jsonl", *_clock);
    engine::Services::SetAnalytics(_config.analytics ? _config.analytics : _analytics.get());
    if (_config.audio) engine::Services::SetAudio(_config.audio);
    if (_config.urlOpener) engine::Services::SetUrlOpener(_config.urlOpener);
    if (_config.notifications) LocalNotificationService::Install(_config.notifications);
    if (_config.clipboard) engine::Services::SetClipboard(_config.clipboard);
    if (_config.documents) engine::Services::SetDocuments(_config.documents);
    engine::Random::InitState(_config.seed);

    // Authored data is checked before anything runs: a broken file stops the start with a
    // message naming it, instead of failing later in play.
    SpriteBase::rareBack();
    MyString::ColorInit();
    DataCalculation::LoadTables();
    SummonBase::Load();
    SummonCollectionManager::Load();
    CheckBattleData();
    SkillObjects::BindCatalogue();

    std::vector<MainSceneExtension> extensions;
    if (_config.autoplay) extensions.push_back(autoplay::MainSceneSteps());
    extensions.push_back(devtools::MainSceneSteps(_config.dev, shifted, _config.grants));
    RegisterScenes(std::move(extensions), _config.tutorial);
    engine::SceneManager::LoadScene(kLoadingScene);
}

void GameHost::Frame(float unscaledDt) { engine::Loop::Frame(unscaledDt); }

void GameHost::Focus(bool focused) { engine::Behaviour::BroadcastFocus(focused); }

void GameHost::Pause(bool paused) { engine::Behaviour::BroadcastPause(paused); }

void GameHost::Quit() {
    if (_quit) return;
    _quit = true;
    engine::Behaviour::BroadcastQuit();
    engine::SceneManager::Reset();
    engine::Object::FlushDestroyed();
    // Everything handed in is on disk before the store is read again or goes.
    SaveData::UseWriter(nullptr);
    _writer.reset();
}

void GameHost::SetDurableSaves(bool durable) {
    if (auto* file = dynamic_cast<engine::FilePrefs*>(_prefs.get())) file->SetDurable(durable);
}

engine::Object* GameHost::root() const { return engine::SceneManager::activeRoot(); }

bool GameHost::mainSceneReady() const { return engine::SceneManager::activeIndex() == kMainScene; }

} // namespace scene
