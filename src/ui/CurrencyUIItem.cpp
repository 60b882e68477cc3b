// Currency counters on the hub's balance reports.
#include "ui/CurrencyUIItem.h"

#include <charconv>

#include "core/EventManager.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// Rewrites a text whenever the hub reports this currency or the notation changes, both through
// SetValue, which keeps the value so it can be formatted again. A copy takes the settings but
// starts unsubscribed, and drops a text on the template's own object so that Start finds the one
// on its own.
CurrencyUIItem::CurrencyUIItem(const CurrencyUIItem& o)
    : Cloneable(o), _currency(o._currency), _prefix(o._prefix), _suffix(o._suffix), isSuffixation(o.isSuffixation),
      _text(o._text && o._text->object() == o.object() ? nullptr : o._text) {}

CurrencyUIItem::~CurrencyUIItem() {
    if (_sub) EventManager::SetCurrency.Unsubscribe(_sub);
    if (_notationSub) MyString::notationChanged.Unsubscribe(_notationSub);
}

void CurrencyUIItem::Start() {
    if (!_text) _text = object()->GetComponent<engine::ui::Text>();
    // Subscribed before the AddCurrency call below, or the report it prompts would be missed.
    if (!_sub)
        _sub = EventManager::SetCurrency.Subscribe([this](EnumData::CurrencyType type, double value) {
            if (type == _currency) SetValue(value);
        });
    if (!_notationSub) _notationSub = MyString::notationChanged.Subscribe([this] { SetValue(_value); });
    // Adding nothing makes the hub report the balance we start from.
    EventManager::AddCurrency(_currency, 0, false);
}

void CurrencyUIItem::SetValue(double value) {
    _value = value;
    if (!_text) return;
    _text->SetText(_prefix + (isSuffixation ? MyString::Suffixation(value) : PlainNumber(value)) + _suffix);
}

std::string CurrencyUIItem::PlainNumber(double value) {
    // Negative zero also lands here, else it would print as "-0".
    if (value == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // Fixed form can outgrow the buffer: 1e70 needs 71 digits, so it becomes "1e+70".
    if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}
