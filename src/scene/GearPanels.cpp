// The Gear tab and the item card, laid out the way an editor would.
#include "scene/GearPanels.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SpriteBase.h"
#include "core/EventManager.h"
#include "engine/Object.h"
#include "engine/Subscription.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "ui/DisabledTooltip.h"
#include "scene/MainScreen.h"
#include "summon/ISummonObject.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"
#include "ui/MultiCloser.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using SummonType = EnumData::SummonType;

// Builds the widgets of the gear screen and ties them to the SummonManager: kind tabs, equip
// slots, item grids, the item card, the collections list and the enhancement pop-up. BuildGear
// creates one shared GearView that the click handlers work through, and its refresh methods copy
// the manager's current records into the widgets. Clicks call into the manager or its storages;
// changes come back through the onItemChanged and onEnhanced callbacks set here. Arrays per kind
// are indexed by Idx(kind), while tabs are placed in kKindOrder, so the two orders must not be
// mixed. GearBadge watches events separately and lights the tab's marker.
constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGreen{90, 220, 110, 255};
constexpr Color kRed{240, 90, 80, 255};
// The tabs in the order a player reads them.
constexpr SummonType kKindOrder[] = {SummonType::weapon, SummonType::armour, SummonType::pets, SummonType::skills};
// Read with Idx(kind), so the entries follow the enum's values and not kKindOrder. Reordering the
// tabs must leave this list alone.
constexpr const char* kKindNames[] = {"Armour", "Weapons", "Pets", "Skills"};
constexpr int kColumns = 8;
// The largest size a cell may have; BuildGear shrinks it when four rows would not fit the grid's
// height.
constexpr float kCell = 56;
constexpr float kCellGap = 4;
constexpr float kSlotRow = 40; // the equip slots' row

// A pet class as the card names it: its member name in capitals.
std::string ClassName(EnumData::PetClass c) {
    // A class value beyond the name table comes out as "?" instead of reading past its end.
    const size_t i = static_cast<size_t>(Idx(c));
    std::string name(i < kPetClassNames.size() ? kPetClassNames[i] : std::string_view("?"));
    // std::toupper is undefined for negative values, which a plain char may hold, hence the step
    // through unsigned char.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

// Widgets of one item in a storage grid. The pointers are borrowed from the object tree the
// builder adds them to; nothing here deletes them. The position in GearView::cells is the item's
// index within its kind.
struct CellView {
    Object* root = nullptr;
    Text* level = nullptr;
    Text* count = nullptr;
    Image* bar = nullptr;
    Object* lock = nullptr;
    Object* ready = nullptr;
    Object* equipped = nullptr;
    Object* best = nullptr;
};

// Widgets of one equip slot. Its lock, ready and notification markers are not kept here, because
// BuildGear hands those to the manager's EquipCell.
struct SlotView {
    Button* button = nullptr;
    Image* back = nullptr;
    Image* icon = nullptr;
};

// Widgets of the item card. There is a single card for all kinds, refilled by RefreshCard for
// whichever item cardType and cardIndex name.
struct CardView {
    Object* panel = nullptr;
    BlackBack* bb = nullptr;
    Image* back = nullptr;
    Image* icon = nullptr;
    Text *name = nullptr, *rare = nullptr, *level = nullptr, *progress = nullptr, *equip = nullptr, *owned = nullptr,
         *speed = nullptr, *description = nullptr, *difference = nullptr;
    Image* bar = nullptr;
    Button *equipButton = nullptr, *removeButton = nullptr, *enhanceButton = nullptr;
    // A pet's classes, one holder each: relics look for pets of a class.
    std::array<Object*, 3> classHolders{};
    std::array<Text*, 3> classTexts{};
};

// The views of the Gear tab; every refresh reads the manager and the saved records.
struct GearView {
    // Borrowed, and set by BuildGear before any other member is used; the refresh methods
    // dereference it unchecked.
    SummonManager* m = nullptr;
    SummonType shown = SummonType::weapon;
    // This array and the three after it are indexed by Idx(kind), and BuildGear must have filled
    // all four grids and slot rows before Show runs, since Show touches each of them.
    std::array<Object*, 4> grids{};
    std::array<Object*, 4> slotRows{};
    std::array<std::vector<CellView>, 4> cells;
    std::array<std::vector<SlotView>, 4> slots;
    Text* owned = nullptr;
    Button* enhanceAll = nullptr;
    CardView card;
    // The kind and index of the item last opened. They stay set after the card closes, and the
    // slot handler relies on that: a slot waiting for a pick receives the item at cardIndex.
    SummonType cardType = SummonType::weapon;
    int cardIndex = 0;

    // May return null when there is no record for the index, so callers check before reading it.
    const SummonInfo* Info(SummonType t, int i) const { return m->storage(t).Info(i); }

    // Redraws one grid cell from its record, and whatever else on screen depends on that item. An
    // index outside the built cells, or one without a record, is ignored, so the storage callback
    // can pass its index straight in.
    void RefreshCell(SummonType t, int i) {
        auto& list = cells[static_cast<size_t>(Idx(t))];
        const SummonInfo* info = Info(t, i);
        if (i < 0 || i >= static_cast<int>(list.size()) || !info) return;
        CellView& c = list[static_cast<size_t>(i)];
        // Copies needed for the next level. With 3 copies and a need of 4 the cell shows "3/4",
        // the bar gets 0.75 and the arrow stays off; at 4 copies the arrow comes on. The division
        // relies on a need above zero.
        const int need = DataCalculation::CountToEnhance(info->level);
        c.level->text = "LV " + std::to_string(info->level);
        c.count->text = std::to_string(info->count) + "/" + std::to_string(need);
        c.bar->SetFill(static_cast<float>(info->count) / static_cast<float>(need));
        c.lock->SetActive(info->level <= 0);
        c.ready->SetActive(info->count >= need);
        c.equipped->SetActive(info->isEqip);
        // The best mark is held back while that same item is worn, so a cell never shows both
        // marks.
        c.best->SetActive(m->storage(t).bestIndex() == i && !info->isEqip);
        // The owned figure and the enhance-all button are shared by the four kinds. A change in a
        // hidden kind must not overwrite what they say about the visible one.
        if (t == shown) {
            owned->text = "Owned " + m->storage(t).GetOwned();
            enhanceAll->interactable = m->storage(t).CheckEnhanceRady();
        }
        // Keeps an open card in step when its own item changes from elsewhere, for example through
        // enhance-all.
        if (card.panel->activeSelf() && t == cardType && i == cardIndex) RefreshCard();
    }

    // Pairs slot views with the manager's cells by position and stops at the shorter list, as
    // fewer slots may have been drawn than the manager holds.
    void RefreshSlots(SummonType t) {
        auto& views = slots[static_cast<size_t>(Idx(t))];
        auto& cellsOf = m->slots(t);
        for (size_t n = 0; n < views.size() && n < cellsOf.size(); ++n) {
            const EquipCell& cell = *cellsOf[n];
            // Null stands for an empty slot: the icon is hidden and the plain back returns. The
            // old icon sprite is left in place, which does not show while the icon is inactive.
            const SummonItem* item = cell.isEquip ? SummonBase::Item(t, cell.itemIndex()) : nullptr;
            views[n].icon->object()->SetActive(item != nullptr);
            views[n].back->sprite = item ? item->back() : "slot_back";
            if (item) views[n].icon->sprite = item->icon();
        }
    }

    // Switches the tab to one kind and redraws it whole. It is also used as a full refresh by
    // passing the kind already shown, and then too it begins by calling ClearReady on the manager.
    void Show(SummonType t) {
        m->ClearReady();
        shown = t;
        // The four grids share one area and the four slot rows another, so exactly one of each may
        // be active.
        for (int k = 0; k < 4; ++k) {
            grids[static_cast<size_t>(k)]->SetActive(k == Idx(t));
            slotRows[static_cast<size_t>(k)]->SetActive(k == Idx(t));
        }
        // RefreshCell sets these two as well, but a kind without items has no cells to refresh and
        // would keep the previous kind's figures.
        owned->text = "Owned " + m->storage(t).GetOwned();
        enhanceAll->interactable = m->storage(t).CheckEnhanceRady();
        for (int i = 0; i < static_cast<int>(cells[static_cast<size_t>(Idx(t))].size()); ++i) RefreshCell(t, i);
        RefreshSlots(t);
    }

    // The target is stored before RefreshCard runs, because that method takes no arguments and
    // reads these two members.
    void OpenCard(SummonType t, int index) {
        cardType = t;
        cardIndex = index;
        card.bb->Open();
        RefreshCard();
    }

    // Fills the card from the item's definition, its saved record and its summon object. Without a
    // definition or record it returns early and leaves the previous contents. The summon object
    // may be null, in which case the figures that come from it are blank.
    void RefreshCard() {
        const SummonItem* item = SummonBase::Item(cardType, cardIndex);
        const SummonInfo* info = Info(cardType, cardIndex);
        if (!item || !info) return;
        ISummonObject* obj = item->summonObj();
        const int need = DataCalculation::CountToEnhance(info->level);
        card.back->sprite = item->back();
        card.icon->sprite = item->icon();
        card.name->text = item->itemName();
        const auto& backs = SpriteBase::rareBack();
        // A rarity missing from the table leaves the line empty.
        auto it = backs.find(item->rare());
        card.rare->text = it == backs.end() ? std::string() : it->second._rareName;
        card.level->text = "LV " + std::to_string(info->level);
        card.progress->text = std::to_string(info->count) + "/" + std::to_string(need);
        card.bar->SetFill(static_cast<float>(info->count) / static_cast<float>(need));
        // Each figure says what it is: the bonus while worn, the bonus for owning it, and
        // how often a skill charges or a pet shoots.
        auto labelled = [](const char* label, const std::string& figure) {
            // An empty figure stays empty, so that a label such as "Worn " does not stand there
            // alone.
            return figure.empty() ? figure : label + figure;
        };
        card.equip->text = labelled("Worn ", obj ? obj->GetEquipInfo() : "");
        card.owned->text = labelled("Owned ", obj ? obj->GetOwnedInfo() : "");
        card.speed->text =
            labelled(cardType == SummonType::skills ? "Charges in " : "Speed ", obj ? obj->GetSpeed() : "");
        const auto& classes = item->pClass();
        // The card has three class holders: an item with one class shows the first and hides two,
        // and classes past the third are not drawn.
        for (size_t i = 0; i < card.classHolders.size(); ++i) {
            const bool shown = i < classes.size();
            card.classHolders[i]->SetActive(shown);
            if (shown) card.classTexts[i]->text = ClassName(classes[i]);
        }
        const std::string own = obj ? obj->GetDescription() : "";
        // The summon object's own description wins. Failing that, the item's general text is used,
        // and for a skill the equip figure is appended after a space.
        card.description->text =
            !own.empty()
                ? own
                : item->description() + (cardType == SummonType::skills && obj ? " " + obj->GetEquipInfo() : "");
        // Equip and Remove lie on the same rectangle, so their visibility must stay opposite: a
        // worn item offers Remove, any other offers Equip.
        card.equipButton->object()->SetActive(!info->isEqip);
        card.equipButton->interactable = info->count > 0 || info->level > 0;
        card.removeButton->object()->SetActive(info->isEqip);
        card.removeButton->interactable = info->level > 0 || info->count > 0;
        card.enhanceButton->interactable = info->count >= need;
        // How this gear compares with what is worn.
        card.difference->text = "";
        // Compares damage with the worn item of the same kind; an empty slot counts as 0. Against
        // a worn 120, an item of 150 gives 30, shown green with a plus, while one of 100 gives
        // -20, shown red with no sign added here. Equal damage, as for the worn item itself,
        // leaves the line blank.
        if (item->isGear()) {
            double worn = 0;
            for (auto& c : m->slots(cardType))
                if (c->isEquip) worn = SummonBase::Item(cardType, c->itemIndex())->damage();
            const double d = item->damage() - worn;
            card.difference->color = d > 0 ? kGreen : kRed;
            if (d != 0) card.difference->text = (d > 0 ? "+" : "") + MyString::Suffixation(d);
        }
    }
};

// Adds the card pop-up and its handlers, and stores its widgets in `v.card`. The handlers capture
// `v` by reference, so the GearView must outlive them; BuildGear arranges this by sharing
// ownership with the tab's handlers and the storage callbacks.
void BuildCard(Object& popups, MainScreen& screen, GearView& v, SummonRefs& refs) {
    const Rect r{40, 170, 460, 470};
    CardView& c = v.card;
    const PopupRefs popup = AddPopup(popups, screen, "ItemCard", r, 0.3f);
    c.panel = popup.panel;
    c.bb = popup.bb;
    Layout lay(Layout(r).Inset(18));
    Layout top(lay.TakeTop(96, 10));
    const Rect iconR = top.TakeLeft(96, 12);
    c.back = Layout::AddImage(*c.panel, "RareBack", iconR, "back_common");
    c.icon = Layout::AddImage(*c.panel, "Icon", Layout(iconR).Inset(8).rect(), "");
    c.name = Layout::AddText(*c.panel, "Name", top.TakeTop(30, 2), "", 24, Align::left, kGold);
    c.rare = Layout::AddText(*c.panel, "Rare", top.TakeTop(22, 2), "", 18, Align::left, kPale);
    const auto lv = Layout(top.TakeTop(22, 4)).Row(2, 6);
    c.level = Layout::AddText(*c.panel, "Level", lv[0], "", 18, Align::left);
    c.progress = Layout::AddText(*c.panel, "Progress", lv[1], "", 16, Align::right);
    c.bar = Layout::AddImage(*c.panel, "Bar", top.TakeTop(6), "bar_fill");
    // Makes the fraction given to SetFill act along the bar's width.
    c.bar->fillMethod = engine::ui::FillMethod::horizontal;
    const auto effects = Layout(lay.TakeTop(26, 4)).Row(2, 8);
    c.equip = Layout::AddText(*c.panel, "EquipInfo", effects[0], "", 20, Align::left, kGreen);
    c.owned = Layout::AddText(*c.panel, "OwnedInfo", effects[1], "", 20, Align::right, kGold);
    const auto extra = Layout(lay.TakeTop(24, 6)).Row(2, 8);
    c.speed = Layout::AddText(*c.panel, "Speed", extra[0], "", 18, Align::left, kPale);
    c.difference = Layout::AddText(*c.panel, "Difference", extra[1], "", 18, Align::right);
    // The number of columns comes from the holder array, so resizing that array resizes the row
    // with it.
    const auto classRow = Layout(lay.TakeTop(24, 6)).Row(static_cast<int>(c.classHolders.size()), 8);
    for (size_t i = 0; i < c.classHolders.size(); ++i) {
        Image* chip = Layout::AddImage(*c.panel, "Class" + std::to_string(i), classRow[i], "row_back");
        c.classHolders[i] = chip->object();
        // The label is a child of the chip, so switching the chip off hides its text too.
        c.classTexts[i] = Layout::AddText(*chip->object(), "Label", classRow[i], "", 15, Align::center, kPale);
        chip->object()->SetActive(false);
    }
    c.description = Layout::AddText(*c.panel, "Description", lay.TakeTop(110, 6), "", 18, Align::left, kPale);
    c.description->wrap = true;
    const auto buttons = Layout(lay.TakeBottom(50)).Row(4, 8);
    // Takes the same place as the Remove button below; RefreshCard decides which one is active.
    c.equipButton = Layout::AddButton(*c.panel, "Equip", buttons[0], "button_green", "EQUIP", 18);
    c.removeButton = Layout::AddButton(*c.panel, "Remove", buttons[0], "button_blue", "REMOVE", 18);
    c.enhanceButton = Layout::AddButton(*c.panel, "Enhance", buttons[1], "button_gold", "ENHANCE", 18);
    // Works out the wording at the time of the call, for the item the card then shows. With 10
    // needed, 7 copies give "3 more copies needed" and 9 give "1 more copy needed"; 10 or more
    // give an empty string. The cast makes the subtraction 64-bit.
    c.enhanceButton->object()->AddComponent<DisabledTooltip>()->reason = [&v] {
        const SummonInfo* info = v.Info(v.cardType, v.cardIndex);
        if (!info) return std::string();
        const int64_t more = static_cast<int64_t>(DataCalculation::CountToEnhance(info->level)) - info->count;
        return more > 0 ? std::to_string(more) + (more == 1 ? " more copy needed" : " more copies needed")
                        : std::string();
    };
    auto* close = Layout::AddButton(*c.panel, "Close", buttons[3], "button_close", "CLOSE", 18);
    refs.cardEquip = c.equipButton;
    refs.cardRemove = c.removeButton;
    refs.cardEnhance = c.enhanceButton;
    refs.cardClose = close;
    // ClearReady runs here but not when the Equip handler closes the card through `bb`, since in
    // that case the slots have to go on waiting for the pick.
    close->onClick += [&v] {
        v.m->ClearReady();
        v.card.bb->Close();
    };
    // SlotOf is asked only after EquipFromInfo returns false. It separates an item that already
    // sits in a slot, where the card stays open, from one that found no room.
    c.equipButton->onClick += [&v] {
        // Every slot full: the card closes and the slots wait for the player's pick.
        if (!v.m->EquipFromInfo(v.cardType, v.cardIndex) && !v.m->SlotOf(v.cardType, v.cardIndex)) v.card.bb->Close();
        v.RefreshSlots(v.cardType);
        v.RefreshCard();
    };
    // Slots and card are both redrawn, so the icon leaves the slot and the Equip button takes the
    // place of Remove.
    c.removeButton->onClick += [&v] {
        v.m->RemoveFromInfo(v.cardType, v.cardIndex);
        v.RefreshSlots(v.cardType);
        v.RefreshCard();
    };
    // Redraws just the card; the grid cell and the slots are left to the storage's onItemChanged
    // callback.
    c.enhanceButton->onClick += [&v] {
        v.m->storage(v.cardType).EnhanceButtonClick(v.cardIndex);
        v.RefreshCard();
    };
}

// The tab's badge: something to enhance, a collection to raise or an empty slot to fill.
// The Gear tab's badge: on while an item or a collection can be enhanced or a slot waits
// for an item. It looks again after what can change that (a summon, an enhance, equipping,
// a level won), once in the frame after it, and when the tab is opened.
class GearBadge final : public engine::Behaviour {
public:
    // This and `_badge` are filled in by BuildGear after the component is added. Refresh does
    // nothing while either is null.
    SummonManager* _manager = nullptr;
    NotificationItem* _badge = nullptr;
    void Start() override {
        // The handler merely sets a flag, so several events in one frame cost a single check. It
        // accepts any arguments because it serves five events.
        const auto later = [this](auto&&...) { _dirty = true; };
        _subs.Add(EventManager::Summon, later);
        _subs.Add(EventManager::EnhanceSummon, later);
        _subs.Add(EventManager::EquipItem, later);
        _subs.Add(EventManager::RemoveItem, later);
        _subs.Add(EventManager::WaveComplete, later);
    }
    void Update() override {
        if (!_dirty) return;
        // Cleared before the check, so an event raised during Refresh still leads to another look
        // in the next frame.
        _dirty = false;
        Refresh();
    }
    // Looks at the collections first, then goes kind by kind and stops at the first kind that
    // gives a reason to light the badge.
    void Refresh() {
        if (!_badge || !_manager) return;
        bool on = _manager->collections().ReadyCount() > 0;
        for (int k = 0; k < 4 && !on; ++k) {
            const auto t = static_cast<SummonType>(k);
            on = _manager->storage(t).CheckEnhanceRady();
            // A cell has a marker only if BuildGear drew a slot for it, hence the null test.
            for (auto& c : _manager->slots(t)) on = on || (c->_ntf && c->_ntf->activeSelf());
        }
        // The badge is called only when its state really changes, not on each check.
        if (on != _badge->isOn()) _badge->SetNotification(on);
    }

private:
    engine::Subscription _subs;
    // Starts true, so the first Update sets the badge without waiting for an event.
    bool _dirty = true;
};

// The collections list: a row per collection with its items, bonus and raise button.
struct CollectionsView {
    SummonManager* m = nullptr;
    // Widgets of one collection. `itemLevels` and `itemLocks` are filled together, so one index
    // serves both.
    struct Row {
        Text* level = nullptr;
        Text* description = nullptr;
        Text* next = nullptr;
        Button* enhance = nullptr;
        Object* ntf = nullptr;
        std::vector<Text*> itemLevels;
        std::vector<Object*> itemLocks;
    };
    std::vector<Row> rows;

    // Matches rows to the manager's collections by position and stops at the shorter list. It runs
    // when the panel opens and after a raise, so a change from elsewhere while the panel is open
    // is not picked up until then.
    void Refresh() {
        SummonCollectionManager& cm = m->collections();
        const auto& list = cm.collections();
        for (size_t i = 0; i < rows.size() && i < list.size(); ++i) {
            const auto& c = list[i];
            Row& r = rows[i];
            const int level = cm.Level(c);
            r.level->text = cm.LevelText(c);
            r.description->text = cm.DescriptionText(c);
            r.next->text = level >= SummonCollectionManager::kMaxLevel ? "MAX" : cm.NextText(c);
            const bool ready = cm.CheckEnhanceRady(c);
            r.enhance->interactable = ready;
            r.ntf->SetActive(ready);
            for (size_t k = 0; k < c.data._items.size() && k < r.itemLevels.size(); ++k) {
                const auto& ref = c.data._items[k];
                const SummonInfo* info = m->storage(ref._type).Info(ref._index);
                // An item without a record counts as level 0 and so shows its lock.
                const int have = info ? info->level : 0;
                // An item is measured against the collection's next level. For a collection at
                // level 2, an item at level 2 reads "Lv.2/3" and keeps its lock; at level 3 the
                // lock goes.
                r.itemLevels[k]->text = "Lv." + std::to_string(have) + "/" + std::to_string(level + 1);
                r.itemLocks[k]->SetActive(have < level + 1);
            }
        }
    }
};

// Adds the button that opens the list and the pop-up with one row per authored collection. Texts,
// locks and the raise buttons' states are left for Refresh, which fills them at opening.
void BuildCollections(Object& content, Rect buttonR, Object& popups, MainScreen& screen, SummonManager& m,
                      SummonRefs& refs) {
    Button* open = Layout::AddButton(content, "Collections", buttonR, "button_blue", "COLLECTIONS", 14);
    const Rect r{20, 90, 500, 760};
    const PopupRefs popup = AddPopup(popups, screen, "CollectionsPanel", r, 0.3f);
    Object* panel = popup.panel;
    BlackBack* bb = popup.bb;
    Layout lay(Layout(r).Inset(14));
    Layout::AddText(*panel, "Title", lay.TakeTop(34, 6), "COLLECTIONS", 26, Align::center, kGold);
    auto* close = Layout::AddButton(*panel, "Close", lay.TakeBottom(44, 8), "button_close", "CLOSE", 20);
    auto* scroll = Layout::Add<engine::ui::ScrollList>(*panel, "List", lay.rect());
    // The open and raise handlers share ownership of this view, which points back at the widgets
    // with raw pointers, so no ownership cycle arises.
    auto view = std::make_shared<CollectionsView>();
    view->m = &m;
    // The catalogue of collections loads with the manager; the rows follow the authored file.
    const auto records = SummonCollectionManager::Load();
    const auto items = Layout(lay.rect()).ListOf(static_cast<int>(records.size()), 96, 6);
    scroll->contentHeight = items.contentHeight;
    for (size_t i = 0; i < records.size(); ++i) {
        const Rect rr = items.items[i];
        Object* row = Layout::AddObject(*scroll->object(), "Collection_" + std::to_string(i), rr);
        Layout::AddImage(*row, "Back", rr, "row_back");
        Layout rl(Layout(rr).Inset(8, 6, 8, 6));
        const Rect enhanceR = rl.TakeRight(96, 8);
        CollectionsView::Row v;
        v.enhance = Layout::AddButton(*row, "Enhance", Layout(enhanceR).Place({96, 44}, Layout::kCenter),
                                      "button_green", "RAISE", 18);
        v.ntf = Layout::AddImage(*row, "Ntf", {enhanceR.x + enhanceR.w - 14, enhanceR.y, 18, 18}, "badge")->object();
        const auto head = Layout(rl.TakeTop(22, 2)).Row({3, 2}, 4);
        v.level = Layout::AddText(*row, "Level", head[0], "", 18, Align::left, kGold);
        v.next = Layout::AddText(*row, "Next", head[1], "", 16, Align::right, kGreen);
        v.description = Layout::AddText(*row, "Description", rl.TakeTop(20, 2), "", 16, Align::left, kPale);
        // Four cells per row, so a fifth item of a collection would not be drawn. Refresh is
        // bounded by the widgets made here and skips it as well.
        const auto cells = Layout(rl.rect()).Row(4, 6);
        for (size_t k = 0; k < records[i].data._items.size() && k < cells.size(); ++k) {
            const auto& ref = records[i].data._items[k];
            // May be null for a reference to an unknown item; the images are then added with an
            // empty sprite name, which keeps the widget lists aligned with the items.
            const SummonItem* item = SummonBase::Item(ref._type, ref._index);
            const Rect cr = cells[k];
            const Rect iconR = Layout(cr).Place({cr.h - 12, cr.h - 12}, Layout::kTopLeft);
            Layout::AddImage(*row, "ItemBack" + std::to_string(k), iconR, item ? item->back() : "");
            Layout::AddImage(*row, "Item" + std::to_string(k), Layout(iconR).Inset(3).rect(), item ? item->icon() : "");
            v.itemLocks.push_back(Layout::AddImage(*row, "ItemLock" + std::to_string(k), iconR, "lock")->object());
            v.itemLevels.push_back(Layout::AddText(*row, "ItemLevel" + std::to_string(k),
                                                   {iconR.x + iconR.w + 2, iconR.y, cr.w - iconR.w - 2, iconR.h}, "",
                                                   12, Align::left));
        }
        // `i` is the position in the loaded records and is handed to the manager as the
        // collection's index, so both lists must keep the same order. All rows are redrawn, not
        // just the raised one.
        v.enhance->onClick += [view, i] {
            view->m->collections().Enhance(i);
            view->Refresh();
        };
        refs.collectionRaise.push_back(v.enhance);
        view->rows.push_back(v);
    }
    close->onClick += [bb] { bb->Close(); };
    // Refreshed before opening, so the panel does not appear with the texts of its last visit.
    open->onClick += [view, bb] {
        view->Refresh();
        bb->Open();
    };
    refs.collections = open;
    refs.collectionsClose = close;
}

// The enhancement pop-up: a row per item an enhancement levelled, with the owned bonus
// before and after. Rows fill in order; an enhance-all that levels more items than there
// are rows still levels them all.
void BuildEnhancePopup(Object& popups, MainScreen& screen, SummonManager& m, SummonRefs& refs) {
    constexpr int kRows = 8;
    const Rect r{70, 220, 400, 440};
    const PopupRefs popup = AddPopup(popups, screen, "EnhancePanel", r, 0.3f);
    Layout lay(Layout(r).Inset(16));
    Layout::AddText(*popup.panel, "Title", lay.TakeTop(32, 6), "ENHANCED", 24, Align::center, kGold);
    auto* owned = Layout::AddText(*popup.panel, "Owned", lay.TakeTop(24, 8), "", 18, Align::center, kGreen);
    auto* close = Layout::AddButton(*popup.panel, "Close", lay.TakeBottom(44, 8), "button_green", "OK", 20);
    auto texts = std::make_shared<std::vector<Text*>>();
    const auto rows = lay.Column(kRows, 4);
    for (int i = 0; i < kRows; ++i) {
        Text* t =
            Layout::AddText(*popup.panel, "Row" + std::to_string(i), rows[static_cast<size_t>(i)], "", 18, Align::left);
        t->object()->SetActive(false);
        texts->push_back(t);
    }
    // Number of rows in use, shared by the close handler and the four storage callbacks so that
    // they all fill the same list.
    auto used = std::make_shared<size_t>(0);
    Object* panel = popup.panel;
    BlackBack* bb = popup.bb;
    close->onClick += [bb, texts, used] {
        *used = 0;
        for (Text* t : *texts) t->object()->SetActive(false);
        bb->Close();
    };
    refs.enhanceClose = close;
    // One callback per kind, each with its own copy of `t` to look the item up by. Assigning it
    // replaces whatever onEnhanced held before.
    for (int k = 0; k < 4; ++k) {
        const auto t = static_cast<SummonType>(k);
        m.storage(t).onEnhanced = [=](const EnhancedRow& row, const std::string& before, const std::string& after) {
            // The first enhancement of a batch finds the panel closed, clears the old rows and
            // opens it; later ones append. This relies on Open making the panel active, or each
            // call would start the list again.
            if (!panel->activeSelf()) {
                *used = 0;
                for (Text* text : *texts) text->object()->SetActive(false);
                bb->Open();
            }
            // Written on each call, even when the rows have run out. With 10 items levelled, 8 get
            // a row, and this line ends up with the figures of the tenth.
            owned->text = before + "  >  " + after;
            if (*used >= texts->size()) return;
            const SummonItem* item = SummonBase::Item(t, row.index);
            Text* text = (*texts)[(*used)++];
            text->text = (item ? item->itemName() : std::string()) + "  LV " + std::to_string(row.before) + " > " +
                         std::to_string(row.after);
            text->object()->SetActive(true);
        };
    }
}

} // namespace

// Builds the whole tab. `panel.content` and `panel.tab` must be set, whereas the title and badge
// may be null. The manager and the popups' parent are borrowed and stay in use by the handlers
// after this returns.
void BuildGear(const PanelRefs& panel, Object& popups, MainScreen& screen, SummonManager& m, SummonRefs& refs) {
    // The view outlives the builder: the panel's handlers hold it.
    auto view = std::make_shared<GearView>();
    GearView& v = *view;
    v.m = &m;
    Object& content = *panel.content;
    Layout lay(panel.contentRect);
    // The kinds and their owned bonus take the title band (the open tab's button names the
    // panel), so that the grid shows four rows of items.
    if (panel.title) panel.title->object()->SetActive(false);
    Layout tabs(Layout(panel.headerRect).Inset(0, 2, panel.headerRect.h + 8, 2));
    const Rect ownedR = tabs.TakeRight(130, 6);
    v.owned = Layout::AddText(content, "Owned", ownedR, "", 15, Align::right, kGold);
    const auto tabRects = tabs.Row(4, 4);
    Layout slotLay(lay.TakeTop(kSlotRow, 4));
    // The enhance-all and collections buttons are cut off the right first; what remains of the
    // strip is the place of all four slot rows, one visible at a time.
    const Rect enhanceR = slotLay.TakeRight(110, 6);
    const Rect collectionsR = slotLay.TakeRight(110, 6);
    refs.enhanceAll = Layout::AddButton(content, "EnhanceAll", enhanceR, "button_gold", "ENHANCE ALL", 16);
    refs.enhanceAll->object()->AddComponent<DisabledTooltip>()->reason = [] {
        return std::string("no item has the copies for a level");
    };
    v.enhanceAll = refs.enhanceAll;
    // Runs before the grids are made and before Show, which reads a record for each item.
    SummonBase::SizeSummonData();
    // What is left under the slot strip. Four rows have three gaps of 4 between them, so a height
    // of 236 gives the full cell of 56, while 212 gives (212 - 12) / 4 = 50.
    const Rect gridArea = lay.rect();
    // Four whole rows of items in the grid's first view.
    const float cell = std::min(kCell, (gridArea.h - 3 * kCellGap) / 4);

    // Has to come before the first Show, because RefreshCell asks the card's panel whether it is
    // open.
    BuildCard(popups, screen, v, refs);
    BuildEnhancePopup(popups, screen, m, refs);
    // `k` is the place on screen and `ti` the enum index. Tab rectangles and refs.kindTabs go by
    // `k`; names, grids, slots and cells go by `ti`.
    for (int k = 0; k < 4; ++k) {
        const SummonType t = kKindOrder[k];
        const size_t ti = static_cast<size_t>(Idx(t));
        Button* tab = Layout::AddButton(content, std::string(kKindNames[ti]) + "Tab", tabRects[static_cast<size_t>(k)],
                                        "button_tab", kKindNames[ti], 16);
        refs.kindTabs[static_cast<size_t>(k)] = tab;
        tab->onClick += [view, t] { view->Show(t); };

        // The equip slots of the kind.
        Object* slotRow = Layout::AddObject(content, std::string(kKindNames[ti]) + "Slots", slotLay.rect());
        v.slotRows[ti] = slotRow;
        auto& slotCells = m.slots(t);
        // Room for five slots. Cells of the manager beyond the fifth get no widgets and no
        // markers.
        const auto slotRects = Layout(slotLay.rect()).Row(5, 4);
        for (size_t n = 0; n < slotCells.size() && n < slotRects.size(); ++n) {
            const Rect sr = Layout(slotRects[n]).Place({kSlotRow, kSlotRow}, Layout::kLeft);
            SlotView sv;
            sv.button = Layout::AddButton(*slotRow, "Slot" + std::to_string(n), sr, "slot_back");
            sv.back = Layout::AddImage(*sv.button->object(), "Back", sr, "slot_back");
            sv.icon = Layout::AddImage(*sv.button->object(), "Icon", Layout(sr).Inset(6).rect(), "");
            sv.icon->object()->SetActive(false);
            // The manager's cell is given the three markers, and the refreshes here do not switch
            // them afterwards. The ready and notification marks start hidden, the lock does not.
            EquipCell& cell = *slotCells[n];
            cell._lock = Layout::AddImage(*sv.button->object(), "Lock", sr, "lock")->object();
            cell._finger = Layout::AddImage(*sv.button->object(), "Ready", sr, "slot_ready")->object();
            cell._finger->SetActive(false);
            cell._ntf =
                Layout::AddImage(*sv.button->object(), "Ntf", {sr.x + sr.w - 14, sr.y - 4, 18, 18}, "badge")->object();
            cell._ntf->SetActive(false);
            const int number = static_cast<int>(n);
            // The cell is looked up through the manager at each click. A slot waiting for a pick
            // comes first, even if it is occupied, and takes the card's last item; otherwise an
            // occupied slot opens its item and an empty one does nothing.
            sv.button->onClick += [view, t, number] {
                GearView& gv = *view;
                EquipCell& c = *gv.m->slots(t)[static_cast<size_t>(number)];
                if (c.isRady()) {
                    gv.m->PickReadySlot(t, number, gv.cardIndex);
                    gv.RefreshSlots(t);
                } else if (c.isEquip) {
                    gv.OpenCard(t, c.itemIndex());
                }
            };
            v.slots[ti].push_back(sv);
        }

        // The storage grid.
        const int count = static_cast<int>(SummonBase::items(t).size());
        auto* scroll = Layout::Add<engine::ui::ScrollList>(content, std::string(kKindNames[ti]) + "Grid", gridArea);
        v.grids[ti] = scroll->object();
        const auto rects = Layout(gridArea).Grid(kColumns, count, cell, 6, kCellGap);
        // Distance from the top of the grid to the bottom of the last cell: with the area at y 300
        // and a last cell of 50 at y 500 it is 250. An empty kind is handled apart, as back()
        // needs at least one element.
        scroll->contentHeight = rects.empty() ? 0 : rects.back().y + cell - gridArea.y;
        // The same `i` indexes the item list, the records, refs.items and the cells, so the pushes
        // at the end of the loop must not skip an item.
        for (int i = 0; i < count; ++i) {
            const SummonItem& item = SummonBase::items(t)[static_cast<size_t>(i)];
            const Rect r = rects[static_cast<size_t>(i)];
            CellView c;
            Button* b = Layout::AddButton(*scroll->object(), "Item_" + std::to_string(i), r, item.back());
            c.root = b->object();
            Layout::AddImage(*c.root, "Icon", Layout(r).Inset(8, 4, 8, 14).rect(), item.icon());
            c.level = Layout::AddText(*c.root, "Level", {r.x, r.y, r.w, 14}, "", 11, Align::left);
            c.count = Layout::AddText(*c.root, "Count", {r.x, r.y + r.h - 14, r.w, 12}, "", 10);
            c.bar = Layout::AddImage(*c.root, "Bar", {r.x + 2, r.y + r.h - 3, r.w - 4, 3}, "bar_fill");
            c.bar->fillMethod = engine::ui::FillMethod::horizontal;
            c.lock = Layout::AddImage(*c.root, "Lock", Layout(r).Place({20, 20}, Layout::kCenter), "lock")->object();
            c.ready =
                Layout::AddImage(*c.root, "Ready", {r.x + r.w - 14, r.y + 14, 12, 12}, "arrow_up", kGreen)->object();
            c.equipped =
                Layout::AddText(*c.root, "Equipped", {r.x, r.y + 14, 16, 14}, "E", 12, Align::left, kGold)->object();
            c.best = Layout::AddImage(*c.root, "Best", {r.x + r.w - 14, r.y - 2, 14, 14}, "badge")->object();
            b->onClick += [view, t, i] { view->OpenCard(t, i); };
            refs.items[ti].push_back(b);
            v.cells[ti].push_back(c);
        }
        // Set once the kind's cells exist. Slots are redrawn along with the cell, since the item
        // that changed may be sitting in one. The callback shares ownership of the view and so
        // keeps it alive.
        m.storage(t).onItemChanged = [view, t](int i) {
            view->RefreshCell(t, i);
            view->RefreshSlots(t);
        };
    }
    // Works on the visible kind alone, then redraws it through Show to bring the button, the owned
    // figure and all cells up to date.
    refs.enhanceAll->onClick += [view] {
        view->m->storage(view->shown).EnhanceAll();
        view->Show(view->shown);
    };
    BuildCollections(content, collectionsR, popups, screen, m, refs);
    auto* badge = panel.tab->object()->AddComponent<GearBadge>();
    badge->_manager = &m;
    // Without a badge object or a "Dot" child the component keeps a null `_badge`, and its checks
    // end at once.
    if (Object* dot = panel.badge ? panel.badge->Find("Dot") : nullptr)
        badge->_badge = dot->GetComponent<NotificationItem>();

    // Opening the tab reads everything afresh.
    if (auto* tabButton = panel.tab->object()->GetComponent<Button>())
        tabButton->onClick += [view, badge] {
            view->Show(view->shown);
            badge->Refresh();
        };
    // Comes last, when all four grids and slot rows exist. It hides the other three kinds, which
    // are all still active after being built.
    v.Show(SummonType::weapon);
}

} // namespace scene
