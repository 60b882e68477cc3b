// Filling, applying and storing the save record.
#include "core/SaveData.h"

#include <cstdio>

#include "core/SaveTransfer.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "engine/SaveWriter.h"
#include "engine/Services.h"

namespace {
// Each save member beside the GameData member it copies: one list for both directions. The
// created-on-read members go through their properties (which replace on assignment).
template <class S, class F> void Pairs(S& s, F&& f) {
    f(s.sCurrency, GameData::currency);
    f(s.sLevel, GameData::level);
    f(s.sQuestData, GameData::questData);
    f(s.sPwData, GameData::pwData());
    f(s.sSummonData, GameData::summonData);
    f(s.sAdSummon, GameData::adSummon());
    f(s.sDateValue, GameData::dateValue);
    f(s.sBoost, GameData::boost);
    f(s.sSettings, GameData::settings);
    f(s.sBlessings, GameData::blessings);
    f(s.sFirstPurchase, GameData::firstPurchase);
    f(s.sFreePurchases, GameData::freePurchase);
    f(s.sRoulette, GameData::roulette);
    f(s.sDungeData, GameData::dungeData);
    f(s.sFlyBox, GameData::flyBox);
    f(s.sBpData, GameData::bpData);
    f(s.sHeroes, GameData::heroes());
    f(s.sCollectionData, GameData::collectionData);
    f(s.sEventData, GameData::gameEventData);
    f(s.sIdleRwData, GameData::idleRwData);
    f(s.sRelicData, GameData::relicData);
    f(s.sMineData, GameData::mineData);
    f(s.sResearchData, GameData::researchData);
    f(s.sMastery, GameData::mastery);
    f(s.sTutorial, GameData::tutorData);
    f(s.sGEData, GameData::gEData());
    f(s.sStats, GameData::statistics);
}
} // namespace

void SaveData::TouchCreated() {
    SaveData unused;
    Pairs(unused, [](auto&, const auto&) {});
}

SaveData SaveData::FromGameData() {
    SaveData s;
    Pairs(s, [](auto& saved, const auto& live) { saved = live; });
    return s;
}

void SaveData::ApplyToGameData() const {
    Pairs(*this, [](const auto& saved, auto& live) { live = saved; });
    if (const std::string dropped = GameData::settings.HoldToRange(); !dropped.empty())
        std::fprintf(stderr, "waveforge: the save held an unknown setting: dropped %s\n", dropped.c_str());
    if (const std::string dropped = GameData::statistics.HoldToRange(); !dropped.empty())
        std::fprintf(stderr, "waveforge: the save's statistics were out of range: dropped %s\n", dropped.c_str());
    ++GameData::summonRevision;
}

std::string SaveData::ToJson() const { return engine::json::Write(*this); }

bool SaveData::Save(std::string_view saveName, Moment moment) {
    Collect();
    if (GameData::withoutSave || _imported) return true;
    if (!_held.empty()) {
        Report(false, _held, false);
        return false;
    }
    if (_writer) {
        if (moment == Moment::tick && !_writer->Wants()) {
            // The text would only be dropped. The creating properties still run, so that what
            // the game holds never depends on how often it was written.
            TouchCreated();
            return !_status.failed;
        }
        // The last save of a session leaves the one before it as the backup.
        _writer->Submit(std::string(saveName), FromGameData().ToJson(), moment == Moment::last);
        if (moment == Moment::last) Flush();
        return !_status.failed;
    }
    const std::string text = FromGameData().ToJson();
    engine::IPrefs& prefs = engine::Services::prefs();
    const bool ok = prefs.Set(saveName, text);
    Report(ok, ok ? std::string() : prefs.lastError(), true);
    if (ok) ++savesWritten;
    return ok;
}

void SaveData::UseWriter(engine::SaveWriter* writer) {
    if (_writer) Flush();
    _writer = writer;
}

void SaveData::Flush() {
    if (!_writer) return;
    _writer->Flush();
    Collect();
}

void SaveData::Collect() {
    if (!_writer) return;
    for (const engine::SaveWriter::Outcome& o : _writer->TakeOutcomes()) {
        Report(o.ok, o.error, true);
        if (o.ok) ++savesWritten;
    }
}

// Since _status.failed is the negated result, ok != failed means the state is unchanged. Two
// failures with the same error print one line, a different error prints another, and a success
// prints only after a failure.
void SaveData::Report(bool ok, const std::string& error, bool retried) {
    // Saving is retried every second: one line per change, not one per attempt.
    if (ok != _status.failed && (ok || error == _status.error)) return;
    if (ok) {
        std::fprintf(stderr, "waveforge: the game is saved again\n");
    } else {
        std::fprintf(stderr, "waveforge: the game could not be saved: %s; %s\n", error.c_str(),
                     retried ? "playing on and trying again every second" : "playing on without saving");
    }
    // Stored before the event is raised, so a listener that reads the status sees the new one.
    _status = Status{!ok, error};
    statusChanged.Raise();
}

bool SaveData::Import(std::string_view saveName, const std::string& text, std::string& keptAs, std::string& error) {
    // What is kept is the game as it stands, not the last text the writer happened to take.
    Save(saveName, Moment::now);
    Flush();
    if (!SaveTransfer::Replace(engine::Services::prefs(), saveName, text, keptAs, error)) return false;
    _imported = true;
    return true;
}

// Prints nothing itself; the next Save reports the reason. An empty reason holds nothing, as Save
// tests for emptiness.
void SaveData::Hold(std::string reason) { _held = std::move(reason); }

void SaveData::ResetStatus() {
    _status = {};
    _writer = nullptr;
    _held.clear();
    _imported = false;
    statusChanged.Clear();
}
