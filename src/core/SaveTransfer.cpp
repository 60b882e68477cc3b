// Inspecting save texts and replacing the stored save with an imported one.
#include "core/SaveTransfer.h"

#include <cstdio>

#include "core/LoadData.h"
#include "core/SaveData.h"
#include "engine/Json.h"
#include "engine/Prefs.h"

namespace {

// Unknown keys named one by one; the rest are counted.
constexpr size_t kUnknownNamed = 20;

// A key of the player's file as it can be printed: control bytes shown as '?', cut short.
std::string Printable(std::string_view key) {
    constexpr size_t kLongest = 60;
    std::string out;
    for (char c : key.substr(0, kLongest)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (key.size() > kLongest) out += "...";
    return out;
}

} // namespace

bool SaveTransfer::Inspect(const std::string& text, SaveData& record, SaveSummary& summary, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "it is larger than " + std::to_string(kMaxBytes) + " bytes, far more than any save";
        return false;
    }
    engine::json::Repairs repairs;
    engine::json::TopKeys keys;
    SaveData read;
    if (!LoadData::Parse(text, read, error, &repairs, &keys)) {
        if (error == "not a save record")
            error = "it is not a save record (not a JSON object)";
        else
            error = "it is not a save record (" + error + ")";
        return false;
    }
    if (keys.known == 0) {
        error = "it is not a save record (none of its keys is a field of the save)";
        return false;
    }
    SaveSummary s;
    for (const engine::json::Repair& r : repairs) s.repaired.push_back(r.Describe());
    // A save of a later version may hold parts this one does not know: they do not load.
    for (size_t i = 0; i < keys.unknown.size() && i < kUnknownNamed; ++i)
        s.repaired.push_back(Printable(keys.unknown[i]) + ": not a part of this version's save; dropped");
    if (keys.unknown.size() > kUnknownNamed)
        s.repaired.push_back("and " + std::to_string(keys.unknown.size() - kUnknownNamed) +
                             " more keys that are no part of the save; dropped");
    // Applying the record holds the settings to their ranges too: the same look, on a copy.
    SettingsData settings = read.sSettings;
    if (const std::string dropped = settings.HoldToRange(); !dropped.empty())
        s.repaired.push_back("sSettings: dropped " + dropped);
    s.level = read.sLevel.level;
    s.coins = read.sCurrency.coins;
    s.gems = read.sCurrency.gems;
    for (const HeroData& h : read.sHeroes) s.heroes += h.isOpen ? 1 : 0;
    s.minutesPlayed = read.sDateValue.minutesInGame;
    record = std::move(read);
    summary = std::move(s);
    return true;
}

bool SaveTransfer::Replace(engine::IPrefs& prefs, std::string_view key, const std::string& text, std::string& keptAs,
                           std::string& error) {
    keptAs.clear();
    const engine::IPrefs::Stored current = prefs.Read(key);
    if (current.state == engine::IPrefs::Stored::State::unreadable) {
        error = current.error;
        return false;
    }
    if (current.state == engine::IPrefs::Stored::State::present) {
        keptAs = prefs.KeepCopyAs(key, kBeforeImport, current.text);
        if (keptAs.empty()) {
            error = "the current save could not be kept (" + prefs.lastError() + "); nothing was replaced";
            return false;
        }
    }
    if (!prefs.Set(key, text)) {
        error = prefs.lastError();
        return false;
    }
    return true;
}

std::string SaveTransfer::PlayTime(int32_t minutes) {
    if (minutes < 0) minutes = 0;
    char buf[32];
    if (minutes < 60)
        std::snprintf(buf, sizeof buf, "%dm", static_cast<int>(minutes));
    else
        std::snprintf(buf, sizeof buf, "%dh %02dm", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return buf;
}
