// The defeat sequence and the defeat panel.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/LostManager.h"
#include "battle/LostOfferObject.h"
#include "engine/ui/Button.h"

namespace {

using Type = LostOfferObject::LostOfferType;

class LostManagerTest : public BattleFixture {
protected:
    // One frame runs after Build, so each test starts from a scene that has already been stepped
    // once.
    void SetUp() override {
        BattleFixture::SetUp();
        Build();
        Step(1.0 / 60);
    }
    LostManager& Lost() { return *refs.lostManager; }
    // Gives null when no row has the type. Enabled() dereferences the result unchecked, so ask
    // only for types that have a row.
    LostOfferObject* Row(Type t) {
        for (LostOfferObject* r : Lost()._lostOffers)
            if (r->type == t) return r;
        return nullptr;
    }
    bool Enabled(Type t) { return Row(t)->_moveTo->object()->activeSelf(); }
    bool CloseShown() { return Lost()._closeButton->object()->activeSelf(); }
};

TEST_F(LostManagerTest, TheDefeatIsAnnouncedThreePointThreeRealSecondsAfterTheDeath) {
    int announced = 0;
    EventManager::PlayerDie += [&] { ++announced; };
    // With scaled time stopped, only a wait measured in real time can reach the announcement.
    engine::Time::timeScale = 0;
    Lost().PlayerDie();
    // 3.25 s falls just short of the 3.3 s wait and the further 0.1 s takes it to 3.35 s, so the
    // announcement is pinned to within a few frames.
    Step(3.25);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(engine::Time::timeScale, 0);
    Step(0.1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(LostManagerTest, PanelOrdersTheHintsSummonFirstAndKeepsItsCloseButtonAwayForTwoSeconds) {
    EXPECT_EQ(LostManager::HintOrder(), (std::vector<Type>{Type::summon, Type::enhance, Type::sonPower}));
    // Raising the event directly skips the 3.3 s wait, so the panel opens within this call.
    EventManager::PlayerDie.Raise();
    EXPECT_TRUE(refs.lostPanel->activeSelf());
    EXPECT_TRUE(Lost()._callboss);
    EXPECT_EQ(Row(Type::summon)->object()->GetSiblingIndex(), 0);
    EXPECT_EQ(Row(Type::enhance)->object()->GetSiblingIndex(), 1);
    EXPECT_EQ(Row(Type::sonPower)->object()->GetSiblingIndex(), 2);
    EXPECT_EQ(Row(Type::blessing)->object()->GetSiblingIndex(), 3);
    // Before the main quest line passes quest 11, no row leads anywhere.
    for (Type t : {Type::summon, Type::enhance, Type::sonPower, Type::blessing}) EXPECT_FALSE(Enabled(t));
    EXPECT_FALSE(CloseShown());
    // A click on the hidden button is refused, which keeps the panel open.
    EXPECT_FALSE(Lost()._closeButton->Click());
    // The two steps bracket the two seconds: 1.9 s is too early, 2.1 s is late enough.
    Step(1.9);
    EXPECT_FALSE(CloseShown());
    Step(0.2);
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(Lost()._closeButton->Click());
    EXPECT_FALSE(refs.lostPanel->activeSelf());
}

TEST_F(LostManagerTest, OnlyTheFirstHintLeadsOnOnceTheQuestsAreFarEnough) {
    // 12 is the first quest number past 11, the smallest value that lets a row lead on.
    GameData::questData.qNumber = 12;
    EventManager::PlayerDie.Raise();
    EXPECT_TRUE(Enabled(Type::summon));
    EXPECT_FALSE(Enabled(Type::enhance));
    EXPECT_FALSE(Enabled(Type::sonPower));
    EXPECT_FALSE(Enabled(Type::blessing));
    // Rows are laid out by their order.
    EXPECT_LT(Row(Type::summon)->object()->localPosition.y, Row(Type::enhance)->object()->localPosition.y);
}

TEST_F(LostManagerTest, DungeonAndEventDefeatsNeverShowTheStandardPanel) {
    for (auto mode : {EnumData::GameMode::bossRush, EnumData::GameMode::goldRush, EnumData::GameMode::lairRaid,
                      EnumData::GameMode::ghostEvent}) {
        // The panel is not reset between modes, so one that opened for an earlier mode would still
        // show here.
        GameData::gameMode = mode;
        EventManager::PlayerDie.Raise();
        EXPECT_FALSE(refs.lostPanel->activeSelf());
    }
}

} // namespace
