// The ghost event's exchange: ghost coins into event pass points, one for one, in an amount
// the player picks with +1, +10, -10 and -1.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class NotificationItem;

namespace ghostevent {

class ChangeCurrencyManager final : public engine::Behaviour {
public:
    engine::ui::Button* _plusOne = nullptr;
    engine::ui::Button* _plusTen = nullptr;
    engine::ui::Button* _minusTen = nullptr;
    engine::ui::Button* _minusOne = nullptr;
    engine::ui::Button* _sendButton = nullptr;
    engine::ui::Text* _amountText = nullptr;
    engine::ui::Text* _balanceText = nullptr;
    NotificationItem* _notification = nullptr; // on while there are coins to exchange

    // Binds the buttons and follows the coin balance; once.
    void Init();
    void OpenPanel();
    void SetInteractable();
    void AddPoints(int count);
    void SendButton();

    int32_t pointBuf() const { return _pointBuf; }
    // Ghost coins sent this run, for the run report.
    static inline long sent = 0;

private:
    void Refresh();
    int32_t _pointBuf = 0;
    bool _init = false;
    engine::Subscription _subs;
};

} // namespace ghostevent
