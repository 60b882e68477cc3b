// The equip behaviours of summon items: weapons and armour add their equipped effect to the
// hero's boosts, pets and skills are fought with by their battle managers.
#pragma once

#include "summon/ISummonObject.h"
#include "core/EnumData.h"

// Shared by Weapon and Armour: the boost it adds, and the amount it has added, so a removal
// takes back exactly what the equip gave.
class GearObject : public ISummonObject {
public:
    void Equip() override;
    void Remove() override;
    void SetIndex(int index) override { _index = index; }
    std::string GetEquipInfo() override;
    std::string GetOwnedInfo() override;
    std::string GetDescription() override { return ""; }
    std::string GetSpeed() override { return ""; }
    bool applied() const { return _isApplied; }

protected:
    GearObject(EnumData::SummonType type, double& boost, const char* label)
        : _type(type), _boost(boost), _label(label) {}

private:
    EnumData::SummonType _type;
    double& _boost;
    const char* _label;
    int _index = 0;
    double _applied = 0;
    bool _isApplied = false;
};

class Weapon final : public GearObject {
public:
    Weapon();
};

class Armour final : public GearObject {
public:
    Armour();
};

class Pet final : public ISummonObject {
public:
    void Equip() override;
    void Remove() override;
    void SetIndex(int index) override { _index = index; }
    std::string GetEquipInfo() override;
    std::string GetOwnedInfo() override;
    std::string GetDescription() override { return ""; }
    std::string GetSpeed() override;
    void SetSpeed(float speed) { _itemSpeed = speed; }

private:
    int _index = 0;
    float _itemSpeed = 0;
};

// A skill item in its slot. What it does in battle belongs to the skill object its
// `_object` names; here it holds its texts, whose shape its skill's class decides.
class SkillObject final : public ISummonObject {
public:
    // standard: "ATK n%" twice and the cooldown; noOwned: no owned text and no cooldown;
    // buff: the equipped effect alone ("ATK" dropped: a buff raises no attack).
    enum class Style { standard, noOwned, buff };
    void Equip() override {}
    void Remove() override {}
    void SetIndex(int index) override { _index = index; }
    std::string GetEquipInfo() override;
    std::string GetOwnedInfo() override;
    std::string GetDescription() override { return ""; }
    std::string GetSpeed() override;
    void SetSpeed(float speed) { _itemSpeed = speed; }
    void SetStyle(Style style) { _style = style; }
    Style style() const { return _style; }

private:
    int _index = 0;
    float _itemSpeed = 0;
    Style _style = Style::standard;
};
