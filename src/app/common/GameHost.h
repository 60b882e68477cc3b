// Starts the game the same way for every front-end: installs the platform services,
// registers the loading and main scenes, loads the loading scene, and forwards the
// application's frames, focus changes and quit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/DevGrants.h"
#include "quests/TutorialHandler.h"
#include "engine/SaveWriter.h"

namespace engine {
class IAudio;
class IUrlOpener;
class IWallClock;
class IPrefs;
class IAssets;
class IAnalyticsSink;
class IClipboard;
class IDocuments;
class Object;
} // namespace engine
class LocalNotificationService;

namespace scene {

struct HostConfig {
    std::string saveDir;
    std::string dataDir;
    uint64_t seed = 1;
    // Where the wall clock starts; unset: the system clock.
    std::optional<int64_t> nowUnixMicros;
    // Simulated clock (advanced by the frames) instead of the system clock. Fast headless runs
    // and screenshot runs use it; with --now and no simulation the clock is a fixed offset
    // from the system clock.
    bool simulatedClock = false;
    bool autoplay = false; // the built-in player presses the buttons
    bool dev = false;      // the developer panel, and a clock it can move ahead
    // Whether the tutorial teaches: there is someone at the window, a script or the built-in
    // player; or every block counts as done (--skip-tutorial).
    TutorialHandler::Mode tutorial = TutorialHandler::Mode::idle;
    std::vector<devtools::CurrencyGrant> grants;       // developer grants, applied once after loading
    engine::IAudio* audio = nullptr;                   // null: silent
    engine::IPrefs* prefs = nullptr;                   // null: files in saveDir
    // Least wall seconds between two saves of the clock's tick that reach the files (see
    // engine::SaveWriter); focus loss and quit are written whatever it is.
    double saveGap = engine::SaveWriter::kMinGap;
    engine::IAnalyticsSink* analytics = nullptr;       // null: saveDir/analytics.jsonl
    engine::IUrlOpener* urlOpener = nullptr;           // null: opens nothing
    LocalNotificationService* notifications = nullptr; // null: kept in memory
    engine::IClipboard* clipboard = nullptr;           // null: in memory
    engine::IDocuments* documents = nullptr;           // null: in memory (exports go nowhere)
};

class GameHost {
public:
    explicit GameHost(HostConfig config);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Services, scenes, and the loading scene; throws engine::AssetError for broken data
    // and engine::SaveDirRefused when the save directory cannot be taken (SaveDirInUse:
    // another process plays on it).
    void Start();
    // One frame of `unscaledDt` real seconds.
    void Frame(float unscaledDt);
    // The application lost (false) or regained (true) focus; the game saves on losing it.
    void Focus(bool focused);
    // Background/foreground (mobile pause).
    void Pause(bool paused);
    // The application quits: the game saves once more and every scene is unloaded.
    void Quit();
    engine::Object* root() const;
    bool mainSceneReady() const;
    // Whether each save waits for the disk (see engine::FilePrefs::SetDurable).
    void SetDurableSaves(bool durable);
    const HostConfig& config() const { return _config; }

private:
    HostConfig _config;
    std::unique_ptr<engine::IWallClock> _clock;
    std::unique_ptr<engine::IPrefs> _prefs;
    std::unique_ptr<engine::SaveWriter> _writer;
    std::unique_ptr<engine::IAssets> _assets;
    std::unique_ptr<engine::IAnalyticsSink> _analytics;
    bool _quit = false;
};

} // namespace scene
