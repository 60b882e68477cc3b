// Loading the save, with the fallbacks for a damaged text.
#include "core/LoadData.h"

#include <cstdio>

#include "core/SaveData.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "engine/Services.h"

bool LoadData::Parse(const std::string& text, SaveData& out, std::string& error) {
    // A save is one object; any other JSON value is as unreadable as broken text.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || text[first] != '{') {
        error = "not a save record";
        return false;
    }
    SaveData fresh;
    if (!engine::json::Read(text, fresh, &error)) return false;
    out = std::move(fresh);
    return true;
}

LoadData::Outcome LoadData::Load(std::string_view saveName) {
    lastOutcome = Outcome::fresh;
    if (saveName.empty()) return lastOutcome;
    engine::IPrefs& prefs = engine::Services::prefs();
    const std::optional<std::string> text = prefs.Get(saveName);
    if (!text) return lastOutcome;

    SaveData record;
    std::string error;
    if (Parse(*text, record, error)) {
        record.ApplyToGameData();
        return lastOutcome = Outcome::loaded;
    }
    prefs.KeepAside(saveName, *text, "the save could not be read (" + error + ")");
    if (const auto backup = prefs.GetBackup(saveName)) {
        std::string backupError;
        if (Parse(*backup, record, backupError)) {
            std::fprintf(stderr, "waveforge: continuing from the previous save\n");
            record.ApplyToGameData();
            return lastOutcome = Outcome::restoredBackup;
        }
    }
    std::fprintf(stderr, "waveforge: no readable save left; starting a new game\n");
    return lastOutcome = Outcome::startedFresh;
}
