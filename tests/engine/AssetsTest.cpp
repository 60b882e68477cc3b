// Asset folders by name: file-name order, what counts as an item file, names that must not
// reach the file system, and the errors for missing folders and unreadable files.
#include "engine/Assets.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AssetError;
using engine::AssetText;
using engine::FileAssets;
using engine::MemoryAssets;

// Checks folder listing and name rules on FileAssets, over a temporary directory on disk, and then
// on MemoryAssets, which must answer alike. A test fills the directory with WriteFile, which
// creates the parent folders first because an ofstream does not, and then asks Folder or HasFolder
// by a name relative to the root. Files reduces a listing to its paths so that order can be
// compared apart from contents. ErrorOf turns an AssetError into its message.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> Files(const std::vector<AssetText>& texts) {
    std::vector<std::string> out;
    for (auto& t : texts) out.push_back(t.file);
    return out;
}

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AssetError& e) {
        return e.what();
    }
    // A text that no real message matches, so a missing exception shows up plainly in the failed
    // comparison.
    return "(no AssetError)";
}

class FileAssetsTest : public ::testing::Test {
protected:
    // Must stay declared before `assets`, whose initialiser uses its path; members are initialised
    // in order of declaration.
    TempDir root;
    FileAssets assets{root.path().string()};
};

TEST_F(FileAssetsTest, ListsTheFolderJsonFilesInFileNameOrder) {
    WriteFile(root / "Colors/b.json", R"({"b":1})");
    WriteFile(root / "Colors/a.json", R"([{"a":1}])");
    // Names are compared character by character, not as numbers: item10 comes before item2 because
    // '1' sorts before '2'.
    WriteFile(root / "Colors/item10.json", "10");
    WriteFile(root / "Colors/item2.json", "2");
    WriteFile(root / "Colors/notes.txt", "not an item");
    // It does end in .json, so the leading dot is what must keep it out of the listing.
    WriteFile(root / "Colors/.a.json.swp.json", "an editor's scratch file");
    WriteFile(root / "Colors/json", "no extension");
    WriteFile(root / "Colors/Deeper/c.json", "a subfolder is a folder of its own");
    // A directory with a matching extension has to be skipped, not opened as an item file.
    fs::create_directory(root / "Colors/folder.json");

    const auto texts = assets.Folder("Colors");
    EXPECT_EQ(Files(texts),
              (std::vector<std::string>{"Colors/a.json", "Colors/b.json", "Colors/item10.json", "Colors/item2.json"}));
    // Stops the test before the indexing below could run past a listing that is too short.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, R"([{"a":1}])");
    EXPECT_EQ(texts[1].text, R"({"b":1})");
    EXPECT_EQ(Files(assets.Folder("Colors/Deeper")), std::vector<std::string>{"Colors/Deeper/c.json"});
}

TEST_F(FileAssetsTest, NestedAndEmptyFolders) {
    WriteFile(root / "Summon/Weapon/weapons.json", "[]");
    fs::create_directories(root / "Enemy/Level_0");
    EXPECT_EQ(Files(assets.Folder("Summon/Weapon")), std::vector<std::string>{"Summon/Weapon/weapons.json"});
    EXPECT_TRUE(assets.Folder("Enemy/Level_0").empty()) << "an existing empty folder holds no items";
    EXPECT_TRUE(assets.HasFolder("Summon"));
    EXPECT_TRUE(assets.HasFolder("Summon/Weapon"));
    EXPECT_TRUE(assets.HasFolder("Enemy/Level_0"));
    EXPECT_FALSE(assets.HasFolder("Enemy/Level_1"));
    EXPECT_FALSE(assets.HasFolder("Summon/Weapon/weapons"));
}

TEST_F(FileAssetsTest, MissingFolderNamesTheFolder) {
    // The name exists on disk but is no directory, and it must give the same error as a name that
    // is absent.
    WriteFile(root / "Heroes", "a file, not a folder");
    EXPECT_EQ(ErrorOf([&] { assets.Folder("Research"); }), "Research: asset folder not found under the data directory");
    EXPECT_EQ(ErrorOf([&] { assets.Folder("Heroes"); }), "Heroes: asset folder not found under the data directory");
    EXPECT_FALSE(assets.HasFolder("Heroes"));
}

TEST_F(FileAssetsTest, UnreadableFileNamesTheFile) {
    WriteFile(root / "Mine/a.json", "{}");
    // The link is listed in the directory but its target does not exist, so opening it fails. The
    // load must report that file instead of leaving it out.
    fs::create_symlink(root / "nowhere.json", root / "Mine/broken.json");
    const std::string err = ErrorOf([&] { assets.Folder("Mine"); });
    // Searching backwards from position 0 tests for a prefix, which leaves the rest of the message
    // free.
    EXPECT_EQ(err.rfind("Mine/broken.json", 0), 0u) << err;
}

TEST_F(FileAssetsTest, NamesThatCouldLeaveTheDataDirectoryAreRefused) {
    // Something for a bad name to find if it got through.
    WriteFile(root / "Colors/a.json", "{}");
    // With this folder in place, "Colors.json" can be refused for its name alone and not for being
    // absent.
    WriteFile(root / "Colors.json/x.json", "{}");
    for (const char* name : {"", "..", "../Colors", "Colors/..", "Summon/../Colors", "/Colors", "Colors/", "a//b", ".",
                             "./Colors", "Colors.json", "Col ors", "Colors\\x", "~"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(assets.Folder(name), AssetError);
        // For a bad name HasFolder answers false, while Folder throws.
        EXPECT_FALSE(assets.HasFolder(name));
    }
    EXPECT_NE(ErrorOf([&] { assets.Folder("../Colors"); }).find("../Colors"), std::string::npos);
}

TEST(MemoryAssetsTest, BehavesLikeTheFileStore) {
    MemoryAssets assets;
    // The contents are not JSON, which shows that the store hands text back without parsing it.
    assets.Add("Colors", "b.json", "B");
    assets.Add("Colors", "a.json", "A");
    assets.Add("Summon/Weapon", "w.json", "W");
    assets.Add("Colors", "b.json", "B2"); // the same file again replaces it
    const auto texts = assets.Folder("Colors");
    EXPECT_EQ(Files(texts), (std::vector<std::string>{"Colors/a.json", "Colors/b.json"}));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "B2");
    EXPECT_TRUE(assets.HasFolder("Summon/Weapon"));
    EXPECT_FALSE(assets.HasFolder("Heroes"));
    EXPECT_EQ(ErrorOf([&] { assets.Folder("Heroes"); }), "Heroes: asset folder not found under the data directory");
    EXPECT_THROW(assets.Folder("../Colors"), AssetError);
    // Add applies the name rule too, so a bad folder name cannot enter the store.
    EXPECT_THROW(assets.Add("../Colors", "x.json", "{}"), AssetError);
}

} // namespace
