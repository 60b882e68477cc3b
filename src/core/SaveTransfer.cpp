// Inspecting save texts and replacing the stored save with an imported one.
#include "core/SaveTransfer.h"

#include <cstdio>

#include "core/LoadData.h"
#include "core/SaveData.h"
#include "engine/Json.h"
#include "engine/Prefs.h"

bool SaveTransfer::Inspect(const std::string& text, SaveData& record, SaveSummary& summary, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "it is larger than " + std::to_string(kMaxBytes) + " bytes, far more than any save";
        return false;
    }
    engine::json::Repairs repairs;
    size_t known = 0;
    SaveData read;
    if (!LoadData::Parse(text, read, error, &repairs, &known)) {
        if (error == "not a save record")
            error = "it is not a save record (not a JSON object)";
        else
            error = "it is not a save record (" + error + ")";
        return false;
    }
    if (known == 0) {
        error = "it is not a save record (none of its keys is a field of the save)";
        return false;
    }
    SaveSummary s;
    for (const engine::json::Repair& r : repairs) s.repaired.push_back(r.Describe());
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
