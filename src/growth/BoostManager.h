// The doubled game speed granted for ten minutes by a rewarded placement, and the game's
// time scale that follows from it and the game-speed relic.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class DateTimeManager;
class RewardAdService;

class BoostManager final : public engine::Behaviour {
public:
    static constexpr const char* SPEEDUP = "Speed_Up_Boost";
    static constexpr int kBoostSeconds = 600;

    RewardAdService* _adManager = nullptr;
    DateTimeManager* _timeManager = nullptr;
    engine::ui::Button* _speedGameButton = nullptr;
    engine::ui::Button* _freeButton = nullptr;
    engine::ui::Text* _timeText = nullptr;
    engine::Object* _timerContainer = nullptr;

    void Start() override;
    void OnSpeedBoost();
    void GetBoost(const std::string& adId);
    void SetTime();
    // The button says what a press does now: the free offer while it stands and no boost
    // runs; otherwise the plain button, disabled while the boost runs with its time left
    // shown under it.
    void SetLook();

private:
    bool _freeOffered = false;
};
