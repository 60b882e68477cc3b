// The ghost event's battle page: the night's choice with the weapons, the field where the
// ghosts walk at the shrine, the power hit, the banner and the result, laid out the way an
// editor would.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/GameModeManager.h"
#include "battle/LocProgressInfo.h"
#include "core/GameData.h"
#include "engine/Animation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostBase.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostHero.h"
#include "ghostevent/GhostLevelManager.h"
#include "ghostevent/GhostLevelObject.h"
#include "ghostevent/GhostPowerHit.h"
#include "ghostevent/GhostWeaponManager.h"
#include "ghostevent/GhostWeaponObject.h"
#include "scene/BattleScene.h"
#include "scene/GhostEventPanels.h"
#include "scene/Layout.h"
#include "ui/DisabledTooltip.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using namespace ghostevent;
using Battle = ghostevent::GhostEventData;

constexpr Color kGold{255, 215, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGhostBlue{170, 220, 255, 255};

// A pair that Visit reads by name, so that BattleData can hold a position as a nested record in
// the catalog.
struct Point {
    float x = 0, y = 0;
    template <class V> void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

// The tuning record of the battle. Visit ties each field to the name it has in the catalog, so
// renaming a string here means renaming it in the data too. Distances are in field units, which
// the spawner turns into canvas units with _pixelsPerUnit.
struct BattleData {
    int32_t _ghostHealth = 0;
    float _minDistance = 0, _maxDistance = 0, _attackDistance = 0, _spawnDelay = 0;
    Point _basePosition;
    float _pixelsPerUnit = 0;
    std::vector<engine::SkeletonData> skeletons;
    template <class V> void Visit(V& v) {
        v("_ghostHealth", _ghostHealth);
        v("_minDistance", _minDistance);
        v("_maxDistance", _maxDistance);
        v("_attackDistance", _attackDistance);
        v("_spawnDelay", _spawnDelay);
        v("_basePosition", _basePosition);
        v("_pixelsPerUnit", _pixelsPerUnit);
        v("skeletons", skeletons);
    }
    // A linear search by name where the first match wins. The result is a fresh shared copy, not a
    // pointer into this record, so it outlives the local BattleData. Two calls with one name give
    // two copies, so whoever wants to share a skeleton asks once and passes the pointer on.
    std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& name) const {
        for (const engine::SkeletonData& s : skeletons)
            if (s.name == name) return std::make_shared<engine::SkeletonData>(s);
        throw engine::AssetError("Events/Ghost/Battle: skeletons: no \"" + name + "\"");
    }
};

[[noreturn]] void Broken(const std::string& where) { throw engine::AssetError(where); }

// Reads the one battle record and refuses it at the first rule it breaks, naming the field in the
// error. It returns a copy, because d refers into a list that ends with this function.
BattleData LoadBattle() {
    const auto list = engine::LoadCatalog<BattleData>(engine::Services::assets(), "Events/Ghost/Battle");
    // Checked before front(), which needs a list that is not empty.
    if (list.size() != 1) Broken("Events/Ghost/Battle: one battle expected");
    const BattleData& d = list.front();
    const std::string at = "Events/Ghost/Battle: ";
    if (d._ghostHealth < 1) Broken(at + "_ghostHealth: at least 1");
    // The comparisons are written negated so that a NaN fails them as well. Equal bounds pass: 3
    // and 3 put no spread between the nearest and the farthest distance.
    if (!(d._minDistance > 0) || !(d._maxDistance >= d._minDistance))
        Broken(at + "_minDistance, _maxDistance: 0 < min <= max");
    // The attack distance stays strictly under the nearest one. With _minDistance at 2, an attack
    // distance of 1.9 passes and 2 is refused.
    if (!(d._attackDistance >= 0) || !(d._attackDistance < d._minDistance))
        Broken(at + "_attackDistance: from 0 to below _minDistance");
    if (!(d._spawnDelay > 0)) Broken(at + "_spawnDelay: above 0");
    if (!(d._pixelsPerUnit > 0)) Broken(at + "_pixelsPerUnit: above 0");
    // The returned skeletons are dropped; the calls are made for their throw. A missing name is
    // reported here, before the battle page gets its first component. A skeleton newly used by the
    // page belongs in this list too.
    for (const char* name : {"ghost", "ghost_hero", "ghost_banner", "ghost_power", "ghost_puff"}) d.Skeleton(name);
    return d;
}

// Reads the ghost kinds and checks each one. Their order matters: the result panel makes one icon
// and one kill counter per kind, in this same order.
std::vector<GhostEnemySpawner::GhostKind> LoadGhosts() {
    auto list =
        engine::LoadIndexedCatalog<GhostEnemySpawner::GhostKind>(engine::Services::assets(), "Events/Ghost/Ghosts");
    if (list.size() != Battle::kGhostKinds) Broken("Events/Ghost/Ghosts: four ghost kinds expected");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "Events/Ghost/Ghosts: [" + std::to_string(i) + "].";
        if (list[i]._health < 1) Broken(at + "_health: at least 1");
        if (list[i]._score < 1) Broken(at + "_score: at least 1");
        if (list[i].sprite.empty()) Broken(at + "sprite: empty");
    }
    return list;
}

// Reads the weapons and checks that each bonus kind occurs at least once. Several weapons of one
// kind are accepted, and the choice panel makes a button for every entry.
std::vector<GhostWeaponObject::WeaponData> LoadWeapons() {
    auto list =
        engine::LoadIndexedCatalog<GhostWeaponObject::WeaponData>(engine::Services::assets(), "Events/Ghost/Weapons");
    bool seen[3] = {false, false, false};
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "Events/Ghost/Weapons: [" + std::to_string(i) + "].";
        const int t = static_cast<int>(list[i]._type);
        // This has to come before seen[t] below, since t is used as an index into three flags.
        if (t < 0 || t > 2) Broken(at + "_type: radius, energy or killPoint");
        // Zero and NaN fail the first half and 10 itself passes the second, so 0.5 and 10 are
        // accepted while 0 and 10.5 are not.
        if (!(list[i]._value > 0) || list[i]._value > 10) Broken(at + "_value: above 0, at most 10");
        if (list[i].icon.empty()) Broken(at + "icon: empty");
        seen[t] = true;
    }
    // An empty list is refused here as well, since none of its flags was set. The choice panel can
    // therefore count on at least three weapons when it splits its row.
    if (!seen[0] || !seen[1] || !seen[2]) Broken("Events/Ghost/Weapons: one weapon of each bonus kind");
    return list;
}

// Builds a bar from a back and a fill set in by 2 on each side, so a 34 high rect gives a 30 high
// fill. Only the fill is returned, as its fillAmount is what changes later; it starts empty.
Image* Bar(Object& parent, const std::string& name, Rect r) {
    Layout::AddImage(parent, name + "Back", r, "bar_back");
    Image* fill = Layout::AddImage(parent, name, Layout(r).Inset(2).rect(), "bar_fill");
    fill->fillMethod = engine::ui::FillMethod::horizontal;
    fill->fillAmount = 0;
    return fill;
}

// For sprites that are moved about at run time. The pivot in the middle makes the object's
// position the sprite's centre, and with raycastTarget off a press on it goes on to the field,
// where the taps are handled.
Image* Centred(Object& parent, const std::string& name, Vec2 size, const std::string& sprite) {
    Object* o = parent.CreateChild(name);
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->size = size;
    img->pivot = {0.5f, 0.5f};
    img->raycastTarget = false;
    return img;
}

engine::SkeletonAnimation* Animated(Object& o, std::shared_ptr<const engine::SkeletonData> skeleton) {
    auto* a = o.AddComponent<engine::SkeletonAnimation>(std::move(skeleton));
    a->unscaledTime = true; // the event battle runs on real time
    return a;
}

// Five stars in a row, the first always lit.
std::array<Object*, GhostFinishManager::kStarImages> Stars(Object& parent, const std::string& name, Rect r) {
    // Holds only the lit stars, which the finish manager switches on and off. The dark slots are
    // not handed out.
    std::array<Object*, GhostFinishManager::kStarImages> stars{};
    // Five cells with gaps of 4 between them take up 16 in gaps, which is where the + 16 in the
    // callers' widths comes from: 5 * 52 + 16 = 276 gives square cells of 52.
    const auto cells = Layout(r).Row(GhostFinishManager::kStarImages, 4);
    for (size_t i = 0; i < stars.size(); ++i) {
        // The dark star is laid down first and stays, so that a hidden star still shows its place
        // in the row.
        Layout::AddImage(parent, name + "Slot" + std::to_string(i), cells[i], "star", {70, 70, 90, 255});
        stars[i] = Layout::AddImage(parent, name + std::to_string(i), cells[i], "star")->object();
    }
    return stars;
}

// A ghost of `kind`: its body, its health bar over it and the puff it leaves.
GhostEnemy* MakeGhost(Object& field, const GhostEnemySpawner::GhostKind& kind,
                      const std::shared_ptr<const engine::SkeletonData>& skeleton,
                      const std::shared_ptr<const engine::SkeletonData>& puffSkeleton) {
    // The parts become children of one object, so they move together when the spawner or the ghost
    // moves it.
    Object* o = field.CreateChild("Ghost");
    auto* ghost = o->AddComponent<GhostEnemy>();
    ghost->_animation = Animated(*o, skeleton);
    ghost->_body = Centred(*o, "Body", {60, 60}, kind.sprite);
    Image* back = Centred(*o, "HealthBarBack", {46, 7}, "bar_back");
    // Negative y is upwards. The body is 60 high and ends 30 above the centre; a back of 7 centred
    // at -38 ends at -34.5, which leaves 4.5 between the two.
    back->object()->localPosition = {0, -38};
    // Smaller than the back by 2 each way, which leaves a rim of 1 around it at the same position.
    ghost->_healthBar = Centred(*o, "HealthBar", {44, 5}, "bar_fill");
    ghost->_healthBar->object()->localPosition = {0, -38};
    ghost->_healthBar->fillMethod = engine::ui::FillMethod::horizontal;
    ghost->_healthBar->color = {150, 230, 255, 255};
    Image* puff = Centred(*o, "Puff", {64, 64}, "ghost_puff");
    Animated(*puff->object(), puffSkeleton);
    // The puff is part of the ghost from the start but hidden, so showing it needs no new object.
    puff->object()->SetActive(false);
    ghost->_explosion = puff->object();
    return ghost;
}

// Fills the panel from the top with the nights, the record line and the weapons, and from the
// bottom with the start button and the hint. The components it makes are handed to the level and
// weapon managers, the buttons to refs. The panel is left active, so it is what the page shows
// first.
void BuildChoice(Object& page, Rect area, GhostLevelManager& levels, GhostWeaponManager& weapons,
                 const std::vector<GhostWeaponObject::WeaponData>& weaponData, GhostBattleRefs& refs) {
    Object* panel = Layout::AddObject(page, "Choice", area);
    refs.choicePanel = panel;
    levels._choicePanel = panel;
    // Takes the presses that miss the buttons; without it they would reach the field and the foot
    // underneath.
    Layout::AddImage(*panel, "Back", area, "popup_back", {36, 40, 70, 245})->raycastTarget = true;
    Layout lay(Layout(area).Inset(16, 12, 16, 14));
    Layout::AddText(*panel, "Title", lay.TakeTop(34, 6), "CHOOSE A NIGHT", 26, Align::center, kGhostBlue)->bold = true;
    // Room for three rows of 66 and two gaps of 8, 214 in all. A fourth row of nights would run
    // into the record line below.
    const Rect grid = lay.TakeTop(3 * 66 + 2 * 8, 10);
    const auto cells = Layout(grid).Grid(3, Battle::kLevels, 66, 10, 8);
    for (int i = 0; i < Battle::kLevels; ++i) {
        const Rect c = cells[static_cast<size_t>(i)];
        Button* b = Layout::AddButton(*panel, "GhostLevel" + std::to_string(i + 1), c, "button_blue");
        Object& o = *b->object();
        // Rects of children are in canvas coordinates, not relative to the button, so each one
        // starts from c.x and c.y.
        Layout::AddText(o, "Day", {c.x, c.y + 4, c.w, 18}, "DAY", 14, Align::center, kPale);
        auto* level = o.AddComponent<GhostLevelObject>();
        level->_button = b;
        level->_levelText = Layout::AddText(o, "Number", {c.x, c.y + 20, c.w, 40}, "", 28, Align::center);
        level->_levelText->bold = true;
        level->_lock =
            Layout::AddImage(o, "Lock", Layout(c).Place({26, 26}, Layout::kTopRight, {-4, 4}), "icon_lock")->object();
        // A locked night says when it opens.
        o.AddComponent<DisabledTooltip>()->reason = [i] {
            // Read when the tooltip asks, so it follows the saved progress. With level at 2, the
            // button for DAY 5 (i = 4) answers "Win DAY 4 first", while DAY 3 (i = 2) has no
            // earlier night missing and answers with its opening day. The clamp keeps a finished
            // run, where level may be past the end, on the last night.
            const int won = std::clamp(GameData::gEData()->level, 0, Battle::kLevels - 1);
            return i > won ? "Win DAY " + std::to_string(i) + " first" : "Opens on day " + std::to_string(i + 1);
        };
        // Both lists are filled in night order, so one index means the same night in the manager
        // and in refs.
        levels._levels.push_back(level);
        refs.levelButtons.push_back(b);
    }
    const Rect best = lay.TakeTop(30, 8);
    // The day text is aligned right in the wider column and the record left in the other, so the
    // two meet at the border and read as one line.
    levels._dayText = Layout::AddText(*panel, "DayText", Layout(best).Row({3, 2})[0], "", 22, Align::right, kPale);
    levels._recordText =
        Layout::AddText(*panel, "RecordText", Layout(best).Row({3, 2})[1], "0", 22, Align::left, kGold);
    levels._recordText->bold = true;

    Layout::AddText(*panel, "WeaponsTitle", lay.TakeTop(26, 4), "EVENT WEAPON", 18, Align::left, kGhostBlue)->bold =
        true;
    const auto wcells = Layout(lay.TakeTop(150, 10)).Row(static_cast<int>(weaponData.size()), 8);
    for (size_t i = 0; i < weaponData.size(); ++i) {
        const GhostWeaponObject::WeaponData& d = weaponData[i];
        const Rect c = wcells[i];
        Button* b = Layout::AddButton(*panel, "GhostWeapon" + std::to_string(i + 1), c, "button_purple");
        Object& o = *b->object();
        auto* w = o.AddComponent<GhostWeaponObject>();
        // The weapon is known by the index in its data, while the object's name counts from 1.
        w->_index = d._index;
        w->_type = d._type;
        w->_value = d._value;
        w->_icon = d.icon;
        w->_button = b;
        Layout::AddImage(o, "Icon", Layout(c).Place({50, 50}, Layout::kTop, {0, 6}), d.icon);
        Text* name = Layout::AddText(o, "Name", {c.x + 4, c.y + 58, c.w - 8, 20}, d.name, 15, Align::center, kGold);
        name->bold = true;
        // Starts 80 down and is c.h - 84 high, so in a cell of 150 it gets 66 and ends 4 above the
        // edge. Longer descriptions wrap within that space.
        Text* desc = Layout::AddText(o, "Description", {c.x + 4, c.y + 80, c.w - 8, c.h - 84}, d.description, 13,
                                     Align::center, kPale);
        desc->wrap = true;
        w->_equippedMark =
            Layout::AddImage(o, "Equipped", Layout(c).Place({28, 28}, Layout::kTopRight, {-4, 4}), "icon_check")
                ->object();
        weapons._weapons.push_back(w);
        refs.weaponButtons.push_back(b);
    }
    // Taken from the bottom before the hint, so the button is the lowest and the hint sits right
    // above it. Swapping the two statements swaps their places.
    refs.start =
        Layout::AddButton(*panel, "GhostStart", lay.TakeBottom(62, 6), "button_green", "DEFEND THE SHRINE", 24);
    levels._hintText = Layout::AddText(*panel, "GhostHint", lay.TakeBottom(24, 4), "", 16, Align::center, kPale);
}

// Builds the end card over the field and gives its texts and stars to the finish manager, which
// fills them in. It stays hidden until it is wanted.
void BuildResult(Object& page, Rect area, GhostFinishManager& finish,
                 const std::vector<GhostEnemySpawner::GhostKind>& ghosts, GhostBattleRefs& refs) {
    const Rect r = Layout(area).Inset(20, 30, 20, 30).rect();
    Object* panel = Layout::AddObject(page, "Result", r);
    refs.resultPanel = panel;
    finish._resultPanel = panel;
    Layout::AddImage(*panel, "Back", r, "popup_back")->raycastTarget = true;
    // The height is nearly used up. A field of 500 leaves 440 after the outer inset and 408 after
    // this one; the rows from the title to the kill counts take 48 + 68 + 108 + 38 + 88 = 350 and
    // the buttons 56, in all 406. Another row needs a smaller one elsewhere.
    Layout lay(Layout(r).Inset(20, 16, 20, 16));
    finish._resultTitle = Layout::AddText(*panel, "Title", lay.TakeTop(40, 8), "", 26, Align::center, kGold);
    finish._resultTitle->bold = true;
    finish._resultStars = Stars(*panel, "Star", Layout(lay.TakeTop(56, 12)).Place({5 * 52 + 16, 52}, Layout::kCenter));
    // Each call takes the next 36 from the top, so the order of the calls is the order on the
    // card. Only the value's text is returned; the label never changes.
    auto line = [&](const char* name, const char* label) {
        const auto cols = Layout(lay.TakeTop(32, 4)).Row({3, 2});
        Layout::AddText(*panel, std::string(name) + "Label", cols[0], label, 20, Align::left, kPale);
        Text* t = Layout::AddText(*panel, name, cols[1], "0", 22, Align::right, kGold);
        t->bold = true;
        return t;
    };
    finish._resultScore = line("Score", "KILL SCORE");
    finish._resultHealth = line("Health", "SHRINE HEALTH LEFT");
    finish._resultTotal = line("Total", "TOTAL (KILLS + 10 PER HEALTH)");
    finish._recordText = Layout::AddText(*panel, "Record", lay.TakeTop(30, 8), "", 20, Align::center, kGhostBlue);
    const auto kinds = Layout(lay.TakeTop(80, 8)).Row(static_cast<int>(ghosts.size()), 6);
    for (size_t k = 0; k < ghosts.size(); ++k) {
        // The icon takes 48 at the top of the cell and the count 26 at the bottom, which leaves 6
        // between them in a cell of 80.
        Layout::AddImage(*panel, "KillIcon" + std::to_string(k), Layout(kinds[k]).Place({48, 48}, Layout::kTop),
                         ghosts[k].sprite);
        // Pushed in the order of the catalog, so a ghost's kind is also the index of its counter.
        finish._killTexts.push_back(Layout::AddText(*panel, "Kills" + std::to_string(k),
                                                    Layout(kinds[k]).Place({kinds[k].w, 26}, Layout::kBottom), "X0", 20,
                                                    Align::center));
    }
    const auto buttons = Layout(lay.TakeBottom(56)).Row(2, 12);
    refs.again = Layout::AddButton(*panel, "GhostAgain", buttons[0], "button_green", "PLAY AGAIN", 20);
    refs.toLevels = Layout::AddButton(*panel, "GhostLevels", buttons[1], "button_blue", "NIGHTS", 20);
    panel->SetActive(false);
}
} // namespace

// Builds the whole battle page on the given page object and wires it up. The hub gets pointers to
// the parts and the parts get one back through _manager, so they reach each other through the hub.
// All links are set before the Init calls at the end.
GhostBattleRefs BuildGhostBattle(const GhostEventPage& page, GhostEventManager& hub, BattleRefs& battle) {
    // The three catalogs are read before anything is added to the page, so bad data throws while
    // the page is still untouched.
    const BattleData bd = LoadBattle();
    const auto ghosts = LoadGhosts();
    const auto weaponData = LoadWeapons();
    GhostBattleRefs refs;
    Object& p = *page.page;
    const Rect area = page.contentRect;
    Layout lay(area);

    auto* data = p.AddComponent<Battle>();
    data->_ghostHealth = bd._ghostHealth;
    auto* levels = p.AddComponent<GhostLevelManager>();
    auto* finish = p.AddComponent<GhostFinishManager>();
    auto* weapons = p.AddComponent<GhostWeaponManager>();
    hub._data = data;
    hub._lManager = levels;
    hub._fManager = finish;
    hub._weaponCount = static_cast<int>(weaponData.size());
    levels->_manager = &hub;
    finish->_manager = &hub;
    weapons->_manager = &hub;
    // May be null, which the mode's registration further down allows for.
    levels->_modes = battle.modes;
    refs.data = data;
    refs.levels = levels;
    refs.finish = finish;
    refs.weapons = weapons;

    // The head: the level, the countdown, the score, the stars and the shrine's health.
    const auto head1 = Layout(lay.TakeTop(30, 4)).Row({2, 3});
    levels->_levelText = Layout::AddText(p, "LevelText", head1[0], "LEVEL 1", 22, Align::left, kGhostBlue);
    levels->_levelText->bold = true;
    finish->_timeText = Layout::AddText(p, "Countdown", head1[1], "COUNTDOWN: 01:00", 22, Align::right, kGold);
    const auto head2 = Layout(lay.TakeTop(34, 6)).Row({2, 3, 3}, 8);
    Layout::AddImage(p, "ScoreIcon", Layout(head2[0]).Place({26, 26}, Layout::kLeft), "ghost_wisp");
    finish->_scoreText = Layout::AddText(p, "Score", Layout(head2[0]).Inset(30, 0, 0, 0).rect(), "0", 22, Align::left);
    finish->_currentStars = Stars(p, "RunStar", Layout(head2[1]).Place({5 * 28 + 16, 28}, Layout::kCenter));
    auto* base = p.AddComponent<GhostBase>();
    base->_manager = &hub;
    base->_healthBar = Bar(p, "ShrineHealth", head2[2]);
    base->_healthText = Layout::AddText(p, "ShrineHealthText", head2[2], "", 16);
    hub._gBase = base;
    refs.base = base;

    // The field: the shrine at its centre, the ghosts around it, the hero where it struck.
    const Rect fieldRect = lay.TakeTop(area.w, 8);
    refs.field = Layout::AddImage(p, "GhostField", fieldRect, "ghost_field");
    // Needed for the onPointerDown handler below; the sprites laid on the field let presses
    // through to it.
    refs.field->raycastTarget = true;
    Object& field = *refs.field->object();
    auto* spawner = field.AddComponent<GhostEnemySpawner>();
    spawner->_manager = &hub;
    spawner->_enemies = ghosts;
    spawner->_minDistance = bd._minDistance;
    spawner->_maxDistance = bd._maxDistance;
    spawner->_attackDistance = bd._attackDistance;
    spawner->_spawnDelay = bd._spawnDelay;
    spawner->_basePosition = {bd._basePosition.x, bd._basePosition.y};
    spawner->_pixelsPerUnit = bd._pixelsPerUnit;
    // The base position, the scale and the centre are set before the first ToCanvas call, which
    // places the shrine just below.
    spawner->_fieldCentre = fieldRect.center();
    hub._spawner = spawner;
    refs.spawner = spawner;
    Image* shrine = Centred(field, "Shrine", {90, 110}, "ghost_shrine");
    shrine->object()->SetPosition(spawner->ToCanvas(spawner->_basePosition));
    // Ghosts get a parent of their own, made after the shrine and before the hero. However many
    // are spawned, they keep that place among the field's children.
    Object* ghostsLayer = field.CreateChild("Ghosts");
    spawner->_field = ghostsLayer;
    // Fetched once and captured by value in the prefab, so all ghosts share one copy and the
    // prefab still works after bd is gone.
    const auto ghostSkeleton = bd.Skeleton("ghost");
    const auto puffSkeleton = bd.Skeleton("ghost_puff");
    spawner->_prefab = [ghostSkeleton, puffSkeleton](Object& parent, const GhostEnemySpawner::GhostKind& kind) {
        return MakeGhost(parent, kind, ghostSkeleton, puffSkeleton);
    };
    Object* heroObj = field.CreateChild("GhostHero");
    // A fixed start in field units. It does not follow _basePosition, so moving the shrine in the
    // data leaves the hero here.
    heroObj->SetPosition(spawner->ToCanvas({-0.6f, -0.6f}));
    auto* hero = heroObj->AddComponent<GhostHero>();
    hero->_manager = &hub;
    hero->_animation = Animated(*heroObj, bd.Skeleton("ghost_hero"));
    hero->_body = Centred(*heroObj, "Body", {64, 64}, "ghost_hero");
    Image* touch = Centred(field, "TouchEffect", {60, 60}, "ghost_touch");
    Animated(*touch->object(), bd.Skeleton("ghost_puff"));
    touch->object()->SetPosition(fieldRect.center());
    touch->object()->SetActive(false);
    hero->_touchEffect = touch->object();
    hub._hero = hero;
    refs.hero = hero;
    GhostHero* heroPtr = hero;
    // The hero is a child of the field whose event holds this handler, so the plain pointer lasts
    // as long as the field does.
    refs.field->onPointerDown += [heroPtr](Vec2 at) { heroPtr->Tap(at); };

    // The power hit's preview and strike over the field.
    auto* power = p.AddComponent<GhostPowerHit>();
    power->_manager = &hub;
    Image* preview = Layout::AddImage(p, "PowerPreview", fieldRect, "ghost_power_preview");
    preview->raycastTarget = false;
    power->_preview = preview->object();
    // The preview and the strike each have an animation of their own, made from the same named
    // skeleton.
    power->_previewAnimation = Animated(*preview->object(), bd.Skeleton("ghost_power"));
    preview->object()->SetActive(false);
    Image* strike = Layout::AddImage(p, "PowerStrike", fieldRect, "ghost_power_strike");
    strike->raycastTarget = false;
    power->_strikeAnimation = Animated(*strike->object(), bd.Skeleton("ghost_power"));
    power->_strike = strike->object();
    Object* strikeObj = strike->object();
    // The strike hides itself when its animation completes, so whoever shows it need not hide it
    // again. The preview has no such handler and stays until it is switched off.
    power->_strikeAnimation->onComplete += [strikeObj](const std::string&) { strikeObj->SetActive(false); };
    strikeObj->SetActive(false);
    hub._powerHit = power;
    refs.power = power;

    // The banner over the field.
    Object* banner = Layout::AddObject(p, "Banner", Layout(fieldRect).Place({fieldRect.w, 90}, Layout::kCenter));
    // The banner's own rect again, since its children are placed in canvas coordinates. In a field
    // of 500 the band of 90 begins 205 below the field's top.
    const Rect br = Layout(fieldRect).Place({fieldRect.w, 90}, Layout::kCenter);
    Layout::AddImage(*banner, "Back", br, "pill", {20, 24, 50, 220});
    // This face and the next fill the same rect and would print over each other if both were shown
    // with the banner.
    levels->_bannerStart =
        Layout::AddText(*banner, "StartFace", br, "THE GHOSTS ARE COMING!", 30, Align::center, kGhostBlue)->object();
    levels->_bannerEnd =
        Layout::AddText(*banner, "EndFace", br, "DAWN BREAKS: THE NIGHT IS OVER", 26, Align::center, kGold)->object();
    levels->_banner = banner;
    levels->_bannerAnimation = Animated(*banner, bd.Skeleton("ghost_banner"));
    banner->SetActive(false);

    // The foot: the power hit with its charge, the equipped weapon, leaving the level.
    const Rect foot = lay.TakeTop(70, 6);
    Layout fl(foot);
    // The power button takes 220 and a gap of 12 at the left, and leaving takes 130 at the right.
    // Of 500 that leaves 138, in which the weapon's icon is centred; it is placed last for that
    // reason.
    const Rect powerRect = fl.TakeLeft(220, 12);
    // The caption is empty because the label is a text of its own in the upper part, with the
    // charge bar below it.
    refs.powerButton = Layout::AddButton(p, "GhostPowerHit", powerRect, "button_gold", "", 20);
    Object& pb = *refs.powerButton->object();
    power->_button = refs.powerButton;
    // A negative inset grows the rect: 220 by 70 becomes 232 by 82, so the glow shows 6 beyond
    // each edge.
    power->_glow = Layout::AddImage(pb, "Glow", Layout(powerRect).Inset(-6).rect(), "activate_blessing")->object();
    // Moved to the front of the children so that it lies behind the label and the bar.
    power->_glow->SetSiblingIndex(0);
    Layout::AddText(pb, "Label", {powerRect.x, powerRect.y + 6, powerRect.w, 30}, "POWER HIT", 22)->bold = true;
    power->_bar = Bar(pb, "Charge", Layout(powerRect).Inset(16, 42, 16, 10).rect());
    pb.AddComponent<DisabledTooltip>()->reason = [] { return std::string("Kills charge the power hit"); };
    refs.leave = Layout::AddButton(p, "GhostLeave", fl.TakeRight(130), "button_red", "LEAVE", 22);
    weapons->_currentIcon = Layout::AddImage(p, "CurrentWeapon", fl.Place({56, 56}, Layout::kCenter), "");

    // Over the field and the foot while no level runs: the choice; at the end: the result.
    const Rect below{area.x, fieldRect.y, area.w, area.y + area.h - fieldRect.y};
    // Built after the field, the banner and the foot, so that the choice lies over them, and the
    // result over the choice.
    BuildChoice(p, below, *levels, *weapons, weaponData, refs);
    BuildResult(p, fieldRect, *finish, ghosts, refs);

    // Starting and playing again share StartLevel, and the two ways back share Close, so neither
    // pair can drift apart.
    refs.start->onClick += [levels] { levels->StartLevel(); };
    refs.again->onClick += [levels] { levels->StartLevel(); };
    refs.toLevels->onClick += [levels] { levels->Close(); };
    refs.leave->onClick += [levels] { levels->Close(); };

    // The event battle is a mode of the battle scene: the main fight waits, its wave kept.
    if (battle.modes) {
        ModeData mode;
        mode.gameMode = EnumData::GameMode::ghostEvent;
        // The world and the location info are each optional; a missing one is left out of the mode
        // instead of being added as null.
        if (battle.world) mode.openObjects.push_back(battle.world);
        if (battle.locInfo) mode.hideObjects.push_back(battle.locInfo->object());
        battle.modes->_modes.push_back(std::move(mode));
    }
    // From here on every field is wired. The level manager is not started here: BuildGhostEvent
    // calls its Init after this function returns.
    hero->Init();
    power->Init();
    // The saved weapon is held to the authored list before the weapons look it up.
    hub.Init();
    weapons->Init();
    return refs;
}

} // namespace scene
