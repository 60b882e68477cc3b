// How often the save reaches the disk changes nothing in the game: the same seeded hour
// written at every chance and written only at the end gives the same save and reports.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "TestHost.h"
#include "scene/GameStatics.h"

namespace {

struct Played {
    std::string save;
    std::vector<engine::MemoryAnalyticsSink::Record> reports;
};

Played PlayAnHour(double saveGap) {
    scene::ResetGameStatics();
    TempDir dir;
    engine::MemoryPrefs unused;
    engine::MemoryAnalyticsSink sink;
    scene::HostConfig cfg = TestHostConfig(unused, sink);
    cfg.prefs = nullptr; // the files and their writer
    cfg.saveDir = dir.path().string();
    cfg.saveGap = saveGap;
    {
        scene::GameHost host(cfg);
        host.Start();
        host.SetDurableSaves(false);
        for (int i = 0; i < 60 * 3600; ++i) host.Frame(1.0f / 60);
        host.Quit();
    }
    scene::ResetGameStatics();
    std::ifstream in(dir / "auto.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return {text.str(), sink.records};
}

TEST(SaveCadenceTest, WritingEverySecondOrOnlyAtTheEndPlaysTheSameHour) {
    const Played often = PlayAnHour(0);
    const Played once = PlayAnHour(1e9);
    ASSERT_FALSE(often.save.empty());
    EXPECT_EQ(often.save, once.save);
    ASSERT_EQ(often.reports.size(), once.reports.size());
    for (size_t i = 0; i < often.reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(often.reports[i].name, once.reports[i].name);
        EXPECT_EQ(often.reports[i].params, once.reports[i].params);
    }
}

} // namespace
