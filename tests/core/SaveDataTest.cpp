// The save record: key order, round trip of every persistent member, absent members,
// suspended saving, the stored golden text, and damaged saves.
#include "core/SaveData.h"

#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "core/LoadData.h"
#include "engine/Json.h"
#include "engine/SaveWriter.h"

namespace {

// Follows a save from GameData's static state to JSON text in the in-memory store prefs and back,
// with damaged text and failing writes on the way. FillState sets up a state unlike the defaults,
// and GameData::Reset plays the part of a restart, so whatever Load brings back comes from the
// store. There, values holds the current save, backups the text before it and asides the damaged
// texts; tests write to values directly to plant damage. Load answers with an Outcome, while Save
// returns success and keeps a status that lasts from call to call.
class SaveDataTest : public GameFixture {};

// Every persistent member set to something other than its default.
void FillState() {
    // These records are filled by position, so a field inserted in the middle of one shifts the
    // values behind it. Later tests recognise this state by its 1234.5 coins and level 42.
    GameData::currency = {1234.5, 77, 3.25, 9};
    GameData::level = {3, 42, 0};
    GameData::questData.qNumber = 4;
    GameData::questData.killCount = 17;
    GameData::questData.daily = {{3, true}, {1, false}};
    GameData::pwData().pwItemsLvl = {1, 2, 3, 4, 5, 6, 7, 8};
    GameData::summonData = {SummonData{{{2, 1, true, 0}, {0, 0, false, 0}}, 36}, SummonData{{{1, 0, false, 3}}, 5}};
    GameData::adSummon()[1] = {2, 1, 300};
    // The fraction .125 is exact in binary, so the round trip can compare this time with ==
    // instead of a tolerance.
    GameData::dateValue = {3, 739970, true, 95, 95, 4, 63915474000.125};
    GameData::boost.speedBoost = 321;
    GameData::settings = {-12.5f, -0.1f, true, 2, 1};
    GameData::blessings = {{3, 10}, {0, 0}, {1, 5}, {2, 40}};
    GameData::firstPurchase = {"Speed_Up", "FreeBlessing"};
    GameData::freePurchase = {{true, 2, 100}};
    GameData::roulette = {true, 2, 60};
    GameData::dungeData = {{2, 2, 5}, {1, 0, 3}, {0, 1, 0}, {2, 2, 0}, {2, 2, 0}};
    GameData::flyBox = {3, 4};
    GameData::bpData = std::make_shared<BattlePassData>();
    GameData::bpData->indexComplete = 2;
    GameData::bpData->isReceivedNormal = {true, false};
    GameData::bpData->bpCoins = 20;
    GameData::bpData->quests = {{5, false}};
    // The count must be set before heroes() is called, because the list grows to that size on
    // access and index 1 needs at least two entries.
    GameData::authoredHeroCount = 2;
    GameData::heroes()[1] = {true, true, 30, 4, 0};
    GameData::collectionData = {{{1, 2}}, {{0}}, {{}}};
    GameData::gameEventData = {12, 0, 3, 3600, {true, false}};
    GameData::idleRwData = {600, 40, 300, 3600};
    GameData::relicData = std::make_shared<RelicData>();
    GameData::relicData->searchLevel = 2;
    GameData::relicData->collection = {{true, 3, true}, {false, 0, false}};
    GameData::mineData = std::make_shared<MineData>();
    GameData::mineData->depth = 17;
    GameData::mineData->axe = 55;
    GameData::mineData->items = {{4, 1}, {2, 3}};
    GameData::researchData = {120, 2, 4, {1, 0, 3}};
    GameData::mastery = {7, {0, 1, 2}};
    GameData::tutorData = {{true, true}, {false, true}};
    GameData::statistics = {
        3725, 610, 12, 5, 44, 1.5e6, 1.25e6, 820, 700, {40, 9, 2, 1, 0, 0, 0}, 3, 1, {{2, 30}, {3, 44}}};
    // The call creates the record if there is none, so the pointer can be used at once.
    auto& ge = GameData::gEData();
    ge->level = 3;
    ge->roulette = 5;
    ge->bpData = std::make_shared<BattlePassData>();
    ge->bpData->bpCoins = 8;
    ge->records = {100, 200};
    ge->eventTime = 63915500000.5;
    ge->leaders = {{12.5f, 30, 60}};
}

TEST_F(SaveDataTest, KeysComeInTheirOrder) {
    const std::string text = SaveData::FromGameData().ToJson();
    const char* keys[] = {"sCurrency",  "sLevel",      "sQuestData", "sPwData",    "sSummonData",    "sAdSummon",
                          "sDateValue", "sBoost",      "sSettings",  "sBlessings", "sFirstPurchase", "sFreePurchases",
                          "sRoulette",  "sDungeData",  "sFlyBox",    "sBpData",    "sHeroes",        "sCollectionData",
                          "sEventData", "sIdleRwData", "sRelicData", "sMineData",  "sResearchData",  "sMastery",
                          "sTutorial",  "sGEData"};
    size_t at = 0;
    for (const char* k : keys) {
        // Each search starts where the previous key was found, so a key written too early is
        // missed and fails the test. The quotes and the colon make sure a whole key is matched and
        // not part of a longer one.
        const size_t pos = text.find(std::string("\"") + k + "\":", at);
        ASSERT_NE(pos, std::string::npos) << k;
        at = pos;
    }
    EXPECT_EQ(text.find(' '), std::string::npos);
}

TEST_F(SaveDataTest, RoundTripReproducesEveryPersistentMember) {
    FillState();
    const SaveData before = SaveData::FromGameData();
    // ASSERT, because the next line dereferences the stored text.
    ASSERT_TRUE(SaveData::Save("auto"));
    const std::string stored = *prefs.Get("auto");

    GameData::Reset();
    GameData::boostDamage = 55; // run-time modifiers are not saved
    ASSERT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    const SaveData after = SaveData::FromGameData();
    // Equal compares the values; the text comparison after it also catches a change in key order
    // or in how a number is written.
    EXPECT_TRUE(engine::json::Equal(before, after));
    EXPECT_EQ(after.ToJson(), stored);
    EXPECT_FLOAT_EQ(GameData::settings.musicVolume, -0.1f);
    EXPECT_EQ(GameData::dateValue.lastSecondToGame, 63915474000.125);
}

TEST_F(SaveDataTest, AbsentMembersComeBackEmpty) {
    ASSERT_TRUE(SaveData::Save("auto"));
    const std::string stored = *prefs.Get("auto");
    EXPECT_NE(stored.find("\"sBlessings\":[]"), std::string::npos);
    EXPECT_NE(stored.find("\"sRelicData\":{\"searchLevel\":0,\"collection\":[]}"), std::string::npos);
    // Reading the properties created their members: 8 power-ups, 3 rewarded summons.
    EXPECT_NE(stored.find("\"sPwData\":{\"pwItemsLvl\":[0,0,0,0,0,0,0,0]}"), std::string::npos);
    GameData::Reset();
    LoadData::Load("auto");
    // A relic record that was never created is written as an object with default values, so after
    // a load the pointer is set and its collection is empty.
    ASSERT_TRUE(GameData::relicData);
    EXPECT_TRUE(GameData::relicData->collection.empty());
    EXPECT_TRUE(GameData::blessings.empty());
}

TEST_F(SaveDataTest, SuspendedSavingLeavesTheStoreAlone) {
    ASSERT_TRUE(SaveData::Save("auto"));
    const std::string stored = *prefs.Get("auto");
    GameData::withoutSave = true;
    // The state has to differ from the stored one, or an unwanted write would put back the same
    // text and go unnoticed.
    GameData::currency.coins = 999;
    SaveData::Save("auto");
    EXPECT_EQ(*prefs.Get("auto"), stored);
}

TEST_F(SaveDataTest, GoldenSaveLoadsAndWritesBackTheSameText) {
    std::ifstream in(std::string(WAVEFORGE_FIXTURES_DIR) + "/save_golden.json");
    ASSERT_TRUE(in) << "fixture missing";
    std::stringstream ss;
    ss << in.rdbuf();
    // The comparison at the end is exact and the save text ends without a line break, so one added
    // to the fixture by an editor has to go.
    std::string golden = ss.str();
    while (!golden.empty() && (golden.back() == '\n' || golden.back() == '\r')) golden.pop_back();
    prefs.Set("auto", golden);
    ASSERT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    EXPECT_EQ(GameData::level.level, 42);
    // A new key, a changed order or another number format makes this fail, even when the values
    // themselves still load correctly.
    EXPECT_EQ(SaveData::FromGameData().ToJson(), golden);
}

TEST_F(SaveDataTest, AnOlderSaveWithMissingKeysLoadsWithDefaults) {
    // Three cases in one text: whole keys are absent, sLevel lacks its wave, and sFuture is
    // unknown. None counts as damage, so the outcome is loaded; wave falls back to 0 and the
    // unknown key is passed over.
    prefs.Set("auto", R"({"sCurrency":{"coins":12.5,"gems":3},"sLevel":{"level":7},"sFuture":{"x":1}})");
    ASSERT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 12.5);
    EXPECT_EQ(GameData::level.level, 7);
    EXPECT_EQ(GameData::level.wave, 0);
    EXPECT_EQ(GameData::pwData().pwItemsLvl.size(), 8u);
}

TEST_F(SaveDataTest, DamagedSaveFallsBackToTheBackupAndKeepsTheText) {
    FillState();
    SaveData::Save("auto");
    GameData::currency.coins = 1;
    SaveData::Save("auto"); // the first text is now the backup
    // Writing to values directly goes around Save, so the backup is not replaced. It still holds
    // the text with 1234.5 coins, and the later save with 1 coin is lost with the damage.
    prefs.values["auto"] = "{\"sCurrency\":{\"coins\":";
    GameData::Reset();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::restoredBackup);
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 1234.5);
    ASSERT_EQ(prefs.asides.size(), 1u);
    EXPECT_EQ(prefs.asides.begin()->second, "{\"sCurrency\":{\"coins\":");
}

TEST_F(SaveDataTest, DamagedSaveWithoutBackupStartsFresh) {
    // Broken syntax is only one kind of damage: an array and a number are valid JSON but not a
    // save, an empty text counts as damaged rather than as no save, and a good object followed by
    // stray text is refused whole.
    for (const char* text : {"not json", "[1,2]", "42", "", "{\"sLevel\":{\"level\":3}} trailing"}) {
        SCOPED_TRACE(text);
        // A new store for each text, so that no backup or aside from the round before is counted.
        prefs = engine::MemoryPrefs{};
        prefs.values["auto"] = text;
        GameData::Reset();
        EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::startedFresh);
        // The last text holds level 3, so 0 shows that nothing is taken from a text that is then
        // refused.
        EXPECT_EQ(GameData::level.level, 0);
        ASSERT_EQ(prefs.asides.size(), 1u);
        EXPECT_EQ(prefs.asides.begin()->second, text);
    }
}

TEST_F(SaveDataTest, ASecondDamageAfterARestoreStillFindsTheFirstPlay) {
    FillState();
    SaveData::Save("auto");
    SaveData::Save("auto"); // the same text: the backup stays empty
    GameData::currency.coins = 1;
    // Now the text differs, so the first one, with 1234.5 coins, moves to the backup.
    SaveData::Save("auto");
    ::testing::internal::CaptureStderr();
    prefs.values["auto"] = "{\"sCurrency\":";
    GameData::Reset();
    ASSERT_EQ(LoadData::Load("auto"), LoadData::Outcome::restoredBackup);
    EXPECT_EQ(prefs.values.at("auto"), prefs.backups.at("auto")) << "the backup is the save again";
    // Play on from the backup: the broken text must not become the backup.
    GameData::level.level = 43;
    // The save slot holds the restored text at this point, so that good text becomes the backup.
    // Had the load left the broken text in place, this save would have pushed it over the only
    // good copy.
    ASSERT_TRUE(SaveData::Save("auto"));
    prefs.values["auto"] = "{\"sCurrency\":";
    GameData::Reset();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::restoredBackup);
    ::testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 1234.5);
    // Level 43 was only in the save that broke; the backup is one save behind it.
    EXPECT_EQ(GameData::level.level, 42);
    // The two damaged texts are identical, yet each gets its own copy.
    EXPECT_EQ(prefs.asides.size(), 2u);
}

TEST_F(SaveDataTest, ABackupWithoutASaveIsTakenUpAgain) {
    // A start that ended between moving the broken save aside and restoring the backup.
    FillState();
    // Only the backup is set. With values empty this could pass for a fresh game, so Load has to
    // look at the backup before it decides.
    prefs.backups["auto"] = SaveData::FromGameData().ToJson();
    GameData::Reset();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::restoredBackup);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("the save is missing"), std::string::npos);
    EXPECT_EQ(GameData::level.level, 42);
    EXPECT_EQ(prefs.values.at("auto"), prefs.backups.at("auto"));

    // A broken backup alone is kept aside rather than left to be written over.
    prefs = engine::MemoryPrefs{};
    prefs.backups["auto"] = "{";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::startedFresh);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.asides.size(), 1u);
    // The broken backup is moved, not copied, so it is not tried again at the next start.
    EXPECT_TRUE(prefs.backups.empty());
}

TEST_F(SaveDataTest, WhatCannotBeMovedAsideIsNeverSavedOver) {
    FillState();
    prefs.backups["auto"] = SaveData::FromGameData().ToJson();
    prefs.values["auto"] = "{broken";
    // With writes failing, the broken text cannot be moved aside either. The save slot is then the
    // only place that holds it.
    prefs.failWrites = "read-only file system";
    GameData::Reset();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::restoredBackup);
    EXPECT_EQ(GameData::level.level, 42) << "play goes on from the backup";
    prefs.failWrites.clear(); // even once the store could write again
    // The refusal is remembered from the load and does not depend on the store's present state. A
    // save that went through here would destroy the only copy of the broken text.
    EXPECT_FALSE(SaveData::Save("auto"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Still the broken text, byte for byte, after the refused save.
    EXPECT_EQ(prefs.values.at("auto"), "{broken");
    EXPECT_TRUE(SaveData::status().failed);
    EXPECT_NE(SaveData::status().error.find("not saving over it"), std::string::npos) << SaveData::status().error;
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
}

TEST_F(SaveDataTest, AFailingSaveIsToldOnceAndAgainWhenItChanges) {
    int changes = 0;
    SaveData::statusChanged += [&] { ++changes; };
    ASSERT_TRUE(SaveData::Save("auto"));
    EXPECT_FALSE(SaveData::status().failed);
    ::testing::internal::CaptureStderr();
    prefs.failWrites = "could not write auto.json: No space left on device";
    // Five failures with the same error print one line. The next loop prints another only because
    // its error text differs.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(SaveData::Save("auto"));
    prefs.failWrites = "could not write auto.json: Read-only file system";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(SaveData::Save("auto"));
    EXPECT_EQ(SaveData::status().error, "could not write auto.json: Read-only file system");
    prefs.failWrites.clear();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SaveData::Save("auto"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The whole output is compared, so a single repeated line would fail the test.
    EXPECT_EQ(err, "waveforge: the game could not be saved: could not write auto.json: No space left on device; "
                   "playing on and trying again every second\n"
                   "waveforge: the game could not be saved: could not write auto.json: Read-only file system; "
                   "playing on and trying again every second\n"
                   "waveforge: the game is saved again\n");
    EXPECT_FALSE(SaveData::status().failed);
    // The first failure, the new error and the recovery make three. The first good save does not
    // count, since the status was not failed before it.
    EXPECT_EQ(changes, 3);
}

TEST_F(SaveDataTest, ADamagedFieldIsNamedHeldToItsRangeAndTheTextKept) {
    // Damage in one field does not cost the rest of the save. A fraction is cut (98.7 gives 98,
    // not 99), a number beyond int32 is held at the nearest limit (2147483648 gives 2147483647),
    // and a text gives 0 even when it spells a number, like "41". Further bad entries of the same
    // list are counted at the end of the first one's line: heroes 1 and 2 share one message.
    const struct {
        const char* name;
        std::string text;
        int level;
        int gems;
        std::vector<std::string> lines; // on stderr, besides the line about the kept copy
    } rows[] = {
        {"a fraction",
         R"({"sLevel":{"level":98.7}})",
         98,
         0,
         {"the save's sLevel.level: 98.7 (not a whole number); kept 98"}},
        {"beyond int32",
         R"({"sLevel":{"level":2147483648},"sCurrency":{"gems":1e308}})",
         2147483647,
         2147483647,
         {"the save's sCurrency.gems: 1e308 (out of range); kept 2147483647",
          "the save's sLevel.level: 2147483648 (out of range); kept 2147483647"}},
        {"text for a number",
         R"({"sLevel":{"level":"abc"},"sCurrency":{"gems":5}})",
         0,
         5,
         {R"(the save's sLevel.level: "abc" (expected an integer); kept 0)"}},
        {"a hero level in quotes",
         R"({"sHeroes":[{"level":3},{"level":"41"},{"level":"x"}]})",
         0,
         0,
         {R"(the save's sHeroes[1].level: "41" (expected an integer); kept 0, and 1 more entry)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        prefs = engine::MemoryPrefs{};
        prefs.values["auto"] = row.text;
        GameData::Reset();
        ::testing::internal::CaptureStderr();
        // The outcome is still loaded: a repaired field is reported on stderr and through the kept
        // copy, not by the return value.
        EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(GameData::level.level, row.level);
        EXPECT_EQ(GameData::currency.gems, row.gems);
        for (const std::string& line : row.lines)
            EXPECT_NE(err.find("waveforge: " + line + "\n"), std::string::npos) << err;
        EXPECT_NE(
            err.find("of the save could not be read as written; kept the text as it was read as auto.corrupt-1.json"),
            std::string::npos)
            << err;
        // The text as it was read outlives the saves that replace the file and its backup.
        ASSERT_EQ(prefs.asides.size(), 1u);
        EXPECT_EQ(prefs.asides.at("auto.corrupt-1.json"), row.text);
        EXPECT_EQ(prefs.values.at("auto"), row.text) << "the save itself stays until the next save";
        ASSERT_TRUE(SaveData::Save("auto"));
        // Level 7 makes the second text differ from the first, so the backup is replaced too.
        // After both saves the damaged text survives only in the copy kept aside.
        GameData::level.level = 7;
        ASSERT_TRUE(SaveData::Save("auto"));
        EXPECT_EQ(prefs.asides.at("auto.corrupt-1.json"), row.text);
    }
}

TEST_F(SaveDataTest, ACleanSaveLeavesNoCopyAndNoWord) {
    FillState();
    prefs.values["auto"] = SaveData::FromGameData().ToJson();
    GameData::Reset();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    // Any output at all would mean that a field written by the game itself was reported as
    // damaged.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(prefs.asides.empty());
}

TEST_F(SaveDataTest, ARepairedSaveWhoseCopyCannotBeKeptIsNotSavedOver) {
    prefs.values["auto"] = R"({"sLevel":{"level":"abc"}})";
    // The field can be repaired in memory, but the copy of the original text cannot be written.
    // The load still succeeds, and saving is then refused even after the store works again,
    // because it would replace the only text with the unrepaired value.
    prefs.failWrites = "No space left on device";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    prefs.failWrites.clear();
    EXPECT_FALSE(SaveData::Save("auto"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.values.at("auto"), R"({"sLevel":{"level":"abc"}})");
    EXPECT_NE(SaveData::status().error.find("not saving over it"), std::string::npos) << SaveData::status().error;
}

TEST_F(SaveDataTest, AByteOrderMarkBeforeTheSaveIsPassedOver) {
    FillState();
    const std::string text = SaveData::FromGameData().ToJson();
    prefs.values["auto"] = "\xEF\xBB\xBF" + text;
    GameData::Reset();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::loaded);
    EXPECT_EQ(GameData::level.level, 42);
    // The mark is dropped on reading and not written back, so the text equals the one without it.
    EXPECT_EQ(SaveData::FromGameData().ToJson(), text);
    // Only at the start: elsewhere it is as broken as any other stray bytes.
    prefs = engine::MemoryPrefs{};
    // One space before the mark is enough to make it stray bytes, and the save is refused.
    prefs.values["auto"] = " \xEF\xBB\xBF" + text;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::startedFresh);
    ::testing::internal::GetCapturedStderr();
}

TEST_F(SaveDataTest, ThroughTheWriterATickWaitsItsTurnAndAFailureIsStillTold) {
    // The gap of 3600 is far longer than the test runs, so no second ordinary save falls due and
    // each later write has to be asked for.
    engine::SaveWriter writer(prefs, 3600);
    SaveData::UseWriter(&writer);
    ASSERT_TRUE(SaveData::Save("auto"));
    // Writing happens on another thread. Flush waits for it, so the count read next is settled.
    SaveData::Flush();
    EXPECT_EQ(prefs.writes, 1);
    // Within the gap a tick makes no text, but what filling one would create is created.
    GameData::gEData().reset();
    // True although nothing was written: a save skipped within the gap is not a failure.
    EXPECT_TRUE(SaveData::Save("auto"));
    EXPECT_TRUE(GameData::gEData()) << "how often the game is written must not change the game";
    SaveData::Flush();
    EXPECT_EQ(prefs.writes, 1);
    // Focus loss writes at once; a failure on the writer's thread is told at the next save.
    prefs.failWrites = "could not write auto.json: No space left on device";
    ::testing::internal::CaptureStderr();
    // Moment::now passes over the gap. The write fails on the other thread, so the result is read
    // from the status after Flush and not from this call.
    SaveData::Save("auto", SaveData::Moment::now);
    SaveData::Flush();
    EXPECT_TRUE(SaveData::status().failed);
    EXPECT_FALSE(SaveData::Save("auto"));
    // The last save waits for the disk and answers how it went.
    prefs.failWrites.clear();
    EXPECT_TRUE(SaveData::Save("auto", SaveData::Moment::last));
    EXPECT_FALSE(SaveData::status().failed);
    // The two are the first save and the last one; the skipped tick and the failed write add
    // nothing.
    EXPECT_EQ(prefs.writes, 2);
    // SaveData was given the address of a local, so the writer must be taken back before it goes
    // out of scope.
    SaveData::UseWriter(nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("No space left on device"), std::string::npos);
}

TEST_F(SaveDataTest, NoKeyOrEmptyNameIsAFreshGame) {
    EXPECT_EQ(LoadData::Load(""), LoadData::Outcome::fresh);
    // A key that does not exist is fresh, unlike the empty text above, which is damage and gives
    // startedFresh. With nothing to keep, no aside is made.
    EXPECT_EQ(LoadData::Load("auto"), LoadData::Outcome::fresh);
    EXPECT_TRUE(prefs.asides.empty());
}

TEST_F(SaveDataTest, PropertiesCreateOnReadAndHeroesGrow) {
    EXPECT_EQ(GameData::adSummon().size(), 3u);
    ASSERT_TRUE(GameData::gEData());
    EXPECT_TRUE(GameData::gEData()->records.empty());
    GameData::authoredHeroCount = 2;
    GameData::heroes()[1].level = 5;
    GameData::authoredHeroCount = 4;
    // The list grows at this access, not when the count is set. Entries already there are kept, so
    // hero 1 still has level 5.
    ASSERT_EQ(GameData::heroes().size(), 4u);
    EXPECT_EQ(GameData::heroes()[1].level, 5);
}

} // namespace
