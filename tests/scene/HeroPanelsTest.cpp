// The Heroes tab in the real main scene, pressed as a finger would: choosing, levelling and
// obtaining heroes, and the battle hero taking the chosen one's look and attack.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "battle/IBullet.h"
#include "battle/Player.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "heroes/HeroLevelUpPresentation.h"
#include "heroes/HeroSkillActivator.h"
#include "heroes/HeroManager.h"
#include "scene/GameStatics.h"
#include "skills/SkillStats.h"
#include "engine/Animation.h"
#include "autoplay/HeroAutoplay.h"
#include "ui/MultiCloser.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// Ends in a slash so that a child's name can be appended directly. Btn adds it itself, while
// TextOf and Find take the full path.
const std::string kTab = "Canvas/Panels/HeroesPanel/Content/";

// The tests find widgets by object path, tap them and compare labels with the GameData statics, so
// a renamed scene object shows up as a failing test and not as a compile error.
class HeroPanelsTest : public MainSceneFixture {
protected:
    void OpenTab() { ASSERT_NE(Tap(*Get<Button>("Canvas/BottomBar/HeroesTab")), nullptr); }
    Button* Btn(const std::string& name) { return Get<Button>(kTab + name); }
    // A missing label gives a marker with its path, so a comparison fails with a readable message
    // instead of reading through a null pointer.
    std::string TextOf(const std::string& path) {
        Text* t = Get<Text>(path);
        return t ? t->text : "<missing " + path + ">";
    }
    Player* Hero() { return Get<Player>("Canvas/BattleView/World/Hero"); }
    // Ends this run after its save and starts again on it.
    void Restart() {
        // The save is read straight after this step, so the step must be long enough for the game
        // to have written its latest state; a change made just before Restart is carried over only
        // that way.
        Step(1.1);
        const std::string save = prefs.values["auto"];
        // The old scene goes before the statics are reset, so none of its objects meet cleared
        // data. The statics are reset before Boot, so what the new run shows can come only from
        // the save.
        host.reset();
        scene::ResetGameStatics();
        Boot(save);
    }
};

TEST_F(HeroPanelsTest, AChosenHeroFightsWithItsOwnLookShotAndCompanionAndStaysChosen) {
    Boot();
    OpenTab();
    EXPECT_EQ(TextOf(kTab + "HeroName"), "Rook") << "the active hero is selected when the list shows";
    EXPECT_FALSE(Btn("HeroEquip")->interactable);
    EXPECT_FALSE(Find(kTab + "Hero_0/Lock")->activeSelf()) << "hero 0 never shows a lock";
    EXPECT_TRUE(Find(kTab + "Hero_6/Lock")->activeSelf());

    // Unlocks the hero by event, with no tap on the list: the open tab has to drop the lock and
    // move its selection by itself.
    EventManager::AddHero(6);
    EXPECT_FALSE(Find(kTab + "Hero_6/Lock")->activeSelf());
    EXPECT_EQ(TextOf(kTab + "HeroName"), "Lyra") << "the hero just unlocked is shown";
    // Tap returns the button that took the press, so this also proves that nothing lies over it.
    ASSERT_EQ(Tap(*Btn("HeroEquip")), Btn("HeroEquip"));
    EXPECT_TRUE(GameData::heroes()[6].isEquip);
    EXPECT_FALSE(GameData::heroes()[0].isEquip);
    EXPECT_EQ(Hero()->_sprite->id, "hero_6");
    EXPECT_FLOAT_EQ(Hero()->_shotDelay, 0.3f);
    ASSERT_NE(Hero()->_currentBullet, nullptr);
    EXPECT_EQ(Hero()->_currentBullet->BulletObject()->name(), "hero_storm");
    engine::Object* companion = Find("Canvas/BattleView/World/Companion");
    ASSERT_TRUE(companion && companion->activeSelf());
    EXPECT_EQ(companion->GetComponent<engine::ui::Sprite>()->id, "companion_wisp");
    EXPECT_EQ(TextOf(kTab + "LevelRow/ActiveHero"), "Active: Lyra");

    Restart();
    EXPECT_EQ(Hero()->_sprite->id, "hero_6") << "the active hero is saved";
    EXPECT_EQ(Hero()->_currentBullet->BulletObject()->name(), "hero_storm");
    OpenTab();
    // Tapping a hero in the list only shows it; the second tap, on HeroEquip, makes it the active
    // one.
    Tap(*Btn("Hero_0"));
    Tap(*Btn("HeroEquip"));
    EXPECT_EQ(Hero()->_sprite->id, "hero");
    // Compares pointers: the hero's own _bullet is back in use, not merely a bullet that looks
    // like it.
    EXPECT_EQ(Hero()->_currentBullet, Hero()->_bullet) << "hero 0 shoots the default arrow";
    EXPECT_FALSE(Find("Canvas/BattleView/World/Companion")->activeSelf()) << "hero 0 has no companion";
}

TEST_F(HeroPanelsTest, PowerGemsLevelTheShownHeroAndAPerkLevelShowsItsPopUp) {
    Boot();
    EXPECT_FALSE(Find("Canvas/BottomBar/HeroesTab/Badge/Dot")->activeSelf());
    EventManager::AddCurrency(EnumData::CurrencyType::powerGem, 40, false);
    EXPECT_TRUE(Find("Canvas/BottomBar/HeroesTab/Badge/Dot")->activeSelf()) << "gems to spend, tab closed";
    OpenTab();
    EXPECT_EQ(TextOf(kTab + "HeroEnhance/Gems"), "40/1");
    EXPECT_EQ(TextOf(kTab + "LevelRow/HeroProgress"), "0/15");
    // One gem gives 5 experience, so three taps fill 0/15 exactly. The hero reaches level 1 with
    // nothing left over, the next level asks 19, and 40 gems become 37.
    for (int i = 0; i < 3; ++i) Tap(*Btn("HeroEnhance"));
    EXPECT_EQ(TextOf(kTab + "LevelRow/HeroLevel"), "Lv. 1");
    EXPECT_EQ(TextOf(kTab + "LevelRow/HeroProgress"), "0/19");
    EXPECT_EQ(TextOf(kTab + "HeroEnhance/Gems"), "37/1");
    EXPECT_EQ(GameData::mastery.skillPoint, 1);
    // The icon keeps its "_off" picture until the perk's level is reached; the same lookup after
    // level 5 expects "mas_atk".
    EXPECT_EQ(Get<engine::ui::Image>(kTab + "PerkView/Perk_0/Icon")->sprite, "mas_atk_off");

    // Levels 2 to 5 cost 19 + 25 + 33 + 43 = 120 experience: 24 more gems.
    for (int i = 0; i < 24; ++i) Tap(*Btn("HeroEnhance"));
    EXPECT_EQ(GameData::heroes()[0].level, 5);
    // A modal panel hangs under Backdrop while it shows and under Modals once closed, which is why
    // the check after the OK tap uses another path.
    engine::Object* popup = Find("Canvas/Backdrop/HeroLevelUpPanel");
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    EXPECT_EQ(TextOf("Canvas/Backdrop/HeroLevelUpPanel/Title"), "Rook LV 5");
    EXPECT_EQ(TextOf("Canvas/Backdrop/HeroLevelUpPanel/Text"), "Attack 6%");
    EXPECT_EQ(GameData::boostDamage, 6);
    Tap(*Get<Button>("Canvas/Backdrop/HeroLevelUpPanel/HeroLevelUpOk"));
    EXPECT_FALSE(Find("Canvas/Modals/HeroLevelUpPanel")->activeSelf());
    EXPECT_EQ(Get<engine::ui::Image>(kTab + "PerkView/Perk_0/Icon")->sprite, "mas_atk");
    EXPECT_TRUE(Find(kTab + "PerkView/Perk_0/Reached")->activeSelf());
    EXPECT_EQ(TextOf(kTab + "PerkView/Perk_0/Tooltip/Text"), "Attack 6%");

    // The stats view shows the attack with the perk in it.
    Tap(*Btn("HeroInfoSwitch"));
    EXPECT_TRUE(Find(kTab + "StatsView")->activeSelf());
    EXPECT_FALSE(Find(kTab + "PerkView")->activeSelf());
    // The expected text comes from the same calculation the game uses, so this checks that the
    // label is current and formatted, not what the attack should be.
    EXPECT_EQ(TextOf(kTab + "StatsView/Damage"), "ATK " + MyString::Suffixation(DataCalculation::PlayerDamage()));
}

// Takes the label from a fresh game, then compares it with the label after a save holding a level
// 50 hero has been loaded.
TEST_F(HeroPanelsTest, CritDamagePerksShowInTheCriticalPowerOfThePowerTab) {
    const std::string row = "Canvas/Panels/PowerUpsPanel/Content/List/PowerUp_Critical Power/Value";
    Boot();
    const std::string before = TextOf(row);
    Restart();
    // Hero 0's fifth perk (critical damage 10) comes at level 50.
    GameData::heroes()[0].level = 50;
    Restart();
    EXPECT_NEAR(DataCalculation::PowerUpValue(DataCalculation::ItemType::crpw), 130, 1e-4);
    // Also fails if the row is missing, since both reads would then give the same marker text.
    EXPECT_NE(TextOf(row), before);
    EXPECT_NE(TextOf(row).find("130"), std::string::npos) << TextOf(row);
}

TEST_F(HeroPanelsTest, ALockedHeroShowsHowItIsObtainedAndIsBoughtForGems) {
    Boot();
    OpenTab();
    Tap(*Btn("Hero_2"));
    EXPECT_EQ(TextOf(kTab + "HeroName"), "Wren");
    EXPECT_TRUE(Find(kTab + "HeroObtain")->activeSelf());
    EXPECT_FALSE(Find(kTab + "HeroEquip")->activeSelf());
    EXPECT_FALSE(Find(kTab + "HeroEnhance")->activeSelf());
    EXPECT_FALSE(Find(kTab + "LevelRow")->activeSelf());
    EXPECT_EQ(TextOf(kTab + "ObtainInfo"), "Recruit for 300 gems");
    EXPECT_FALSE(Btn("HeroObtain")->interactable);
    // Exactly the price: having 300 for a cost of 300 must be enough, and the purchase then leaves
    // 0.
    EventManager::AddGems(300, false);
    EXPECT_TRUE(Btn("HeroObtain")->interactable) << "follows the gems held";
    Tap(*Btn("HeroObtain"));
    EXPECT_TRUE(GameData::heroes()[2].isOpen);
    EXPECT_EQ(GameData::currency.gems, 0);
    EXPECT_FALSE(Find(kTab + "Hero_2/Lock")->activeSelf());
    EXPECT_TRUE(Find(kTab + "HeroEquip")->activeSelf());
    EXPECT_TRUE(Btn("HeroEquip")->interactable);

    // The bonus hero comes through the placement service, with the gift on the button.
    EXPECT_FALSE(Find(kTab + "HeroObtain/Gift")->activeSelf());
    Tap(*Btn("Hero_3"));
    EXPECT_EQ(TextOf(kTab + "ObtainInfo"), "A bonus hero: recruit her free");
    EXPECT_TRUE(Find(kTab + "HeroObtain/Gift")->activeSelf());
    // The gems are at 0 here, so this hero cannot have been paid for with them.
    Tap(*Btn("HeroObtain"));
    EXPECT_TRUE(GameData::heroes()[3].isOpen);
}

TEST_F(HeroPanelsTest, TheActiveHerosSkillFiresInBattleFromItsLevelWithItsCompanionSwinging) {
    Boot();
    Step(3);
    EXPECT_EQ(HeroSkillActivator::fired, 0) << "Rook is below his skill level";
    // Lyra at her skill level: her wind spirit swings as her skill fires every 5 s.
    GameData::heroes()[6] = HeroData{true, false, 0, 20, 0};
    OpenTab();
    Tap(*Btn("Hero_6"));
    Tap(*Btn("HeroEquip"));
    auto* companion = Get<engine::SkeletonAnimation>("Canvas/BattleView/World/Companion");
    ASSERT_NE(companion, nullptr);
    bool swung = false;
    // Up to 6 seconds in single frames, longer than the 5 second interval. Looking at every frame
    // catches a short swing that a coarse step could jump over, and stopping at the first one
    // leaves exactly one firing to count.
    for (int i = 0; i < 6 * 60 && !swung; ++i) {
        Step(1.0 / 60);
        swung = companion->currentTrack() == "attack";
    }
    EXPECT_TRUE(swung);
    EXPECT_EQ(HeroSkillActivator::fired, 1);
    EXPECT_EQ(SkillStats::byClass().at("SimonaSkill").uses, 1);
    Step(5);
    EXPECT_EQ(HeroSkillActivator::fired, 2);
    EXPECT_GT(SkillStats::byClass().at("SimonaSkill").hits, 0) << "its shots went out at the wave";
    // Choosing another hero drops her skill object.
    Tap(*Btn("Hero_0"));
    Tap(*Btn("HeroEquip"));
    Step(0.1);
    EXPECT_EQ(Find("Canvas/BattleView/World/HeroSkill/hero_spirit_volley"), nullptr);
    // Rook's skill object takes her skill's place under the same parent, although at his level it
    // did not fire in the opening three seconds.
    EXPECT_NE(Find("Canvas/BattleView/World/HeroSkill/hero_night_archer"), nullptr);
}

TEST_F(HeroPanelsTest, TheBuiltInPlayerRecruitsChoosesTheStrongestHeroAndSpendsItsGemsOnIt) {
    Boot();
    // Ember comes with the fifth level and, at level 5 already, brings her hero skill.
    GameData::level.level = 5;
    GameData::heroes()[1].level = 5;
    EventManager::AddCurrency(EnumData::CurrencyType::powerGem, 10, false);
    auto* tab = Get<MultiCloser>("Canvas/BottomBar/HeroesTab");
    ASSERT_NE(tab, nullptr);
    // Added after the levels and gems are set, so that its first pass already finds the heroes to
    // recruit and the gems to spend.
    HeroAutoplay* player = autoplay::AddHeroAutoplay(*Find("Managers"), Get<HeroManager>("Managers/HeroManager"), tab);
    Step(0.1);
    EXPECT_TRUE(GameData::heroes()[1].isOpen);
    EXPECT_TRUE(GameData::heroes()[1].isEquip) << "her skill makes her the strongest";
    EXPECT_EQ(GameData::currency.powerGem, 0);
    // A level gained may put the progress back to 0, so neither number alone is sure to grow.
    // Their sum starts at 5 and rises either way: level 6 with progress 0 gives 6.
    EXPECT_GT(GameData::heroes()[1].progress + GameData::heroes()[1].level, 5);
    EXPECT_EQ(GameData::heroes()[0].level, 0) << "the gems went to the active hero";
    EXPECT_TRUE(GameData::heroes()[3].isOpen) << "the video hero is free too";
    // Heroes 1 and 3. Only one change of hero follows, since the second recruit is not put in the
    // first one's place.
    EXPECT_EQ(player->recruited, 2);
    EXPECT_EQ(player->heroChanges, 1);
    EXPECT_FALSE(GameData::heroes()[2].isOpen) << "a hero for gems is left to the player";
    EXPECT_FALSE(Find("Canvas/Modals/HeroLevelUpPanel")->activeSelf());
}

} // namespace
