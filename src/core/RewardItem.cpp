// Granting a reward by its kind.
#include "core/RewardItem.h"

#include "core/EventManager.h"

// Turns one authored reward into calls on EventManager, chosen by _rwType. The presentation flag
// decides about pop-ups and never withholds the grant itself.
void RewardItem::GetReward(int count, bool presentation) const {
    switch (_rwType) {
    case EnumData::RewardType::currency:
        EventManager::AddCurrency(_cType, count, presentation);
        // Gems show their own pop-up through GemsChange.
        if (presentation && _cType != EnumData::CurrencyType::gems) EventManager::ShowReward.Raise(icon(), count);
        break;
    case EnumData::RewardType::summonChest:
        // The chest brings its own three amounts, so a count of 5 still raises this event once;
        // the hero branch ignores count too.
        EventManager::OpenSummonChestEvent.Raise(_gearCount, _petCount, _skillsCount);
        break;
    case EnumData::RewardType::hero:
        EventManager::AddHero(_hero);
        break;
    case EnumData::RewardType::summon:
        if (presentation) EventManager::ShowReward.Raise(icon(), count);
        EventManager::SummonItems(_sItem._type, _sItem._index, false, count);
        break;
    }
}
