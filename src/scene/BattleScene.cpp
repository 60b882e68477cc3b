// The battle part of the main scene, built in code.
#include "scene/BattleScene.h"

#include <string>

#include "analytics/GameAnalitic.h"
#include "battle/BattlePrefabs.h"
#include "battle/BattleStats.h"
#include "battle/BetweenLevelScreen.h"
#include "battle/CameraManager.h"
#include "battle/Controll.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/GameModeManager.h"
#include "battle/GroundMover.h"
#include "battle/HealthBar.h"
#include "battle/IBullet.h"
#include "battle/LocProgressInfo.h"
#include "battle/LostManager.h"
#include "battle/LostOfferObject.h"
#include "battle/ParticleEffect.h"
#include "battle/Player.h"
#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "ui/FlyText.h"
#include "ui/TextGenerator.h"

namespace scene {

namespace {

using engine::Object;
using engine::Vec2;
namespace ui = engine::ui;

// Builds the battle out of objects and components and joins them by pointers. BuildBattle makes
// the world, the overlays on top of it, the enemy pool, the wave driver and the hero, and returns
// the parts other code needs in BattleRefs. The order in which it adds components is deliberate,
// and links to things made later, such as the hero in the grounds, are filled in near the end.
// CheckBattleData goes through the enemy folders and throws on a bad one. Positions are local to
// the parent, with y growing downwards.
constexpr float kViewWidth = 540;
constexpr float kViewHeight = 520;
constexpr engine::Vec2 kCoinCounter{40, 545}; // the coin counter under the battle view

// The pivot is a fraction of the size: {0, 0} hangs the sprite from its top left corner, and {0.5,
// 1} stands it on the middle of its bottom edge.
ui::Sprite* AddSprite(Object* o, const std::string& id, Vec2 size, Vec2 pivot) {
    auto* s = o->AddComponent<ui::Sprite>();
    s->id = id;
    s->size = size;
    s->pivot = pivot;
    return s;
}

ui::Image* AddImage(Object* o, const std::string& sprite, Vec2 size) {
    auto* i = o->AddComponent<ui::Image>();
    i->sprite = sprite;
    i->size = size;
    return i;
}

ui::Text* AddText(Object* o, const std::string& text, Vec2 size, int fontSize) {
    auto* t = o->AddComponent<ui::Text>();
    t->text = text;
    t->size = size;
    t->fontSize = fontSize;
    return t;
}

// The position is local to the parent, so moving a parent carries its children along. Children
// made later draw over earlier ones unless their sibling index is changed.
Object* At(Object* parent, const char* name, Vec2 pos) {
    Object* o = parent->CreateChild(name);
    o->localPosition = pos;
    return o;
}

constexpr float kDamageMergeWindow = 0.25f; // seconds
constexpr int kDamageNumbersAlive = 6;

// Makes two objects: a template that holds the look and the flight of one number, and the pool
// that refers to it. The template goes under an inactive parent, so it never shows as a number
// itself.
TextGenerator* BuildTextPool(Object* parent, Object* templates, const char* name, int count, engine::Color color,
                             int fontSize) {
    Object* templ = templates->CreateChild(std::string(name) + "Template");
    auto* text = AddText(templ, "", {140, 30}, fontSize);
    text->pivot = {0.5f, 0.5f};
    text->bold = true;
    text->color = color;
    auto* fly = templ->AddComponent<FlyText>();
    // Negative because y grows downwards, so the numbers rise.
    fly->_distance = -70;
    fly->_spread = 22;
    fly->_speed = 1.4f;
    // Numbers over an enemy at the edge stay whole on screen.
    fly->_bounds = {0, 0, kViewWidth, kViewHeight};
    Object* poolObj = parent->CreateChild(name);
    auto* pool = poolObj->AddComponent<TextGenerator>();
    pool->_flyText = templ;
    pool->_count = count;
    // A readable battle: a quick run of hits on one target reads as one rising sum, and only
    // the largest few numbers are in the air at once.
    pool->_mergeWindow = kDamageMergeWindow;
    pool->_maxAlive = kDamageNumbersAlive;
    return pool;
}

// Builds two groups on the same spot, the level with its wave bar and the boss with its timer, and
// gives both to info. The boss group starts hidden, so they don't overlap at the start.
void BuildLevelInfo(Object& levelInfo, LocProgressInfo* info) {
    Object* levelUI = At(&levelInfo, "LevelUI", {0, 0});
    auto* levelText = AddText(At(levelUI, "LevelText", {0, 0}), "", {300, 30}, 26);
    levelText->bold = true;
    AddImage(At(levelUI, "WaveBack", {30, 38}), "bar_back", {200, 14});
    // The fill has the same place and size as its back, so the back shows through wherever the
    // fill is not drawn. At 0 the bar looks empty.
    auto* wave = AddImage(At(levelUI, "WaveFill", {30, 38}), "bar_fill", {200, 14});
    wave->fillMethod = ui::FillMethod::horizontal;
    wave->fillAmount = 0;
    auto* difficulty = AddImage(At(levelUI, "Difficulty", {244, 28}), "difficulty_0", {34, 34});

    Object* bossBar = At(&levelInfo, "BossBar", {0, 0});
    bossBar->SetActive(false);
    auto* label = AddText(At(bossBar, "BossLabel", {0, 0}), "BOSS", {300, 30}, 26);
    label->bold = true;
    label->color = {255, 96, 80, 255};
    AddImage(At(bossBar, "BossTimerBack", {30, 38}), "bar_back", {200, 14});
    auto* timer = AddImage(At(bossBar, "BossTimer", {30, 38}), "boss_timer_fill", {200, 14});
    timer->fillMethod = ui::FillMethod::horizontal;
    auto* seconds = AddText(At(bossBar, "BossTime", {236, 32}), "", {60, 26}, 20);
    seconds->align = ui::Align::left;

    info->_wiveBar = wave;
    info->_levelText = levelText;
    info->_difficultyImg = difficulty;
    // The names are in rising order, so an index into the list equals the number in the name. The
    // image above starts on the first.
    info->_difficultySpr = {"difficulty_0", "difficulty_1", "difficulty_2", "difficulty_3", "difficulty_4"};
    info->_levelUI = levelUI;
    info->_bossBar = bossBar;
    info->_bossTimer = timer;
    info->_bossTimeText = seconds;
}

// The label is a child with the full size of the button, so its text is laid out over the whole
// button.
ui::Button* AddButton(Object* o, const std::string& sprite, const std::string& label, Vec2 size, int fontSize) {
    auto* b = o->AddComponent<ui::Button>();
    b->sprite = sprite;
    b->size = size;
    auto* t = AddText(At(o, "Label", {0, 0}), label, size, fontSize);
    t->bold = true;
    return b;
}

// Returns the manager and gives back through panelOut the panel, which starts hidden.
LostManager* BuildLostPanel(Object& view, Object*& panelOut) {
    // The manager listens from an object that stays active; the panel below it comes and goes.
    Object* defeat = At(&view, "Defeat", {0, 0});
    auto* manager = defeat->AddComponent<LostManager>();
    // Centred across the view: 40 + 460 + 40 = 540.
    Object* panel = At(defeat, "LostPanel", {40, 80});
    panel->SetActive(false);
    // Lets the back receive taps, so that they don't fall through the panel to what lies under it.
    AddImage(panel, "panel_back", {460, 360})->raycastTarget = true;
    auto* title = AddText(At(panel, "Title", {0, 18}), "DEFEAT", {460, 40}, 34);
    title->bold = true;
    title->color = {255, 110, 90, 255};
    AddText(At(panel, "Subtitle", {0, 58}), "Grow stronger and call the boss again", {460, 26}, 18);
    Object* rows = At(panel, "Hints", {20, 100});
    struct Hint {
        LostOfferObject::LostOfferType type;
        const char* name;
        const char* text;
    };
    // The order here is the order of the rows on the panel and of manager->_lostOffers.
    static constexpr Hint kHints[] = {
        {LostOfferObject::LostOfferType::summon, "Summon", "Summon stronger gear"},
        {LostOfferObject::LostOfferType::enhance, "Enhance", "Enhance your equipment"},
        {LostOfferObject::LostOfferType::sonPower, "Power", "Power up the hero"},
        {LostOfferObject::LostOfferType::blessing, "Blessing", "Take a blessing"},
    };
    float y = 0;
    for (const Hint& h : kHints) {
        Object* row = At(rows, h.name, {0, y});
        // The four rows start at 0, 60, 120 and 180. The last ends at 100 + 180 + 52 = 332, inside
        // the panel's 360; a fifth would not fit.
        y += 60;
        AddImage(row, "row_back", {420, 52});
        // The highlight is an object of its own over the plain back, so it can change without
        // touching the row.
        Object* highlight = At(row, "Highlight", {0, 0});
        auto* back = AddImage(highlight, "row_highlight", {420, 52});
        auto* text = AddText(At(row, "Text", {14, 12}), h.text, {280, 28}, 20);
        text->align = ui::Align::left;
        // Leaves 420 - 316 - 92 = 12 at the right, and 8 above and below within the row's 52.
        auto* go = AddButton(At(row, "Go", {316, 8}), "button_go", "GO", {92, 36}, 20);
        auto* offer = row->AddComponent<LostOfferObject>();
        offer->type = h.type;
        offer->_moveTo = go;
        offer->_activeBack = back;
        // Comes after the button and the highlight are assigned; keep it below them.
        offer->SetButton(false);
        manager->_lostOffers.push_back(offer);
    }
    // Must stay equal to the step of y above, or rows that are stacked again would land in other
    // places.
    manager->_rowSpacing = 60; // rows stack by their sibling position
    manager->_panel = panel;
    manager->_closeButton = AddButton(At(panel, "Close", {404, 8}), "button_close", "X", {44, 44}, 24);
    panelOut = panel;
    return manager;
}

} // namespace

// Builds the scenery of one location, hidden until it is chosen. The hero may be null here, as
// long as _hero is set before the mover needs it.
GroundMover* BuildGround(Object* grounds, const GroundLook& look, const BattleField& field, Player* hero) {
    Object* g = grounds->CreateChild("Ground_" + std::to_string(look._index));
    g->SetActive(false);
    const float top = field.groundTop;
    AddSprite(At(g, "Sky", {0, 0}), look.sky, {kViewWidth, top}, {0, 0});
    auto* mover = g->AddComponent<GroundMover>();
    // Two tiles of each band side by side; the first ground tile's width is the wrap length.
    Object* groundA = At(g, "GroundA", {kViewWidth / 2, top});
    // Tiles hang by their middle: A at 270 covers 0 to 540, and B at 810 covers 540 to 1080, so
    // they meet without a gap.
    Object* groundB = At(g, "GroundB", {kViewWidth * 1.5f, top});
    for (Object* tile : {groundA, groundB}) AddSprite(tile, look.ground, {kViewWidth, kViewHeight - top}, {0.5f, 0});
    Object* farA = At(g, "FarA", {kViewWidth / 2, top});
    Object* farB = At(g, "FarB", {kViewWidth * 1.5f, top});
    // With the pivot at the bottom the far band stands on the ground line, while the ground tiles
    // hang down from it.
    for (Object* tile : {farA, farB}) AddSprite(tile, look.far, {kViewWidth, 110}, {0.5f, 1});
    // The far band is drawn before the ground band.
    farA->SetSiblingIndex(1);
    // FarA has just taken index 1, so this gives Sky, FarA, FarB, GroundA, GroundB.
    farB->SetSiblingIndex(2);
    // The ground tiles must come first, since the wrap length is read from the first entry.
    mover->_groundsSprite = {groundA, groundB, farA, farB};
    // A look without a wind name gets no wind object, and the mover's list stays empty.
    if (!look.wind.empty()) {
        Object* wind = At(g, "Wind", {kViewWidth / 2, top + 40});
        wind->SetActive(false);
        AddSprite(wind, look.wind, {kViewWidth, 200}, {0.5f, 0.5f});
        auto* p = wind->AddComponent<ParticleEffect>();
        p->loop = true;
        p->duration = 0.4f;
        mover->_wind.push_back(p);
    }
    mover->_direction = field._direction.vec();
    mover->_diatance = field._diatance;
    mover->_hero = hero;
    return mover;
}

// Counts folders upwards from Level_0 and stops at the first one missing, so a gap hides
// everything after it: with 0, 1 and 3 present the result is 2. The count also stops at 1000.
int StandardLocationCount() {
    const engine::IAssets& assets = engine::Services::assets();
    int n = 0;
    while (n < 1000 && assets.HasFolder("Enemy/Level_" + std::to_string(n))) ++n;
    return n;
}

// Loads the prefabs and every enemy folder named here, so that broken data shows up as an error
// from this call and not in the middle of a battle. Each standard location needs at least one boss
// and one ordinary enemy.
void CheckBattleData() {
    BattlePrefabs::LoadAll();
    const int locations = StandardLocationCount();
    if (locations == 0) throw engine::AssetError("Enemy/Level_0: no standard location");
    std::vector<std::string> folders;
    for (int i = 0; i < locations; ++i) folders.push_back("Enemy/Level_" + std::to_string(i));
    for (int i = 0; i < locations; ++i) {
        const std::string& folder = folders[static_cast<size_t>(i)];
        bool boss = false, ordinary = false;
        // The conditional picks one of the two flags as the target of the assignment, so each
        // enemy marks the kind it belongs to.
        for (const EnemyData& e : EnemyBase::LoadFolder(folder)) (e._isBoss ? boss : ordinary) = true;
        if (!boss) throw engine::AssetError(folder + ": no boss (\"_isBoss\": true)");
        if (!ordinary) throw engine::AssetError(folder + ": no ordinary enemy");
    }
    // These folders are loaded only so that a failure shows; the result is dropped, and no boss or
    // ordinary enemy is demanded of them.
    for (const char* f : {"Enemy/BossRush", "Enemy/GoldRush", "Enemy/LairRaid/Level_0", "Enemy/LairRaid/Level_1",
                          "Enemy/LairRaid/Level_2"})
        EnemyBase::LoadFolder(f);
}

// Adds the battle's components to battleView and its children, and the level info to levelInfo.
// Moving a step can change which component was added first, or use a pointer before it is set.
BattleRefs BuildBattle(Object& battleView, Object& levelInfo) {
    const BattleField& field = BattlePrefabs::Field();
    const HeroLookData& heroLook = BattlePrefabs::Hero();
    const HandlerData& handler = BattlePrefabs::Handler();
    BattleRefs refs;

    // Input first, so every behaviour sees this frame's taps.
    refs.input = battleView.AddComponent<Controll>();

    // Holds the patterns for the pooled texts. Being inactive, it keeps them out of the battle.
    Object* templates = At(&battleView, "Templates", {0, 0});
    templates->SetActive(false);

    Object* world = At(&battleView, "World", {0, 0});
    refs.world = world;
    // The order of these children is the drawing order: grounds at the back, then hero, enemies
    // and projectiles, with the texts on top.
    Object* grounds = At(world, "Grounds", {0, 0});
    Object* heroObj = At(world, "Hero", heroLook.position.vec());
    Object* enemies = At(world, "Enemies", {0, 0});
    Object* shots = At(world, "Projectiles", {0, 0});
    Object* texts = At(world, "Texts", {0, 0});

    // The hero.
    AddSprite(heroObj, heroLook.sprite, heroLook.size.vec(), {0.5f, 1.0f});
    auto* heroAnim = heroObj->AddComponent<engine::SkeletonAnimation>(BattlePrefabs::Skeleton("hero", heroLook.tracks));
    // The hero's sprite stands on its position, so its top is at minus its height, and the bar
    // goes 12 above that. A hero 100 high has it at -112.
    BattlePrefabs::HealthBarObject(heroObj, heroLook.healthBarWidth, -heroLook.size.y - 12);

    // Grounds, one per location look; the spawner shows one at a time.
    std::vector<GroundMover*> movers;
    for (const GroundLook& look : BattlePrefabs::Grounds())
        movers.push_back(BuildGround(grounds, look, field, nullptr));

    // Overlays of the battle view.
    Object* fight = At(&battleView, "FightBoss", {kViewWidth / 2, 190});
    fight->SetActive(false);
    AddSprite(fight, "fight_boss_banner", {360, 120}, {0.5f, 0.5f});
    auto* fightAnim =
        fight->AddComponent<engine::SkeletonAnimation>(BattlePrefabs::Skeleton("fight_boss", {{"start", 1.2f}}));

    // Sits in the lower right corner: 408 + 116 = 524 leaves 16 at the side, and 470 + 40 = 510
    // leaves 10 below.
    Object* callBossObj = At(&battleView, "CallBoss", {kViewWidth - 132, kViewHeight - 50});
    callBossObj->SetActive(false);
    refs.callBoss = AddButton(callBossObj, "button_boss", "BOSS", {116, 40}, 22);

    // The component sits on an object that stays active, and only the Back child is hidden, as
    // with the defeat panel.
    Object* transition = At(&battleView, "Transition", {0, 0});
    auto* screen = transition->AddComponent<BetweenLevelScreen>();
    Object* back = At(transition, "Back", {0, 0});
    back->SetActive(false);
    screen->_back = AddImage(back, "transition_back", {kViewWidth, kViewHeight});
    // Starts from the screen's own start colour, so the back already has it when it is first
    // shown.
    screen->_back->color = screen->_startColor;
    screen->_picture =
        AddImage(At(back, "Picture", {kViewWidth / 2 - 90, kViewHeight / 2 - 90}), "transition_0", {180, 180});
    // Fills the list with transition_0 to transition_7; the picture above starts on the first of
    // them.
    for (int i = 0; i < 8; ++i) screen->_keys.push_back("transition_" + std::to_string(i));
    refs.transition = screen;

    LostManager* lost = BuildLostPanel(battleView, refs.lostPanel);
    refs.lostManager = lost;

    // Damage numbers: the enemies' in white (gold when critical), the hero's in red.
    refs.damageText = BuildTextPool(texts, templates, "DamageTexts", 24, engine::Color::White(), 22);
    TextGenerator* heroTexts = BuildTextPool(texts, templates, "HeroDamageTexts", 8, {255, 90, 80, 255}, 22);

    // The enemy pool and the wave driver.
    auto* base = enemies->AddComponent<EnemyBase>();
    // The same count that CheckBattleData goes through, so every level below it has been checked
    // if that ran first.
    base->_levelCount = StandardLocationCount();
    base->_container = enemies;
    base->_bulletParent = shots;
    base->_damageText = refs.damageText;
    base->_coinPositon = kCoinCounter;
    // Appends, so the order of the start positions in the data is kept.
    for (const PointData& p : handler.startPosition) base->_sHandler.startPosition.push_back(p.vec());
    base->_sHandler.endPosition = handler.endPosition.vec();
    base->_sHandler.longShotPosition = handler.longShotPosition.vec();
    base->_sHandler.speed = handler.speed;
    base->_sHandler.attackDelay = handler.attackDelay;
    base->_sHandler.bosslifeTime = handler.bosslifeTime;
    // This is the hero's object and not a point, so its position can be read at any moment.
    base->_sHandler.playerPositon = heroObj;
    refs.enemyBase = base;

    auto* spawner = battleView.AddComponent<EnemySpawner>();
    spawner->_base = base;
    spawner->_delayBetween = field._delayBetween;
    // The movers are in the order of BattlePrefabs::Grounds(), one for each look.
    spawner->_gMover = movers;
    spawner->_callBoss = refs.callBoss;
    spawner->_fightBossAnimation = fightAnim;
    spawner->_screen = screen;
    refs.spawner = spawner;
    refs.grounds = movers;

    auto* info = levelInfo.AddComponent<LocProgressInfo>();
    BuildLevelInfo(levelInfo, info);
    spawner->_locInfo = info;
    refs.locInfo = info;

    // The hero's behaviour after the driver and the timer, its projectiles after the hero.
    auto* player = heroObj->AddComponent<Player>();
    player->_animation = heroAnim;
    player->_sprite = heroObj->GetComponent<ui::Sprite>();
    // Relies on the HealthBarObject call above having made a child with this name.
    player->_healthBar = heroObj->Find("HealthBar")->GetComponent<HealthBar>();
    player->_enemyBase = base;
    player->_shotDelay = heroLook.shotDelay;
    player->_range = heroLook.range;
    player->_damageText = heroTexts;
    player->_lostManager = lost;
    // When no projectile has the name in the hero's data, _bullet is left as it was.
    if (const ProjectileData* arrow = BattlePrefabs::FindProjectile(heroLook.bullet))
        player->_bullet = BattlePrefabs::Projectile(*arrow, shots);
    // The grounds were built before the player existed and got a null hero; this completes them.
    for (GroundMover* m : movers) m->_hero = player;
    refs.player = player;

    refs.modes = battleView.AddComponent<GameModeManager>();
    ModeData standard;
    standard.gameMode = EnumData::GameMode::standart;
    // The standard mode lists the world and the level info, and not the overlays, which are
    // siblings of the world.
    standard.openObjects = {world, &levelInfo};
    refs.modes->_modes.push_back(standard);

    refs.camera = battleView.AddComponent<CameraManager>();
    // The camera works on the world object, so the overlays beside it, such as the defeat panel
    // and the boss button, are not its children and don't move with it.
    refs.camera->_camera = world;
    refs.stats = battleView.AddComponent<BattleStats>();
    refs.stats->_spawner = spawner;
    return refs;
}

// The component gets its own object under the managers, so it doesn't depend on the battle view
// being active.
GameAnalitic* AddAnalytics(Object& managers) {
    return managers.CreateChild("GameAnalitic")->AddComponent<GameAnalitic>();
}

// Built like the analytics, on a separate child, so either can be added without the other.
RewardAdService* AddPlacements(Object& managers) {
    return managers.CreateChild("RewardAdService")->AddComponent<RewardAdService>();
}

} // namespace scene
