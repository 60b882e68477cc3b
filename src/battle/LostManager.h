// The defeat: a moment of frozen game while the hero's death plays, then the defeat is
// announced to everyone, and in the standard mode a panel suggests what to improve.
#pragma once

#include <vector>

#include "battle/LostOfferObject.h"
#include "engine/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Scheduler.h"

namespace engine::ui {
class Button;
}

class ModalQueue;

class LostManager final : public engine::Behaviour {
public:
    using LostOfferType = LostOfferObject::LostOfferType;

    static constexpr double kDeathSeconds = 3.3; // real time the death freezes the game
    static constexpr double kCloseDelay = 2.0;   // real time before the panel can be closed

    engine::Object* _panel = nullptr;
    std::vector<LostOfferObject*> _lostOffers;
    engine::ui::Button* _closeButton = nullptr;
    float _rowSpacing = 0; // above 0: rows under one parent are stacked by sibling position
    bool _callboss = false;
    ModalQueue* _modalQueue = nullptr; // optional: the panel waits its turn in it

    ~LostManager() override;
    void Start() override;

    // The hero died: the game is frozen; the defeat is announced 3.3 s of real time later.
    void PlayerDie();
    void OpenLostPanel(bool itsBoss);
    void OpenLostPanel();
    void SetData(const std::vector<LostOfferType>& types);
    void ShowCallBossButton();
    void Close();
    // The hint order the checks give.
    static std::vector<LostOfferType> HintOrder();

    // The hints the defeat panel can give; the answers stand as they are for now.

private:
    void ShowLostPanel();

    bool _waiting = false; // the panel waits its turn
    engine::Subscription _subs;
    engine::Scheduler::Id _dieTask = 0;
    engine::Scheduler::Id _closeTask = 0;
};
