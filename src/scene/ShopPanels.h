// Authoring of the shop tab: the row of free gem gifts, each with its free take and its
// placement take, and their manager on an object that stays active.
#pragma once

#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class DateTimeManager;
class FreeItemButton;
class FreePurchaseManager;
class GiftHeroPanel;
class InitializeManager;
class NotificationItem;
class RewardAdService;

namespace scene {

class MainScreen;
struct PanelRefs;

struct ShopRefs {
    FreePurchaseManager* manager = nullptr;
    std::vector<FreeItemButton*> gifts;
    GiftHeroPanel* giftHero = nullptr;
    engine::ui::Button* giftHeroEntry = nullptr; // opens the gift hero's panel
};

// The gifts and the gift hero go in the shop panel's content, their badges holding `tabBadge` on.
// The gift hero's panel goes on `modals`, opened from the shop's title band.
ShopRefs BuildShop(const PanelRefs& shop, NotificationItem* tabBadge, engine::Object& managers, InitializeManager& init,
                   RewardAdService* ads, DateTimeManager* clock, MainScreen& screen, engine::Object& modals);

} // namespace scene
