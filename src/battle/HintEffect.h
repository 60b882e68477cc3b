// A rising icon-and-text hint that fades from its start colours to its end colours.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class HitsGenerator;

class HintEffect final : public engine::Cloneable<HintEffect> {
public:
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _text = nullptr;
    engine::Color _iconStart = engine::Color::White(), _iconEnd{255, 255, 255, 0};
    engine::Color _textStart = engine::Color::White(), _textEnd{255, 255, 255, 0};
    float _distance = 60; // pixels risen over the effect
    float _speed = 1.2f;  // progress per second of real time
    HitsGenerator* _pool = nullptr;

    void Bind();
    void StartEffect(const std::string& icon, const std::string& text, engine::Vec2 position);
    bool busy() const { return _busy; }
    float progress() const { return _progress; }

    void Update() override;

private:
    const engine::Object* _boundTo = nullptr;
    bool _busy = false;
    float _progress = 0;
    engine::Vec2 _start;
};
