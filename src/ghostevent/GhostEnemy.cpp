// A ghost's walk, strikes, wounds and end.
#include "ghostevent/GhostEnemy.h"

#include <algorithm>

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "ghostevent/GhostBase.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"

namespace ghostevent {

namespace {
// It stops walking once this share of the path lies behind it.
constexpr float kStandAt = 0.8f;
// From the start of a strike or a wound to the pose that follows it.
constexpr float kAttackToIdle = 1.25f;
constexpr float kHitToWalk = 0.5f;

void PlayThen(engine::SkeletonAnimation* a, const char* track, const char* then, float after) {
    if (!a) return;
    a->Play(track, false);
    a->Queue(then, true, std::max(0.0f, after - a->Duration(track)));
}
} // namespace

void GhostEnemy::SetData(GhostEventManager* manager) {
    _manager = manager;
    if (_animation && !_listening) {
        _listening = true;
        // The strike lands as its animation ends, even one under way when the level ends.
        _animation->onComplete += [this](const std::string& track) {
            if (track != "attack" || _dead || !_manager) return;
            GhostEventData* data = _manager->data();
            if (GhostBase* base = _manager->gBase(); base && data) base->SetDamage(data->EnemyDamage());
        };
    }
}

void GhostEnemy::Spawn(engine::Vec2 startPos, engine::Vec2 endPos) {
    _start = _position = startPos;
    _target = endPos;
    _distance = engine::Vec2::Distance(startPos, endPos);
    _progress = 0;
    _cooldown = 0;
    _dead = false;
    _curHealth = static_cast<float>(_health);
    if (_healthBar) _healthBar->fillAmount = 1;
    if (_body) _body->flipX = endPos.x < startPos.x;
    if (_animation) _animation->Play("walk", true);
    Place();
}

void GhostEnemy::Place() {
    if (!object() || !_manager || !_manager->spawner()) return;
    object()->SetPosition(_manager->spawner()->ToCanvas(_position));
}

void GhostEnemy::Update() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (_dead || !data || !data->isStart) return;
    const float dt = engine::Time::unscaledDeltaTime;
    if (_progress < kStandAt) {
        // A ghost that appears on its target has no way to go: it stands at once.
        _progress = _distance > 0 ? _progress + dt * data->EnemySpeed() / _distance : kStandAt;
        const float t = std::min(_progress, 1.0f);
        _position = _start + (_target - _start) * t;
        Place();
        return;
    }
    _cooldown -= dt;
    if (_cooldown <= 0) Attack();
}

void GhostEnemy::Attack() {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    _cooldown = data ? data->EnemyCoolDown() : 2;
    PlayThen(_animation, "attack", "idle", kAttackToIdle);
}

void GhostEnemy::TakeDamage(float damage) {
    if (_curHealth <= 0) return;
    PlayThen(_animation, "hit", "walk", kHitToWalk);
    _curHealth -= damage;
    if (_healthBar) _healthBar->fillAmount = std::max(0.0f, _curHealth / static_cast<float>(std::max(_health, 1)));
    if (_curHealth <= 0) {
        _dead = true;
        Die();
    }
}

void GhostEnemy::Die() {
    if (_explosion && object() && object()->parent()) {
        // The puff stays where the ghost was and goes when it has played.
        engine::Object* puff = _explosion;
        _explosion = nullptr;
        puff->SetParent(object()->parent(), -1, true);
        puff->SetActive(true);
        if (auto* a = puff->GetComponent<engine::SkeletonAnimation>()) {
            a->onComplete += [puff](const std::string&) { puff->Destroy(); };
            a->Play("start", false);
        } else {
            puff->Destroy();
        }
    }
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    if (data) {
        const size_t kind = static_cast<size_t>(std::clamp(_index, 0, GhostEventData::kGhostKinds - 1));
        data->enemiesCount[kind] = data->enemiesCount[kind] + 1;
    }
    if (_manager && _manager->spawner()) _manager->spawner()->RemoveEnemy(this);
}

} // namespace ghostevent
