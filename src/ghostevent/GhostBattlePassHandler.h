// The event pass: levels reached by the total of event pass points, each with a normal, a
// premium and a plus track, all three claimable, and a repeatable extra reward after the
// last level. Pass points are never spent.
#pragma once

#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Subscription.h"

namespace engine {
namespace ui {
class ScrollList;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;

namespace ghostevent {

class GhostBattlePassItem;
class GhostBPExtraRewardItem;

class GhostBattlePassHandler final : public engine::Behaviour {
public:
    // The most pass points a save may hold: far past a whole event's, and few enough that one
    // press of the extra reward ends at once.
    static constexpr int32_t kMaxSavedPoints = 100000;

    struct SlotData {
        RewardItem item;
        int32_t count = 1;
        template <class V> void Visit(V& v) {
            v("item", item);
            v("count", count);
        }
    };
    struct LevelData {
        std::vector<SlotData> _normItem, _premItem, _plusItem;
        template <class V> void Visit(V& v) {
            v("_normItem", _normItem);
            v("_premItem", _premItem);
            v("_plusItem", _plusItem);
        }
    };
    // The authored pass and points ladder, as "Events/Ghost/Pass" holds them.
    struct PassData {
        int32_t _countForLvUp = 100;
        int32_t _extraRewardCount = 10;
        RewardItem _extraReward;
        std::vector<LevelData> _items;
        std::vector<SlotData> _ladder; // the points ladder: one reward per 100 points
        template <class V> void Visit(V& v) {
            v("_countForLvUp", _countForLvUp);
            v("_extraRewardCount", _extraRewardCount);
            v("_extraReward", _extraReward);
            v("_items", _items);
            v("_ladder", _ladder);
        }
    };
    // Reads and checks the authored pass; throws engine::AssetError naming the field.
    static PassData LoadData();

    // Authored configuration.
    int32_t _countForLvUp = 100;
    std::vector<GhostBattlePassItem*> _items;
    int32_t _extraRewardCount = 10;
    GhostBPExtraRewardItem* _extra = nullptr;

    // Scene references (any may be null).
    engine::ui::ScrollList* _scroll = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Text* _pointsText = nullptr;
    NotificationItem* _notification = nullptr;

    // Creates or lengthens the event pass record, holds it to its ranges, shows every level
    // and listens to the pass points. Runs once.
    void Init();
    void SetState();
    void ChangeState();
    void SetUI();
    void SetNotification();
    void SetContentPosition();
    int GetContentPosition() const;

    int levels() const { return static_cast<int>(_items.size()); }
    bool anyReady() const;

private:
    void ClampState();
    bool _init = false;
    engine::Subscription _subs;
};

} // namespace ghostevent
