// Touches of the current frame, as front-ends deliver them: the first frame of a touch is
// its began phase. `overUi` tells whether the press landed on a widget that takes presses.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int id = 0;
    Vec2 position; // canvas coordinates
    TouchPhase phase = TouchPhase::began;
    bool overUi = false; // where the press landed; kept for the touch's whole life
};

class Input {
public:
    static const std::vector<Touch>& touches() { return _touches; }

    // Front-ends: report a touch event for the coming frame. A move or an end updates the
    // live touch of the same id. A touch pressed and let go within one frame still shows
    // its began phase this frame and ends on the next, so no press goes unseen. A press made
    // during a frame (by the game's own built-in player) begins on the next frame, where
    // every listener sees it.
    static void Push(const Touch& t) {
        if (_inFrame && t.phase == TouchPhase::began) {
            _late.push_back(t);
            return;
        }
        if (_inFrame && t.phase == TouchPhase::ended)
            for (Touch& late : _late)
                if (late.id == t.id && late.phase == TouchPhase::began) {
                    late.phase = TouchPhase::ended; // let go before it began: it ends a frame later
                    return;
                }
        Touch* live = t.phase == TouchPhase::began ? nullptr : Find(t.id);
        if (!live) {
            _touches.push_back(t);
            return;
        }
        live->position = t.position;
        if (t.phase == TouchPhase::moved) {
            if (live->phase != TouchPhase::began) live->phase = TouchPhase::moved;
        } else if (t.phase == TouchPhase::ended) {
            if (live->phase == TouchPhase::began)
                _endNext.push_back(static_cast<size_t>(live - _touches.data()));
            else
                live->phase = TouchPhase::ended;
        }
    }
    // After a frame: ended touches go, began and moved ones become stationary, and touches
    // let go in their first frame end now.
    static void BeginFrame() { _inFrame = true; }
    static void EndFrame() {
        _inFrame = false;
        if (_touches.empty() && _endNext.empty() && _late.empty()) return; // most frames, and every headless one
        // Touches are only appended during a frame, so the remembered indexes still hold.
        std::vector<bool> endNow(_touches.size(), false);
        for (size_t i : _endNext)
            if (i < endNow.size()) endNow[i] = true;
        _endNext.clear();
        size_t kept = 0;
        for (size_t i = 0; i < _touches.size(); ++i) {
            if (_touches[i].phase == TouchPhase::ended) continue;
            Touch t = _touches[i];
            t.phase = endNow[i] ? TouchPhase::ended : TouchPhase::stationary;
            _touches[kept++] = t;
        }
        _touches.resize(kept);
        for (Touch t : _late) {
            const bool endNext = t.phase == TouchPhase::ended;
            t.phase = TouchPhase::began;
            if (endNext) _endNext.push_back(_touches.size());
            _touches.push_back(t);
        }
        _late.clear();
    }
    static void Reset() {
        _touches.clear();
        _endNext.clear();
        _late.clear();
        _inFrame = false;
    }

private:
    // The newest touch of that id that has not ended.
    static Touch* Find(int id) {
        for (auto it = _touches.rbegin(); it != _touches.rend(); ++it)
            if (it->id == id && it->phase != TouchPhase::ended) return &*it;
        return nullptr;
    }
    static inline std::vector<Touch> _touches;
    static inline std::vector<size_t> _endNext; // began touches let go in the same frame
    static inline std::vector<Touch> _late;     // pressed during a frame: they begin on the next
    static inline bool _inFrame = false;
};

} // namespace engine
