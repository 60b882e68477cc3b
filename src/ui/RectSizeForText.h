// Keeps a rectangle as wide as its text wants to be (labels with a plate behind them).
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"

namespace engine::ui {
class Text;
class Widget;
} // namespace engine::ui

class RectSizeForText final : public engine::Behaviour {
public:
    engine::ui::Text* _text = nullptr;
    engine::ui::Widget* _rect = nullptr; // null: the text's own rectangle
    float _padding = 0;                  // added on each side

    // The text's preferred width. The client measures with its fonts; without it, an estimate.
    static inline std::function<float(const engine::ui::Text&)> measure;
    static float PreferredWidth(const engine::ui::Text& text);

    void LateUpdate() override;
    // Resizes now.
    void Fit();

private:
    std::string _seen;
    int _seenSize = -1;
};
