// The roulette, the bonus boxes and the feature locks in the real main scene, pressed the way
// a player does.
#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/MainScreen.h"
#include "timed/BonusStats.h"
#include "timed/FlyBoxBanner.h"
#include "timed/FlyBoxManager.h"
#include "timed/FlyingBox.h"
#include "timed/Roulete.h"
#include "timed/SoftLockItem.h"
#include "ui/NotificationItem.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

class BonusPanelsTest : public MainSceneFixture {
protected:
    engine::Object* Modal(const std::string& name) const {
        engine::Object* o = Find("Canvas/Backdrop/" + name);
        return o ? o : Find("Canvas/Modals/" + name);
    }
    template <class T> T* In(const std::string& panel, const std::string& path) const {
        engine::Object* o = Modal(panel)->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The first object of that name anywhere below `from`.
    static engine::Object* Named(engine::Object& from, const std::string& name) {
        if (from.name() == name) return &from;
        for (const auto& c : from.children())
            if (engine::Object* o = Named(*c, name)) return o;
        return nullptr;
    }
    Roulete* Wheel() const { return Get<Roulete>("Managers/Roulette"); }
    void SpinToRest() {
        for (int i = 0; i < 60 * 30 && Wheel()->isRoll(); ++i) Step(kFrame);
        ASSERT_FALSE(Wheel()->isRoll());
    }
};

TEST_F(BonusPanelsTest, TheRouletteSpinsFreeThenForThePlacementAfterItsCooldown) {
    Boot();
    auto* open = Get<Button>("Canvas/RouletteButton");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(Find("Canvas/RouletteButton/Badge")->activeSelf()); // the free spin waits
    EXPECT_EQ(Tap(*open), open);
    Step(0.3);
    ASSERT_TRUE(Modal("RoulettePanel")->activeInHierarchy());
    EXPECT_EQ(In<Text>("RoulettePanel", "Count")->text, "(DAILY REMAINING COUNT 5)");
    EXPECT_EQ(In<Text>("RoulettePanel", "Wheel/Sector0/Count")->text, "x30");

    auto* spin = In<Button>("RoulettePanel", "Spin");
    auto* watch = In<Button>("RoulettePanel", "Watch");
    const int gemsBefore = GameData::currency.gems;
    EXPECT_EQ(Tap(*spin), spin);
    Step(kFrame);
    EXPECT_TRUE(Wheel()->isRoll());
    EXPECT_FALSE(In<Button>("RoulettePanel", "Close")->interactable);
    SpinToRest();
    const auto& won = Wheel()->_rewards[static_cast<size_t>(Wheel()->curIndex())];
    // The tile of the drawn sector stands under the pointer at the top of the wheel.
    const auto* tile =
        In<engine::ui::Image>("RoulettePanel", "Wheel/Sector" + std::to_string(Wheel()->curIndex()) + "/Back");
    const auto* pointer = In<engine::ui::Image>("RoulettePanel", "Pointer");
    // Within the 20 degrees a stop may lie off the sector's middle, on the wheel's radius.
    const engine::Vec2 c = tile->screenRect().center();
    EXPECT_NEAR(c.x, pointer->screenRect().center().x, 145 * 0.35f);
    EXPECT_NEAR(c.y, pointer->screenRect().y + 30 + 40, 145 * (1 - 0.93f) + 1);
    EXPECT_TRUE(Modal("RoulettePanel")->Find("Reward")->activeSelf());
    EXPECT_EQ(In<Text>("RoulettePanel", "Reward/Count")->text, "x" + std::to_string(won.count));
    EXPECT_EQ(In<engine::ui::Image>("RoulettePanel", "Reward/Icon")->sprite, won.reward.icon());
    const bool paysGems = won.reward._cType == EnumData::CurrencyType::gems && won.reward._isCurency();
    EXPECT_EQ(GameData::currency.gems, gemsBefore + (paysGems ? won.count : 0));
    EXPECT_FALSE(spin->object()->activeSelf());
    EXPECT_EQ(In<Text>("RoulettePanel", "Count")->text, "(DAILY REMAINING COUNT 4)");

    // The paid spin, then its cooldown counting down on the panel and with the panel closed.
    ASSERT_TRUE(watch->interactable);
    EXPECT_EQ(Tap(*watch), watch);
    SpinToRest();
    EXPECT_EQ(GameData::roulette.adCount, 3);
    EXPECT_FALSE(watch->interactable);
    EXPECT_EQ(In<Text>("RoulettePanel", "Timer/Time")->text, "05:00");
    EXPECT_FALSE(Find("Canvas/RouletteButton/Badge")->activeSelf());
    Tap(*In<Button>("RoulettePanel", "Close"));
    Step(0.5);
    EXPECT_FALSE(Modal("RoulettePanel")->activeInHierarchy());
    Step(301);
    EXPECT_TRUE(watch->interactable);
    EXPECT_TRUE(Find("Canvas/RouletteButton/Badge")->activeSelf());
    EXPECT_EQ(BonusStats::freeSpins, 1);
    EXPECT_EQ(BonusStats::paidSpins, 1);
}

TEST_F(BonusPanelsTest, ABoxCaughtOverTheBattleOpensItsBannerWhichPays) {
    Boot();
    auto* boxes = Get<FlyBoxManager>("Managers/FlyBoxManager");
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(GameData::flyBox.size(), 2u); // filled on the first new day
    EXPECT_GT(GameData::flyBox[0], 0);
    boxes->_gemBox.waitTime = boxes->_gemBox.spawndDelay;
    EventManager::BossArrived.Raise();
    FlyingBox* box = boxes->_gemBox.box;
    ASSERT_TRUE(box->inFlight());
    Step(1);
    const engine::Vec2 at = box->object()->position();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.y, scene::MainScreen::kBattleHeight);
    TapAt(at);
    Step(kFrame);
    EXPECT_FALSE(box->inFlight());
    ASSERT_TRUE(Modal("GemBoxBanner")->activeInHierarchy());
    EXPECT_FALSE(In<Button>("GemBoxBanner", "Close")->object()->activeSelf());
    Step(3.2);
    EXPECT_TRUE(In<Button>("GemBoxBanner", "Close")->object()->activeSelf());
    const int gems = GameData::currency.gems;
    const int left = GameData::flyBox[0];
    auto* claim = In<Button>("GemBoxBanner", "Claim");
    EXPECT_EQ(Tap(*claim), claim);
    Step(kFrame);
    EXPECT_EQ(GameData::currency.gems, gems + boxes->_gemBox.banner->_count);
    EXPECT_EQ(GameData::flyBox[0], left - 1);
    EXPECT_FALSE(Modal("GemBoxBanner")->activeInHierarchy());
    EXPECT_FALSE(Find("Canvas/Backdrop")->activeSelf());
}

TEST_F(BonusPanelsTest, ANewPlayerSeesTheTabsOpenLevelByLevel) {
    openFeatures = false;
    Boot();
    EXPECT_FALSE(Find("Canvas/BottomBar/SummonTab")->activeSelf());
    ASSERT_TRUE(Find("Canvas/BottomBar/SummonTabLock")->activeSelf());
    EXPECT_EQ(Get<SoftLockItem>("Canvas/BottomBar/SummonTabLock")->text(),
              "UNLOCK AT " + DataCalculation::LevelToText(2, false));
    scene::PressKey(host->root(), "4"); // the Summon tab's key
    Step(kFrame);
    EXPECT_FALSE(Find("Canvas/Panels/SummonPanel")->activeSelf());
    // A marker too small for its text shows it on a press.
    auto* mine = Get<engine::ui::Image>("Canvas/MineButtonLock");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Tap(*mine), mine);
    Step(kFrame);
    EXPECT_TRUE(Find("Canvas/MineButtonLock/Tooltip")->activeSelf());
    EXPECT_EQ(Get<Text>("Canvas/MineButtonLock/Tooltip/Text")->text,
              "UNLOCK AT " + DataCalculation::LevelToText(10, false));

    // The boss of the second level falls: the third level opens the summons.
    GameData::level = {0, 2, 0};
    EventManager::WaveComplete.Raise();
    Step(kFrame);
    EXPECT_TRUE(Find("Canvas/BottomBar/SummonTab")->activeSelf());
    EXPECT_FALSE(Find("Canvas/BottomBar/SummonTabLock")->activeSelf());
    EXPECT_FALSE(Find("Canvas/BottomBar/EquipmentTab")->activeSelf());
    scene::PressKey(host->root(), "4");
    Step(kFrame);
    EXPECT_TRUE(Find("Canvas/Panels/SummonPanel")->activeSelf());
    ASSERT_EQ(BonusStats::unlocked.size(), 1u);
    EXPECT_EQ(BonusStats::unlocked[0].name, "summon");
    EXPECT_EQ(BonusStats::unlocked[0].level, 2);

    // The dungeons open with their tab; the later two stay behind their lockers a while.
    GameData::level = {0, 5, 0};
    EventManager::WaveComplete.Raise();
    Step(kFrame);
    auto* tab = Get<Button>("Canvas/BottomBar/DungeonsTab");
    ASSERT_TRUE(tab->object()->activeSelf());
    Tap(*tab);
    Step(0.2);
    engine::Object* gold = Named(*host->root(), "Dungeon_goldRush");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->Find("Enter")->activeInHierarchy());
    EXPECT_EQ(gold->Find("Locker"), nullptr);
    engine::Object* boss = Named(*host->root(), "Dungeon_bossRush");
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->Find("Locker")->activeInHierarchy());
    EXPECT_FALSE(boss->Find("Enter")->activeSelf());
    EXPECT_FALSE(boss->Find("KeyMarker")->activeSelf()); // no badge for a locked dungeon
    GameData::level = {0, 15, 0};
    EventManager::WaveComplete.Raise();
    Step(kFrame);
    EXPECT_FALSE(boss->Find("Locker")->activeSelf());
    EXPECT_TRUE(boss->Find("Enter")->activeInHierarchy());
    // The mastery waits for its main quest, whatever the level.
    GameData::level = {0, 200, 0};
    EventManager::WaveComplete.Raise();
    engine::Object* mastery = Named(*host->root(), "MasteryButton");
    ASSERT_NE(mastery, nullptr);
    EXPECT_FALSE(mastery->activeSelf());
    EXPECT_EQ(Named(*host->root(), "MasteryButtonLock")->GetComponent<SoftLockItem>()->text(), "UNLOCK AT QUEST 6");
}

} // namespace

namespace {

// The wheel's button and the plates of locked buttons are drawn with the battle's buttons:
// a panel or pop-up opened over them covers them.
TEST_F(BonusPanelsTest, TheWheelButtonAndTheLockPlatesLieUnderTheModals) {
    openFeatures = false;
    Boot();
    engine::Object* canvas = Find("Canvas");
    const int modals = Find("Canvas/Modals")->GetSiblingIndex();
    EXPECT_LT(Find("Canvas/RouletteButton")->GetSiblingIndex(), modals);
    int plates = 0;
    for (const auto& c : canvas->children())
        if (c->name().size() > 4 && c->name().ends_with("Lock")) {
            ++plates;
            EXPECT_LT(c->GetSiblingIndex(), modals) << c->name();
        }
    EXPECT_GT(plates, 0);
}

} // namespace
