// The skill bar of the battle screen: a button per skill slot with the equipped skill's
// icon, its rarity back and its charge, and the switch between pressing skills and letting
// them fire by themselves. The skill objects act on the battle field.
#pragma once

#include <vector>

class SkillButton;
class SkillManager;
class SummonManager;
namespace engine::ui {
class Button;
}

namespace scene {

struct BattleRefs;

struct SkillBarRefs {
    SkillManager* manager = nullptr;
    std::vector<SkillButton*> buttons; // by slot
    engine::ui::Button* autoSwitch = nullptr;
};

// Built in the same step as the summon manager, so the skill manager listens before the
// slots re-equip the saved skills.
SkillBarRefs BuildSkillBar(const BattleRefs& battle, SummonManager& summon);

} // namespace scene
