// Granting operations of the hub.
#include "core/EventManager.h"

#include <cmath>

#include "core/GameData.h"
#include "core/SafeMath.h"

namespace {
// Grants of integer currencies are truncated toward zero; sums past the 32-bit range are
// held at its ends instead of wrapping.
void Add(int32_t& field, int32_t n) { field = SafeMath::Add(field, n); }

// Creates the mine record on first use, so a grant made before any manager has created it is still
// stored. The reference points into the shared record and holds only while that record lives.
MineData& Mine() {
    if (!GameData::mineData) GameData::mineData = std::make_shared<MineData>();
    return *GameData::mineData;
}

// Takes the pointer by reference so that a pass created here is stored in the caller's own slot.
// It serves both the main pass and the one inside the event record.
BattlePassData& Pass(std::shared_ptr<BattlePassData>& p) {
    if (!p) p = std::make_shared<BattlePassData>();
    return *p;
}
} // namespace

// Writes the new balance before raising any event, so a listener that reads GameData sees the
// updated amount. Negative counts are accepted and subtract. Coins and shovels are handled first
// as doubles; the remaining types go through a 32-bit count.
void EventManager::AddCurrency(CurrencyType curr, double count, bool presentation) {
    if (curr == CurrencyType::coins) {
        // Coins are held at the largest double: an infinite balance would be saved as 0. A
        // grant that is not a number changes nothing.
        GameData::currency.coins = SafeMath::Finite(GameData::currency.coins + count, GameData::currency.coins);
        // CoinsChange carries the amount asked for, even when the balance was held at its limit;
        // SetCurrency then carries the resulting total.
        CoinsChange.Raise(count, presentation);
        SetCurrency.Raise(CurrencyType::coins, GameData::currency.coins);
        return;
    }
    if (curr == CurrencyType::shovel) {
        // Shovel grants drop their fraction like the integer currencies, but shovels are held
        // as a double: relic prices run far past the 32-bit range and are charged in full.
        const double whole = std::trunc(count);
        // A count of 2.9 adds 2 and one of -2.9 takes 2. The old balance is passed along as the
        // value to keep when the sum is not a number.
        GameData::currency.shovel = SafeMath::Finite(GameData::currency.shovel + whole, GameData::currency.shovel);
        CurrencyChange.Raise(curr, presentation);
        return;
    }
    // This conversion must stay below the coin and shovel branches, whose amounts can exceed 32
    // bits.
    const int32_t n = SafeMath::ToInt(count);
    switch (curr) {
    case CurrencyType::gems:
        Add(GameData::currency.gems, n);
        GemsChange.Raise(n, presentation);
        SetCurrency.Raise(CurrencyType::gems, GameData::currency.gems);
        return;
    case CurrencyType::goldRushKey:
    case CurrencyType::bossRushKey:
    case CurrencyType::relicRaidKey: {
        // The slots follow DungeonType's order, and GameData::GetCurrency reads the same ones: 0
        // for gold rush, 1 for boss rush, 2 for relic raid.
        const size_t slot = curr == CurrencyType::goldRushKey ? 0 : curr == CurrencyType::bossRushKey ? 1 : 2;
        // The entries must exist before they are indexed. A fresh one starts with 2 keys, so a
        // first grant of 1 leaves 3.
        Add(GameData::EnsureDungeData()[slot].keys, n);
        CurrencyChange.Raise(curr, presentation);
        return;
    }
    case CurrencyType::rouleteKey:
        return;
    case CurrencyType::bpCoin:
        Add(Pass(GameData::bpData).bpCoins, n);
        BPCoinsChange.Raise(n, true);
        return;
    // Fireflies announce the change and then the new total, as ghostRoulette does below; the cases
    // that break announce only the change.
    case CurrencyType::fireFly:
        Add(Mine().firefly, n);
        CurrencyChange.Raise(curr, presentation);
        SetCurrency.Raise(curr, Mine().firefly);
        return;
    case CurrencyType::axe:
        Add(Mine().axe, n);
        break;
    case CurrencyType::bomb:
        Add(Mine().bomb, n);
        break;
    case CurrencyType::shears:
        Add(Mine().shears, n);
        break;
    case CurrencyType::powerGem:
        Add(GameData::currency.powerGem, n);
        break;
    case CurrencyType::skillPoint:
        Add(GameData::mastery.skillPoint, n);
        break;
    // gEData() creates the event record and Pass the battle pass inside it, so neither has to
    // exist beforehand.
    case CurrencyType::ghostPassPoint:
        Add(Pass(GameData::gEData()->bpData).bpCoins, n);
        break;
    case CurrencyType::ghostRoulette:
        Add(GameData::gEData()->roulette, n);
        CurrencyChange.Raise(curr, presentation);
        SetCurrency.Raise(curr, GameData::gEData()->roulette);
        return;
    case CurrencyType::ghostCoin:
        Add(GameData::gEData()->ghostPoint, n);
        break;
    case CurrencyType::ghostQuestPoint:
        Add(GameData::gEData()->questPoint, n);
        break;
    default:
        return; // not a currency the game knows (damaged data)
    }
    // Reached only by the cases that break; those that return have already raised their own
    // events, and raising here too would announce them twice.
    CurrencyChange.Raise(curr, presentation);
}

// Only announces the request: no equipped flag in GameData is changed here.
void EventManager::Equip(SummonType item, int index, bool isEuip) {
    if (isEuip)
        EquipItem.Raise(item, index);
    else
        RemoveItem.Raise(item, index);
}

// Raises one event per copy, so listeners handle a single item at a time; a count of 0 or less
// raises nothing.
void EventManager::SummonItems(SummonType type, int index, bool isPresentation, int count) {
    for (int i = 0; i < count; ++i) SummonItem.Raise(type, index, isPresentation);
}

void EventManager::AddHero(int index) {
    auto& heroes = GameData::heroes();
    // Must come before the casts below, since -1 as a size_t would be an enormous index.
    if (index < 0) return;
    // Grows the list just far enough: with 3 heroes, index 5 makes 6 entries, and 3 and 4 stay
    // closed.
    if (static_cast<size_t>(index) >= heroes.size()) heroes.resize(static_cast<size_t>(index) + 1);
    heroes[static_cast<size_t>(index)].isOpen = true;
    // Raised even if the hero was already open, so listeners can hear the same index more than
    // once.
    OpenHero.Raise(index);
}

void EventManager::AddRelic(int index) {
    if (!GameData::relicData) GameData::relicData = std::make_shared<RelicData>();
    auto& col = GameData::relicData->collection;
    if (index < 0) return;
    // No authored count sizes this list, so it reaches only as far as the highest index granted or
    // loaded.
    if (static_cast<size_t>(index) >= col.size()) col.resize(static_cast<size_t>(index) + 1);
    col[static_cast<size_t>(index)].isOpen = true;
    ChangeRelic.Raise(index);
}

// The events are static and keep their listeners until cleared, so each event added to the hub
// needs a line here. Balances and other GameData state are left alone.
void EventManager::Reset() {
    TakeDamage.Clear();
    EnemyDeath.Clear();
    EnemySpawn.Clear();
    CoinsChange.Clear();
    GemsChange.Clear();
    BPCoinsChange.Clear();
    PowerUp.Clear();
    EquipItem.Clear();
    RemoveItem.Clear();
    WaveComplete.Clear();
    PlayerDie.Clear();
    Notification.Clear();
    ShakeCamera.Clear();
    Move.Clear();
    BossArrived.Clear();
    Summon.Clear();
    SummonCopy.Clear();
    SummonItem.Clear();
    ChangeGameMode.Clear();
    CurrencyChange.Clear();
    OpenSummonChestEvent.Clear();
    QuestEvent.Clear();
    OpenHero.Clear();
    ShowReward.Clear();
    EnhanceSummon.Clear();
    ChangePower.Clear();
    ChangeRelic.Clear();
    SetCurrency.Clear();
}
