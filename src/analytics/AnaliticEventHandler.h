// Lets scene buttons report analytics events with plain string arguments.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

class AnaliticEventHandler final : public engine::Cloneable<AnaliticEventHandler> {
public:
    // "name,state[,...]": reports the name with the first part after it as its state; a text
    // without a comma reports nothing.
    void OnClicOtherEvent(std::string_view data);
    void OnCklickBPEvent(std::string_view eventName);
};
