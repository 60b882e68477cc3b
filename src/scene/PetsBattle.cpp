// The pets' places and figures in the battle world, built in code.
#include "scene/PetsBattle.h"

#include <string>

#include "battle/BattlePrefabs.h"
#include "battle/IBullet.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "scene/BattleScene.h"
#include "summon/Pet.h"
#include "summon/PetsManager.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"

namespace scene {

// Puts a "Pets" layer with its manager into the battle world and fills it with the enemy base, raw
// pointers to the summon slots, an object per authored place and a hidden template figure per pet
// in the look data. A template is stored under its pet's item index. Returns null, having created
// nothing, when the world or its parent is missing.
PetsManager* BuildPets(const BattleRefs& battle, SummonManager& summon) {
    using SummonType = EnumData::SummonType;
    engine::Object* world = battle.world;
    if (!world || !world->parent()) return nullptr;
    auto& cells = summon.slots(SummonType::pets);
    const PetsLookData look = PetsManager::LoadLook(cells.size());

    // The pets stand over the enemies and under every projectile in the air.
    engine::Object* layer = world->CreateChild("Pets");
    // Taking the index of "Projectiles" puts the layer just before it: with the shots at 3, the
    // pets become 3 and the shots 4.
    if (engine::Object* shots = world->Find("Projectiles")) layer->SetSiblingIndex(shots->GetSiblingIndex());
    auto* manager = layer->AddComponent<PetsManager>();
    manager->_eBase = battle.enemyBase;
    for (auto& cell : cells) manager->_petsCells.push_back(cell.get());
    for (size_t i = 0; i < look.places.size(); ++i) {
        engine::Object* place = layer->CreateChild("Place_" + std::to_string(i));
        place->localPosition = look.places[i].vec();
        manager->_positions.push_back(place);
    }

    engine::Object* templates = world->parent()->CreateChild("PetTemplates");
    // Switched off before any template is added, so no figure is active in the hierarchy while it
    // is being built.
    templates->SetActive(false);
    auto skeleton = BattlePrefabs::Skeleton("pet", look.tracks);
    const auto& items = SummonBase::items(SummonType::pets);
    // Sized by the items, not by the look entries, so an item without a look entry keeps a null
    // template.
    manager->_templates.assign(items.size(), nullptr);
    for (const PetShotData& shot : look.pets) {
        const SummonItem& item = items[static_cast<size_t>(shot._index)];
        // A copy, so the pet's own shot sprite does not leak into the projectile data found by
        // name.
        ProjectileData projectile = *BattlePrefabs::FindProjectile(shot.bullet);
        projectile.sprite = shot.shot;
        engine::Object* o = templates->CreateChild("Pet_" + std::to_string(shot._index));
        auto* sprite = o->AddComponent<engine::ui::Sprite>();
        sprite->id = item.icon();
        sprite->size = look.size.vec();
        sprite->pivot = {0.5f, 1.0f}; // stands on its feet
        auto* anim = o->AddComponent<engine::SkeletonAnimation>(skeleton);
        engine::Object* muzzle = o->CreateChild("ShotPosition");
        muzzle->localPosition = look.shotPosition.vec();
        auto* pet = o->AddComponent<Pet>();
        pet->_animation = anim;
        pet->_shotPosition = muzzle;
        pet->_bullet = BattlePrefabs::Projectile(projectile, templates);
        pet->SetIndex(shot._index);
        pet->SetSpeed(item._speed);
        manager->_templates[static_cast<size_t>(shot._index)] = o;
    }
    return manager;
}

} // namespace scene
