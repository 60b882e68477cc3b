// Authoring of the Heroes tab: the hero list, the shown hero with its equip and obtain
// buttons, the level panel, the perk slots and hero skill, the stats view, and the level-up
// pop-up; and in battle, the companion figure and the hero skill's place.
#pragma once

#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class EnhanceHero;
class HeroCompanion;
class HeroIUIItem;
class HeroInfo;
class HeroLevelUpPresentation;
class HeroManager;
class HeroSkillActivator;
class RewardAdService;

namespace scene {

class MainScreen;
struct BattleRefs;
struct PanelRefs;

struct HeroRefs {
    HeroManager* manager = nullptr;
    EnhanceHero* enhance = nullptr;
    HeroSkillActivator* activator = nullptr;
    HeroInfo* info = nullptr;
    HeroCompanion* companion = nullptr;
    HeroLevelUpPresentation* levelUp = nullptr;
    std::vector<HeroIUIItem*> items;
    engine::ui::Button* equip = nullptr;
    engine::ui::Button* enhanceButton = nullptr;
    engine::ui::Button* obtain = nullptr;
    engine::ui::Button* levelUpClose = nullptr;
};

// Fills the Heroes tab `tab`; the pop-up goes under `modals` (made modal by `screen`), the
// managers on `managers`, an object that stays active, and the companion and the hero
// skill into the battle of `battle`. Throws engine::AssetError when the hero data is broken.
HeroRefs BuildHeroes(const PanelRefs& tab, MainScreen& screen, engine::Object& modals, const BattleRefs& battle,
                     engine::Object& managers, RewardAdService* ads);

} // namespace scene
