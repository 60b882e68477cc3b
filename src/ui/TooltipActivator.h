// Press-and-hold tooltip: pressing the activator shows its tooltip, releasing hides it
// (when held-only), and a timed tooltip hides by itself.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Text;
class Widget;
} // namespace ui
} // namespace engine

class TooltipActivator final : public engine::Behaviour {
public:
    engine::Object* _tooltipe = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    bool _alignPosition = true;
    bool _holdActive = true;
    float _delay = 0; // seconds of scaled time; 0 keeps it until released or hidden
    bool _onTopEverything = false;
    engine::Object* _canvas = nullptr;     // null: the top of the tree
    engine::ui::Widget* _widget = nullptr; // the pressed widget; null: the first on this object

    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown();
    void OnPointerUp();
    void SetToolTypeText(const std::string& text);

    bool showing() const { return _showing; }

private:
    void Show();
    void Hide();

    bool _showing = false;
    float _curDelay = 0;
    engine::Event<engine::Vec2>::Id _downSub = 0, _upSub = 0;
};
