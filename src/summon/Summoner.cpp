/*
 * Draws a batch of random items from the kinds listed in _items, hands each to the storage of its
 * kind and then charges the gem price. Intit has to run first: it binds the button, whose click
 * leads to RandomSummon with _count, and it makes every gem change re-evaluate the button and the
 * badge through SetInteractable. The odds follow from TotalCount, which reads the saved counts
 * rather than a tally of its own.
 */
#include "summon/Summoner.h"

#include <string>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "summon/SummonBase.h"
#include "summon/SummonStats.h"
#include "summon/SummonStorage.h"

namespace {
constexpr const char* kKindNames[] = {"armour", "weapon", "pets", "skills"};
}

void Summoner::Intit() {
    // An empty _subs marks the first call. Binding again would make one click draw and charge
    // twice, while the price text and button state may be refreshed as often as needed.
    if (_subs.empty()) {
        if (_button) _button->onClick += [this] { RandomSummon(_count); };
        _subs.Add(EventManager::GemsChange, [this](int, bool) { SetInteractable(); });
    }
    if (_price != 0 && _priceText) _priceText->text = std::to_string(_price);
    SetInteractable();
}

void Summoner::SetInteractable() {
    if (_button) _button->interactable = GameData::currency.gems >= _price;
    if (_ntf) _ntf->SetActive(GameData::currency.gems >= kNotifyGems);
}

int Summoner::TotalCount() const {
    int total = 0;
    for (const SData& entry : _items) {
        const size_t k = static_cast<size_t>(Idx(entry.item));
        // A kind the saved data has no entry for adds nothing; a negative index turns into a huge
        // size_t and is skipped too.
        if (k < GameData::summonData.size()) total = SafeMath::Add(total, GameData::summonData[k].count);
    }
    return total;
}

void Summoner::RandomSummon(int count) {
    if (_items.empty()) return;
    // Read once before the loop, so the whole batch is drawn at one level even if its own copies
    // raise the counts.
    const int level = DataCalculation::GetChanceRare(TotalCount());
    for (int i = 0; i < count; ++i) {
        const int drawn = DataCalculation::GetItemRare(level);
        const SData& entry = _items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_items.size())))];
        const int rare = CapRare(entry.item, drawn, 5); // skills never come exotic
        const int index = SummonBase::RandomIndex(entry.item, rare);
        if (index >= 0 && entry.storage) entry.storage->Summon(entry.item, index, true);
    }
    if (onSummoned) onSummoned();
    if (_price > 0) SummonStats::CountPaid(count, _price);
    if (_price > 0) GameAnalitic::SpendGems(_price, std::string("summon_") + kKindNames[Idx(_items.front().item)]);
    EventManager::AddGems(-_price, false);
}

bool Summoner::CheckTypeEquals() const {
    for (const SData& entry : _items)
        if (entry.item == GameData::lastSummonType) return true;
    return false;
}
