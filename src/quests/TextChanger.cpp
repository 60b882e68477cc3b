// One text written into several.
#include "quests/TextChanger.h"

#include "engine/Object.h"
#include "engine/ui/Text.h"

// The text set in _text wins over one found on this object, and the mirrors are looked up on every
// call.
void TextChanger::SetText(const std::string& text) {
    engine::ui::Text* own = _text ? _text : (object() ? object()->GetComponent<engine::ui::Text>() : nullptr);
    if (own) own->SetText(text);
    if (!object()) return;
    if (auto* mirrors = object()->GetComponent<TextArray>())
        for (engine::ui::Text* t : mirrors->textArray)
            if (t) t->SetText(text);
}

// With no text to read, the reference goes to a function static, which outlives the call.
const std::string& TextChanger::text() const {
    static const std::string kNone;
    engine::ui::Text* own = _text ? _text : (object() ? object()->GetComponent<engine::ui::Text>() : nullptr);
    return own ? own->text : kNone;
}
