// One item of the event shop: a reward sold for a currency (mostly ghost coins), with a
// limit on how many times it can be bought.
#pragma once

#include "core/EnumData.h"
#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace ghostevent {

class GemMarketItem final : public engine::Behaviour {
public:
    static constexpr int32_t kUnlimited = 9999; // what a limit of 0 stands for

    // The authored item, as "Events/Ghost/Shop" lists it.
    struct ItemData {
        int32_t _index = 0;
        RewardItem _item;
        int32_t _rwCount = 1;
        EnumData::CurrencyType _currency = EnumData::CurrencyType::ghostCoin;
        int32_t _price = 1;
        int32_t _limit = 0;
        template <class V> void Visit(V& v) {
            v("_index", _index);
            v("_item", _item);
            v("_rwCount", _rwCount);
            v("_currency", _currency);
            v("_price", _price);
            v("_limit", _limit);
        }
    };
    // Reads and checks the authored shop, in `_index` order; throws engine::AssetError.
    static std::vector<ItemData> LoadData();

    // Authored.
    int32_t _index = 0;
    RewardItem _item;
    int32_t _rwCount = 1;
    EnumData::CurrencyType _currency = EnumData::CurrencyType::ghostCoin;
    int32_t _price = 1;
    int32_t _limit = 0;

    // Scene references (any may be null).
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Text* _priceText = nullptr;
    engine::ui::Image* _priceIcon = nullptr;
    engine::ui::Text* _limitText = nullptr;
    engine::ui::Button* _buyButton = nullptr;

    // Purchases since the process started, for the run report.
    static inline long bought = 0;

    void SetData(const ItemData& d);
    // Shows the reward and the price, makes sure the saved counts reach this item and holds
    // its count to the limit. Runs once.
    void Init();
    void SetInteractable();
    void Buy();

    int32_t count() const;
    // The icon a price in `c` is shown with.
    static const char* CurrencyIcon(EnumData::CurrencyType c);
    bool affordable() const;

private:
    bool _init = false;
    engine::Subscription _subs;
};

} // namespace ghostevent
