// `waveforge save export|import|check` on the real binary with temporary save folders: a
// round trip, files that are no save refused with nothing lost, a field out of range
// reported and held, a running game's lock respected, and links and pipes refused.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNow = "2026-12-22T10:00:00";

class SaveCommandTest : public HeadlessRunTest {
protected:
    // `waveforge save ARGS` in the test's folder; its errors in err.txt.
    CommandResult Save(const std::string& args) { return RunHere("", "save " + args); }
    std::string Err() { return Read("err.txt"); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // A save folder of a game that has played a moment from `save` (a save text).
    void Played(const std::string& folder, const std::string& save) {
        fs::create_directories(dir / folder);
        Write(folder + "/auto.json", save);
        ASSERT_EQ(
            RunHere("", "--headless --seconds 1 --skip-tutorial --now " + std::string(kNow) + " --save-dir " + folder)
                .exitCode,
            0)
            << Err();
    }
    // The names in a folder that start with `prefix`.
    std::vector<std::string> Named(const std::string& folder, const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / folder))
            if (e.path().filename().string().starts_with(prefix)) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(SaveCommandTest, ARoundTripCarriesTheGameToAnotherSaveFolder) {
    Played("save", R"({"sLevel":{"wave":1,"level":20,"difficulty":0},"sCurrency":{"coins":1234.5,"gems":77}})");
    const std::string original = Read("save/auto.json");

    CommandResult r = Save("export game.json --save-dir save");
    ASSERT_EQ(r.exitCode, 0) << Err();
    EXPECT_EQ(Read("game.json"), original) << "the save record as it stands";
    EXPECT_EQ(Save("export - --save-dir save").out, original) << "- is standard output";

    r = Save("check game.json");
    EXPECT_EQ(r.exitCode, 0) << Err();
    EXPECT_NE(r.out.find("level      NORMAL  3-1 (saved level 20)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("coins      1234.5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("gems       77"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("heroes     1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("every field reads as written"), std::string::npos) << r.out;

    // Into a folder that holds a game of its own, which is kept.
    Played("other", R"({"sLevel":{"wave":0,"level":3,"difficulty":0}})");
    const std::string replaced = Read("other/auto.json");
    r = Save("import game.json --save-dir other");
    ASSERT_EQ(r.exitCode, 0) << Err();
    const std::vector<std::string> kept = Named("other", "auto.before-import-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read("other/" + kept[0]), replaced);
    EXPECT_NE(r.out.find(kept[0]), std::string::npos) << "says where the replaced save went: " << r.out;
    EXPECT_EQ(nlohmann::json::parse(Read("other/auto.json")), nlohmann::json::parse(original));

    // The game starts on the import as on its own save.
    ASSERT_EQ(
        RunHere("", "--headless --seconds 1 --skip-tutorial --now " + std::string(kNow) + " --save-dir other").exitCode,
        0)
        << Err();
    const nlohmann::json after = nlohmann::json::parse(Read("other/auto.json"));
    EXPECT_EQ(after["sLevel"]["level"], 20);
    EXPECT_EQ(after["sCurrency"]["gems"], 77);
    EXPECT_EQ(Err().find("could not be read"), std::string::npos) << Err();
}

TEST_F(SaveCommandTest, WhatIsNoSaveIsRefusedAndNothingIsLost) {
    Played("save", R"({"sLevel":{"wave":0,"level":4,"difficulty":0}})");
    const std::string before = Read("save/auto.json");
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {"cut short", before.substr(0, before.size() / 2), "not a save record"},
        {"not JSON", "level 20, please", "not a save record"},
        {"an array", "[1, 2, 3]", "not a JSON object"},
        {"an object of something else", R"({"name":"shopping","items":["eggs"]})", "none of its keys"},
        {"empty", "", "not a save record"},
        {"far too large", "{\"sLevel\":{},\"pad\":\"" + std::string(9u << 20, 'x') + "\"}", "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("bad.json", c.text);
        CommandResult r = Save("check bad.json");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(Err().find(c.said), std::string::npos) << Err();
        r = Save("import bad.json --save-dir save");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(Err().find(c.said), std::string::npos) << Err();
        EXPECT_NE(Err().find("nothing was changed"), std::string::npos) << Err();
        EXPECT_EQ(Read("save/auto.json"), before);
        EXPECT_TRUE(Named("save", "auto.before-import-").empty());
    }
}

TEST_F(SaveCommandTest, AFieldOutOfRangeIsReportedByCheckAndImportedHeld) {
    // A level past the 32-bit range, gems that are no number, and a part of a later version.
    Write("edited.json", R"({"sLevel":{"wave":0,"level":2147483648,"difficulty":0},"sCurrency":{"coins":10,)"
                         R"("gems":"many"},"sFromLater":{"x":1}})");
    CommandResult r = Save("check edited.json");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("3 fields could not be read as written"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("sLevel.level: 2147483648 (out of range); kept 2147483647"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("sCurrency.gems"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("sFromLater: not a part of this version's save; dropped"), std::string::npos) << r.out;

    Played("save", R"({"sLevel":{"wave":0,"level":4,"difficulty":0}})");
    r = Save("import edited.json --save-dir save");
    ASSERT_EQ(r.exitCode, 0) << Err();
    const nlohmann::json stored = nlohmann::json::parse(Read("save/auto.json"));
    EXPECT_EQ(stored["sLevel"]["level"], 2147483647) << "stored as the reader held it";
    EXPECT_EQ(stored["sCurrency"]["gems"], 0);
    EXPECT_FALSE(stored.contains("sFromLater"));
    EXPECT_EQ(Named("save", "auto.before-import-").size(), 1u);
}

TEST_F(SaveCommandTest, ASaveFolderInUseIsNeitherReadNorWritten) {
    Played("save", R"({"sLevel":{"wave":0,"level":4,"difficulty":0}})");
    const std::string before = Read("save/auto.json");
    Write("game.json", before);
    // This process holds the folder's lock, as a running game does.
    engine::FilePrefs game((dir / "save").string());
    game.Lock();
    ASSERT_TRUE(game.locked());
    const std::string owner = "in use by process " + std::to_string(::getpid());
    for (const char* args : {"export out.json --save-dir save", "import game.json --save-dir save"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Save(args).exitCode, 2);
        EXPECT_NE(Err().find(owner), std::string::npos) << Err();
    }
    EXPECT_FALSE(fs::exists(dir / "out.json"));
    EXPECT_EQ(Read("save/auto.json"), before);
    EXPECT_TRUE(Named("save", "auto.before-import-").empty());
}

TEST_F(SaveCommandTest, ALinkAPipeOrAFolderAsFileIsRefused) {
    Played("save", R"({"sLevel":{"wave":0,"level":4,"difficulty":0}})");
    const std::string before = Read("save/auto.json");
    Write("real.json", before);
    fs::create_symlink(dir / "real.json", dir / "link.json");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.json");
    struct Case {
        const char* file;
        const char* said;
    };
    for (const Case& c : {Case{"link.json", "is a symbolic link"}, Case{"pipe.json", "(a pipe)"},
                          Case{"folder.json", "(a directory)"}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Save(std::string("check ") + c.file).exitCode, 2);
        EXPECT_NE(Err().find(c.said), std::string::npos) << Err();
        EXPECT_EQ(Save(std::string("import ") + c.file + " --save-dir save").exitCode, 2);
        EXPECT_NE(Err().find(c.said), std::string::npos) << Err();
        // An export never writes through what stands at its name.
        EXPECT_EQ(Save(std::string("export ") + c.file + " --save-dir save").exitCode, 1);
    }
    EXPECT_EQ(Read("real.json"), before) << "the link's target is untouched";
    EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.json"));
    EXPECT_EQ(Read("save/auto.json"), before);
}

// The settings' EXPORT and IMPORT in the real binary, on the files and the save writer's
// thread: the game exported, its attack then bought up, and the export imported. The game
// starts over on the export and saves it, and the bought-up game is the copy kept.
TEST_F(SaveCommandTest, TheSettingsImportStartsTheRealGameOverOnTheExport) {
    Played("save", R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":6},)"
                   R"("sCurrency":{"coins":1e9}})");
    const int attack = nlohmann::json::parse(Read("save/auto.json"))["sPwData"]["pwItemsLvl"][0];
    Write("import.txt", "1 key s\n"
                        "1.1 press SaveExport\n"
                        "1.2 key Escape\n"
                        "1.5 press PowerUp_Attack/Buy\n"
                        "1.6 press PowerUp_Attack/Buy\n"
                        "2 key s\n"
                        "2.1 press SaveImport\n"
                        "2.2 expect ImportLevel/Value text \"NORMAL  3-1\"\n"
                        "2.5 press ImportConfirm\n"
                        "4 expect SettingsPanel active false\n");
    const CommandResult r = RunHere("", "--headless --skip-tutorial --now " + std::string(kNow) +
                                            " --save-dir save --script import.txt --seconds 6");
    ASSERT_EQ(r.exitCode, 0) << Err();
    EXPECT_EQ(nlohmann::json::parse(Read("save/auto.json"))["sPwData"]["pwItemsLvl"][0], attack)
        << "the import's game is saved";
    const std::vector<std::string> kept = Named("save", "auto.before-import-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_GT(nlohmann::json::parse(Read("save/" + kept[0]))["sPwData"]["pwItemsLvl"][0], attack)
        << "the game it replaced";
}

} // namespace
