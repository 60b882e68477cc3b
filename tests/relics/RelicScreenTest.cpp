// The relic screens in the real main scene, pressed as a finger would: the search and its
// draw, the owned bonuses reaching the hero, the per-type panel, and damaged saves.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "relics/FindRelicPanel.h"
#include "relics/RelicBase.h"
#include "relics/RelicCell.h"
#include "relics/RelicDataCalculation.h"
#include "relics/RelicEffect.h"
#include "scene/Scenes.h"
#include "summon/IRelic.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;
using RDC = RelicDataCalculation;

// Fixture that works the relic screens by object path: Part finds a widget, TextOf and Shown read
// it, and Press taps it as a player would. SaveWith builds the save text passed to Boot, which has
// to run before the other helpers since they look things up in the booted scene.
class RelicScreenTest : public MainSceneFixture {
protected:
    static constexpr const char* kEntry = "Canvas/Panels/SummonPanel/Content/RelicsButton";
    // A modal's part, wherever the panel sits now (on the backdrop while open).
    engine::Object* Part(const std::string& panel, const std::string& part) {
        // The backdrop is tried first, then the panel's resting place. An empty part names the
        // panel itself, and null means it is in neither.
        for (const char* layer : {"Canvas/Backdrop/", "Canvas/Modals/"})
            if (engine::Object* o = Find(layer + panel + (part.empty() ? "" : "/" + part))) return o;
        return nullptr;
    }
    Button* Btn(const std::string& panel, const std::string& part) {
        engine::Object* o = Part(panel, part);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    std::string TextOf(const std::string& panel, const std::string& part) {
        engine::Object* o = Part(panel, part);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        // A missing widget yields a marker text, so the comparison fails and names the part
        // instead of dereferencing null.
        return t ? t->text : "<missing " + part + ">";
    }
    bool Shown(const std::string& panel) {
        engine::Object* o = Part(panel, "");
        return o && o->activeInHierarchy();
    }
    // Tap must return this very button, so one that is covered or can't be hit fails here. The
    // assertions leave only this helper: the test itself goes on after a failure.
    void Press(const std::string& panel, const std::string& part) {
        Button* b = Btn(panel, part);
        ASSERT_TRUE(b) << part;
        ASSERT_EQ(Tap(*b), b) << part << " did not take the tap";
    }
    RelicBase& Base() { return *Find("Managers/RelicBase")->GetComponent<RelicBase>(); }
    FindRelicPanel& Search() { return *Find("Managers/RelicBase")->GetComponent<FindRelicPanel>(); }
    void OpenScreen() {
        // The entry button lies inside the summon panel, so that tab has to be opened first.
        Tap(*Find("Canvas/BottomBar/SummonTab")->GetComponent<Button>());
        Button* entry = Get<Button>(kEntry);
        ASSERT_TRUE(entry);
        ASSERT_EQ(Tap(*entry), entry);
        ASSERT_TRUE(Shown("RelicPanel"));
    }
    // The arguments are pasted in as raw JSON: shovels is a bare number, relics a whole object,
    // and extra, if given, must start with its own comma.
    static std::string SaveWith(const std::string& shovels, const std::string& relics, const std::string& extra = "") {
        return "{\"sCurrency\":{\"coins\":0,\"gems\":0,\"shovel\":" + shovels +
               ",\"powerGem\":0},\"sRelicData\":" + relics + extra + "}";
    }
};

TEST_F(RelicScreenTest, ANewGameShowsTheFirstPriceNoRelicAndLockedCells) {
    Boot();
    OpenScreen();
    EXPECT_EQ(TextOf("RelicPanel", "RelicSearch/RelicSearchPrice"), "10");
    EXPECT_EQ(TextOf("RelicPanel", "RelicFound"), "0/28");
    EXPECT_EQ(TextOf("RelicPanel", "RelicOwnedAtk"), "+0%");
    EXPECT_EQ(TextOf("RelicPanel", "RelicOwnedHp"), "+0%");
    EXPECT_FALSE(Btn("RelicPanel", "RelicSearch")->interactable) << "no shovels";
    for (int t = 0; t < 7; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(Part("RelicPanel", "RelicCell" + std::to_string(t) + "/Lock")->activeSelf());
        // Press also checks that the locked cell takes the tap, so the closed panel below is the
        // cell's decision and not a missed touch.
        Press("RelicPanel", "RelicCell" + std::to_string(t));
        EXPECT_FALSE(Shown("RelicTypePanel")) << "a locked type opens nothing";
    }
    EXPECT_EQ(GameData::relicOwnedATK, 0);
    // With no save at all, the collection is still filled with one entry for each of the 28
    // relics.
    EXPECT_EQ(GameData::relicData->collection.size(), 28u);
}

TEST_F(RelicScreenTest, SearchesRevealEveryRelicOnceByRarityThenTheSearchStops) {
    Boot();
    OpenScreen();
    // Enough shovels for all 28 searches, so the price never stops the loop.
    EventManager::AddCurrency(EnumData::CurrencyType::shovel, 1e15, false);
    EXPECT_TRUE(Btn("RelicPanel", "RelicSearch")->interactable);
    EXPECT_TRUE(Find(std::string(kEntry) + "/Badge")->activeSelf()) << "a search to make shows on the entry";
    std::set<int> found;
    int lastRare = 0;
    double spent = 0;
    for (int n = 0; n < 28; ++n) {
        SCOPED_TRACE(n);
        const double before = GameData::currency.shovel;
        Press("RelicPanel", "RelicSearch");
        spent += before - GameData::currency.shovel;
        // The price depends on the searches already made: the first costs RelicPrice(0) and the
        // last RelicPrice(27).
        EXPECT_DOUBLE_EQ(before - GameData::currency.shovel, RDC::RelicPrice(n));
        ASSERT_TRUE(Shown("RelicReveal"));
        int index = -1;
        // The draw is random, so the new relic is recognised as the open one that is not in
        // `found` yet. If a search opened nothing, index stays -1 and the check below fails.
        for (const RelicItem& r : Base()._relicsBase)
            if (GameData::relicData->collection[static_cast<size_t>(r.index())].isOpen && !found.count(r.index()))
                index = r.index();
        ASSERT_GE(index, 0) << "a new relic each time";
        found.insert(index);
        const RelicItem& r = *Base().relicForIndex(index);
        // Rarity may stay level or rise from one search to the next, but never drop.
        EXPECT_GE(r.rare(), lastRare) << "no rarer relic while a commoner one is unfound";
        lastRare = r.rare();
        EXPECT_EQ(TextOf("RelicReveal", "RelicRevealName"), r.rName());
        EXPECT_EQ(TextOf("RelicReveal", "RelicRevealDescription"), r.description());
        EXPECT_FALSE(GameData::relicData->collection[static_cast<size_t>(index)].isEqip) << "found is not equipped";
        Press("RelicReveal", "RelicRevealOk");
        EXPECT_EQ(TextOf("RelicPanel", "RelicFound"), std::to_string(n + 1) + "/28");
    }
    EXPECT_EQ(GameData::relicData->searchLevel, 28);
    EXPECT_EQ(TextOf("RelicPanel", "RelicSearch/RelicSearchPrice"), "ALL FOUND");
    EXPECT_FALSE(Btn("RelicPanel", "RelicSearch")->interactable);
    const double held = GameData::currency.shovel;
    // Called directly because the button is disabled by now: SearchRelic itself has to refuse and
    // leave both the shovels and the count alone.
    Search().SearchRelic();
    EXPECT_EQ(GameData::currency.shovel, held) << "nothing left to find costs nothing";
    EXPECT_EQ(GameData::relicData->searchLevel, 28);
    // With every relic found, each of the seven types owns at least one, so no cell may stay
    // locked.
    for (int t = 0; t < 7; ++t)
        EXPECT_FALSE(Part("RelicPanel", "RelicCell" + std::to_string(t) + "/Lock")->activeSelf());
}

// Over many seeded games every unfound relic of the lowest rarity is an equally likely draw.
TEST_F(RelicScreenTest, TheSearchDrawIsUniformOverTheUnfoundRelicsOfTheLowestRarity) {
    Boot();
    FindRelicPanel& s = Search();
    const auto& common = Base().reicsForRare().at(0);
    // One of the 14 is marked as found next, which leaves 13 candidates for the draws.
    ASSERT_EQ(common.size(), 14u);
    // One common relic found already: it must never be drawn again.
    GameData::relicData->collection[static_cast<size_t>(common[3]->index())].isOpen = true;
    std::map<int, int> draws;
    // 3900 draws over 13 candidates give an expected 300 for each.
    constexpr int kDraws = 13 * 300;
    for (int i = 0; i < kDraws; ++i) {
        // Every draw gets its own fixed seed, 1000 to 4899, so the counts are the same on each run
        // and a failure can be repeated.
        engine::Random::InitState(static_cast<uint64_t>(1000 + i));
        // GetRadyIndex only picks and opens nothing, so the set of candidates stays the same
        // through the whole loop.
        ++draws[s.GetRadyIndex()];
    }
    EXPECT_EQ(draws.count(common[3]->index()), 0u);
    EXPECT_EQ(draws.size(), 13u);
    for (const auto& [index, n] : draws) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Base().relicForIndex(index)->rare(), 0);
        // For a fair draw the standard deviation is about 16.6, the root of 3900 * 1/13 * 12/13,
        // so 75 allows roughly 4.5 of them. A relic drawn half as often as it should be would land
        // near 150 and fail.
        EXPECT_NEAR(n, 300, 75);
    }
    // With every common and rare relic found, the draw moves on to the epic ones; with all found, -1.
    for (RelicInfo& info : GameData::relicData->collection) info.isOpen = true;
    // Everything was opened just above, so closing only the relics of rarity 2 makes that the
    // lowest rarity with something left to find.
    for (const RelicItem* r : Base().reicsForRare().at(2))
        GameData::relicData->collection[static_cast<size_t>(r->index())].isOpen = false;
    EXPECT_EQ(Base().relicForIndex(s.GetRadyIndex())->rare(), 2);
    for (RelicInfo& info : GameData::relicData->collection) info.isOpen = true;
    EXPECT_EQ(s.GetRadyIndex(), -1);
}

TEST_F(RelicScreenTest, OwnedBonusesReachTheHerosDamageAndHealthAndFollowAnEnhance) {
    Boot(SaveWith("1e9", "{\"searchLevel\":0,\"collection\":[]}"));
    // Taken before the search, because the checks below compare the hero with and without the
    // relic.
    const double atkOwned = DataCalculation::CalculationATKOwned();
    const double hpOwned = DataCalculation::CalculationHPOwned();
    const double damage = DataCalculation::PlayerDamage();
    const double health = DataCalculation::PlayerHealth();
    OpenScreen();
    Press("RelicPanel", "RelicSearch");
    Press("RelicReveal", "RelicRevealOk");
    // Which common relic came up is left to chance, so it is looked up from the collection.
    int index = -1;
    for (size_t i = 0; i < 28; ++i)
        if (GameData::relicData->collection[i].isOpen) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    // The arguments are level and rarity: a fresh relic is at level 0, and the first one found is
    // of rarity 0.
    EXPECT_DOUBLE_EQ(GameData::relicOwnedATK, RDC::OwnedATK(0, 0));
    EXPECT_DOUBLE_EQ(GameData::relicOwnedHP, RDC::OwnedHP(0, 0));
    EXPECT_EQ(TextOf("RelicPanel", "RelicOwnedAtk"), "+40.1%");
    // The relic's percentage joins the other owned bonuses in one sum rather than multiplying on
    // its own. With no other bonus the ratio would be 140.1 / 100 = 1.401; with 100% already owned
    // it would be 240.1 / 200 = 1.2005.
    EXPECT_NEAR(DataCalculation::PlayerDamage() / damage, (100 + atkOwned + 40.1) / (100 + atkOwned), 1e-12);
    EXPECT_NEAR(DataCalculation::PlayerHealth() / health, (100 + hpOwned + 40.1) / (100 + hpOwned), 1e-12);

    // The relic panel of its type: enhance it and the totals follow at once.
    Press("RelicPanel", "RelicCell" + std::to_string(Idx(Base().relicForIndex(index)->type())));
    ASSERT_TRUE(Shown("RelicTypePanel"));
    // Levels are stored from 0 and shown from 1, so the stored 0 reads LV1 here and the stored 1
    // reads LV2 after the enhance.
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownLevel"), "LV1");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicEnhance/RelicEnhancePrice"), "3");
    const double held = GameData::currency.shovel;
    Press("RelicTypePanel", "RelicEnhance");
    EXPECT_EQ(held - GameData::currency.shovel, 3);
    EXPECT_EQ(GameData::relicData->collection[static_cast<size_t>(index)].level, 1);
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownLevel"), "LV2");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownAtk"), "+45.2%");
    // This is the only relic owned, so the total equals its own bonus at level 1. It has to be
    // updated by the enhance itself, without the screen being opened again.
    EXPECT_DOUBLE_EQ(GameData::relicOwnedATK, RDC::OwnedATK(1, 0));
}

TEST_F(RelicScreenTest, TheTypePanelEquipsOnePerTypeAndCyclesItsSlots) {
    // Both common books found; the almanac equipped.
    Boot(SaveWith("1e9", "{\"searchLevel\":2,\"collection\":[{\"isOpen\":true,\"level\":0,\"isEqip\":true},"
                         "{\"isOpen\":true,\"level\":4,\"isEqip\":false}]}"));
    RelicBase& base = Base();
    // Both effects are held by pointer so that the same two objects can be checked before and
    // after the swap.
    IRelic* almanac = base.relicForIndex(0)->relic();
    IRelic* primer = base.relicForIndex(1)->relic();
    EXPECT_TRUE(almanac->IsEquped()) << "switched on at start-up";
    EXPECT_FALSE(primer->IsEquped());
    OpenScreen();
    EXPECT_EQ(TextOf("RelicPanel", "RelicCell0/Level"), "LV1");
    Press("RelicPanel", "RelicCell0");
    ASSERT_TRUE(Shown("RelicTypePanel"));
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownName"), "Singed Almanac") << "the equipped relic shows first";
    // The relic shown is already worn, so there is nothing to equip.
    EXPECT_FALSE(Btn("RelicTypePanel", "RelicEquip")->interactable);
    Press("RelicTypePanel", "RelicNext");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownName"), "Boxer's Primer");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownLevel"), "LV5");
    Press("RelicTypePanel", "RelicEquip");
    // Equipping changes two things that must agree: the saved flags, checked first, and the live
    // effects, checked after them.
    EXPECT_FALSE(GameData::relicData->collection[0].isEqip);
    EXPECT_TRUE(GameData::relicData->collection[1].isEqip);
    EXPECT_FALSE(almanac->IsEquped()) << "the replaced relic's effect is off";
    EXPECT_TRUE(primer->IsEquped());
    // The effect works with the stored level 4, which the panel shows as LV5.
    EXPECT_EQ(primer->Level(), 4);
    EXPECT_TRUE(Part("RelicTypePanel", "RelicSlot1/Equipped")->activeSelf());
    EXPECT_FALSE(Part("RelicTypePanel", "RelicSlot0/Equipped")->activeSelf());
    // The type's cell follows the worn relic: it read LV1 for the almanac and now shows the
    // primer's level.
    EXPECT_EQ(TextOf("RelicPanel", "RelicCell0/Level"), "LV5");
    // Slots cycle both ways; an unfound relic shows as unowned with no buttons.
    Press("RelicTypePanel", "RelicNext");
    // The save lists only the first two relics, so the one in slot 2 was never found.
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownLevel"), "UNOWNED");
    EXPECT_FALSE(Btn("RelicTypePanel", "RelicEquip")->object()->activeSelf());
    EXPECT_FALSE(Btn("RelicTypePanel", "RelicEnhance")->object()->activeSelf());
    EXPECT_TRUE(Part("RelicTypePanel", "RelicUnowned")->activeSelf());
    // From slot 2, two steps lead through slot 3 and round to slot 0.
    Press("RelicTypePanel", "RelicNext");
    Press("RelicTypePanel", "RelicNext");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownName"), "Singed Almanac") << "next from slot 3 is slot 0";
    Press("RelicTypePanel", "RelicPrevious");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownName"), base.relicForIndex(3)->rName())
        << "previous from slot 0 is slot 3";
    // The choice survives a restart.
    Press("RelicTypePanel", "RelicTypePanelClose");
    // Closing the type panel returns to the relic panel, which stayed open under it.
    EXPECT_TRUE(Shown("RelicPanel"));
}

// Three books and one unfound one saved as worn: the first found stays worn, the others go
// back to the shelf, in the game and in the next save.
TEST_F(RelicScreenTest, SeveralRelicsOfOneTypeSavedAsWornKeepOnlyTheFirst) {
    std::string col = "[";
    for (int i = 0; i < 28; ++i) {
        // Relics 0 to 2 are found and worn, 3 is worn but not found, 4 is found and worn, and 5 is
        // only found.
        const bool found = i != 3 && i < 6, worn = i < 5;
        col += std::string(i ? "," : "") + "{\"isOpen\":" + (found ? "true" : "false") +
               ",\"level\":0,\"isEqip\":" + (worn ? "true" : "false") + "}";
    }
    Boot(SaveWith("1e9", "{\"searchLevel\":5,\"collection\":" + col + "]}"));
    // Relic 0 wins among the books in slots 0 to 3. Relic 4 is of another type, so it doesn't
    // compete with them and stays on.
    const bool worn[] = {true, false, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GameData::relicData->collection[static_cast<size_t>(i)].isEqip, worn[i]);
        // The saved flag and the live effect are checked together, since correcting only one would
        // leave them at odds.
        EXPECT_EQ(Base().relicForIndex(i)->relic()->IsEquped(), worn[i]);
    }
    OpenScreen();
    Press("RelicPanel", "RelicCell0");
    ASSERT_TRUE(Shown("RelicTypePanel"));
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownName"), Base().relicForIndex(0)->rName());
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Part("RelicTypePanel", "RelicSlot" + std::to_string(slot) + "/Equipped")->activeSelf(), slot == 0)
            << slot;
    // Slot 0 shows first as the worn book, so one step reaches relic 1.
    Press("RelicTypePanel", "RelicNext");
    EXPECT_TRUE(Btn("RelicTypePanel", "RelicEquip")->interactable) << "another book can be worn";
    Press("RelicTypePanel", "RelicEquip");
    EXPECT_TRUE(Base().relicForIndex(1)->relic()->IsEquped());
    EXPECT_FALSE(Base().relicForIndex(0)->relic()->IsEquped());

    // The save text is read only after Quit, so it reflects the equip made just above.
    host->Quit();
    const auto saved = nlohmann::json::parse(prefs.values["auto"])["sRelicData"]["collection"];
    // Book 1 has taken over from book 0, and relic 4 is still worn in its own type.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(saved[static_cast<size_t>(i)]["isEqip"], i == 1 || i == 4) << i;
}

// A found relic that is not worn describes its effect at its own level, in the collection
// and in its type's panel.
TEST_F(RelicScreenTest, AFoundRelicNotWornIsDescribedAtItsLevel) {
    // Relic 1 is the one under test: found, at level 50 and not worn, while relic 0 of the same
    // type is.
    Boot(SaveWith("0", "{\"searchLevel\":2,\"collection\":[{\"isOpen\":true,\"level\":0,\"isEqip\":true},"
                       "{\"isOpen\":true,\"level\":50,\"isEqip\":false}]}"));
    const RelicItem& fist = *Base().relicForIndex(1);
    const std::string expected = fist._description + " " + RelicEffect::Round2(RDC::FistCalculation(50)) + " sec";
    // The expected text comes from the same formula as the description, so the literal value keeps
    // the two from being wrong together. A level 0 description would fail here too, as this
    // relic's interval then is 1.99 sec.
    ASSERT_EQ(expected.substr(expected.size() - 8), "1.49 sec");
    EXPECT_EQ(fist.description(), expected);
    OpenScreen();
    Press("RelicPanel", "RelicCollectionOpen");
    ASSERT_TRUE(Shown("RelicCollectionPanel"));
    // The collection lists relics by type: block 0 holds the books, and item 1 is the second of
    // them.
    EXPECT_EQ(TextOf("RelicCollectionPanel", "RelicCollectionList/RelicBlock0/Items/Item1/Description"), expected);
    Press("RelicCollectionPanel", "RelicCollectionPanelClose");
    Press("RelicPanel", "RelicCell0");
    // The panel opens on the worn relic 0, and one step brings up relic 1.
    Press("RelicTypePanel", "RelicNext");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownLevel"), "LV51");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownDescription"), expected);
}

TEST_F(RelicScreenTest, ADamagedSaveIsClampedOnUseAndKeepsWhatItHolds) {
    // A level far past the top, a negative one, a search count past the table, and entries
    // past the catalogue.
    std::string col = "[";
    for (int i = 0; i < 30; ++i) {
        // Relic 2 gets level 1073741824 and relic 3 gets -9. Entries 28 and 29 are open as well,
        // though the catalogue ends at 27.
        const int level = i == 2 ? 1 << 30 : (i == 3 ? -9 : 0);
        col += std::string(i ? "," : "") + "{\"isOpen\":" + (i == 2 || i == 3 || i >= 28 ? "true" : "false") +
               ",\"level\":" + std::to_string(level) + ",\"isEqip\":" + (i == 2 ? "true" : "false") + "}";
    }
    Boot(SaveWith("5", "{\"searchLevel\":2147483647,\"collection\":" + col + "]}"));
    EXPECT_EQ(GameData::relicData->collection.size(), 30u) << "entries past the catalogue stay";
    EXPECT_TRUE(GameData::relicData->collection[29].isOpen);
    // Relic 2 counts at the top level 199 with rarity 1, and relic 3 at level 0 with rarity 2. The
    // two open entries past the catalogue add nothing.
    EXPECT_DOUBLE_EQ(GameData::relicOwnedATK, RDC::OwnedATK(199, 1) + RDC::OwnedATK(0, 2));
    // For health, relic 2 is worth what the attack formula gives at level 100, not 199, so the two
    // totals differ for the same relic.
    EXPECT_DOUBLE_EQ(GameData::relicOwnedHP, RDC::OwnedATK(100, 1) + RDC::OwnedATK(0, 2));
    // The effect sees the clamped level as well, not the number held in the save.
    EXPECT_EQ(Base().relicForIndex(2)->relic()->Level(), 199);
    OpenScreen();
    // Counted from the open entries inside the catalogue, so neither the huge search count nor
    // entries 28 and 29 show up in it.
    EXPECT_EQ(TextOf("RelicPanel", "RelicFound"), "2/28");
    // The count is held to the last price, that of search 27. It doesn't read ALL FOUND, because
    // 26 relics are still unfound.
    EXPECT_EQ(TextOf("RelicPanel", "RelicSearch/RelicSearchPrice"), MyString::Suffixation(RDC::RelicPrice(27)));
    Press("RelicPanel", "RelicCell0");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicShownLevel"), "LV200");
    EXPECT_EQ(TextOf("RelicTypePanel", "RelicEnhance/RelicEnhancePrice"), "MAX");
    // At the top level the enhance button is shown but can't be pressed.
    EXPECT_FALSE(Btn("RelicTypePanel", "RelicEnhance")->interactable);
}

// A restart control reloads the main scene: the new relics lend their boosts once, and the
// old panels, gone with their scene, hear no more shovel changes.
TEST_F(RelicScreenTest, AReloadedSceneLendsTheEquippedBoostsOnceAndTheOldPanelsHearNothing) {
    // Only relic 11, the recovery one, is found and worn. Its boost is a plain sum in a global, so
    // lending it twice would show at once.
    std::string col = "[";
    for (int i = 0; i < 28; ++i)
        col += std::string(i ? "," : "") + "{\"isOpen\":" + (i == 11 ? "true" : "false") +
               ",\"level\":0,\"isEqip\":" + (i == 11 ? "true" : "false") + "}";
    Boot(SaveWith("0", "{\"searchLevel\":1,\"collection\":" + col + "]}"));
    // The relic lends a fixed 1 plus the amount for its level, here level 0.
    const double lent = 1 + RDC::HPRecoveryCalculation(0);
    EXPECT_NEAR(GameData::boostRecoveryHealth, lent, 1e-9);
    // Taken once the first scene is fully up, as the mark that the reloaded one has to match.
    const size_t listeners = EventManager::CurrencyChange.Count();
    engine::SceneManager::LoadScene(scene::kMainScene);
    // Loading takes several frames. The limit of 600 makes a load that never finishes fail the
    // check below instead of hanging the run.
    for (int i = 0; i < 600 && !host->mainSceneReady(); ++i) host->Frame(kFrame);
    ASSERT_TRUE(host->mainSceneReady());
    OpenFeatures(); // the new scene's locks
    Step(1);
    EXPECT_NEAR(GameData::boostRecoveryHealth, lent, 1e-9) << "lent once, not once per scene";
    // An equal count means the old panels took their listeners with them; any left behind would
    // come on top of the new scene's.
    EXPECT_EQ(EventManager::CurrencyChange.Count(), listeners);
    EXPECT_TRUE(Base().relicForIndex(11)->relic()->IsEquped());
    // The save held no shovels, so the 50 read below shows that the new panel hears the change.
    EventManager::AddCurrency(EnumData::CurrencyType::shovel, 50, false);
    OpenScreen();
    EXPECT_EQ(TextOf("RelicPanel", "RelicShovels"), "50");
}

} // namespace
