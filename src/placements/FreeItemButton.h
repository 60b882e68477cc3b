// One free gem gift of the shop: once a day for nothing, and a few more times a day
// through its rewarded placement with a cooldown after each.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;
class RewardAdService;
struct FreePurchase;

class FreeItemButton final : public engine::Behaviour {
public:
    static constexpr int32_t kAdsPerDay = 3;

    // Authored.
    int32_t _dataIndex = 0; // its entry in GameData::freePurchase
    int32_t _rwCount = 10;  // gems per take
    std::string _rwSprite = "gem";
    std::string _adId;
    int32_t _reload = 600; // cooldown seconds after a placement take
    engine::ui::Button* _freeButton = nullptr;
    NotificationItem* _freeBadge = nullptr;
    engine::ui::Button* _adButton = nullptr;
    engine::ui::Text* _adText = nullptr;
    NotificationItem* _adBadge = nullptr;

    void Init(RewardAdService* adManager, int dataIndex);
    void SetData();
    void GetFree();
    void WatchAd();
    void WatchComplete(const std::string& adId);
    void GetReward();

    // This gift's saved entry; null when the save has none for it.
    FreePurchase* data() const;
    static inline long taken = 0; // takes this process, for the run report

private:
    RewardAdService* _ads = nullptr;
    bool _ready = false;
};
