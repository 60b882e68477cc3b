/*
 * Builds the summoning and equipment objects from authored tables and connects them, then handles
 * equipping from the info card. The constructor links storages, chests, summoners and slots by raw
 * pointers into this object's own members, so they hold only while it stays in place. Awake
 * connects the clock and the advertisement service, and Start loads the item data before it
 * initialises what depends on it. After that, equip requests go through the slots of one kind, and
 * a full kind needs two steps: EquipFromInfo marks its slots ready and PickReadySlot finishes the
 * swap.
 */
#include "summon/SummonManager.h"

#include "balance/DataCalculation.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "placements/RewardAdService.h"
#include "summon/SummonBase.h"

// Bigger batches are cheaper per copy: 50 for one, 45 each in a batch of ten, about 43 each in a
// batch of 35.
const std::vector<SummonManager::SummonerData>& SummonManager::AuthoredSummoners() {
    static const std::vector<SummonerData> summoners = {
        {0, 1, 50},    {0, 10, 450}, {0, 35, 1500}, {1, 1, 50},    {1, 10, 450},
        {1, 35, 1500}, {2, 1, 50},   {2, 10, 450},  {2, 35, 1500},
    };
    return summoners;
}

const std::vector<SummonManager::AdData>& SummonManager::AuthoredAds() {
    static const std::vector<AdData> ads = {
        {0, "summon_gear_ad", "summon_gear_extra", 10, 900},
        {1, "summon_pets_ad", "summon_pets_extra", 5, 900},
        {2, "summon_skills_ad", "summon_skills_extra", 5, 900},
    };
    return ads;
}

// Rows follow the kind order of the storages, and a row's length sets how many cells the
// constructor makes for that kind.
const std::array<std::vector<int>, SummonManager::kKinds>& SummonManager::AuthoredSlots() {
    // One armour and one weapon slot; five pet and five skill slots, the last two of each
    // opening later in the standard mode.
    static const std::array<std::vector<int>, kKinds> slots = {{
        {0},
        {0},
        {0, 0, 0, 20, 50},
        {0, 0, 0, 30, 60},
    }};
    return slots;
}

SummonManager::SummonManager() {
    for (int k = 0; k < kKinds; ++k) _storages[static_cast<size_t>(k)]._type = static_cast<SummonType>(k);
    _chest._armourStorage = &_storages[0];
    _chest._weaponStorage = &_storages[1];
    _chest._petStorage = &_storages[2];
    _chest._skilStorage = &_storages[3];
    _chest._showSummon = &_reveal;
    for (SummonStorage& s : _storages) s._showSummon = &_reveal;
    // Gear draws from two storages, armour and weapon. The other groups have one each, at group +
    // 1: pets at 2, skills at 3.
    auto entries = [this](int group) {
        std::vector<Summoner::SData> items;
        if (group == 0) {
            items.push_back({SummonType::armour, &_storages[0]});
            items.push_back({SummonType::weapon, &_storages[1]});
        } else {
            const int k = group == 1 ? 2 : 3;
            items.push_back({static_cast<SummonType>(k), &_storages[static_cast<size_t>(k)]});
        }
        return items;
    };
    for (const SummonerData& d : AuthoredSummoners()) {
        auto s = std::make_unique<Summoner>();
        s->_items = entries(d.group);
        s->_count = d.count;
        s->_price = d.price;
        _summoners.push_back(std::move(s));
        _summonerGroups.push_back(d.group);
    }
    for (size_t i = 0; i < AuthoredAds().size(); ++i) {
        const AdData& d = AuthoredAds()[i];
        // Each advertisement summoner gets a driver of its own, kept apart from _summoners so that
        // SummonersOf does not return it as a paid button.
        auto driver = std::make_unique<Summoner>();
        driver->_items = entries(d.group);
        auto ad = std::make_unique<SummonForAd>();
        ad->_summoner = driver.get();
        ad->_summonIndex = static_cast<int>(i);
        ad->_id = d.id;
        ad->_extraSummonId = d.extraId;
        ad->_startCount = d.startCount;
        ad->_reloadSeconds = d.reloadSeconds;
        _adDrivers.push_back(std::move(driver));
        _adSummoners.push_back(std::move(ad));
    }
    for (int k = 0; k < kKinds; ++k) {
        const auto& unlock = AuthoredSlots()[static_cast<size_t>(k)];
        for (size_t n = 0; n < unlock.size(); ++n) {
            auto cell = std::make_unique<EquipCell>();
            cell->_type = static_cast<SummonType>(k);
            cell->_number = static_cast<int>(n);
            cell->_storage = &_storages[static_cast<size_t>(k)];
            cell->_unlockLevel = unlock[n];
            _slots[static_cast<size_t>(k)].push_back(std::move(cell));
        }
    }
}

void SummonManager::Awake() {
    // The clock reports the time away and the first new day as it starts, which is before
    // this manager's start: the advertisement summoners listen from here.
    if (_clock)
        for (auto& ad : _adSummoners) ad->SetListeners(*_clock);
    // Must happen before Start, where Init binds this service.
    for (auto& ad : _adSummoners) ad->_ads = _ads;
    // Slots without an authored lock marker get one of their own, so locking works headless.
    for (auto& kind : _slots) {
        for (auto& cell : kind) {
            // Slots with unlock level 0 get no marker.
            if (!cell->_lock && cell->_unlockLevel > 0) cell->_lock = object()->CreateChild("SlotLock");
        }
    }
}

// The order matters: the catalogue and the saved records come first, because the storages search
// them for the best item and the slots restore their items from them.
void SummonManager::Start() {
    SummonBase::Load();
    SummonBase::SizeSummonData();
    for (SummonStorage& s : _storages) s.Init();
    _collections.Init();
    RefreshLocks();
    // Gear first, as the start-up does. The pets manager stands up the pets taken here when it
    // starts, whichever of the two starts first.
    for (auto& kind : _slots) {
        std::vector<EquipCell*> cells;
        for (auto& c : kind) cells.push_back(c.get());
        EquipCell::InitAll(cells);
    }
    _chest.Init();
    for (auto& s : _summoners) s->Intit();
    for (auto& ad : _adSummoners) ad->Init();
    // A finished wave can reach a slot's unlock level, so the locks are checked again.
    _subs.Add(EventManager::WaveComplete, [this] { RefreshLocks(); });
}

// Unscaled time keeps the reveal moving when game time is slowed or stopped.
void SummonManager::Update() { _reveal.Update(engine::Time::unscaledDeltaTime); }

void SummonManager::RefreshLocks() {
    for (auto& kind : _slots)
        for (auto& c : kind) c->RefreshLock();
}

// _summonerGroups runs parallel to _summoners, so the two must grow together as they do in the
// constructor.
std::vector<Summoner*> SummonManager::SummonersOf(int group) {
    std::vector<Summoner*> out;
    for (size_t i = 0; i < _summoners.size(); ++i)
        if (_summonerGroups[i] == group) out.push_back(_summoners[i].get());
    return out;
}

EquipCell* SummonManager::SlotOf(SummonType type, int index) {
    for (auto& c : slots(type))
        if (c->isEquip && c->itemIndex() == index) return c.get();
    return nullptr;
}

// Also answers false for an unknown item, an item already in a slot and a locked single slot.
bool SummonManager::EquipFromInfo(SummonType type, int index) {
    auto& cells = slots(type);
    if (cells.empty() || !SummonBase::Item(type, index) || SlotOf(type, index)) return false;
    const double p0 = DataCalculation::TotalPower();
    if (cells.size() == 1) {
        EquipCell& cell = *cells.front();
        if (cell.locked()) return false;
        // The old item leaves before the new one enters, and both steps fall between the two power
        // readings, so one event reports the net change.
        if (cell.isEquip) cell.Remove();
        cell.Equip(index);
        const double p1 = DataCalculation::TotalPower();
        // Going from 100 to 130 raises (130, 30).
        EventManager::ChangePower.Raise(p1, p1 - p0);
        return true;
    }
    for (auto& c : cells) {
        if (!c->isEquip && !c->locked()) return c->Equip(index);
    }
    // False here means the item still waits for PickReadySlot, not that it was refused.
    for (auto& c : cells) c->SetRady(true);
    return false;
}

void SummonManager::PickReadySlot(SummonType type, int slot, int index) {
    auto& cells = slots(type);
    if (slot < 0 || slot >= static_cast<int>(cells.size())) return;
    EquipCell& cell = *cells[static_cast<size_t>(slot)];
    // The item is checked again, because it may have entered a slot since the ready state began;
    // one item must not fill two slots.
    if (!cell.isRady() || SlotOf(type, index)) return;
    cell.Remove();
    cell.Equip(index);
    // Ends the choice for the whole kind, so a second press finds no ready slot.
    for (auto& c : cells) c->SetRady(false);
}

void SummonManager::ClearReady() {
    for (auto& kind : _slots)
        for (auto& c : kind) c->SetRady(false);
}

// Does nothing when no slot holds the item. The difference sent is new minus old, so a loss of
// power is negative.
void SummonManager::RemoveFromInfo(SummonType type, int index) {
    EquipCell* cell = SlotOf(type, index);
    if (!cell) return;
    const double p0 = DataCalculation::TotalPower();
    cell->Remove();
    const double p1 = DataCalculation::TotalPower();
    EventManager::ChangePower.Raise(p1, p1 - p0);
}

void SummonManager::EnhanceAll() {
    for (SummonStorage& s : _storages) s.EnhanceAll();
}
