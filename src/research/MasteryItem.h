// One authored mastery: the bonus it raises, its amount per level (the first level may
// differ), its top level and skill-point price, whether a reset stops at it, and its place
// in the tree with the masteries that must be maxed first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumData.h"

class MasteryItem {
public:
    int32_t _index = 0;
    EnumData::MasteryType _type = EnumData::MasteryType::atk;
    std::string _icon;
    std::string _inactiveIcon;
    std::string _back;
    std::string _mName;
    std::string _description;
    int32_t _lvCount = 1;
    int32_t _value = 0;
    int32_t _startValue = 0;
    int32_t _price = 1;
    bool _stopTrigger = false;
    std::vector<int32_t> _needItems;
    int32_t _column = 0;
    int32_t _row = 0;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_type", _type);
        v("_icon", _icon);
        v("_inactiveIcon", _inactiveIcon);
        v("_back", _back);
        v("_mName", _mName);
        v("_description", _description);
        v("_lvCount", _lvCount);
        v("_value", _value);
        v("_startValue", _startValue);
        v("_price", _price);
        v("_stopTrigger", _stopTrigger);
        v("_needItems", _needItems);
        v("_column", _column);
        v("_row", _row);
    }

    // The total at `lvl`: 0 at 0; the first level counts _startValue when it is not 0.
    int64_t GetValue(int lvl) const;
    // Adds (or removes) one level's amount to the bonus; `isFirst` for the first level.
    void GetValue(bool isAdd, bool isFirst) const;
    // Removes the whole of `lvl` levels from the bonus.
    void Remove(int lvl) const;
    // The text now (`isNext` false) or after one more level ("MAX" at the top).
    std::string GetDescription(int level, bool isNext) const;

private:
    void Apply(double amount) const;
};

// Loads "Mastery" and checks top levels, prices, types and prerequisites; throws
// engine::AssetError naming the mastery and field.
std::vector<MasteryItem> LoadMasteryItems();
