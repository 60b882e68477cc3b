// One authored research: its steps (value, firefly price, base time), the bonus they raise,
// and where its node sits in the tree with the researches it needs first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumData.h"

struct ResData {
    float value = 0;   // added to the bonus when the step is done
    int32_t price = 0; // fireflies
    int32_t time = 0;  // base seconds, before the research-speed bonus
    // The gem price of finishing the whole step at once: time / 6, from 200 to 50000.
    int32_t gemPrice() const;
    template <class V> void Visit(V& v) {
        v("value", value);
        v("price", price);
        v("time", time);
    }
};

class ResearchItem {
public:
    int32_t _index = 0;
    EnumData::ResearchType _type = EnumData::ResearchType::atk;
    std::string _icon;
    std::string _back;
    std::string _name;
    std::string _description;
    std::vector<ResData> _value;
    // The tree: the researches that must be complete first, and the node's cell.
    std::vector<int32_t> _needItems;
    int32_t _column = 0;
    int32_t _row = 0;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_type", _type);
        v("_icon", _icon);
        v("_back", _back);
        v("_name", _name);
        v("_description", _description);
        v("_value", _value);
        v("_needItems", _needItems);
        v("_column", _column);
        v("_row", _row);
    }

    int steps() const { return static_cast<int>(_value.size()); }
    // The step a level shows and starts: min(level, steps - 1), never below 0.
    const ResData& StepFor(int level) const;
    // "MAX" past the last step; otherwise the description and the value of step level - 1
    // ("0" at level 0), with "%" except for the axe capacity.
    std::string Description(int level) const;
    // The game-state bonus the steps raise.
    double& GetBooster() const;
    // Adds (or with a negative `value`, removes) a step's value to the bonus. The firefly
    // bonus is kept as a share of the reward, the others as the authored figure.
    void ApplyValue(double value) const;
};

// Loads "Research" and checks what the tree needs: at least one step per research, prices
// and times above 0, known types, prerequisites that are other researches listed before it.
// Throws engine::AssetError naming the research and field.
std::vector<ResearchItem> LoadResearchItems();
