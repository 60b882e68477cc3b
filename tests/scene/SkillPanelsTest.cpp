// The skill bar in the real main scene: an equipped skill shows in its slot, charges, fires
// by itself, and fires by a press once the switch hands it to the player; saved skills come
// back into their slots.
#include "scene/SkillPanels.h"

#include "MainSceneFixture.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/SkillButton.h"
#include "skills/SkillManager.h"
#include "skills/SkillStats.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"

namespace {

using engine::ui::Button;
using SummonType = EnumData::SummonType;

const std::string kBar = "Canvas/BattleView/SkillBar/";

class SkillPanelsTest : public MainSceneFixture {
protected:
    SummonManager& Summon() { return *Get<SummonManager>("Managers/SummonManager"); }
    // Owns skill `index` and puts it into slot `slot` the way the Gear tab does.
    void EquipSkill(int index, int slot) {
        GameData::summonData[3].info[static_cast<size_t>(index)].level = 1;
        ASSERT_TRUE(Summon().slots(SummonType::skills)[static_cast<size_t>(slot)]->Equip(index));
    }
    SkillButton& Slot(int slot) { return *Get<SkillButton>(kBar + "Skill" + std::to_string(slot)); }
    long Uses() { return SkillStats::TotalUses(); }
};

TEST_F(SkillPanelsTest, AnEquippedSkillChargesAndFiresByItselfThenByAPress) {
    Boot();
    ASSERT_NE(Find(kBar + "Skill4"), nullptr);
    EquipSkill(0, 1);
    SkillButton& b = Slot(1);
    EXPECT_TRUE(b._isEquped);
    EXPECT_EQ(b._icon->sprite, "skill_00");
    EXPECT_TRUE(b._icon->object()->activeSelf());
    EXPECT_FALSE(b._button->interactable);
    ASSERT_NE(Find("Canvas/BattleView/World/Skills/pebble_storm"), nullptr);
    EXPECT_FALSE(Slot(0)._isEquped);
    EXPECT_EQ(Get<engine::ui::Text>(kBar + "AutoSwitch/State")->text, "OFF");

    // Speed 0.1: ten seconds to charge, then it fires at once.
    const float cooldown = b._delay;
    EXPECT_NEAR(cooldown, 10, 1e-4);
    Step(cooldown / 2);
    EXPECT_NEAR(b._porgress->fillAmount, 0.5, 0.02);
    EXPECT_EQ(Uses(), 0);
    Step(cooldown / 2 + 0.2);
    EXPECT_EQ(Uses(), 1);

    // Hand it to the player: the next charge waits for a press.
    ASSERT_EQ(Tap(*Get<Button>(kBar + "AutoSwitch")), Get<Button>(kBar + "AutoSwitch"));
    EXPECT_EQ(Get<engine::ui::Text>(kBar + "AutoSwitch/State")->text, "ON");
    Step(cooldown + 3);
    EXPECT_EQ(Uses(), 1);
    ASSERT_TRUE(b._button->interactable);
    ASSERT_EQ(Tap(*b._button), b._button);
    EXPECT_EQ(Uses(), 2);
    EXPECT_FALSE(b._button->interactable);

    // Back to automatic use: the next charge fires by itself again.
    ASSERT_EQ(Tap(*Get<Button>(kBar + "AutoSwitch")), Get<Button>(kBar + "AutoSwitch"));
    EXPECT_EQ(Get<engine::ui::Text>(kBar + "AutoSwitch/State")->text, "OFF");
    Step(cooldown + 3);
    EXPECT_GE(Uses(), 3); // the boss may come and charge it sooner
}

TEST_F(SkillPanelsTest, SavedSkillsComeBackIntoTheirSlotsAndRemovalEmptiesOne) {
    Boot();
    EquipSkill(3, 0);
    EquipSkill(9, 2);
    Step(1.2); // a tick saves
    host.reset();
    scene::ResetGameStatics();
    Boot(prefs.values["auto"]);
    EXPECT_TRUE(Slot(0)._isEquped);
    EXPECT_TRUE(Slot(2)._isEquped);
    EXPECT_EQ(Slot(2)._icon->sprite, "skill_09");
    ASSERT_NE(Find("Canvas/BattleView/World/Skills/arrow_rain"), nullptr);
    ASSERT_NE(Find("Canvas/BattleView/World/Skills/whirlwind"), nullptr);
    Summon().RemoveFromInfo(SummonType::skills, 9);
    Step(0.1);
    EXPECT_FALSE(Slot(2)._isEquped);
    EXPECT_FALSE(Slot(2)._icon->object()->activeSelf());
    EXPECT_EQ(Find("Canvas/BattleView/World/Skills/whirlwind"), nullptr);
}

TEST_F(SkillPanelsTest, TheBarSitsInsideTheBattleViewClearOfTheBossButton) {
    Boot();
    const engine::Rect view{0, 0, 540, 520};
    std::vector<engine::Rect> rects;
    for (int i = 0; i < 5; ++i) rects.push_back(engine::ui::Pointer::VisibleRect(*Slot(i)._button));
    rects.push_back(engine::ui::Pointer::VisibleRect(*Get<Button>(kBar + "AutoSwitch")));
    const engine::Rect boss = engine::ui::Pointer::VisibleRect(*Get<Button>("Canvas/BattleView/CallBoss"));
    ASSERT_GT(boss.w, 0);
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect& r = rects[i];
        EXPECT_GE(r.x, view.x);
        EXPECT_GE(r.y, view.y);
        EXPECT_LE(r.x + r.w, view.x + view.w);
        EXPECT_LE(r.y + r.h, view.y + view.h);
        EXPECT_GE(r.w, 44); // big enough for a thumb
        EXPECT_FALSE(overlap(r, boss));
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(overlap(r, rects[j])) << j;
    }
    // The two slots that open later show their locks at the start.
    EXPECT_TRUE(Find(kBar + "Skill3/Lock")->activeSelf());
    EXPECT_FALSE(Find(kBar + "Skill0/Lock")->activeSelf());
}

} // namespace
