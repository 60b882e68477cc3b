/*
 * Turns a chest's three counts into random copies. The event subscribed in Init leads to Summon,
 * which draws kinds in mixed order until the counts are used up. SummonForType picks rarity and
 * item, and hands the copy to the storage of its kind.
 */
#include "summon/ChestSummoner.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "engine/Random.h"
#include "summon/ShowSummon.h"
#include "summon/SummonBase.h"
#include "summon/SummonStorage.h"
#include "summon/Summoner.h"

void ChestSummoner::Init() {
    if (_subs.empty()) _subs.Add(EventManager::OpenSummonChestEvent, [this](int g, int p, int s) { Summon(g, p, s); });
}

void ChestSummoner::Summon(int gearCount, int petCount, int skillCount) {
    int counts[3] = {gearCount, petCount, skillCount};
    do {
        const int a = engine::Random::Range(0, 4);
        // Draws 0 and 1 both spend the gear count, 2 the pet count and 3 the skill count. A draw
        // on a spent count does nothing and the loop draws again.
        int& counter = counts[a <= 1 ? 0 : a - 1];
        if (counter > 0) {
            const SummonItem* item = SummonForType(static_cast<SummonType>(a));
            // A closed reveal panel stays closed: the copies are added without a show.
            if (item && _showSummon && _showSummon->visible()) _showSummon->Show(*item);
            // Lowered even when no item came back, otherwise a kind without storage would keep the
            // loop running for ever.
            --counter;
        }
    } while (counts[0] > 0 || counts[1] > 0 || counts[2] > 0);
}

const SummonItem* ChestSummoner::SummonForType(SummonType kind) {
    // Read before the gear kind is redrawn, so the chances follow the kind passed in.
    const int level = DataCalculation::SummonChancesLevel(kind);
    if (kind == SummonType::armour || kind == SummonType::weapon)
        kind = engine::Random::Range(0, 2) == 0 ? SummonType::armour : SummonType::weapon;
    const int rare = Summoner::CapRare(kind, DataCalculation::GetItemRare(level), 4); // chests: up to legenadry
    SummonStorage* storage = kind == SummonType::armour   ? _armourStorage
                             : kind == SummonType::weapon ? _weaponStorage
                             : kind == SummonType::pets   ? _petStorage
                                                          : _skilStorage;
    const int index = SummonBase::RandomIndex(kind, rare);
    if (!storage || index < 0) return nullptr;
    storage->Summon(kind, index, false);
    return SummonBase::Item(kind, index);
}
