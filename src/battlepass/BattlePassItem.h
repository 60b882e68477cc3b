// One level of the battle pass: its number, its bar and its two reward tiles.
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
class BPRewardItem;

class BattlePassItem final : public engine::Behaviour {
public:
    BPRewardItem* _normItem = nullptr;
    BPRewardItem* _premItem = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Image* _bar = nullptr;       // full once the level is complete
    engine::Object* _completeMark = nullptr; // the level's complete badge

    // Raised after one of its tiles granted its reward (reward, count).
    engine::Event<const RewardItem&, int> receiveRewardEvent;

    void Init(int index);
    void SetComplete();

    int index() const { return _index; }

private:
    int _index = 0;
};
