// EXPORT and IMPORT in the settings, pressed as a player presses them in the real main
// scene: what the confirmation shows, that cancel changes nothing, and that confirming
// starts the game over on the import, whose game every later save writes.
#include "scene/SaveTransferPanel.h"

#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "core/GameData.h"
#include "core/SaveData.h"
#include "engine/Clipboard.h"
#include "engine/Documents.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// Level 25 (NORMAL 3-6), 1.5m coins, 300 gems, two heroes, 3 h 05 min of play, and a quest
// number that is no number (the reader keeps 0 and names it).
constexpr const char* kImport =
    R"({"sLevel":{"wave":2,"level":25,"difficulty":0},"sCurrency":{"coins":1500000,"gems":300,"shovel":0,)"
    R"("powerGem":0},"sDateValue":{"minutesInGame":185},"sHeroes":[{"isOpen":true},{"isOpen":true},)"
    R"({"isOpen":false}],"sQuestData":{"qNumber":"six"}})";

class SaveTransferPanelTest : public MainSceneFixture {
protected:
    engine::MemoryClipboard& Clipboard() {
        return dynamic_cast<engine::MemoryClipboard&>(engine::Services::clipboard());
    }
    engine::MemoryDocuments& Documents() {
        return dynamic_cast<engine::MemoryDocuments&>(engine::Services::documents());
    }
    engine::Object* Modal(const std::string& name) const {
        engine::Object* o = Find("Canvas/Backdrop/" + name);
        return o ? o : Find("Canvas/Modals/" + name);
    }
    engine::Object* Confirmation() const { return Modal("ImportPanel"); }
    std::string Figure(const std::string& row) const {
        return Confirmation()->Find(row + "/Value")->GetComponent<Text>()->text;
    }
    std::string Status() const { return Modal("SettingsPanel")->Find("SaveStatus")->GetComponent<Text>()->text; }
    // Opens the settings and presses one of the save row's buttons.
    void PressInSettings(const std::string& button) {
        if (!Modal("SettingsPanel")->activeInHierarchy()) {
            ASSERT_NE(Tap(*Get<Button>("Canvas/SettingsButton")), nullptr);
        }
        Step(0.1);
        Button* b = Modal("SettingsPanel")->Find("SaveRow/" + button)->GetComponent<Button>();
        ASSERT_EQ(Tap(*b), b) << button << " takes the press";
    }
    void PressInConfirmation(const std::string& button) {
        Button* b = Confirmation()->Find(button)->GetComponent<Button>();
        ASSERT_EQ(Tap(*b), b) << button << " takes the press";
    }
    static nlohmann::json Parsed(const std::string& text) { return nlohmann::json::parse(text); }
};

TEST_F(SaveTransferPanelTest, TheConfirmationShowsWhatTheSaveHoldsAndCancelChangesNothing) {
    Boot();
    Step(2);
    Clipboard().text = kImport;
    PressInSettings("SaveImport");
    ASSERT_TRUE(Confirmation()->activeInHierarchy());
    EXPECT_EQ(Confirmation()->Find("Source")->GetComponent<Text>()->text, "From the clipboard");
    EXPECT_EQ(Figure("ImportLevel"), "NORMAL  3-6");
    EXPECT_EQ(Figure("ImportCoins"), "1.5m");
    EXPECT_EQ(Figure("ImportGems"), "300");
    EXPECT_EQ(Figure("ImportHeroes"), "2");
    EXPECT_EQ(Figure("ImportPlayTime"), "3h 05m");
    const std::string repaired = Confirmation()->Find("Repaired")->GetComponent<Text>()->text;
    EXPECT_NE(repaired.find("Repaired 1 value: sQuestData.qNumber"), std::string::npos) << repaired;

    PressInConfirmation("ImportCancel");
    EXPECT_FALSE(Confirmation()->activeInHierarchy());
    Step(3);
    EXPECT_EQ(GameData::level.level, 0);
    EXPECT_EQ(Parsed(prefs.values.at("auto"))["sLevel"]["level"], 0) << "the game saves on as before";
    EXPECT_TRUE(prefs.asides.empty()) << "nothing was kept aside";
}

TEST_F(SaveTransferPanelTest, ConfirmingStartsTheGameOverOnTheImportAndItsGameIsWhatIsSaved) {
    Boot();
    Step(2);
    Clipboard().text = kImport;
    PressInSettings("SaveImport");
    PressInConfirmation("ImportConfirm");

    // The old game is still in memory until the scene restarts: a save now (a quit, a focus
    // loss, the clock's tick) must not write it over the import.
    SaveData::Save("auto", SaveData::Moment::last);
    EXPECT_EQ(Parsed(prefs.values.at("auto"))["sLevel"]["level"], 25);

    // The replaced game is kept as it stood.
    ASSERT_EQ(prefs.asides.count("auto.before-import-1.json"), 1u);
    EXPECT_EQ(Parsed(prefs.asides.at("auto.before-import-1.json"))["sLevel"]["level"], 0);

    for (int i = 0; i < 600 && !(host->mainSceneReady() && GameData::level.level == 25); ++i) host->Frame(kFrame);
    ASSERT_TRUE(host->mainSceneReady());
    EXPECT_EQ(GameData::level.level, 25);
    EXPECT_EQ(GameData::currency.gems, 300);
    Step(3);
    const nlohmann::json saved = Parsed(prefs.values.at("auto"));
    EXPECT_EQ(saved["sLevel"]["level"], 25);
    EXPECT_EQ(saved["sCurrency"]["gems"], 300);
    EXPECT_EQ(saved["sQuestData"]["qNumber"], 0) << "the repaired field is stored as it was held";
    EXPECT_GE(saved["sDateValue"]["minutesInGame"], 185);
}

TEST_F(SaveTransferPanelTest, TheReplacedGamesBonusesDoNotCarryOverIntoTheImport) {
    // A hero at level 50 has all its perks: run-time bonuses the managers build at start.
    Boot(R"({"sHeroes":[{"isOpen":true,"isEquip":true,"level":50}]})");
    Step(1);
    const double damage = GameData::boostDamage, health = GameData::boostHealth;
    ASSERT_GT(damage + health, 0) << "the perks give bonuses";
    PressInSettings("SaveExport");
    PressInSettings("SaveImport");
    PressInConfirmation("ImportConfirm");
    Step(3);
    ASSERT_TRUE(host->mainSceneReady());
    EXPECT_EQ(GameData::boostDamage, damage) << "built once for the game it starts on, not added again";
    EXPECT_EQ(GameData::boostHealth, health);
}

TEST_F(SaveTransferPanelTest, WithoutASaveOnTheClipboardTheNewestExportIsOffered) {
    Boot();
    Clipboard().text = "a shopping list";
    Documents().files["waveforge-save-20261220-080000.json"] = R"({"sLevel":{"level":5}})";
    Documents().files["waveforge-save-20261221-080000.json"] = kImport;
    Documents().files["waveforge-save-notes.txt"] = R"({"sLevel":{"level":7}})";
    PressInSettings("SaveImport");
    ASSERT_TRUE(Confirmation()->activeInHierarchy());
    EXPECT_EQ(Confirmation()->Find("Source")->GetComponent<Text>()->text,
              "From Documents/waveforge-save-20261221-080000.json");
    EXPECT_EQ(Figure("ImportLevel"), "NORMAL  3-6");
    PressInConfirmation("ImportCancel");

    Documents().files.clear();
    PressInSettings("SaveImport");
    EXPECT_FALSE(Confirmation()->activeInHierarchy());
    EXPECT_EQ(Status(), "No save to import: the clipboard holds none, and there is no export file in the documents "
                        "folder");
    Documents().files["waveforge-save-20261222-090000.json"] = "[]";
    PressInSettings("SaveImport");
    EXPECT_FALSE(Confirmation()->activeInHierarchy());
    EXPECT_NE(Status().find("Documents/waveforge-save-20261222-090000.json: it is not a save record"),
              std::string::npos)
        << Status();
}

TEST_F(SaveTransferPanelTest, ExportCopiesTheGameAndWritesItToTheDocumentsFolder) {
    Boot();
    Step(2);
    GameData::currency.gems = 1234;
    PressInSettings("SaveExport");
    ASSERT_TRUE(Clipboard().text.has_value());
    ASSERT_EQ(Documents().files.size(), 1u);
    const auto& [name, text] = *Documents().files.begin();
    EXPECT_TRUE(name.starts_with("waveforge-save-20261222-10000")) << name;
    EXPECT_EQ(text, *Clipboard().text);
    EXPECT_EQ(Parsed(text)["sCurrency"]["gems"], 1234) << "the game as it stands, not the last save";
    EXPECT_EQ(Status(), "Copied to the clipboard and saved in Documents as " + name);
    // What was exported imports again: the confirmation reads it from the clipboard.
    PressInSettings("SaveImport");
    EXPECT_EQ(Figure("ImportGems"), "1.23k");
}

} // namespace
