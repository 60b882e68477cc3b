// One reward tile of a pass level: the normal or the premium track's reward, claimed once
// the level is complete.
#pragma once

#include "core/RewardItem.h"
#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class BattlePassItem;

class BPRewardItem final : public engine::Behaviour {
public:
    // Authored.
    bool _isPrem = false;
    RewardItem _item;
    int32_t _count = 1;

    // Scene references (any may be null).
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _back = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _receivedMark = nullptr;
    engine::Object* _readyMarker = nullptr;
    engine::Object* _shine = nullptr;

    static inline long claimed = 0; // level rewards taken this run, for the report

    void Init(int rwIndex, BattlePassItem* bpItem);
    void RewardRady();
    void ReceiveReward();

    bool ready() const { return _ready; }
    int rwIndex() const { return _rwIndex; }

private:
    bool Received() const;
    int _rwIndex = 0;
    bool _ready = false;
    bool _wired = false;
    BattlePassItem* _bpItem = nullptr;
};
