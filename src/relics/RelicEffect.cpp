/*
 * Puts relics into and out of action. Attackers get a skill object from skillFactory on Equip and
 * fire it, multipliers hold a factor in their own fields, and global boosts write to GameData.
 * Timed attackers count down on RelicBase::UpdateRelicEvent, while the other attackers wait for
 * Activate. Many effects also depend on an equipped pet of some class, so a pet change has to
 * reach them through Activate. The factory and enemyBase are shared by all attackers and must be
 * set before the first Equip that should make a skill.
 */
#include "relics/RelicEffect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "relics/RelicBase.h"
#include "relics/RelicDataCalculation.h"
#include "skills/ISkill.h"
#include "summon/SummonBase.h"

using RDC = RelicDataCalculation;
using PetClass = EnumData::PetClass;

RelicAttacker::SkillFactory RelicAttacker::skillFactory;
EnemyBase* RelicAttacker::enemyBase = nullptr;

bool RelicEffect::PetClassEquipped(PetClass petClass) {
    const size_t pets = static_cast<size_t>(Idx(EnumData::SummonType::pets));
    // Until the summon data and the pet catalogue are both there, the answer is no; the condition
    // has to be asked again later.
    if (GameData::summonData.size() <= pets || !SummonBase::loaded()) return false;
    const auto& info = GameData::summonData[pets].info;
    for (size_t i = 0; i < info.size(); ++i) {
        if (!info[i].isEqip) continue;
        // The position in info is also the pet's number in the catalogue.
        const SummonItem* pet = SummonBase::Item(EnumData::SummonType::pets, static_cast<int>(i));
        if (pet && pet->ClassBelong(petClass)) return true;
    }
    return false;
}

// 1.987 becomes 198.7, then 199, then "1.99"; the tie 0.125 becomes 12.5, then 12, then "0.12".
std::string RelicEffect::Round2(double value) {
    // nearbyint rounds ties to even in the default rounding mode.
    const double r = std::nearbyint(value * 100) / 100;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, r);
    // to_chars writes no closing zero, so the end it returns sets the length.
    return std::string(buf, res.ptr);
}

// ---- Attackers ----

// The skill's object belongs to the scene, which tears it down with everything else.
RelicAttacker::~RelicAttacker() = default;

// A skill already held is kept, so equipping twice makes no second one. With no factory, or no
// skill of that name, the relic still counts as equipped and Fire does nothing.
void RelicAttacker::Equip() {
    if (!_skill && skillFactory) {
        _skill = skillFactory(_skillName);
        if (_skill) {
            _skill->SetBase(enemyBase);
            _skill->SetSummonItem(_item);
            // The damage is worked out on each call, so a new level counts without making the
            // skill again. The callback holds a bare pointer to this relic and may run only while
            // the relic lives.
            _skill->SetDamage([this](SummonItem*) { return Damage(); });
        }
    }
    _isEquped = true;
}

void RelicAttacker::Remove() {
    _isEquped = false;
    // After Drop the skill is already null, so an object that goes with its scene is not destroyed
    // from here.
    if (_skill && _skill->GetObject()) _skill->GetObject()->Destroy();
    _skill = nullptr;
}

void RelicAttacker::Fire() {
    if (_skill) _skill->Attack();
}

RelicTimed::~RelicTimed() {
    // The handler captures this; left subscribed, it would run on a destroyed relic.
    if (_subscribed) RelicBase::UpdateRelicEvent.Unsubscribe(_sub);
}

void RelicTimed::Equip() {
    RelicAttacker::Equip();
    // The first shot comes one full interval after equipping.
    _delay = Interval();
    // A second equip replaces the subscription; two of them would count the delay down twice a
    // frame.
    if (_subscribed) RelicBase::UpdateRelicEvent.Unsubscribe(_sub);
    _sub = RelicBase::UpdateRelicEvent.Subscribe([this] { RelicUpdate(); });
    _subscribed = true;
}

void RelicTimed::Remove() {
    RelicAttacker::Remove();
    if (_subscribed) RelicBase::UpdateRelicEvent.Unsubscribe(_sub);
    _subscribed = false;
}

void RelicTimed::RelicUpdate() {
    // While the relic is not ready, the countdown stands still.
    if (!_isEquped || !Ready()) return;
    _delay -= engine::Time::deltaTime;
    if (_delay <= 0) {
        Fire();
        // The overshoot is dropped: with an interval of 2, a delay of 0.01 and a frame of 0.03,
        // the next delay is 2, not 1.98. At most one shot falls in a frame, and a new level
        // changes the rhythm from the next shot on.
        _delay = Interval();
    }
}

void RelicTimed::CheckPets(PetClass petClass) {
    _isRady = PetClassEquipped(petClass);
    if (!_isRady) _delay = Interval();
}

// The pet condition is taken again at equip: pets equipped before the relic (at start-up,
// before the relics were linked) count as well.
void RelicBombastic::Equip() {
    RelicTimed::Equip();
    CheckPets(PetClass::warrior);
}
float RelicBombastic::Interval() const { return RDC::BombasticCalculation(_level); }
// The strength is borrowed from the linked skill item; without one the skill hits for 0.
double RelicBombastic::Damage() const { return _item ? _item->damage() : 0; }
void RelicBombastic::Activate(bool, bool) { CheckPets(PetClass::warrior); }
std::string RelicBombastic::Description() { return Round2(Interval()) + " sec"; }

float RelicFireSkull::Interval() const { return RDC::FireSkullCalculation(_level); }
double RelicFireSkull::Damage() const { return DataCalculation::PlayerDamage(); }
std::string RelicFireSkull::Description() { return "3 sec"; }

float RelicFist::Interval() const { return static_cast<float>(RDC::FistCalculation(_level)); }
double RelicFist::Damage() const { return DataCalculation::PlayerDamage(); }
std::string RelicFist::Description() { return Round2(RDC::FistCalculation(_level)) + " sec"; }

void RelicForAnimals::Equip() {
    RelicTimed::Equip();
    CheckPets(PetClass::nature);
}
// A speed of 0 would never fire; the catalogue refuses it, and this keeps the interval finite.
float RelicForAnimals::Interval() const { return _speed > 0 ? 1 / _speed : 1; }
double RelicForAnimals::Damage() const { return RDC::ExplosionCalculation(_level); }
void RelicForAnimals::Activate(bool, bool) { CheckPets(PetClass::nature); }
std::string RelicForAnimals::Description() {
    return MyString::Suffixation(static_cast<double>(RDC::ExplosionFactor(_level)) * 100) + "%";
}

void RelicElementalSkill::Equip() {
    RelicAttacker::Equip();
    // Readiness from an earlier pet change is kept; otherwise a warrior pet already equipped
    // counts at once.
    _isRady = _isRady || PetClassEquipped(PetClass::warrior);
}
double RelicElementalSkill::Damage() const { return RDC::ElementalSkillCalculation(_level); }
// A pet call only updates readiness and never fires; a skill call fires if the relic is ready.
// When a pet call comes with isActive false, the equipped pets are searched again, so a second
// warrior still in place keeps the relic ready.
void RelicElementalSkill::Activate(bool isActive, bool isPet) {
    if (!_isEquped) return;
    if (isPet) {
        _isRady = isActive || PetClassEquipped(PetClass::warrior);
        return;
    }
    if (isActive && _isRady) Fire();
}
std::string RelicElementalSkill::Description() { return MyString::Suffixation(RDC::ElementalSkillCalculation(_level)); }

double RelicFireSpirit::Damage() const { return RDC::FireSpiritCalculation(_level); }
void RelicFireSpirit::Activate(bool isActive, bool) {
    if (isActive && _isEquped) Fire();
}
std::string RelicFireSpirit::Description() {
    return MyString::Suffixation(static_cast<double>(RDC::FireSpiritFactor(_level))) + "%";
}

// The item's damage acts as a factor here: player damage 200 and item damage 1.5 give 300.
double RelicLightning::Damage() const { return DataCalculation::PlayerDamage() * (_item ? _item->damage() : 0); }
void RelicLightning::Activate(bool isActive, bool) {
    if (isActive && _isEquped) Fire();
}

// ---- Multipliers ----

void RelicInsectSpeed::Equip() {
    _isEquped = true;
    // A calculated 0 gives the factor 1, and 0.25 gives 1.5.
    _speedMultiplier = (RDC::InsectSpeedCalculation(_level) + 0.5f) * 2;
}
void RelicInsectSpeed::Remove() {
    _isEquped = false;
    // Off is 0, the field's starting value, not a neutral factor of 1.
    _speedMultiplier = 0;
}
void RelicInsectSpeed::SetLevel(int level) {
    _level = level;
    // The factor is stored, not worked out when read, so a level change has to refresh it.
    _speedMultiplier = _isEquped ? (RDC::InsectSpeedCalculation(_level) + 0.5f) * 2 : 0;
}
std::string RelicInsectSpeed::Description() {
    return Round2(static_cast<double>((RDC::InsectSpeedCalculation(_level) + 0.5f) * 2));
}

void RelicSpeedAura::Activate(bool isActive, bool isPet) {
    // Only an active skill call on a worn relic sets the factor, 0.2 giving 1.2; every other call
    // clears it to 0.
    _speedMultiplier = isActive && !isPet && _isEquped ? 1 + RDC::PetsSpeedCalculation(_level) : 0;
}
std::string RelicSpeedAura::Description() {
    return MyString::Suffixation(static_cast<double>(RDC::PetsSpeedCalculation(_level)) * 100) + "%";
}

void RelicPetPower::Equip() {
    _isEquped = true;
    // A calculated share of 0.3 gives the factor 1.3.
    _atkMultiplier = 1 + RDC::PetsPowerUpCalculation(_level);
}
void RelicPetPower::Remove() {
    _isEquped = false;
    _atkMultiplier = 0;
}
std::string RelicPetPower::Description() {
    return MyString::Suffixation(static_cast<double>(RDC::PetsPowerUpCalculation(_level)) * 100) + "%";
}

// ---- Global boosts ----

namespace {
// The game-speed relics alive now, whichever are worn.
std::vector<const RelicGameSpeed*>& GameSpeedRelics() {
    // Built on first use, so it exists before the first relic registers itself, whatever the order
    // of static initialisation.
    static std::vector<const RelicGameSpeed*> relics;
    return relics;
}
} // namespace

RelicGameSpeed::RelicGameSpeed() { GameSpeedRelics().push_back(this); }
RelicGameSpeed::~RelicGameSpeed() {
    auto& relics = GameSpeedRelics();
    // Apply reads every pointer in the list, so a dying relic must leave it.
    relics.erase(std::remove(relics.begin(), relics.end(), this), relics.end());
}

void RelicGameSpeed::Equip() {
    _isEquped = true;
    // Needs _isEquped set first, since Activate returns at once for a relic that is not worn. The
    // two flags are ignored.
    Activate(true, true);
    Apply();
}
void RelicGameSpeed::Remove() {
    _isEquped = false;
    Apply();
}
void RelicGameSpeed::Activate(bool, bool) {
    if (!_isEquped) return;
    _isRady = PetClassEquipped(PetClass::insect);
    Apply();
}
void RelicGameSpeed::SetLevel(int level) {
    _level = level;
    Apply();
}
float RelicGameSpeed::Share() const { return _isRady && _isEquped ? RDC::GameSpeedCalculation(_level) : 0; }
// 0 is normal speed: the battle clamps the factor to [1, 2] when it sets the time scale.
void RelicGameSpeed::Apply() {
    float shares = 0;
    for (const RelicGameSpeed* r : GameSpeedRelics()) shares += r->Share();
    // Summed afresh each time, so nothing has to be subtracted when a relic comes off: shares of
    // 0.2 and 0.1 give 1.3, and no share gives 0.
    GameData::gameSpeed = shares > 0 ? 1 + shares : 0;
}
std::string RelicGameSpeed::Description() {
    return MyString::Suffixation(static_cast<double>(RDC::GameSpeedCalculation(_level)) * 100) + "%";
}

double RelicHPRecovery::Contribution(int level) { return 1 + RDC::HPRecoveryCalculation(level); }
void RelicHPRecovery::Equip() {
    if (_isEquped) return; // counted once: a second equip would add the bonus twice
    _isEquped = true;
    GameData::boostRecoveryHealth += Contribution(_level);
}
void RelicHPRecovery::Remove() {
    if (!_isEquped) return;
    _isEquped = false;
    // Takes back exactly what is in the total, because SetLevel keeps that in step with _level.
    GameData::boostRecoveryHealth -= Contribution(_level);
}
void RelicHPRecovery::SetLevel(int level) {
    // Must run before _level is overwritten, as it swaps the old contribution for the new: going
    // from 1.1 to 1.15 adds 0.05.
    if (_isEquped) GameData::boostRecoveryHealth += Contribution(level) - Contribution(_level);
    _level = level;
}
std::string RelicHPRecovery::Description() {
    return MyString::Suffixation(RDC::HPRecoveryCalculation(_level) * 100) + "%";
}

// The match is exact and case-sensitive against the authored class name, so a new effect class
// needs its own line here before data can use it.
std::unique_ptr<RelicEffect> MakeRelicEffect(const std::string& className) {
    if (className == "RelicBombastic") return std::make_unique<RelicBombastic>();
    if (className == "RelicFireSkull") return std::make_unique<RelicFireSkull>();
    if (className == "RelicFist") return std::make_unique<RelicFist>();
    if (className == "RelicForAnimals") return std::make_unique<RelicForAnimals>();
    if (className == "RelicElementalSkill") return std::make_unique<RelicElementalSkill>();
    if (className == "RelicFireSpirit") return std::make_unique<RelicFireSpirit>();
    if (className == "RelicLightning") return std::make_unique<RelicLightning>();
    if (className == "RelicInsectSpeed") return std::make_unique<RelicInsectSpeed>();
    if (className == "RelicSpeedAura") return std::make_unique<RelicSpeedAura>();
    if (className == "RelicPetPower") return std::make_unique<RelicPetPower>();
    if (className == "RelicGameSpeed") return std::make_unique<RelicGameSpeed>();
    if (className == "RelicHPRecovery") return std::make_unique<RelicHPRecovery>();
    return nullptr;
}
