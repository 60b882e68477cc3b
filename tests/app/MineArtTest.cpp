// Every look the mine's data and screen name is drawn by the client as its own picture,
// not the stand-in for an unknown id.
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

// Gathers sprite ids into a set, fixed names joined with the icons that items.json gives, then
// draws each one at 48 by 48 and compares the pixels. A picture must be filled enough, differ from
// the one drawn for an unknown id and differ from those drawn before it. The set drops repeats, so
// an icon that two items share is drawn once and can't clash with itself.
std::set<std::string> MineSprites() {
    std::set<std::string> ids = {"icon_mine", "firefly",         "mine_cell_open", "mine_cell_locked", "mine_select",
                                 "mine_rays", "mine_no_use",     "mine_axe",       "mine_bomb",        "mine_shears",
                                 "mine_back", "mine_ready_glow", "mine_blast",     "mine_dust"};
    std::ifstream in(std::string(WAVEFORGE_DATA_DIR) + "/Mine/items.json");
    const auto items = nlohmann::json::parse(in);
    for (const auto& it : items) {
        for (const auto& icon : it.value("_icon", nlohmann::json::array())) ids.insert(icon.get<std::string>());
        if (it.contains("_rewardIcon")) ids.insert(it["_rewardIcon"].get<std::string>());
    }
    return ids;
}

TEST(MineArtTest, EachMineLookIsItsOwnPicture) {
    std::map<std::vector<uint32_t>, std::string> seen;
    const auto stand_in = SpriteArt::Draw("mine_nothing_drawn_here", 48, 48).pixels;
    for (const std::string& id : MineSprites()) {
        SCOPED_TRACE(id);
        const auto art = SpriteArt::Draw(id, 48, 48);
        int drawn = 0;
        for (uint32_t p : art.pixels) drawn += (p >> 24) > 0;
        // The limit is 2304 / 10 = 230 in whole numbers, so 231 pixels with some alpha are the
        // fewest that pass.
        EXPECT_GT(drawn, 48 * 48 / 10);
        EXPECT_NE(art.pixels, stand_in);
        const auto [at, fresh] = seen.emplace(art.pixels, id);
        EXPECT_TRUE(fresh) << "looks like " << at->second;
    }
}

} // namespace

#endif
