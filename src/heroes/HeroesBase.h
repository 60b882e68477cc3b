// The hero catalogue, built on first use from "Heroes" and "HeroPerks": heroes by name and by
// index (when two share one, the first loaded keeps it), the perk items, and the hero
// screen's constants from "HeroScreen".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "heroes/HeroItem.h"
#include "heroes/HeroPerkItem.h"

class HeroesBase {
public:
    // Throw engine::AssetError naming the file and field when the data is broken.
    static const std::map<std::string, const HeroItem*>& hBase();
    static const std::map<int, const HeroItem*>& forIndex();
    static const std::vector<HeroPerkItem>& Perks();
    static const HeroScreenData& Screen();

    // The hero of `index`, or null.
    static const HeroItem* Hero(int index);
    static const HeroItem* Hero(const std::string& name);
    // The perk item a hero's perk names, or null.
    static const HeroPerkItem* Perk(const HeroItem::PerksData& perk);
    // The saved record of hero `index` (the saved list grown to the catalogue), or null for an
    // index outside it; its level and progress read from a damaged save are set to 0 when
    // negative.
    static HeroData* Saved(int index);
    // The saved level of hero `index`; 0 for a hero without a record.
    static int Level(int index);
    // Loads every folder now, so broken data stops the start.
    static void LoadAll();

    // Builds the catalogue from records instead of the asset folders (tests, tools); throws
    // engine::AssetError as loading does.
    static void Set(std::vector<HeroItem> heroes, std::vector<HeroPerkItem> perks, HeroScreenData screen);
    static void Reset();
};
