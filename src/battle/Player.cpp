// The hero's attack rhythm, targeting, critical rolls, regeneration, evasion and death.
#include "battle/Player.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/HealthBar.h"
#include "battle/IBullet.h"
#include "battle/ICompanion.h"
#include "battle/LostManager.h"
#include "battle/WorldUnit.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "ui/TextGenerator.h"

using ItemType = powerup::ItemType;

Player::~Player() = default;

void Player::Trigger(const char* name) {
    if (!_animation) return;
    const std::string_view n = name;
    if (n == "attack") {
        _animation->Play("attack", false);
        _animation->Queue(_isMove ? "dash" : "idle", true);
    } else if (n == "dash") {
        _animation->Play("dash", true);
    } else if (n == "death") {
        _animation->Play("death", false);
    } else {
        _animation->Play(name, true);
    }
}

void Player::MakePool() {
    if (!_currentBullet) return;
    const engine::Vec2 at = object() ? object()->position() : engine::Vec2{};
    for (int i = 0; i < kPoolSize; ++i) {
        IBullet* b = _currentBullet->Clone();
        if (b->BulletObject()) b->BulletObject()->SetPosition(at);
        _bullets.push_back(b);
    }
}

void Player::DropPool() {
    for (IBullet* b : _bullets) b->Destroy();
    _bullets.clear();
}

void Player::Init() {
    if (_isInit) return;
    _isInit = true;
    _currentBullet = _bullet;
    MakePool();
    _currentHealth = DataCalculation::PlayerHealth();
    if (_animation) _animation->SetToSetupPose();
    Trigger("dash");
    _subs.Add(EventManager::PlayerDie, [this] { AfterDie(); });
}

engine::Vec2 Player::GetPosition() { return WorldUnit::Up(object() ? object()->position() : engine::Vec2{}, 0.5f); }

Enemy* Player::currentEnemy() const { return _currentEnemy.get(); }

void Player::Update() {
    const float dt = engine::Time::deltaTime;
    // Shots scheduled by earlier attacks go first, in the order they were scheduled.
    if (!_shots.empty() && dt > 0) {
        // The list stays sorted, so the due shots are its front.
        size_t due = 0;
        for (float& s : _shots) s -= dt;
        while (due < _shots.size() && _shots[due] <= 0) ++due;
        _shots.erase(_shots.begin(), _shots.begin() + static_cast<long>(due));
        for (size_t i = 0; i < due; ++i) ToDmage();
    }
    if (_attackDelay < 0 && !_isMove && !_dying) Attack();
    _hpRecDelay -= dt;
    if (_hpRecDelay <= 0) {
        // The frame's time past the step counts toward the next one, so that recovery is
        // truly per second; the steps a long hitch missed are not paid back.
        _hpRecDelay += kRecoveryStep;
        if (_hpRecDelay <= 0) _hpRecDelay = kRecoveryStep;
        const double max = DataCalculation::PlayerHealth();
        _currentHealth = std::min(max, _currentHealth + DataCalculation::PlayerHealthRecovery() / 5.0);
        if (_healthBar) _healthBar->Healing(static_cast<float>(max > 0 ? _currentHealth / max : 0));
    }
    _attackDelay -= dt;
    if (_initHeroDelay >= 0) {
        _initHeroDelay -= dt;
        if (_initHeroDelay < 0) InitHero();
    }
}

void Player::Attack() {
    float h = DataCalculation::PlayerHitPerSeconds();
    if (!(h > 0)) h = 1; // a broken bonus must not stop the hero or divide by zero
    // The time the frame ran past the last attack counts toward this one, or each attack
    // would come up to a frame late; a longer wait (scrolling, a hitch) brings no burst.
    const float interval = 1 / h;
    _attackDelay = (_attackDelay > -interval ? _attackDelay : 0) + interval;
    _speed = 2 * h;
    if (_animation) _animation->timeScale = _speed;
    Trigger("attack");
    const float first = _shotDelay / _speed;
    auto schedule = [this](float at) { _shots.insert(std::upper_bound(_shots.begin(), _shots.end(), at), at); };
    schedule(first);
    const bool second = DoubleShot();
    const bool third = TripleShot();
    // A successful triple roll gives three shots whatever the double roll gave.
    if (second || third) schedule(first + 0.1f);
    if (third) schedule(first + 0.2f);
}

bool Player::DoubleShot() {
    return std::trunc(10 * DataCalculation::PowerUpValue(ItemType::dbs)) >= engine::Random::Range(1, 1000);
}

bool Player::TripleShot() {
    return std::trunc(10 * DataCalculation::PowerUpValue(ItemType::tps)) >= engine::Random::Range(1, 1000);
}

int Player::ShotCount() const {
    int n = 0;
    for (IBullet* b : _bullets) n += b->isShot() ? 1 : 0;
    return n;
}

float Player::CriticalFactor(bool& crit) {
    const double p = DataCalculation::PowerUpValue(ItemType::crpw);
    const double c = DataCalculation::PowerUpValue(ItemType::crch);
    // The chance grows only when the shown percentage passes a whole number. Past 100 % (or
    // below 0 %) the roll's outcome no longer changes, so the chance is held there before
    // it is scaled to the roll's thousandths.
    const int t = 10 * static_cast<int>(std::trunc(std::clamp(c, -1.0, 100.0)));
    const int r = engine::Random::Range(0, 1000);
    crit = r <= t;
    return crit ? static_cast<float>((p + 100) / 100) : 1.0f;
}

double Player::Damage() {
    bool crit = false;
    const float factor = CriticalFactor(crit);
    if (Enemy* e = _currentEnemy.get()) e->SetIsCrit(crit);
    double d = DataCalculation::PlayerDamage() * factor;
    // The boss-damage collection bonus is for the standard level's boss. A dungeon leaves the
    // standard wave as it was, so a run started on the boss stage must not carry the bonus.
    if (GameData::gameMode == EnumData::GameMode::standart && GameData::level.wave == 4)
        d *= 1 + DataCalculation::CollectionEffect(EnumData::CollectionBoostType::bossDmg);
    return d;
}

void Player::ToDmage() {
    const double expected = Damage();
    if (Sounds::chooseSound) Sounds::chooseSound->RandomPitch(_attackSound, 0.1f);
    if (!_enemyBase) return;
    const std::vector<Enemy*>& pool = _enemyBase->enemies();
    const Enemy* current = _currentEnemy.get();
    Enemy* target = nullptr;
    for (size_t i = 0; i < pool.size(); ++i) {
        Enemy* e = pool[i];
        if (!e->shown() || e->GetPosition().x > _range) continue;
        // The current target is left alone when the shots in the air will finish it.
        if (e == current && e->health() - expected * ShotCount() <= 0) {
            if (i + 1 == pool.size()) break;
            continue;
        }
        target = e;
        break;
    }
    if (Enemy* boss = _enemyBase->boss(); boss && boss->shown()) target = boss;
    if (!target) return;
    _currentEnemy = target;
    for (IBullet* b : _bullets) {
        if (b->isShot()) continue;
        b->Shot(Damage(), GetPosition(), WorldUnit::Up(target->GetPosition(), 0.5f), target);
        return;
    }
    // All ten in the air: this shot is lost.
}

bool Player::TakeDamage(double damage) {
    const int r = engine::Random::Range(0, 100);
    if (damage > 0 && GameData::boostEvasion > static_cast<float>(r)) return true;
    const double max = DataCalculation::PlayerHealth();
    if (_healthBar) _healthBar->TakeDamage(static_cast<float>(max > 0 ? (_currentHealth - damage) / max : 0));
    _currentHealth -= damage;
    if (_damageText) {
        const engine::Vec2 feet = object() ? object()->position() : engine::Vec2{};
        const float height = _sprite ? _sprite->size.y : WorldUnit::px;
        _damageText->AddAmount(this, damage, false, {feet.x, feet.y - height});
    }
    if (Sounds::chooseSound) Sounds::chooseSound->Play("heroHit");
    if (_currentHealth <= 0) Die();
    return true;
}

void Player::Die() {
    if (_dying) return;
    if (_healthBar) _healthBar->TakeDamage(0);
    _dying = true;
    if (_animation) {
        _animation->unscaledTime = true;
        _animation->timeScale = 1;
    }
    Trigger("death");
    if (_companion) _companion->Death();
    GameAnalitic::PlayerSate("Hero_Die");
    engine::Time::timeScale = 0;
    if (_lostManager) _lostManager->PlayerDie();
}

void Player::AfterDie() {
    if (!_dying) return;
    _currentHealth = DataCalculation::PlayerHealth();
    if (_animation) _animation->unscaledTime = false;
    _dying = false;
}

void Player::Dash() {
    if (_isMove) {
        Trigger("dash");
        if (_companion) _companion->Dash();
    } else if (!_dying && _animation && _animation->currentTrack() == "dash") {
        Trigger("idle");
    }
}

void Player::SetIsMove(bool moving) {
    _isMove = moving;
    Dash();
}

void Player::ChangeHero(const HeroLook& hero) {
    Init();
    if (_companion) _companion->SetCompanion(hero.companion);
    if (hero.skeleton && _animation) _animation->SetSkeletonData(hero.skeleton);
    if (!hero.sprite.empty() && _sprite) _sprite->id = hero.sprite;
    _initHeroDelay = 0.1f;
    _currentBullet = hero.shot ? hero.shot : _bullet;
    _shotDelay = hero.delayShot;
    DropPool();
    MakePool();
}

void Player::InitHero() {
    _initHeroDelay = -1;
    if (!_animation) return;
    _animation->SetToSetupPose();
    Trigger(_isMove ? "dash" : "idle");
}

void Player::SetNewBullet(IBullet* bullet) {
    if (bullet) _currentBullet = bullet;
}

void Player::SetNormalStatus() { _currentBullet = _bullet; }
