// A text label. The string may hold rich-text colour tags (<color=#RRGGBB>..</color>).
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Align { left, center, right };

class Text final : public Cloneable<Text, Widget> {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 24;
    Color color = Color::White();
    Align align = Align::center;
    bool bold = false;
    bool wrap = false;
    void SetText(std::string t) { text = std::move(t); }
};

} // namespace engine::ui
