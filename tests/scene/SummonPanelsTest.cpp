// The Summon and Gear tabs in the real main scene, pressed as a player does: the first day's
// advertisement summons, their reload across a gap in play, and equipped gear coming back
// at start-up.
#include "scene/SummonPanels.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Audio.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "summon/Summoner.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// The trailing underscore is part of the object name, so a row's own name follows at once: kRow +
// "Pets/Odds" gives SummonRow_Pets/Odds.
const std::string kRow = "Canvas/Panels/SummonPanel/Content/SummonRow_";
const std::string kGear = "Canvas/Panels/EquipmentPanel/Content/";

// Shares the fixture's host and prefs. AwayFor replaces the host, so widget pointers taken before
// it must not be used after it; the tests look their widgets up again.
class SummonPanelsTest : public MainSceneFixture {
protected:
    // The fatal assertion leaves only this helper, not the test that called it. The name must be
    // that of an existing tab, because the looked-up button is dereferenced before anything is
    // checked.
    void OpenTab(const std::string& name) { ASSERT_NE(Tap(*Get<Button>("Canvas/BottomBar/" + name)), nullptr); }
    // Moves the saved "last seen" stamp back, as if the game had been closed that long.
    void AwayFor(double seconds) {
        // The old host goes first, so that it cannot write over the edited save or the freshly
        // reset statics.
        host.reset();
        auto save = nlohmann::json::parse(prefs.values["auto"]);
        // Only the stamp moves, not the clock: with 600 the next start finds a last visit ten
        // minutes earlier than the real one.
        save["sDateValue"]["lastSecondToGame"] = save["sDateValue"]["lastSecondToGame"].get<double>() - seconds;
        prefs.values["auto"] = save.dump();
        // The game's statics outlive the host. Without this reset, a check after the restart could
        // pass on values left over from the run before instead of those loaded from the save.
        scene::ResetGameStatics();
        Boot(prefs.values["auto"]);
    }
};

TEST_F(SummonPanelsTest, TheTabsBadgeFollowsTheGemsAsTheyChange) {
    Boot();
    // With no advertisement summon left, the gem balance alone decides the dot.
    for (AdSummon& ad : GameData::adSummon()) ad.adCount = 0; // today's free summons are used
    engine::Object* dot = Find("Canvas/BottomBar/SummonTab/Badge/Dot");
    ASSERT_NE(dot, nullptr);
    // The steps cross the threshold both ways: exactly kNotifyGems lights the dot, and one gem
    // less puts it out again.
    const struct {
        double gems; // the balance to come to
        bool on;
    } steps[] = {{0, false}, {Summoner::kNotifyGems, true}, {Summoner::kNotifyGems - 1, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.gems);
        // AddCurrency takes a change, not a balance, so the difference is passed. The first step
        // removes whatever gems the start gave, and the last one adds -1.
        EventManager::AddCurrency(EnumData::CurrencyType::gems, s.gems - GameData::currency.gems, false);
        // A single frame is all the badge gets to follow the new balance.
        Step(1.0 / 60);
        EXPECT_EQ(dot->activeSelf(), s.on);
    }
}

TEST_F(SummonPanelsTest, AnAdvertisementSummonReloadsAcrossAGapInPlay) {
    Boot();
    OpenTab("SummonTab");
    auto* ad = Get<Button>(kRow + "Pets/AdHolder/Ad");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(Get<Text>(kRow + "Pets/AdHolder/Ad/Count")->text, "(3/3)"); // the first day's three
    // Taken before the tap, because a pop-up is moved to another parent while it is open and this
    // path would no longer lead to it.
    engine::Object* popup = Find("Canvas/Popups/AdSummonPanel");
    // The widget that took the tap is kept so that a failure can name whatever lay over the
    // button.
    engine::ui::Widget* took = Tap(*ad);
    ASSERT_EQ(took, ad) << (took && took->object() ? took->object()->name() : std::string("none"));
    Step(0.1);
    ASSERT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(popup->Find("Size")->GetComponent<Text>()->text, "X5");
    EXPECT_EQ(popup->Find("Next")->GetComponent<Text>()->text, "NEXT SUMMON 6");
    ASSERT_NE(Tap(*popup->Find("Watch")->GetComponent<Button>()), nullptr);
    Step(0.1);
    EXPECT_FALSE(popup->activeInHierarchy());
    // Pets are entry 2 in summonData but entry 1 in adSummon, which the checks after the restarts
    // use.
    EXPECT_EQ(GameData::summonData[2].count, 5);
    EXPECT_FALSE(ad->object()->activeSelf());
    // Only 0.1 s has run since the summon, so the timer still shows the full 900 s reload.
    EXPECT_EQ(Get<Text>(kRow + "Pets/AdHolder/Timer")->text, "15:00");
    EXPECT_EQ(Get<Text>(kRow + "Pets/AdHolder/Ad/Count")->text, "(2/3)");

    AwayFor(600);
    EXPECT_EQ(GameData::adSummon()[1].reload, 900 - 600);
    // The second gap is longer than the 300 s left, so the reload has to stop at 0 and not run on
    // to -300.
    AwayFor(600);
    EXPECT_EQ(GameData::adSummon()[1].reload, 0);
    EXPECT_TRUE(Get<Button>(kRow + "Pets/AdHolder/Ad")->object()->activeSelf());
    EXPECT_EQ(GameData::adSummon()[1].adCount, 2); // the same day: no refill
    EXPECT_EQ(GameData::adSummon()[1].sCount, 1);
}

TEST_F(SummonPanelsTest, EquippedGearIsWornAgainAfterARestart) {
    Boot();
    EventManager::AddGems(100, false);
    OpenTab("SummonTab");
    engine::Object* reveal = Find("Canvas/Popups/RevealPanel");
    ASSERT_NE(Tap(*Get<Button>(kRow + "Gear/Summon1")), nullptr);
    Step(0.6);
    ASSERT_TRUE(reveal->activeInHierarchy());
    ASSERT_NE(Tap(*reveal->Find("Close")->GetComponent<Button>()), nullptr);
    Step(0.1);
    ASSERT_FALSE(reveal->activeInHierarchy());
    // The one copy is armour or a weapon, as the seed decides.
    EnumData::SummonType kind = EnumData::SummonType::armour;
    // Stays -1 until an owned item is found. Both loop conditions test it, so the first item with
    // a level above 0 ends the whole search, and finding none fails the assertion below.
    int owned = -1;
    for (int k = 0; k < 2 && owned < 0; ++k)
        for (int i = 0; i < 32 && owned < 0; ++i)
            if (GameData::summonData[static_cast<size_t>(k)].info[static_cast<size_t>(i)].level > 0) {
                kind = static_cast<EnumData::SummonType>(k);
                owned = i;
            }
    ASSERT_GE(owned, 0);
    const size_t k = static_cast<size_t>(Idx(kind));
    engine::Object* card = Find("Canvas/Popups/ItemCard");
    ASSERT_NE(card, nullptr);
    OpenTab("EquipmentTab");
    // The Gear tab opens on its weapons, so only armour needs its own tab pressed first.
    if (kind == EnumData::SummonType::armour) {
        ASSERT_NE(Tap(*Get<Button>(kGear + "ArmourTab")), nullptr);
    }
    const std::string grid = kind == EnumData::SummonType::armour ? "ArmourGrid" : "WeaponsGrid";
    auto* item = Get<Button>(kGear + grid + "/Item_" + std::to_string(owned));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(Tap(*item), item);
    Step(0.1);
    ASSERT_TRUE(card->activeInHierarchy());
    auto* equip = card->Find("Equip")->GetComponent<Button>();
    ASSERT_EQ(Tap(*equip), equip);
    // Armour feeds the health boost and a weapon the damage boost. The reference is to a static,
    // so it shows the value as it is after the equip press.
    double& worn = kind == EnumData::SummonType::armour ? GameData::boostHealth : GameData::boostDamage;
    const double boost = DataCalculation::EquipEffect(kind, owned);
    EXPECT_DOUBLE_EQ(worn, boost);
    // The length of the gap does not matter here; the restart does. It clears the statics, so the
    // worn flag and the boost both have to come back through the start-up.
    AwayFor(1);
    EXPECT_TRUE(GameData::summonData[k].info[static_cast<size_t>(owned)].isEqip);
    EXPECT_DOUBLE_EQ(kind == EnumData::SummonType::armour ? GameData::boostHealth : GameData::boostDamage, boost);
}

// The card names a pet's classes, so that a player can tell which pets a relic asks for;
// gear has none and shows no class.
TEST_F(SummonPanelsTest, TheItemCardNamesAPetsClasses) {
    Boot();
    OpenTab("EquipmentTab");
    engine::Object* card = Find("Canvas/Popups/ItemCard");
    ASSERT_NE(card, nullptr);
    struct Case {
        const char* tab;
        const char* grid;
        int item;
        std::vector<std::string> classes;
    } cases[] = {{"PetsTab", "PetsGrid", 10, {"TOY", "WARRIOR"}},
                 {"PetsTab", "PetsGrid", 12, {"INSECT"}},
                 {"PetsTab", "PetsGrid", 0, {"NATURE", "ANIMAL"}},
                 {"WeaponsTab", "WeaponsGrid", 0, {}}};
    // The same card object serves every case, so the order matters: a pet with two classes comes
    // before one with a single class, and the weapon comes last, which shows that labels of an
    // earlier item are hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + std::to_string(c.item));
        ASSERT_NE(Tap(*Get<Button>(kGear + c.tab)), nullptr);
        auto* item = Get<Button>(kGear + c.grid + "/Item_" + std::to_string(c.item));
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(Tap(*item), item);
        Step(0.1);
        ASSERT_TRUE(card->activeInHierarchy());
        // The card has three class holders, and holder i shows exactly when the item has a class
        // i. For item 12 that means Class0 reads INSECT while Class1 and Class2 are off.
        for (size_t i = 0; i < 3; ++i) {
            engine::Object* holder = card->Find("Class" + std::to_string(i));
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->activeSelf(), i < c.classes.size());
            if (i < c.classes.size()) {
                EXPECT_EQ(holder->Find("Label")->GetComponent<Text>()->text, c.classes[i]);
            }
        }
        ASSERT_NE(Tap(*card->Find("Close")->GetComponent<Button>()), nullptr);
        Step(0.1);
    }
}

} // namespace

// Pressed buttons of both screens and their pop-ups click; a paid summon rings as a purchase.
TEST_F(SummonPanelsTest, ButtonsOfBothScreensClick) {
    Boot();
    engine::SilentAudio audio;
    engine::Services::SetAudio(&audio);
    // The audio object is a local of this test, while the service keeps a pointer to it. The
    // destructor clears that pointer on every way out, a failed ASSERT included, and being
    // declared after the audio it runs before the audio is destroyed.
    struct Restore {
        ~Restore() { engine::Services::SetAudio(nullptr); }
    } restore;
    EventManager::AddGems(100, false);
    OpenTab("SummonTab");
    struct Press {
        Button* button;
        const char* cue;
    };
    // Found while their pop-ups are closed (an open pop-up lies on the backdrop's layer).
    const Press presses[] = {
        {Get<Button>(kRow + "Gear/Summon1"), "buyAtCoins"},
        {Get<Button>("Canvas/Popups/RevealPanel/Close"), "otherButtons"},
        {Get<Button>(kRow + "Pets/Odds"), "otherButtons"},
        {Get<Button>("Canvas/Popups/OddsPanel/Next"), "otherButtons"},
        {Get<Button>("Canvas/Popups/OddsPanel/Close"), "otherButtons"},
        {Get<Button>(kGear + "PetsTab"), "otherButtons"},
        {Get<Button>(kGear + "EnhanceAll"), "otherButtons"},
    };
    for (size_t i = 0; i < std::size(presses); ++i) {
        SCOPED_TRACE(i);
        // Entry 5 is the first one on the Gear tab. An entry added or removed before it has to
        // move this number too.
        if (i == 5) OpenTab("EquipmentTab");
        Step(0.6);
        Button* b = presses[i].button;
        ASSERT_NE(b, nullptr);
        // Only the sound is under test, so the button is switched on whatever its state;
        // EnhanceAll, for one, is off while no item has the copies for a level.
        b->interactable = true;
        // Cleared just before the press, so that the sound of opening the tab is not counted.
        audio.played.clear();
        ASSERT_EQ(Tap(*b), b);
        // Exactly one: a button that plays its cue twice fails as well as a silent one. Other cues
        // played alongside are not looked at.
        EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), presses[i].cue), 1);
    }
}

// The open Gear tab shows four whole rows of items in its grid, and every item of them can
// be pressed where it is drawn.
TEST_F(SummonPanelsTest, TheOpenGearTabShowsFourWholeRowsOfItems) {
    Boot(R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":6}})");
    OpenTab("EquipmentTab");
    Step(0.2);
    const engine::Rect view = engine::ui::Pointer::VisibleRect(*Get<engine::ui::Widget>(kGear + "WeaponsGrid"));
    std::vector<float> rowTops;
    // The 40 is just a ceiling; the loop ends at the first item number that does not exist.
    for (int i = 0; i < 40; ++i) {
        auto* cell = Find(kGear + "WeaponsGrid/Item_" + std::to_string(i));
        if (!cell) break;
        const engine::Rect r = engine::ui::Pointer::VisibleRect(*cell->GetComponent<Button>());
        // A cell reaching past the top or bottom edge of the grid neither counts towards a whole
        // row nor has to be pressable.
        if (r.y < view.y || r.y + r.h > view.y + view.h) continue;
        // Cells of one row share the same top, so each distinct top is one row: tops of 100, 100
        // and 180 would make two.
        if (std::find(rowTops.begin(), rowTops.end(), r.y) == rowTops.end()) rowTops.push_back(r.y);
        // Asks which widget a press would reach instead of tapping, so no item card opens over the
        // grid during the loop.
        EXPECT_EQ(pointer.Target(r.center()), cell->GetComponent<Button>()) << i;
    }
    EXPECT_GE(rowTops.size(), 4u);
}

// The card's figures say what they are, and its ENHANCE, short of copies, says how many more.
TEST_F(SummonPanelsTest, TheItemCardLabelsItsFiguresAndSaysWhyEnhanceWaits) {
    Boot();
    OpenTab("EquipmentTab");
    engine::Object* card = Find("Canvas/Popups/ItemCard");
    auto text = [card](const char* name) { return card->Find(name)->GetComponent<Text>()->text; };
    // A null speedLabel means that the Speed text is not checked for that kind.
    const struct {
        const char* tab;
        const char* grid;
        const char* speedLabel;
    } cases[] = {{"WeaponsTab", "WeaponsGrid", nullptr},
                 {"PetsTab", "PetsGrid", "Speed "},
                 {"SkillsTab", "SkillsGrid", "Charges in "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        ASSERT_NE(Tap(*Get<Button>(kGear + c.tab)), nullptr);
        auto* item = Get<Button>(kGear + c.grid + "/Item_0");
        ASSERT_EQ(Tap(*item), item);
        Step(0.1);
        ASSERT_TRUE(card->activeInHierarchy());
        // rfind with position 0 matches only at the start of the text, so this is a "begins with"
        // check; the label anywhere later does not pass.
        EXPECT_EQ(text("EquipInfo").rfind("Worn ", 0), 0u) << text("EquipInfo");
        const std::string kindOwned = Get<Text>(kGear + "Owned")->text;
        EXPECT_EQ(kindOwned.rfind("Owned ", 0), 0u) << kindOwned;
        EXPECT_EQ(text("OwnedInfo").rfind("Owned ", 0), 0u) << text("OwnedInfo");
        if (c.speedLabel) {
            EXPECT_EQ(text("Speed").rfind(c.speedLabel, 0), 0u) << text("Speed");
        }
        auto* enhance = card->Find("Enhance")->GetComponent<Button>();
        ASSERT_FALSE(enhance->interactable); // nothing owned yet
        // The press is sent straight to the pointer, as the button is meant to be off. No step
        // follows, so the tooltip has to answer within the press and release themselves.
        pointer.Press(0, Centre(*enhance));
        pointer.Release(0, Centre(*enhance));
        EXPECT_TRUE(Find("Canvas/DisabledTooltip")->activeSelf());
        // With no copies owned, the whole cost of the first level is missing. A need of 1 must
        // read "1 more copy needed", and a need of 3 "3 more copies needed".
        const int need = DataCalculation::CountToEnhance(0);
        EXPECT_EQ(Get<Text>("Canvas/DisabledTooltip/Text")->text,
                  std::to_string(need) + (need == 1 ? " more copy needed" : " more copies needed"));
        ASSERT_NE(Tap(*card->Find("Close")->GetComponent<Button>()), nullptr);
        Step(2.1);
    }
    // ENHANCE ALL with nothing to enhance says so too.
    auto* all = Get<Button>(kGear + "EnhanceAll");
    ASSERT_FALSE(all->interactable);
    pointer.Press(0, Centre(*all));
    pointer.Release(0, Centre(*all));
    // The tooltip is the same object the cards used, so its text has to be replaced, not just
    // shown again.
    EXPECT_EQ(Get<Text>("Canvas/DisabledTooltip/Text")->text, "no item has the copies for a level");
}
