// The documents folder: where the desktop keeps it, and exports written to and found in it.
#include "engine/Documents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears a variable for one test and puts it back afterwards.
class EnvVar {
public:
    // The old value is copied into a string before the change, because setenv and unsetenv may
    // invalidate the pointer that getenv returned. An empty optional clears the variable, which is
    // not the same as setting it to an empty string.
    EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object. The string literals
    // used here do.
    const char* _name;
    // Empty when the variable was not set before, in which case the destructor removes it again.
    std::optional<std::string> _old;
};

TEST(DocumentsTest, TheFolderIsTheOneTheDesktopNames) {
    TempDir home;
    const std::string h = home.path().string();
    struct Case {
        const char* what;
        std::optional<std::string> env;      // XDG_DOCUMENTS_DIR
        std::optional<std::string> userDirs; // ~/.config/user-dirs.dirs
        std::string expected;
    };
    const Case cases[] = {
        {"nothing said", std::nullopt, std::nullopt, h + "/Documents"},
        {"the user's own name", std::nullopt, "# written by xdg-user-dirs\nXDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n",
         h + "/Papiers"},
        {"an absolute path", std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"/srv/docs\"\n",
         "/srv/docs"},
        {"set to the home: none of its own", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", h + "/Documents"},
        {"a relative path is no path", std::nullopt, "XDG_DOCUMENTS_DIR=\"docs\"\n", h + "/Documents"},
        {"the environment first", "/mnt/papers", "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n", "/mnt/papers"},
    };
    // HOME points into the temporary folder and XDG_CONFIG_HOME is cleared, so the lookup falls to
    // the .config folder written below and not to the real user's settings.
    EnvVar homeVar("HOME", h);
    EnvVar config("XDG_CONFIG_HOME", std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnvVar docs("XDG_DOCUMENTS_DIR", c.env);
        fs::create_directories(home / ".config");
        // Clears what the previous case wrote, so a case without a settings file really runs
        // without one.
        fs::remove(home / ".config/user-dirs.dirs");
        if (c.userDirs) std::ofstream(home / ".config/user-dirs.dirs") << *c.userDirs;
        EXPECT_EQ(engine::DocumentsDir(), c.expected);
    }
    // Stacked on homeVar. Locals are destroyed in reverse order, so HOME first returns to the
    // temporary folder and then to its original value.
    EnvVar noHome("HOME", std::nullopt);
    EXPECT_EQ(engine::DocumentsDir(), "") << "no home, no folder to guess";
}

TEST(DocumentsTest, ExportsAreWrittenIntoANewFolderAndTheNewestIsFound) {
    TempDir tmp;
    // Neither "home" nor "Documents" exists yet, so the first Write has to create both levels.
    engine::FileDocuments docs((tmp / "home/Documents").string());
    std::string path, error;
    ASSERT_TRUE(docs.Write("waveforge-save-20261221-080000.json", "older", path, error)) << error;
    EXPECT_EQ(path, (tmp / "home/Documents/waveforge-save-20261221-080000.json").string());
    ASSERT_TRUE(docs.Write("waveforge-save-20261222-080000.json", "newer", path, error)) << error;
    // Two decoys with later dates: one has the right prefix but the wrong ending, the other the
    // right ending but extra text before the prefix. Both must match for a file to count.
    std::ofstream(tmp / "home/Documents/waveforge-save-20261223-notes.txt") << "not an export";
    std::ofstream(tmp / "home/Documents/zz-waveforge-save-20261224-080000.json") << "not one either";
    EXPECT_FALSE(docs.Write("../escape.json", "x", path, error)) << "a name stays in its folder";

    auto newest = docs.Newest("waveforge-save-", ".json", 1000, error);
    ASSERT_TRUE(newest.has_value()) << error;
    EXPECT_EQ(newest->text, "newer");
    // "newer" is 5 bytes long, so it passes the limit of 1000 and fails the limit of 3.
    EXPECT_FALSE(docs.Newest("waveforge-save-", ".json", 3, error).has_value()) << "over the size it takes";
    EXPECT_NE(error.find("larger than 3 bytes"), std::string::npos) << error;

    // A link at the newest name is not followed.
    error.clear();
    fs::create_symlink(tmp / "home/Documents/waveforge-save-20261221-080000.json",
                       tmp / "home/Documents/waveforge-save-20261230-080000.json");
    // The regular exports are still there, but Newest does not fall back to one of them: it
    // returns nothing and gives the reason, so the caller is not handed an older save unawares.
    EXPECT_FALSE(docs.Newest("waveforge-save-", ".json", 1000, error).has_value());
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
}

} // namespace
