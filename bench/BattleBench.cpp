// The battle's cost: one 60 Hz frame of a busy standard battle (a full wave of nine
// enemies, ten projectiles in flight, floating damage numbers), the same with four skills
// and a hero skill firing, the same with five pets firing beside the hero, the same with a
// relic of each type on, and how fast a headless run simulates an hour of play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/Player.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "heroes/HeroSkillActivator.h"
#include "heroes/HeroesBase.h"
#include "relics/RelicBase.h"
#include "relics/RelicEffect.h"
#include "engine/Analytics.h"
#include "engine/Assets.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "scene/BattleScene.h"
#include "scene/GameStatics.h"
#include "app/common/GameHost.h"
#include "scene/PetsBattle.h"
#include "summon/IRelic.h"
#include "summon/Pet.h"
#include "summon/PetsManager.h"
#include "summon/SummonManager.h"
#include "skills/ISkill.h"
#include "skills/SkillButton.h"
#include "skills/SkillManager.h"
#include "skills/SkillObjects.h"
#include "skills/SkillStats.h"
#include "ui/FlyText.h"
#include "ui/TextGenerator.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The battle part of the main scene alone, on the repository's data.
struct BattleWorld {
    engine::SimulatedClock clock{1'766'400'000'000'000};
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    engine::MemoryAnalyticsSink sink;
    scene::BattleRefs refs;

    BattleWorld() {
        scene::ResetGameStatics();
        engine::Services::SetClock(&clock);
        engine::Services::SetAssets(&assets);
        engine::Services::SetAnalytics(&sink);
        engine::Random::InitState(1);
        engine::SceneManager::Register(0, "Bench", [] { return std::vector<engine::SceneManager::Step>{}; });
        engine::SceneManager::LoadScene(0);
        engine::Object* root = engine::SceneManager::activeRoot();
        refs = scene::BuildBattle(*root->CreateChild("BattleView"), *root->CreateChild("LevelInfo"));
    }
    ~BattleWorld() { scene::ResetGameStatics(); }
    void Run(double seconds) {
        const long frames = static_cast<long>(seconds * 60 + 0.5);
        for (long i = 0; i < frames; ++i) engine::Loop::Frame(kFrame);
    }
    int Shown() {
        int n = 0;
        for (Enemy* e : refs.enemyBase->_enemies) n += e->shown() ? 1 : 0;
        return n;
    }
    int Flying() {
        int n = 0;
        for (FlyText* t : refs.damageText->texts()) n += t->flying() ? 1 : 0;
        return n;
    }
};

// Level 12 brings waves of nine. The hero's shots do no harm and the enemies' always miss,
// so the wave stays on the field; a hero attacking every frame with triple shots keeps the
// pool of ten in the air and the damage numbers flying.
void MakeBusy() {
    GameData::level.level = 12;
    GameData::boostDamage = -100;
    GameData::boostEvasion = 100;
    GameData::boostTimes = 80;
    GameData::pwData().pwItemsLvl[static_cast<size_t>(powerup::ItemType::tps)] = 1000;
}

// Skill objects of these names, each on a button in automatic use that charges in a second.
void AddSkillButtons(BattleWorld& w, std::initializer_list<const char*> names) {
    engine::Object* skills = w.refs.world->CreateChild("Skills");
    engine::Object* bar = w.refs.world->parent()->CreateChild("SkillBar");
    for (const char* name : names) {
        ISkill* skill = SkillObjects::Create(*skills, name);
        skill->SetDamage(&SkillManager::Damage);
        auto* button = bar->CreateChild(name)->AddComponent<SkillButton>();
        button->_eBase = w.refs.enemyBase;
        button->_hero = w.refs.player;
        button->_isAuto = true;
        button->Init();
        button->SetData(skill->GetObject(), 1.0f, "icon", "back");
    }
}

void BM_BusyBattleFrame(benchmark::State& state) {
    BattleWorld w;
    MakeBusy();
    w.Run(12);
    double shots = 0, texts = 0, enemies = 0;
    long frames = 0;
    for (auto _ : state) {
        engine::Loop::Frame(kFrame);
        // A look every second of play, so the averages cost the frames nothing.
        if (++frames % 60 == 0) {
            shots += w.refs.player->ShotCount();
            texts += w.Flying();
            enemies += w.Shown();
        }
    }
    const double looks = static_cast<double>(frames / 60 > 0 ? frames / 60 : 1);
    state.counters["enemies"] = enemies / looks;
    state.counters["shots_in_flight"] = shots / looks;
    state.counters["texts_flying"] = texts / looks;
}
BENCHMARK(BM_BusyBattleFrame);

// Runs the measured frames; answers the game seconds they covered (one frame's worth at
// least, so rates never divide by zero).
double MeasuredSeconds(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        engine::Loop::Frame(kFrame);
        ++frames;
    }
    return static_cast<double>(frames > 0 ? frames : 1) / 60;
}

// The busy frame with four catalogue skills (a burst of stones, bolts, shuriken and quakes)
// and a hero skill, each on a button in automatic use that charges in a second, so that
// some skill is always at work.
void BM_BusyBattleFrameWithSkills(benchmark::State& state) {
    BattleWorld w;
    MakeBusy();
    AddSkillButtons(w, {"pebble_storm", "chain_lightning", "whirlwind", "earthshaker", "hero_spirit_volley"});
    w.Run(12);
    const long usesBefore = SkillStats::TotalUses();
    const long hitsBefore = SkillStats::TotalHits();
    const double seconds = MeasuredSeconds(state);
    state.counters["enemies"] = w.Shown();
    state.counters["skill_uses_per_s"] = static_cast<double>(SkillStats::TotalUses() - usesBefore) / seconds;
    state.counters["skill_hits_per_s"] = static_cast<double>(SkillStats::TotalHits() - hitsBefore) / seconds;
}
BENCHMARK(BM_BusyBattleFrameWithSkills);

// The busy frame above with the full row of five pets, each attacking several times a
// second with its pool of three in the air.
void BM_BusyBattleFrameWithPets(benchmark::State& state) {
    BattleWorld w;
    GameData::level.level = 60; // every pet slot open
    engine::Object* obj = engine::SceneManager::activeRoot()->CreateChild("Summon");
    obj->SetActive(false);
    SummonManager* summon = obj->AddComponent<SummonManager>();
    obj->SetActive(true);
    PetsManager* pets = scene::BuildPets(w.refs, *summon);
    GameData::boostDamage = -100;
    GameData::boostEvasion = 100;
    GameData::boostTimes = 80;
    GameData::pwData().pwItemsLvl[static_cast<size_t>(powerup::ItemType::tps)] = 1000;
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[static_cast<size_t>(EnumData::CollectionBoostType::petSpd)] = 400;
    w.Run(0.1);
    for (int i = 38; i < 43; ++i) {
        EventManager::SummonItems(EnumData::SummonType::pets, i, false, 1);
        summon->EquipFromInfo(EnumData::SummonType::pets, i);
    }
    w.Run(12);
    double petShots = 0, enemies = 0;
    long frames = 0;
    for (auto _ : state) {
        engine::Loop::Frame(kFrame);
        if (++frames % 60 == 0) {
            for (int slot = 0; slot < 5; ++slot)
                if (Pet* p = pets->PetAt(slot)) petShots += p->ShotCount();
            enemies += w.Shown();
        }
    }
    const double looks = static_cast<double>(frames / 60 > 0 ? frames / 60 : 1);
    state.counters["enemies"] = enemies / looks;
    state.counters["pet_shots_in_flight"] = petShots / looks;
}
BENCHMARK(BM_BusyBattleFrameWithPets);

// The busy frame with the four catalogue skills on their buttons and the active hero's skill
// on its own timer, the way the hero screen drives it: Lyra's spirit volley with her
// companion swinging, once a second.
void BM_BusyBattleFrameWithHeroSkill(benchmark::State& state) {
    BattleWorld w;
    MakeBusy();
    AddSkillButtons(w, {"pebble_storm", "chain_lightning", "whirlwind", "earthshaker"});
    HeroItem lyra = *HeroesBase::Hero(6);
    lyra._skillSpd = 1;
    GameData::heroes()[6] = HeroData{true, true, 0, lyra._openSkillLevel, 0};
    auto* activator = w.refs.world->CreateChild("HeroSkill")->AddComponent<HeroSkillActivator>();
    activator->_enemies = w.refs.enemyBase;
    activator->_createSkill = [](engine::Object& parent, const std::string& name) {
        return SkillObjects::Create(parent, name);
    };
    activator->SetNewSkill(&lyra, {});
    w.Run(12);
    const long usesBefore = SkillStats::TotalUses();
    const long heroBefore = HeroSkillActivator::fired;
    const double seconds = MeasuredSeconds(state);
    state.counters["enemies"] = w.Shown();
    state.counters["skill_uses_per_s"] = static_cast<double>(SkillStats::TotalUses() - usesBefore) / seconds;
    state.counters["hero_skill_uses_per_s"] = static_cast<double>(HeroSkillActivator::fired - heroBefore) / seconds;
}
BENCHMARK(BM_BusyBattleFrameWithHeroSkill);

// The busy frame with a relic equipped in each of the seven types: four timed relics
// (two bombs woken by a warrior pet, an archer, a quake) firing their skills, the game-speed
// relic under an insect pet, the speed aura and the per-frame relic event.
void BM_BusyBattleFrameWithRelics(benchmark::State& state) {
    BattleWorld w;
    MakeBusy();
    engine::Object* skills = w.refs.world->CreateChild("Skills");
    RelicAttacker::enemyBase = w.refs.enemyBase;
    RelicAttacker::skillFactory = [skills](const std::string& name) { return SkillObjects::Create(*skills, name); };
    auto* base = w.refs.world->parent()->CreateChild("Relics")->AddComponent<RelicBase>();
    base->InitRelicData();
    auto& pets = GameData::summonData[static_cast<size_t>(Idx(EnumData::SummonType::pets))].info;
    pets[10].isEqip = true; // a warrior
    pets[4].isEqip = true;  // an insect
    for (int index : {0, 7, 8, 15, 16, 22, 27}) {
        GameData::relicData->collection[static_cast<size_t>(index)] = {true, 0, true};
        IRelic* relic = base->relicForIndex(index)->relic();
        relic->SetLevel(0);
        relic->Equip();
        // The relic's damage is still worked out for every hit, but scaled to a scratch, so
        // the wave stays on the field.
        if (auto* a = dynamic_cast<RelicAttacker*>(relic); a && a->_skill)
            a->_skill->SetDamage([a](SummonItem*) { return a->Damage() * 1e-12; });
    }
    w.Run(12);
    const long usesBefore = SkillStats::TotalUses();
    const double seconds = MeasuredSeconds(state);
    state.counters["enemies"] = w.Shown();
    state.counters["relic_skill_uses_per_s"] = static_cast<double>(SkillStats::TotalUses() - usesBefore) / seconds;
    state.counters["game_speed"] = GameData::gameSpeed;
}
BENCHMARK(BM_BusyBattleFrameWithRelics);

// An hour of the battle alone from a fresh start: game seconds per wall second.
void BM_BattleHour(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<BattleWorld>();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        w->Run(3600);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["game_s_per_wall_s"] = 3600 / wall;
        state.counters["level"] = GameData::level.level;
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// An hour of the whole game as the headless runner plays it: the main scene with every
// manager, a save a second (not flushed to the disk) and the analytics file.
void BM_HeadlessHour(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "waveforge-bench-headless";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        scene::HostConfig cfg;
        cfg.saveDir = dir.string();
        cfg.dataDir = WAVEFORGE_DATA_DIR;
        cfg.seed = 1;
        cfg.nowUnixMicros = 1'766'400'000'000'000;
        cfg.simulatedClock = true;
        auto host = std::make_unique<scene::GameHost>(cfg);
        host->Start();
        host->SetDurableSaves(false);
        const bool saves = state.range(0) != 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < 3600L * 60; ++i) {
            if (!saves) GameData::withoutSave = true;
            host->Frame(kFrame);
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["game_s_per_wall_s"] = 3600 / wall;
        state.counters["level"] = GameData::level.level;
        state.PauseTiming();
        host->Quit();
        host.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
// Argument 1 saves every second as the game does; 0 suspends saving, to show what the
// saves cost.
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(1)->Arg(0);

} // namespace
