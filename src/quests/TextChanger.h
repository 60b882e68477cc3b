// A text that also writes what it is given into every text of its TextArray: the mascot's
// message and its shadow always read the same.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine::ui {
class Text;
}

class TextArray final : public engine::Behaviour {
public:
    std::vector<engine::ui::Text*> textArray;
};

class TextChanger final : public engine::Behaviour {
public:
    engine::ui::Text* _text = nullptr; // null: the text on this object

    void SetText(const std::string& text);
    const std::string& text() const;
};
