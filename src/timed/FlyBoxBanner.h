// The offer of a tapped bonus box: its contents for a rewarded placement of its own.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Scheduler.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class BlackBack;
class RewardAdService;

class FlyBoxBanner final : public engine::Behaviour {
public:
    static constexpr float kCloseDelay = 3;

    // A box of this kind has flown since the last claim: the next flight waits spawnRepeat.
    bool isRepeat = false;
    std::string _adID;
    EnumData::CurrencyType _rwType = EnumData::CurrencyType::gems; // coins, or gems for anything else
    int32_t _count = 0;
    int _allowance = 0; // the entry of GameData::flyBox this kind spends

    RewardAdService* _adService = nullptr;
    BlackBack* _modal = nullptr; // the banner's panel on the shared backdrop
    engine::ui::Text* _countText = nullptr;
    engine::ui::Button* _watchButton = nullptr;
    engine::ui::Button* _closeButton = nullptr;

    // Binds the watch button and listens to the placements; once.
    void Init();
    void OnDestroy() override;
    // Shows the banner with its contents; its close button comes kCloseDelay seconds later.
    void Show();
    void WatchAD();
    void GetReward(const std::string& adID);
    void ShowCloseButton();
    // The amount the banner pays now: gems as authored, coins as that many kills' worth.
    double Amount() const;
    bool isCoins() const { return _rwType == EnumData::CurrencyType::coins; }

private:
    bool _init = false;
    engine::Scheduler::Id _closeTask = 0;
};
