// One equip slot of a summon kind: holds an item, applies its equipped effect, shows the
// empty-slot notification and the ready state for a replacement choice.
#pragma once

#include <vector>

#include "core/EnumData.h"
#include "engine/Subscription.h"

class SummonStorage;
namespace engine {
class Object;
}

class EquipCell {
public:
    using SummonType = EnumData::SummonType;

    SummonType _type = SummonType::armour;
    int _number = 0;
    SummonStorage* _storage = nullptr;
    engine::Object* _lock = nullptr;   // the slot is locked while this is shown
    engine::Object* _finger = nullptr; // the ready hint
    engine::Object* _ntf = nullptr;
    // The standard level from which the slot opens (0: open from the start).
    int _unlockLevel = 0;

    bool isEquip = false;
    int itemIndex() const { return _index; }
    bool isRady() const { return _isRady; }
    bool locked() const;

    // Re-equips the saved item of this slot (effects are not saved) and listens for the
    // notification's checks. Run once after the save is loaded.
    void Init();
    // Runs Init on every slot of one kind, then drops the equip mark of items no slot took
    // (a damaged save may name a slot that does not exist or two items in one slot).
    static void InitAll(const std::vector<EquipCell*>& cells);
    bool Equip(int index);
    void SetEquip(int index);
    void Remove();
    void SetRady(bool ready);
    void SetNotification(int count);
    // Shows the lock marker while the reached level is below the slot's unlock level.
    void RefreshLock();

private:
    int _index = 0;
    bool _isRady = false;
    engine::Subscription _subs; // the hub outlives the slot
};
