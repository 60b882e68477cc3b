// An event shop item.
#include "ghostevent/GemMarketItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ghostevent {

namespace {
using CT = EnumData::CurrencyType;
// The currencies a price can be held in: those the game keeps a whole balance of.
bool PriceCurrency(CT c) {
    return c == CT::gems || c == CT::ghostCoin || c == CT::ghostRoulette || c == CT::ghostPassPoint;
}
} // namespace

// The default covers ghostCoin. LoadData lets through only the three cases above it and ghostCoin,
// so an item from the catalog gets the icon of its own currency.
const char* GemMarketItem::CurrencyIcon(EnumData::CurrencyType c) {
    switch (c) {
    case CT::gems:
        return "gem";
    case CT::ghostRoulette:
        return "icon_ghost_ticket";
    case CT::ghostPassPoint:
        return "icon_ghost_passpoint";
    default:
        return "icon_ghost_coin";
    }
}

// The first bad item stops the load with an error that names its `_index` and the field, so a
// caller gets either a fully checked list or an exception.
std::vector<GemMarketItem::ItemData> GemMarketItem::LoadData() {
    auto items = engine::LoadIndexedCatalog<ItemData>(engine::Services::assets(), "Events/Ghost/Shop");
    for (const ItemData& d : items) {
        const std::string at = "Events/Ghost/Shop: item " + std::to_string(d._index) + ": ";
        if (d._rwCount < 1) throw engine::AssetError(at + "_rwCount must be at least 1");
        if (d._price < 1) throw engine::AssetError(at + "_price must be at least 1");
        if (d._limit < 0) throw engine::AssetError(at + "_limit must not be negative");
        if (!PriceCurrency(d._currency)) throw engine::AssetError(at + "_currency: not a currency with a balance");
        if (d._item.icon().empty()) throw engine::AssetError(at + "_item: no icon");
    }
    return items;
}

void GemMarketItem::SetData(const ItemData& d) {
    _index = d._index;
    _item = d._item;
    _rwCount = d._rwCount;
    _currency = d._currency;
    _price = d._price;
    _limit = d._limit;
}

// An index the saved list does not reach counts as no purchases, so this can be asked before Init
// has grown the list.
int32_t GemMarketItem::count() const {
    const std::vector<int32_t>& limits = GameData::gEData()->buyLimits;
    if (_index < 0 || static_cast<size_t>(_index) >= limits.size()) return 0;
    return limits[static_cast<size_t>(_index)];
}

bool GemMarketItem::affordable() const { return GameData::GetCurrency(_currency) >= _price; }

// SetData has to come first, since the labels, the saved slot and the limit are all taken from the
// item's fields here. A negative index leaves the item uninitialised, and Buy then refuses it.
void GemMarketItem::Init() {
    if (_init || _index < 0) return;
    _init = true;
    if (_icon) _icon->sprite = _item.icon();
    if (_countText) _countText->SetText("x" + std::to_string(_rwCount));
    if (_priceText) _priceText->SetText(std::to_string(_price));
    if (_priceIcon) _priceIcon->sprite = CurrencyIcon(_currency);
    std::vector<int32_t>& limits = GameData::gEData()->buyLimits;
    // Grows the list only, keeping the counts already there: for index 4 and a saved list of 2,
    // three zeros are added.
    if (limits.size() < static_cast<size_t>(_index) + 1) limits.resize(static_cast<size_t>(_index) + 1, 0);
    // Must come before the clamp below. With the limit still at 0, the clamp would wipe the saved
    // count of an unlimited item.
    if (_limit == 0) {
        _limit = kUnlimited;
        if (_limitText) _limitText->object()->SetActive(false);
    }
    // A reference into the saved list, so the clamp corrects the saved data itself: a count of 7
    // under a limit of 5 is stored as 5.
    int32_t& c = limits[static_cast<size_t>(_index)];
    const int32_t saved = c;
    c = std::clamp(c, 0, _limit);
    if (saved != c)
        std::fprintf(stderr, "waveforge: event shop: item %d's saved purchases %d held to %d\n", _index, saved, c);
    if (_buyButton) _buyButton->onClick += [this] { Buy(); };
    // The price shows red while the balance is short.
    _subs.Add(EventManager::CurrencyChange, [this](CT type, bool) {
        if (type == _currency) SetInteractable();
    });
    // Gem changes also arrive through an event of their own, and matter only to an item priced in
    // gems.
    _subs.Add(EventManager::GemsChange, [this](int, bool) {
        if (_currency == CT::gems) SetInteractable();
    });
    SetInteractable();
}

// Only the limit turns the button off. A short balance just colours the price, and Buy checks the
// balance again when pressed.
void GemMarketItem::SetInteractable() {
    const int32_t c = count();
    if (_buyButton) _buyButton->interactable = c < _limit;
    if (_limitText) _limitText->SetText("Limit " + std::to_string(c) + "/" + std::to_string(_limit));
    if (_priceText) _priceText->color = affordable() ? engine::Color::White() : engine::Color{255, 110, 100, 255};
}

void GemMarketItem::Buy() {
    // All checks precede the reward, so an item that pays out its own price currency cannot fund
    // its own purchase. `_init` also means that the saved list was grown to hold this index, which
    // the unchecked subscript below relies on.
    if (!_init || !affordable() || count() >= _limit) return;
    GameAnalitic::GEPurchase(_index);
    std::vector<int32_t>& limits = GameData::gEData()->buyLimits;
    SafeMath::Increment(limits[static_cast<size_t>(_index)]);
    ++bought;
    _item.GetReward(_rwCount);
    EventManager::AddCurrency(_currency, -_price, false);
    SetInteractable();
}

} // namespace ghostevent
