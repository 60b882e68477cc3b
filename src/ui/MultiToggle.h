// A place selector on a slider: each step shows one place's object and name; steps past
// the unlocked maximum snap back.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Slider;
class Text;
} // namespace ui
} // namespace engine

class MultiToggle final : public engine::Behaviour {
public:
    struct Place {
        engine::Object* openedObject = nullptr;
        std::string placeName;
    };
    std::vector<Place> _openedObject;
    engine::ui::Text* _placeName = nullptr;
    std::vector<engine::ui::Text*> _title;
    engine::ui::Slider* _slider = nullptr;

    void Start() override;
    void OnDestroy() override;

    void OnValueChanged(float value);
    // Raises the unlocked maximum; never lowers it.
    void SetMaxValue(int m);

    int maxValue() const { return _maxValue; }
    int curValue() const { return _curValue; }

private:
    void Hook();
    void ShowPlace(int index);

    int _maxValue = 0;
    int _curValue = 0;
    engine::Event<float>::Id _sub = 0;
};
