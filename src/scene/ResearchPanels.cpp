// The research and mastery screens, laid out the way an editor would.
#include "scene/ResearchPanels.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "research/FinishResearchPanel.h"
#include "research/MasteryInfo.h"
#include "research/MasteryManager.h"
#include "research/MasteryObject.h"
#include "research/ResearchInfo.h"
#include "research/ResearchManager.h"
#include "research/ResearchObject.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "ui/BlackBack.h"
#include "ui/CurrencyUIItem.h"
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

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kTitle{255, 226, 140, 255};
constexpr Rect kPanel{10, 40, 520, 880};
// A row takes 76 + 30 = 106 units, so the 470 high view shows four whole rows and the top 34 units
// of a fifth. The rest is reached by scrolling.
constexpr float kCell = 76, kRowGap = 30, kTreeH = 470;
constexpr const char* kLine = "line";
constexpr const char* kLineDone = "line_done";

// The tree's node cells by (column, row), in a scroll list from `top`.
struct Tree {
    engine::ui::ScrollList* scroll = nullptr;
    Rect area;
    // The cell is in the same coordinates as the panel, not relative to the list. Columns are 500
    // / 4 = 125 wide with the cell centred in its column: column 1, row 2 of a tree at x 20, y 136
    // gives x = 20 + 125 + 24.5 = 169.5 and y = 136 + 12 + 212 = 360. A column outside 0 to 3 is
    // pulled to the nearest edge, while the row is taken as it is.
    Rect Cell(int column, int row) const {
        const float colW = area.w / 4;
        return {area.x + colW * static_cast<float>(std::clamp(column, 0, 3)) + (colW - kCell) / 2,
                area.y + 12 + static_cast<float>(row) * (kCell + kRowGap), kCell, kCell};
    }
};

Tree MakeTree(Object& panel, float top, int rows) {
    Tree t;
    t.area = {kPanel.x + 10, top, kPanel.w - 20, kTreeH};
    Layout::AddImage(panel, "TreeBack", t.area, "row_back");
    t.scroll = Layout::Add<engine::ui::ScrollList>(panel, "Tree", t.area);
    // The content must cover the last row that Cell can return for `rows`, or its nodes could not
    // be scrolled into view. Five rows give 24 + 5 * 106 = 554, more than the 470 of the view. If
    // the offsets in Cell change, this sum has to change with them.
    t.scroll->contentHeight = 24 + static_cast<float>(rows) * (kCell + kRowGap);
    return t;
}

// A connector from `from` down to `to`: down to the gap between their rows, across, down.
std::vector<LineData> Connect(Object& list, Rect from, Rect to) {
    // The uprights run on the centre lines of the two cells, and the crosspiece lies halfway
    // between the foot of one and the top of the other.
    const float x0 = from.x + from.w / 2, x1 = to.x + to.w / 2;
    const float y0 = from.y + from.h, y1 = to.y, mid = (y0 + y1) / 2;
    const float t = 4;
    // Each piece reaches half a thickness past the bend, so the corners close without a notch.
    // From column 0, row 0 to column 1, row 1 of a tree at x 20, y 136, the centres are 82.5 and
    // 207.5 and the gap runs from 224 to 254, so mid is 239. That gives an upright of 17, a
    // crosspiece 125 + 4 = 129 wide and another upright of 17.
    std::vector<Rect> parts{{x0 - t / 2, y0, t, mid - y0 + t / 2},
                            {std::min(x0, x1) - t / 2, mid - t / 2, std::abs(x1 - x0) + t, t},
                            {x1 - t / 2, mid - t / 2, t, y1 - mid + t / 2}};
    std::vector<LineData> lines;
    // Pieces without a positive size are left out. Two cells of one row give uprights of 148 - 186
    // + 2 = -36, so the crosspiece alone is drawn. Two cells of one column still get a crosspiece,
    // a 4 by 4 square hidden in the straight line.
    for (const Rect& r : parts)
        if (r.w > 0 && r.h > 0) lines.push_back({Layout::AddImage(list, "Line", r, kLine), kLineDone});
    return lines;
}

// The node's look: back, icon, a bar along its foot, and the markers.
struct NodeParts {
    // Plain pointers to what Node has just made under the list. The bar is handed back here
    // because the two node kinds keep it in fields of different names, so MakeNode can't store it
    // for them.
    Button* button;
    Image* back;
    Image* icon;
    Image* bar;
    Object* frame;
};
NodeParts Node(Object& list, const std::string& name, Rect r) {
    NodeParts p{};
    p.button = Layout::AddButton(list, name, r, "res_node");
    Object& o = *p.button->object();
    // The frame reaches 4 units past the cell on each side, 84 across for a cell of 76, so it
    // shows as a rim round the back. It starts hidden, as no node is selected while the tree is
    // being built.
    p.frame = Layout::AddImage(o, "Select", {r.x - 4, r.y - 4, r.w + 8, r.h + 8}, "node_frame")->object();
    p.frame->SetActive(false);
    p.back = Layout::AddImage(o, "Back", r, "res_back_locked");
    p.icon = Layout::AddImage(o, "Icon", Layout(r).Inset(12).rect(), "");
    p.bar = Layout::AddImage(o, "Bar", {r.x + 6, r.y + r.h - 10, r.w - 12, 6}, "bar_fill");
    p.bar->fillMethod = engine::ui::FillMethod::horizontal;
    return p;
}

// Takes its strip from `lay` by reference, so the order of the calls is the order of the lines
// down the page. The text starts empty and is filled through the returned pointer.
Text* Line(Object& parent, const char* name, Layout& lay, float h, int size, Color color = kPale) {
    return Layout::AddText(parent, name, lay.TakeTop(h, 2), "", size, Align::left, color);
}

// The tree of `items` (researches or masteries) with their connectors. A node's connectors
// are those to the nodes that need it: they take their done look once it is complete.
struct BuiltTree {
    Tree tree;
    std::vector<std::vector<LineData>> lines; // by the item that must be complete first
};
// Works in two passes: the first finds the deepest row, because the list needs its height before
// anything is put in it, and the second draws the connectors. `rows` starts at 1, so an empty set
// of items still gives a usable list.
template <class Items> BuiltTree BuildTree(Object& panel, const Items& items) {
    int rows = 1;
    for (const auto& it : items) rows = std::max(rows, it._row + 1);
    BuiltTree b{MakeTree(panel, kPanel.y + 96, rows), {}};
    // One slot for each item, also for those that nothing depends on, so a node can look up its
    // own connectors without a test.
    b.lines.resize(items.size());
    Object& list = *b.tree.scroll->object();
    for (const auto& it : items)
        for (int32_t need : it._needItems) {
            // A needed item is looked up by position. The items must therefore stand in the order
            // of their _index, the number under which the panels later fetch these same slots.
            const auto& from = items[static_cast<size_t>(need)];
            // The pieces are filed under the item above, not the one below. If item 3 needs 1 and
            // 2, slots 1 and 2 each receive the pieces leading to 3, and each set can change its
            // look on its own.
            for (LineData& l : Connect(list, b.tree.Cell(from._column, from._row), b.tree.Cell(it._column, it._row)))
                b.lines[static_cast<size_t>(need)].push_back(l);
        }
    return b;
}

// A node behaviour of kind N on a new node for `it`, with the references both kinds share.
template <class N, class Manager, class Info, class Item>
N* MakeNode(Object& list, const Tree& tree, const std::string& prefix, const Item& it, Manager& m, Info* info,
            NodeParts& p) {
    // The index becomes part of the object's name, as in ResearchNode_3, and the same index is
    // stored in _item to tie the node to its entry in the manager. `p` is an output: callers hand
    // in an unset one and read it after the call.
    p = Node(list, prefix + std::to_string(it._index), tree.Cell(it._column, it._row));
    auto* node = p.button->object()->AddComponent<N>();
    node->_manager = &m;
    node->_info = info;
    node->_item = it._index;
    node->_button = p.button;
    node->_back = p.back;
    node->_icon = p.icon;
    node->_selectFrame = p.frame;
    return node;
}

// The selected item's icon, name and its value now and next, at the top of the detail area
// `d`, which keeps the rest.
template <class Info> void Detail(Object& panel, Layout& d, Info& info, Image*& icon) {
    // The strip of 84 holds the square icon on the left and three lines beside it, which use 32 +
    // 26 + 26 = 84 with their gaps. A larger line would need a taller strip.
    Layout t(d.TakeTop(84, 8));
    // The icon comes back through a reference because the two info classes name that field
    // differently. The three texts have the same names in both, so they are set directly.
    icon = Layout::AddImage(panel, "SelectedIcon", t.TakeLeft(84, 12), "");
    info._nameText = Line(panel, "SelectedName", t, 30, 24, kGold);
    info._currentValue = Line(panel, "CurrentValue", t, 24, 20);
    info._nextValue = Line(panel, "NextValue", t, 24, 20, Color{140, 230, 120, 255});
}

Layout DetailArea() {
    // Starts 12 units under the tree, at 40 + 96 + 470 + 12 = 618, and is 880 - 96 - 470 - 24 =
    // 290 high. It ends at 908, leaving 12 to the panel's foot. Both panels use it, so a change of
    // kTreeH moves the details of each.
    return Layout(Rect{kPanel.x + 20, kPanel.y + 96 + kTreeH + 12, kPanel.w - 40, kPanel.h - 96 - kTreeH - 24});
}

// Needs refs.research with its items already loaded, since the tree is built from them. It links
// manager, info and nodes to each other while the manager is still inactive, and fills
// refs.researchInfo and refs.researchNodes for the caller.
void BuildResearchPanel(ResearchRefs& refs, Object& panel) {
    ResearchManager& m = *refs.research;
    // The fireflies held, under the title.
    const Rect held{kPanel.x + 20, kPanel.y + 56, 200, 32};
    Layout::AddImage(panel, "FireflyIcon", {held.x, held.y, 32, 32}, "icon_firefly");
    Text* count = Layout::AddText(panel, "Fireflies", {held.x + 40, held.y, 160, 32}, "0", 24, Align::left, kGold);
    auto* counter = count->object()->AddComponent<CurrencyUIItem>();
    counter->_currency = EnumData::CurrencyType::fireFly;
    counter->_text = count;

    // The connectors are made here, before any node, so they come ahead of the nodes among the
    // children of the list.
    BuiltTree built = BuildTree(panel, m._itemBase);
    Object& list = *built.tree.scroll->object();

    auto* info = panel.AddComponent<ResearchInfo>();
    info->_manager = &m;
    refs.researchInfo = info;
    // The link goes both ways: the info holds the manager and the manager holds the info. The
    // nodes made below receive both.
    m._info = info;
    for (const ResearchItem& it : m._itemBase) {
        const Rect r = built.tree.Cell(it._column, it._row);
        NodeParts p;
        auto* node = MakeNode<ResearchObject>(list, built.tree, "ResearchNode_", it, m, info, p);
        // The markers from here on belong to this kind of node alone, which is why MakeNode
        // doesn't set them. The check sits in the top right corner of the cell and the clock in
        // the top left, so the two never cover each other.
        node->_progressBar = p.bar;
        node->_completeImage =
            Layout::AddImage(*p.button->object(), "Complete", {r.x + r.w - 24, r.y + 2, 22, 22}, "icon_check")
                ->object();
        node->_inProcess =
            Layout::AddImage(*p.button->object(), "InProcess", {r.x + 2, r.y + 2, 22, 22}, "icon_clock")->object();
        node->_notification = Layout::AddBadge(*p.button->object(), "Badge", r)->object();
        node->_lines = built.lines[static_cast<size_t>(it._index)];
        // Pushed in the order of the items, so entry i of refs.researchNodes and of m._rObjects is
        // the node of entry i of _itemBase.
        refs.researchNodes.push_back(node);
        m._rObjects.push_back(node);
    }
    // The detail of the selected research.
    Layout d = DetailArea();
    Detail(panel, d, *info, info->_rObject);
    const auto cols = Layout(d.TakeTop(34, 10)).Row(2, 10);
    Layout::AddImage(panel, "PriceIcon", {cols[0].x, cols[0].y, 30, 30}, "icon_firefly");
    info->_priceText =
        Layout::AddText(panel, "Price", {cols[0].x + 36, cols[0].y, cols[0].w - 36, 30}, "", 22, Align::left);
    Layout::AddImage(panel, "TimeIcon", {cols[1].x, cols[1].y, 30, 30}, "icon_clock");
    info->_timeText =
        Layout::AddText(panel, "Time", {cols[1].x + 36, cols[1].y, cols[1].w - 36, 30}, "", 22, Align::left);
    // The start button and the InResearch group share this one strip, so they are meant to be
    // shown in turn. Anything added to one of them has to fit the same 60 units.
    const Rect action = d.TakeTop(60);
    info->_enhanceButton = Layout::AddButton(panel, "ResearchStart", Layout(action).Place({240, 56}, Layout::kCenter),
                                             "button_green", "RESEARCH", 24);
    info->_enhanceNotification =
        Layout::AddBadge(*info->_enhanceButton->object(), "Badge", Layout(action).Place({240, 56}, Layout::kCenter))
            ->object();
    // While a research runs: its time left and the two ways to cut it.
    Object* running = Layout::AddObject(panel, "InResearch", action);
    info->_researchedPanel = running;
    // Three equal parts: name and time left, the gem button, the ad button.
    const auto rc = Layout(action).Row({3, 3, 3}, 8);
    info->_nameText2 =
        Layout::AddText(*running, "RunningName", {rc[0].x, rc[0].y, rc[0].w, 26}, "", 18, Align::center, kPale);
    info->_timeLeftText =
        Layout::AddText(*running, "TimeLeft", {rc[0].x, rc[0].y + 26, rc[0].w, 30}, "", 24, Align::center, kGold);
    info->_gemButton = Layout::AddButton(*running, "ResearchGemSkip", rc[1], "button_blue");
    Layout::AddImage(*info->_gemButton->object(), "Icon", {rc[1].x + 8, rc[1].y + 14, 28, 28}, "gem");
    // The gem icon covers 8 to 36 units from the button's left edge, and the left inset of 36
    // starts the price right after it.
    info->_gemPriceText =
        Layout::AddText(*info->_gemButton->object(), "Price", Layout(rc[1]).Inset(36, 0, 4, 0).rect(), "", 22);
    info->_adButton = Layout::AddButton(*running, "ResearchAdSkip", rc[2], "button_gold");
    Layout::AddImage(*info->_adButton->object(), "Icon", {rc[2].x + 6, rc[2].y + 6, 22, 22}, "icon_gift");
    // This caption is set once and no pointer to it is kept. If the time that an ad takes off
    // changes, the text has to be changed here too.
    Layout::AddText(*info->_adButton->object(), "Label", {rc[2].x + 22, rc[2].y + 4, rc[2].w - 22, 26}, "-30 min", 20);
    info->_adCountText =
        Layout::AddText(*info->_adButton->object(), "Count", {rc[2].x, rc[2].y + 30, rc[2].w, 24}, "4/4", 18);
    // Hidden until a research runs, so that the start button below it in the same strip can be
    // seen and pressed.
    running->SetActive(false);
}

// Builds the pop-up in `modals`, but puts its behaviour on a child of `managers`. The behaviour
// thus stays active while the pop-up is hidden and can be told to open it.
void BuildFinish(ResearchRefs& refs, MainScreen& screen, Object& modals, Object& managers) {
    const Rect r{70, 300, 400, 330};
    Object* panel = Layout::AddObject(modals, "ResearchFinishPanel", r);
    panel->SetActive(false);
    // The back takes the pointer, so a press on the pop-up stops there and doesn't fall through to
    // what lies behind.
    Layout::AddImage(*panel, "Back", r, "popup_back")->raycastTarget = true;
    Layout lay(Layout(r).Inset(20));
    Text* t = Layout::AddText(*panel, "Title", lay.TakeTop(40, 8), "RESEARCH COMPLETE", 26, Align::center, kTitle);
    t->bold = true;
    auto* finish = managers.CreateChild("FinishResearchPanel")->AddComponent<FinishResearchPanel>();
    finish->_manager = refs.research;
    finish->_panel = panel;
    const Rect art = lay.Place({110, 110}, Layout::kTop);
    finish->_back = Layout::AddImage(*panel, "ItemBack", art, "res_back_0");
    finish->_icon = Layout::AddImage(*panel, "ItemIcon", Layout(art).Inset(16).rect(), "");
    // Place only computed a position and used up no room, so the height of the art is taken off
    // here: 110 for the picture and 6 for the gap. Without it the name would be laid over the
    // icon.
    lay.TakeTop(116);
    finish->_name = Layout::AddText(*panel, "ItemName", lay.TakeTop(30, 2), "", 24, Align::center, kGold);
    finish->_description = Layout::AddText(*panel, "ItemValue", lay.TakeTop(26, 6), "", 20, Align::center, kPale);
    refs.collect = Layout::AddButton(*panel, "ResearchCollect", lay.Place({200, 50}, Layout::kBottom), "button_green",
                                     "COLLECT", 24);
    BlackBack* bb = screen.AddModal(*panel, panel->Find("Back")->GetComponent<Image>(), 1.0f);
    // The behaviour opens and closes the pop-up through these two functions and needs no knowledge
    // of BlackBack. They capture the pointer by value, as the local is gone by the time they run.
    finish->open = [bb] { bb->Open(); };
    finish->close = [bb] { bb->Close(); };
    // COLLECT goes through the behaviour's Close and not straight to the backdrop, so the
    // behaviour takes part whenever the button is pressed.
    refs.collect->onClick += [finish] { finish->Close(); };
    refs.finish = finish;
    refs.research->_finishPanel = finish;
}

// Follows the same path as the research panel, with refs.mastery in place of refs.research: info
// first, then the tree and nodes, then the details. It adds the reset button and its confirmation.
void BuildMasteryPanel(ResearchRefs& refs, Object& panel) {
    MasteryManager& m = *refs.mastery;
    auto* info = panel.AddComponent<MasteryInfo>();
    info->manager = &m;
    refs.masteryInfo = info;
    m._info = info;
    Layout::AddText(panel, "PointsLabel", {kPanel.x + 20, kPanel.y + 56, 150, 32}, "Skill points", 22, Align::left,
                    kPale);
    info->_pointsText =
        Layout::AddText(panel, "SkillPoints", {kPanel.x + 170, kPanel.y + 56, 120, 32}, "0", 24, Align::left, kGold);
    info->_openResetButton = Layout::AddButton(panel, "MasteryOpenReset",
                                               {kPanel.x + kPanel.w - 180, kPanel.y + 54, 160, 36}, "button_blue");
    Layout::AddText(*info->_openResetButton->object(), "Label", {kPanel.x + kPanel.w - 180, kPanel.y + 54, 112, 36},
                    "RESET", 20);
    Layout::AddImage(*info->_openResetButton->object(), "Gem", {kPanel.x + kPanel.w - 70, kPanel.y + 58, 28, 28},
                     "gem");
    // The price is fixed text, here and again in the caption of the MasteryReset button below. A
    // new price has to be written in both places.
    Layout::AddText(*info->_openResetButton->object(), "Price", {kPanel.x + kPanel.w - 44, kPanel.y + 54, 24, 36}, "10",
                    16);

    BuiltTree built = BuildTree(panel, m._base);
    Object& list = *built.tree.scroll->object();
    for (const MasteryItem& it : m._base) {
        const Rect r = built.tree.Cell(it._column, it._row);
        NodeParts p;
        auto* node = MakeNode<MasteryObject>(list, built.tree, "MasteryNode_", it, m, info, p);
        node->_levelBar = p.bar;
        // The level text ends where the bar begins: 76 - 30 + 20 = 66 units down, and the bar
        // starts at 76 - 10 = 66.
        node->_levelText = Layout::AddText(*p.button->object(), "Level", {r.x, r.y + r.h - 30, r.w, 20}, "", 16);
        node->_maxMarker =
            Layout::AddImage(*p.button->object(), "Max", {r.x + r.w - 24, r.y + 2, 22, 22}, "icon_check")->object();
        node->_notification = Layout::AddBadge(*p.button->object(), "Badge", r)->object();
        node->_line = built.lines[static_cast<size_t>(it._index)];
        // Takes the needed nodes from those already made, so an item may need only items that
        // stand before it: item 5 can need 0 to 4. The loop must therefore run in the order of the
        // items, and the node is added to the list only after this line.
        for (int32_t need : it._needItems) node->_needItem.push_back(refs.masteryNodes[static_cast<size_t>(need)]);
        refs.masteryNodes.push_back(node);
        m._objects.push_back(node);
    }

    Layout d = DetailArea();
    Detail(panel, d, *info, info->_curObject);
    const Rect priceRow = d.TakeTop(34, 10);
    Layout::AddText(panel, "PriceLabel", {priceRow.x, priceRow.y, 200, 30}, "Skill points per level", 20, Align::left,
                    kPale);
    info->_priceText =
        Layout::AddText(panel, "Price", {priceRow.x + 220, priceRow.y, 100, 30}, "", 22, Align::left, kGold);
    const Rect action = d.TakeTop(60);
    const Rect enhance = Layout(action).Place({240, 56}, Layout::kCenter);
    info->_enhanceButton = Layout::AddButton(panel, "MasteryEnhance", enhance, "button_green", "LEVEL UP", 24);
    info->_enhanceNotification = Layout::AddBadge(*info->_enhanceButton->object(), "Badge", enhance)->object();

    // The reset asks once more before it takes the gems.
    const Rect cr{kPanel.x + 40, kPanel.y + 300, kPanel.w - 80, 220};
    // Made last, so it comes after the tree and the details among the panel's children and lies
    // over them.
    Object* confirm = Layout::AddObject(panel, "MasteryResetConfirm", cr);
    Layout::AddImage(*confirm, "Back", cr, "popup_back")->raycastTarget = true;
    Layout cl(Layout(cr).Inset(18));
    Layout::AddText(*confirm, "Question", cl.TakeTop(60, 8), "Return the skill points of the upper tree?", 22,
                    Align::center, kPale);
    const auto buttons = Layout(cl.TakeBottom(56)).Row(2, 16);
    info->_resetButton = Layout::AddButton(*confirm, "MasteryReset", buttons[0], "button_green", "RESET 10", 22);
    Button* cancel = Layout::AddButton(*confirm, "MasteryResetCancel", buttons[1], "button_blue", "CANCEL", 22);
    // Cancelling just hides the question. No points or gems are touched, and the mastery panel
    // stays open.
    cancel->onClick += [confirm] { confirm->SetActive(false); };
    info->_resetConfirm = confirm;
}

// An entry button with its badge, which a manager keeps up to date.
Button* Entry(Object& parent, const char* name, const char* label, const char* icon, Rect r, Object*& badge) {
    // The badge goes back through the reference parameter and the button through the return value,
    // because the caller hands the badge to a manager and keeps the button in its refs.
    Button* b = Layout::AddButton(parent, name, r, "button_blue");
    Layout::AddImage(*b->object(), "Icon", {r.x + 8, r.y + (r.h - 32) / 2, 32, 32}, icon);
    Layout::AddText(*b->object(), "Label", Layout(r).Inset(44, 0, 66, 0).rect(), label, 22)->bold = true;
    badge = Layout::AddBadge(*b->object(), "Badge", r)->object();
    return b;
}
} // namespace

// Runs in a fixed order: load the items into inactive managers, make the entry buttons, build the
// panels from those items, wire the clicks, then wake the managers. Panels and managers share
// plain pointers, and the returned refs give the caller the same ones.
ResearchRefs BuildResearch(MainScreen& screen, Object& modals, Object& entryParent, Rect entry,
                           NotificationItem* tabBadge, Object& managers, RewardAdService* ads, DateTimeManager* clock) {
    ResearchRefs refs;
    // The managers wake after their views are authored, on objects that never close.
    Object* rObj = managers.CreateChild("ResearchManager");
    // Has to come before AddComponent, or the manager would wake with no items, clock or views.
    rObj->SetActive(false);
    refs.research = rObj->AddComponent<ResearchManager>();
    // The items must be in place before BuildResearchPanel, which sizes the tree and makes one
    // node for each of them.
    refs.research->_itemBase = LoadResearchItems();
    refs.research->_clock = clock;
    refs.research->_adService = ads;
    Object* mObj = managers.CreateChild("MasteryManager");
    mObj->SetActive(false);
    refs.mastery = mObj->AddComponent<MasteryManager>();
    refs.mastery->_base = LoadMasteryItems();

    const auto cells = Layout(entry).Row(2, 12);
    Object* researchBadge = nullptr;
    Object* masteryBadge = nullptr;
    refs.researchEntry = Entry(entryParent, "ResearchButton", "Research", "icon_research", cells[0], researchBadge);
    refs.masteryEntry = Entry(entryParent, "MasteryButton", "Mastery", "icon_mastery", cells[1], masteryBadge);
    // Without a tab badge the two entry badges simply work alone. With one, each of them names it
    // as its parent, so either can light the tab.
    if (tabBadge)
        for (Object* b : {researchBadge, masteryBadge})
            b->GetComponent<NotificationItem>()->_perentNotificaions.push_back(tabBadge);
    refs.research->_entryBadge = researchBadge;
    refs.research->_completeNotification =
        Layout::AddImage(*refs.researchEntry->object(), "Done", {cells[0].x + 4, cells[0].y - 6, 24, 24}, "icon_check")
            ->object();
    // The check and the timer start hidden, and the manager holds both pointers to switch them as
    // the research goes on.
    refs.research->_completeNotification->SetActive(false);
    refs.research->_entryTimer = Layout::AddText(*refs.researchEntry->object(), "Timer",
                                                 Layout(cells[0]).Inset(0, 0, 8, 0).Place({60, 24}, Layout::kRight), "",
                                                 16, Align::right, kGold);
    refs.research->_entryTimer->object()->SetActive(false);
    refs.mastery->_entryBadge = masteryBadge;

    Object* rPanel = Layout::AddModalFrame(modals, "ResearchPanel", "Research", kPanel, refs.researchClose);
    BuildResearchPanel(refs, *rPanel);
    // The frame has to exist first, as its child named Back is looked up here and passed on as the
    // panel's background.
    refs.researchPanel = screen.AddModal(*rPanel, rPanel->Find("Back")->GetComponent<Image>(), 0.2f);
    BuildFinish(refs, screen, modals, managers);
    Object* mPanel = Layout::AddModalFrame(modals, "MasteryPanel", "Mastery", kPanel, refs.masteryClose);
    BuildMasteryPanel(refs, *mPanel);
    refs.masteryPanel = screen.AddModal(*mPanel, mPanel->Find("Back")->GetComponent<Image>(), 0.2f);

    // The click handlers outlive this function, so they capture these copied pointers and not
    // `refs`, which is a local.
    BlackBack* rb = refs.researchPanel;
    BlackBack* mb = refs.masteryPanel;
    refs.researchEntry->onClick += [rb] { rb->Open(); };
    refs.masteryEntry->onClick += [mb] { mb->Open(); };
    refs.researchClose->onClick += [rb] { rb->Close(); };
    refs.masteryClose->onClick += [mb] { mb->Close(); };
    // Must stay last: the managers wake here and may use their info, nodes, badges and pop-up at
    // once.
    rObj->SetActive(true);
    mObj->SetActive(true);
    return refs;
}

} // namespace scene
