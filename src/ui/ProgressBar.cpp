// Progress bars.
#include "ui/ProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CurrencyUIItem.h"

void ProgressBar::SetValue(double current, double max) {
    // A bar with nothing to reach reads as empty rather than dividing by zero.
    if (_fill) _fill->SetFill(max > 0 ? static_cast<float>(current / max) : 0.0f);
    if (_valueText) _valueText->SetText(CurrencyUIItem::PlainNumber(current) + "/" + CurrencyUIItem::PlainNumber(max));
}
