// The tap strike.
#include "ghostevent/GhostHero.h"

#include <vector>

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"

namespace ghostevent {

// Turns a press on the field into damage. Tap checks that the battle runs, plays the touch effect
// at the canvas point and hands the point in field units to Attack, which damages the living
// ghosts within the damage radius and moves the hero only on a hit. Init has to run before the
// first strike, since its handler returns the attack animation to the idle loop.
void GhostHero::Init() {
    if (_init) return;
    _init = true;
    if (_animation)
        _animation->onComplete += [this](const std::string& track) {
            if (track == "attack") _animation->Play("idle", true);
        };
    if (_animation) _animation->Play("idle", true);
}

void GhostHero::Tap(engine::Vec2 p) {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    GhostEnemySpawner* spawner = _manager ? _manager->spawner() : nullptr;
    if (!data || !data->isStart || !spawner) return;
    if (_touchEffect) {
        _touchEffect->SetPosition(p);
        _touchEffect->SetActive(true);
        if (auto* a = _touchEffect->GetComponent<engine::SkeletonAnimation>()) a->Play("start", false);
    }
    Attack(spawner->ToWorld(p));
}

// Does not test isStart; Tap does that, so a direct call strikes even while the battle waits.
int GhostHero::Attack(engine::Vec2 pos) {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    GhostEnemySpawner* spawner = _manager ? _manager->spawner() : nullptr;
    if (!data || !spawner) return 0;
    // The shrine stands at the hub's origin: the hero turns to the side of the strike.
    if (_body) _body->flipX = pos.x <= 0;
    const float radius = data->DamageRadius();
    const std::vector<GhostEnemy*> live = spawner->enemies(); // kills leave the list
    int hits = 0;
    for (GhostEnemy* e : live)
        if (!e->dead() && engine::Vec2::Distance(e->worldPosition(), pos) <= radius) {
            e->TakeDamage(data->HeroDamage());
            ++hits;
        }
    // A miss has already turned the body, but it leaves the position and the animation as they
    // were.
    if (hits == 0) return 0;
    _position = pos;
    if (object()) object()->SetPosition(spawner->ToCanvas(pos));
    if (_animation) _animation->Play("attack", false);
    return hits;
}

} // namespace ghostevent
