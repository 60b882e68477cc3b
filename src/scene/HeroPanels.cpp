// The Heroes tab and the level-up pop-up, laid out the way an editor would, and the hero's
// companion and skill place in battle.
#include "scene/HeroPanels.h"

#include <set>
#include <string>

#include "battle/BattlePrefabs.h"
#include "battle/IBullet.h"
#include "battle/Player.h"
#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "heroes/EnhanceHero.h"
#include "heroes/HeroCompanion.h"
#include "heroes/HeroIUIItem.h"
#include "heroes/HeroInfo.h"
#include "heroes/HeroLevelUpPresentation.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSkillActivator.h"
#include "heroes/HeroesBase.h"
#include "heroes/PerkObject.h"
#include "scene/BattleScene.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "skills/SkillObjects.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"
#include "ui/TooltipActivator.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kTitle{255, 226, 140, 255};
// With the figure 46 by 56 and its pivot at the bottom centre, these feet put it over x 33 to 79
// and y 378 to 434.
constexpr engine::Vec2 kCompanionFeet{56, 434}; // battle-view pixels, behind the hero
constexpr engine::Vec2 kCompanionSize{46, 56};

// Hangs a hidden dot on the top right corner of `at`. The dot is 22 square and starts 18 left of
// the right edge and 6 above the top, so it sticks out 4 to the right and 6 upwards.
Object* Badge(Object& parent, Rect at, NotificationItem* tabBadge) {
    Object* dot = Layout::AddImage(parent, "Badge", {at.x + at.w - 18, at.y - 6, 22, 22}, "badge")->object();
    auto* n = dot->AddComponent<NotificationItem>();
    // Ties this dot to the tab's own. A null `tabBadge` is allowed and leaves the dot without a
    // parent.
    if (tabBadge) n->_perentNotificaions.push_back(tabBadge);
    dot->SetActive(false);
    return dot;
}

// The hero list: one entry per hero of the catalogue, side by side.
void BuildList(HeroRefs& refs, Object& content, Rect row) {
    const auto& heroes = HeroesBase::forIndex();
    // One cell per catalogue entry. `i` steps together with the loop below, so a hero skipped
    // there would have to be left out of this count too.
    const auto cells = Layout(row).Row(static_cast<int>(heroes.size()), 5);
    size_t i = 0;
    for (const auto& [index, hero] : heroes) {
        const Rect r = cells[i++];
        Button* b = Layout::AddButton(content, "Hero_" + std::to_string(index), r, "res_node");
        // The button is the parent of the parts below, yet their rectangles are in the same
        // coordinates as `r`, not relative to the button. That is why r.x and r.y return in each
        // one.
        Object& o = *b->object();
        auto* item = o.AddComponent<HeroIUIItem>();
        item->_hero = hero;
        item->_manager = refs.manager;
        item->_button = b;
        // 3 larger than the cell on each side and added before the back, which is drawn over it,
        // so a selected hero shows a rim of 3 around its tile.
        item->_selected = Layout::AddImage(o, "Select", {r.x - 3, r.y - 3, r.w + 6, r.h + 6}, "node_frame")->object();
        item->_rarity = Layout::AddImage(o, "Back", r, "");
        item->_icon = Layout::AddImage(o, "Icon", Layout(r).Place({44, 44}, Layout::kTop, {0, 3}), "");
        item->_name = Layout::AddText(o, "Name", {r.x, r.y + r.h - 18, r.w, 16}, "", 13);
        item->_name->bold = true;
        item->_level = Layout::AddText(o, "Level", {r.x + 3, r.y + 2, r.w - 6, 14}, "", 12, Align::left, kGold);
        item->_lock =
            Layout::AddImage(o, "Lock", Layout(r).Place({24, 24}, Layout::kTopRight, {-2, 2}), "icon_lock")->object();
        item->_equipped =
            Layout::AddImage(o, "Active", Layout(r).Place({18, 18}, Layout::kTopLeft, {2, 18}), "icon_check")->object();
        // The same entry goes to the caller and to the manager, both in catalogue order.
        refs.items.push_back(item);
        refs.manager->_items.push_back(item);
    }
}

// The shown hero: figure, companion, name, description and the equip or obtain button.
void BuildShown(HeroRefs& refs, Object& content, Rect row, NotificationItem* tabBadge) {
    HeroManager& m = *refs.manager;
    Layout lay(row);
    // Each Take cuts its piece and the gap after it off `lay`, so the order sets the layout. The
    // figure uses 60 + 6 and the button column 126 + 6, which leaves the row's width less 198 for
    // the name and description.
    const Rect figure = lay.TakeLeft(60, 6);
    m._rarityImage = Layout::AddImage(content, "PreviewBack", figure, "");
    m._preview = Layout::AddImage(content, "Preview", Layout(figure).Inset(4).rect(), "");
    m._companionPreview =
        Layout::AddImage(content, "CompanionPreview", Layout(figure).Place({26, 30}, Layout::kBottomRight), "");
    Layout buttons(lay.TakeRight(126, 6));
    // Equip and obtain get this one rectangle, so only one of them can be shown at a time. The
    // manager is handed both further down. Of the row's 62 in height they use 28 + 4, which leaves
    // 30 for the enhance button.
    const Rect top = buttons.TakeTop(28, 4);
    refs.equip = Layout::AddButton(content, "HeroEquip", top, "button_blue", "EQUIP", 18);
    refs.obtain = Layout::AddButton(content, "HeroObtain", top, "button_gold", "OBTAIN", 18);
    refs.enhanceButton = Layout::AddButton(content, "HeroEnhance", buttons.rect(), "button_green", "", 16);
    // Needs `refs.enhance`, so the components must exist before this builder runs.
    refs.enhance->_enhanceButton = refs.enhanceButton;
    Object& eb = *refs.enhanceButton->object();
    // The button's own parts share its 126 of width: the label from 6 to 62, the gem from 62 to 80
    // and the count from 82 to 122.
    const Rect er = buttons.rect();
    Layout::AddText(eb, "Label", {er.x + 6, er.y, 56, er.h}, "LV UP", 15, Align::left)->bold = true;
    Layout::AddImage(eb, "GemIcon", {er.x + 62, er.y + (er.h - 18) / 2, 18, 18}, "power_gem");
    refs.enhance->_gemText =
        Layout::AddText(eb, "Gems", {er.x + 82, er.y, er.w - 86, er.h}, "0/1", 14, Align::left, kGold);
    // EnhanceHero gets the badge's component, not the dot's object. The dot is linked to the tab's
    // dot inside Badge.
    refs.enhance->_notification = Badge(eb, er, tabBadge)->GetComponent<NotificationItem>();
    m._equipButton = refs.equip;
    // The caption lives in a child called "Label" that AddButton makes, so this lookup depends on
    // that name.
    m._equipLabel = refs.equip->object()->Find("Label")->GetComponent<Text>();
    m._obtainButton = refs.obtain;
    m._obtainGift = Layout::AddImage(*refs.obtain->object(), "Gift", Layout(top).Place({20, 20}, Layout::kLeft, {4, 0}),
                                     "icon_gift")
                        ->object();
    // Comes after both sides were taken, so the texts fill what is left between figure and
    // buttons: 24 + 2 for the name and 36 for the description.
    m._nameText = Layout::AddText(content, "HeroName", lay.TakeTop(24, 2), "", 20, Align::left, kGold);
    m._nameText->bold = true;
    m._descriptionText = Layout::AddText(content, "HeroDescription", lay.rect(), "", 14, Align::left, kPale);
    m._descriptionText->wrap = true;
}

// The level row (level, experience bar) and, in its place for a locked hero, how to obtain it.
void BuildLevel(HeroRefs& refs, Object& content, Rect row) {
    EnhanceHero& e = *refs.enhance;
    // Level, bar and active-hero text hang under this one object, so switching it hides them
    // together.
    Object* levelRow = Layout::AddObject(content, "LevelRow", row);
    Layout lay(row);
    e._levelText = Layout::AddText(*levelRow, "HeroLevel", lay.TakeLeft(70, 6), "Lv. 0", 18, Align::left);
    e._levelText->bold = true;
    // The back, the fill and the text are added in this order so that each is drawn over the one
    // before. The fill is inset by 2, which makes it 236 wide inside the 240 of the bar.
    const Rect bar = lay.TakeLeft(240, 8);
    Layout::AddImage(*levelRow, "BarBack", bar, "bar_back");
    e._progressBar = Layout::AddImage(*levelRow, "Bar", Layout(bar).Inset(2).rect(), "bar_fill");
    // The bar shows progress by how much of its width is filled; its rectangle stays as laid out
    // here.
    e._progressBar->fillMethod = engine::ui::FillMethod::horizontal;
    e._progressText = Layout::AddText(*levelRow, "HeroProgress", bar, "0/15", 14);
    refs.manager->_activeText = Layout::AddText(*levelRow, "ActiveHero", lay.rect(), "", 14, Align::right, kPale);
    refs.manager->_levelRow = levelRow;
    // A child of `content` and not of the level row, though it covers the same rectangle: hiding
    // the row must not hide this text.
    refs.manager->_obtainText = Layout::AddText(content, "ObtainInfo", row, "", 16, Align::center, kGold);
}

// The perk slots and hero skill, and the stats view that the switch puts in their place.
void BuildPerksAndStats(HeroRefs& refs, Object& content, Rect row) {
    EnhanceHero& e = *refs.enhance;
    const HeroScreenData& screen = HeroesBase::Screen();
    Layout lay(row);
    // Taken off first, so the switch stays clear of both views, which then share the rectangle
    // that remains.
    Button* sw = Layout::AddButton(content, "HeroInfoSwitch", lay.TakeRight(66, 6), "button_blue", "", 14);
    Object* perkView = Layout::AddObject(content, "PerkView", lay.rect());
    Object* statsView = Layout::AddObject(content, "StatsView", lay.rect());
    // A second layout over the same rectangle. Cutting the perk slots out of `lay` itself would
    // shrink the area that the stats grid uses below.
    Layout perks(lay.rect());
    // One slot per level in the hero screen data, each using 40 + 4 of the width, so three slots
    // take 132 and the skill follows at once. More levels leave less room for the skill's texts.
    for (size_t i = 0; i < screen._lvsForUp.size(); ++i) {
        const Rect r = perks.TakeLeft(40, 4);
        Object* slotObj = Layout::AddObject(*perkView, "Perk_" + std::to_string(i), r);
        auto* slot = slotObj->AddComponent<PerkObject>();
        slot->_level = screen._lvsForUp[i];
        slot->_icon = Layout::AddImage(*slotObj, "Icon", r, "");
        // The tooltip activator sits on this icon, so the icon has to receive the pointer.
        slot->_icon->raycastTarget = true;
        slot->_reachedMark =
            Layout::AddImage(*slotObj, "Reached", Layout(r).Place({14, 14}, Layout::kTopRight), "icon_check")->object();
        slot->_levelText = Layout::AddText(*slotObj, "Level", {r.x, r.y + r.h - 12, r.w, 12}, "", 11);
        // The tip hangs over its slot: for a slot at x 100 it spans 60 to 230, and its lower edge
        // is 6 above the slot.
        const Rect tip{r.x - 40, r.y - 40, 170, 34};
        Object* tooltip = Layout::AddObject(*slotObj, "Tooltip", tip);
        Layout::AddImage(*tooltip, "Back", tip, "popup_back");
        slot->_tooltipText = Layout::AddText(*tooltip, "Text", Layout(tip).Inset(6, 2, 6, 2).rect(), "", 15);
        tooltip->SetActive(false);
        auto* activator = slot->_icon->object()->AddComponent<TooltipActivator>();
        activator->_tooltipe = tooltip;
        activator->_alignPosition = false;
        // Slots are kept in the order of the authored levels.
        e._perkSlots.push_back(slot);
    }
    HeroManager& m = *refs.manager;
    const Rect skill = perks.TakeLeft(40, 6);
    m._skillIcon = Layout::AddImage(*perkView, "SkillIcon", skill, "");
    e._skillLock = Layout::AddImage(*perkView, "SkillLock", Layout(skill).Inset(8).rect(), "icon_lock")->object();
    // What is left to the right of the skill icon: 18 for the name, the rest for the level text.
    Layout skillText(perks.rect());
    m._skillNameText = Layout::AddText(*perkView, "SkillName", skillText.TakeTop(18), "", 14, Align::left, kGold);
    e._skillLevelText = Layout::AddText(*perkView, "SkillLevel", skillText.rect(), "", 14, Align::left, kPale);

    // The component lives on the stats view and is also given both views, the switch and its
    // label. Neither view is hidden here.
    refs.info = statsView->AddComponent<HeroInfo>();
    refs.manager->_info = refs.info;
    HeroInfo& info = *refs.info;
    const auto cells = Layout(lay.rect()).Grid(3, 6, 19, 4, 2);
    // The two arrays run in parallel: entry i of the first is the address of the HeroInfo field
    // that receives the text named by entry i of the second. A new stat needs an entry in both, a
    // higher loop count and one more cell.
    Text** texts[] = {&info._damage, &info._health, &info._recovery, &info._speed, &info._critChance, &info._critPower};
    const char* names[] = {"Damage", "Health", "Recovery", "Speed", "CritChance", "CritPower"};
    for (size_t i = 0; i < 6; ++i) *texts[i] = Layout::AddText(*statsView, names[i], cells[i], "", 14, Align::left);
    info._statsView = statsView;
    info._perkView = perkView;
    info._switchButton = sw;
    info._switchLabel = Layout::AddText(*sw->object(), "Label", Layout::Of(*sw).rect(), "STATS", 14);
}

// Builds the level-up pop-up and wires it to the presentation. Inside the inset of 18 there are
// 304 of height. Title, art, kind and text use 40 + 106 + 30 + 52 = 228, and of the remaining 76
// the button takes the lowest 44.
void BuildLevelUp(HeroRefs& refs, MainScreen& screen, Object& modals) {
    const Rect r{90, 290, 360, 340};
    Object* panel = Layout::AddObject(modals, "HeroLevelUpPanel", r);
    panel->SetActive(false);
    // Takes the pointer, so that a tap on the pop-up does not reach what lies behind it. AddModal
    // is given this same image below.
    Layout::AddImage(*panel, "Back", r, "popup_back")->raycastTarget = true;
    Layout lay(Layout(r).Inset(18));
    HeroLevelUpPresentation& p = *refs.levelUp;
    p._panel = panel;
    p._title = Layout::AddText(*panel, "Title", lay.TakeTop(34, 6), "", 24, Align::center, kTitle);
    p._title->bold = true;
    Layout art(lay.TakeTop(100, 6));
    // Figure and icon are set 50 to either side of the centre. The figure covers -90 to -10 and
    // the icon 14 to 86, so they do not overlap.
    p._figure = Layout::AddImage(*panel, "Figure", art.Place({80, 100}, Layout::kCenter, {-50, 0}), "");
    p._icon = Layout::AddImage(*panel, "Icon", art.Place({72, 72}, Layout::kCenter, {50, 0}), "");
    p._kind = Layout::AddText(*panel, "Kind", lay.TakeTop(26, 4), "", 20, Align::center, kGold);
    p._text = Layout::AddText(*panel, "Text", lay.TakeTop(48, 4), "", 17, Align::center, kPale);
    p._text->wrap = true;
    refs.levelUpClose =
        Layout::AddButton(*panel, "HeroLevelUpOk", lay.Place({160, 44}, Layout::kBottom), "button_green", "OK", 22);
    p._okButton = refs.levelUpClose;
    BlackBack* bb = screen.AddModal(*panel, panel->Find("Back")->GetComponent<Image>(), 0.5f);
    // The presentation opens and closes the pop-up through these two hooks and need not know the
    // screen or its BlackBack.
    p.open = [bb] { bb->Open(); };
    p.close = [bb] { bb->Close(); };
    // Calls the presentation's own Close, not the BlackBack's. The capture is a pointer to the
    // component and not `refs`, which is a local of BuildHeroes and gone by the time of a tap.
    refs.levelUpClose->onClick += [lp = &p] { lp->Close(); };
}

// The companion stands behind the hero; the hero skill starts from the hero's chest.
void BuildBattleSide(HeroRefs& refs, const BattleRefs& battle) {
    Object* world = battle.world;
    Player* player = battle.player;
    HeroManager& m = *refs.manager;
    m._player = player;
    const HeroLookData& look = BattlePrefabs::Hero();
    m._heroTracks = look.tracks;
    // The skeleton below is built from this same table. It is set before the early return, so the
    // manager has it even without a battle.
    m._companionTracks = {{"idle", 1.0f}, {"dash", 0.5f}, {"attack", 0.6f}, {"death", 1.5f}};
    // Without a world or a player the battle side is left out: `refs.companion` and
    // `refs.activator` stay null, no projectile is registered, and the shot and skill names below
    // are not checked.
    if (!world || !player) return;
    Object* companion = world->CreateChild("Companion");
    companion->localPosition = kCompanionFeet;
    auto* sprite = companion->AddComponent<engine::ui::Sprite>();
    sprite->size = kCompanionSize;
    sprite->pivot = {0.5f, 1.0f};
    auto* anim =
        companion->AddComponent<engine::SkeletonAnimation>(BattlePrefabs::Skeleton("companion", m._companionTracks));
    refs.companion = companion->AddComponent<HeroCompanion>();
    refs.companion->_animation = anim;
    refs.companion->_sprite = sprite;
    // Built hidden. The player and the caller both hold the companion, so either can reach it
    // while it is inactive.
    companion->SetActive(false);
    player->_companion = refs.companion;

    // One template per hero projectile; the hero's default one serves for its own id.
    Object* shots = world->Find("Projectiles");
    // Starts with the default bullet's id, whose template is the one the player already has, so
    // the loop does not build a second one.
    std::set<std::string> made{look.bullet};
    m._shots[look.bullet] = player->_bullet;
    for (const auto& [index, hero] : HeroesBase::forIndex()) {
        // insert reports false for an id already seen, so heroes with the same shot share a
        // template. With default A and heroes using A, B and B, only B is built, once.
        if (!made.insert(hero->_shot).second) continue;
        const ProjectileData* data = BattlePrefabs::FindProjectile(hero->_shot);
        // An unknown shot stops the build and names the hero, so the mistake shows on loading and
        // not at the first shot in battle.
        if (!data)
            throw engine::AssetError("Heroes: " + hero->_name + ": _shot: no projectile \"" + hero->_shot + "\"");
        // The template goes under "Projectiles", or straight under the world if there is no such
        // child.
        m._shots[hero->_shot] = BattlePrefabs::Projectile(*data, shots ? shots : world);
    }

    // Hero skills act in the world like the skill bar's: over the enemies, under the damage
    // numbers, their muzzles and strikes authored in battle-view pixels.
    Object* skills = world->CreateChild("HeroSkill");
    // A new child comes last. Taking the index of "Texts" moves it in front: if "Texts" was at 5,
    // the skills are now at 5 and the texts at 6, drawn later.
    if (Object* texts = world->Find("Texts")) skills->SetSiblingIndex(texts->GetSiblingIndex());
    refs.activator = skills->AddComponent<HeroSkillActivator>();
    refs.activator->_enemies = battle.enemyBase;
    // The activator makes skill objects through this hook, so it does not depend on SkillObjects
    // itself.
    refs.activator->_createSkill = [](Object& parent, const std::string& name) {
        return SkillObjects::Create(parent, name);
    };
    // A hero may have no skill. A skill that is named must be one SkillObjects knows, which makes
    // sure here that the hook above is not asked for a hero skill it cannot create.
    for (const auto& [index, hero] : HeroesBase::forIndex())
        if (!hero->_skill.empty() && !SkillObjects::Knows(hero->_skill))
            throw engine::AssetError("Heroes: " + hero->_name + ": _skill: no skill object \"" + hero->_skill + "\"");
    m._activator = refs.activator;
    m._skillPosition = skills->position();
}

} // namespace

// Loads the hero data, makes the three components on one inactive object, lets the builders fill
// the tab from top to bottom, then adds the pop-up and the battle side and switches the object on.
// The builders pass their results on through `refs`, so the components must be in it before the
// first of them runs.
HeroRefs BuildHeroes(const PanelRefs& tab, MainScreen& screen, Object& modals, const BattleRefs& battle,
                     Object& managers, RewardAdService* ads) {
    // Has to come first: the list, the perk slots and the battle side all read HeroesBase.
    HeroesBase::LoadAll();
    HeroRefs refs;
    Object* obj = managers.CreateChild("HeroManager");
    // Inactive while it is being wired, so that its components do not start with fields still
    // unset.
    obj->SetActive(false);
    refs.manager = obj->AddComponent<HeroManager>();
    refs.enhance = obj->AddComponent<EnhanceHero>();
    refs.levelUp = obj->AddComponent<HeroLevelUpPresentation>();
    HeroManager& m = *refs.manager;
    m._enhance = refs.enhance;
    m._ads = ads;
    refs.enhance->_levelUp = refs.levelUp;
    refs.enhance->_startExpPerCrystal = HeroesBase::Screen()._startExpPerCrystal;

    // A tab without a badge gives null, which Badge accepts. A badge that is there must have a
    // child "Dot" with the notification component.
    NotificationItem* tabBadge = tab.badge ? tab.badge->Find("Dot")->GetComponent<NotificationItem>() : nullptr;
    Layout lay(tab.contentRect);
    Object& content = *tab.content;
    // The calls share `lay`, so their order is the order on screen. The first three rows use 72 +
    // 67 + 27 = 166 of the height, gaps included, and the perks get the rest.
    BuildList(refs, content, lay.TakeTop(66, 6));
    BuildShown(refs, content, lay.TakeTop(62, 5), tabBadge);
    BuildLevel(refs, content, lay.TakeTop(22, 5));
    BuildPerksAndStats(refs, content, lay.rect());
    BuildLevelUp(refs, screen, modals);
    BuildBattleSide(refs, battle);
    // Last, once all builders have set their fields.
    obj->SetActive(true);
    return refs;
}

} // namespace scene
