// Every relic and relic type the data names is drawn as its own picture, and every look the
// relic screens use has art.
#ifdef WAVEFORGE_HAS_CLIENT

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/client/SpriteArt.h"

namespace {

using app::client::SpriteArt;

// Reads the icon ids of a catalogue file in order, then draws them and checks that each is known,
// filled enough and unlike the others of its file; a second test asks only which ids are known.
// The ids stay in a vector, so two entries naming the same icon fail as a clash. An entry without
// an icon throws instead of being passed over.
std::vector<std::string> Icons(const std::string& file) {
    std::ifstream in(std::string(WAVEFORGE_DATA_DIR) + "/" + file);
    std::vector<std::string> ids;
    for (const auto& it : nlohmann::json::parse(in)) ids.push_back(it.at("_icon").get<std::string>());
    return ids;
}

TEST(RelicArtTest, EachRelicAndTypeIsItsOwnPicture) {
    for (const char* file : {"Summon/Relics/relics.json", "Summon/RelicTypes/types.json"}) {
        SCOPED_TRACE(file);
        const auto ids = Icons(file);
        // An empty catalogue would let the loops below pass without checking a picture.
        ASSERT_FALSE(ids.empty());
        for (int size : {48, 88}) {
            // Started afresh for each file and size, so a relic is not compared with a type.
            std::map<std::vector<uint32_t>, std::string> seen;
            for (const std::string& id : ids) {
                SCOPED_TRACE(id + " at " + std::to_string(size));
                EXPECT_TRUE(SpriteArt::Knows(id)) << "drawn as the stand-in";
                const auto art = SpriteArt::Draw(id, size, size);
                int drawn = 0;
                for (uint32_t p : art.pixels) drawn += (p >> 24) > 0;
                // One eighth is 288 pixels at size 48 and 968 at size 88, and the count must
                // exceed it.
                EXPECT_GT(drawn, size * size / 8);
                const auto [at, fresh] = seen.emplace(art.pixels, id);
                EXPECT_TRUE(fresh) << "looks like " << at->second;
            }
        }
    }
}

TEST(RelicArtTest, TheScreensLooksHaveArtAndIdsPastTheCatalogueKeepTheStandIn) {
    for (const char* id : {"relic_cell", "relic_cell_locked", "relic_cell_ready", "relic_cell_set", "relic_slot",
                           "relic_slot_empty", "relic_back", "relic_back_equipped", "relic_unowned", "relic_glow",
                           "icon_relics", "icon_shovel", "lock", "badge", "icon_check", "node_frame"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(SpriteArt::Knows(id));
    }
    for (const char* id : {"relic_28", "relic_7", "relic_type_stone", "relic_nothing"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(SpriteArt::Knows(id));
    }
}

} // namespace

#endif
