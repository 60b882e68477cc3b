// The game-wide event hub and the operations that grant currencies, items, heroes and
// relics. Everything that changes a currency goes through AddCurrency, which updates
// GameData and announces the change; the hub never checks balances.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "engine/Event.h"

class EventManager {
public:
    using CurrencyType = EnumData::CurrencyType;
    using SummonType = EnumData::SummonType;
    template <class... A> using Event = engine::Event<A...>;

    static inline Event<double> TakeDamage;
    static inline Event<bool> EnemyDeath;          // isBoss
    static inline Event<bool> EnemySpawn;          // isBoss
    static inline Event<double, bool> CoinsChange; // amount, presentation
    static inline Event<int, bool> GemsChange;
    static inline Event<int, bool> BPCoinsChange;
    static inline Event<powerup::ItemType> PowerUp;
    static inline Event<SummonType, int> EquipItem;
    static inline Event<SummonType, int> RemoveItem;
    static inline Event<> WaveComplete;
    static inline Event<> PlayerDie;
    static inline Event<EnumData::NtfType, bool> Notification;
    static inline Event<float> ShakeCamera;
    static inline Event<bool> Move;
    static inline Event<> BossArrived;
    static inline Event<> Summon;
    static inline Event<SummonType, int> SummonCopy;       // type, index: a copy joined the storage
    static inline Event<SummonType, int, bool> SummonItem; // type, index, presentation
    static inline Event<> ChangeGameMode;
    static inline Event<CurrencyType, bool> CurrencyChange;
    static inline Event<int, int, int> OpenSummonChestEvent; // gear, pets, skills
    static inline Event<EnumData::BpQestType> QuestEvent;
    static inline Event<int> OpenHero;
    static inline Event<std::string, int> ShowReward; // icon sprite id, count
    static inline Event<SummonType> EnhanceSummon;
    static inline Event<double, double> ChangePower; // total, delta
    static inline Event<int> ChangeRelic;
    static inline Event<CurrencyType, double> SetCurrency; // type, new total

    static void AddCurrency(CurrencyType curr, double count, bool presentation);
    static void AddCoins(double count, bool presentation) { AddCurrency(CurrencyType::coins, count, presentation); }
    static void AddGems(double count, bool presentation) { AddCurrency(CurrencyType::gems, count, presentation); }
    static void Equip(SummonType item, int index, bool isEuip);
    static void SummonItems(SummonType type, int index, bool isPresentation, int count);
    static void AddHero(int index);
    static void AddRelic(int index);

    // Drops every listener (tests and scene teardown).
    static void Reset();
};
