// The pets in battle: while a pet is equipped, its figure stands at its slot's place beside
// the hero, made from the pet's template; removing the pet takes the figure away.
#pragma once

#include <string>
#include <vector>

#include "battle/EnemyData.h"
#include "core/EnumData.h"
#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

class EnemyBase;
class EquipCell;
class Pet;

// One pet's shot: the projectile kind it fires and the sprite of its projectile.
struct PetShotData {
    int32_t _index = 0;
    std::string bullet;
    std::string shot;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("bullet", bullet);
        v("shot", shot);
    }
};

// The pets' battle looks ("Battle/Pets"): a place per pet slot (feet, battle-view pixels),
// the figure's size, its muzzle from the feet, its tracks and every pet's shot.
struct PetsLookData {
    std::vector<PointData> places;
    PointData size{48, 48};
    PointData shotPosition{14, -26};
    std::vector<engine::SkeletonTrackData> tracks;
    std::vector<PetShotData> pets;
    template <class V> void Visit(V& v) {
        v("places", places);
        v("size", size);
        v("shotPosition", shotPosition);
        v("tracks", tracks);
        v("pets", pets);
    }
};

class PetsManager final : public engine::Behaviour {
public:
    using SummonType = EnumData::SummonType;

    // Authored.
    EnemyBase* _eBase = nullptr;
    std::vector<EquipCell*> _petsCells;
    std::vector<engine::Object*> _positions; // one place per slot number
    std::vector<engine::Object*> _templates; // by pet index: the pet's figure, hidden

    // Reads and checks "Battle/Pets" against the pet catalogue and the projectiles; throws
    // engine::AssetError naming the field at fault. `slots` is the number of pet slots.
    static PetsLookData LoadLook(size_t slots);

    void Start() override;
    void Equip(SummonType kind, int index);
    void Remove(SummonType kind, int index);

    // The figure standing in a slot, or null.
    Pet* PetAt(int slot) const;
    const std::vector<engine::Object*>& objects() const { return _objects; }

private:
    void Clear(size_t slot);

    std::vector<engine::Object*> _objects;
    engine::Subscription _subs;
};
