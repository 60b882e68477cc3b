// Everything of summoning and equipment that lives while the main scene does: the four
// storages, the equip slots, the summoners, the advertisement summoners, the summon chests
// and the reveal queue. The Summon and Gear screens only set widget references on these.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "summon/ChestSummoner.h"
#include "summon/EquipCell.h"
#include "summon/ShowSummon.h"
#include "summon/SummonCollectionManager.h"
#include "summon/SummonForAd.h"
#include "summon/SummonStorage.h"
#include "summon/Summoner.h"

class DateTimeManager;
class RewardAdService;

class SummonManager final : public engine::Behaviour {
public:
    using SummonType = EnumData::SummonType;
    static constexpr int kKinds = 4;

    // One authored summon button.
    struct SummonerData {
        int group = 0; // 0 gear, 1 pets, 2 skills
        int count = 1;
        int price = 0;
    };
    // One authored advertisement summoner.
    struct AdData {
        int group = 0;
        const char* id = "";
        const char* extraId = "";
        int startCount = 10;
        int reloadSeconds = 900;
    };
    // The paid summoners of each group: one copy, ten, and a batch of 35.
    static const std::vector<SummonerData>& AuthoredSummoners();
    static const std::vector<AdData>& AuthoredAds();
    // Equip slots per kind, with the standard level that opens each.
    static const std::array<std::vector<int>, kKinds>& AuthoredSlots();

    DateTimeManager* _clock = nullptr;
    RewardAdService* _ads = nullptr;

    SummonManager();
    void Awake() override;
    void Start() override;
    void Update() override;

    SummonStorage& storage(SummonType type) { return _storages[static_cast<size_t>(Idx(type))]; }
    std::vector<std::unique_ptr<EquipCell>>& slots(SummonType type) { return _slots[static_cast<size_t>(Idx(type))]; }
    std::vector<std::unique_ptr<Summoner>>& summoners() { return _summoners; }
    // The summoners of one group, in authored order.
    std::vector<Summoner*> SummonersOf(int group);
    std::vector<std::unique_ptr<SummonForAd>>& adSummoners() { return _adSummoners; }
    ChestSummoner& chest() { return _chest; }
    ShowSummon& reveal() { return _reveal; }
    SummonCollectionManager& collections() { return _collections; }

    // Equips an item from its info card: a single-slot kind swaps its item; a kind with
    // several slots takes the first free unlocked slot, or puts every unlocked slot into the
    // ready state for the player to pick one. Answers whether the item went into a slot.
    bool EquipFromInfo(SummonType type, int index);
    // Empties the slot that holds the item.
    void RemoveFromInfo(SummonType type, int index);
    // Puts the item of the ready state into the pressed slot, replacing what it holds.
    void PickReadySlot(SummonType type, int slot, int index);
    // Takes every slot out of the ready state (a storage screen closed).
    void ClearReady();
    // The slot holding the item, or null.
    EquipCell* SlotOf(SummonType type, int index);
    // Every storage's enhance-all in turn.
    void EnhanceAll();

private:
    void RefreshLocks();

    std::array<SummonStorage, kKinds> _storages;
    std::array<std::vector<std::unique_ptr<EquipCell>>, kKinds> _slots;
    std::vector<std::unique_ptr<Summoner>> _summoners;
    std::vector<int> _summonerGroups;
    std::vector<std::unique_ptr<SummonForAd>> _adSummoners;
    std::vector<std::unique_ptr<Summoner>> _adDrivers;
    ChestSummoner _chest;
    ShowSummon _reveal;
    SummonCollectionManager _collections;
    engine::Subscription _subs;
};
