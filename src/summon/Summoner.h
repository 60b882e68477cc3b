// A summon button: a batch of copies for gems (or for an advertisement, at price 0) drawn
// at the summon level of the kinds it covers.
#pragma once

#include <functional>
#include <vector>

#include "core/EnumData.h"
#include "engine/Subscription.h"

class SummonStorage;
namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class Summoner {
public:
    using SummonType = EnumData::SummonType;
    struct SData {
        SummonType item = SummonType::armour;
        SummonStorage* storage = nullptr;
    };
    // Gems at which every summoner shows its notification, whatever its price.
    static constexpr int kNotifyGems = 1500;

    std::vector<SData> _items;
    int _count = 1;
    int _price = 0;
    engine::ui::Text* _priceText = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _ntf = nullptr;
    // After each batch (the summon-level panel refreshes on it).
    std::function<void()> onSummoned;

    void Intit();
    void SetInteractable();
    void RandomSummon(int count);
    bool CheckTypeEquals() const;
    int GetPrivateValue(bool isPrice) const { return isPrice ? _price : _count; }
    // Copies drawn so far over the kinds this summoner covers.
    int TotalCount() const;
    // The rarity a draw of `kind` gives for the odds' `rare`: skills stop at `skillTop`
    // (mythic in summons, legenadry in chests).
    static int CapRare(SummonType kind, int rare, int skillTop) {
        return kind == SummonType::skills && rare > skillTop ? skillTop : rare;
    }

private:
    engine::Subscription _subs;
};
