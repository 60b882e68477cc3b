// The effect objects of relics. Each relic owns one; it works only while the relic is the
// equipped relic of its type. Four kinds: timed attackers fire a skill of their own at a
// rhythm, attackers on use fire it when a listing pet or skill acts, multipliers scale the
// speed or damage of the pets or skills that list the relic, and global boosts change a
// value of the game state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/EnumData.h"
#include "engine/Event.h"
#include "summon/IRelic.h"

class EnemyBase;
class ISkill;
class SummonItem;

// The members every effect shares.
class RelicEffect : public IRelic {
public:
    void Equip() override { _isEquped = true; }
    void Remove() override { _isEquped = false; }
    void Activate(bool /*isActive*/, bool /*isPet*/) override {}
    int Level() const override { return _level; }
    void SetLevel(int level) override { _level = level; }
    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    float SpeedMultiplier() const override { return _speedMultiplier; }
    void SetSpeedMultiplier(float value) override { _speedMultiplier = value; }
    float AtkMultiplier() const override { return _atkMultiplier; }
    void SetAtkMultiplier(float value) override { _atkMultiplier = value; }
    bool IsEquped() const override { return _isEquped; }
    void SetIsEquped(bool value) override { _isEquped = value; }

    // Switched off as the scene goes: what it lent the game state is taken back, and a
    // skill it fired, which goes with the scene, is only forgotten.
    virtual void Drop() {
        if (_isEquped) Remove();
    }
    // An equipped pet (saved as equipped) has the class among its classes.
    static bool PetClassEquipped(EnumData::PetClass petClass);
    // A number rounded half-to-even to 2 decimals, in its shortest form ("1.99", "1.5", "3").
    static std::string Round2(double value);

protected:
    int _level = 0;
    int _index = 0;
    float _speedMultiplier = 0;
    float _atkMultiplier = 0;
    bool _isEquped = false;
};

// Relics that fire a skill of their own. The skill is made by name when the relic is
// equipped and dropped when it is removed.
class RelicAttacker : public RelicEffect {
public:
    // Makes a skill object by its authored name, or answers null when there is none; the
    // battle scene sets it, together with the enemy set the skills aim at.
    using SkillFactory = std::function<ISkill*(const std::string& name)>;
    static SkillFactory skillFactory;
    static EnemyBase* enemyBase;

    SummonItem* _item = nullptr; // the skill item whose damage some relics lend their skill
    std::string _skillName;      // the skill object the relic fires
    ISkill* _skill = nullptr;

    ~RelicAttacker() override;
    void Drop() override {
        _skill = nullptr;
        RelicEffect::Drop();
    }
    void Equip() override;
    void Remove() override;
    virtual double Damage() const = 0;

protected:
    void Fire();
};

// Attackers that fire at a fixed rhythm on scaled time, driven by RelicBase's per-frame event.
class RelicTimed : public RelicAttacker {
public:
    float _delay = 0;
    bool _isRady = false;

    ~RelicTimed() override;
    void Equip() override;
    void Remove() override;
    void RelicUpdate();
    virtual float Interval() const = 0;

protected:
    // Pet-conditional relics wait for a pet of their class; the others always run.
    virtual bool Ready() const { return true; }
    // The pet condition of the bombastic and animal relics, checked on every pet change,
    // equipped or not: without a pet of the class the countdown starts over.
    void CheckPets(EnumData::PetClass petClass);

private:
    engine::Event<>::Id _sub = 0;
    bool _subscribed = false;
};

class RelicBombastic final : public RelicTimed {
public:
    void Equip() override;
    float Interval() const override;
    double Damage() const override;
    void Activate(bool isActive, bool isPet) override;
    std::string Description() override;

protected:
    bool Ready() const override { return _isRady; }
};

class RelicFireSkull final : public RelicTimed {
public:
    float Interval() const override;
    double Damage() const override;
    std::string Description() override;
};

class RelicFist final : public RelicTimed {
public:
    float Interval() const override;
    double Damage() const override;
    std::string Description() override;
};

class RelicForAnimals final : public RelicTimed {
public:
    void Equip() override;
    float _speed = 1; // shots per second
    float Interval() const override;
    double Damage() const override;
    void Activate(bool isActive, bool isPet) override;
    std::string Description() override;

protected:
    bool Ready() const override { return _isRady; }
};

class RelicElementalSkill final : public RelicAttacker {
public:
    bool _isRady = false;
    void Equip() override;
    double Damage() const override;
    void Activate(bool isActive, bool isPet) override;
    std::string Description() override;
};

class RelicFireSpirit final : public RelicAttacker {
public:
    double Damage() const override;
    void Activate(bool isActive, bool isPet) override;
    std::string Description() override;
};

class RelicLightning final : public RelicAttacker {
public:
    double Damage() const override;
    void Activate(bool isActive, bool isPet) override;
    std::string Description() override { return ""; }
};

class RelicInsectSpeed final : public RelicEffect {
public:
    void Equip() override;
    void Remove() override;
    void SetLevel(int level) override;
    std::string Description() override;
};

class RelicSpeedAura final : public RelicEffect {
public:
    void Activate(bool isActive, bool isPet) override;
    std::string Description() override;
};

class RelicPetPower final : public RelicEffect {
public:
    void Equip() override;
    void Remove() override;
    std::string Description() override;
};

// Every game-speed relic worn lends its own share; the game speed is worked out from all
// of them, so taking one off leaves the others' shares in place.
class RelicGameSpeed final : public RelicEffect {
public:
    bool _isRady = false;
    RelicGameSpeed();
    ~RelicGameSpeed() override;
    RelicGameSpeed(const RelicGameSpeed&) = delete;
    RelicGameSpeed& operator=(const RelicGameSpeed&) = delete;
    void Equip() override;
    void Remove() override;
    void Activate(bool isActive, bool isPet) override;
    void SetLevel(int level) override;
    std::string Description() override;
    // What this relic adds to the game speed now: 0 unless worn with an insect pet out.
    float Share() const;

private:
    static void Apply();
};

class RelicHPRecovery final : public RelicEffect {
public:
    void Equip() override;
    void Remove() override;
    void SetLevel(int level) override;
    std::string Description() override;

private:
    static double Contribution(int level);
};

// The effect object of an authored class name, or null for a name no class has.
std::unique_ptr<RelicEffect> MakeRelicEffect(const std::string& className);
