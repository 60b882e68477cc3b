// The relic screens, laid out the way an editor would.
#include "scene/RelicPanels.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "relics/ChoseRelicPanel.h"
#include "relics/FindRelicPanel.h"
#include "relics/RelicBase.h"
#include "relics/RelicCell.h"
#include "relics/RelicCollection.h"
#include "relics/RelicEffect.h"
#include "relics/RelicUIItem.h"
#include "relics/ShowRelicAnimation.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "skills/SkillObjects.h"
#include "core/GameData.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using RelicType = EnumData::RelicType;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kTitle{255, 226, 140, 255};
constexpr Color kGreen{140, 230, 120, 255};
// Rects here are absolute screen coordinates, not offsets from the parent: a child given the same
// rect as its parent covers it exactly. Inset(20, 64, 20, 20) on this panel leaves a work area at
// x 30, y 104, 480 wide and 796 high.
constexpr Rect kPanel{10, 40, 520, 880};
// Loop indexes below this count are cast straight to RelicType or used as block numbers, so the
// enum's relic types have to run from 0 to 6 without gaps.
constexpr int kTypes = 7;

// A shovel icon and a figure beside it.
Text* Shovels(Object& parent, const std::string& name, Rect r, int size = 22) {
    // The 28-unit icon is centred on the height of `r`, so a 34-high strip puts it 3 down. The
    // figure starts 34 in, which leaves 6 between the two. The text is what gets returned, because
    // the figure changes later and the icon does not.
    Layout::AddImage(parent, name + "Icon", {r.x, r.y + (r.h - 28) / 2, 28, 28}, "icon_shovel");
    return Layout::AddText(parent, name, Layout(r).Inset(34, 0, 0, 0).rect(), "0", size, Align::left, kGold);
}

// Fills the search screen from both ends: the figures and the grid are cut from the top of the
// work area, the buttons and then the hint from the bottom. Each Take shrinks what is left, so
// reordering the calls moves the widgets. Needs refs.find to be set, and stores in it the widgets
// it will update.
void BuildSearch(RelicRefs& refs, Object& panel) {
    FindRelicPanel& f = *refs.find;
    Layout lay(Layout(kPanel).Inset(20, 64, 20, 20));
    const auto head = Layout(lay.TakeTop(34, 8)).Row(2, 12);
    f._shovelText = Shovels(panel, "RelicShovels", head[0], 24);
    f._countText = Layout::AddText(panel, "RelicFound", head[1], "0/0", 22, Align::right, kPale);
    const auto owned = Layout(lay.TakeTop(30, 16)).Row(2, 12);
    // Label and figure share one rect and stay apart through their left and right alignment, so a
    // long figure grows towards its label.
    Layout::AddText(panel, "RelicAtkLabel", owned[0], "ATK", 20, Align::left, kPale);
    f._atkText = Layout::AddText(panel, "RelicOwnedAtk", owned[0], "+0%", 22, Align::right, kGreen);
    Layout::AddText(panel, "RelicHpLabel", owned[1], "HP", 20, Align::left, kPale);
    f._hpText = Layout::AddText(panel, "RelicOwnedHp", owned[1], "+0%", 22, Align::right, kGreen);

    // The seven type cells: four above, three below.
    const auto grid = Layout(lay.TakeTop(2 * 160 + 20, 20)).Grid(4, kTypes, 160, 12, 20);
    // Cells are made in type order, so the index in refs.cells and in f._cells equals the numeric
    // relic type.
    for (int t = 0; t < kTypes; ++t) {
        Rect c = grid[static_cast<size_t>(t)];
        // Half a column plus half a gap centres three cells under four. In the 480-wide area a
        // cell is (480 - 36) / 4 = 111 wide, so the shift is 61.5; three cells and two gaps take
        // 357, leaving 61.5 on each side.
        if (t >= 4) c.x += (c.w + 12) / 2; // the lower row sits centred
        const std::string name = "RelicCell" + std::to_string(t);
        Button* b = Layout::AddButton(panel, name, c, "relic_cell");
        Object& o = *b->object();
        auto* cell = o.AddComponent<RelicCell>();
        cell->_type = static_cast<RelicType>(t);
        const Rect art = Layout(c).Place({88, 88}, Layout::kTop, {0, 6});
        // The sprite names come from the cell component itself, which is why it is added before
        // its images are built.
        cell->_back = Layout::AddImage(o, "Back", art, cell->_lockedSprite);
        cell->_placeholder = Layout::AddImage(o, "Placeholder", Layout(art).Inset(14).rect(), cell->_radyTypeSprite);
        // The placeholder and the relic's icon start switched off, so a fresh cell shows its back,
        // its type icon and the lock.
        cell->_placeholder->object()->SetActive(false);
        cell->_icon = Layout::AddImage(o, "Icon", Layout(art).Inset(8).rect(), "");
        cell->_icon->object()->SetActive(false);
        cell->_typeIcon = Layout::AddImage(o, "TypeIcon", {art.x + 2, art.y + 2, 28, 28}, "relic_type_book");
        cell->_lock = Layout::AddImage(o, "Lock", Layout(art).Place({36, 36}, Layout::kCenter), "lock")->object();
        // The art ends 94 below the cell's top, so the level takes 98 to 122 and the type name,
        // measured from the bottom of a 160-high cell, takes 130 to 154.
        cell->_levelText = Layout::AddText(o, "Level", {c.x, art.y + art.h + 4, c.w, 24}, "", 18, Align::center, kGold);
        cell->_typeText = Layout::AddText(o, "TypeName", {c.x, c.y + c.h - 30, c.w, 24}, "", 18, Align::center, kPale);
        cell->_readyNotification = Layout::AddBadge(o, "Ready", c);
        // Moved 26 down so that this badge does not land on the Ready badge when both are lit.
        cell->_enhanceNotification = Layout::AddBadge(o, "Enhance", {c.x, c.y + 26, c.w, c.h});
        // The cell is a component of the button's own object, so the captured pointer stays good
        // as long as the button can be pressed. What a press opens is set later, through openPanel
        // in BuildRelics.
        b->onClick += [cell] { cell->OnClick(); };
        refs.cells.push_back(cell);
        f._cells.push_back(cell);
    }

    // Taken before the hint, which therefore ends up above the buttons and not below them.
    const Rect action = lay.TakeBottom(64);
    const auto buttons = Layout(action).Row({3, 2}, 16);
    refs.search = Layout::AddButton(panel, "RelicSearch", buttons[0], "button_green");
    Layout sb(buttons[0]);
    Layout::AddText(*refs.search->object(), "Label", sb.TakeTop(30, 0), "SEARCH", 24)->bold = true;
    // The caption uses 30 of the button's 64, leaving 34 for the 28-high price line. The price is
    // a child of the button, so it moves and hides with it.
    f._priceText =
        Shovels(*refs.search->object(), "RelicSearchPrice", Layout(sb.rect()).Place({120, 28}, Layout::kTop), 20);
    f._searchButton = refs.search;
    f._notification = Layout::AddBadge(*refs.search->object(), "Badge", buttons[0]);
    refs.collectionButton =
        Layout::AddButton(panel, "RelicCollectionOpen", buttons[1], "button_blue", "COLLECTION", 20);
    Layout::AddText(panel, "RelicHint", lay.TakeBottom(48, 8),
                    "Search with shovels to find relics; equip one of each type.", 18, Align::center, kPale)
        ->wrap = true;
}

// Builds the popup for a found relic and links it to the search component. refs.find has to exist
// by then, since its _showAnimation is set at the end.
void BuildReveal(RelicRefs& refs, MainScreen& screen, Object& modals, Object& managers) {
    const Rect r{60, 260, 420, 400};
    Object* panel = Layout::AddObject(modals, "RelicReveal", r);
    panel->SetActive(false);
    Layout::AddImage(*panel, "Back", r, "popup_back")->raycastTarget = true;
    Layout lay(Layout(r).Inset(20));
    Layout::AddText(*panel, "RelicRevealTitle", lay.TakeTop(36, 8), "RELIC FOUND", 26, Align::center, kTitle)->bold =
        true;
    // The component sits under `managers` and not on the popup, so it stays active while the
    // popup, which starts inactive, is hidden.
    auto* reveal = managers.CreateChild("ShowRelicAnimation")->AddComponent<ShowRelicAnimation>();
    const Rect art = lay.Place({120, 120}, Layout::kTop);
    Layout::AddImage(*panel, "Glow", art, "relic_glow");
    reveal->_icon = Layout::AddImage(*panel, "Icon", Layout(art).Inset(10).rect(), "");
    // Place does not use up any of the layout, so the art's 120 and a gap of 6 are skipped by
    // hand. Change this together with the size of the art.
    lay.TakeTop(126);
    reveal->_name = Layout::AddText(*panel, "RelicRevealName", lay.TakeTop(30, 6), "", 24, Align::center, kGold);
    refs.revealClose = Layout::AddButton(*panel, "RelicRevealOk", lay.TakeBottom(48), "button_green", "OK", 24);
    // Takes whatever is left between the name and the OK button, so it has to come after both have
    // been cut off.
    reveal->_description = Layout::AddText(*panel, "RelicRevealDescription", lay.rect(), "", 18, Align::center, kPale);
    reveal->_description->wrap = true;
    // The backdrop is looked up by name and used without a null check, so the image child must go
    // on being called "Back". The same holds for the panels made with AddModalFrame.
    refs.revealPanel = screen.AddModal(*panel, panel->Find("Back")->GetComponent<Image>(), 0.5f);
    reveal->_animation = panel;
    // The lambda captures a copy of the pointer, because `refs` is a local of BuildRelics and a
    // reference to it would dangle by the time of a click.
    BlackBack* bb = refs.revealPanel;
    refs.revealClose->onClick += [bb] { bb->Close(); };
    refs.reveal = reveal;
    refs.find->_showAnimation = reveal;
}

// Lays out the panel of a single relic type and hands its widgets to refs.chose, which must
// already exist. Opening the panel and choosing the relic to show are wired in BuildRelics.
void BuildTypePanel(RelicRefs& refs, Object& panel) {
    ChoseRelicPanel& c = *refs.chose;
    Layout lay(Layout(kPanel).Inset(20, 64, 20, 20));
    // The four slots with previous and next at the ends.
    Layout row(lay.TakeTop(100, 16));
    refs.previous = Layout::AddButton(panel, "RelicPrevious", row.TakeLeft(44, 8), "button_blue", "<", 26);
    refs.next = Layout::AddButton(panel, "RelicNext", row.TakeRight(44, 8), "button_blue", ">", 26);
    // The arrows and their gaps take 104 of the 480, so a column is (376 - 30) / 4 = 86.5 wide and
    // the centres are 96.5 apart. The 96-wide slots therefore just clear each other. The split
    // into four must cover kRelicsPerType, which indexes it below.
    const auto slots = row.Row(4, 10);
    for (int i = 0; i < RelicBase::kRelicsPerType; ++i) {
        const Rect s = Layout(slots[static_cast<size_t>(i)]).Place({96, 96}, Layout::kCenter);
        Button* b = Layout::AddButton(panel, "RelicSlot" + std::to_string(i), s, "relic_slot");
        Object& o = *b->object();
        auto* ui = o.AddComponent<RelicUIItem>();
        ui->_button = b;
        // The frame reaches 4 beyond the slot on each side, so it shows around the slot's edge.
        ui->_selectFrame = Layout::AddImage(o, "Select", {s.x - 4, s.y - 4, s.w + 8, s.h + 8}, "node_frame")->object();
        ui->_selectFrame->SetActive(false);
        ui->_icon = Layout::AddImage(o, "Icon", Layout(s).Inset(10).rect(), "");
        ui->_lock = Layout::AddImage(o, "Lock", Layout(s).Place({32, 32}, Layout::kCenter), "lock")->object();
        ui->_equipped = Layout::AddImage(o, "Equipped", {s.x + 2, s.y + s.h - 26, 24, 24}, "icon_check")->object();
        ui->_notification = Layout::AddBadge(o, "Badge", s);
        // Both lists are filled in slot order, so one index means the same slot in c._relicUI and
        // in refs.slots.
        c._relicUI.push_back(ui);
        refs.slots.push_back(b);
    }
    // The shown relic.
    Layout head(lay.TakeTop(120, 12));
    const Rect art = head.TakeLeft(120, 16);
    Layout::AddImage(panel, "RelicShownBack", art, "relic_slot");
    c._icon = Layout::AddImage(panel, "RelicShownIcon", Layout(art).Inset(10).rect(), "");
    c._unowned = Layout::AddImage(panel, "RelicUnowned", art, "relic_unowned")->object();
    c._nameText = Layout::AddText(panel, "RelicShownName", head.TakeTop(34, 4), "", 26, Align::left, kGold);
    c._levelText = Layout::AddText(panel, "RelicShownLevel", head.TakeTop(28, 6), "", 22, Align::left);
    Layout typeRow(head.TakeTop(30));
    c._typeIcon = Layout::AddImage(panel, "RelicShownTypeIcon", typeRow.TakeLeft(30, 8), "");
    c._typeText = Layout::AddText(panel, "RelicShownType", typeRow.rect(), "", 20, Align::left, kPale);
    c._descriptionText =
        Layout::AddText(panel, "RelicShownDescription", lay.TakeTop(110, 12), "", 20, Align::left, kPale);
    c._descriptionText->wrap = true;
    const auto bonus = Layout(lay.TakeTop(32, 16)).Row(2, 12);
    Layout::AddText(panel, "RelicShownAtkLabel", bonus[0], "Owned ATK", 20, Align::left, kPale);
    c._atkText = Layout::AddText(panel, "RelicShownAtk", bonus[0], "", 22, Align::right, kGreen);
    Layout::AddText(panel, "RelicShownHpLabel", bonus[1], "Owned HP", 20, Align::left, kPale);
    c._hpText = Layout::AddText(panel, "RelicShownHp", bonus[1], "", 22, Align::right, kGreen);
    const auto held = Layout(lay.TakeTop(32, 16)).Row(2, 12);
    Layout::AddText(panel, "RelicHeldLabel", held[0], "Shovels held", 20, Align::left, kPale);
    c._shovelText = Shovels(panel, "RelicHeld", held[1]);
    const auto buttons = Layout(lay.TakeTop(64)).Row(2, 16);
    refs.enhance = Layout::AddButton(panel, "RelicEnhance", buttons[0], "button_green");
    Layout eb(buttons[0]);
    Layout::AddText(*refs.enhance->object(), "Label", eb.TakeTop(30), "ENHANCE", 22)->bold = true;
    c._priceText =
        Shovels(*refs.enhance->object(), "RelicEnhancePrice", Layout(eb.rect()).Place({130, 28}, Layout::kTop), 20);
    refs.equip = Layout::AddButton(panel, "RelicEquip", buttons[1], "button_gold", "EQUIP", 24);
    c._enhanceButton = refs.enhance;
    c._equipButton = refs.equip;
    // `c` is itself a reference to the component, so capturing it by reference binds to the
    // component and not to this function's local name. The component lives under `managers` and
    // outlasts this call.
    refs.next->onClick += [&c] { c.NexItem(true); };
    refs.previous->onClick += [&c] { c.NexItem(false); };
}

// Stacks one block per relic type in a scroll list, each with a header button and its rows of
// relics. `y` runs down in absolute coordinates and is the one value that places the blocks.
void BuildCollection(RelicRefs& refs, Object& panel) {
    RelicCollection& col = *refs.collection;
    const Rect area = Layout(kPanel).Inset(16, 64, 16, 16).rect();
    auto* scroll = Layout::Add<engine::ui::ScrollList>(panel, "RelicCollectionList", area);
    Object& list = *scroll->object();
    constexpr float kHead = 44, kItem = 74;
    float y = area.y;
    for (int t = 0; t < kTypes; ++t) {
        // With four relics per type a block is 44 + 4 * 74 = 340 high. Adding the gap of 8, blocks
        // start 348 apart: at 104, 452, 800 and so on.
        const Rect blockR{area.x, y, area.w, kHead + RelicBase::kRelicsPerType * kItem};
        Object* block = Layout::AddObject(list, "RelicBlock" + std::to_string(t), blockR);
        auto* content = block->AddComponent<RelicCollectionTypeContent>();
        content->_relicBase = refs.base;
        const Rect headR{area.x, y, area.w, kHead - 4};
        content->_button = Layout::AddButton(*block, "Header", headR, "row_back");
        content->_icon = Layout::AddImage(*block, "TypeIcon", {headR.x + 8, headR.y + 4, 32, 32}, "");
        content->_name =
            Layout::AddText(*block, "TypeName", Layout(headR).Inset(48, 0, 8, 0).rect(), "", 22, Align::left, kGold);
        content->_button->onClick += [content] { content->OpenCollection(); };
        // The rows hang under an object of their own, apart from the header, so they can be
        // handled as a group. Its height is written with a literal 4 and has to follow
        // kRelicsPerType if that changes.
        content->_content = Layout::AddObject(*block, "Items", {area.x, y + kHead, area.w, 4 * kItem});
        for (int i = 0; i < RelicBase::kRelicsPerType; ++i) {
            // Each row is 6 shorter than its step of 74, which gives the spacing between rows. The
            // third row (i = 2) starts 44 + 148 = 192 below the top of the block.
            const Rect ir{area.x + 8, y + kHead + static_cast<float>(i) * kItem, area.w - 16, kItem - 6};
            Object* row = Layout::AddObject(*content->_content, "Item" + std::to_string(i), ir);
            auto* item = row->AddComponent<RelicCollectionItem>();
            Layout rl(ir);
            const Rect art = rl.TakeLeft(ir.h, 10);
            item->_back = Layout::AddImage(*row, "Back", art, "relic_back");
            item->_icon = Layout::AddImage(*row, "Icon", Layout(art).Inset(6).rect(), "");
            item->_lock =
                Layout::AddImage(*row, "Lock", Layout(art).Place({26, 26}, Layout::kCenter), "lock")->object();
            item->_equipped =
                Layout::AddImage(*row, "Equipped", {art.x, art.y + art.h - 22, 22, 22}, "icon_check")->object();
            item->_name = Layout::AddText(*row, "Name", rl.TakeTop(24, 2), "", 20, Align::left, kGold);
            item->_description = Layout::AddText(*row, "Description", rl.rect(), "", 15, Align::left, kPale);
            item->_description->wrap = true;
            content->_items.push_back(item);
        }
        col._contents.push_back(content);
        y += blockR.h + 8;
    }
    // `y` now lies one gap past the last block. Subtracting the list's top turns it into a length:
    // seven blocks give 7 * 348 = 2436, including the trailing gap of 8.
    scroll->contentHeight = y - area.y;
}

} // namespace

// Works in a fixed order: components first, then the panels that fill their fields, then the
// badges and callbacks that join them, and last the start-up. The returned pointers are plain
// views of objects held by the scene, so they must not be used after it is gone.
RelicRefs BuildRelics(MainScreen& screen, Object& modals, Object& entryParent, Rect entry, NotificationItem* tabBadge,
                      Object& managers, InitializeManager& init, Object* skills, EnemyBase* enemies) {
    RelicRefs refs;
    // These RelicAttacker members are static and outlive a single build, so each build sets both.
    // Without the else branch, a build with no skill layer would keep a factory pointing at the
    // previous layer.
    RelicAttacker::enemyBase = enemies;
    if (skills)
        RelicAttacker::skillFactory = [skills](const std::string& name) { return SkillObjects::Create(*skills, name); };
    else
        RelicAttacker::skillFactory = nullptr;
    Object* obj = managers.CreateChild("RelicBase");
    refs.base = obj->AddComponent<RelicBase>();
    refs.find = obj->AddComponent<FindRelicPanel>();
    // The catalogue component is added first because the other three are each given a pointer to
    // it.
    refs.find->_relicBase = refs.base;
    refs.chose = obj->AddComponent<ChoseRelicPanel>();
    refs.chose->_relicBase = refs.base;
    refs.collection = obj->AddComponent<RelicCollection>();
    refs.collection->_relicBase = refs.base;

    refs.entry = Layout::AddButton(entryParent, "RelicsButton", entry, "button_blue");
    Layout::AddImage(*refs.entry->object(), "Icon", {entry.x + 8, entry.y + (entry.h - 32) / 2, 32, 32}, "icon_relics");
    Layout::AddText(*refs.entry->object(), "Label", Layout(entry).Inset(44, 0, 44, 0).rect(), "Relics", 22)->bold =
        true;
    NotificationItem* entryBadge = Layout::AddBadge(*refs.entry->object(), "Badge", entry);
    // Badges pass their state to the ones in this list, so a relic badge lights the entry button
    // and, through it, the tab.
    if (tabBadge) entryBadge->_perentNotificaions.push_back(tabBadge);

    // AddModalFrame also fills refs.close, so the click handlers on the close buttons can be
    // attached only after the frames are made.
    Object* panel = Layout::AddModalFrame(modals, "RelicPanel", "Relics", kPanel, refs.close);
    BuildSearch(refs, *panel);
    refs.panel = screen.AddModal(*panel, panel->Find("Back")->GetComponent<Image>(), 0.2f);
    Object* typePanel = Layout::AddModalFrame(modals, "RelicTypePanel", "Relic", kPanel, refs.typeClose);
    BuildTypePanel(refs, *typePanel);
    refs.typePanel = screen.AddModal(*typePanel, typePanel->Find("Back")->GetComponent<Image>(), 0.2f);
    Object* colPanel =
        Layout::AddModalFrame(modals, "RelicCollectionPanel", "Collection", kPanel, refs.collectionClose);
    BuildCollection(refs, *colPanel);
    refs.collectionPanel = screen.AddModal(*colPanel, colPanel->Find("Back")->GetComponent<Image>(), 0.2f);
    BuildReveal(refs, screen, modals, managers);

    // Every badge of the screen reaches the entry button: a search to make, a cell to fill,
    // an enhance within reach.
    refs.find->_notification->_perentNotificaions.push_back(entryBadge);
    for (RelicCell* cell : refs.cells) {
        cell->_readyNotification->_perentNotificaions.push_back(entryBadge);
        cell->_enhanceNotification->_perentNotificaions.push_back(entryBadge);
    }

    BlackBack* main = refs.panel;
    BlackBack* type = refs.typePanel;
    BlackBack* colBack = refs.collectionPanel;
    ChoseRelicPanel* chose = refs.chose;
    FindRelicPanel* find = refs.find;
    RelicCollection* collection = refs.collection;
    refs.entry->onClick += [main] { main->Open(); };
    refs.close->onClick += [main] { main->Close(); };
    refs.typeClose->onClick += [type] { type->Close(); };
    refs.collectionClose->onClick += [colBack] { colBack->Close(); };
    // The collection is refreshed on each press and before the panel opens, so relics gained since
    // the last visit are included.
    refs.collectionButton->onClick += [colBack, collection] {
        collection->Show();
        colBack->Open();
    };
    // The relic panel's component reaches its own window and the search screen through these two
    // callbacks, so it needs no pointer to either.
    chose->open = [type] { type->Open(); };
    chose->onEnhance = [find] { find->GetOwned(); };
    for (RelicCell* cell : refs.cells)
        cell->openPanel = [chose](RelicType t, RelicItem* shown) {
            // The type is loaded first and a particular relic picked afterwards; the other way
            // round, loading the type could replace the pick. When `shown` is null, the choice
            // made by ShowRelics stands.
            chose->ShowRelics(t);
            if (shown) chose->GetRelicInfo(shown);
        };
    // Runs at once, now that the widgets and callbacks are in place. The search screen's Init
    // instead waits for the start-up event, and captures the component and not `refs`, which is
    // gone by then.
    chose->Init();
    init.Initialize += [find] { find->Init(); };
    return refs;
}

std::string RelicReportText(const Object* root) {
    RelicBase* base = root ? root->GetComponentInChildren<RelicBase>(true) : nullptr;
    // A null root, a scene without the relic catalogue or missing relic data gives an empty
    // string, so the report simply has no relic lines.
    if (!base || !GameData::relicData) return {};
    int found[3] = {0, 0, 0}, equipped = 0;
    std::string levels;
    for (const RelicItem& r : base->_relicsBase) {
        const RelicInfo& info = RelicBase::Info(r.index());
        if (!info.isOpen) continue;
        // The clamp keeps the index inside the array: a rarity above 2 counts as epic, a negative
        // one as common.
        ++found[std::clamp(r.rare(), 0, 2)];
        equipped += info.isEqip ? 1 : 0;
        // Saved levels count from 0 and are printed from 1, so relics saved at 0 and 2 give "1 3".
        // Relics not yet found were skipped above and leave no gap in the list.
        levels += (levels.empty() ? "" : " ") + std::to_string(RelicBase::SavedLevel(r.index()) + 1);
    }
    char line[200];
    // The speed is limited to 1 to 2 before printing, so 0.8 reads x1 and 2.5 reads x2, while 1.25
    // is printed in full. The levels are joined on as a string afterwards, since their length
    // varies and this buffer is fixed.
    std::snprintf(line, sizeof line, "relics: found %d common, %d rare, %d epic; %d equipped; game speed x%.3g\n",
                  found[0], found[1], found[2], equipped, std::clamp(GameData::gameSpeed, 1.0f, 2.0f));
    std::string text = line;
    if (!levels.empty()) text += "relic levels: " + levels + "\n";
    return text;
}

} // namespace scene
