// The behaviour behind a summon item: what equipping it does and the texts of its cards.
#pragma once

#include <string>

class ISummonObject {
public:
    virtual ~ISummonObject() = default;
    virtual void Equip() = 0;
    virtual void Remove() = 0;
    virtual void SetIndex(int index) = 0;
    virtual std::string GetEquipInfo() = 0;
    virtual std::string GetOwnedInfo() = 0;
    virtual std::string GetDescription() = 0;
    virtual std::string GetSpeed() = 0;
};
