/*
 * Keeps a slot in step with the saved records of its kind in GameData::summonData, where isEqip
 * and cellNumber say which item sits where. After loading, InitAll lets each slot claim its record
 * and then clears the marks nobody claimed. SetEquip and Remove change the item's effect, the
 * record and the slot together, then tell the storage and the event hub. SetEquip overwrites
 * _index without taking off an item already held, so a replacement calls Remove first.
 */
#include "summon/EquipCell.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "summon/ISummonObject.h"
#include "summon/SummonBase.h"
#include "summon/SummonStorage.h"

namespace {
std::vector<SummonInfo>* InfoOf(EnumData::SummonType type) {
    const size_t k = static_cast<size_t>(Idx(type));
    return k < GameData::summonData.size() ? &GameData::summonData[k].info : nullptr;
}
} // namespace

bool EquipCell::locked() const { return _lock && _lock->activeSelf(); }

void EquipCell::Init() {
    SummonBase::Load();
    SummonBase::SizeSummonData();
    if (auto* info = InfoOf(_type)) {
        for (int i = 0; i < static_cast<int>(info->size()); ++i) {
            const SummonInfo& rec = (*info)[static_cast<size_t>(i)];
            if (rec.isEqip && rec.cellNumber == _number) {
                // One item per slot, and none in a slot the level has not opened: it goes
                // back to storage.
                if (isEquip || locked()) {
                    (*info)[static_cast<size_t>(i)].isEqip = false;
                } else {
                    // Sets isEquip, so a later record for the same slot takes the branch above. If
                    // items 3 and 7 both name this slot, 3 stays and 7 loses its mark.
                    SetEquip(i);
                }
            }
        }
    }
    SetNotification(0);
    // A repeated Init must not subscribe twice.
    if (_subs.empty()) {
        _subs.Add(EventManager::GemsChange, [this](int count, bool) { SetNotification(count); });
        _subs.Add(EventManager::WaveComplete, [this] { SetNotification(0); });
    }
}

void EquipCell::InitAll(const std::vector<EquipCell*>& cells) {
    for (EquipCell* cell : cells) cell->Init();
    if (cells.empty()) return;
    auto* info = InfoOf(cells.front()->_type);
    if (!info) return;
    for (int i = 0; i < static_cast<int>(info->size()); ++i) {
        SummonInfo& rec = (*info)[static_cast<size_t>(i)];
        if (!rec.isEqip) continue;
        bool held = false;
        // Needs every Init to have run: a mark counts as held only if some slot has this index
        // now.
        for (const EquipCell* cell : cells) held = held || (cell->isEquip && cell->itemIndex() == i);
        if (!held) rec.isEqip = false;
    }
}

bool EquipCell::Equip(int index) {
    if (locked()) return false;
    SetEquip(index);
    if (_ntf) _ntf->SetActive(false);
    return true;
}

void EquipCell::SetEquip(int index) {
    SummonItem* item = SummonBase::Item(_type, index);
    auto* info = InfoOf(_type);
    if (!item || !info || index >= static_cast<int>(info->size())) return;
    if (item->summonObj()) item->summonObj()->Equip();
    SummonInfo& rec = (*info)[static_cast<size_t>(index)];
    rec.isEqip = true;
    rec.cellNumber = _number;
    _index = index;
    isEquip = true;
    // The record and the slot are already updated here, so listeners read the new state.
    if (_storage && _storage->onItemChanged) _storage->onItemChanged(index);
    EventManager::Equip(_type, index, true);
}

void EquipCell::Remove() {
    if (!isEquip) return;
    auto* info = InfoOf(_type);
    if (info && _index >= 0 && _index < static_cast<int>(info->size()))
        (*info)[static_cast<size_t>(_index)].isEqip = false;
    // _index keeps its old value, which the calls below still need; itemIndex() means something
    // only while isEquip is true.
    isEquip = false;
    if (_storage && _storage->onItemChanged) _storage->onItemChanged(_index);
    if (SummonItem* item = SummonBase::Item(_type, _index); item && item->summonObj()) item->summonObj()->Remove();
    EventManager::Equip(_type, _index, false);
    // Has to follow the clearing of isEquip, or the check would return early.
    SetNotification(0);
}

void EquipCell::SetRady(bool ready) {
    if (locked()) return;
    _isRady = ready;
    if (_finger) _finger->SetActive(ready);
}

void EquipCell::SetNotification(int count) {
    // A positive count is a gem gain and is ignored; callers pass 0 to force the check.
    if (count > 0 || isEquip || locked()) return;
    // Slots count from 0: with three unlocked, numbers 0 to 2 can show the marker. Nothing here
    // hides it; Equip does.
    if (_number < DataCalculation::UnlockSummonItemsCount(_type) && _ntf) _ntf->SetActive(true);
}

void EquipCell::RefreshLock() {
    // locked() reads this marker, so it must be up to date before Init, which unequips items in
    // locked slots.
    if (_lock) _lock->SetActive(GameData::level.level < _unlockLevel);
}
