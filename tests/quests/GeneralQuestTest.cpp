/*
 * Checks the chain of general quests, where one quest is current at a time and a claim moves on to
 * the next. The tests fill the authored list and the procedural block, call Init, change GameData
 * and raise the event that makes the quest look at it again, then press the claim button. Position
 * and kill count live in GameData::questData, so a saved game is imitated by setting them before
 * Init. The fixture records tutorial events and requests to show the way, which makes their number
 * and order checkable.
 */
#include "quests/GeneralQuest.h"

#include "GameFixture.h"
#include "engine/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/TutorialHandler.h"
#include "timed/SoftLockManager.h"

namespace {

using QT = GeneralQuest::QuestType;
using Name = TutorialHandler::IterationName;

class GeneralQuestTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Services::SetAnalytics(&sink);
        engine::Object* o = Scene().CreateChild("Quest");
        quest = o->AddComponent<GeneralQuest>();
        quest->_name = o->CreateChild("Name")->AddComponent<engine::ui::Text>();
        quest->_description = o->CreateChild("Description")->AddComponent<engine::ui::Text>();
        quest->_rwCount = o->CreateChild("Reward")->AddComponent<engine::ui::Text>();
        quest->_rwIcon = o->CreateChild("Icon")->AddComponent<engine::ui::Image>();
        quest->_completeButton = o->CreateChild("Claim")->AddComponent<engine::ui::Button>();
        quest->_notification = o->CreateChild("Badge");
        // The badge starts hidden, so finding it active later means the quest switched it on.
        quest->_notification->SetActive(false);
        for (int t = 0; t < GeneralQuest::kQuestTypeCount; ++t) {
            GeneralQuest::TypeData& d = quest->_typeData.emplace_back();
            d.qType = static_cast<QT>(t);
            d.firstName = "Do ";
            d.lastName = " things";
            // Stores the type whose guide was asked for; t is captured by value because the loop
            // goes on changing it.
            d.showProcedure += [this, t] { howTo.push_back(t); };
        }
        quest->_gemReward = {5, 10, 25, 40};
        TutorialHandler::tutorEvent += [this](Name n) { tutor.push_back(n); };
    }
    static GeneralQuest::QuestData Q(QT type, int count, int amount = 100,
                                     EnumData::CurrencyType cur = EnumData::CurrencyType::coins) {
        GeneralQuest::QuestData q;
        q.type = type;
        q.count = count;
        // The meaning of this number depends on the currency: coins are paid as given, while for
        // gems it is an index into _gemReward.
        q.rw.rare = amount;
        q.rw.rwItem._cType = cur;
        return q;
    }
    void Kill(int n) {
        for (int i = 0; i < n; ++i) EventManager::EnemyDeath.Raise(false);
    }
    // The result tells that the button took the press, not that a reward was paid: a press before
    // the goal also returns true.
    bool Claim() { return quest->_completeButton->Click(); }

    GeneralQuest* quest = nullptr;
    engine::MemoryAnalyticsSink sink;
    std::vector<Name> tutor;
    std::vector<int> howTo;
};

TEST_F(GeneralQuestTest, TheFirstQuestReadyRaisesFirstQuestAndTheTwelfthStartRaisesSummon) {
    // Thirteen authored quests keep the procedural block out of play, since the test ends on the
    // twelfth.
    quest->_questData.assign(13, Q(QT::killCount, 1));
    quest->_procQD = {Q(QT::killCount, 1)};
    quest->Init();
    EXPECT_EQ(quest->_name->text, "QUEST 1");
    EXPECT_TRUE(tutor.empty());
    Kill(1);
    EXPECT_EQ(tutor, std::vector<Name>{Name::firstQuest});
    // Eleven rounds of claim and kill lead from the first quest to the twelfth. The saved number
    // counts from 0 and the title from 1, hence 11 beside "QUEST 12". Twelve quests become ready
    // on the way, but firstQuest is raised once.
    for (int i = 0; i < 11; ++i) {
        Claim();
        Kill(1);
    }
    EXPECT_EQ(GameData::questData.qNumber, 11);
    EXPECT_EQ(quest->_name->text, "QUEST 12");
    EXPECT_EQ(tutor, (std::vector<Name>{Name::firstQuest, Name::summon}));
}

TEST_F(GeneralQuestTest, AKillQuestCountsOnlyItsOwnKillsAndItsClaimStartsTheNextAtZero) {
    quest->_questData = {Q(QT::levelComplete, 5), Q(QT::killCount, 3, 40), Q(QT::killCount, 2)};
    quest->_procQD = {Q(QT::killCount, 1)};
    quest->Init();
    Kill(10); // while the level quest is current
    EXPECT_EQ(GameData::questData.killCount, 0);
    // Moves past the level quest without reaching its goal. The kill quest must then start at 0 of
    // 3, not with the ten earlier kills.
    quest->ForcedQuestComplete();
    EXPECT_EQ(quest->_description->text, "Do 0/3 things");
    Kill(2);
    EXPECT_FALSE(quest->_isReady);
    EXPECT_EQ(quest->_description->text, "Do 2/3 things");
    Kill(1);
    EXPECT_TRUE(quest->_isReady);
    EXPECT_TRUE(quest->_notification->activeSelf());
    // The balance is read here so that the check covers this claim alone, whatever the forced step
    // did to the coins.
    const double coins = GameData::currency.coins;
    EXPECT_TRUE(Claim());
    EXPECT_EQ(GameData::currency.coins, coins + 40);
    EXPECT_EQ(GameData::questData.qNumber, 2);
    EXPECT_EQ(GameData::questData.killCount, 0);
    EXPECT_FALSE(quest->_notification->activeSelf());
}

TEST_F(GeneralQuestTest, ALevelQuestIsReadyOncePastItsLevel) {
    quest->_questData = {Q(QT::levelComplete, 9)};
    quest->_procQD = {Q(QT::killCount, 1)};
    GameData::level.level = 9;
    quest->Init();
    // Being on level 9 is not enough for a goal of 9; the level has to be passed, which happens at
    // 10.
    EXPECT_FALSE(quest->_isReady);
    EXPECT_EQ(quest->_description->text, "Do \n" + DataCalculation::LevelToText(9, false) + " things");
    GameData::level.level = 10;
    EventManager::WaveComplete.Raise();
    EXPECT_TRUE(quest->_isReady);
}

TEST_F(GeneralQuestTest, AGemQuestPaysTheEntryOfTheGemTableItNames) {
    // The amount 2 picks the third entry of 5, 10, 25, 40, so the reward is 25 gems.
    quest->_questData = {Q(QT::summonAmmo, 3, 2, EnumData::CurrencyType::gems)};
    quest->_procQD = {Q(QT::killCount, 1)};
    GameData::summonData.resize(4);
    quest->Init();
    EXPECT_EQ(quest->_rwCount->text, "x25");
    GameData::summonData[0].count = 1;
    // The goal of 3 is met by the sum over the summon entries, 1 + 2, and by neither alone.
    GameData::summonData[1].count = 2;
    EventManager::Summon.Raise();
    ASSERT_TRUE(quest->_isReady);
    Claim();
    EXPECT_EQ(GameData::currency.gems, 25);
}

TEST_F(GeneralQuestTest, ThePressBeforeTheGoalShowsTheWayAndPaysNothing) {
    quest->_questData = {Q(QT::enhanceHP, 4, 50)};
    quest->_procQD = {Q(QT::killCount, 1)};
    quest->Init();
    // The goal is not reached yet, so the press runs the guide for this type and leaves coins,
    // quest number and analytics as they were.
    EXPECT_TRUE(Claim());
    EXPECT_EQ(howTo, std::vector<int>{static_cast<int>(QT::enhanceHP)});
    EXPECT_EQ(GameData::currency.coins, 0);
    EXPECT_EQ(GameData::questData.qNumber, 0);
    EXPECT_TRUE(sink.Named("general_quest_complete").empty());
    GameData::pwData().pwItemsLvl = {0, 4};
    EventManager::PowerUp.Raise(powerup::ItemType::hp);
    EXPECT_TRUE(Claim());
    EXPECT_EQ(GameData::currency.coins, 50);
    ASSERT_EQ(sink.Named("general_quest_complete").size(), 1u);
    EXPECT_EQ(sink.Named("general_quest_complete")[0]->params[0], engine::AnalyticsParam::Int("index", 0));
    // Still one entry: the press that paid did not show the way again.
    EXPECT_EQ(howTo.size(), 1u);
}

// After the single authored quest the two procedural ones alternate. Their level goal is relative:
// the amount 3 is added to the level at the moment the quest comes up, so it is 7 + 3 = 10 the
// first time and 11 + 3 = 14 the second.
TEST_F(GeneralQuestTest, AfterTheLastAuthoredQuestTheProceduralBlockRepeats) {
    quest->_questData = {Q(QT::killCount, 1)};
    quest->_procQD = {Q(QT::killCount, 2), Q(QT::levelComplete, 3)};
    GameData::level.level = 7;
    quest->Init();
    Kill(1);
    Claim();
    EXPECT_EQ(quest->Current()->type, QT::killCount);
    EXPECT_EQ(quest->Current()->count, 2);
    Kill(2);
    Claim();
    // The block's level goal lies beyond the level of the moment it came.
    EXPECT_EQ(quest->Current()->count, 10);
    GameData::level.level = 11;
    EventManager::WaveComplete.Raise();
    Claim();
    EXPECT_EQ(GameData::questData.qNumber, 3);
    EXPECT_EQ(quest->Current()->count, 2); // the block again
    Kill(2);
    Claim();
    EXPECT_EQ(quest->Current()->count, 14);
}

TEST_F(GeneralQuestTest, ASavedQuestFarPastTheListOrOutOfRangeContinuesSafely) {
    quest->_questData = {Q(QT::killCount, 1), Q(QT::killCount, 1)};
    quest->_procQD = {Q(QT::killCount, 5), Q(QT::levelComplete, 2), Q(QT::killCount, 9)};
    GameData::questData.qNumber = 2000000000;
    GameData::questData.killCount = 4000;
    quest->Init();
    // (2e9 - 2) mod 3 = 0: the first quest of a block, its kills already past the goal.
    EXPECT_EQ(quest->Current()->count, 5);
    EXPECT_TRUE(quest->_isReady);
    // The saved 4000 kills are shown as no more than the goal.
    EXPECT_EQ(quest->_description->text, "Do 5/5 things");
    EXPECT_EQ(quest->_name->text, "QUEST 2000000001");
    GameData::questData.qNumber = 2147483647;
    Claim();
    EXPECT_EQ(GameData::questData.qNumber, 2147483647); // saturates instead of wrapping
    // The second half starts from fresh game data, so the clock and assets are set again before
    // another quest is built.
    scene::ResetGameStatics();
    engine::Services::SetClock(&clock);
    engine::Services::SetAssets(&assets);
    engine::Object* o = Scene().CreateChild("Other");
    auto* other = o->AddComponent<GeneralQuest>();
    other->_questData = {Q(QT::killCount, 3)};
    other->_procQD = {Q(QT::killCount, 1)};
    // Negative saved values are brought up to 0 by Init, since a negative quest number cannot
    // index the list.
    GameData::questData.qNumber = -4;
    GameData::questData.killCount = -9;
    other->Init();
    EXPECT_EQ(GameData::questData.qNumber, 0);
    EXPECT_EQ(GameData::questData.killCount, 0);
}

TEST_F(GeneralQuestTest, EachClaimLetsTheQuestLocksOpen) {
    auto* locks = Scene().CreateChild("Locks")->AddComponent<SoftLockManager>();
    SoftLockManager::LockData& lock = locks->_unlockAtQuestComplete.emplace_back();
    lock.name = "mastery";
    // The lock asks for two completed quests, so the feature stays hidden after the first claim
    // and appears with the second.
    lock.level = 2;
    engine::Object* feature = Scene().CreateChild("Mastery");
    feature->SetActive(false);
    lock.unhideObjects.push_back(feature);
    locks->Init();
    // The quest reaches the locks through this pointer; the test itself calls nothing on them
    // after Init.
    quest->_lockManager = locks;
    quest->_questData = {Q(QT::killCount, 1), Q(QT::killCount, 1), Q(QT::killCount, 1)};
    quest->_procQD = {Q(QT::killCount, 1)};
    quest->Init();
    Kill(1);
    Claim();
    EXPECT_FALSE(feature->activeSelf());
    Kill(1);
    Claim();
    EXPECT_TRUE(feature->activeSelf());
}

} // namespace
