// What every member of the skill family shares: its authored record, the catalogue item it
// stands for, the damage provider, the enemy set, the completion event, the hero's walk
// between waves, its look (a sprite with a skeleton) and its projectile pool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/ITarget.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"
#include "skills/ISkill.h"
#include "skills/SkillData.h"

class Enemy;
class IBullet;
class ParticleEffect;
namespace engine {
class SkeletonAnimation;
}

class SkillBase : public engine::Behaviour, public ISkill {
public:
    std::shared_ptr<const SkillObjectData> _data;
    engine::SkeletonAnimation* _animation = nullptr; // the look's skeleton, on child "Look"
    ParticleEffect* _startEffectObj = nullptr;       // child "StartEffect"
    ParticleEffect* _explosionObj = nullptr;         // child "Explosion"

    // ISkill.
    void SetBase(EnemyBase* eBase) override;
    void SetDamage(SDamage provider) override { _damage = std::move(provider); }
    SummonItem* GetSummonItem() const override { return _item; }
    void SetSummonItem(SummonItem* item) override { _item = item; }
    engine::Object* GetObject() override { return object(); }
    engine::Event<>& CompleteActionEvent() override { return _complete; }

    void SetIndex(int index) { _index = index; }
    int index() const { return _index; }
    const SkillObjectData& data() const { return *_data; }
    const std::string& className() const { return _data->_class; }
    bool isMoved() const { return _isMoved; }
    EnemyBase* enemyBase() const { return _enemyBase; }
    const std::vector<IBullet*>& bullets() const { return _bullets; }
    // The look shown (the skeleton's object is active).
    bool lookShown() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Whether the figure leaves when `track` has played to its end; by default it stays.
    virtual bool HidesAfter(const std::string& /*track*/) const { return false; }
    // Listener of the hero's walk; members that suspend their hits read _isMoved.
    virtual void MoveHero(bool isMove) { _isMoved = isMove; }
    // The projectiles a member fires; SetBase builds this many.
    virtual int PoolSize() const { return _data->_bullet.empty() ? 0 : _data->_hitCount; }

    // One evaluation of the damage provider (its own crit roll); 0 without a provider.
    double HitDamage();
    // The random target rule: a random active enemy, then the boss if it is active; with
    // neither, the previous target if it still lives.
    Enemy* RandomTarget();
    // The first active enemy in list order, the boss when it is active.
    Enemy* FirstTarget();
    // Every active enemy and the active boss take one hit each, a provider evaluation apiece.
    void StrikeAll();
    // The area list of BulletSkill: the target first, then every enemy of the set (active or
    // not, when `activeOnly` is false) nearer than the radius to `centre`.
    std::vector<ITarget*> AreaList(ITarget* target, engine::Vec2 centre, bool activeOnly);
    // The first idle projectile of the pool, or null.
    IBullet* FreeBullet();
    engine::Vec2 Muzzle() const { return _data->_shotPosition.vec(); }
    void RaiseComplete();
    // Takes `dt` (the frame's scaled time by default) off `seconds`; true once it is due.
    // Frames of 1/60 s add up to a due time with a rounding error, so a timer within a
    // tenth of a millisecond of its end is due. A frozen frame never is.
    static bool CountDown(float& seconds);
    static bool CountDown(float& seconds, float dt);
    void PlaySound(const std::string& cue);
    // The start effect, stopped `seconds` later (never when 0).
    void PlayStartEffect(float seconds = 2);
    void ShowLook(bool shown);
    void PlayTrack(const char* track, bool loop);
    void QueueTrack(const char* track, bool loop, float delay);
    // Counts down the start effect's stop; members call it from their Update.
    void TickEffects();

    SummonItem* _item = nullptr;
    EnemyBase* _enemyBase = nullptr;
    LiveRef<Enemy> _currentEnemy;
    std::vector<IBullet*> _bullets;
    SDamage _damage;
    engine::Event<> _complete;
    int _index = 0;
    bool _isMoved = false;

private:
    void BuildPool();
    engine::Subscription _subs;
    float _effectStop = -1;
};
