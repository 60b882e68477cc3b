// Every look the data and the screens name is drawn by the client as a picture of its own:
// an item, a relic, a skill or a screen's part added without art fails here.
#ifdef WAVEFORGE_HAS_CLIENT

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/client/SpriteArt.h"
#include "battle/BattlePrefabs.h"
#include "skills/SkillObjects.h"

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

std::vector<std::string> DungeonIcons() {
    std::vector<std::string> ids = {"icon_key", "icon_gift", "icon_check"};
    for (const char* key : {"keyIcon", "flagIcon", "currencySprite"})
        for (auto& id : Field("Dungeons/dungeons.json", key)) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<std::string> PetShots() {
    std::vector<std::string> ids;
    const nlohmann::json pets = Load("Battle/Pets/pets.json");
    for (const auto& p : pets.at("pets")) ids.push_back(p.at("shot").get<std::string>());
    return ids;
}

std::vector<std::string> IdleLooks() {
    std::set<std::string> ids = {"icon_idle", "icon_gift", "icon_video"};
    for (const auto& p : Load("IdleRewards/packages.json"))
        for (const auto& e : p["packageData"])
            if (e["isOther"].get<bool>()) ids.insert(e["reward"]["_icon"].get<std::string>());
    return {ids.begin(), ids.end()};
}

std::vector<std::string> MineLooks() {
    std::set<std::string> ids = {"icon_mine", "firefly",         "mine_cell_open", "mine_cell_locked", "mine_select",
                                 "mine_rays", "mine_no_use",     "mine_axe",       "mine_bomb",        "mine_shears",
                                 "mine_back", "mine_ready_glow", "mine_blast",     "mine_dust"};
    for (const auto& it : Load("Mine/items.json")) {
        for (const auto& icon : it.value("_icon", nlohmann::json::array())) ids.insert(icon.get<std::string>());
        if (it.contains("_rewardIcon")) ids.insert(it["_rewardIcon"].get<std::string>());
    }
    return {ids.begin(), ids.end()};
}

// The looks the skill records and their projectiles name.
std::vector<std::string> SkillLooks() {
    std::set<std::string> ids = {"skill_slot", "skill_night"};
    std::set<std::string> projectiles;
    for (const SkillObjectData& d : SkillObjects::All()) {
        if (SkillObjects::ShowsLook(d._class)) ids.insert(d._sprite);
        for (const std::string* s : {&d._startEffect, &d._explosion})
            if (!s->empty()) ids.insert(*s);
        if (!d._bullet.empty()) projectiles.insert(d._bullet);
        for (const ShotData& g : d._shots) {
            projectiles.insert(g.bulletTemplate);
            if (!g.effect.empty()) ids.insert(g.effect);
        }
    }
    for (const std::string& p : projectiles) {
        const ProjectileData* data = BattlePrefabs::FindProjectile(p);
        EXPECT_NE(data, nullptr) << p;
        if (!data) continue;
        for (const std::string* s : {&data->sprite, &data->explosion, &data->trail})
            if (!s->empty()) ids.insert(*s);
    }
    return {ids.begin(), ids.end()};
}

// Every look the ghost event's reward data names, and its wheel's parts.
void GhostIconsOf(const nlohmann::json& j, std::set<std::string>& ids) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "_icon" && value.is_string()) ids.insert(value.get<std::string>());
            GhostIconsOf(value, ids);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) GhostIconsOf(value, ids);
    }
}

std::vector<std::string> GhostRewardLooks() {
    std::set<std::string> ids = {"ghost_wheel_disc", "ghost_sector_a", "ghost_sector_b", "ghost_wheel_hub",
                                 "ghost_spin_counter"};
    for (const char* file : {"Events/Ghost/Roulette/roulette.json", "Events/Ghost/Pass/pass.json",
                             "Events/Ghost/Shop/shop.json", "Events/Ghost/Quests/quests.json"})
        GhostIconsOf(Load(file), ids);
    return {ids.begin(), ids.end()};
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ArtTest : public GameFixture {};

TEST_F(ArtTest, EachLookTheDataNamesIsItsOwnPicture) {
    struct Group {
        const char* name;
        std::vector<std::string> ids;
        std::vector<int> sizes; // icon sizes it is drawn at: two, where a drawing that only
                                // differs at one size would blur together at the other
        int share;              // at least 1 / share of the icon is drawn
        bool ownPicture;        // no two looks of the group are drawn alike
    };
    const Group groups[] = {
        {"weapons", Field("Summon/Weapon/weapon.json", "_icon"), {52, 70}, 10, true},
        {"armour", Field("Summon/Armour/armour.json", "_icon"), {52, 70}, 10, true},
        {"pets", Field("Summon/Pets/pets.json", "_icon"), {52, 70}, 10, true},
        {"skills", Field("Summon/Skills/skills.json", "_icon"), {52, 70}, 10, true},
        {"rarity backs", Field("RareBack/rareback.json", "_back"), {52, 70}, 10, true},
        {"dungeon icons", DungeonIcons(), {52, 70}, 10, true},
        {"pet shots", PetShots(), {52, 70}, 10, true},
        {"relics", Field("Summon/Relics/relics.json", "_icon"), {48, 88}, 8, true},
        {"relic types", Field("Summon/RelicTypes/types.json", "_icon"), {48, 88}, 8, true},
        {"idle rewards and gifts", IdleLooks(), {48}, 10, true},
        {"the mine", MineLooks(), {48}, 10, true},
        {"ghosts and event weapons",
         Concat(Field("Events/Ghost/Ghosts/ghosts.json", "sprite"), Field("Events/Ghost/Weapons/weapons.json", "icon")),
         {48, 64},
         10,
         true},
        {"the ghost event's screen",
         {"ghost_shrine", "ghost_field", "ghost_hero", "ghost_touch", "ghost_puff", "ghost_power_preview",
          "ghost_power_strike", "ghost_lantern", "icon_ghost_event", "icon_ghost_coin", "icon_ghost_ticket"},
         {48},
         20,
         true},
        {"the ghost event's rewards", GhostRewardLooks(), {40, 70}, 10, true},
        // Skills share their effects and projectiles' parts, so only their having art counts.
        {"skill looks and projectiles", SkillLooks(), {48}, 20, false},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        ASSERT_FALSE(g.ids.empty());
        for (int size : g.sizes) {
            const auto standIn = SpriteArt::Draw("nothing_is_drawn_for_this", size, size).pixels;
            std::map<std::vector<uint32_t>, std::string> seen;
            for (const std::string& id : g.ids) {
                SCOPED_TRACE(id + " at " + std::to_string(size));
                EXPECT_TRUE(SpriteArt::Knows(id)) << "drawn as the stand-in";
                const auto art = SpriteArt::Draw(id, size, size);
                EXPECT_GT(DrawnPixels(art), size * size / g.share);
                EXPECT_NE(art.pixels, standIn);
                if (!g.ownPicture) continue;
                const auto [at, fresh] = seen.emplace(art.pixels, id);
                EXPECT_TRUE(fresh) << "looks like " << at->second;
            }
        }
    }
    // The skills' figures differ from one another: no two records share a figure by accident.
    std::set<std::string> looks;
    for (const SkillObjectData& d : SkillObjects::All())
        if (SkillObjects::ShowsLook(d._class) && d._class != "SkillLightning") looks.insert(d._sprite);
    EXPECT_GE(looks.size(), 8u);
}

// The screens' own parts have art; ids past the end of a catalogue, or misspelt, keep the
// stand-in: art is never borrowed from a neighbour without anyone noticing.
TEST_F(ArtTest, TheScreensPartsHaveArtAndIdsWithoutArtKeepTheStandIn) {
    struct Case {
        const char* id;
        bool art;
    } cases[] = {
        {"relic_cell", true},
        {"relic_cell_locked", true},
        {"relic_cell_ready", true},
        {"relic_cell_set", true},
        {"relic_slot", true},
        {"relic_slot_empty", true},
        {"relic_back", true},
        {"relic_back_equipped", true},
        {"relic_unowned", true},
        {"relic_glow", true},
        {"icon_relics", true},
        {"icon_shovel", true},
        {"lock", true},
        {"badge", true},
        {"icon_check", true},
        {"node_frame", true},
        {"icon_coin", true},
        {"weapon_00", true},
        {"weapon_32", false},
        {"armour_32", false},
        {"pet_43", false},
        {"skill_16", false},
        {"weapon_", false},
        {"weapon_7", false},
        {"pet_007", false},
        {"icon_key_ghost", false},
        {"icon_nothing", false},
        {"nothing_at_all", false},
        {"relic_28", false},
        {"relic_7", false},
        {"relic_type_stone", false},
        {"relic_nothing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SpriteArt::Knows(c.id), c.art);
    }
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

TEST_F(ArtTest, RarityBacksTakeTheirColourAndGrowRicherRims) {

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
