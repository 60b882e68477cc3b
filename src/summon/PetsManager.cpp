// Pet figures appear at their slots' places as pets are equipped and leave as they are
// removed.
#include "summon/PetsManager.h"

#include "battle/BattlePrefabs.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "summon/EquipCell.h"
#include "summon/Pet.h"
#include "summon/SummonBase.h"

namespace {
void Fail(const std::string& what) { throw engine::AssetError("Battle/Pets: " + what); }
} // namespace

// The three index tests together make the shots match the pet catalogue one to one: an index
// outside the range, a repeated index and a missing index each stop the load.
PetsLookData PetsManager::LoadLook(size_t slots) {
    auto items = engine::LoadCatalog<PetsLookData>(engine::Services::assets(), "Battle/Pets");
    if (items.size() != 1) Fail("expected exactly one record, found " + std::to_string(items.size()));
    PetsLookData look = std::move(items.front());
    if (look.places.size() != slots)
        Fail("places: " + std::to_string(look.places.size()) + " for " + std::to_string(slots) + " pet slots");
    if (!(look.size.x > 0 && look.size.y > 0)) Fail("size: must be above 0");
    BattlePrefabs::CheckTracks("Battle/Pets", look.tracks, {"idle", "attack", "dash"});
    const size_t count = SummonBase::items(SummonType::pets).size();
    std::vector<bool> seen(count, false);
    for (const PetShotData& p : look.pets) {
        const std::string where = "pets: " + std::to_string(p._index) + ": ";
        // The range test has to come first, because the index is used on `seen` right below.
        if (p._index < 0 || static_cast<size_t>(p._index) >= count) Fail(where + "no pet of that index");
        if (seen[static_cast<size_t>(p._index)]) Fail(where + "given twice");
        seen[static_cast<size_t>(p._index)] = true;
        if (!BattlePrefabs::FindProjectile(p.bullet)) Fail(where + "bullet: no projectile \"" + p.bullet + "\"");
        if (p.shot.empty()) Fail(where + "shot: empty");
    }
    // With three pets and entries for 0 and 2, `seen[1]` stays false and pet 1 is reported.
    for (size_t i = 0; i < count; ++i)
        if (!seen[i]) Fail("pets: no entry for pet " + std::to_string(i));
    return look;
}

void PetsManager::Start() {
    // Sized before anything can call Equip, which ignores slots beyond `_objects`; without this no
    // figure would stand up.
    _objects.assign(_positions.size(), nullptr);
    _subs.Add(EventManager::EquipItem, [this](SummonType kind, int index) { Equip(kind, index); });
    _subs.Add(EventManager::RemoveItem, [this](SummonType kind, int index) { Remove(kind, index); });
    // The slots may have taken their saved pets before this start: those stand up now.
    for (EquipCell* cell : _petsCells) {
        if (!cell || !cell->isEquip || cell->_number < 0 || static_cast<size_t>(cell->_number) >= _objects.size())
            continue;
        // An occupied slot is skipped so that its figure is not torn down and cloned again. Equip
        // takes the slot from the pet's saved record, not from the cell.
        if (!_objects[static_cast<size_t>(cell->_number)]) Equip(SummonType::pets, cell->itemIndex());
    }
}

// The slot comes from the pet's record in GameData, so `cellNumber` must already be written when
// the equip event fires; a pet with a negative one is ignored.
void PetsManager::Equip(SummonType kind, int index) {
    if (kind != SummonType::pets || index < 0) return;
    const size_t k = static_cast<size_t>(Idx(kind));
    if (k >= GameData::summonData.size()) return;
    const auto& info = GameData::summonData[k].info;
    if (static_cast<size_t>(index) >= info.size()) return;
    const int slot = info[static_cast<size_t>(index)].cellNumber;
    if (slot < 0 || static_cast<size_t>(slot) >= _objects.size()) return;
    // A slot holds one figure: whatever stands there gives way to the pet just equipped.
    Clear(static_cast<size_t>(slot));
    engine::Object* templ =
        static_cast<size_t>(index) < _templates.size() ? _templates[static_cast<size_t>(index)] : nullptr;
    engine::Object* place = _positions[static_cast<size_t>(slot)];
    // The old figure is already gone here, so a missing template or place leaves the slot empty.
    if (!templ || !place || !place->parent()) return;
    // Cloned under the place's own parent, so copying the local position below lands the figure on
    // the same spot.
    engine::Object* obj = templ->Clone(place->parent());
    obj->localPosition = place->localPosition;
    // The two front places are drawn over the others.
    if (slot == 0 || slot == 4) obj->sortingOrder = 2;
    Pet* pet = obj->GetComponent<Pet>();
    if (pet) {
        pet->SetIndex(index);
        pet->SetData(_eBase);
    }
    obj->SetActive(true);
    _objects[static_cast<size_t>(slot)] = obj;
}

// Matches by the index that Equip gave the figure rather than by the saved slot, so it works even
// if the pet's `cellNumber` has been reset before the event.
void PetsManager::Remove(SummonType kind, int index) {
    if (kind != SummonType::pets) return;
    for (size_t slot = 0; slot < _objects.size(); ++slot) {
        Pet* pet = PetAt(static_cast<int>(slot));
        if (pet && pet->index() == index) Clear(slot);
    }
}

void PetsManager::Clear(size_t slot) {
    engine::Object* obj = slot < _objects.size() ? _objects[slot] : nullptr;
    if (!obj) return;
    // The pool is dropped while the Pet still exists; nulling the slot afterwards keeps later
    // calls from using the destroyed object.
    if (Pet* pet = obj->GetComponent<Pet>()) pet->DropPool();
    obj->Destroy();
    _objects[slot] = nullptr;
}

Pet* PetsManager::PetAt(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= _objects.size() || !_objects[static_cast<size_t>(slot)])
        return nullptr;
    return _objects[static_cast<size_t>(slot)]->GetComponent<Pet>();
}
