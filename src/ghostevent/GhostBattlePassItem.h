// One level of the event pass: the points it needs, its bar and mark, and its three reward
// tiles.
#pragma once

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace ghostevent {

class GhostBPRewardItem;

class GhostBattlePassItem final : public engine::Behaviour {
public:
    GhostBPRewardItem* _normItem = nullptr;
    GhostBPRewardItem* _premItem = nullptr;
    GhostBPRewardItem* _plusItem = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Image* _bar = nullptr;       // full once the level is reached
    engine::Object* _completeMark = nullptr; // the level's reached mark

    // Raised after one of its tiles granted a reward (reward, count).
    engine::Event<const RewardItem&, int> receiveRewardEvent;

    void Init(int index, int lvUpCount);
    void SetComplete();
    void SetState();

    int index() const { return _index; }

private:
    int _index = 0;
};

} // namespace ghostevent
