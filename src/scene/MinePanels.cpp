// The mine's panel, laid out the way an editor would: the grid of cells, the tools with
// their stocks and placement buttons, the depth and quest rows, and their managers.
#include "scene/MinePanels.h"

#include "battle/HintEffect.h"
#include "battle/HitsGenerator.h"
#include "battle/LootItem.h"
#include "battle/LootSpawner.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "core/EnumData.h"
#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/Sounds.h"
#include "engine/Animation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "mine/DepthManager.h"
#include "mine/MineBadge.h"
#include "mine/MineCell.h"
#include "mine/MineCurrencyManager.h"
#include "mine/MineManager.h"
#include "mine/MineQuestManager.h"
#include "mine/MineTool.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

#include <cstdio>

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using CT = EnumData::CurrencyType;

// Highlight colour for the numbers and titles the player looks for first; kPale marks the labels
// and secondary lines beside them.
constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
// Side of a square cell. The grid's 6 x 10 cells come to 348 x 580, and the same value goes to
// MineManager as _cellSize, so the drawn grid and the manager's scrolling work from one number.
constexpr float kCell = 58;
// The rects here share one coordinate space with y growing downward: a child gets the same kind of
// rect as its parent, not one relative to it. BuildCell, for instance, hands the same r to a cell
// and to its button.
constexpr Rect kPanel{10, 36, 520, 884};

// Tools granted per rewarded placement, authored per tool.
struct ToolAdData {
    CT type = CT::axe;
    int32_t countPerAd = 1;
    // The strings are the field names in the authored "Mine/Tools" entries, so a rename here has
    // to be matched in the data.
    template <class V> void Visit(V& v) {
        v("type", type);
        v("countPerAd", countPerAd);
    }
};

// The fixed part of a tool: how it is named, drawn and timed. What a placement grants comes from
// ToolAdData instead and is joined to this by type.
struct ToolDef {
    CT type;
    const char* name;
    const char* plural; // as a placement button names what it gives
    const char* icon;
    // Handed to MineTool as _animationDelay. In each row of the table it is shorter than work, so
    // the delay ends while the tool's track is still playing.
    float delay;
    float work; // seconds of the tool's "start" track: through its last blow
};
// The order of the rows is relied on below: the drag icons, work sprites and layout columns are
// matched by index, the first row becomes the default tool, and the stock texts are taken from
// entries 0, 1 and 2 as axe, bomb and shears. A new tool belongs at the end, with the three-column
// row widened for it.
constexpr ToolDef kTools[] = {{CT::axe, "Axe", "AXES", "mine_axe", 0.25f, 0.45f},
                              {CT::bomb, "Bomb", "BOMBS", "mine_bomb", 0.35f, 0.6f},
                              {CT::shears, "Shears", "SHEARS", "mine_shears", 0.08f, 0.66f}};

// Places a sprite by its middle: the 0.5, 0.5 pivot makes the object's position the centre of the
// picture. Layout works with corner rects, so callers convert with Centre first.
engine::ui::Sprite* AddSprite(Object& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                              const std::string& id) {
    Object* o = parent.CreateChild(name);
    o->SetPosition(centre);
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->id = id;
    s->size = size;
    s->pivot = {0.5f, 0.5f};
    return s;
}

// Builds a square one-shot effect on a sprite. The object is switched off before the
// ParticleEffect is added, so nothing shows until the owner of the returned pointer starts it.
ParticleEffect* AddEffect(Object& parent, const char* name, engine::Vec2 centre, float size, const char* id,
                          float duration) {
    engine::ui::Sprite* s = AddSprite(parent, name, centre, {size, size}, id);
    s->object()->SetActive(false);
    auto* fx = s->object()->AddComponent<ParticleEffect>();
    fx->duration = duration;
    return fx;
}

// An object that plays a single "start" track of `seconds` in real time.
engine::SkeletonAnimation* AddStartTrack(Object& o, const std::string& name, float seconds) {
    // The skeleton data is made in memory with one track instead of being loaded, so plain sprites
    // can be driven like animated ones. The axe, for example, gets a single "start" track of 0.45
    // seconds.
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    data->tracks.push_back({"start", seconds});
    auto* anim = o.AddComponent<engine::SkeletonAnimation>(std::move(data));
    anim->unscaledTime = true;
    return anim;
}

// Middle of a corner rect: for kPanel, {10, 36, 520, 884}, that is {270, 478}.
engine::Vec2 Centre(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A notification dot, built hidden. The object is returned rather than the component because the
// managers and MineBadge hold the dot as an object.
Object* Dot(Object& parent, const char* name, Rect r) {
    Object* dot = Layout::AddImage(parent, name, r, "badge")->object();
    dot->AddComponent<NotificationItem>();
    dot->SetActive(false);
    return dot;
}

// The click sound for buttons whose handlers are wired here. Without a sound player the press goes
// on silently.
void Click() {
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
}

// Builds one cell and fills in MineCell's references. The parts overlap within the same rect r, so
// the order of creation is the order of stacking: button, icon, reward marks, lock, health bar,
// selection frame, effects. Icon and reward icon get an empty picture id here because their
// content depends on what the cell holds.
MineCell* BuildCell(Object& content, Rect r, int n) {
    Object* o = Layout::AddObject(content, "Cell_" + std::to_string(n), r);
    auto* cell = o->AddComponent<MineCell>();
    cell->_button = Layout::AddButton(*o, "Button", r, "mine_cell_open");
    Layout l(r);
    cell->_icon = Layout::AddImage(*o, "Icon", l.Inset(5).rect(), "");
    cell->_rays = Layout::AddImage(*o, "Rays", l.Place({22, 22}, Layout::kTopRight, {-2, 2}), "mine_rays")->object();
    cell->_rewardIcon = Layout::AddImage(*o, "RewardIcon", l.Place({18, 18}, Layout::kTopRight, {-4, 4}), "");
    // The lock is left switched on, while the health bar and selection frame are switched off
    // straight away; from then on the cell's own state decides what shows.
    cell->_lock = Layout::AddImage(*o, "Lock", r, "mine_cell_locked")->object();
    cell->_healthBar = Layout::AddImage(*o, "Health", l.Place({r.w - 12, 6}, Layout::kBottom, {0, -4}), "bar_fill");
    cell->_healthBar->fillMethod = engine::ui::FillMethod::horizontal;
    cell->_healthBar->object()->SetActive(false);
    cell->_selectFrame = Layout::AddImage(*o, "Select", r, "mine_select")->object();
    cell->_selectFrame->SetActive(false);
    // The blast is drawn a tenth larger than the cell, 63.8 units for a cell of 58, so it spills
    // over the borders; the dust of a cleared cell stays within its 58.
    cell->_explosionEffect = AddEffect(*o, "Explosion", Centre(r), r.w * 1.1f, "mine_blast", 0.35f);
    cell->_clearEffect = AddEffect(*o, "Clear", Centre(r), r.w, "mine_dust", 0.3f);
    Object* loot = o->CreateChild("Loot");
    loot->SetPosition(Centre(r));
    cell->_lootSpawner = loot->AddComponent<LootSpawner>();
    // The box in which loot scatters around the cell's centre. For a cell of 58 it runs from -23.2
    // to 23.2 across and from -29 to 5.8 down, so pieces mostly jump upward.
    cell->_lootSpawner->_minPoint = {-r.w * 0.4f, -r.h * 0.5f};
    cell->_lootSpawner->_maxPoint = {r.w * 0.4f, r.h * 0.1f};
    // The handler keeps a plain pointer to the cell. Cell and button sit in the same object tree,
    // the button under the cell's object, so they are meant to be destroyed together.
    cell->_button->onClick += [cell] { cell->OnClick(); };
    return cell;
}
} // namespace

// The authored data are loaded and checked before the first object is made, so an AssetError from
// them leaves neither half a panel nor half a set of managers in the scene.
MineRefs BuildMine(Object& canvas, Object& managers, MainScreen& screen, RewardAdService* ads, DateTimeManager* clock) {
    MineRefs refs;
    engine::IAssets& assets = engine::Services::assets();
    std::vector<MineItem> items = engine::LoadIndexedCatalog<MineItem>(assets, "Mine");
    MineManager::Validate(items);
    const auto depthRewards = engine::LoadCatalog<RewardData>(assets, "Mine/Depth");
    const auto quests = engine::LoadCatalog<Questdata>(assets, "Mine/Quests");
    const auto toolAds = engine::LoadCatalog<ToolAdData>(assets, "Mine/Tools");
    // Equal neighbours pass and a drop is refused: 10, 10, 20 is accepted, while 10, 20, 15 throws
    // and names entry [2]. Starting at 1 lets an empty or one-entry list through without a
    // comparison.
    for (size_t i = 1; i < depthRewards.size(); ++i)
        if (depthRewards[i].depth < depthRewards[i - 1].depth)
            throw engine::AssetError("Mine/Depth: [" + std::to_string(i) + "].depth: depths must not fall");

    // The managers stay active whether or not the panel shows.
    Object* mgrs = managers.CreateChild("Mine");
    // Switched off while the managers are put together and switched on again at the very end, so
    // none of them starts running with references still unset. New wiring has to go in before that
    // last SetActive.
    mgrs->SetActive(false);
    refs.mine = mgrs->AddComponent<MineManager>();
    refs.mine->_data = std::move(items);
    refs.stocks = mgrs->CreateChild("MineCurrencyManager")->AddComponent<MineCurrencyManager>();
    refs.depth = mgrs->CreateChild("DepthManager")->AddComponent<DepthManager>();
    refs.quests = mgrs->CreateChild("MineQuestManager")->AddComponent<MineQuestManager>();
    refs.depth->_rewards = depthRewards;
    refs.quests->_quests = quests;
    // The week's countdown stays live on the clock's tick, shown or not.
    if (clock) {
        // The pointer is copied out because refs is a local that is returned by value; a handler
        // that captured refs by reference would outlive it. The quest manager must live as long as
        // the clock goes on ticking.
        MineQuestManager* mq = refs.quests;
        clock->everySecondEvent += [mq] { mq->SetRemainigTime(); };
    }
    // MineManager is the hub: it holds the other three managers, and the steps below hand it the
    // cells, tools, loot points and panels as they are built.
    refs.mine->_questManager = refs.quests;
    refs.mine->_depthManager = refs.depth;
    refs.mine->_cManager = refs.stocks;
    refs.stocks->_adService = ads;
    refs.stocks->_dateTimeManager = clock;

    // The entry: a button over the battle view, left of the settings button.
    const Rect openR{430, 14, 44, 44};
    refs.openButton = Layout::AddButton(canvas, "MineButton", openR, "button_tab");
    Layout::AddImage(*refs.openButton->object(), "Icon", Layout(openR).Inset(4).rect(), "icon_mine");
    // Drawn with the battle's buttons, under the pop-ups and the modal backdrop.
    if (Object* settings = canvas.Find("SettingsButton"))
        refs.openButton->object()->SetSiblingIndex(settings->GetSiblingIndex() + 1);
    // Hangs over the button's top right corner: x is 430 + 44 - 16 = 458 and y is 14 - 6 = 8, so
    // the dot sticks out 6 units to the right and above.
    Object* openBadge = Dot(*refs.openButton->object(), "Badge", {openR.x + openR.w - 16, openR.y - 6, 22, 22});

    // The panels go into the modal layer when the canvas has one, otherwise straight onto the
    // canvas. The no-axe panel uses the same layer further down.
    Object* modals = canvas.Find("Modals");
    Object& layer = modals ? *modals : canvas;
    Object* panel = Layout::AddObject(layer, "MinePanel", kPanel);
    panel->SetActive(false);
    refs.panel = panel;
    auto* back = Layout::AddImage(*panel, "Back", kPanel, "panel_back");
    // The back catches touches, so a tap between the controls does not fall through to what lies
    // under the panel. It is also the image given to AddModal as this panel's back.
    back->raycastTarget = true;
    // body is used up from top to bottom: each TakeTop cuts off the next row, so the order of
    // these calls is the order on the screen. The rows and the grid take 40 + 50 + 62 + 30 + 580 =
    // 762 of the panel's 884 before gaps and margins, so a taller row leaves less for the tools,
    // which get the rest.
    Layout body = Layout(kPanel).Inset(14, 10, 14, 10);
    engine::ui::Text* title = Layout::AddText(*panel, "Title", body.TakeTop(40, 6), "Mine", 28);
    title->bold = true;
    title->color = {255, 226, 140, 255};
    // Placed from the whole panel and not from body, so it sits in the corner without taking room
    // from the title row.
    refs.closeButton = Layout::AddButton(*panel, "Close", Layout(kPanel).Place({44, 44}, Layout::kTopRight, {-10, 8}),
                                         "button_close", "X", 24);

    // Depth: metres dug, and the next depth reward.
    const Rect depthR = body.TakeTop(50, 6);
    Object* depthRow = Layout::AddObject(*panel, "Depth", depthR);
    Layout::AddImage(*depthRow, "Back", depthR, "row_back");
    {
        // Relative widths of the columns: the claim button gets 3 parts of 10, the reward icon 1.
        const auto cols = Layout(depthR).Inset(10, 6, 10, 6).Row({2, 2, 1, 2, 3}, 6);
        refs.depth->_depthText = Layout::AddText(*depthRow, "DepthValue", cols[0], "1m", 24, Align::left, kGold);
        Layout::AddText(*depthRow, "Next", cols[1], "Reward at", 16, Align::right, kPale);
        refs.depth->_targetText = Layout::AddText(*depthRow, "Target", cols[1], "", 16, Align::right, kPale);
        // The target shares its column with "Reward at"; moving it down by 18 makes it the second
        // line of that text.
        refs.depth->_targetText->object()->localPosition.y += 18;
        refs.depth->_rwIcon =
            Layout::AddImage(*depthRow, "RewardIcon", Layout(cols[2]).Place({32, 32}, Layout::kCenter), "");
        refs.depth->_rwCountText = Layout::AddText(*depthRow, "RewardCount", cols[3], "", 20, Align::left);
        refs.depthRewardButton = Layout::AddButton(*depthRow, "Claim", cols[4], "button_green", "Claim", 20);
        // The same button goes to the depth manager, which controls it, and into refs, where
        // outside code and MineBadge can reach it.
        refs.depth->_getRewardButton = refs.depthRewardButton;
        // The glow is a child of the button, so it disappears with it, and the inset of -3 makes
        // it reach 3 units beyond each edge.
        refs.depth->_radyEffect = Layout::AddImage(*refs.depthRewardButton->object(), "Ready",
                                                   Layout(cols[4]).Inset(-3).rect(), "mine_ready_glow")
                                      ->object();
        refs.depth->_notification = Dot(*depthRow, "Badge", {cols[4].x + cols[4].w - 14, cols[4].y - 6, 20, 20});
    }

    // The mine quest: tool uses toward the target, its reward and the week's countdown.
    const Rect questR = body.TakeTop(62, 6);
    Object* questRow = Layout::AddObject(*panel, "Quest", questR);
    Layout::AddImage(*questRow, "Back", questR, "row_back");
    {
        Layout q = Layout(questR).Inset(10, 4, 10, 4);
        const auto cols = q.Row({5, 1, 2, 3}, 6);
        // The left column is cut into lines of its own: 22 for the progress text, 8 for the bar,
        // and what is left for the week's countdown.
        Layout left(cols[0]);
        refs.quests->_progText = Layout::AddText(*questRow, "Progress", left.TakeTop(22), "0/0", 18, Align::left);
        refs.quests->_progBar = Layout::AddImage(*questRow, "Bar", left.TakeTop(8, 2), "bar_fill");
        refs.quests->_progBar->fillMethod = engine::ui::FillMethod::horizontal;
        refs.quests->_remainingText = Layout::AddText(*questRow, "Remaining", left.rect(), "", 14, Align::left, kPale);
        refs.quests->_rwIcon =
            Layout::AddImage(*questRow, "RewardIcon", Layout(cols[1]).Place({30, 30}, Layout::kCenter), "");
        refs.quests->_rwCountText = Layout::AddText(*questRow, "RewardCount", cols[2], "", 20, Align::left);
        refs.questRewardButton = Layout::AddButton(*questRow, "Claim", cols[3], "button_green", "Claim", 20);
        refs.quests->_getRwButton = refs.questRewardButton;
        refs.quests->_radyEffect = Layout::AddImage(*refs.questRewardButton->object(), "Ready",
                                                    Layout(cols[3]).Inset(-3).rect(), "mine_ready_glow")
                                       ->object();
        refs.quests->_notification = Dot(*questRow, "Badge", {cols[3].x + cols[3].w - 14, cols[3].y - 6, 20, 20});
    }

    // Fireflies and the axe countdown.
    const Rect stockR = body.TakeTop(30, 4);
    const auto stockCols = Layout(stockR).Row({1, 3, 1, 3}, 4);
    const Rect fireflyR = Layout(stockCols[0]).Place({26, 26}, Layout::kRight);
    // Loot aims at a position, so the icon gets an empty child at its centre to serve as the
    // target; the tool icons below are given the same.
    Object* fireflyPoint = Layout::AddImage(*panel, "FireflyIcon", fireflyR, "firefly")->object()->CreateChild("Point");
    fireflyPoint->SetPosition(Centre(fireflyR));
    engine::ui::Text* firefly = Layout::AddText(*panel, "Firefly", stockCols[1], "0", 22, Align::left, kGold);
    refs.stocks->_remainigAxeText = Layout::AddText(*panel, "AxeTimer", stockCols[3], "", 20, Align::left);
    // The label goes with the countdown: both hide while the axes are full.
    Layout::AddText(*refs.stocks->_remainigAxeText->object(), "Label", stockCols[2], "Next axe", 16, Align::right,
                    kPale);

    // The grid: 6 x 10 cells; the content scrolls up a row at a time.
    const Rect gridR = Layout(body.TakeTop(kCell * 10, 6)).Place({kCell * 6, kCell * 10}, Layout::kTop);
    Layout::AddImage(*panel, "GridBack", Layout(gridR).Inset(-4).rect(), "mine_back");
    Object* content = Layout::AddObject(*panel, "Content", gridR);
    refs.mine->_content = content;
    refs.mine->_cellSize = kCell;
    // The content's y at rest, read before anything has scrolled it. It has to be taken after the
    // content is placed on gridR.
    refs.mine->_cVertical = content->localPosition.y;
    // Cells are numbered row by row, six to a row. Cell 13 is column 13 % 6 = 1 and row 13 / 6 =
    // 2, so it lies 58 to the right of the grid's corner and 116 below it. _cells and cellButtons
    // are filled in this same order, so an index means the same cell in both.
    for (int p = 0; p < MineManager::kCells; ++p) {
        const Rect r{gridR.x + static_cast<float>(p % 6) * kCell, gridR.y + static_cast<float>(p / 6) * kCell, kCell,
                     kCell};
        MineCell* cell = BuildCell(*content, r, p);
        refs.mine->_cells.push_back(cell);
        refs.cellButtons.push_back(cell->_button);
    }

    // Reward hints rise from the dug cells, over the grid.
    Object* hints = Layout::AddObject(*panel, "Hints", gridR);
    // Laid out on the first cell's rect and left hidden as the pattern for HitsGenerator; the icon
    // and text inside are placed for that same cell.
    Object* hint = Layout::AddObject(*hints, "RewardHint", {gridR.x, gridR.y, kCell, kCell});
    hint->SetActive(false);
    Layout::AddImage(*hint, "Icon", {gridR.x + 4, gridR.y + 12, 24, 24}, "");
    Layout::AddText(*hint, "Text", {gridR.x + 26, gridR.y + 12, 40, 24}, "", 18, Align::left, kGold)->bold = true;
    hint->AddComponent<HintEffect>();
    auto* hitsGenerator = hints->AddComponent<HitsGenerator>();
    hitsGenerator->_hint = hint;
    hitsGenerator->_count = 6;
    refs.mine->hitsGenerator = hitsGenerator;

    // The icons a dragged tool shows under the finger, over the grid.
    std::vector<engine::ui::Image*> dragIcons;
    // Built ahead of the tools and kept by index: entry i belongs to tool i in the loop over
    // kTools below.
    for (const ToolDef& def : kTools) {
        auto* icon = Layout::AddImage(*panel, std::string("Drag_") + def.name, {gridR.x, gridR.y, 48, 48}, def.icon);
        icon->object()->SetActive(false);
        dragIcons.push_back(icon);
    }

    // Each tool at work over the grid, shown while its track plays.
    std::vector<engine::SkeletonAnimation*> work;
    for (const ToolDef& def : kTools) {
        // Starts at the middle of the grid, slightly larger than a cell at 69.6 units a side.
        engine::ui::Sprite* s =
            AddSprite(*panel, std::string("Work_") + def.name, Centre(gridR), {kCell * 1.2f, kCell * 1.2f}, def.icon);
        s->object()->SetActive(false);
        work.push_back(AddStartTrack(*s->object(), def.icon, def.work));
    }

    // The tools, each with its stock and its placement button.
    const auto toolCells = Layout(body.rect()).Row(3, 10);
    // Where collected loot of each type should land. The list grows as the tool icons and the gem
    // are made and is handed to MineManager once the gem is in.
    std::vector<MineManager::CurrencyPoint> points{{CT::fireFly, fireflyPoint}};
    for (size_t i = 0; i < std::size(kTools); ++i) {
        const ToolDef& def = kTools[i];
        const Rect r = toolCells[i];
        Object* o = Layout::AddObject(*panel, std::string("Tool_") + def.name, r);
        auto* tool = o->AddComponent<MineTool>();
        tool->_type = def.type;
        tool->_animationDelay = def.delay;
        tool->_quest = refs.quests;
        engine::ui::Button* b = Layout::AddButton(*o, "Button", r, "row_back");
        tool->_button = b;
        Layout tl(Layout(r).Inset(6));
        const Rect iconR = tl.TakeLeft(48, 6);
        Object* point = Layout::AddImage(*b->object(), "Icon", iconR, def.icon)->object()->CreateChild("Point");
        point->SetPosition(Centre(iconR));
        points.push_back({def.type, point});
        tool->_animation = work[i];
        Layout::AddText(*b->object(), "Name", tl.TakeTop(24), def.name, 18, Align::left, kPale);
        // Filled in step by step and then copied into the stock manager's _data by push_back. A
        // field set after that copy would not reach the manager.
        ToolInfoData info;
        info.type = def.type;
        // The authored grant for this tool. The last matching entry wins, a count below 1 is
        // raised to 1, and a tool with no entry keeps the default of ToolInfoData.
        for (const ToolAdData& a : toolAds)
            if (a.type == def.type) info.countPerAd = std::max(1, a.countPerAd);
        info.toolCountText = Layout::AddText(*b->object(), "Count", tl.rect(), "", 22, Align::left, kGold);
        tool->_selctFarme = Layout::AddImage(*o, "Selected", Layout(r).Inset(-3).rect(), "mine_select")->object();
        tool->_selctFarme->SetActive(false);
        tool->_noUse =
            Layout::AddImage(*o, "NoUse", Layout(r).Place({28, 28}, Layout::kTopRight), "mine_no_use")->object();
        tool->_noUse->SetActive(false);
        // The placement button covers the tool apart from a 4-unit rim. It is made after the
        // tool's own button and starts hidden, so until it is shown the press goes to the tool.
        const Rect adR = Layout(r).Inset(4).rect();
        info.adButton = Layout::AddButton(*o, "Ad", adR, "button_blue");
        Layout al(adR);
        // Upper half for the gift icon and the label, lower half for the count. The label is
        // written once here: a grant of 3 bombs reads "+3 BOMBS".
        Layout gives(al.TakeTop(adR.h / 2));
        Layout::AddImage(*info.adButton->object(), "Icon",
                         Layout(gives.TakeLeft(24, 0)).Place({20, 20}, Layout::kRight), "icon_gift");
        Layout::AddText(*info.adButton->object(), "Label", gives.rect(),
                        "+" + std::to_string(info.countPerAd) + " " + def.plural, 16);
        info.adCounttext = Layout::AddText(*info.adButton->object(), "Count", al.rect(), "2/2", 16);
        info.adButton->object()->SetActive(false);
        // tool is captured by value because the variable ends with each pass of the loop.
        b->onClick += [tool] {
            Click();
            tool->Select(true);
        };
        // Press, move and release are passed on unfiltered, so a plain tap also runs DragBegin and
        // DragEnd besides the click handler; MineTool has to tell a tap from a drag.
        b->onPointerDown += [tool](engine::Vec2 p) { tool->DragBegin(p); };
        b->onDrag += [tool](engine::Vec2 p) { tool->Drag(p); };
        b->onPointerUp += [tool](engine::Vec2 p) { tool->DragEnd(p); };
        tool->_toolIcon = dragIcons[i];
        refs.mine->_tools.push_back(tool);
        refs.stocks->_data.push_back(info);
        refs.toolButtons.push_back(b);
        refs.adButtons.push_back(info.adButton);
    }
    refs.mine->_defaultTool = refs.mine->_tools.front();
    // Positions 0 to 2 follow the rows of kTools. These are the same text objects as in _data,
    // held a second time under a name for each tool.
    refs.stocks->_axeText = refs.stocks->_data[0].toolCountText;
    refs.stocks->_bombText = refs.stocks->_data[1].toolCountText;
    refs.stocks->_shaersText = refs.stocks->_data[2].toolCountText;
    ToolInfoData fly;
    fly.type = CT::fireFly;
    fly.toolCountText = firefly;
    // Fireflies are added after the tools so that positions 0 to 2 keep their meaning. They have a
    // counter but no placement button, so adButton stays as ToolInfoData leaves it.
    refs.stocks->_data.push_back(fly);
    // Sits at the corner of the first tool, the axe, and doubles as one of the sources of the
    // entry badge.
    refs.stocks->_axeIsFullNotification =
        Dot(*panel, "AxesFull", {toolCells[0].x + toolCells[0].w - 14, toolCells[0].y - 6, 20, 20});

    // Gems have no counter in the mine: a gem pops in beside the title while they come.
    engine::ui::Sprite* gem = AddSprite(*panel, "GemPoint", {kPanel.x + kPanel.w - 90, kPanel.y + 32}, {36, 36}, "gem");
    gem->object()->SetActive(false);
    // Half a second of "start" track for the pop. Unlike the other targets, the gem sprite is
    // itself the loot point, so it is the object that gets shown.
    AddStartTrack(*gem->object(), "gem", 0.5f);
    points.push_back({CT::gems, gem->object()});
    // The list is moved away here, so further points have to be added above this line.
    refs.mine->_poins = std::move(points);

    // Loot flies over the grid and the tools to its point.
    Object* lootLayer = Layout::AddObject(*panel, "Loot", kPanel);
    // The pattern for flying loot, kept hidden. The firefly picture and the position 0, 0 are
    // starting values; speed and height are set on it once.
    engine::ui::Sprite* piece = AddSprite(*lootLayer, "Piece", {0, 0}, {26, 26}, "firefly");
    piece->object()->SetActive(false);
    piece->object()->AddComponent<ProcAnimation>()->_fixRotate = true;
    auto* lootItem = piece->object()->AddComponent<LootItem>();
    lootItem->_speed = 320;
    lootItem->_height = 0.8f;
    refs.mine->_lootPiece = piece->object();
    refs.mine->_lootLayer = lootLayer;

    // The no-axe panel, over the mine.
    const Rect noR = Layout(kPanel).Place({400, 220}, Layout::kCenter);
    // Added to the layer after the mine panel, so it is drawn over it while both are open.
    Object* noAxe = Layout::AddObject(layer, "NoAxePanel", noR);
    noAxe->SetActive(false);
    auto* noBack = Layout::AddImage(*noAxe, "Back", noR, "panel_back");
    noBack->raycastTarget = true;
    Layout nl = Layout(noR).Inset(20, 14, 20, 16);
    Layout::AddText(*noAxe, "Title", nl.TakeTop(36, 6), "Out of axes", 26, Align::center, kGold);
    Layout::AddText(*noAxe, "Text", nl.TakeTop(50, 6), "A new axe comes every few minutes.", 18, Align::center, kPale);
    refs.stocks->_neAxeAdButton = Layout::AddButton(*noAxe, "Watch", nl.TakeTop(56), "button_blue");
    // The button's area is read back from the button itself, since its rect was not kept: 30 of
    // the 56 units go to the icon and label, the rest to the count.
    Layout wl(refs.stocks->_neAxeAdButton->screenRect());
    Layout gives(wl.TakeTop(30));
    Layout::AddImage(*refs.stocks->_neAxeAdButton->object(), "Icon", gives.Place({24, 24}, Layout::kLeft, {12, 0}),
                     "icon_gift");
    // Takes the axe's grant from _data[0], so this panel has to be built after the loop over the
    // tools.
    Layout::AddText(*refs.stocks->_neAxeAdButton->object(), "Label", gives.rect(),
                    "+" + std::to_string(refs.stocks->_data[0].countPerAd) + " AXES", 20);
    refs.stocks->_neAxeAdCountText =
        Layout::AddText(*refs.stocks->_neAxeAdButton->object(), "Count", wl.rect(), "2/2", 16);
    engine::ui::Button* noClose = Layout::AddButton(
        *noAxe, "Close", Layout(noR).Place({40, 40}, Layout::kTopRight, {-6, 6}), "button_close", "X", 22);
    refs.stocks->_noAxePanel = noAxe;
    refs.mine->_noAxePanel = noAxe;

    // Each panel gets a BlackBack of its own, so closing the no-axe panel leaves the mine open
    // beneath it.
    BlackBack* noModal = screen.AddModal(*noAxe, noBack, 0.2f);
    refs.modal = screen.AddModal(*panel, back, 0.3f);
    noClose->onClick += [noModal] { noModal->Close(); };
    // The managers get plain callbacks and need not know about the modal. Mining opens the panel
    // when axes run out, and the stock manager closes it.
    refs.mine->openNoAxePanel = [noModal] { noModal->Open(); };
    refs.stocks->closeNoAxePanel = [noModal] { noModal->Close(); };
    BlackBack* modal = refs.modal;
    refs.openButton->onClick += [modal] {
        Click();
        modal->Open();
    };
    refs.closeButton->onClick += [modal] { modal->Close(); };
    // The entry's badge: a reward waits or the axes are full.
    auto* badge = mgrs->AddComponent<MineBadge>();
    badge->_badge = openBadge;
    // The badge watches the same dots the managers switch on in their rows, so a new kind of
    // notice has to be added here to show on the battle screen.
    badge->_sources = {refs.depth->_notification, refs.quests->_notification, refs.stocks->_axeIsFullNotification};
    badge->_depth = refs.depth;
    badge->_claims = {refs.depthRewardButton, refs.questRewardButton};
    // Everything is wired by now, so the managers can come alive.
    mgrs->SetActive(true);
    return refs;
}

// Inactive objects are searched too. With no root, no mine or no mine data the result is an empty
// string; if just the depth or quest manager is absent, its count reads 0.
std::string MineReportText(const Object* root) {
    const MineManager* mine = root ? root->GetComponentInChildren<MineManager>(true) : nullptr;
    if (!mine || !GameData::mineData) return {};
    const DepthManager* depth = root->GetComponentInChildren<DepthManager>(true);
    const MineQuestManager* quests = root->GetComponentInChildren<MineQuestManager>(true);
    char line[200];
    // snprintf cuts the line to the buffer instead of running past it. toolsUsed is read in the
    // order axe, bomb, shears.
    std::snprintf(
        line, sizeof line,
        "mine: depth %dm, %ld depth rewards, %ld mine quests done, tools used: %ld axes, %ld bombs, %ld shears\n",
        GameData::mineData->depth, depth ? depth->rewardsTaken : 0L, quests ? quests->questsDone : 0L,
        mine->toolsUsed[0], mine->toolsUsed[1], mine->toolsUsed[2]);
    return line;
}

} // namespace scene
