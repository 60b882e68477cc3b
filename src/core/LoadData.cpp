// Loading the save, with the fallbacks for a damaged text.
#include "core/LoadData.h"

#include <cstdio>

#include "core/GameData.h"
#include "core/SaveData.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "engine/Services.h"

bool LoadData::Parse(const std::string& text, SaveData& out, std::string& error, engine::json::Repairs* repairs,
                     engine::json::TopKeys* keys) {
    // An editor that saved the file by hand may have put a byte-order mark in front.
    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    // A save is one object; any other JSON value is as unreadable as broken text.
    const size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || body[first] != '{') {
        error = "not a save record";
        return false;
    }
    SaveData fresh;
    engine::json::Repairs found;
    if (!engine::json::Read(body, fresh, &error, &found, keys)) return false;
    out = std::move(fresh);
    if (repairs) *repairs = std::move(found);
    return true;
}

namespace {
using Slot = engine::IPrefs::Slot;
using Stored = engine::IPrefs::Stored;

// A slot that holds a save record; otherwise `error` says what was wrong with it.
bool Readable(const Stored& stored, SaveData& out, std::string& error, engine::json::Repairs& repairs) {
    if (stored.state == Stored::State::unreadable) {
        error = stored.error;
        return false;
    }
    return stored.state == Stored::State::present && LoadData::Parse(stored.text, out, error, &repairs);
}

// Values the reader could not take as they stood are named, and the text as it was read is
// kept before the first save writes over it and, a save later, over its backup. When no copy
// can be kept, saving is held instead.
void KeepRepairedText(engine::IPrefs& prefs, std::string_view saveName, const std::string& text,
                      const engine::json::Repairs& repairs) {
    if (repairs.empty()) return;
    for (const engine::json::Repair& r : repairs)
        std::fprintf(stderr, "waveforge: the save's %s\n", r.Describe().c_str());
    const std::string reason = std::to_string(repairs.size()) + (repairs.size() == 1 ? " field" : " fields") +
                               " of the save could not be read as written";
    if (prefs.KeepCopy(saveName, text, reason).empty())
        SaveData::Hold("the save as it was read could not be kept (" + prefs.lastError() + "); not saving over it");
}
} // namespace

LoadData::Outcome LoadData::Load(std::string_view saveName) {
    lastOutcome = Outcome::fresh;
    if (SaveData::TakeImport()) {
        // The game starts over on an imported save: nothing of the replaced game's run-time
        // bonuses or session may carry over into it. The catalogues stay loaded.
        const int heroes = GameData::authoredHeroCount;
        GameData::Reset();
        GameData::authoredHeroCount = heroes;
    }
    if (saveName.empty()) return lastOutcome;
    engine::IPrefs& prefs = engine::Services::prefs();
    const Stored current = prefs.Read(saveName);

    SaveData record;
    std::string error;
    engine::json::Repairs repairs;
    if (Readable(current, record, error, repairs)) {
        record.ApplyToGameData();
        KeepRepairedText(prefs, saveName, current.text, repairs);
        return lastOutcome = Outcome::loaded;
    }
    // What could not be read leaves its place before anything is written there, so the next
    // save cannot turn it into the backup over the last good text.
    bool cleared = true;
    if (current.state != Stored::State::absent)
        cleared = !prefs.MoveAside(saveName, Slot::current, "the save could not be read (" + error + ")").empty();

    const Stored backup = prefs.Read(saveName, Slot::backup);
    if (backup.state == Stored::State::absent && current.state == Stored::State::absent) return lastOutcome;
    std::string backupError;
    if (Readable(backup, record, backupError, repairs)) {
        std::fprintf(stderr, "waveforge: %scontinuing from the previous save\n",
                     current.state == Stored::State::absent ? "the save is missing; " : "");
        record.ApplyToGameData();
        KeepRepairedText(prefs, saveName, backup.text, repairs);
        // The backup becomes the save again; should that fail, the next start finds it again.
        if (cleared) {
            prefs.Set(saveName, backup.text);
        } else {
            SaveData::Hold("the unreadable save is still in place (" + prefs.lastError() + "); not saving over it");
        }
        return lastOutcome = Outcome::restoredBackup;
    }
    if (backup.state != Stored::State::absent &&
        prefs.MoveAside(saveName, Slot::backup, "the previous save could not be read (" + backupError + ")").empty())
        cleared = false;
    if (!cleared)
        SaveData::Hold("an unreadable save is still in place (" + prefs.lastError() + "); not saving over it");
    std::fprintf(stderr, "waveforge: no readable save left; starting a new game\n");
    return lastOutcome = Outcome::startedFresh;
}
