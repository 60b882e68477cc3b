// One milestone's marker on the score event's ladder: its threshold, its bar and its ready
// or received mark.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace scoreevent {

class ScoreItem final : public engine::Behaviour {
public:
    engine::ui::Text* _scoreText = nullptr;
    engine::ui::Image* _bar = nullptr;    // filled once the milestone is reached
    engine::Object* _readyMark = nullptr; // shown once reached
    engine::ui::Image* _marker = nullptr; // the dot on the ladder, lit once reached

    void SetScore(int score);
    void SetState(bool isRady);
    bool isRady() const { return _isRady; }

private:
    bool _isRady = false;
};

} // namespace scoreevent
