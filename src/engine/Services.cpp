// Service slots and their defaults.
#include "engine/Services.h"

#include "engine/Analytics.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clipboard.h"
#include "engine/Documents.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"

namespace engine {

namespace {
// Each default is a function-local static, built on first use, so a slot can be asked for even
// while other files' globals are still being set up. The concrete type is returned, not the
// interface, because Reset needs Set and assignment.
ManualClock& DefaultClock() {
    static ManualClock c;
    return c;
}
MemoryPrefs& DefaultPrefs() {
    static MemoryPrefs p;
    return p;
}
MemoryAssets& DefaultAssets() {
    static MemoryAssets a;
    return a;
}
SilentAudio& DefaultAudio() {
    static SilentAudio a;
    return a;
}
NullUrlOpener& DefaultUrl() {
    static NullUrlOpener u;
    return u;
}
NullAnalyticsSink& DefaultAnalytics() {
    static NullAnalyticsSink a;
    return a;
}
MemoryClipboard& DefaultClipboard() {
    static MemoryClipboard c;
    return c;
}
MemoryDocuments& DefaultDocuments() {
    static MemoryDocuments d;
    return d;
}
// Null means the slot answers with its default. The pointers are not owned, so an installed
// service must outlive its stay in the slot.
IWallClock* gClock = nullptr;
IPrefs* gPrefs = nullptr;
IAssets* gAssets = nullptr;
IAudio* gAudio = nullptr;
IUrlOpener* gUrl = nullptr;
IAnalyticsSink* gAnalytics = nullptr;
IClipboard* gClipboard = nullptr;
IDocuments* gDocuments = nullptr;
} // namespace

// The choice is made on every call: a reference kept from before a Set call still names the
// earlier service.
IWallClock& Services::clock() { return gClock ? *gClock : DefaultClock(); }
IPrefs& Services::prefs() { return gPrefs ? *gPrefs : DefaultPrefs(); }
IAssets& Services::assets() { return gAssets ? *gAssets : DefaultAssets(); }
IAudio& Services::audio() { return gAudio ? *gAudio : DefaultAudio(); }
IUrlOpener& Services::urlOpener() { return gUrl ? *gUrl : DefaultUrl(); }
IAnalyticsSink& Services::analytics() { return gAnalytics ? *gAnalytics : DefaultAnalytics(); }
IClipboard& Services::clipboard() { return gClipboard ? *gClipboard : DefaultClipboard(); }
IDocuments& Services::documents() { return gDocuments ? *gDocuments : DefaultDocuments(); }

void Services::SetClock(IWallClock* c) { gClock = c; }
void Services::SetPrefs(IPrefs* p) { gPrefs = p; }
void Services::SetAssets(IAssets* a) { gAssets = a; }
void Services::SetAudio(IAudio* a) { gAudio = a; }
void Services::SetUrlOpener(IUrlOpener* u) { gUrl = u; }
void Services::SetAnalytics(IAnalyticsSink* a) { gAnalytics = a; }
void Services::SetClipboard(IClipboard* c) { gClipboard = c; }
void Services::SetDocuments(IDocuments* d) { gDocuments = d; }

// Uninstalls the front-end's services without deleting them.
void Services::Reset() {
    gClock = nullptr;
    gPrefs = nullptr;
    gAssets = nullptr;
    gAudio = nullptr;
    gUrl = nullptr;
    gAnalytics = nullptr;
    gClipboard = nullptr;
    gDocuments = nullptr;
    DefaultClock().Set(0);
    // Assigning a fresh object empties the default in place, so references already handed out stay
    // valid.
    DefaultPrefs() = MemoryPrefs{};
    DefaultAssets() = MemoryAssets{};
    DefaultAudio() = SilentAudio{};
    DefaultClipboard() = MemoryClipboard{};
    DefaultDocuments() = MemoryDocuments{};
}

bool IUrlOpener::IsWebAddress(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Refuses spaces, control characters and DEL anywhere. Without the cast, bytes from 0x80 up
    // would be negative where char is signed, and refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool NullUrlOpener::Open(std::string_view url) {
    // A refused address leaves the count as it was.
    if (!IsWebAddress(url)) return false;
    ++opened;
    return true;
}

} // namespace engine
