// Touches of the current frame, as front-ends deliver them: the first frame of a touch is
// its began phase. `overUi` tells whether the press landed on a widget that takes presses.
#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int id = 0;
    Vec2 position; // canvas coordinates
    TouchPhase phase = TouchPhase::began;
    bool overUi = false;
};

class Input {
public:
    static const std::vector<Touch>& touches() { return _touches; }
    // Front-ends: report a touch event for the coming frame.
    static void Push(const Touch& t) { _touches.push_back(t); }
    // After a frame: ended touches go, began and moved ones become stationary.
    static void EndFrame() {
        std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::ended; });
        for (auto& t : _touches) t.phase = TouchPhase::stationary;
    }
    static void Reset() { _touches.clear(); }

private:
    static inline std::vector<Touch> _touches;
};

} // namespace engine
