// The pet's texts, its attack rhythm, targeting, shots and the run after a wave.
#include "summon/Pet.h"

#include <cstdio>

#include "balance/DataCalculation.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/IBullet.h"
#include "battle/Player.h"
#include "battle/WorldUnit.h"
#include "core/EventManager.h"
#include "core/MyString.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "summon/SummonBase.h"
#include "summon/SummonStats.h"

using SummonType = EnumData::SummonType;

void Pet::Equip() {
    if (SummonItem* item = SummonBase::Item(SummonType::pets, _index)) item->ActivateRelic(true);
}

void Pet::Remove() {
    if (SummonItem* item = SummonBase::Item(SummonType::pets, _index)) item->ActivateRelic(false);
}

std::string Pet::GetEquipInfo() {
    return "ATK " + MyString::Suffixation(DataCalculation::EquipEffect(SummonType::pets, _index) / 100 *
                                          DataCalculation::PlayerDamage());
}

std::string Pet::GetOwnedInfo() {
    return "ATK " + MyString::Suffixation(DataCalculation::OwnedEffect(SummonType::pets, _index)) + "%";
}

std::string Pet::GetSpeed() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(_itemSpeed));
    return buf;
}

void Pet::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _animation = o->GetComponent<engine::SkeletonAnimation>();
    _shotPosition = o->Find("ShotPosition");
    if (_animation)
        _animation->onComplete += [this](const std::string& track) {
            if (track == "dash") _isDash = false;
        };
    _subs.Clear();
    _subs.Add(EventManager::WaveComplete, [this] { Run(); });
}

void Pet::SetData(EnemyBase* eBase) {
    Bind();
    _enemyBase = eBase;
    DropPool();
    if (!_bullet) return;
    const engine::Vec2 at = Muzzle();
    for (int i = 0; i < kPoolSize; ++i) {
        IBullet* b = _bullet->Clone(object());
        if (engine::Object* bo = b->BulletObject()) {
            bo->SetPosition(at);
            bo->SetActive(false);
        }
        _bullets.push_back(b);
    }
}

engine::Vec2 Pet::Muzzle() const {
    if (_shotPosition) return _shotPosition->position();
    return object() ? object()->position() : engine::Vec2{};
}

void Pet::DropPool() {
    for (IBullet* b : _bullets) b->Destroy();
    _bullets.clear();
}

void Pet::Start() {
    Bind();
    if (_animation) _animation->Play("idle", true);
}

namespace {
// Float steps of a frame add up a hair off the exact second: within this a timer is due.
constexpr float kDue = 1e-4f;
} // namespace

void Pet::Update() {
    const float dt = engine::Time::deltaTime;
    if (!_shots.empty() && dt > 0) {
        size_t due = 0;
        for (float& s : _shots) s -= dt;
        while (due < _shots.size() && _shots[due] <= kDue) ++due;
        _shots.erase(_shots.begin(), _shots.begin() + static_cast<long>(due));
        for (size_t i = 0; i < due; ++i) Attack();
    }
    if (_attackDelay <= kDue && !_isDash) StartAttack();
    _attackDelay -= dt;
}

void Pet::StartAttack() {
    if (_animation) {
        _animation->Play("attack", false);
        _animation->Queue("idle", true);
    }
    const float a = static_cast<float>(DataCalculation::CollectionEffect(EnumData::CollectionBoostType::petSpd) / 100);
    // Every shot waits as long after its attack, so the list stays in due order.
    _shots.push_back(kShotDelay / (1 + a));
    const SummonItem* item = SummonBase::Item(SummonType::pets, _index);
    _speed = item ? item->speed() : _itemSpeed;
    const float rate = _speed * (1 + a);
    // A broken speed or bonus must not stop the pet for ever or divide by zero.
    const float interval = rate > 0 ? 1 / rate : 1;
    // The time the frame ran past the attack counts toward the next one, so the rhythm holds
    // at any frame rate; a longer wait (a run, a hitch) brings no burst.
    _attackDelay = (_attackDelay > -interval ? _attackDelay : 0) + interval;
}

void Pet::Run() {
    Bind();
    _isDash = true;
    if (_animation) {
        _animation->Play("dash", false);
        _animation->Queue("idle", true);
    } else {
        _isDash = false; // nothing to wait for
    }
}

Enemy* Pet::currentEnemy() const { return _currentEnemy.get(); }

int Pet::ShotCount() const {
    int n = 0;
    for (IBullet* b : _bullets) n += b->isShot() ? 1 : 0;
    return n;
}

void Pet::Attack() {
    if (_isDash) return;
    if (_enemyBase) {
        if (Enemy* e = _enemyBase->RandomShown()) _currentEnemy = e;
        if (Enemy* boss = _enemyBase->boss(); boss && boss->shown()) _currentEnemy = boss;
    }
    Enemy* target = _currentEnemy.get();
    if (!target || !target->shown()) return;
    for (IBullet* b : _bullets) {
        if (b->isShot()) continue;
        const double damage = Damage();
        target->SetIsCrit(_isCrit);
        b->Shot(damage, Muzzle(), WorldUnit::Up(target->GetPosition(), 0.5f), target);
        SummonStats::CountPetShot(damage);
        return;
    }
    // All three in the air: this shot is lost.
}

double Pet::Damage() {
    // The pet's level is read at every shot: enhancing an equipped pet shows in its next one.
    return Player::CriticalFactor(_isCrit) * DataCalculation::PlayerDamage() *
           DataCalculation::EquipEffect(SummonType::pets, _index) / 100;
}
