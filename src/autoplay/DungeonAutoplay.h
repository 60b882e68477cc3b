// The built-in player's dungeons, through the Dungeons tab: it enters each dungeon with a
// key (or its placement) when the hero would likely clear it, and after two defeats at one
// level waits for the hero to grow a fifth before trying that level again.
#pragma once

#include <functional>
#include <vector>

#include "dungeons/DungeonAsset.h"

namespace engine::ui {
class Button;
}
class DungeHandler;
class MultiCloser;

class DungeonAutoplay {
public:
    using Press = std::function<bool(engine::ui::Button*)>;
    using Click = std::function<void(MultiCloser*)>; // a tab pressed, counted as a press

    // The hub, each dungeon's enter button and authored values, the start panel's start and
    // close buttons, the win panel's OK and the Dungeons tab.
    DungeHandler* _handler = nullptr;
    std::vector<engine::ui::Button*> _enter;
    std::vector<DungeonAsset> _assets;
    engine::ui::Button* _start = nullptr;
    engine::ui::Button* _panelClose = nullptr;
    engine::ui::Button* _rewardClose = nullptr;
    MultiCloser* _tab = nullptr;
    float _thinkEvery = 10; // real seconds between looks at the dungeons

    long dungeonRuns = 0;

    // Every frame, with its real seconds.
    void Tick(float dt) { _wait -= dt; }
    void Think(const Press& press, const Click& click);
    // Whether the hero would likely clear dungeon `index` at `level` in its time.
    bool CanLikelyWin(int index, int level) const;

private:
    float _wait = 0;
    // The run under way (dungeon, level, wins before it) and the defeats at each level.
    int _runIndex = -1, _runLevel = 0, _winsBefore = 0;
    int _defeats[3] = {0, 0, 0};
    int _defeatLevel[3] = {-1, -1, -1};
    double _powerAtBlock[3] = {0, 0, 0}; // two defeats at a level: wait to grow a fifth
};
