// The built-in player's mine: when the axes are full or nearly, or a reward waits, it opens
// the mine, claims depth rewards and quests, takes the free tool placements, uses bombs and
// shears where they open the most cells, digs the deepest open cells with its axes, and
// closes the mine again.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

class MineManager;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

class MineAutoplay final : public engine::Behaviour {
public:
    MineManager* _mine = nullptr;
    engine::ui::Button* _openButton = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    std::vector<engine::ui::Button*> _toolButtons; // axe, bomb, shears
    std::vector<engine::ui::Button*> _adButtons;   // axe, bomb, shears
    engine::ui::Button* _depthRewardButton = nullptr;
    engine::ui::Button* _questRewardButton = nullptr;
    float _thinkEvery = 0.5f; // real seconds between looks
    int _nearlyFull = 3;      // axes short of the cap that still count as full

    long presses = 0;
    long sessions = 0;

    void Update() override;
    // The position where a tool of `type` clears the most cells that still hold something.
    static int BestTarget(const MineManager& mine, int type, int& cleared);

private:
    bool Press(engine::ui::Button* b);
    void Think();
    bool WantsMine() const;
    bool Act();
    float _wait = 0;
    bool _inMine = false;
};

namespace scene {
struct MineRefs;
}
namespace autoplay {
// The built-in player's mine policy, on `managers`, pressing the buttons of `refs`.
MineAutoplay* AddMineAutoplay(engine::Object& managers, const scene::MineRefs& refs);
} // namespace autoplay
