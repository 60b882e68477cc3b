// The authored idle packages load, sorted by level, and broken ones are refused with the
// package and field named.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/Assets.h"
#include "summon/SummonBase.h"
#include "timed/IdlePackageItem.h"

namespace {

// The repository's data, with "IdleRewards" replaced by a test's own text.
class PackagesOnly final : public engine::IAssets {
public:
    // Keeps a reference to the real assets and owns the replacement text, so the wrapped object
    // must outlive this one. The file name packages.json is only the label the text is stored
    // under.
    PackagesOnly(const engine::IAssets& real, std::string text) : _real(real) {
        _own.Add("IdleRewards", "packages.json", std::move(text));
    }
    std::vector<engine::AssetText> Folder(std::string_view name) const override {
        // Just this one folder is swapped. Other lookups still reach the real data, so whatever
        // else the loader reads stays intact while a test breaks the packages.
        return name == "IdleRewards" ? _own.Folder(name) : _real.Folder(name);
    }
    bool HasFolder(std::string_view name) const override {
        return name == "IdleRewards" ? _own.HasFolder(name) : _real.HasFolder(name);
    }

private:
    const engine::IAssets& _real;
    engine::MemoryAssets _own;
};

class IdlePackageItemTest : public GameFixture {};

TEST_F(IdlePackageItemTest, TheAuthoredPackagesLoadSortedAndReachEveryKindOfPayment) {
    const auto packages = LoadIdlePackages();
    ASSERT_GE(packages.size(), 2u);
    // The four flags gather over the whole list, so one entry of a kind in any package is enough
    // to set its flag.
    bool currency = false, item = false, hero = false, powerGems = false;
    for (size_t i = 0; i < packages.size(); ++i) {
        // The first package has no neighbour to compare with. Equal levels side by side pass,
        // since the check is "not greater".
        if (i > 0) {
            EXPECT_LE(packages[i - 1].level(), packages[i].level());
        }
        EXPECT_FALSE(packages[i].packageData().empty());
        for (const auto& e : packages[i].packageData()) {
            const bool isHero = e.isOther && e.reward._isHero();
            currency = currency || (e.isOther && e.reward._isCurency());
            item = item || !e.isOther;
            hero = hero || isHero;
            powerGems = powerGems ||
                        (e.isOther && e.reward._isCurency() && e.reward.cType() == EnumData::CurrencyType::powerGem);
            // The rate is the number of seconds per unit, a divisor, so zero has no meaning here.
            // At 43200 a full pool yields exactly one unit; at 43201 it would yield none.
            EXPECT_GT(e.perSeconds, 0);
            // Every entry pays something within the twelve hours.
            EXPECT_LE(e.perSeconds, 43200);
            // A hero joins once; everything else pays in the bonus too.
            EXPECT_GE(e.maxCount, isHero ? 1 : 2);
        }
    }
    // Starting at level 0 means that a player of level 0 or more finds a package at or below their
    // own level.
    EXPECT_EQ(packages.front().level(), 0);
    EXPECT_TRUE(currency);
    EXPECT_TRUE(item);
    EXPECT_TRUE(hero) << "a high package brings a hero";
    EXPECT_TRUE(powerGems) << "the pool is where power gems come from";
}

TEST_F(IdlePackageItemTest, BrokenPackagesAreRefusedNamingTheField) {
    // The text is a whole packages file, and error is a part of the expected message, not all of
    // it.
    struct Case {
        const char* text;
        const char* error;
    };
    // The entry cases keep their other fields plausible, so the refusal can be pinned to one
    // place. Type and index are judged as a pair: type 0 with index 999 and type 9 with index 0
    // give the same message. The last case has a single record at position 0 that carries _index
    // 1.
    const Case cases[] = {
        {"[]", "IdleRewards: asset folder holds no records"},
        {R"([{"_index": 0, "level": -1, "packageData": []}])", "package 0.level"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": false, "type": 0, "index": 999, "maxCount": 1, "perSeconds": 60}]}])",
         "packageData[0].type, index"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": false, "type": 9, "index": 0, "maxCount": 1, "perSeconds": 60}]}])",
         "packageData[0].type, index"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": false, "type": 0, "index": 0, "maxCount": -1, "perSeconds": 60}]}])",
         "packageData[0].maxCount"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": false, "type": 0, "index": 0, "maxCount": 1, "perSeconds": -5}]}])",
         "packageData[0].perSeconds"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": true, "reward": {"_rwType": 1, "_gearCount": 1}, "maxCount": 1, "perSeconds": 60}]}])",
         "packageData[0].reward._rwType"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": true, "reward": {"_rwType": 2, "_hero": -1}, "maxCount": 1, "perSeconds": 60}]}])",
         "packageData[0].reward._hero"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": true, "reward": {"_rwType": 2, "_hero": 5000}, "maxCount": 1, "perSeconds": 60}]}])",
         "packageData[0].reward._hero"},
        {R"([{"_index": 0, "level": 0, "packageData": [{"isOther": true, "reward": {"_rwType": 0, "_cType": 40}, "maxCount": 1, "perSeconds": 60}]}])",
         "packageData[0].reward._cType"},
        {R"([{"_index": 1, "level": 0, "packageData": []}])", "_index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PackagesOnly assetsWith(assets, c.text);
        // The services get a pointer to an object that lives for one pass of the loop.
        engine::Services::SetAssets(&assetsWith);
        try {
            LoadIdlePackages();
            // A non-fatal failure, so the loop still restores the assets below and goes on to the
            // remaining cases.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            // Searching for a part of the message leaves its wording free while the field name
            // stays fixed; the full text is printed when the part is missing.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // Must happen before assetsWith is destroyed at the end of the pass, or the services would
        // keep a dangling pointer.
        engine::Services::SetAssets(&assets);
    }
}

} // namespace
