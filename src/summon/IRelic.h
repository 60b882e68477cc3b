// The effect object behind a relic, as the pets and skills that list the relic reach it:
// switched on and off by the relic panels, told when a listing pet is equipped or removed
// and when a listing skill is used, and read for the speed and damage multipliers it lends.
#pragma once

#include <string>

class IRelic {
public:
    virtual ~IRelic() = default;
    virtual void Equip() = 0;
    virtual void Remove() = 0;
    virtual void Activate(bool isActive, bool isPet) = 0;
    virtual std::string Description() = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    // 0 means no effect.
    virtual float SpeedMultiplier() const = 0;
    virtual void SetSpeedMultiplier(float value) = 0;
    virtual float AtkMultiplier() const = 0;
    virtual void SetAtkMultiplier(float value) = 0;
    virtual bool IsEquped() const = 0;
    virtual void SetIsEquped(bool value) = 0;
};
