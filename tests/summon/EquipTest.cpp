// Equip slots and the effects of equipped and owned items on the hero.
#include <vector>

#include "SummonFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"

namespace {

using SummonType = EnumData::SummonType;

// Drives equipping, removal and enhancement through SummonManager and compares three views of the
// result: the saved flags in GameData, the slots, and the bonuses that feed DataCalculation. Start
// builds the manager from the saved state, so a test of loading has to alter the save before
// calling it. Grant supplies the items, after which the manager's calls move them in and out of
// slots. Slots look at their level and notifications again when WaveComplete is raised, so a test
// changes the state first and raises the event afterwards.
class EquipTest : public SummonFixture {};

TEST_F(EquipTest, EquippedGearRaisesDamageAndHealthAndRemovalTakesItBack) {
    SummonManager& m = Start();
    Grant(SummonType::weapon, 10, 1);
    Grant(SummonType::armour, 4, 1);
    const double damage = DataCalculation::PlayerDamage();
    const double health = DataCalculation::PlayerHealth();
    std::vector<double> changes;
    // Subscribed after both grants, so the list holds only the changes of the two equips and the
    // removal: three entries, the last of them negative.
    EventManager::ChangePower += [&](double, double change) { changes.push_back(change); };
    ASSERT_TRUE(m.EquipFromInfo(SummonType::weapon, 10));
    ASSERT_TRUE(m.EquipFromInfo(SummonType::armour, 4));
    EXPECT_DOUBLE_EQ(GameData::boostDamage, DataCalculation::EquipEffect(SummonType::weapon, 10));
    EXPECT_DOUBLE_EQ(GameData::boostHealth, DataCalculation::EquipEffect(SummonType::armour, 4));
    EXPECT_GT(DataCalculation::PlayerDamage(), damage);
    EXPECT_GT(DataCalculation::PlayerHealth(), health);
    m.RemoveFromInfo(SummonType::weapon, 10);
    EXPECT_DOUBLE_EQ(GameData::boostDamage, 0);
    EXPECT_FALSE(Info(SummonType::weapon, 10).isEqip);
    // Zero is also the number of the first slot, so cellNumber alone cannot tell a removed weapon
    // from an equipped one; isEqip decides.
    EXPECT_EQ(Info(SummonType::weapon, 10).cellNumber, 0);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_LT(changes.back(), 0);
}

TEST_F(EquipTest, OwnedItemsCountFromLevelOneWhetherEquippedOrNot) {
    Start();
    EXPECT_EQ(DataCalculation::CalculationATKOwned(), 0);
    EXPECT_EQ(DataCalculation::CalculationHPOwned(), 0);
    const double damage = DataCalculation::PlayerDamage();
    Grant(SummonType::pets, 0, 1);
    // With a single item owned, the total over all items must equal that item's own effect. Pets
    // count towards attack and armour towards health, and nothing is equipped at any point here.
    EXPECT_DOUBLE_EQ(DataCalculation::CalculationATKOwned(), DataCalculation::OwnedEffect(SummonType::pets, 0));
    EXPECT_GT(DataCalculation::PlayerDamage(), damage);
    Grant(SummonType::armour, 0, 1);
    EXPECT_GT(DataCalculation::CalculationHPOwned(), 0);
}

// Whatever the order of equips, enhancements and removals, the applied bonus is what a
// fresh start would apply from the saved levels.
TEST_F(EquipTest, TheAppliedBonusAlwaysEqualsTheStartUpReEquip) {
    SummonManager& m = Start();
    for (int i = 0; i < 8; ++i) Grant(SummonType::weapon, i, 1);
    for (int step = 0; step < 300; ++step) {
        const int item = engine::Random::Range(0, 8);
        // Values 0 and 1 equip and remove; any other value grants copies and enhances, whether or
        // not the item is in the slot. Enhancing an equipped weapon must move the bonus, and
        // enhancing one that lies unused must not.
        switch (engine::Random::Range(0, 4)) {
        case 0:
            m.EquipFromInfo(SummonType::weapon, item);
            break;
        case 1:
            m.RemoveFromInfo(SummonType::weapon, item);
            break;
        default:
            Grant(SummonType::weapon, item, engine::Random::Range(1, 6));
            m.storage(SummonType::weapon).EnhanceButtonClick(item);
        }
        const EquipCell& slot = *m.slots(SummonType::weapon)[0];
        // Computed afresh from the current level at every step. A bonus kept up to date by adding
        // and subtracting differences would drift away from this value over 300 steps.
        const double expected = slot.isEquip ? DataCalculation::EquipEffect(SummonType::weapon, slot.itemIndex()) : 0;
        // The tolerance grows with the value: 1e-9 for an empty slot, about 1e-6 for an effect of
        // 999.
        ASSERT_NEAR(GameData::boostDamage, expected, 1e-9 * (1 + expected)) << "step " << step;
    }
}

TEST_F(EquipTest, ADamagedSaveLoadsWithOneItemPerSlotAndNoneOutsideTheSlots) {
    // Loading comes first so that there are lists to damage; Start then has to repair them. The
    // last value of each entry is its slot number.
    SummonBase::Load();
    auto& weapons = GameData::summonData[1].info;
    weapons[3] = {5, 0, true, 0};
    weapons[6] = {2, 0, true, 0}; // a second weapon in the one slot
    weapons[9] = {2, 0, true, 7}; // a slot that does not exist
    auto& pets = GameData::summonData[2].info;
    pets[1] = {1, 0, true, -4};
    pets[2] = {3, 0, true, 2};
    GameData::summonData[0].info.resize(3); // shorter than the catalogue
    SummonManager& m = Start();
    // Weapons 3 and 6 both claim slot 0, and the lower index keeps it. Weapon 9 is unequipped
    // rather than moved to a valid slot, and only weapon 3 adds to the bonus.
    EXPECT_TRUE(Info(SummonType::weapon, 3).isEqip);
    EXPECT_FALSE(Info(SummonType::weapon, 6).isEqip);
    EXPECT_FALSE(Info(SummonType::weapon, 9).isEqip);
    EXPECT_DOUBLE_EQ(GameData::boostDamage, DataCalculation::EquipEffect(SummonType::weapon, 3));
    EXPECT_FALSE(Info(SummonType::pets, 1).isEqip);
    EXPECT_TRUE(Info(SummonType::pets, 2).isEqip);
    // A valid slot number survives loading: the pet stays in slot 2 although slots 0 and 1 are
    // empty.
    EXPECT_EQ(m.SlotOf(SummonType::pets, 2)->_number, 2);
    EXPECT_EQ(GameData::summonData[0].info.size(), 32u);
}

TEST_F(EquipTest, FullSlotsWaitForThePlayersChoiceAndLockedSlotsStayOut) {
    SummonManager& m = Start();
    auto& cells = m.slots(SummonType::skills);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_TRUE(cells[3]->locked()); // opens at a later level
    for (int i = 0; i < 5; ++i) Grant(SummonType::skills, i, 1);
    EXPECT_TRUE(m.EquipFromInfo(SummonType::skills, 0));
    EXPECT_TRUE(m.EquipFromInfo(SummonType::skills, 1));
    EXPECT_TRUE(m.EquipFromInfo(SummonType::skills, 2));
    // The refused equip still has an effect: the three unlocked slots become ready to be picked,
    // while the locked ones do not.
    EXPECT_FALSE(m.EquipFromInfo(SummonType::skills, 3)); // no free unlocked slot
    for (int n = 0; n < 5; ++n) EXPECT_EQ(cells[static_cast<size_t>(n)]->isRady(), n < 3) << n;
    EXPECT_FALSE(cells[3]->Equip(3));
    // Skill 3 goes into slot 1 and pushes out skill 1. The pick also ends the choice, so no slot
    // stays ready.
    m.PickReadySlot(SummonType::skills, 1, 3);
    EXPECT_TRUE(Info(SummonType::skills, 3).isEqip);
    EXPECT_FALSE(Info(SummonType::skills, 1).isEqip);
    EXPECT_EQ(Info(SummonType::skills, 3).cellNumber, 1);
    for (auto& c : cells) EXPECT_FALSE(c->isRady());
    // Reaching the slot's level opens it.
    GameData::level.level = 30;
    // The level is set before the event, so the slot sees 30 when it looks again. Slots 0 to 2 are
    // still full, which sends skill 4 to slot 3.
    EventManager::WaveComplete.Raise();
    EXPECT_FALSE(cells[3]->locked());
    EXPECT_TRUE(m.EquipFromInfo(SummonType::skills, 4));
    EXPECT_EQ(Info(SummonType::skills, 4).cellNumber, 3);
}

TEST_F(EquipTest, TheBestItemMovesOnlyOnAStrictImprovement) {
    SummonManager& m = Start();
    SummonStorage& s = m.storage(SummonType::weapon);
    // -1 stands for no best item while nothing is owned.
    EXPECT_EQ(s.bestIndex(), -1);
    Grant(SummonType::weapon, 5, 1);
    EXPECT_EQ(s.bestIndex(), 5);
    Grant(SummonType::weapon, 2, 1); // weaker
    EXPECT_EQ(s.bestIndex(), 5);
    Grant(SummonType::weapon, 2, 200); // stronger once enhanced
    s.EnhanceButtonClick(2);
    // Confirms the premise of the next check: the enhancement really did lift weapon 2 above
    // weapon 5.
    EXPECT_GT(SummonBase::Item(SummonType::weapon, 2)->damage(), SummonBase::Item(SummonType::weapon, 5)->damage());
    EXPECT_EQ(s.bestIndex(), 2);
    Grant(SummonType::weapon, 20, 1);
    EXPECT_EQ(s.bestIndex(), 20);
}

TEST_F(EquipTest, AnEmptySlotBelowTheOwnedCountShowsItsNotification) {
    SummonManager& m = Start();
    auto& cells = m.slots(SummonType::pets);
    std::vector<engine::Object*> marks;
    for (auto& c : cells) {
        c->_ntf = Scene().CreateChild("Ntf");
        // Each mark starts hidden, so one found active was switched on by its slot.
        c->_ntf->SetActive(false);
        marks.push_back(c->_ntf);
    }
    Grant(SummonType::pets, 0, 1);
    Grant(SummonType::pets, 1, 1);
    EventManager::WaveComplete.Raise();
    // Two pets are owned and none equipped, so slots 0 and 1 are below the count and slot 2 is
    // not. Filling slot 0 then clears its mark at once, without another event.
    EXPECT_TRUE(marks[0]->activeSelf());
    EXPECT_TRUE(marks[1]->activeSelf());
    EXPECT_FALSE(marks[2]->activeSelf());
    m.EquipFromInfo(SummonType::pets, 0);
    EXPECT_FALSE(marks[0]->activeSelf());
    EventManager::AddGems(50, false); // a gain does not re-check
    EXPECT_FALSE(marks[2]->activeSelf());
}

} // namespace
