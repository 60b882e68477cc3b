// The power-change pop-up: current power, the gain or loss with a green or red arrow, shown
// for one play of its "start" track.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Scheduler.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class ModalQueue;

class PowerUpBox final : public engine::Behaviour {
public:
    engine::Object* _panel = nullptr;
    engine::ui::Text* _currentText = nullptr;
    engine::ui::Text* _changeText = nullptr;
    engine::ui::Image* _arrow = nullptr;
    std::string _redSprite = "arrow_down";
    engine::Color _redColor{230, 70, 60, 255};
    float _showSeconds = 1.5f;    // length of the "start" track
    ModalQueue* _queue = nullptr; // optional: the pop-up waits its turn in it

    ~PowerUpBox() override;
    void Init();
    void ChangePower(double currentPwr, double changedPwr);
    void Hide();
    bool shown() const;

private:
    void Show(double currentPwr, double changedPwr);

    std::string _greenSprite;
    engine::Color _greenColor;
    bool _inited = false;
    // A change that waits its turn: the newest total and every change since it asked.
    bool _waiting = false;
    double _waitTotal = 0, _waitChange = 0;
    engine::Scheduler::Id _hide = 0;
    engine::Subscription _subs; // the hub outlives the scene: dropped with the pop-up
};
