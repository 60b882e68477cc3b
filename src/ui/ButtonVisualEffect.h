// A click pop: each click raises the entries' effects and swells their objects, which
// shrink back to normal size as the effect decays.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine

class ButtonVisualEffect final : public engine::Behaviour {
public:
    struct Effect {
        std::function<void()> otherEffct;
        engine::Object* scaleObject = nullptr;
        float scale = 1.2f;
    };
    std::vector<Effect> _effect;
    float _speed = 4;                      // effect decay per second
    engine::ui::Button* _button = nullptr; // null: the button on this object

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnClick();
    float factor() const { return _duration; }

private:
    void Apply();
    float _duration = 0;
    engine::Event<>::Id _sub = 0;
};
