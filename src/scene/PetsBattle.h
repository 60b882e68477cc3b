// Authoring of the pets' part of the battle: the places of the pet slots beside the hero,
// a hidden figure template per pet and the manager that stands them up.
#pragma once

class PetsManager;
class SummonManager;

namespace scene {

struct BattleRefs;

// Reads "Battle/Pets"; throws engine::AssetError when it is broken.
PetsManager* BuildPets(const BattleRefs& battle, SummonManager& summon);

} // namespace scene
