// The summon skills in battle: one button per skill slot, the skill objects of the
// equipped skills, their damage, and the switch between pressing a skill and letting it
// fire by itself (on at every start of the game; not saved).
#pragma once

#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

class EquipCell;
class SkillButton;
class SummonItem;
namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

class SkillManager final : public engine::Behaviour {
public:
    using SummonType = EnumData::SummonType;

    // Authored.
    std::vector<SkillButton*> _skillButtons; // by slot number
    std::vector<EquipCell*> _equipCells;     // the skill slots; their owner re-equips saved skills
    engine::Object* _position = nullptr;     // where skill objects are made
    engine::ui::Text* _switchText = nullptr;

    // The value the next switch press applies.
    bool _autoAttack = true;

    void Awake() override;
    void SetData(SummonType kind, int index);
    void RemoveItem(SummonType kind, int index);
    void SetAuto();
    // Whether the buttons use their skills by themselves.
    bool automatic() const { return !_autoAttack; }
    // The damage of one hit of a summon skill, with its own critical roll.
    static double Damage(SummonItem* item);

private:
    SkillButton* ButtonOf(SummonType kind, int index) const;
    engine::Subscription _subs;
};
