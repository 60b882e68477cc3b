// Summon chests granted as rewards: free copies of gear, pets and skills.
#pragma once

#include "core/EnumData.h"
#include "engine/Subscription.h"

class SummonItem;
class SummonStorage;
class ShowSummon;

class ChestSummoner {
public:
    using SummonType = EnumData::SummonType;

    SummonStorage* _armourStorage = nullptr;
    SummonStorage* _weaponStorage = nullptr;
    SummonStorage* _petStorage = nullptr;
    SummonStorage* _skilStorage = nullptr;
    ShowSummon* _showSummon = nullptr;

    // Listens to the hub's chest event.
    void Init();
    void Summon(int gearCount, int petCount, int skillCount);
    // Draws and adds one copy of a kind (a gear kind draws armour or weapon); null when the
    // kind has no storage.
    const SummonItem* SummonForType(SummonType kind);

private:
    engine::Subscription _subs;
};
