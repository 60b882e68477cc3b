// One reward tile of an event pass level: the normal, premium or plus track's rewards, all
// three claimable once the level is reached.
#pragma once

#include <vector>

#include "core/EnumData.h"
#include "core/RewardItem.h"
#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine

namespace ghostevent {

class GhostBattlePassItem;

class GhostBPRewardItem final : public engine::Behaviour {
public:
    struct RewardData {
        engine::Object* obj = nullptr; // the slot's display (scene)
        RewardItem item;
        engine::Object* rays = nullptr; // shown while the slot can be taken (scene)
        int32_t count = 1;
    };

    // Authored.
    EnumData::BpType _type = EnumData::BpType::normal;
    std::vector<RewardData> _rewards;

    // Scene references (any may be null).
    engine::ui::Button* _button = nullptr;
    engine::Object* _receivedMark = nullptr;

    // Tiles claimed since the process started, for the run report.
    static inline long claimed = 0;

    void Init(int rwIndex, GhostBattlePassItem* bpItem);
    void RewardRady();
    void ReceiveReward();

    bool ready() const { return _ready; }
    int rwIndex() const { return _rwIndex; }
    // The claim flags of this tile's track, or null while the pass has no record.
    std::vector<bool>* Track() const;
    bool Received() const;

private:
    void ShowRays(bool on);
    int _rwIndex = 0;
    bool _ready = false;
    bool _wired = false;
    GhostBattlePassItem* _bpItem = nullptr;
};

} // namespace ghostevent
