// Pets in battle: the attack rhythm and its shots, targets, the pool of three, the run after
// a wave, the damage at the moment of the shot, the figures standing up and leaving with the
// equip, and the checks of the authored pet looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "GameFixture.h"
#include "battle/Arrow.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/IBullet.h"
#include "battle/Player.h"
#include "engine/Analytics.h"
#include "engine/Animation.h"
#include "placements/RewardAdService.h"
#include "scene/GameStatics.h"
#include "scene/BattleScene.h"
#include "scene/PetsBattle.h"
#include "summon/Pet.h"
#include "summon/PetsManager.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"

namespace {

using SummonType = EnumData::SummonType;
// Length of one simulated frame in seconds. The rhythm test also takes half of it as its
// tolerance, so a measured gap may differ by rounding but not by a whole frame.
constexpr double kFrame = 1.0 / 60.0;

// Adds a battle, a summon manager and pets to the base game. A test sets the wave, the level or
// saved records first, then calls Build, and only afterwards equips pets, because mgr and pets
// stay null until Build has run.
class PetFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Services::SetAnalytics(&sink);
    }
    // The battle on the repository's data, the summon manager and the pets, started.
    void Build() {
        engine::Object& root = Scene();
        refs = scene::BuildBattle(*root.CreateChild("BattleView"), *root.CreateChild("LevelInfo"));
        auto* ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        engine::Object* obj = root.CreateChild("Summon");
        // The object stays inactive while the manager is added and handed its ad service, so that
        // it does not start before _ads is set.
        obj->SetActive(false);
        mgr = obj->AddComponent<SummonManager>();
        mgr->_ads = ads;
        obj->SetActive(true);
        pets = scene::BuildPets(refs, *mgr);
        // One frame lets the new objects start before a test touches them.
        Step(kFrame);
    }
    // Nothing dies: the hero's (and so the pets') hits do nothing, and every enemy hit misses.
    static void Harmless() {
        GameData::boostDamage = -100;
        GameData::boostEvasion = 100;
    }
    // Goes through the summon event instead of writing the record. The first copy gives level 1,
    // and later copies are held for enhancing.
    static void Own(int index, int copies = 1) { EventManager::SummonItems(SummonType::pets, index, false, copies); }
    static SummonInfo& Info(int index) {
        return GameData::summonData[static_cast<size_t>(Idx(SummonType::pets))].info[static_cast<size_t>(index)];
    }
    // The manager picks the slot, taking the first free one: on an empty row the first call fills
    // slot 0, the next slot 1. Tests rely on that order when they look pets up by slot.
    void OwnAndEquip(int index) {
        Own(index);
        ASSERT_TRUE(mgr->EquipFromInfo(SummonType::pets, index));
    }
    // Returns a reference, so the slot must hold a pet.
    Pet& PetIn(int slot) {
        Pet* p = pets->PetAt(slot);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Waits for the boss of a boss wave to stand on the field.
    void BossOnField() {
        // Waits at most 600 frames, ten seconds of game time, and stops as soon as the boss is
        // shown. It needs a boss wave, which the tests choose by setting the wave to 4 before
        // Build.
        for (int i = 0; i < 600 && !refs.enemyBase->boss()->shown(); ++i) Step(kFrame);
        ASSERT_TRUE(refs.enemyBase->boss()->shown());
    }

    // Handed to the services by address, so it is a member that lasts as long as the test.
    engine::MemoryAnalyticsSink sink;
    scene::BattleRefs refs;
    SummonManager* mgr = nullptr;
    PetsManager* pets = nullptr;
};

// One case of the attack clock. The interval is 1 / (speed * (1 + bonus / 100)): speed 1 with
// bonus 100 gives 0.5 s, speed 2.5 without a bonus 0.4 s. The shot delay is 0.5 / (1 + bonus /
// 100) and ignores the speed, so in the last row a shot leaves 0.1 s after the next attack has
// already begun.
struct RhythmRow {
    float speed;
    double bonus; // the pet-speed collection bonus, percent
    double interval;
    double shotDelay;
};

class PetRhythmTest : public PetFixture, public ::testing::WithParamInterface<RhythmRow> {};

TEST_P(PetRhythmTest, AttacksOnItsSpeedAndShootsHalfASecondAfterEachStartBothScaledByTheBonus) {
    const RhythmRow row = GetParam();
    GameData::level.wave = 4;
    Build();
    Harmless();
    BossOnField();
    // The speed and the bonus are both in place before the pet is equipped, so its very first
    // attack already runs on them.
    SummonBase::items(SummonType::pets)[0]._speed = row.speed;
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[static_cast<size_t>(EnumData::CollectionBoostType::petSpd)] = row.bonus;
    OwnAndEquip(0);
    std::vector<double> attacks, shots;
    // Bullets are pooled and reused, so a shot is counted when a bullet turns from idle to shot.
    // One flag for each of the three bullets remembers its state in the previous frame.
    std::vector<bool> busy(3, false);
    float lastDelay = 0;
    // Four seconds are enough for the slowest row: at one attack a second they start at 0, 1, 2
    // and 3 s, with shots at 0.5, 1.5 and 2.5 s inside the window.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step(kFrame);
        Pet* pet = pets->PetAt(0);
        ASSERT_NE(pet, nullptr);
        const double t = frame * kFrame;
        // The delay runs down between attacks and is refilled by a new one, so a rise marks an
        // attack. Starting lastDelay at 0 makes the first attack count too.
        if (pet->attackDelay() > lastDelay) attacks.push_back(t);
        lastDelay = pet->attackDelay();
        for (size_t i = 0; i < pet->bullets().size(); ++i) {
            const bool now = pet->bullets()[i]->isShot();
            if (now && !busy[i]) shots.push_back(t);
            busy[i] = now;
        }
    }
    ASSERT_GE(attacks.size(), 4u);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_NEAR(attacks[0], 0, 1e-9); // a new pet attacks at once
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(attacks[i] - attacks[i - 1], row.interval, kFrame / 2) << i;
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots[i] - attacks[i], row.shotDelay, kFrame / 2) << i;
}

INSTANTIATE_TEST_SUITE_P(Rows, PetRhythmTest,
                         ::testing::Values(RhythmRow{1, 0, 1.0, 0.5}, RhythmRow{1, 100, 0.5, 0.25},
                                           RhythmRow{2.5f, 0, 0.4, 0.5}));

TEST_F(PetFixture, TheBossIsEveryPetsTargetAndAFourthShotWhileThreeFlyIsLost) {
    GameData::level.level = 60; // every pet slot open
    GameData::level.wave = 4;
    Build();
    Harmless();
    BossOnField();
    refs.enemyBase->_enemies.front()->Action(); // an ordinary enemy on the field as well
    for (int i = 0; i < 3; ++i) OwnAndEquip(i);
    Enemy* boss = refs.enemyBase->boss();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        Pet& pet = PetIn(slot);
        // No frame runs between the four attacks, so none of the first three shots can land and
        // free its bullet.
        for (int shot = 0; shot < 4; ++shot) pet.Attack();
        EXPECT_EQ(pet.currentEnemy(), boss);
        EXPECT_EQ(pet.ShotCount(), Pet::kPoolSize);
    }
}

TEST_F(PetFixture, WithoutABossAPetShootsAtARandomShownEnemy) {
    Build();
    Harmless();
    const auto& pool = refs.enemyBase->enemies();
    ASSERT_GE(pool.size(), 3u);
    // Enemy 1, between the two shown ones, stays off the field, so a pick that ignored who is
    // shown would appear as an extra entry in hits.
    pool[0]->Action();
    pool[2]->Action();
    OwnAndEquip(0);
    Pet& pet = PetIn(0);
    std::map<const Enemy*, int> hits;
    for (int i = 0; i < 400; ++i) {
        // Frees the pool every round, as otherwise each attack after the third would be lost.
        for (IBullet* b : pet.bullets()) b->SetIsShot(false);
        pet.Attack();
        ++hits[pet.currentEnemy()];
    }
    ASSERT_EQ(hits.size(), 2u); // never anyone off the field
    // An even choice gives each enemy about 200 of the 400 picks with a standard deviation of 10,
    // so 150 lies five deviations below and chance alone hardly ever reaches it.
    EXPECT_GT(hits[pool[0]], 150);
    EXPECT_GT(hits[pool[2]], 150);
}

TEST_F(PetFixture, AfterAWaveThePetRunsAndAttacksAgainOnlyWhenItsRunHasEnded) {
    GameData::level.wave = 4;
    Build();
    Harmless();
    BossOnField();
    OwnAndEquip(0);
    Step(2);
    Pet& pet = PetIn(0);
    // Earlier shots still in flight would count in ShotCount, so they are cleared to make the 0
    // below mean that the attack itself was refused.
    for (IBullet* b : pet.bullets()) b->SetIsShot(false);
    EventManager::WaveComplete.Raise();
    ASSERT_TRUE(pet.isDash());
    pet.Attack();
    EXPECT_EQ(pet.ShotCount(), 0); // a running pet fires nothing
    const float run = pets->PetAt(0)->object()->GetComponent<engine::SkeletonAnimation>()->Duration("dash");
    ASSERT_GT(run, 0.5f);
    // Attacks wait the whole run, however long ago the last one was.
    float last = pet.attackDelay();
    // Stops about 0.1 s before the dash track ends, so the pet must still be running; the 0.2 s
    // step after the loop carries it past the end.
    for (int i = 0; i < static_cast<int>((run - 0.1f) * 60); ++i) {
        Step(kFrame);
        EXPECT_LE(pet.attackDelay(), last) << "attacked while running, frame " << i;
        last = pet.attackDelay();
    }
    EXPECT_TRUE(pet.isDash());
    Step(0.2);
    EXPECT_FALSE(pet.isDash());
    EXPECT_GT(pet.attackDelay(), 0); // attacked as soon as the run ended
}

TEST_F(PetFixture, AShotHitsWithTheHerosDamageTimesThePetsEquipEffectAtItsLevelThen) {
    GameData::level.wave = 4;
    Build();
    // Harmless is not called here, since it would also take away the damage being measured; only
    // the enemies' misses are kept.
    GameData::boostEvasion = 100;
    GameData::pwData().pwItemsLvl[static_cast<size_t>(powerup::ItemType::crch)] = 99999; // always critical
    BossOnField();
    OwnAndEquip(5);
    Pet& pet = PetIn(0);
    // Frees the whole pool before attacking, so the first bullet is the one just fired and its
    // damage belongs to this shot.
    auto fire = [&] {
        for (IBullet* b : pet.bullets()) b->SetIsShot(false);
        pet.Attack();
        return dynamic_cast<Arrow*>(pet.bullets().front())->damage();
    };
    const double before = DataCalculation::EquipEffect(SummonType::pets, 5);
    // The equip effect is a percentage, hence the division by 100. The factor is written as a
    // float widened to double, about 2.20000005, because a double 2.2 would miss by more than
    // EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(fire(), static_cast<double>(2.2f) * DataCalculation::PlayerDamage() * before / 100);
    EXPECT_TRUE(refs.enemyBase->boss()->isCrit());
    // Enhancing the equipped pet shows in its very next shot.
    Own(5, 20);
    mgr->storage(SummonType::pets).EnhanceItem(5);
    // Without this check and the one on the effect, the second comparison could pass although
    // enhancing had changed nothing.
    ASSERT_GT(Info(5).level, 1);
    const double after = DataCalculation::EquipEffect(SummonType::pets, 5);
    ASSERT_GT(after, before);
    EXPECT_DOUBLE_EQ(fire(), static_cast<double>(2.2f) * DataCalculation::PlayerDamage() * after / 100);
}

TEST_F(PetFixture, FiguresStandAtTheirPlacesWhileEquippedAndLeaveWhenRemoved) {
    GameData::level.level = 60;
    Build();
    for (int i = 0; i < 5; ++i) OwnAndEquip(10 + i);
    const auto& places = pets->_positions;
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        engine::Object* figure = pets->objects()[static_cast<size_t>(slot)];
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->position(), places[static_cast<size_t>(slot)]->position());
        EXPECT_EQ(figure->sortingOrder, slot == 0 || slot == 4 ? 2 : 0);
        EXPECT_EQ(PetIn(slot).index(), 10 + slot);
        EXPECT_EQ(PetIn(slot).bullets().size(), 3u);
    }
    // Taken before the removal, because the slot's own pointer is null afterwards and could not
    // tell whether the figure was destroyed.
    engine::Object* leaving = pets->objects()[2];
    mgr->RemoveFromInfo(SummonType::pets, 12);
    EXPECT_EQ(pets->objects()[2], nullptr);
    EXPECT_TRUE(leaving->destroyed());
    // Another pet into a full row: the player picks slot 1, whose pet gives way.
    Own(20);
    EXPECT_TRUE(mgr->EquipFromInfo(SummonType::pets, 20)); // the free slot 2 takes it
    Own(21);
    // With all five slots taken the equip returns false, and PickReadySlot completes it by naming
    // the slot to give up.
    EXPECT_FALSE(mgr->EquipFromInfo(SummonType::pets, 21));
    mgr->PickReadySlot(SummonType::pets, 1, 21);
    Step(kFrame);
    EXPECT_EQ(PetIn(1).index(), 21);
    EXPECT_EQ(PetIn(2).index(), 20);
    int figures = 0;
    // Counts figures in the scene rather than filled slots, so a replaced pet left standing would
    // make six.
    for (const auto& c : pets->object()->children()) figures += c->GetComponent<Pet>() ? 1 : 0;
    EXPECT_EQ(figures, 5);
}

TEST_F(PetFixture, AnEquipIntoAnOccupiedSlotReplacesTheFigure) {
    Build();
    OwnAndEquip(3);
    Own(4);
    // The record is written by hand and only the equip event is raised, so nothing announces that
    // pet 3 leaves slot 0.
    Info(4).cellNumber = 0;
    Info(4).isEqip = true;
    EventManager::Equip(SummonType::pets, 4, true); // the slot's own pet never left it
    Step(kFrame);
    EXPECT_EQ(PetIn(0).index(), 4);
    int figures = 0;
    for (const auto& c : pets->object()->children()) figures += c->GetComponent<Pet>() ? 1 : 0;
    EXPECT_EQ(figures, 1);
}

TEST_F(PetFixture, SavedPetsStandUpAtStartAndADamagedSlotNumberPlacesNothing) {
    GameData::level.level = 60;
    // The records must exist before they can be written, and they must be written before Build,
    // which then finds them as it would find a loaded save.
    SummonBase::Load();
    SummonBase::SizeSummonData();
    // The fields are level, held copies, equipped and slot. Slots run from 0 to 4, so 3 is usable
    // while 9 and -1 lie outside on either side.
    Info(7) = {1, 0, true, 3};
    Info(8) = {1, 0, true, 9}; // no such slot
    Info(9) = {1, 0, true, -1};
    Build();
    EXPECT_EQ(PetIn(3).index(), 7);
    int figures = 0;
    for (engine::Object* o : pets->objects()) figures += o ? 1 : 0;
    EXPECT_EQ(figures, 1);
    EXPECT_FALSE(Info(8).isEqip);
    Step(3); // and the battle runs on
}

// A file that cannot be opened yields an empty string, which the search in `with` then reports.
std::string Read(const std::string& file) {
    std::ifstream in(std::string(WAVEFORGE_DATA_DIR) + "/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(PetFixture, BrokenPetLooksFailNamingTheField) {
    const std::string good = Read("Battle/Pets/pets.json");
    // Replaces the first match only and fails if there is none, so a change in the authored file
    // cannot turn a row into a test of unbroken data.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Row {
        std::string text;
        const char* message;
    };
    // The catalogue's 43 pets are numbered 0 to 42, so turning 42 into 41 repeats an index, and
    // turning it into 43 names a pet that does not exist.
    const Row rows[] = {
        {with(R"({"x": 150, "y": 476}, )", ""), "places: 4 for 5 pet slots"},
        {with(R"("name": "dash")", R"("name": "run")"), "no \"dash\" track"},
        {with(R"("duration": 0.45)", R"("duration": 0)"), "tracks.attack: duration must be above 0"},
        {with(R"("bullet": "pet_spit")", R"("bullet": "pet_nothing")"), "no projectile \"pet_nothing\""},
        {with(R"("_index": 42)", R"("_index": 41)"), "pets: 41: given twice"},
        {with(R"("_index": 42)", R"("_index": 43)"), "pets: 43: no pet of that index"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // The real catalogue and projectiles are copied in unchanged, because the looks are
        // checked against them; the edited pets file is then the only possible fault.
        engine::MemoryAssets data;
        for (const char* kind : {"Armour", "Weapon", "Pets", "Skills"})
            for (const auto& f :
                 std::filesystem::directory_iterator(std::string(WAVEFORGE_DATA_DIR) + "/Summon/" + kind))
                data.Add(std::string("Summon/") + kind, f.path().filename().string(),
                         Read(std::string("Summon/") + kind + "/" + f.path().filename().string()));
        data.Add("Battle/Projectiles", "p.json", Read("Battle/Projectiles/projectiles.json"));
        data.Add("Battle/Pets", "pets.json", row.text);
        // Drops what was loaded before, so that LoadLook has to read this row's text.
        scene::ResetGameStatics();
        engine::Services::SetAssets(&data);
        try {
            PetsManager::LoadLook(5);
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Battle/Pets"), std::string::npos) << e.what();
        }
    }
    // Each row's `data` is gone by now, so the services get the fixture's assets back before
    // anything else reads through them.
    engine::Services::SetAssets(&assets);
}

} // namespace
