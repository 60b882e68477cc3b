// The shop tab, laid out the way an editor would.
#include "scene/ShopPanels.h"

#include <string>

#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroesBase.h"
#include "placements/FreeItemButton.h"
#include "placements/FreePurchaseManager.h"
#include "placements/GiftHeroPanel.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "ui/BlackBack.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Text;

// Builds the shop tab's gift rows and the gift hero's entry and panel, and hands them to two
// components on one managers object. The gift table drives the rows, and each row's component is
// given its index, amount, placement and cooldown and then joins the manager's list. BuildGiftHero
// adds the hero's component to the same object while it is still inactive. Badges are chained
// upwards, so a claim or a free take can show on the tab. Both components start their work from
// the initialize event, the manager first.
constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};

// The authored gifts: gems per take, the placement and its cooldown.
struct GiftDef {
    const char* name;
    int32_t gems;
    const char* adId;
    int32_t reload;
};
// The position in this table becomes the gift's _dataIndex and part of its row's name, so
// reordering the entries would give a gift another one's index.
constexpr GiftDef kGifts[] = {{"Pouch of gems", 10, "Free_Gems_Pouch", 600},
                              {"Sack of gems", 20, "Free_Gems_Sack", 1800},
                              {"Chest of gems", 40, "Free_Gems_Chest", 3600}};
// The hero the shop gives away once; its obtain text in the hero catalogue points here.
constexpr int32_t kGiftHero = 4;

// Puts a hidden badge on the top right corner of r, 4 past the right edge and 6 above the top. For
// the claim button at {160, 602, 220, 58} it lands at x 362, y 596. A null parentBadge leaves the
// dot without a link upwards.
NotificationItem* Dot(Object& parent, Rect r, NotificationItem* parentBadge) {
    Object* dot = Layout::AddImage(parent, "Badge", {r.x + r.w - 18, r.y - 6, 22, 22}, "badge")->object();
    auto* n = dot->AddComponent<NotificationItem>();
    if (parentBadge) n->_perentNotificaions.push_back(parentBadge);
    dot->SetActive(false);
    return n;
}
// The gift hero: an entry in the corner of the shop's title band opens its panel, which shows
// the hero and its claim button. The entry and the hero's look are the panel's display: once
// the hero is owned they go.
GiftHeroPanel* BuildGiftHero(const PanelRefs& shop, NotificationItem* tabBadge, Object& managerObj, MainScreen& screen,
                             Object& modals, Button*& open) {
    auto* gift = managerObj.AddComponent<GiftHeroPanel>();
    gift->_heroIndex = kGiftHero;
    // The hero may be absent from the catalogue. The look below then falls back to stock icons and
    // texts, so the panel can still be built.
    const HeroItem* hero = HeroesBase::Hero(kGiftHero);

    // Between the centred title and the panel's close button.
    const Rect entry{shop.contentRect.x + shop.contentRect.w - 198, shop.contentRect.y - 46, 150, 38};
    // The entry ends 198 - 150 = 48 short of the content's right edge and 46 - 38 = 8 above its
    // top. The button is handed back through the open reference, which is the caller's
    // giftHeroEntry.
    open = Layout::AddButton(*shop.panel, "GiftHeroButton", entry, "button_gold");
    Layout::AddImage(*open->object(), "Icon", {entry.x + 4, entry.y + 3, 32, 32}, hero ? hero->_icon : "icon_gift");
    Layout::AddText(*open->object(), "Label", Layout(entry).Inset(40, 0, 6, 0).rect(), "FREE HERO", 17)->bold = true;
    Object* entryBadge = Dot(*open->object(), entry, tabBadge)->object();

    constexpr Rect kBox{50, 230, 440, 450};
    Object* panel = Layout::AddObject(modals, "GiftHeroPanel", kBox);
    panel->SetActive(false);
    // The image takes pointer hits so a tap on the panel itself lands on it. It is looked up again
    // by the name "Back" when the modal is registered.
    Layout::AddImage(*panel, "Back", kBox, "panel_back")->raycastTarget = true;
    Layout lay(Layout(kBox).Inset(24, 16, 24, 20));
    Layout::AddText(*panel, "Title", lay.TakeTop(40, 8), "A hero joins you", 30, Align::center, kGold)->bold = true;
    Button* close =
        Layout::AddButton(*panel, "GiftHeroPanelClose", Layout(kBox).Place({44, 44}, Layout::kTopRight, {-10, 10}),
                          "button_close", "X", 24);
    // A holder of its own for the hero's picture and texts, so they can be hidden together while
    // the title and the close button stay. Its rect is taken before the cuts below and so covers
    // them.
    Object* look = Layout::AddObject(*panel, "Look", lay.rect());
    const Rect icon = lay.Place({128, 128}, Layout::kTop);
    // Place does not use up space, so the icon's 128 and 8 more are cut off here by hand, or the
    // name would be laid over the icon.
    lay.TakeTop(136, 8);
    Layout::AddImage(*look, "Rarity", icon, hero ? hero->_rarityIcon : "back_epic");
    Layout::AddImage(*look, "Icon", Layout(icon).Inset(8).rect(), hero ? hero->_icon : "icon_gift");
    Layout::AddText(*look, "Name", lay.TakeTop(34, 4), hero ? hero->_name : "A companion", 26, Align::center, kPale)
        ->bold = true;
    Text* about = Layout::AddText(*look, "About", lay.TakeTop(50, 6), hero ? hero->_description : "", 17);
    about->wrap = true;
    about->color = kPale;
    Layout::AddText(*look, "Skill", lay.TakeTop(26, 4), hero ? "Hero skill: " + hero->_skillName : "", 18,
                    Align::center, kGold);
    Layout::AddText(*look, "Free", lay.TakeTop(24, 4), "Yours for nothing, once", 16, Align::center, kPale);
    // After the texts, 70 of height remain. The button takes the lowest 58 and keeps 12 clear of
    // the line above.
    const Rect claim = lay.Place({220, 58}, Layout::kBottom);
    gift->_receiveButton = Layout::AddButton(*panel, "GiftHeroClaim", claim, "button_green", "CLAIM", 26);
    // The third link of the chain: claim button to entry button to shop tab.
    gift->_notification = Dot(*gift->_receiveButton->object(), claim, entryBadge->GetComponent<NotificationItem>());
    // The entry button and the look are the objects handed over as the gift's display. The title,
    // the close button and the claim button are not among them.
    gift->_giftItems = {open->object(), look};

    BlackBack* bb = screen.AddModal(*panel, panel->Find("Back")->GetComponent<engine::ui::Image>(), 0.2f);
    open->onClick += [bb] { bb->Open(); };
    close->onClick += [bb] { bb->Close(); };
    // This listener only closes the panel. Handing over the hero is left to the component that
    // holds the button.
    gift->_receiveButton->onClick += [bb] { bb->Close(); };
    return gift;
}
} // namespace

ShopRefs BuildShop(const PanelRefs& shop, NotificationItem* tabBadge, Object& managers, InitializeManager& init,
                   RewardAdService* ads, DateTimeManager* clock, MainScreen& screen, Object& modals) {
    ShopRefs refs;
    Object* obj = managers.CreateChild("FreePurchaseManager");
    // Stays inactive until the rows, the gift hero and the initialize listener are in place, since
    // both components sit on this object.
    obj->SetActive(false);
    refs.manager = obj->AddComponent<FreePurchaseManager>();
    refs.manager->_clock = clock;
    refs.manager->_adService = ads;

    // The three gifts fill the panel under one line of title.
    Layout lay(shop.contentRect);
    Layout::AddText(*shop.content, "FreeTitle", lay.TakeTop(26, 4), "Free gifts: one a day, three more as bonuses", 18,
                    Align::left, kGold)
        ->bold = true;
    for (size_t i = 0; i < std::size(kGifts); ++i) {
        const GiftDef& def = kGifts[i];
        const Rect r = lay.TakeTop(54, 8);
        Object* row = Layout::AddObject(*shop.content, "Gift" + std::to_string(i), r);
        Layout::AddImage(*row, "Back", r, "row_back");
        Layout rl(Layout(r).Inset(10, 4, 10, 4));
        Layout::AddImage(*row, "Icon", rl.TakeLeft(44, 10), "icon_gift");
        // The row is 54 - 8 = 46 high inside. The name takes 22, and the gem at an offset of 24
        // with its own 22 ends exactly at the lower edge.
        const Rect info = rl.TakeLeft(170, 8);
        Layout::AddText(*row, "Name", {info.x, info.y, info.w, 22}, def.name, 18, Align::left, kPale);
        Layout::AddImage(*row, "GemIcon", {info.x, info.y + 24, 22, 22}, "gem");
        Layout::AddText(*row, "Amount", {info.x + 26, info.y + 23, info.w - 26, 24}, "x" + std::to_string(def.gems), 20,
                        Align::left, kGold)
            ->bold = true;
        auto* gift = row->AddComponent<FreeItemButton>();
        // Ties the row to its saved data by the place in the table, while the amount, placement
        // and cooldown are copied from the definition.
        gift->_dataIndex = static_cast<int32_t>(i);
        gift->_rwCount = def.gems;
        gift->_adId = def.adId;
        gift->_reload = def.reload;
        const auto cells = Layout(rl.rect()).Row(2, 10);
        gift->_freeButton = Layout::AddButton(*row, "Free", cells[0], "button_green", "FREE", 22);
        // The free and the bonus badge both link straight to the tab's badge, so either one can
        // light it.
        gift->_freeBadge = Dot(*gift->_freeButton->object(), cells[0], tabBadge);
        gift->_adButton = Layout::AddButton(*row, "Watch", cells[1], "button_gold");
        Layout::AddImage(*gift->_adButton->object(), "Icon",
                         {cells[1].x + 8, cells[1].y + (cells[1].h - 28) / 2, 28, 28}, "icon_gift");
        // The left inset of 36 clears the icon, which starts at 8 and is 28 wide. With cells 46
        // high the word gets 46 / 2 - 4 = 19, and the count takes the rest.
        Layout bonus(Layout(cells[1]).Inset(36, 2, 4, 2));
        Layout::AddText(*gift->_adButton->object(), "Gives", bonus.TakeTop(cells[1].h / 2 - 4), "BONUS", 16);
        gift->_adText = Layout::AddText(*gift->_adButton->object(), "Label", bonus.rect(), "3/3", 18);
        gift->_adText->bold = true;
        gift->_adBadge = Dot(*gift->_adButton->object(), cells[1], tabBadge);
        refs.gifts.push_back(gift);
        // The manager must know the gifts before its Init runs from the initialize event.
        refs.manager->_items.push_back(gift);
    }
    refs.giftHero = BuildGiftHero(shop, tabBadge, *obj, screen, modals, refs.giftHeroEntry);
    FreePurchaseManager* m = refs.manager;
    GiftHeroPanel* hero = refs.giftHero;
    // Captures the two component pointers and not refs, which is gone after the return. The
    // manager's Init runs before the hero's state is set.
    init.Initialize += [m, hero] {
        m->Init();
        hero->SetReceivedRady();
    };
    obj->SetActive(true);
    return refs;
}

} // namespace scene
