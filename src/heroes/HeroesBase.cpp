// Loading and checking the hero catalogue.
#include "heroes/HeroesBase.h"

#include <optional>

#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Services.h"

namespace {

// Holds the loaded records together with maps that point into them. An accessor goes through Get,
// which loads the records on first use and passes them to Install; there they are moved into the
// global slot, then checked and indexed by Build. Broken data throws and leaves the slot empty, so
// the next access loads again. Set sends ready-made records down the same path. Set and Reset drop
// the current catalogue, and with it the target of every hero or perk pointer handed out before.
struct Catalogue {
    std::vector<HeroItem> heroes;
    std::vector<HeroPerkItem> perks;
    HeroScreenData screen;
    std::map<std::string, const HeroItem*> byName;
    std::map<int, const HeroItem*> byIndex;
};

std::optional<Catalogue> gCatalogue;

void Fail(const std::string& where, const std::string& what) { throw engine::AssetError(where + ": " + what); }

// Reads without changing anything and throws at the first broken field, taking perks first, then
// the screen constants, then the heroes.
void Check(const Catalogue& c) {
    for (const HeroPerkItem& p : c.perks) {
        const std::string where = "HeroPerks: " + std::to_string(p._index);
        // Compared as a number because a value outside the named perk types can still sit in the
        // enum.
        const int type = static_cast<int>(p._type);
        if (type < 0 || type > static_cast<int>(EnumData::PerkType::critDmg)) Fail(where, "_type: no such perk type");
        if (p._enableIcon.empty() || p._disableIcon.empty()) Fail(where, "_enableIcon, _disableIcon: empty");
    }
    const auto& levels = c.screen._lvsForUp;
    if (levels.empty()) Fail("HeroScreen", "_lvsForUp: no perk slot");
    // Each slot level must be higher than the one before: 10, 20, 30 passes, while 10, 10 stops at
    // the second.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] <= 0 || (i > 0 && levels[i] <= levels[i - 1]))
            Fail("HeroScreen", "_lvsForUp: slot levels must be above 0 and rise");
    if (c.screen._startExpPerCrystal <= 0) Fail("HeroScreen", "_startExpPerCrystal must be above 0");
    for (const HeroItem& h : c.heroes) {
        const std::string where = "Heroes: " + (h._name.empty() ? std::to_string(h._index) : h._name);
        // The upper limit also bounds authoredHeroCount, which Build derives from the highest
        // index, to 1000.
        if (h._index < 0 || h._index >= 1000) Fail(where, "_index: out of 0..999");
        if (h._name.empty()) Fail(where, "_name: empty");
        if (h._skeletonAsset.empty()) Fail(where, "_skeletonAsset: empty");
        // The negated comparison rejects NaN as well as zero and negative delays; `_delayShot <=
        // 0` would let NaN through.
        if (!(h._delayShot > 0)) Fail(where, "_delayShot must be above 0");
        if (h._openSkillLevel < 0) Fail(where, "_openSkillLevel must not be negative");
        // A hero without a skill may leave its speed at 0; with one, the speed becomes a divisor
        // in HeroSkillActivator.
        if (!h._skill.empty() && !(h._skillSpd > 0)) Fail(where, "_skillSpd must be above 0");
        if (h._perks.size() > levels.size()) Fail(where, "_perks: more perks than perk slots");
        for (const HeroItem::PerksData& p : h._perks)
            if (p.item < 0 || p.item >= static_cast<int>(c.perks.size())) Fail(where, "_perks: no such perk item");
        const std::string& t = h._obtain.type;
        if (t != "none" && t != "level" && t != "gems" && t != "ad" && t != "gift")
            Fail(where, "_obtain.type: unknown");
        if (h._obtain.value < 0) Fail(where, "_obtain.value must not be negative");
    }
}

void Build(Catalogue& c) {
    Check(c);
    for (const HeroItem& h : c.heroes) {
        // The maps store addresses of vector elements, so `heroes` must not grow or be reordered
        // after this loop.
        c.byName.emplace(h._name, &h); // emplace keeps the first of a name or index
        c.byIndex.emplace(h._index, &h);
    }
    // This check also guarantees that byIndex is not empty, which reading its last entry below
    // depends on.
    if (!c.byIndex.count(0)) Fail("Heroes", "no hero 0: the starting hero");
    // The highest index plus one, not the number of records: heroes 0, 1 and 5 give 6, so that a
    // list indexed by hero has a place for 5.
    GameData::authoredHeroCount = c.byIndex.rbegin()->first + 1;
}

// Checks and indexes `c`, keeping it only when it is sound.
void Install(Catalogue c) {
    // Moved in before Build runs, so the addresses that Build stores belong to the catalogue that
    // stays.
    gCatalogue = std::move(c);
    try {
        Build(*gCatalogue);
    } catch (...) {
        // Without this, a rejected catalogue would remain in the slot and the next Get would
        // return it as if it had passed.
        gCatalogue.reset();
        throw;
    }
}

Catalogue& Get() {
    if (!gCatalogue) {
        const engine::IAssets& assets = engine::Services::assets();
        Catalogue c;
        c.heroes = engine::LoadCatalog<HeroItem>(assets, "Heroes");
        c.perks = engine::LoadIndexedCatalog<HeroPerkItem>(assets, "HeroPerks");
        auto screens = engine::LoadCatalog<HeroScreenData>(assets, "HeroScreen");
        if (screens.size() != 1) Fail("HeroScreen", "expected exactly one record");
        c.screen = std::move(screens.front());
        Install(std::move(c));
    }
    return *gCatalogue;
}

} // namespace

const std::map<std::string, const HeroItem*>& HeroesBase::hBase() { return Get().byName; }
const std::map<int, const HeroItem*>& HeroesBase::forIndex() { return Get().byIndex; }
const std::vector<HeroPerkItem>& HeroesBase::Perks() { return Get().perks; }
const HeroScreenData& HeroesBase::Screen() { return Get().screen; }

const HeroItem* HeroesBase::Hero(int index) {
    const auto& m = forIndex();
    auto it = m.find(index);
    return it == m.end() ? nullptr : it->second;
}

const HeroItem* HeroesBase::Hero(const std::string& name) {
    const auto& m = hBase();
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

// The perk's `item` is a position in the perk list, so an out-of-range number gives null instead
// of reading past the end.
const HeroPerkItem* HeroesBase::Perk(const HeroItem::PerksData& perk) {
    const auto& perks = Perks();
    return perk.item >= 0 && perk.item < static_cast<int>(perks.size()) ? &perks[static_cast<size_t>(perk.item)]
                                                                        : nullptr;
}

// The result points into the list itself, so a write through it changes the hero's record. Don't
// keep it across anything that may resize that list.
HeroData* HeroesBase::Saved(int index) {
    auto& heroes = GameData::heroes();
    if (index < 0 || index >= static_cast<int>(heroes.size())) return nullptr;
    HeroData& d = heroes[static_cast<size_t>(index)];
    if (d.level < 0) d.level = 0;
    if (d.progress < 0) d.progress = 0;
    return &d;
}

int HeroesBase::Level(int index) {
    const HeroData* d = Saved(index);
    return d ? d->level : 0;
}

void HeroesBase::LoadAll() { Get(); }

void HeroesBase::Set(std::vector<HeroItem> heroes, std::vector<HeroPerkItem> perks, HeroScreenData screen) {
    // The old catalogue goes first: if the new records fail, nothing is left in place and the next
    // access loads from the assets.
    gCatalogue.reset();
    Catalogue c;
    c.heroes = std::move(heroes);
    c.perks = std::move(perks);
    c.screen = std::move(screen);
    Install(std::move(c));
}

void HeroesBase::Reset() { gCatalogue.reset(); }
