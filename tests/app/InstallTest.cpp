// The installed game: ctest installs the build into a scratch prefix (install_scratch_prefix)
// and these checks run what landed there, from a folder of their own, as a player would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Command.h"
#include "HeadlessRunTest.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

const char* kAppId = "org.waveforge.Waveforge";

class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        const char* p = std::getenv("WAVEFORGE_INSTALLED");
        if (!p || !*p) GTEST_SKIP() << "no installed game to check (ctest runs these after installing one)";
        prefix = p;
        ASSERT_TRUE(fs::is_regular_file(prefix / "bin/waveforge")) << prefix;
    }
    // The binary at `bin` run in the test's own folder with HOME there and no XDG_DATA_HOME,
    // so that its save goes where a player's would; standard output and errors together.
    CommandResult Play(const fs::path& bin, const std::string& args) {
        return RunCommand("cd '" + here.path().string() + "' && exec env -u XDG_DATA_HOME HOME='" +
                          here.path().string() + "' TZ=UTC '" + bin.string() + "' " + args + " 2>&1");
    }
    static bool Have(const char* tool) {
        return RunCommand(std::string("command -v ") + tool + " >/dev/null").exitCode == 0;
    }
    // Width and height from a PNG's header; 0 x 0 when the file is no PNG.
    static std::pair<int, int> PngSize(const fs::path& file) {
        const std::string t = FileText(file);
        if (t.size() < 24 || t.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
        auto be = [&](size_t at) {
            int v = 0;
            for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(t[at + i]);
            return v;
        };
        return {be(16), be(20)};
    }
    fs::path prefix;
    TempDir here;
};

TEST_F(InstalledGame, PlaysHeadlessFromAnotherFolderAndSavesWhereAPlayersSaveGoes) {
    const CommandResult r = Play(prefix / "bin/waveforge", "--headless --seconds 3 --now 2026-12-22T10:00:00");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const fs::path save = here.path() / ".local/share/waveforge/auto.json";
    ASSERT_TRUE(fs::is_regular_file(save)) << r.out;
    const nlohmann::json j = nlohmann::json::parse(FileText(save));
    EXPECT_TRUE(j.contains("sLevel"));
    EXPECT_GE(j["sDateValue"]["sessionCount"].get<int>(), 1);
}

// The build tree's data would serve as well, so a copy of the install with one catalogue
// broken shows which data the game reads: only the copy beside it is broken.
TEST_F(InstalledGame, ReadsTheDataInstalledBesideItself) {
    TempDir copy;
    fs::create_directories(copy / "bin");
    fs::copy_file(prefix / "bin/waveforge", copy / "bin/waveforge");
    fs::create_directories(copy / "share/waveforge");
    fs::copy(prefix / "share/waveforge/data", copy / "share/waveforge/data", fs::copy_options::recursive);
    const fs::path heroes = copy / "share/waveforge/data/Heroes";
    ASSERT_TRUE(fs::is_directory(heroes));
    for (const auto& f : fs::directory_iterator(heroes)) std::ofstream(f.path()) << "{ not json";

    const CommandResult r = Play(copy / "bin/waveforge", "--headless --seconds 1");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("Heroes/"), std::string::npos) << r.out;
}

TEST_F(InstalledGame, DesktopEntryIconsAndMetadataMatchAndValidate) {
    const fs::path desktop = prefix / "share/applications" / (std::string(kAppId) + ".desktop");
    const fs::path metainfo = prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
    const std::string entry = FileText(desktop);
    EXPECT_NE(entry.find("\nExec=waveforge\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + std::string(kAppId) + "\n"), std::string::npos) << entry;
    const std::string meta = FileText(metainfo);
    EXPECT_NE(meta.find("<id>" + std::string(kAppId) + "</id>"), std::string::npos);
    EXPECT_NE(meta.find(">" + std::string(kAppId) + ".desktop</launchable>"), std::string::npos);
    EXPECT_EQ(meta.find('@'), std::string::npos) << "a placeholder was left unfilled";
    // The release it names is the game's own version.
    std::string version = RunCommand("'" + (prefix / "bin/waveforge").string() + "' --version").out;
    ASSERT_EQ(version.rfind("waveforge ", 0), 0u) << version;
    version = version.substr(10, version.find('\n') - 10);
    EXPECT_NE(meta.find("<release version=\"" + version + "\""), std::string::npos) << version;
#ifdef WAVEFORGE_HAS_CLIENT // the client draws the icons
    for (int px : {48, 64, 128, 256}) {
        SCOPED_TRACE(px);
        const std::string size = std::to_string(px) + "x" + std::to_string(px);
        EXPECT_EQ(PngSize(prefix / "share/icons/hicolor" / size / "apps" / (std::string(kAppId) + ".png")),
                  std::make_pair(px, px));
    }
#endif
    // The validators, where the machine has them.
    if (Have("desktop-file-validate")) {
        const CommandResult v = RunCommand("desktop-file-validate '" + desktop.string() + "' 2>&1");
        EXPECT_EQ(v.exitCode, 0) << v.out;
        EXPECT_EQ(v.out, "");
    }
    if (Have("appstreamcli")) {
        const CommandResult v = RunCommand("appstreamcli validate --no-net '" + metainfo.string() + "' 2>&1");
        EXPECT_EQ(v.exitCode, 0) << v.out;
    }
    if (!Have("desktop-file-validate") || !Have("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed; the files were checked by hand";
}

} // namespace

#ifdef WAVEFORGE_HAS_CLIENT
// The build draws the icons with the game's hidden draw-sprite command; a bad line is refused
// before anything is drawn or written.
TEST(DrawSpriteCommand, DrawsAKnownIdAtTheSizeAskedAndRefusesTheRest) {
    TempDir dir;
    const std::string bin = std::string("'") + WAVEFORGE_BINARY + "' draw-sprite ";
    const std::string icon = (dir / "icon.png").string();
    ASSERT_EQ(RunCommand(bin + "app_icon 64 '" + icon + "' 2>&1").exitCode, 0);
    const std::string png = FileText(icon);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(static_cast<unsigned char>(png[19]), 64); // the width's low byte
    struct Row {
        const char* args;
        int exitCode;
    };
    const Row rows[] = {
        {"app_icon 0 out.png", 2},    {"app_icon 1e300 out.png", 2},
        {"app_icon 12.5 out.png", 2}, {"app_icon 2000 out.png", 2},
        {"app_icon 64", 2},           {"no_such_drawing 64 out.png", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args);
        const CommandResult c = RunCommand("cd '" + dir.path().string() + "' && " + bin + r.args + " 2>&1");
        EXPECT_EQ(c.exitCode, r.exitCode) << c.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
    }
}
#endif
