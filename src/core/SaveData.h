// The save record: one member per persistent part of GameData, whose names are the JSON
// keys of the stored text, and the save operation.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "engine/Event.h"

namespace engine {
class SaveWriter;
}

// Whether the last save went through, and why not.
struct SaveStatus {
    bool failed = false;
    std::string error;
};

class SaveData {
public:
    Currency sCurrency;
    Level sLevel;
    QuestData sQuestData;
    PowerData sPwData;
    std::vector<SummonData> sSummonData;
    std::vector<AdSummon> sAdSummon;
    DateValue sDateValue;
    BoostData sBoost;
    SettingsData sSettings;
    std::vector<BlessingData> sBlessings;
    std::vector<std::string> sFirstPurchase;
    std::vector<FreePurchase> sFreePurchases;
    RouleteData sRoulette;
    std::vector<DungeData> sDungeData;
    std::vector<int32_t> sFlyBox;
    std::shared_ptr<BattlePassData> sBpData;
    std::vector<HeroData> sHeroes;
    std::vector<CollectionData> sCollectionData;
    GameEventData sEventData;
    IdleRwData sIdleRwData;
    std::shared_ptr<RelicData> sRelicData;
    std::shared_ptr<MineData> sMineData;
    ResearchData sResearchData;
    MasteryData sMastery;
    std::vector<TuttorialData> sTutorial;
    std::shared_ptr<GhostEventData> sGEData;
    StatisticsData sStats;

    template <class V> void Visit(V& v) {
        v("sCurrency", sCurrency);
        v("sLevel", sLevel);
        v("sQuestData", sQuestData);
        v("sPwData", sPwData);
        v("sSummonData", sSummonData);
        v("sAdSummon", sAdSummon);
        v("sDateValue", sDateValue);
        v("sBoost", sBoost);
        v("sSettings", sSettings);
        v("sBlessings", sBlessings);
        v("sFirstPurchase", sFirstPurchase);
        v("sFreePurchases", sFreePurchases);
        v("sRoulette", sRoulette);
        v("sDungeData", sDungeData);
        v("sFlyBox", sFlyBox);
        v("sBpData", sBpData);
        v("sHeroes", sHeroes);
        v("sCollectionData", sCollectionData);
        v("sEventData", sEventData);
        v("sIdleRwData", sIdleRwData);
        v("sRelicData", sRelicData);
        v("sMineData", sMineData);
        v("sResearchData", sResearchData);
        v("sMastery", sMastery);
        v("sTutorial", sTutorial);
        v("sGEData", sGEData);
        v("sStats", sStats);
    }

    // A record filled from GameData (through the creating properties).
    static SaveData FromGameData();
    // Copies every member into GameData, replacing what was there.
    void ApplyToGameData() const;
    std::string ToJson() const;

    // When a save is asked for. With a writer in use, a tick's save is made only when the
    // writer would take it (in a run faster than real time, about once a wall second); the
    // others are handed in whatever the writer is doing, and `last` also waits for the disk.
    enum class Moment { tick, now, last };
    // Stores the game under `saveName` unless saving is suspended. False when the store
    // could not write (the previous save stays intact); with a writer, when the last write
    // it finished had failed.
    static bool Save(std::string_view saveName, Moment moment = Moment::tick);
    // Hands the texts to `writer` instead of writing them on the game's thread (null: write
    // at once). The host that owns the writer sets it and clears it before it goes.
    static void UseWriter(engine::SaveWriter* writer);
    // Waits until the writer has written everything handed in, and reports how it went.
    static void Flush();
    // Number of texts written by Save since process start (reports, tests).
    static inline long savesWritten = 0;

    // Whether the last save reached the store. A failure is said once on stderr, and again
    // only when its reason changes or saving works again; statusChanged follows each change.
    using Status = SaveStatus;
    static const Status& status() { return _status; }
    static inline engine::Event<> statusChanged;
    // Refuses every save from now on, with `reason` as the failure: an unreadable save that
    // could not be moved out of the way must not be written over.
    static void Hold(std::string reason);
    // Back to the state of process start (tests, a new game host).
    static void ResetStatus();

    // Puts `text` in place of the save under `saveName` while the game runs: the game is
    // saved and everything handed to the writer written, the stored save is kept as
    // "<key>.before-import-<time>.json" (its name in `keptAs`), and `text` is stored. From
    // then on no save of the running game is written until the save is loaded again
    // (LoadData::Load), so that the state in memory never writes over the import.
    static bool Import(std::string_view saveName, const std::string& text, std::string& keptAs, std::string& error);
    // Whether an import waited for the save to be loaded; saving goes on from now.
    static bool TakeImport() { return std::exchange(_imported, false); }

private:
    // `retried`: the failure may pass (a held save never does).
    static void Report(bool ok, const std::string& error, bool retried);
    // Runs the properties that create absent members, as filling a record does.
    static void TouchCreated();
    // Reports what the writer finished since the last look.
    static void Collect();
    static inline Status _status;
    static inline std::string _held;
    static inline engine::SaveWriter* _writer = nullptr;
    static inline bool _imported = false;
};
