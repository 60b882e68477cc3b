// The platform services the game reaches through interfaces. Each slot has a harmless
// default (manual clock at the Unix epoch, in-memory prefs, assets, clipboard and documents,
// silent audio, no analytics) until the front-end installs the real ones.
#pragma once

#include <string_view>

namespace engine {

class IWallClock;
class IPrefs;
class IAssets;
class IAudio;
class IUrlOpener;
class IAnalyticsSink;
class IClipboard;
class IDocuments;

class Services {
public:
    static IWallClock& clock();
    static IPrefs& prefs();
    static IAssets& assets();
    static IAudio& audio();
    static IUrlOpener& urlOpener();
    static IAnalyticsSink& analytics();
    static IClipboard& clipboard();
    static IDocuments& documents();

    // Non-owning; null restores the default.
    static void SetClock(IWallClock* c);
    static void SetPrefs(IPrefs* p);
    static void SetAssets(IAssets* a);
    static void SetAudio(IAudio* a);
    static void SetUrlOpener(IUrlOpener* u);
    static void SetAnalytics(IAnalyticsSink* a);
    static void SetClipboard(IClipboard* c);
    static void SetDocuments(IDocuments* d);
    static void Reset();
};

// Opens a web address in the system browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address is refused (only http and https open) or could not be opened.
    virtual bool Open(std::string_view url) = 0;
    static bool IsWebAddress(std::string_view url);
};

// Remembers what it was asked to open; opens nothing.
class NullUrlOpener final : public IUrlOpener {
public:
    bool Open(std::string_view url) override;
    int opened = 0;
};

} // namespace engine
