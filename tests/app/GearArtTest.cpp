// Every summoned item, pet shot, rarity back and dungeon icon the data names is drawn as its own
// picture: a catalogue item added without art fails here.
#ifdef WAVEFORGE_HAS_CLIENT

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/client/SpriteArt.h"

namespace {

using app::client::SpriteArt;

nlohmann::json Load(const std::string& file) {
    std::ifstream in(std::string(WAVEFORGE_DATA_DIR) + "/" + file);
    return nlohmann::json::parse(in);
}

std::vector<std::string> Field(const std::string& file, const char* key) {
    std::vector<std::string> ids;
    for (const auto& it : Load(file)) ids.push_back(it.at(key).get<std::string>());
    return ids;
}

int DrawnPixels(const SpriteArt::Bitmap& art) {
    int drawn = 0;
    for (uint32_t p : art.pixels) drawn += (p >> 24) > 0;
    return drawn;
}

struct Group {
    const char* name;
    std::vector<std::string> ids;
};

std::vector<Group> Groups() {
    std::vector<std::string> dungeon = {"icon_key", "icon_gift", "icon_check"};
    for (const char* key : {"keyIcon", "flagIcon", "currencySprite"})
        for (auto& id : Field("Dungeons/dungeons.json", key)) dungeon.push_back(id);
    std::sort(dungeon.begin(), dungeon.end());
    dungeon.erase(std::unique(dungeon.begin(), dungeon.end()), dungeon.end());
    std::vector<std::string> shots;
    const nlohmann::json pets = Load("Battle/Pets/pets.json");
    for (const auto& p : pets.at("pets")) shots.push_back(p.at("shot").get<std::string>());
    return {{"weapons", Field("Summon/Weapon/weapon.json", "_icon")},
            {"armour", Field("Summon/Armour/armour.json", "_icon")},
            {"pets", Field("Summon/Pets/pets.json", "_icon")},
            {"skills", Field("Summon/Skills/skills.json", "_icon")},
            {"rarity backs", Field("RareBack/rareback.json", "_back")},
            {"dungeon icons", dungeon},
            {"pet shots", shots}};
}

TEST(GearArtTest, EachItemBackAndDungeonIconIsItsOwnPicture) {
    for (const Group& g : Groups()) {
        SCOPED_TRACE(g.name);
        ASSERT_FALSE(g.ids.empty());
        // At two icon sizes: a drawing that only differs at one size would blur together at the other.
        for (int size : {52, 70}) {
            std::map<std::vector<uint32_t>, std::string> seen;
            for (const std::string& id : g.ids) {
                SCOPED_TRACE(id + " at " + std::to_string(size));
                EXPECT_TRUE(SpriteArt::Knows(id)) << "drawn as the stand-in";
                const auto art = SpriteArt::Draw(id, size, size);
                EXPECT_GT(DrawnPixels(art), size * size / 10);
                const auto [at, fresh] = seen.emplace(art.pixels, id);
                EXPECT_TRUE(fresh) << "looks like " << at->second;
            }
        }
    }
}

// Ids past the end of a catalogue, or misspelt, keep the stand-in: art is never borrowed
// from a neighbour without anyone noticing.
TEST(GearArtTest, IdsWithoutArtKeepTheStandIn) {
    for (const char* id : {"weapon_32", "armour_32", "pet_43", "skill_16", "weapon_", "weapon_7", "pet_007",
                           "icon_key_ghost", "icon_nothing", "nothing_at_all"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(SpriteArt::Knows(id));
    }
    EXPECT_TRUE(SpriteArt::Knows("icon_coin"));
    EXPECT_TRUE(SpriteArt::Knows("weapon_00"));
}

// How busy a back's border is: pixels in its outer band with a sharp step to a neighbour.
// The plain fill is a smooth gradient; lines, studs, gems and shines each add steps.
int Ornament(const SpriteArt::Bitmap& art) {
    const int band = art.w / 5;
    int steps = 0;
    for (int y = 0; y + 1 < art.h; ++y)
        for (int x = 0; x + 1 < art.w; ++x) {
            if (x >= band && x < art.w - band && y >= band && y < art.h - band) continue;
            const auto p = art.At(x, y), r = art.At(x + 1, y), d = art.At(x, y + 1);
            auto step = [&](engine::Color q) {
                return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            };
            steps += std::max(step(r), step(d)) > 24;
        }
    return steps;
}

TEST(GearArtTest, RarityBacksTakeTheirColourAndGrowRicherRims) {
    const auto backs = Load("RareBack/rareback.json");
    std::vector<int> ornaments;
    for (const auto& b : backs) {
        const std::string id = b.at("_back").get<std::string>();
        SCOPED_TRACE(id);
        const auto art = SpriteArt::Draw(id, 64, 64);
        // The middle of the tile is in the rarity's own hue.
        const std::string hex = b.at("_color").get<std::string>();
        const int r = std::stoi(hex.substr(1, 2), nullptr, 16), g = std::stoi(hex.substr(3, 2), nullptr, 16),
                  bl = std::stoi(hex.substr(5, 2), nullptr, 16);
        const auto mid = art.At(32, 36);
        const int want[3] = {r, g, bl}, got[3] = {mid.r, mid.g, mid.b};
        const int strongest = std::max_element(want, want + 3) - want;
        EXPECT_EQ(std::max_element(got, got + 3) - got, strongest)
            << int(mid.r) << "," << int(mid.g) << "," << int(mid.b);
        EXPECT_EQ(mid.a, 255);
        ornaments.push_back(Ornament(art));
    }
    // Every rarity above common dresses its rim more than common does; exotic most of all.
    ASSERT_EQ(ornaments.size(), 7u);
    for (size_t i = 1; i < ornaments.size(); ++i) {
        EXPECT_GT(ornaments[i], ornaments[0] * 2) << "rarity " << i;
        if (i + 1 < ornaments.size()) {
            EXPECT_GT(ornaments.back(), ornaments[i]) << "rarity " << i;
        }
    }
}

} // namespace

#endif
