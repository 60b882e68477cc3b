// The three timed blessings (coins, attack, skill speed), their automatic renewal, the free
// first activation, and the permanent VIP level their activations build up.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class BlessingItem;
class NotificationItem;
class RewardAdService;

class BlessingManager final : public engine::Behaviour {
public:
    BlessingItem* _moneyItem = nullptr;
    BlessingItem* _atkItem = nullptr;
    BlessingItem* _spdItem = nullptr;
    int _boostTime = 300;
    engine::ui::Text* _vipBoostAtk = nullptr;
    engine::ui::Text* _vipBoostHP = nullptr;
    engine::ui::Text* _vipInfoBoostAtk = nullptr;
    engine::ui::Text* _vipInfoBoostHP = nullptr;
    engine::ui::Text* _vipLvl = nullptr;
    engine::ui::Text* _vipInfoLvl = nullptr;
    engine::ui::Text* _vipProgress = nullptr;
    engine::ui::Image* _vipBar = nullptr;
    engine::Object* _notification = nullptr;
    RewardAdService* _adManager = nullptr;
    engine::Object* _freeNotification = nullptr;
    std::vector<engine::ui::Button*> _freeButton; // one per row, in row order
    std::vector<BlessingItem*> _items;
    float _sec = 0;

    void Start() override;
    void Update() override;

    void GetReward(const std::string& adID);
    // The player's activation of blessing `index` (a placement or the free button).
    void GetReward(int index);
    void SetUI();
    void SetFree();
    void SetNotification();
    bool freeShown() const;

private:
    // One activation; `taken` when the player asked for it, so that it may use the free one.
    void Activate(int index, bool taken);
};
