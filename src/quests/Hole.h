// The spotlight of a tutorial step: the screen darkened except for a hole that glides onto
// the step's target, with a pointing finger when the step asks the player to press it. A
// tap inside the hole presses the target once; with the finger, taps outside do nothing.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"
#include "quests/TutorialHandler.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine
class CutOutMaskUI;

class Hole final : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kStandardSize{160, 160};
    static constexpr float kStartSize = 3000;
    static constexpr float kCustomMargin = 5;

    engine::Object* _back = nullptr;         // the dark cover
    CutOutMaskUI* _mask = nullptr;           // lays the cover out around the hole
    engine::ui::Image* _holeImage = nullptr; // the hole itself: takes the taps inside it
    engine::Object* _finger = nullptr;
    TutorialHandler* _handler = nullptr;
    std::string _customHole = "tutor_hole_custom";
    std::string _standardHole = "tutor_hole";
    float _speedAnimation = 3; // the hole reaches its target in 1 / speed real seconds

    void Start() override;
    void Update() override;

    void SetNewHolePosition(const TutorialHandler::tData& step);
    void ClickInHole(engine::Vec2 screenPosition);
    void Close();

    // The hole's rectangle now, in canvas coordinates.
    engine::Rect rect() const;
    bool showing() const;
    bool ready() const { return _isRady; }

    // Whether a player could press `target` now: it exists, is shown, its button takes
    // presses, and nothing else lies over its centre. `why` says what stops it.
    static bool CanPress(const engine::Object* target, std::string& why);

private:
    void Place();

    engine::Vec2 _startPosition;
    engine::Vec2 _endPosition;
    engine::Vec2 _position; // the hole's centre
    engine::Vec2 newRect;   // the hole's size
    engine::Vec2 _targetSize;
    float _stepCounter = 1;
    bool _isFinger = false;
    bool _isRady = false;
    engine::ui::Button* _targetButton = nullptr;
    engine::Object* _target = nullptr;
    TutorialHandler::tData _tData;
    engine::Subscription _subs;
    bool _started = false;
};
