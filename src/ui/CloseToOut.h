// Closes a pop-up on a tap outside its rectangle. The scene subscribes OnTap to the battle
// input's tap-position event; the pop-up only listens once it has been shown a moment, so
// the tap that opened it does not close it again.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

namespace engine::ui {
class Widget;
}

class CloseToOut final : public engine::Behaviour {
public:
    float _delayShowAfter = 0.2f;        // seconds of real time
    engine::ui::Widget* _rect = nullptr; // null: the first widget on this object
    engine::Event<> closeEvent;
    engine::Event<> _beforeShowEvent;
    engine::Event<> _afterDelayEvent;

    ~CloseToOut() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTap(engine::Vec2 position);
    // Closes when ready.
    void Close();
    // Closes in any case.
    void CloseButton();

    bool ready() const { return _closeRady; }

private:
    engine::ui::Widget* rect();
    void CancelTimer();

    bool _closeRady = false;
    uint64_t _timer = 0;
};
