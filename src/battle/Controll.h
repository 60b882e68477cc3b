// The battle's touch hub: the first frame of every touch is announced, and a touch that
// lands outside the controls while the game runs also counts as a tap on the battlefield.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

class Controll final : public engine::Behaviour {
public:
    static inline engine::Event<> clickEven;
    static inline engine::Event<> clickAnyPlaceEvent;
    static inline engine::Event<engine::Vec2> getPositionEvent;
    static inline engine::Event<engine::Vec2> getOutUiPositionEvent;

    void Update() override;
    static void Reset();
};
