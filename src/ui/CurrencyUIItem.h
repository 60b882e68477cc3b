// A currency counter: shows the hub's reported balance of one currency with a prefix and
// a suffix, in the suffixed short form or as a plain number.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine::ui {
class Text;
}

class CurrencyUIItem final : public engine::Cloneable<CurrencyUIItem> {
public:
    EnumData::CurrencyType _currency = EnumData::CurrencyType::coins;
    std::string _prefix;
    std::string _suffix;
    bool isSuffixation = true;
    engine::ui::Text* _text = nullptr; // null: the text on this object

    CurrencyUIItem() = default;
    CurrencyUIItem(const CurrencyUIItem& o);
    ~CurrencyUIItem() override;

    void Start() override;
    void SetValue(double value);
    // Whole numbers without a decimal point, others in their shortest exact form.
    static std::string PlainNumber(double value);

private:
    engine::Event<EnumData::CurrencyType, double>::Id _sub = 0;
    engine::Event<>::Id _notationSub = 0;
    double _value = 0; // the balance shown, written again when the notation changes
};
