// Authoring of the shop tab: the row of free gem gifts, each with its free take and its
// placement take, and their manager on an object that stays active.
#pragma once

#include <vector>

namespace engine {
class Object;
}
class DateTimeManager;
class FreeItemButton;
class FreePurchaseManager;
class InitializeManager;
class NotificationItem;
class RewardAdService;

namespace scene {

struct PanelRefs;

struct ShopRefs {
    FreePurchaseManager* manager = nullptr;
    std::vector<FreeItemButton*> gifts;
};

// The gifts go in the shop panel's content, their badges holding `tabBadge` on.
ShopRefs BuildShop(const PanelRefs& shop, NotificationItem* tabBadge, engine::Object& managers, InitializeManager& init,
                   RewardAdService* ads, DateTimeManager* clock);

} // namespace scene
