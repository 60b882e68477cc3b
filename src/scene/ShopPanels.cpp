// The shop tab, laid out the way an editor would.
#include "scene/ShopPanels.h"

#include <string>

#include "core/InitializeManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/FreeItemButton.h"
#include "placements/FreePurchaseManager.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};

// The authored gifts: gems per take, the placement and its cooldown.
struct GiftDef {
    const char* name;
    int32_t gems;
    const char* adId;
    int32_t reload;
};
constexpr GiftDef kGifts[] = {{"Pouch of gems", 10, "Free_Gems_Pouch", 600},
                              {"Sack of gems", 20, "Free_Gems_Sack", 1800},
                              {"Chest of gems", 40, "Free_Gems_Chest", 3600}};

NotificationItem* Dot(Object& parent, Rect r, NotificationItem* parentBadge) {
    Object* dot = Layout::AddImage(parent, "Badge", {r.x + r.w - 18, r.y - 6, 22, 22}, "badge")->object();
    auto* n = dot->AddComponent<NotificationItem>();
    if (parentBadge) n->_perentNotificaions.push_back(parentBadge);
    dot->SetActive(false);
    return n;
}
} // namespace

ShopRefs BuildShop(const PanelRefs& shop, NotificationItem* tabBadge, Object& managers, InitializeManager& init,
                   RewardAdService* ads, DateTimeManager* clock) {
    ShopRefs refs;
    Object* obj = managers.CreateChild("FreePurchaseManager");
    obj->SetActive(false);
    refs.manager = obj->AddComponent<FreePurchaseManager>();
    refs.manager->_clock = clock;
    refs.manager->_adService = ads;

    // The three gifts fill the panel under one line of title.
    Layout lay(shop.contentRect);
    Layout::AddText(*shop.content, "FreeTitle", lay.TakeTop(26, 4), "Free gifts: one a day, three more by watching", 18,
                    Align::left, kGold)
        ->bold = true;
    for (size_t i = 0; i < std::size(kGifts); ++i) {
        const GiftDef& def = kGifts[i];
        const Rect r = lay.TakeTop(54, 8);
        Object* row = Layout::AddObject(*shop.content, "Gift" + std::to_string(i), r);
        Layout::AddImage(*row, "Back", r, "row_back");
        Layout rl(Layout(r).Inset(10, 4, 10, 4));
        Layout::AddImage(*row, "Icon", rl.TakeLeft(44, 10), "icon_gift");
        const Rect info = rl.TakeLeft(170, 8);
        Layout::AddText(*row, "Name", {info.x, info.y, info.w, 22}, def.name, 18, Align::left, kPale);
        Layout::AddImage(*row, "GemIcon", {info.x, info.y + 24, 22, 22}, "gem");
        Layout::AddText(*row, "Amount", {info.x + 26, info.y + 23, info.w - 26, 24}, "x" + std::to_string(def.gems), 20,
                        Align::left, kGold)
            ->bold = true;
        auto* gift = row->AddComponent<FreeItemButton>();
        gift->_dataIndex = static_cast<int32_t>(i);
        gift->_rwCount = def.gems;
        gift->_adId = def.adId;
        gift->_reload = def.reload;
        const auto cells = Layout(rl.rect()).Row(2, 10);
        gift->_freeButton = Layout::AddButton(*row, "Free", cells[0], "button_green", "FREE", 22);
        gift->_freeBadge = Dot(*gift->_freeButton->object(), cells[0], tabBadge);
        gift->_adButton = Layout::AddButton(*row, "Watch", cells[1], "button_gold");
        Layout::AddImage(*gift->_adButton->object(), "Icon",
                         {cells[1].x + 8, cells[1].y + (cells[1].h - 28) / 2, 28, 28}, "icon_video");
        gift->_adText =
            Layout::AddText(*gift->_adButton->object(), "Label", Layout(cells[1]).Inset(36, 0, 4, 0).rect(), "3/3", 22);
        gift->_adText->bold = true;
        gift->_adBadge = Dot(*gift->_adButton->object(), cells[1], tabBadge);
        refs.gifts.push_back(gift);
        refs.manager->_items.push_back(gift);
    }
    FreePurchaseManager* m = refs.manager;
    init.Initialize += [m] { m->Init(); };
    obj->SetActive(true);
    return refs;
}

} // namespace scene
