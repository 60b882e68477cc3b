// Authoring of the research and mastery screens: two modal panels with their trees and
// detail panels, the finished-research pop-up, and the two buttons that open the panels.
#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BlackBack;
class DateTimeManager;
class FinishResearchPanel;
class MasteryInfo;
class MasteryManager;
class MasteryObject;
class NotificationItem;
class ResearchInfo;
class ResearchManager;
class ResearchObject;
class RewardAdService;

namespace scene {

class MainScreen;

// The band the two entry buttons take below the market.
inline constexpr float kResearchEntryHeight = 44;

struct ResearchRefs {
    ResearchManager* research = nullptr;
    MasteryManager* mastery = nullptr;
    engine::ui::Button* researchEntry = nullptr;
    engine::ui::Button* masteryEntry = nullptr;
    BlackBack* researchPanel = nullptr;
    BlackBack* masteryPanel = nullptr;
    ResearchInfo* researchInfo = nullptr;
    MasteryInfo* masteryInfo = nullptr;
    std::vector<ResearchObject*> researchNodes;
    std::vector<MasteryObject*> masteryNodes;
    FinishResearchPanel* finish = nullptr;
    engine::ui::Button* collect = nullptr;
    engine::ui::Button* researchClose = nullptr;
    engine::ui::Button* masteryClose = nullptr;
};

// Puts the two entry buttons side by side in `entry` under `entryParent`, their badges
// holding `tabBadge` on (when given), the panels under `modals` (made modal by `screen`),
// and the managers on `managers`, an object that stays active, so that research time runs
// with every panel closed. Throws engine::AssetError when the authored trees are broken.
ResearchRefs BuildResearch(MainScreen& screen, engine::Object& modals, engine::Object& entryParent, engine::Rect entry,
                           NotificationItem* tabBadge, engine::Object& managers, RewardAdService* ads,
                           DateTimeManager* clock);

} // namespace scene
