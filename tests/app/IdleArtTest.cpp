// Every look the idle-reward screen, its packages and the free gifts name is drawn by the
// client as a picture of its own, not the stand-in for an unknown id.
#ifdef WAVEFORGE_HAS_CLIENT

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/client/SpriteArt.h"

namespace {

using app::client::SpriteArt;

TEST(IdleArtTest, EachIdleAndGiftLookIsItsOwnPicture) {
    std::set<std::string> ids = {"icon_idle", "icon_gift", "icon_video"};
    std::ifstream in(std::string(WAVEFORGE_DATA_DIR) + "/IdleRewards/packages.json");
    for (const auto& p : nlohmann::json::parse(in))
        for (const auto& e : p["packageData"])
            if (e["isOther"].get<bool>()) ids.insert(e["reward"]["_icon"].get<std::string>());
    std::map<std::vector<uint32_t>, std::string> seen;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const auto art = SpriteArt::Draw(id, 48, 48);
        int drawn = 0;
        for (uint32_t p : art.pixels) drawn += (p >> 24) > 0;
        EXPECT_GT(drawn, 48 * 48 / 10);
        EXPECT_TRUE(SpriteArt::Knows(id));
        const auto [it, fresh] = seen.emplace(art.pixels, id);
        EXPECT_TRUE(fresh) << "drawn like " << it->second;
    }
}

} // namespace

#endif
