// The exchange's amount, its buttons and the send.
#include "ghostevent/ChangeCurrencyManager.h"

#include <algorithm>

#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

namespace {
using CT = EventManager::CurrencyType;
int32_t Balance() { return GameData::GetCurrency(CT::ghostCoin); }
} // namespace

void ChangeCurrencyManager::Init() {
    // Button handlers are added with +=, so a second pass would make one press of +1 add 2.
    if (_init) return;
    _init = true;
    const auto bind = [this](engine::ui::Button* b, int count) {
        if (b) b->onClick += [this, count] { AddPoints(count); };
    };
    bind(_plusOne, 1);
    bind(_plusTen, 10);
    bind(_minusTen, -10);
    bind(_minusOne, -1);
    if (_sendButton) _sendButton->onClick += [this] { SendButton(); };
    _subs.Add(EventManager::CurrencyChange, [this](CT type, bool) {
        if (type == CT::ghostCoin) Refresh();
    });
    Refresh();
}

// Runs at Init and on each ghostCoin change. The upper bound is floored at 0 because std::clamp
// needs its low bound not to exceed its high one.
void ChangeCurrencyManager::Refresh() {
    const int32_t balance = Balance();
    // Coins spent elsewhere while an amount was chosen: the amount never exceeds what is held.
    _pointBuf = std::clamp(_pointBuf, 0, std::max(balance, 0));
    if (_balanceText) _balanceText->SetText("x" + std::to_string(balance));
    if (_notification) _notification->SetNotification(balance > 0);
    SetInteractable();
}

// Starts a new choice from 0. The balance label is left alone, since Refresh keeps it up to date.
void ChangeCurrencyManager::OpenPanel() {
    _pointBuf = 0;
    SetInteractable();
}

void ChangeCurrencyManager::SetInteractable() {
    const int32_t balance = Balance();
    // Both plus buttons stay on while even one coin is left to add, as AddPoints trims the step to
    // what remains.
    const bool more = balance > 0 && _pointBuf < balance;
    if (_plusOne) _plusOne->interactable = more;
    if (_plusTen) _plusTen->interactable = more;
    const bool chosen = _pointBuf > 0;
    if (_minusTen) _minusTen->interactable = chosen;
    if (_minusOne) _minusOne->interactable = chosen;
    if (_sendButton) _sendButton->interactable = chosen;
    if (_amountText) _amountText->SetText(std::to_string(_pointBuf));
}

// Moves the amount by `count`, cut to the room left. With 7 coins and an amount of 0, +10 gives 7;
// -10 then reaches -3, which the floor turns into 0.
void ChangeCurrencyManager::AddPoints(int count) {
    const int32_t balance = Balance();
    // Both stay within int: the amount is held to [0, balance].
    _pointBuf += std::min(balance - _pointBuf, count);
    _pointBuf = std::max(_pointBuf, 0);
    SetInteractable();
}

void ChangeCurrencyManager::SendButton() {
    // The balance is read again here, so the amount sent cannot exceed the coins held at the
    // press.
    const int32_t amount = std::min(_pointBuf, Balance());
    if (amount <= 0) return;
    // Cleared before the currencies move, so a Refresh run by those changes does not see the
    // amount already being sent.
    _pointBuf = 0;
    EventManager::AddCurrency(CT::ghostCoin, -amount, false);
    EventManager::AddCurrency(CT::ghostPassPoint, amount, true);
    GameAnalitic::GECoins("spend", "send_button", amount);
    sent += amount;
    SetInteractable();
}

} // namespace ghostevent
