// One reward tier of the event leaderboard as shown: its positions and what it pays.
#pragma once

#include <cstdint>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace ghostevent {

class LeaderRewardsObject final : public engine::Behaviour {
public:
    struct RewardData {
        RewardItem item;
        int32_t count = 1;
        template <class V> void Visit(V& v) {
            v("item", item);
            v("count", count);
        }
    };

    engine::ui::Text* _positionText = nullptr;
    std::vector<engine::ui::Image*> _icons;     // one slot per reward shown
    std::vector<engine::ui::Text*> _countTexts; // parallel to _icons
    engine::ui::Image* _back = nullptr;         // optional: lit on the player's tier

    // "minPos", or "minPos-maxPos" when the tier spans positions (maxPos not 0).
    static std::string PositionText(int minPos, int maxPos);

    void SetData(const std::vector<RewardData>& rewards, int minPos, int maxPos);
    void SetCurrent(bool isCurrent);
};

} // namespace ghostevent
